// The table of the wizard tools and the tool armed now.
#include "commands/wizard_tools.h"

namespace wizard {

int32_t Armed = AutoOffset;

namespace {

using F = TForm_Nembrix;
using enum EscapeTip;

// clang-format off
const Tool kTools[] = {
  {AutoOffset, nullptr, true, FirstObject, &F::offsetAutoSegmentStep, &F::offsetAutoWindowStep},
  {CircularPocket, "TIP : 'click on one of the sides of the CIRCLE to CREATE a CIRCULAR POCKET'", true, Kept,
   &F::circularPocketStep, nullptr},
  {ContourPocket, "TIP : 'click on one of the sides of the 1st OBJECT to CREATE a CONTOUR POCKET'", true, Kept,
   &F::contourPocketStep, nullptr},
  {ZigZagZone, "TIP : 'click to place FIRST point of ZIG-ZAG POCKET WINDOW'", true, Kept, nullptr, &F::zigZagPocketStep},
  {RevolutionContour, nullptr, true, Kept, &F::revolutionContourStep, nullptr},
  {Fillet, "TIP : 'Enter the FILLET RADIUS'", true, Kept, &F::filletStep, nullptr},
  {Ellipse, "TIP : 'click to locate FIRST point of ELLIPSE box'", false, Arming, &F::ellipseStep, nullptr},
  {Rectangle, "TIP : 'click to locate FIRST point of SQUARE/RECTANGLE'", false, Arming, &F::rectangleStep, nullptr},
  {LeaderMeasurement, "TIP : 'click to locate FIRST point of LEADER MEASUREMENT'", false, Arming,
   &F::leaderMeasurementStep, nullptr},
  {LeaderReference, "TIP : 'click to locate the point of LEADER REFERENCE'", false, Arming,
   &F::leaderReferenceStep, nullptr},
  {Tab, "TIP : 'click the point on the OBJECT to CREATE the TAB'", false, Kept, &F::tabStep, nullptr},
};
// clang-format on

}  // namespace

std::span<const Tool> Tools() { return kTools; }

const Tool* Find(int32_t kind) {
  for (const Tool& tool : kTools)
    if (tool.kind == kind) return &tool;
  return nullptr;
}

const char* ArmingTip(int32_t kind) {
  const Tool* tool = Find(kind);
  return tool ? tool->tip : nullptr;
}

bool NeedsObject(int32_t kind) {
  const Tool* tool = Find(kind);
  return !tool || tool->needsObject;
}

}  // namespace wizard
