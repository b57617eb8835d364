// Rout elements for the CNC export tests, built as the drawing stores them.
#pragma once
#include <cmath>

#include "model/core/Records.h"
#include "model/core/convcl.h"

namespace nembrix::testing {

inline DrawingObject RoutOf(ObjectType type, double depth) {
  DrawingObject o = BlankRecord;
  o.Type = type;
  o.Depth = depth;
  return o;
}

inline DrawingObject LineRout(int32_t x1, int32_t y1, int32_t x2, int32_t y2, double depth) {
  DrawingObject o = RoutOf(Line, depth);
  o.X1 = x1, o.Y1 = y1, o.X2 = x2, o.Y2 = y2;
  return o;
}

inline DrawingObject PointRout(int32_t x, int32_t y, double depth) {
  DrawingObject o = RoutOf(Point, depth);
  o.X1 = o.X2 = x, o.Y1 = o.Y2 = y;
  return o;
}

// Angles in 1/3600 degree; the ends are the rounded points at those angles.
inline DrawingObject ArcRout(int32_t cx, int32_t cy, int32_t r, int32_t start, int32_t end, double depth) {
  constexpr double k = 3.14159265359 / 180.0 / 3600.0;
  DrawingObject o = RoutOf(Circle, depth);
  o.X3 = cx, o.Y3 = cy, o.Radius = r, o.StartAngle = start, o.EndAngle = end;
  o.X1 = RoundHalfAway(cx + r * std::cos(start * k)), o.Y1 = RoundHalfAway(cy + r * std::sin(start * k));
  o.X2 = RoundHalfAway(cx + r * std::cos(end * k)), o.Y2 = RoundHalfAway(cy + r * std::sin(end * k));
  return o;
}

// The parabola through start, middle and end, with its coefficients.
inline DrawingObject SplineRout(int32_t x0, int32_t y0, int32_t xm, int32_t ym, int32_t x1, int32_t y1, double depth) {
  DrawingObject o = RoutOf(Spline, depth);
  o.X1 = x0, o.Y1 = y0, o.X3 = xm, o.Y3 = ym, o.X2 = x1, o.Y2 = y1;
  const double a = x0, b = y0, c = xm, d = ym, e = x1, f = y1;
  const double det = a * a * (c - e) - a * (c * c - e * e) + e * c * c - c * e * e;
  o.CoefA = (b * (c - e) - a * (d - f) + (d * e - f * c)) / det;
  o.CoefB = (a * a * (d - f) - b * (c * c - e * e) + (c * c * f - e * e * d)) / det;
  o.CoefC = (a * a * (c * f - e * d) - a * (c * c * f - e * e * d) + b * (c * c * e - e * e * c)) / det;
  return o;
}

// The same parabola in its own frame, turned by `angle` (1/3600 degree) about
// the pivot.
inline DrawingObject RotatedSplineRout(int32_t x0, int32_t y0, int32_t xm, int32_t ym, int32_t x1, int32_t y1,
                                       int32_t angle, int32_t pivotX, int32_t pivotY, double depth) {
  DrawingObject o = SplineRout(x0, y0, xm, ym, x1, y1, depth);
  o.Type = RotatedSpline;
  o.Radius = angle, o.StartAngle = pivotX, o.EndAngle = pivotY;
  return o;
}

}  // namespace nembrix::testing
