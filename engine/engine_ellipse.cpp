// Ellipse: two corners of its box; the ellipse inscribed in it is drawn as
// lines stepped along x by the parabola step of the settings.
#include "app/Nembrix1.h"
#include "app/tell.h"
#include "commands/wizard_tools.h"
#include "engine/box_corners.h"
#include "model/core/Trace.h"

namespace {

constexpr const char* kSecondTip = "TIP : 'click to locate SECOND point of ELLIPSE box'";
// Corners this close or closer, in x or in y, make no ellipse (machine units).
constexpr int64_t kMinimumSide = 10;

void refuse(const Said& text) {
  Tell(text);
}

}  // namespace

// The first click holds a corner of the box; the second makes the ellipse,
// unless the box is too small or the step unusable.
TForm_Nembrix::ClickFlow TForm_Nembrix::ellipseStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::ellipseStep");
  if (!ToolFirstStepDone) {
    corners::TakeFirst(*this, X, Y, kSecondTip);
    return ClickFlow::Go;
  }
  const std::optional<shapes::Box> taken = corners::TakeSecond(*this, X, Y, wizard::ArmingTip(wizard::Ellipse));
  if (!taken) return ClickFlow::Go;
  const shapes::Box& box = *taken;
  if (int64_t(box.xmax) - box.xmin <= kMinimumSide || int64_t(box.ymax) - box.ymin <= kMinimumSide) {
    refuse(EllipseCornersTooCloseTexts);
    return ClickFlow::Go;
  }
  if (ParabolaDeltaX <= 0) {
    refuse(EllipseStepNotPositiveTexts);
    return ClickFlow::Go;
  }
  // Every line must fit before the first is appended.
  const int64_t lines = 2 * shapes::EllipseHalfSegments(box, ParabolaDeltaX);
  if (!roomForRecords(lines > Capacity ? Capacity + 1 : int32_t(lines), 0)) return ClickFlow::Go;
  shapes::EllipseSegments(box, ParabolaDeltaX, [this](const shapes::Segment& s) { corners::AppendLine(*this, s); });
  corners::Finish(*this);
  return ClickFlow::Go;
}
