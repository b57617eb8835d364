// The split of a curved object at a crossing: the refusals at the ends and
// for degenerate pieces, and the two pieces.
#include "model/core/geometry_break.h"

#include <cmath>
#include <cstdlib>

#include "model/core/geometry_distance.h"
#include "model/core/geometry_types.h"

namespace geometry {

namespace {

constexpr double EndDistance = 10.0;
constexpr double ChordMinimum = 5.0;
constexpr int32_t NearZeroAngle = 1440;  // 0.4 degree

bool AtEnd(int32_t ex, int32_t ey, int32_t x, int32_t y) {
  return std::fabs(double(ex) - x) < EndDistance && std::fabs(double(ey) - y) < EndDistance;
}

bool AtEitherEnd(const DrawingObject& r, int32_t x, int32_t y) {
  return AtEnd(r.X1, r.Y1, x, y) || AtEnd(r.X2, r.Y2, x, y);
}

// Angle of the crossing in degrees, moved by a turn when that brings it into
// the arc's sweep.
double CrossingAngle(const DrawingObject& arc, double x, double y, double sa, double ea) {
  double cx = arc.X3, cy = arc.Y3, d;
  if (std::fabs(x - cx) < 1e-6) d = y > cy ? 90.0 : -90.0;
  else if (std::fabs(y - cy) < 1e-6) d = x > cx ? 0.0 : 180.0;
  else d = std::atan2(y - cy, x - cx) * RadToDeg;
  auto within = [&](double a) { return a >= sa && a <= ea; };
  if (!within(d)) {
    if (d > 0 && within(d - 360)) d -= 360;
    else if (d <= 0 && within(d + 360)) d += 360;
  }
  return d;
}

int32_t HalfTurnRange(int32_t angle) {
  int64_t a = angle;
  if (a > 648000) a -= 1296000;
  else if (a < -648000) a += 1296000;
  return static_cast<int32_t>(a);
}

// A piece of the arc from end (ex) to the crossing lies on the arc: its middle
// (the chord's, or the middle angle's when the chord is short) is tested on
// the side(s) of the circle its end angle admits.
bool PieceOnArc(const DrawingObject& arc, int32_t ex, int32_t x, double endDeg, double d, int32_t endAngle,
                bool plusFirst) {
  double cx = arc.X3, cy = arc.Y3, r = arc.Radius;
  double tx = std::fabs(double(ex) - x) >= ChordMinimum ? (double(ex) + x) / 2.0
                                                         : cx + r * std::cos((endDeg + d) / 2.0 * DegToRad);
  double h = std::sqrt(std::fmax(0.0, r * r - (tx - cx) * (tx - cx)));
  double first = plusFirst ? cy + h : cy - h, other = plusFirst ? cy - h : cy + h;
  if (PointWithinArcAngularRange(arc, tx, first)) return true;
  return std::abs(HalfTurnRange(endAngle)) > NearZeroAngle && PointWithinArcAngularRange(arc, tx, other);
}

double Poly(const DrawingObject& p, double x) { return p.CoefA * x * x + p.CoefB * x + p.CoefC; }

// Middle points of the two parabola pieces; false when a piece would be a
// flat line of three equal y.
bool SplineMiddles(const DrawingObject& p, int32_t x, int32_t y, int32_t& ax, int32_t& ay, int32_t& bx,
                   int32_t& by) {
  double m = (double(p.X1) + x) / 2.0;
  ax = Round(m), ay = Round(Poly(p, m));
  if (ay == p.Y1 && ay == y) return false;
  m = (double(p.X2) + x) / 2.0;
  bx = Round(m), by = Round(Poly(p, m));
  return !(by == y && by == p.Y2);
}

}  // namespace

Pieces SplitArc(const DrawingObject& arc, int32_t x, int32_t y) {
  Pieces out;
  if (AtEitherEnd(arc, x, y)) return out;
  double sa = arc.StartAngle / 3600.0, ea = arc.EndAngle / 3600.0;
  double d = CrossingAngle(arc, x, y, sa, ea);
  if (!PieceOnArc(arc, arc.X1, x, sa, d, arc.StartAngle, true)) return out;
  if (!PieceOnArc(arc, arc.X2, x, ea, d, arc.EndAngle, false)) return out;
  DrawingObject piece = BlankRecord;
  piece.X3 = arc.X3, piece.Y3 = arc.Y3, piece.Radius = arc.Radius;
  piece.DrillDiameter = arc.DrillDiameter, piece.Depth = arc.Depth;
  piece.ThreadType = 0;
  piece.Type = Circle;
  int32_t crossing = Round(d * 3600.0);
  out.A = out.B = piece;
  out.A.X1 = arc.X1, out.A.Y1 = arc.Y1, out.A.X2 = x, out.A.Y2 = y;
  out.A.StartAngle = arc.StartAngle, out.A.EndAngle = crossing;
  out.B.X1 = x, out.B.Y1 = y, out.B.X2 = arc.X2, out.B.Y2 = arc.Y2;
  out.B.StartAngle = crossing, out.B.EndAngle = arc.EndAngle;
  out.Valid = true;
  return out;
}

Pieces SplitSpline(const DrawingObject& p, int32_t x, int32_t y) {
  Pieces out;
  int32_t ax, ay, bx, by;
  if (AtEitherEnd(p, x, y) || !SplineMiddles(p, x, y, ax, ay, bx, by)) return out;
  DrawingObject piece = BlankRecord;
  piece.CoefA = p.CoefA, piece.CoefB = p.CoefB, piece.CoefC = p.CoefC;
  piece.DrillDiameter = p.DrillDiameter, piece.Depth = p.Depth;
  piece.ThreadType = 0;
  piece.Type = Spline;
  out.A = out.B = piece;
  out.A.X1 = p.X1, out.A.Y1 = p.Y1, out.A.X3 = ax, out.A.Y3 = ay, out.A.X2 = x, out.A.Y2 = y;
  out.B.X1 = x, out.B.Y1 = y, out.B.X3 = bx, out.B.Y3 = by, out.B.X2 = p.X2, out.B.Y2 = p.Y2;
  out.Valid = true;
  return out;
}

Pieces SplitRotatedSpline(const DrawingObject& p, int32_t x, int32_t y) {
  Pieces out;
  int32_t ax, ay, bx, by;
  if (AtEitherEnd(p, x, y) || !SplineMiddles(p, x, y, ax, ay, bx, by)) return out;
  out.A = out.B = p;
  out.A.X2 = x, out.A.Y2 = y, out.A.X3 = ax, out.A.Y3 = ay;
  out.B.X1 = x, out.B.Y1 = y, out.B.X3 = bx, out.B.Y3 = by;
  out.Valid = true;
  return out;
}

}  // namespace geometry
