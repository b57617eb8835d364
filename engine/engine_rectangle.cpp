// Square or rectangle: two opposite corners, four lines around the box.
#include "app/Nembrix1.h"
#include "app/tell.h"
#include "commands/wizard_tools.h"
#include "engine/box_corners.h"
#include "model/core/Trace.h"

namespace {

constexpr const char* kSecondTip = "TIP : 'click to locate SECOND point of SQUARE/RECTANGLE'";

}  // namespace

// The first click holds a corner; the second makes the rectangle, unless the
// corners share an x or a y.
TForm_Nembrix::ClickFlow TForm_Nembrix::rectangleStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::rectangleStep");
  if (!ToolFirstStepDone) {
    corners::TakeFirst(*this, X, Y, kSecondTip);
    return ClickFlow::Go;
  }
  const std::optional<shapes::Box> taken = corners::TakeSecond(*this, X, Y, wizard::ArmingTip(wizard::Rectangle));
  if (!taken) return ClickFlow::Go;
  const shapes::Box& box = *taken;
  if (box.xmin == box.xmax || box.ymin == box.ymax) {
    Tell(RectangleCornersCoincideTexts);
    return ClickFlow::Go;
  }
  if (!roomForRecords(4, 0)) return ClickFlow::Go;
  for (const shapes::Segment& side : shapes::RectangleSides(box)) corners::AppendLine(*this, side);
  corners::Finish(*this);
  return ClickFlow::Go;
}
