// The wizard tools that offsetauto arms, by the kind the pocket window holds
// in WizardClickMode, and the fixed tip each one shows when it is armed.
#pragma once
#include <cstdint>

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

// The tip written when the tool is armed (the same in every language);
// nullptr for the automatic offset, the contour of revolution and any other value.
constexpr const char* ArmingTip(int32_t kind) {
  switch (kind) {
    case CircularPocket: return "TIP : 'click on one of the sides of the CIRCLE to CREATE a CIRCULAR POCKET'";
    case ContourPocket: return "TIP : 'click on one of the sides of the 1st OBJECT to CREATE a CONTOUR POCKET'";
    case ZigZagZone: return "TIP : 'click to place FIRST point of ZIG-ZAG POCKET WINDOW'";
    case Fillet: return "TIP : 'Enter the FILLET RADIUS'";
    case Ellipse: return "TIP : 'click to locate FIRST point of ELLIPSE box'";
    case Rectangle: return "TIP : 'click to locate FIRST point of SQUARE/RECTANGLE'";
    case LeaderMeasurement: return "TIP : 'click to locate FIRST point of LEADER MEASUREMENT'";
    case LeaderReference: return "TIP : 'click to locate the point of LEADER REFERENCE'";
    case Tab: return "TIP : 'click the point on the OBJECT to CREATE the TAB'";
    default: return nullptr;
  }
}

}  // namespace wizard
