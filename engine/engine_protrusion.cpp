// Protrusion: the focus point, then the object or the window to protrude,
// each scaled about the focus by the typed factor.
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

void tip(F& f, int slot) { f.StaticText4->SetCaption(AttributeObject.MessageTable[slot]); }

// The factor and focus of this click, kept for the repeat.
transform::Scaling aboutFocus(F& f) {
  f.ProtrusionValue = f.InputValue1;
  f.ProtrusionWidth = f.DrillDiameter * 0.7;
  return {f.InputValue1 * 0.01, f.BasePointX, f.BasePointY};
}

// Which sources a protrusion window removes: those whose image was made.
uint8_t ProtrudedMarks[Capacity];

}  // namespace

// The focus: the point the line step of this click took, snapped; a point
// left of the origin is a point all the same.
TForm_Nembrix::ClickFlow TForm_Nembrix::protrudeFocusPointStep(int32_t&, int32_t&) {
  TRACE("TForm_Nembrix::protrudeFocusPointStep");
  if (!RotationCentreTaken) return ClickFlow::Go;
  drawline = copyseg = 0;
  copysegsel = 1;
  BasePointX = RotationCentreX;
  BasePointY = RotationCentreY;
  tip(*this, winchk ? TipProtrudeWindowFirstPoint : TipProtrudeFirstObject);
  return ClickFlow::Go;
}

// Protrudes the picked object about the focus; with Duplicate off the source
// goes once its image is made. A result outside the drawing's coordinates is
// refused.
TForm_Nembrix::ClickFlow TForm_Nembrix::protrudeSegmentStep(int32_t&, int32_t&) {
  TRACE("TForm_Nembrix::protrudeSegmentStep");
  const int32_t i = NearestObjectIndex;
  if (i < 0 || i >= inUse(*this)) return ClickFlow::Go;
  const transform::Scaling k = aboutFocus(*this);
  const DrawingObject& o = std::as_const(ObjectArray)[i];
  if (o.Type < ObjectType::Spline || o.Type > ObjectType::Point) return ClickFlow::Go;
  if (!transform::ScaledFits(o, k)) {
    transform::SayOutOfRange();
    return ClickFlow::Go;
  }
  if (!roomForRecords(1, 0)) return ClickFlow::Go;
  RedoProtrude = 1;
  if (transform::AppendScaled(*this, i, k, true) && !DuplicateOn) {
    selection::WipeObject(*this, std::as_const(ObjectArray)[i]);
    ComputeObject.RemoveObject(i);
    Canvas()->Pen.Color = draw::NormalRed();
  }
  tip(*this, TipProtrudeNextObject);
  DrawObject.Undo();
  return ClickFlow::Go;
}

// Protrudes every object inside the window about the focus. The images, and
// only they, are marked for the repeat; with Duplicate off the sources whose
// image was made go.
TForm_Nembrix::ClickFlow TForm_Nembrix::protrudeWindowStep(int32_t&, int32_t&) {
  TRACE("TForm_Nembrix::protrudeWindowStep");
  const transform::Scaling k = aboutFocus(*this);
  const int32_t n = inUse(*this);
  std::memset(SelectedFlags, 0, size_t(n));
  winoriset = 0;
  tip(*this, TipProtrudeWindowFirstPoint);
  selection::WipeRubberRectangle(*this);
  const geometry::Window w = selection::WindowRectangle(*this);
  for (int32_t i = 0; i < n; ++i) SelectedFlags[i] = geometry::InWindow(std::as_const(ObjectArray)[i], w) ? 1 : 0;
  const bool fits = transform::AllScaledFit(*this, SelectedFlags, k);
  if (!fits) transform::SayOutOfRange();
  if (!fits || !roomForRecords(transform::CountTransformable(*this, SelectedFlags), 0)) {
    std::memset(SelectedFlags, 0, size_t(n));
    return ClickFlow::Go;
  }
  std::memset(LastEditFlags, 0, sizeof LastEditFlags);
  std::memset(ProtrudedMarks, 0, size_t(n));
  for (int32_t i = 0; i < n; ++i) {
    const int32_t type = std::as_const(ObjectArray)[i].Type;
    if (!SelectedFlags[i] || type < ObjectType::Spline || type > ObjectType::Point) continue;
    RedoProtrudeWindow = 1;
    if (!transform::AppendScaled(*this, i, k, true)) continue;
    ProtrudedMarks[i] = 1;
    LastEditFlags[objnum - 1] = 1;
  }
  for (int32_t i = 0; i < n; ++i)
    if (SelectedFlags[i]) selection::WipeObject(*this, std::as_const(ObjectArray)[i]);
  if (!DuplicateOn) transform::RemoveSources(*this, ProtrudedMarks, n);
  Canvas()->Pen.Color = draw::NormalRed();
  std::memset(SelectedFlags, 0, size_t(inUse(*this)));
  DrawObject.Undo();
  return ClickFlow::Go;
}
