// The rout link check with its repair, and the removal of objects that lie
// outside the work area.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "model/ComputeClass.h"
#include "model/DrawObjectClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "model/core/geometry_window.h"
#include "texts/MessageSlots.h"

namespace {

// The links are sound when every routed object has a rout number, the
// highest number is tracecnt - 1, tracecnt does not exceed objnum, and each
// routed object's rout element has its type.
bool routLinksSound(int32_t objnum, int32_t tracecnt) {
  bool sound = true;
  int32_t highest = -1;
  for (int32_t i = 0; i < Capacity; ++i) {
    if (InRoutFlags[i] != 1) continue;
    if (RoutNumbers[i] < 0) sound = false;
    highest = std::max(highest, RoutNumbers[i]);
  }
  if (highest != tracecnt - 1 || tracecnt > objnum) sound = false;
  const int32_t objects = std::clamp(objnum, 0, Capacity);
  for (int32_t i = 0; i < objects; ++i) {
    if (InRoutFlags[i] != 1) continue;
    const int32_t r = RoutNumbers[i];
    if (r < 0) return false;
    if (r >= tracecnt) continue;  // already failed on the count
    if (std::as_const(RoutArray)[r].Type != std::as_const(ObjectArray)[i].Type) sound = false;
  }
  return sound;
}

// Erases every rout: live, saved and in the ten undo slots, counts included.
void eraseAllRouts(TForm_Nembrix& f) {
  f.tracecnt = 0;
  std::memset(InRoutFlags, 0, sizeof InRoutFlags);
  RoutArray.Clear();
  SavedRoutArray.CopyFrom(RoutArray);
  std::memset(UndoInRoutFlags, 0, sizeof UndoInRoutFlags);
  for (RecordTable& t : UndoRoutArrays) t.Clear();
  std::fill(std::begin(RoutNumbers), std::end(RoutNumbers), -1);
  for (auto& numbers : UndoRoutNumbers) std::fill(std::begin(numbers), std::end(numbers), -1);
  std::memset(UndoLastEditFlags, 0, sizeof UndoLastEditFlags);
  // A restored undo slot must not bring back a rout count without routs.
  std::fill(std::begin(f.UndoRoutCounts), std::end(f.UndoRoutCounts), 0);
}

void beeps(int n) {
  for (int i = 0; i < n; ++i) Beep();
}

struct WorkArea {
  double width, height;  // machine units, truncated
};

WorkArea workAreaInUnits(const TForm_Nembrix& f) {
  const double inch = Converter.MetricUnits ? 1.0 : 2.54;
  return {std::trunc(inch * f.WorkWidth * f.PixelsPerCm * Converter.UnitsPerPixel),
          std::trunc(inch * f.WorkHeight * f.PixelsPerCm * Converter.UnitsPerPixel)};
}

struct Pt {
  double x, y;
};

bool outside(const DrawingObject& o, const WorkArea& w) {
  auto negative = [](Pt p) { return p.x < 0 || p.y < 0; };
  auto beyond = [&](Pt p) { return p.x > w.width || p.y > w.height; };
  switch (o.Type) {
    case Point:
      return o.X1 < 0 || o.Y1 < 0 || o.X1 > w.width || o.Y1 > w.height;
    case Line:
    case Circle:
    case Spline:
    case RotatedSpline: {
      int32_t x1, y1, x2, y2;
      geometry::EndPoints(o, x1, y1, x2, y2);
      const Pt a{double(x1), double(y1)}, b{double(x2), double(y2)};
      return (negative(a) && negative(b)) || (beyond(a) && beyond(b));
    }
    default:
      return false;
  }
}

}  // namespace

uint8_t ComputeClass::integritycheck() {
  TRACE("ComputeClass::integritycheck");
  if (Form_Nembrix == nullptr) return 0;
  TForm_Nembrix& f = *Form_Nembrix;
  if (routLinksSound(f.objnum, f.tracecnt)) return 0;
  beeps(3);
  eraseAllRouts(f);
  f.fullRepaint();
  return 1;
}

void ComputeClass::objectoutcheck() {
  TRACE("ComputeClass::objectoutcheck");
  if (Form_Nembrix == nullptr) return;
  TForm_Nembrix& f = *Form_Nembrix;
  f.Canvas()->Pen.Color = f.pencolorfunc(&f, clBtnFace, 1);
  const WorkArea area = workAreaInUnits(f);
  int removed = 0;
  // The objects before a removed one were found inside and do not move, so
  // the scan goes on at the same index rather than from the start.
  for (int32_t i = 0; i < std::min(f.objnum, Capacity);) {
    const DrawingObject o = std::as_const(ObjectArray)[i];
    if (!outside(o, area)) {
      ++i;
      continue;
    }
    DrawObject.ByType(o);
    ComputeObject.RemoveObject(i);
    ++removed;
  }
  if (removed > 0) {
    beeps(3);
    Tell(ObjectsOutsideRemoved, ObjectsOutsideCaption);
  }
  DrawObject.Undo();
}
