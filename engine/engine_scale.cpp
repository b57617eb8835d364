// Scale by object or by window: every coordinate multiplied by the typed
// factor about the drawing's origin, the scaled object appended at the end.
#include <cstring>

#include "app/Nembrix1.h"
#include "engine/selection_window.h"
#include "engine/transform_images.h"
#include "model/ComputeClass.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "texts/MessageSlots.h"

namespace {

using F = TForm_Nembrix;

int32_t inUse(const F& f) { return f.objnum < 0 ? 0 : (f.objnum > Capacity ? Capacity : f.objnum); }

transform::Scaling aboutOrigin(const F& f) { return {0.01 * f.InputValue1, 0, 0}; }

// Which sources a scale window removes: those whose scaled image was made.
uint8_t ScaledMarks[Capacity];

}  // namespace

// Scales the picked object; with Duplicate off the source goes once its
// image is made. A result outside the drawing's coordinates is refused.
TForm_Nembrix::ClickFlow TForm_Nembrix::scaleSegmentStep(int32_t&, int32_t&) {
  TRACE("TForm_Nembrix::scaleSegmentStep");
  const int32_t i = NearestObjectIndex;
  if (i < 0 || i >= inUse(*this)) return ClickFlow::Go;
  const transform::Scaling k = aboutOrigin(*this);
  if (!transform::ScaledFits(std::as_const(ObjectArray)[i], k)) {
    transform::SayOutOfRange();
    return ClickFlow::Go;
  }
  if (!roomForRecords(1, 0)) return ClickFlow::Go;
  if (transform::AppendScaled(*this, i, k, false) && !DuplicateOn) {
    selection::WipeObject(*this, std::as_const(ObjectArray)[i]);
    ComputeObject.RemoveObject(i);
    Canvas()->Pen.Color = draw::NormalRed();
  }
  DrawObject.Undo();
  return ClickFlow::Go;
}

// Scales every object inside the window; with Duplicate off the sources whose
// image was made go. Objects kept stay selected until the next window.
TForm_Nembrix::ClickFlow TForm_Nembrix::scaleWindowStep(int32_t&, int32_t&) {
  TRACE("TForm_Nembrix::scaleWindowStep");
  const int32_t n = inUse(*this);
  std::memset(SelectedFlags, 0, size_t(n));
  winoriset = 0;
  StaticText4->SetCaption(AttributeObject.MessageTable[TipScaleWindowNext]);
  selection::WipeRubberRectangle(*this);
  const geometry::Window w = selection::WindowRectangle(*this);
  for (int32_t i = 0; i < n; ++i) SelectedFlags[i] = geometry::InWindow(std::as_const(ObjectArray)[i], w) ? 1 : 0;
  const transform::Scaling k = aboutOrigin(*this);
  if (!transform::AllScaledFit(*this, SelectedFlags, k)) {
    std::memset(SelectedFlags, 0, size_t(n));
    transform::SayOutOfRange();
    return ClickFlow::Go;
  }
  if (!roomForRecords(transform::CountTransformable(*this, SelectedFlags), 0)) {
    std::memset(SelectedFlags, 0, size_t(n));
    return ClickFlow::Go;
  }
  std::memset(ScaledMarks, 0, size_t(n));
  for (int32_t i = 0; i < n; ++i)
    if (SelectedFlags[i]) ScaledMarks[i] = transform::AppendScaled(*this, i, k, false) ? 1 : 0;
  for (int32_t i = 0; i < n; ++i)
    if (SelectedFlags[i]) selection::WipeObject(*this, std::as_const(ObjectArray)[i]);
  if (!DuplicateOn) transform::RemoveSources(*this, ScaledMarks, n);
  Canvas()->Pen.Color = draw::NormalRed();
  DrawObject.Undo();
  return ClickFlow::Go;
}
