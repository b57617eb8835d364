// The wizard tools that offsetauto arms, one row each: the kind the click
// engine runs, what arms it (its own Wizard-menu entry, with the noun of its
// refusal and what it asks for, or the pages of a window), the tip shown when
// it is armed, whether a click needs an object under the cursor, what Escape
// writes and the click steps that build it.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "app/Nembrix1.h"

namespace wizard {

enum Kind : int32_t {
  AutoOffset = -1,
  CircularPocket = 0,
  ContourPocket = 1,
  ZigZagZone = 2,
  RevolutionContour = 3,  // nothing arms it
  Fillet = 4,
  Ellipse = 5,
  Rectangle = 6,
  LeaderMeasurement = 7,
  LeaderReference = 8,
  Tab = 9,
};

// What a click by object must land on for the tool's step to run.
enum class Target { Object, AnyPoint };
// What Escape writes as the tip once the tool is back at its first step.
enum class EscapeTip { Kept, Arming, FirstObject };

// The windows that arm tools from their pages.
enum class Window { None, Pocket, Leader };

// The bit set of a window's pages, counted from 0 in the order of its tabs.
constexpr uint32_t Pages(std::initializer_list<int> pages) {
  uint32_t set = 0;
  for (int page : pages) set |= 1u << page;
  return set;
}

// What an entry asks for once it has armed its tool, before the clicks.
using Ask = void (*)(TForm_Nembrix& f);
// The radius, in the Input Parameters box prepared for one value.
void AskFilletRadius(TForm_Nembrix& f);
// Nothing asked: the ellipse's step size, said the first time in a run.
void NoteEllipseStep(TForm_Nembrix& f);

// What arms a tool: its own entry of the Wizard menu, whose choice runs
// WizardToolClick, or the pages of a window; neither for a tool armed elsewhere.
struct ArmedBy {
  TMenuItem* TForm_Nembrix::*entry = nullptr;
  // What the entry's refusal under Select > Window names ("Before creating ...").
  const char* noun = nullptr;
  Ask ask = nullptr;  // nullptr: nothing
  Window window = Window::None;
  uint32_t pages = 0;  // Pages(...) of that window
};

struct Tool {
  Kind kind;
  ArmedBy armedBy;
  // Written when the tool is armed (the same in every language); nullptr: none.
  const char* tip;
  Target target;
  EscapeTip onEscape;
  // The steps of a click by object and of a click by window; nullptr: none.
  TForm_Nembrix::ClickStep byObject;
  TForm_Nembrix::ClickStep byWindow;
};

// Every tool, in the order the click engine tries their steps.
// clang-format off
inline constexpr Tool kTools[] = {
  // armed by Edit > Automatic Contour Offseting (cam/auto_offset.cpp)
  {AutoOffset, {}, nullptr, Target::Object, EscapeTip::FirstObject, &TForm_Nembrix::offsetAutoSegmentStep,
   &TForm_Nembrix::offsetAutoWindowStep},
  {CircularPocket, {.window = Window::Pocket, .pages = Pages({0})},
   "TIP : 'click on one of the sides of the CIRCLE to CREATE a CIRCULAR POCKET'", Target::Object,
   EscapeTip::Kept, &TForm_Nembrix::circularPocketStep, nullptr},
  {ContourPocket, {.window = Window::Pocket, .pages = Pages({1})},
   "TIP : 'click on one of the sides of the 1st OBJECT to CREATE a CONTOUR POCKET'", Target::Object,
   EscapeTip::Kept, &TForm_Nembrix::contourPocketStep, nullptr},
  {ZigZagZone, {.window = Window::Pocket, .pages = Pages({2})},
   "TIP : 'click to place FIRST point of ZIG-ZAG POCKET WINDOW'", Target::Object, EscapeTip::Kept,
   nullptr, &TForm_Nembrix::zigZagPocketStep},
  // The pocket window's Contour of Revolution page only closes the window.
  {RevolutionContour, {}, nullptr, Target::Object, EscapeTip::Kept, &TForm_Nembrix::revolutionContourStep, nullptr},
  {Fillet, {.entry = &TForm_Nembrix::Fillet1, .noun = "a fillet", .ask = AskFilletRadius},
   "TIP : 'Enter the FILLET RADIUS'", Target::Object, EscapeTip::Kept, &TForm_Nembrix::filletStep, nullptr},
  {Ellipse, {.entry = &TForm_Nembrix::Ellipse1, .noun = "an ellipse", .ask = NoteEllipseStep},
   "TIP : 'click to locate FIRST point of ELLIPSE box'", Target::AnyPoint, EscapeTip::Arming,
   &TForm_Nembrix::ellipseStep, nullptr},
  {Rectangle, {.entry = &TForm_Nembrix::SquareRectangle1, .noun = "a square/rect."},
   "TIP : 'click to locate FIRST point of SQUARE/RECTANGLE'", Target::AnyPoint, EscapeTip::Arming,
   &TForm_Nembrix::rectangleStep, nullptr},
  // The leader window's Measurement, Radius and Diameter pages.
  {LeaderMeasurement, {.window = Window::Leader, .pages = Pages({1, 2, 3})},
   "TIP : 'click to locate FIRST point of LEADER MEASUREMENT'", Target::AnyPoint, EscapeTip::Arming,
   &TForm_Nembrix::leaderMeasurementStep, nullptr},
  {LeaderReference, {.window = Window::Leader, .pages = Pages({0})},
   "TIP : 'click to locate the point of LEADER REFERENCE'", Target::AnyPoint, EscapeTip::Arming,
   &TForm_Nembrix::leaderReferenceStep, nullptr},
  {Tab, {.window = Window::Pocket, .pages = Pages({4})},
   "TIP : 'click the point on the OBJECT to CREATE the TAB'", Target::AnyPoint, EscapeTip::Kept,
   &TForm_Nembrix::tabStep, nullptr},
};
// clang-format on

// The row of a kind; nullptr for a value that names no tool.
const Tool* Find(int32_t kind);

// The row of the Wizard-menu entry `sender` of `f`; nullptr for an entry that
// arms no tool.
const Tool* ArmedByEntry(const TForm_Nembrix& f, const TObject* sender);
// The row of the tool that `page` of `window` arms; nullptr for a page that
// arms none.
const Tool* ArmedByPage(Window window, int page);

// The tip written when the tool is armed; nullptr for a kind that has none.
const char* ArmingTip(int32_t kind);
// Whether a click by object needs an object under the cursor; true for a value
// that names no tool.
bool NeedsObject(int32_t kind);

// The tool the click engine runs while offsetauto is armed; it keeps its last
// value when a tool ends.
extern int32_t Armed;

}  // namespace wizard
