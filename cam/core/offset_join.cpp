// Joining two offset segments at their shared corner: lengthen, intersect, trim.
#include "cam/core/offset_join.h"

#include <cmath>

namespace offset {

namespace {

using geometry::DegToRad;
using geometry::Round;

constexpr double FullTurn = 1296000.0;  // 1/3600 degree
constexpr double RadiansToDegrees = 180.0 / 3.14159265359;

bool SamePoint(int32_t ax, int32_t ay, int32_t bx, int32_t by) { return ax == bx && ay == by; }

// The angle (1/3600 degree) that one tool diameter of arc length spans,
// at most what the arc lacks of a full turn; a radius of 0 or less gives
// that cap.
double Margin(double toolUnits, double radius, double sa, double ea) {
  const double cap = FullTurn - (ea - sa);
  if (!(radius > 0.0)) return cap;
  const double m = toolUnits / radius * geometry::RadToDeg * 3600.0;
  return m < cap ? m : cap;
}

void WidenStart(double& sa, double& ea, double m) {
  sa -= m;
  if (sa < -FullTurn) {
    sa += FullTurn;
    if (sa > ea) ea += FullTurn;
  }
}

void WidenEnd(double& sa, double& ea, double m) {
  ea += m;
  if (ea > FullTurn) {
    ea -= FullTurn;
    if (ea < sa) sa -= FullTurn;
  }
}

// Moves a heading (degrees) by a turn when only the moved value lies in
// [lo, hi].
double IntoWindow(double b, double lo, double hi) {
  auto inside = [&](double v) { return !(v < lo) && !(v > hi); };
  if (inside(b)) return b;
  if (b > 0.0 && inside(b - 360.0)) return b - 360.0;
  if (b <= 0.0 && inside(b + 360.0)) return b + 360.0;
  return b;
}

// The arc as the full circle it lies on.
DrawingObject FullCircle(const DrawingObject& arc) {
  DrawingObject c = arc;
  c.StartAngle = 0;
  c.EndAngle = static_cast<int32_t>(FullTurn);
  c.X1 = c.X2 = Round(double(arc.X3) + arc.Radius);
  c.Y1 = c.Y2 = arc.Y3;
  return c;
}

// Moves the line's start back and its end on by `e` along its heading.
void Lengthen(DrawingObject& line, bool atStart, bool atEnd, double e) {
  const double a = Heading(double(line.X2) - line.X1, double(line.Y2) - line.Y1) * DegToRad;
  const double ux = std::cos(a), uy = std::sin(a);
  if (atStart) {
    line.X1 = Round(line.X1 - e * ux);
    line.Y1 = Round(line.Y1 - e * uy);
  }
  if (atEnd) {
    line.X2 = Round(line.X2 + e * ux);
    line.Y2 = Round(line.Y2 + e * uy);
  }
}

// After the ends of an arc moved to the crossing: its angles follow it,
// within the margin-widened window [sa, ea].
void FollowCrossing(DrawingObject& arc, double sa, double ea, bool atStart, bool atEnd, int32_t ix, int32_t iy) {
  const double b = IntoWindow(Heading(double(ix) - arc.X3, double(iy) - arc.Y3), sa / 3600.0, ea / 3600.0);
  if (atEnd) {
    if (b * 3600.0 > sa) ea = b * 3600.0;
    arc.EndAngle = Round(ea);
    arc.StartAngle = Round(sa);
  }
  if (atStart) {
    if (b * 3600.0 < ea) sa = b * 3600.0;
    arc.StartAngle = Round(sa);
    arc.EndAngle = Round(ea);
  }
}

}  // namespace

double Heading(double dx, double dy) {
  if (std::fabs(dx) < 1e-6) return dy > 0.0 ? 90.0 : -90.0;
  if (std::fabs(dy) < 1e-6) return dx > 0.0 ? 0.0 : 180.0;
  return std::atan2(dy, dx) * RadiansToDegrees;
}

JoinResult JoinSegments(DrawingObject& next, const DrawingObject& nextSource, double nextRadius,
                        DrawingObject& previous, const DrawingObject& previousSource, uint8_t& toggle,
                        const JoinSettings& settings) {
  JoinResult out;
  const DrawingObject& S = nextSource;
  const DrawingObject& P = previousSource;
  bool s1 = SamePoint(S.X1, S.Y1, P.X1, P.Y1), s2 = SamePoint(S.X2, S.Y2, P.X1, P.Y1);
  bool s3 = SamePoint(S.X1, S.Y1, P.X2, P.Y2), s4 = SamePoint(S.X2, S.Y2, P.X2, P.Y2);
  // Sources sharing both ends: one corner now, the other at the next join.
  if (s1 && s4) {
    (toggle ? s1 : s4) = false;
    toggle = !toggle;
  }
  if (s2 && s3) {
    (toggle ? s2 : s3) = false;
    toggle = !toggle;
  }
  if (!(s1 || s2 || s3 || s4)) return out;
  out.Outcome = JoinOutcome::NoCrossing;
  const bool prevStart = s1 || s2, prevEnd = s3 || s4, nextStart = s1 || s3, nextEnd = s2 || s4;
  const bool prevLine = previous.Type == Line, prevArc = previous.Type == Circle;
  const bool nextLine = next.Type == Line, nextArc = next.Type == Circle;
  if (!(prevLine || prevArc) || !(nextLine || nextArc)) return out;
  const double e = 10.0 * settings.ToolDiameterUnits;

  // The previous segment lengthened past the corner; Q is its shared end.
  double qx = 0.0, qy = 0.0, sa = 0.0, ea = 0.0;
  DrawingObject circle = previous;
  if (prevLine) {
    qx = prevEnd ? previous.X2 : previous.X1;
    qy = prevEnd ? previous.Y2 : previous.Y1;
    Lengthen(previous, prevStart, prevEnd, e);
  } else {
    sa = previous.StartAngle, ea = previous.EndAngle;
    const double m = Margin(settings.ToolDiameterUnits, previous.Radius, sa, ea);
    if (prevStart) WidenStart(sa, ea, m);
    if (prevEnd) WidenEnd(sa, ea, m);
    qx = prevEnd ? previous.X2 : previous.X1;
    qy = prevEnd ? previous.Y2 : previous.Y1;
    circle = FullCircle(previous);
  }

  // The new segment lengthened the same way (a new arc as its full circle).
  DrawingObject a = next;
  if (nextLine)
    Lengthen(a, nextStart, nextEnd, e);
  else
    a = FullCircle(next);

  geometry::IntersectionResult found;
  bool sameCircle = false;
  if (nextLine && prevLine) {
    found = geometry::IntersectLineLine(previous, a);
  } else if (nextLine) {
    found = geometry::IntersectLineArc(a, circle, qx, qy, settings.Tolerances);
  } else if (prevLine) {
    found = geometry::IntersectLineArc(previous, a, qx, qy, settings.Tolerances);
  } else if (previous.X3 != next.X3 || previous.Y3 != next.Y3) {
    found = geometry::IntersectArcArc(circle, a, qx, qy);
  } else if (previous.Radius == next.Radius) {
    // Arcs on one circle: the new arc continues from the previous arc's end.
    sameCircle = true;
    found.Result = 0.0;
    if (prevEnd) found.PointX = previous.X2, found.PointY = previous.Y2;
    if (prevStart) found.PointX = previous.X1, found.PointY = previous.Y1;
  }
  if (!(found.Result < 1.0)) return out;
  const int32_t ix = found.PointX, iy = found.PointY;
  out.Outcome = JoinOutcome::Joined;
  out.CrossingX = ix, out.CrossingY = iy;

  if (!sameCircle) {
    if (prevEnd) previous.X2 = ix, previous.Y2 = iy;
    if (prevStart) previous.X1 = ix, previous.Y1 = iy;
    if (prevArc) FollowCrossing(previous, sa, ea, prevStart, prevEnd, ix, iy);
  }

  if (nextLine) {
    if (nextEnd) a.X2 = ix, a.Y2 = iy;
    if (nextStart) a.X1 = ix, a.Y1 = iy;
    next = a;
    return out;
  }
  double sa2 = next.StartAngle, ea2 = next.EndAngle;
  const double m2 = Margin(settings.ToolDiameterUnits, prevArc ? double(previous.Radius) : nextRadius, sa2, ea2);
  if (nextEnd) {
    next.X2 = ix, next.Y2 = iy;
    WidenEnd(sa2, ea2, m2);
  }
  if (nextStart) {
    next.X1 = ix, next.Y1 = iy;
    WidenStart(sa2, ea2, m2);
  }
  FollowCrossing(next, sa2, ea2, nextStart, nextEnd, ix, iy);
  return out;
}

}  // namespace offset
