// F9 and Edit > Redo: the last paste, rotation or protrusion repeated on what
// it produced, one undo step a repeat.
#include <cmath>
#include <cstring>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "engine/placement.h"
#include "engine/selection_window.h"
#include "engine/transform_images.h"
#include "model/ComputeClass.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "model/core/Trace.h"
#include "texts/MessageSlots.h"

namespace {

using F = TForm_Nembrix;

int32_t inUse(const F& f) { return f.objnum < 0 ? 0 : (f.objnum > Capacity ? Capacity : f.objnum); }

bool transformable(int32_t type) { return type >= ObjectType::Spline && type <= ObjectType::Point; }

void nothingToRedo() {
  Beep();
  Tell(NothingToRedo);
}

// One repeat: whether a source's image stays inside the drawing's
// coordinates, and the image appended (false when none was made).
struct Repeat {
  bool (*fits)(const F&, const DrawingObject&, const void*);
  bool (*append)(F&, int32_t, const void*);
  const void* parameters;
};

// A copy of object i appended and changed in place by `change`; removed
// again when the change was refused.
template <typename Change>
bool appendChanged(F& f, int32_t i, Change change) {
  if (f.objnum < 0 || f.objnum >= Capacity) return false;
  DrawingObject copy = std::as_const(ObjectArray)[i];
  if (copy.Type != ObjectType::Point) copy.ThreadType = 0;
  ObjectArray[f.objnum] = copy;
  f.objnum += 1;
  if (!change(f.objnum - 1)) {
    ComputeObject.DeleteObjectFromArray(f.objnum - 1);
    return false;
  }
  f.Canvas()->Pen.Color = draw::NormalRed();
  DrawObject.ByType(std::as_const(ObjectArray)[f.objnum - 1]);
  return true;
}

// ---- translation by the last paste's vector
struct Vector {
  int64_t dx, dy;
};
bool translatedFits(const F&, const DrawingObject& o, const void* p) {
  const Vector& v = *static_cast<const Vector*>(p);
  return placement::FitsAfterTranslation(o, double(v.dx), double(v.dy));
}
bool appendTranslated(F& f, int32_t i, const void* p) {
  const Vector& v = *static_cast<const Vector*>(p);
  return appendChanged(f, i, [&](int32_t c) { return placement::TranslateObject(f, c, int32_t(v.dx), int32_t(v.dy)); });
}

// ---- rotation by the last rotation's angle about its centre
bool turnedFits(const F&, const DrawingObject&, const void*) { return true; }
bool appendTurned(F& f, int32_t i, const void*) {
  return appendChanged(f, i, [&](int32_t c) {
    return placement::TurnObject(f, c, f.RotationCentreX, f.RotationCentreY, f.InputValue1);
  });
}

// ---- protrusion about the focus by the renewed factor
bool protrudedFits(const F&, const DrawingObject& o, const void* p) {
  return transform::ScaledFits(o, *static_cast<const transform::Scaling*>(p));
}
bool appendProtruded(F& f, int32_t i, const void* p) {
  return transform::AppendScaled(f, i, *static_cast<const transform::Scaling*>(p), false);
}

// The factor that moves the last protrusion's contour by the same width
// again; none when the series cannot go on.
bool renewedFactor(double p, double w, double& renewed) {
  if (p <= 0.01) return false;
  const double t = 100.0 / p - 1.0;
  if (std::fabs(t) <= 0.01) return false;
  const double d = w / t;
  if (std::fabs(d) <= 0.01) return false;
  renewed = (d - w) * 100.0 / d;
  return true;
}

// Which sources a repeat in move mode removes: those whose image was made.
uint8_t MadeMarks[Capacity];

// The repeat on the last object; false when it was refused before any change.
bool repeatLast(F& f, const Repeat& r) {
  const int32_t i = inUse(f) - 1;
  if (!r.fits(f, std::as_const(ObjectArray)[i], r.parameters)) {
    transform::SayOutOfRange();
    return false;
  }
  if (!f.roomForRecords(1, 0)) return false;
  if (r.append(f, i, r.parameters) && !f.DuplicateOn) {
    selection::WipeObject(f, std::as_const(ObjectArray)[i]);
    ComputeObject.RemoveObject(i);
  }
  return true;
}

// The repeat on the objects marked by the last transform; the marks then name
// exactly its images.
bool repeatMarked(F& f, const Repeat& r) {
  const int32_t n = inUse(f);
  int32_t count = 0;
  for (int32_t i = 0; i < n; ++i) {
    if (!LastEditFlags[i]) continue;
    const DrawingObject& o = std::as_const(ObjectArray)[i];
    if (!r.fits(f, o, r.parameters)) {
      transform::SayOutOfRange();
      return false;
    }
    count += transformable(o.Type);
  }
  if (!f.roomForRecords(count, 0)) return false;
  std::memset(RedoResultFlags, 0, sizeof RedoResultFlags);
  std::memset(MadeMarks, 0, size_t(n));
  for (int32_t i = 0; i < n; ++i) {
    if (!LastEditFlags[i] || !r.append(f, i, r.parameters)) continue;
    MadeMarks[i] = 1;
    RedoResultFlags[f.objnum - 1] = 1;
  }
  if (!f.DuplicateOn) {
    for (int32_t i = 0; i < n; ++i)
      if (MadeMarks[i]) selection::WipeObject(f, std::as_const(ObjectArray)[i]);
    transform::RemoveSources(f, MadeMarks, n);
  }
  std::memcpy(LastEditFlags, RedoResultFlags, size_t(inUse(f)));
  return true;
}

}  // namespace

void TForm_Nembrix::Redo1Click(TObject*) { RedoClkfunc(); }

// The repeat of the transform the last click completed, in the order paste,
// window paste, rotation, protrusion, window protrusion. Nothing to repeat, or
// a single-object repeat with no object left, beeps and says so.
void TForm_Nembrix::RedoClkfunc() {
  TRACE("TForm_Nembrix::RedoClkfunc");
  const bool single = RedoPaste || RedoProtrude;
  if (!(single || RedoPasteWindow || RedoRotate || RedoProtrudeWindow) || (single && inUse(*this) == 0)) {
    nothingToRedo();
    return;
  }
  Canvas()->Pen.Width = 1;
  bool done = true;
  const Vector vector{int64_t(TargetPointX) - BasePointX, int64_t(TargetPointY) - BasePointY};
  if (RedoPaste) done = repeatLast(*this, {translatedFits, appendTranslated, &vector});
  if (RedoPasteWindow) done = repeatMarked(*this, {translatedFits, appendTranslated, &vector});
  if (RedoRotate) done = repeatMarked(*this, {turnedFits, appendTurned, nullptr});
  if (RedoProtrude || RedoProtrudeWindow) {
    double renewed = 0.0;
    const bool renewable = renewedFactor(ProtrusionValue, ProtrusionWidth, renewed);
    // A factor too small to go on is kept, so that every later repeat stops.
    if (renewable && renewed < 0.01) ProtrusionValue = renewed;
    if (!renewable || renewed < 0.01) {
      nothingToRedo();
      return;
    }
    const transform::Scaling k{0.01 * renewed, BasePointX, BasePointY};
    done = RedoProtrude ? repeatLast(*this, {protrudedFits, appendProtruded, &k})
                        : repeatMarked(*this, {protrudedFits, appendProtruded, &k});
    if (done) ProtrusionValue = renewed;
  }
  if (!done) return;
  DrawObject.Undo();
  fullRepaint();
}
