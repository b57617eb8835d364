// Translation and turning of objects and rout elements, and the working
// copies of copy, move and rotation.
#include "engine/placement.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/transform_math.h"
#include "engine/selection_window.h"
#include "model/ComputeClass.h"
#include "render/DrawLayers.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"

namespace placement {

namespace {

constexpr double kPi = 3.14159265359;

// Record i of `table` built anew by `build` in the free slot past the last
// record, which first takes the old record's drill and depth; `build` raises
// `count` on success or sets `failed`. The new record, after `finish`, takes
// the old one's place and the slot is freed; on failure the record stays and
// `failed` is cleared.
template <typename Build, typename Finish>
bool rebuildInPlace(RecordTable& table, int32_t& count, uint8_t& failed, int32_t i, Build build, Finish finish) {
  const DrawingObject old = std::as_const(table)[i];
  DrawingObject& slot = table[count];
  slot.DrillDiameter = old.DrillDiameter;
  slot.Depth = old.Depth;
  slot.ThreadType = 0;
  build();
  if (failed) {
    failed = 0;
    if (count >= 0 && count < Capacity) table[count] = BlankRecord;
    return false;
  }
  DrawingObject built = std::as_const(table)[count - 1];
  finish(built);
  table[i] = built;
  if (&table == &ObjectArray) {
    ComputeObject.DeleteObjectFromArray(count - 1);
  } else {
    table[count - 1] = BlankRecord;
    count -= 1;
  }
  return true;
}

void keep(DrawingObject&) {}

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

// Translation in the object table or in the rout; a parabola is built again
// through its moved start, middle and end.
bool translate(TForm_Nembrix& f, bool objects, int32_t i, int32_t dx, int32_t dy) {
  RecordTable& table = objects ? ObjectArray : RoutArray;
  int32_t& count = objects ? f.objnum : f.tracecnt;
  if (i < 0 || i >= count || i >= Capacity) return false;
  const DrawingObject o = std::as_const(table)[i];
  if (o.Type != ObjectType::Spline) {
    shiftRecord(table[i], dx, dy);
    return true;
  }
  const double x1 = double(o.X1) + dx, y1 = double(o.Y1) + dy;
  const double x3 = double(o.X3) + dx, y3 = double(o.Y3) + dy;
  const double x2 = double(o.X2) + dx, y2 = double(o.Y2) + dy;
  if (objects)
    return rebuildInPlace(
        table, count, SpineFailed, i, [&] { DrawObject.SpineUsing3Points(x1, y1, x3, y3, x2, y2, 1, 0); }, keep);
  return rebuildInPlace(
      table, count, RoutSpineFailed, i, [&] { DrawObject.RoutSpineUsing3Points(x1, y1, x3, y3, x2, y2, 1, 0); }, keep);
}

bool fits(double v) {
  return v >= double(std::numeric_limits<int32_t>::min()) && v <= double(std::numeric_limits<int32_t>::max());
}

// A turn about a centre; the offsets of a point from the centre are truncated
// to whole units before they are turned.
struct Turning {
  double bx, by, cosine, sine;
  void turn(double px, double py, double& x, double& y) const {
    const double u = std::trunc(px - bx), v = std::trunc(py - by);
    x = bx + (u * cosine - v * sine);
    y = by + (u * sine + v * cosine);
  }
  void turnRounded(int32_t& px, int32_t& py) const {
    double x, y;
    turn(px, py, x, y);
    px = RoundHalfAway(x), py = RoundHalfAway(y);
  }
};

// The turn in 1/3600 degree, brought into -648000 .. 648000.
double tenthsOfArcSecond(double degrees) {
  double t = degrees * 3600.0;
  if (t > 648000.0) t -= 1296000.0;
  if (t < -648000.0) t += 1296000.0;
  return t;
}

// A rotated parabola's angle after a further turn, wrapped into one turn
// (-648000 .. 648000) so that it never grows without bound.
int32_t addAngle(int32_t angle, double t) {
  int64_t sum = (int64_t(angle) + RoundHalfAway(t)) % 1296000;
  if (sum > 648000) sum -= 1296000;
  if (sum < -648000) sum += 1296000;
  return int32_t(sum);
}

// An arc turns as a whole: its centre and its ends as points do, its angles by
// the turn, its radius kept; nothing is rebuilt, so the rounding happens once
// and repeated turns do not drift. A full circle starts again at angle 0.
bool turnArc(TForm_Nembrix&, int32_t i, const Turning& t, double degrees) {
  DrawingObject& o = ObjectArray[i];
  double sx, sy, ex, ey;
  t.turn(o.X1, o.Y1, sx, sy);
  t.turn(o.X2, o.Y2, ex, ey);
  if (RoundHalfAway(sx) == RoundHalfAway(ex) && RoundHalfAway(sy) == RoundHalfAway(ey)) {
    // A full circle: its centre turns and its start and end go to angle 0.
    t.turnRounded(o.X3, o.Y3);
    o.X1 = o.X2 = o.X3 + o.Radius;
    o.Y1 = o.Y2 = o.Y3;
    return true;
  }
  t.turnRounded(o.X1, o.Y1);
  t.turnRounded(o.X2, o.Y2);
  t.turnRounded(o.X3, o.Y3);
  const int64_t delta = RoundHalfAway(tenthsOfArcSecond(degrees));
  transform::SetArcAngles(o, int64_t(o.StartAngle) + delta, int64_t(o.EndAngle) + delta);
  return true;
}

// A parabola's first turn: built again about its vertex, which becomes the
// pivot of the rotated parabola it turns into.
bool turnParabola(TForm_Nembrix& f, int32_t i, const Turning& t, double degrees) {
  const DrawingObject o = std::as_const(ObjectArray)[i];
  ComputeObject.MinimumDistanceToSpline(o, 0, 0, 1);
  const int32_t vx = f.CurvePointX, vy = f.CurvePointY;
  double px, py;
  t.turn(vx, vy, px, py);
  const double x1 = double(o.X1) - vx, y1 = double(o.Y1) - vy;
  const double x3 = double(o.X3) - vx, y3 = double(o.Y3) - vy;
  const double x2 = double(o.X2) - vx, y2 = double(o.Y2) - vy;
  return rebuildInPlace(
      ObjectArray, f.objnum, SpineFailed, i, [&] { DrawObject.SpineUsing3Points(x1, y1, x3, y3, x2, y2, 1, 0); },
      [&](DrawingObject& r) {
        r.Type = ObjectType::RotatedSpline;
        r.Radius = RoundHalfAway(tenthsOfArcSecond(degrees));
        r.StartAngle = RoundHalfAway(px);
        r.EndAngle = RoundHalfAway(py);
      });
}

}  // namespace

bool TranslateObject(TForm_Nembrix& f, int32_t i, int32_t dx, int32_t dy) { return translate(f, true, i, dx, dy); }

bool TranslateRout(TForm_Nembrix& f, int32_t r, int32_t dx, int32_t dy) { return translate(f, false, r, dx, dy); }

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

void TranslateSelected(TForm_Nembrix& f, uint8_t* landed) {
  const int32_t dx = f.TargetPointX - f.MoveBasePointX, dy = f.TargetPointY - f.MoveBasePointY;
  for (int32_t i = 0; i < f.objnum && i < Capacity; ++i) {
    if (!SelectedFlags[i]) continue;
    const bool parabola = std::as_const(ObjectArray)[i].Type == ObjectType::Spline;
    const bool moved = TranslateObject(f, i, dx, dy);
    if (landed && (moved || !parabola)) landed[i] = 1;
  }
  f.MoveBasePointX = f.TargetPointX;
  f.MoveBasePointY = f.TargetPointY;
}

void WipeSelected(TForm_Nembrix& f) {
  f.Canvas()->Pen.Width = 1;
  if (!draw::LayersUsable()) {
    for (int32_t i = 0; i < f.objnum && i < Capacity; ++i)
      if (SelectedFlags[i]) selection::WipeObject(f, std::as_const(ObjectArray)[i]);
    return;
  }
  // Every object is wiped with the same pen, so the pixels do not depend on
  // the order: many are wiped on threads.
  std::vector<int32_t> selected;
  for (int32_t i = 0; i < f.objnum && i < Capacity; ++i)
    if (SelectedFlags[i]) selected.push_back(i);
  const TColor back = f.pencolorfunc(&f, clBtnFace, 1);
  draw::DrawOnThreads(selected, [back](int32_t i) {
    draw::Target().Pen.Color = back;
    DrawObject.ByType(std::as_const(ObjectArray)[i]);
  });
}

void MoveSelected(TForm_Nembrix& f, uint8_t* landed) {
  WipeSelected(f);
  TranslateSelected(f, landed);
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

double CursorAngle(double dx, double dy, double pi) {
  const double tiny = 1e-6;
  if (std::fabs(dx) < tiny && std::fabs(dy) < tiny) return 0.0;
  if (std::fabs(dx) < tiny) return dy > 0 ? 90.0 : -90.0;
  if (std::fabs(dy) < tiny) return dx > 0 ? 0.0 : 180.0;
  const double a = std::atan(dy / dx) * 180.0 / pi;
  if (dx > 0) return dy > 0 ? a : -std::fabs(a);
  return dy > 0 ? a + 180.0 : a - 180.0;
}

bool TurnObject(TForm_Nembrix& f, int32_t i, int32_t bx, int32_t by, double degrees) {
  TRACE("placement::TurnObject");
  if (i < 0 || i >= f.objnum || i >= Capacity) return false;
  const double r = degrees * kPi / 180.0;
  const Turning t{double(bx), double(by), std::cos(r), std::sin(r)};
  switch (std::as_const(ObjectArray)[i].Type) {
    case ObjectType::Point: {
      DrawingObject& o = ObjectArray[i];
      t.turnRounded(o.X1, o.Y1);
      o.X2 = o.X1, o.Y2 = o.Y1;
      return true;
    }
    case ObjectType::Line: {
      DrawingObject& o = ObjectArray[i];
      t.turnRounded(o.X1, o.Y1);
      t.turnRounded(o.X2, o.Y2);
      return true;
    }
    case ObjectType::Circle:
      return turnArc(f, i, t, degrees);
    case ObjectType::RotatedSpline: {
      DrawingObject& o = ObjectArray[i];
      o.Radius = addAngle(o.Radius, tenthsOfArcSecond(degrees));
      // The pivot is rounded like every turned point, so that turns that add
      // up to a whole one bring it back.
      t.turnRounded(o.StartAngle, o.EndAngle);
      return true;
    }
    case ObjectType::Spline:
      return turnParabola(f, i, t, degrees);
    default:
      return true;
  }
}

}  // namespace placement
