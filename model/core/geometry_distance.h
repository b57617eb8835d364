// Distances from a point to one drawing object, with the nearest points they
// find, and the arc sweep test. Pure functions of a record and a point.
#pragma once
#include <cstdint>

#include "model/core/Records.h"
#include "model/core/geometry_types.h"

namespace geometry {

struct LineDistanceResult {
  double Distance = 0.0;
  int32_t ClosestX = 0, ClosestY = 0;  // nearest point of the segment
  int32_t FootX = 0, FootY = 0;        // foot of the perpendicular on the supporting line
};

struct SplineDistanceResult {
  int32_t Distance = 0;                 // truncated towards zero
  int32_t ClosestX = 0, ClosestY = 0;   // nearest point found on the curve
  int32_t VertexX = 0, VertexY = 0;     // vertex, or the no-vertex marker
};

// y = A x² + B x + C through three points; all zero when the x values do not
// give a usable system.
struct ParabolaCoefficients {
  double A = 0.0, B = 0.0, C = 0.0;
  bool Valid = false;
};

// Marker of a parabola without a vertex, and start of every running minimum.
constexpr double NoVertex = 1000000000.0;

double DistanceToPoint(const DrawingObject& r, int32_t x, int32_t y);
LineDistanceResult DistanceToLine(const DrawingObject& r, int32_t x, int32_t y);
// Lines with X1 == X2 or Y1 == Y2; with limitToSegment false the distance to
// the whole supporting line.
LineDistanceResult DistanceToAxisLine(const DrawingObject& r, int32_t x, int32_t y, bool limitToSegment);
CircleDistanceBlock DistanceToCircle(const DrawingObject& r, int32_t x, int32_t y);
SplineDistanceResult DistanceToSpline(const DrawingObject& r, int32_t x, int32_t y);
// Whether (x, y) lies in the arc's sweep (or up to 0.1 degree past its end).
bool PointWithinArcAngularRange(const DrawingObject& r, double x, double y);

// Fit through start (x1, y1), middle (x3, y3), end (x2, y2).
ParabolaCoefficients FitParabola(double x1, double y1, double x3, double y3, double x2, double y2);

}  // namespace geometry
