// Scaled and mirrored images of objects, by kind.
#include "engine/transform_images.h"

#include <cmath>
#include <cstring>

#include "app/tell.h"
#include "model/ComputeClass.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "texts/MessageSlots.h"

namespace transform {

namespace {

constexpr double kPi = 3.14159265359;

using F = TForm_Nembrix;

int32_t inUse(const F& f) { return f.objnum < 0 ? 0 : (f.objnum > Capacity ? Capacity : f.objnum); }

bool transformable(int32_t type) { return type >= ObjectType::Spline && type <= ObjectType::Point; }

void keptOutFix(const F& f, DrawingObject& o) {
  if (o.Depth <= -1.0 && !f.KeepOutOn) o.Depth = f.DepthOfCut;
}

// A record of the given kind with the source's drill and depth, no tap.
DrawingObject started(const DrawingObject& source, int32_t type) {
  DrawingObject r = BlankRecord;
  r.Type = type;
  r.DrillDiameter = source.DrillDiameter;
  r.Depth = source.Depth;
  r.ThreadType = 0;
  return r;
}

// The record appended and drawn in the drawing colour.
void appendDrawn(F& f, const DrawingObject& r) {
  ObjectArray[f.objnum] = r;
  f.objnum += 1;
  f.Canvas()->Pen.Color = draw::NormalRed();
  DrawObject.ByType(r);
}

// The free slot readied with the source's drill and depth for a builder.
void readySlot(F& f, const DrawingObject& r) {
  DrawingObject& slot = ObjectArray[f.objnum];
  slot.DrillDiameter = r.DrillDiameter;
  slot.Depth = r.Depth;
  slot.ThreadType = 0;
}

// A parabola through three points into the free slot; on success `finish`
// completes the appended record, which is then drawn.
template <typename Finish>
bool buildParabola(F& f, const DrawingObject& prepared, RealPoint s, RealPoint m, RealPoint e, Finish finish) {
  if (f.objnum >= Capacity) return false;
  readySlot(f, prepared);
  DrawObject.SpineUsing3Points(s.x, s.y, m.x, m.y, e.x, e.y, 1, 0);
  if (SpineFailed) {
    SpineFailed = 0;
    return false;
  }
  DrawingObject& r = ObjectArray[f.objnum - 1];
  finish(r);
  f.Canvas()->Pen.Color = draw::NormalRed();
  DrawObject.ByType(r);
  return true;
}

// A point of a rotated parabola's frame with angle `a` (radians), taken
// relative to its pivot, turned back into the unrotated frame.
RealPoint turnedBack(double dx, double dy, double a) {
  return {dx * std::cos(a) + dy * std::sin(a), -dx * std::sin(a) + dy * std::cos(a)};
}

bool scaledParabola(F& f, const DrawingObject& o, const Scaling& k) {
  const DrawingObject prepared = started(o, ObjectType::Spline);
  if (o.Type == ObjectType::Spline)
    return buildParabola(f, prepared, {k.RealX(o.X1), k.RealY(o.Y1)}, {k.RealX(o.X3), k.RealY(o.Y3)},
                         {k.RealX(o.X2), k.RealY(o.Y2)}, [](DrawingObject&) {});
  const double a = o.Radius / 3600.0 * kPi / 180.0;
  const RealPoint pivot{k.RealX(o.StartAngle), k.RealY(o.EndAngle)};
  auto offset = [&](int32_t x, int32_t y) {
    const RealPoint t = PlacedPoint(o, x, y);
    return turnedBack(k.RealX(t.x) - pivot.x, k.RealY(t.y) - pivot.y, a);
  };
  return buildParabola(f, prepared, offset(o.X1, o.Y1), offset(o.X3, o.Y3), offset(o.X2, o.Y2),
                       [&](DrawingObject& r) {
                         r.Type = ObjectType::RotatedSpline;
                         r.Radius = o.Radius;
                         r.StartAngle = RoundHalfAway(pivot.x);
                         r.EndAngle = RoundHalfAway(pivot.y);
                       });
}

IntPoint reflected(const DrawingObject& line, int32_t x, int32_t y) {
  const std::optional<IntPoint> p = Reflect(line, x, y);
  return p ? *p : IntPoint{x, y};
}

// An arc's image: its centre and ends reflected as points are, its radius
// kept, its angles reflected about the line's direction, each rounded once.
// The image of the end starts the image, so that it runs counter-clockwise
// from its start angle to its end angle as every arc object does.
bool mirroredArc(F& f, const DrawingObject& o, const DrawingObject& line) {
  const IntPoint s = reflected(line, o.X1, o.Y1), e = reflected(line, o.X2, o.Y2);
  const IntPoint c = reflected(line, o.X3, o.Y3);
  DrawingObject r = started(o, ObjectType::Circle);
  r.X3 = c.x, r.Y3 = c.y, r.Radius = o.Radius;
  if (s.x == e.x && s.y == e.y) {
    // A full circle: only its centre moves; it starts again at angle 0.
    r.X1 = r.X2 = c.x + o.Radius, r.Y1 = r.Y2 = c.y;
    r.StartAngle = o.StartAngle, r.EndAngle = o.EndAngle;
  } else {
    const double twice = 2.0 * LineDirection(line);
    r.X1 = e.x, r.Y1 = e.y, r.X2 = s.x, r.Y2 = s.y;
    SetArcAngles(r, RoundHalfAway(twice - o.EndAngle), RoundHalfAway(twice - o.StartAngle));
  }
  keptOutFix(f, r);
  appendDrawn(f, r);
  return true;
}

// A parabola's image: a rotated parabola about the reflected vertex, its
// angle that of the mirror line twice, less its own and a half turn.
bool mirroredParabola(F& f, const DrawingObject& o, const DrawingObject& line) {
  RealPoint s{double(o.X1), double(o.Y1)}, m{double(o.X3), double(o.Y3)}, e{double(o.X2), double(o.Y2)};
  double theta = 0.0;
  if (o.Type == ObjectType::RotatedSpline) {
    s = PlacedPoint(o, o.X1, o.Y1), m = PlacedPoint(o, o.X3, o.Y3), e = PlacedPoint(o, o.X2, o.Y2);
    theta = o.Radius;
  }
  ComputeObject.MinimumDistanceToSpline(o, 0, 0, 1);
  const IntPoint v = reflected(line, f.CurvePointX, f.CurvePointY);
  const double turned = WithinOneTurn(2.0 * LineDirection(line) - theta - 648000.0);
  const double psi = turned / 3600.0 * kPi / 180.0;
  auto frame = [&](RealPoint q) {
    const IntPoint r = reflected(line, RoundHalfAway(q.x), RoundHalfAway(q.y));
    return turnedBack(double(r.x) - v.x, double(r.y) - v.y, psi);
  };
  return buildParabola(f, started(o, ObjectType::Spline), frame(s), frame(m), frame(e), [&](DrawingObject& r) {
    r.Type = ObjectType::RotatedSpline;
    r.Radius = RoundHalfAway(turned);
    r.StartAngle = v.x;
    r.EndAngle = v.y;
  });
}

}  // namespace

bool AppendScaled(F& f, int32_t i, const Scaling& k, bool fixKeptOut) {
  TRACE("transform::AppendScaled");
  if (i < 0 || i >= inUse(f) || f.objnum >= Capacity) return false;
  const DrawingObject o = std::as_const(ObjectArray)[i];
  switch (o.Type) {
    case ObjectType::Point: {
      DrawingObject r = started(o, ObjectType::Point);
      r.X1 = r.X2 = k.X(o.X1), r.Y1 = r.Y2 = k.Y(o.Y1);
      r.ThreadType = o.ThreadType;
      appendDrawn(f, r);
      return true;
    }
    case ObjectType::Line: {
      DrawingObject r = started(o, ObjectType::Line);
      r.X1 = k.X(o.X1), r.Y1 = k.Y(o.Y1), r.X2 = k.X(o.X2), r.Y2 = k.Y(o.Y2);
      if (fixKeptOut) keptOutFix(f, r);
      appendDrawn(f, r);
      return true;
    }
    case ObjectType::Circle: {
      DrawingObject r = started(o, ObjectType::Circle);
      r.X1 = k.X(o.X1), r.Y1 = k.Y(o.Y1), r.X2 = k.X(o.X2), r.Y2 = k.Y(o.Y2), r.X3 = k.X(o.X3), r.Y3 = k.Y(o.Y3);
      r.Radius = RoundHalfAway(k.s * o.Radius);
      r.StartAngle = o.StartAngle, r.EndAngle = o.EndAngle;
      if (fixKeptOut) keptOutFix(f, r);
      appendDrawn(f, r);
      return true;
    }
    case ObjectType::Spline:
    case ObjectType::RotatedSpline:
      return scaledParabola(f, o, k);
    default:
      return false;
  }
}

bool AppendMirrored(F& f, int32_t i, const DrawingObject& line) {
  TRACE("transform::AppendMirrored");
  if (i < 0 || i >= inUse(f) || f.objnum >= Capacity) return false;
  const DrawingObject o = std::as_const(ObjectArray)[i];
  switch (o.Type) {
    case ObjectType::Point: {
      DrawingObject r = started(o, ObjectType::Point);
      const IntPoint p = reflected(line, o.X1, o.Y1);
      r.X1 = r.X2 = p.x, r.Y1 = r.Y2 = p.y;
      r.ThreadType = o.ThreadType;
      appendDrawn(f, r);
      return true;
    }
    case ObjectType::Line: {
      DrawingObject r = started(o, ObjectType::Line);
      const IntPoint s = reflected(line, o.X1, o.Y1), e = reflected(line, o.X2, o.Y2);
      r.X1 = s.x, r.Y1 = s.y, r.X2 = e.x, r.Y2 = e.y;
      keptOutFix(f, r);
      appendDrawn(f, r);
      return true;
    }
    case ObjectType::Circle:
      return mirroredArc(f, o, line);
    case ObjectType::Spline:
    case ObjectType::RotatedSpline:
      return mirroredParabola(f, o, line);
    default:
      return false;
  }
}

bool AllScaledFit(const F& f, const uint8_t* marks, const Scaling& k) {
  for (int32_t i = 0; i < inUse(f); ++i)
    if (marks[i] && !ScaledFits(std::as_const(ObjectArray)[i], k)) return false;
  return true;
}

bool AllReflectedFit(const F& f, const uint8_t* marks, const DrawingObject& line) {
  for (int32_t i = 0; i < inUse(f); ++i)
    if (marks[i] && !ReflectedFits(std::as_const(ObjectArray)[i], line)) return false;
  return true;
}

int32_t CountTransformable(const F& f, const uint8_t* marks) {
  int32_t n = 0;
  for (int32_t i = 0; i < inUse(f); ++i) n += marks[i] && transformable(std::as_const(ObjectArray)[i].Type);
  return n;
}

void RemoveSources(F& f, uint8_t* made, int32_t before) {
  const int32_t n = inUse(f);
  if (before < 0 || before > n) return;
  std::memset(made + before, 0, size_t(n - before));
  ComputeObject.RemoveObjects(made);
}

void SayOutOfRange() {
  Tell(TransformOutOfRangeText, CircleWarningCaption);
}

}  // namespace transform
