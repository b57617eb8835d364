// Translation of objects and rout elements, and the working copies of copy
// and move.
#include "engine/placement.h"

#include <cmath>
#include <limits>

#include "engine/selection_window.h"
#include "model/ComputeClass.h"
#include "model/DrawObjectClass.h"
#include "model/Trace.h"

namespace placement {

namespace {

// A parabola record moved by (dx, dy): built again through its moved start,
// middle and end in the free slot `slot` of `table` by `build`, which raises
// `count` on success; the new record then takes the old one's place.
template <typename Build>
bool rebuildParabola(RecordTable& table, int32_t i, int32_t& count, int32_t dx, int32_t dy, uint8_t& failed,
                     Build build) {
  const DrawingObject o = std::as_const(table)[i];
  DrawingObject& slot = table[count];
  slot.DrillDiameter = o.DrillDiameter;
  slot.Depth = o.Depth;
  slot.ThreadType = 0;
  const double x1 = double(o.X1) + dx, y1 = double(o.Y1) + dy;
  const double x3 = double(o.X3) + dx, y3 = double(o.Y3) + dy;
  const double x2 = double(o.X2) + dx, y2 = double(o.Y2) + dy;
  build(x1, y1, x3, y3, x2, y2);
  if (failed) {
    failed = 0;
    return false;
  }
  return true;
}

// Points, lines, arcs and rotated parabolas move by their stored coordinates.
void shiftRecord(DrawingObject& o, int32_t dx, int32_t dy) {
  switch (o.Type) {
    case ObjectType::Point:
      o.X1 += dx, o.Y1 += dy;
      o.X2 = o.X1, o.Y2 = o.Y1;
      break;
    case ObjectType::Line:
      o.X1 += dx, o.X2 += dx, o.Y1 += dy, o.Y2 += dy;
      break;
    case ObjectType::Circle:
      o.X1 += dx, o.X2 += dx, o.X3 += dx, o.Y1 += dy, o.Y2 += dy, o.Y3 += dy;
      break;
    case ObjectType::RotatedSpline:
      // The points are kept relative to the pivot.
      o.StartAngle += dx, o.EndAngle += dy;
      break;
    default:
      break;
  }
}

bool fits(double v) {
  return v >= double(std::numeric_limits<int32_t>::min()) && v <= double(std::numeric_limits<int32_t>::max());
}

}  // namespace

bool TranslateObject(TForm_Nembrix& f, int32_t i, int32_t dx, int32_t dy) {
  if (i < 0 || i >= f.objnum || i >= Capacity) return false;
  if (std::as_const(ObjectArray)[i].Type != ObjectType::Spline) {
    shiftRecord(ObjectArray[i], dx, dy);
    return true;
  }
  const bool built = rebuildParabola(ObjectArray, i, f.objnum, dx, dy, SpineFailed,
                                     [](double x1, double y1, double x2, double y2, double x3, double y3) {
                                       DrawObject.SpineUsing3Points(x1, y1, x2, y2, x3, y3, 1, 0);
                                     });
  if (!built) return false;
  ObjectArray[i] = std::as_const(ObjectArray)[f.objnum - 1];
  ComputeObject.DeleteObjectFromArray(f.objnum - 1);
  return true;
}

bool TranslateRout(TForm_Nembrix& f, int32_t r, int32_t dx, int32_t dy) {
  if (r < 0 || r >= f.tracecnt || r >= Capacity) return false;
  if (std::as_const(RoutArray)[r].Type != ObjectType::Spline) {
    shiftRecord(RoutArray[r], dx, dy);
    return true;
  }
  const bool built = rebuildParabola(RoutArray, r, f.tracecnt, dx, dy, RoutSpineFailed,
                                     [](double x1, double y1, double x2, double y2, double x3, double y3) {
                                       DrawObject.RoutSpineUsing3Points(x1, y1, x2, y2, x3, y3, 1, 0);
                                     });
  if (!built) return false;
  RoutArray[r] = std::as_const(RoutArray)[f.tracecnt - 1];
  RoutArray[f.tracecnt - 1] = BlankRecord;
  f.tracecnt -= 1;
  return true;
}

bool FitsAfterTranslation(const DrawingObject& o, double dx, double dy) {
  switch (o.Type) {
    case ObjectType::RotatedSpline:
      return fits(o.StartAngle + dx) && fits(o.EndAngle + dy);
    case ObjectType::Circle:
    case ObjectType::Spline:
      if (!fits(o.X3 + dx) || !fits(o.Y3 + dy)) return false;
      [[fallthrough]];
    default:
      return fits(o.X1 + dx) && fits(o.Y1 + dy) && fits(o.X2 + dx) && fits(o.Y2 + dy);
  }
}

void AppendWorkingCopy(TForm_Nembrix& f, int32_t i) {
  if (f.objnum < 0 || f.objnum >= Capacity) return;
  DrawingObject copy = std::as_const(ObjectArray)[i];
  const bool keptOut = copy.Depth <= -1.0;
  if (keptOut && !f.KeepOutOn && (copy.Type == ObjectType::Line || copy.Type == ObjectType::Circle))
    copy.Depth = f.DepthOfCut;
  ObjectArray[f.objnum] = copy;
  f.objnum += 1;
}

void MoveSelected(TForm_Nembrix& f, uint8_t* landed) {
  const int32_t dx = f.TargetPointX - f.MoveBasePointX, dy = f.TargetPointY - f.MoveBasePointY;
  TCanvas& c = *f.Canvas();
  c.Pen.Width = 1;
  for (int32_t i = 0; i < f.objnum && i < Capacity; ++i) {
    if (!SelectedFlags[i]) continue;
    selection::WipeObject(f, std::as_const(ObjectArray)[i]);
    const bool parabola = std::as_const(ObjectArray)[i].Type == ObjectType::Spline;
    const bool moved = TranslateObject(f, i, dx, dy);
    if (landed && (moved || !parabola)) landed[i] = 1;
  }
  f.MoveBasePointX = f.TargetPointX;
  f.MoveBasePointY = f.TargetPointY;
}

void MergedRoutRange(const TForm_Nembrix& f, int32_t& first, int32_t& end) {
  if (f.MergeRoutInsertIndex > 0) {
    first = 0;
    end = f.MergeRoutInsertIndex;
  } else {
    first = f.RoutCountBeforeMerge;
    end = f.tracecnt;
  }
  if (first < 0) first = 0;
  if (end > f.tracecnt) end = f.tracecnt;
}

}  // namespace placement
