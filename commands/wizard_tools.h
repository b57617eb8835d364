// The wizard tools that offsetauto arms, one row each: the kind the click
// engine runs, the tip shown when it is armed, whether a click needs an object
// under the cursor, what Escape writes and the click steps that build it.
#pragma once
#include <cstdint>

#include "app/Nembrix1.h"

namespace wizard {

enum Kind : int32_t {
  AutoOffset = -1,
  CircularPocket = 0,
  ContourPocket = 1,
  ZigZagZone = 2,
  RevolutionContour = 3,  // no entry arms it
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

struct Tool {
  Kind kind;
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
  {AutoOffset, nullptr, Target::Object, EscapeTip::FirstObject, &TForm_Nembrix::offsetAutoSegmentStep,
   &TForm_Nembrix::offsetAutoWindowStep},
  {CircularPocket, "TIP : 'click on one of the sides of the CIRCLE to CREATE a CIRCULAR POCKET'", Target::Object,
   EscapeTip::Kept, &TForm_Nembrix::circularPocketStep, nullptr},
  {ContourPocket, "TIP : 'click on one of the sides of the 1st OBJECT to CREATE a CONTOUR POCKET'", Target::Object,
   EscapeTip::Kept, &TForm_Nembrix::contourPocketStep, nullptr},
  {ZigZagZone, "TIP : 'click to place FIRST point of ZIG-ZAG POCKET WINDOW'", Target::Object, EscapeTip::Kept,
   nullptr, &TForm_Nembrix::zigZagPocketStep},
  {RevolutionContour, nullptr, Target::Object, EscapeTip::Kept, &TForm_Nembrix::revolutionContourStep, nullptr},
  {Fillet, "TIP : 'Enter the FILLET RADIUS'", Target::Object, EscapeTip::Kept, &TForm_Nembrix::filletStep, nullptr},
  {Ellipse, "TIP : 'click to locate FIRST point of ELLIPSE box'", Target::AnyPoint, EscapeTip::Arming,
   &TForm_Nembrix::ellipseStep, nullptr},
  {Rectangle, "TIP : 'click to locate FIRST point of SQUARE/RECTANGLE'", Target::AnyPoint, EscapeTip::Arming,
   &TForm_Nembrix::rectangleStep, nullptr},
  {LeaderMeasurement, "TIP : 'click to locate FIRST point of LEADER MEASUREMENT'", Target::AnyPoint, EscapeTip::Arming,
   &TForm_Nembrix::leaderMeasurementStep, nullptr},
  {LeaderReference, "TIP : 'click to locate the point of LEADER REFERENCE'", Target::AnyPoint, EscapeTip::Arming,
   &TForm_Nembrix::leaderReferenceStep, nullptr},
  {Tab, "TIP : 'click the point on the OBJECT to CREATE the TAB'", Target::AnyPoint, EscapeTip::Kept,
   &TForm_Nembrix::tabStep, nullptr},
};
// clang-format on

// The row of a kind; nullptr for a value that names no tool.
const Tool* Find(int32_t kind);

// The tip written when the tool is armed; nullptr for a kind that has none.
const char* ArmingTip(int32_t kind);
// Whether a click by object needs an object under the cursor; true for a value
// that names no tool.
bool NeedsObject(int32_t kind);

// The tool the click engine runs while offsetauto is armed; it keeps its last
// value when a tool ends.
extern int32_t Armed;

}  // namespace wizard
