// Crossings of a line with a line, an arc, a parabola or a rotated parabola,
// in closed form.
#include <cmath>
#include <utility>

#include "model/core/geometry_distance.h"
#include "model/core/geometry_intersections.h"

namespace geometry {

namespace {

// The test is inclusive at both ends and works whichever bound is larger.
bool Between(double v, double a, double b) { return a <= b ? (a <= v && v <= b) : (b <= v && v <= a); }

// A line with its start at the smaller x, with slope and intercept when it
// is neither vertical nor horizontal.
struct OrderedLine {
  double x1, y1, x2, y2;
  bool vertical, horizontal;
  double m = 0, c = 0;
};

// After the swap x1 ≤ x2; a zero-length line is both vertical and horizontal, and m and c stay 0
// for either kind.
OrderedLine Order(double x1, double y1, double x2, double y2) {
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  OrderedLine l{x1, y1, x2, y2, x1 == x2, y1 == y2};
  if (!l.vertical && !l.horizontal) {
    l.m = (y2 - y1) / (x2 - x1);
    l.c = y1 - l.m * x1;
  }
  return l;
}

OrderedLine Order(const DrawingObject& r) { return Order(r.X1, r.Y1, r.X2, r.Y2); }

// Result 0.0 marks a found crossing; the callers shown ignore the true it returns.
bool FoundLineLine(IntersectionResult& out, double x, double y) {
  out.PointX = Round(x);
  out.PointY = Round(y);
  out.PointWritten = true;
  out.Result = 0.0;
  return true;
}

struct Root {
  double x, y;
};

// Up to two roots of a line with a curve; false when there are none.
using Roots = bool (*)(const OrderedLine&, const DrawingObject&, const IntersectionTolerances&, Root&, Root&);

bool ArcRoots(const OrderedLine& l, const DrawingObject& arc, const IntersectionTolerances& tol, Root& a, Root& b) {
  double cx = arc.X3, cy = arc.Y3, r = arc.Radius;
  if (l.vertical) {
    // Axis lines are solved directly and reject any negative discriminant, and a tangent gives two
    // equal roots.
    double d = r * r - (l.x1 - cx) * (l.x1 - cx);
    if (d < 0) return false;
    a = {l.x1, cy + std::sqrt(d)};
    b = {l.x1, cy - std::sqrt(d)};
  } else if (l.horizontal) {
    double d = r * r - (l.y1 - cy) * (l.y1 - cy);
    if (d < 0) return false;
    a = {cx + std::sqrt(d), l.y1};
    b = {cx - std::sqrt(d), l.y1};
  } else {
    // Substituting y = m x + c into the circle gives qa x² + qb x + qc = 0; a discriminant down to
    // −ArcDiscriminant still counts, and fabs keeps the root real, so −50000 gives s ≈ 223.6.
    double qa = l.m * l.m + 1, qb = 2 * l.m * (l.c - cy) - 2 * cx, qc = (l.c - cy) * (l.c - cy) + cx * cx - r * r;
    double disc = qb * qb - 4 * qa * qc;
    if (disc + tol.ArcDiscriminant < 0) return false;
    double s = std::sqrt(std::fabs(disc));
    a.x = (s - qb) / (2 * qa);
    b.x = (-qb - s) / (2 * qa);
    a.y = l.m * a.x + l.c;
    b.y = l.m * b.x + l.c;
  }
  return true;
}

bool SplineRoots(const OrderedLine& l, const DrawingObject& p, const IntersectionTolerances& tol, Root& a, Root& b) {
  double A = p.CoefA, B = p.CoefB, C = p.CoefC;
  if (l.vertical) {
    // A vertical line meets the parabola once, so both roots are the same point.
    a = b = {l.x1, A * l.x1 * l.x1 + B * l.x1 + C};
    return true;
  }
  // The linear terms that remain: (B - m) x + (C - c) = 0 against y = m x + c.
  double lb = l.horizontal ? B : B - l.m, lc = l.horizontal ? C - l.y1 : C - l.c;
  if (A == 0.0) {
    // A parabola without its square term is a line: one root, or none when parallel.
    if (lb == 0.0) return false;
    double x = -lc / lb;
    a = b = {x, l.horizontal ? l.y1 : l.m * x + l.c};
    return true;
  }
  // Example: y = x² against the horizontal line y = 4 gives lb 0, lc −4, disc 16 and roots x = 2
  // and x = −2; only slanted lines get the discriminant tolerance.
  double disc = lb * lb - 4 * A * lc;
  if (l.horizontal ? disc < 0 : disc + tol.ParabolaDiscriminant < 0) return false;
  double s = std::sqrt(std::fabs(disc));
  a.x = (s - lb) / (2 * A);
  b.x = (-lb - s) / (2 * A);
  a.y = l.horizontal ? l.y1 : l.m * a.x + l.c;
  b.y = l.horizontal ? l.y1 : l.m * b.x + l.c;
  return true;
}

// The rounded candidate lies on the (ordered) line.
bool OnLine(const OrderedLine& l, double x, double y) {
  // Candidates are rounded first, the x range comes from the ordered ends, and a horizontal line
  // skips the y test.
  int32_t rx = Round(x), ry = Round(y);
  if (!(l.x1 <= rx && rx <= l.x2)) return false;
  return l.y1 == l.y2 || Between(ry, l.y1, l.y2);
}

bool InSplineRange(const DrawingObject& p, double x, const IntersectionTolerances& tol) {
  // With X1 0, X2 100 and the default Range 10, any x from −10 to 110 is accepted.
  return x >= p.X1 - tol.Range && x <= p.X2 + tol.Range;
}

// Tests both candidates and fills the result; frame maps frame candidates
// back to the drawing (the identity outside a rotated parabola).
IntersectionResult Choose(const OrderedLine& l, const DrawingObject& curve, double rx, double ry,
                          const IntersectionTolerances& tol, Roots roots, const ParabolaFrame& frame) {
  IntersectionResult out;
  out.PointWritten = true;
  out.ScratchWritten = out.Scratch2Written = frame.rotated;
  Root a{}, b{};
  if (!roots(l, curve, tol, a, b)) return out;
  auto accepted = [&](const Root& c) {
    // Only a Circle record gets the sweep test; any other type, including the retyped parabolas,
    // gets the x-range test.
    bool onCurve = curve.Type == Circle ? PointWithinArcAngularRange(curve, c.x, c.y) : InSplineRange(curve, c.x, tol);
    return onCurve && OnLine(l, c.x, c.y);
  };
  // Both distances start at 1000000, so a rejected candidate A never beats an accepted B.
  double da = 1000000.0, db = 1000000.0;
  bool okA = accepted(a), okB = accepted(b);
  if (okA) {
    double x, y;
    frame.Out(a.x, a.y, x, y);
    out.PointX = Round(x), out.PointY = Round(y);
    if (frame.rotated) out.ScratchX = Round(a.x), out.ScratchY = Round(a.y);
    da = std::hypot(x - rx, y - ry);
  }
  if (okB) {
    double x, y;
    frame.Out(b.x, b.y, x, y);
    out.SecondX = Round(x), out.SecondY = Round(y);
    if (frame.rotated) out.Scratch2X = Round(b.x), out.Scratch2Y = Round(b.y);
    db = std::hypot(x - rx, y - ry);
    // B replaces A as the answer only when it is strictly nearer to the reference point, so ties
    // keep A; SecondX keeps its value either way.
    if (db < da) {
      out.PointX = out.SecondX, out.PointY = out.SecondY;
      if (frame.rotated) out.ScratchX = out.Scratch2X, out.ScratchY = out.Scratch2Y;
    }
  }
  if ((okA || okB) && !(out.PointX > NoneLimit && out.SecondX > NoneLimit)) out.Result = 0.0;
  return out;
}

}  // namespace

IntersectionResult IntersectLineLine(const DrawingObject& first, const DrawingObject& second) {
  IntersectionResult out;
  OrderedLine a = Order(first), b = Order(second);
  // Two vertical or two horizontal lines never cross here, even when they overlap; a zero-length
  // line counts as both kinds, so it never meets an axis-parallel line.
  if ((a.vertical && b.vertical) || (a.horizontal && b.horizontal)) return out;
  if (a.vertical && b.horizontal) {
    if (Between(b.y1, a.y1, a.y2) && b.x1 <= a.x1 && a.x1 <= b.x2) FoundLineLine(out, a.x1, b.y1);
    return out;
  }
  if (b.vertical && a.horizontal) {
    if (Between(a.y1, b.y1, b.y2) && a.x1 <= b.x1 && b.x1 <= a.x2) FoundLineLine(out, b.x1, a.y1);
    return out;
  }
  if (a.vertical || b.vertical) {
    const OrderedLine& v = a.vertical ? a : b;
    const OrderedLine& o = a.vertical ? b : a;
    // The crossing y is rounded before it is tested against the y ranges of both segments.
    int32_t x = Round(v.x1), y = Round(o.m * v.x1 + o.c);
    if (Between(y, a.y1, a.y2) && Between(y, b.y1, b.y2)) FoundLineLine(out, x, y);
    return out;
  }
  if (a.horizontal || b.horizontal) {
    const OrderedLine& h = a.horizontal ? a : b;
    const OrderedLine& o = a.horizontal ? b : a;
    int32_t y = Round(h.y1), x = Round((h.y1 - o.c) / o.m);
    if (Between(x, a.x1, a.x2) && Between(x, b.x1, b.x2)) FoundLineLine(out, x, y);
    return out;
  }
  // Slopes within 1e-6 count as parallel, so overlapping collinear segments give no crossing.
  if (std::fabs(a.m - b.m) <= 1e-6) return out;
  // Example: (0, 0)–(10, 10) has m 1, c 0 and (0, 10)–(10, 0) has m −1, c 10, so xc = 10 / 2 = 5
  // and the crossing is (5, 5).
  double xc = (b.c - a.c) / (a.m - b.m);
  int32_t x = Round(xc), y = Round(a.m * xc + a.c);
  if (Between(x, a.x1, a.x2) && Between(x, b.x1, b.x2)) FoundLineLine(out, x, y);
  return out;
}

IntersectionResult IntersectLineArc(const DrawingObject& line, const DrawingObject& arc, double rx, double ry,
                                    const IntersectionTolerances& tol) {
  return Choose(Order(line), arc, rx, ry, tol, ArcRoots, ParabolaFrame(line));
}

IntersectionResult IntersectLineSpline(const DrawingObject& line, const DrawingObject& spline, double rx, double ry,
                                       const IntersectionTolerances& tol) {
  DrawingObject plain = spline;
  // Forcing the type to Spline makes Choose test candidates by x range rather than by arc sweep.
  plain.Type = Spline;
  return Choose(Order(line), plain, rx, ry, tol, SplineRoots, ParabolaFrame(plain));
}

IntersectionResult IntersectLineRotatedSpline(const DrawingObject& line, const DrawingObject& spline, double rx,
                                              double ry, const IntersectionTolerances& tol) {
  ParabolaFrame frame(spline);
  double fx1, fy1, fx2, fy2;
  frame.In(line.X1, line.Y1, fx1, fy1);
  frame.In(line.X2, line.Y2, fx2, fy2);
  // The swap is decided on rounded x, as Order decides it, so Order makes no further swap and each
  // exact frame pair stays with its rounded end.
  if (Round(fx1) > Round(fx2)) {
    std::swap(fx1, fx2);
    std::swap(fy1, fy2);
  }
  // Kind and ranges from the rounded frame ends, slope from the exact ones.
  OrderedLine l = Order(Round(fx1), Round(fy1), Round(fx2), Round(fy2));
  if (!l.vertical && !l.horizontal) {
    l.m = (fy2 - fy1) / (fx2 - fx1);
    l.c = fy1 - l.m * fx1;
  }
  DrawingObject inFrame = spline;
  // Choose then checks the x range in the parabola's own frame, which is where the line ends were
  // mapped.
  inFrame.Type = Spline;
  return Choose(l, inFrame, rx, ry, tol, SplineRoots, frame);
}

}  // namespace geometry
