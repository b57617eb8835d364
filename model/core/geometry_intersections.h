// Where two drawing objects cross: closed forms for the pairs with a line,
// a walk along one object for the others. Pure functions of two records.
#pragma once
#include <cstdint>

#include "model/core/Records.h"
#include "model/core/geometry_types.h"

namespace geometry {

struct IntersectionResult {
  double Result = NotFound;  // 0.0 when a crossing was found
  bool PointWritten = false, ScratchWritten = false, Scratch2Written = false;
  int32_t PointX = NoPoint, PointY = NoPoint;
  int32_t SecondX = NoPoint, SecondY = NoPoint;
  int32_t ScratchX = NoPoint, ScratchY = NoPoint;    // in the rotated parabola's frame
  int32_t Scratch2X = NoPoint, Scratch2Y = NoPoint;  // second root in that frame
};

struct IntersectionTolerances {
  double Range = 10.0;                // a parabola root may lie this far past the x range
  double ArcDiscriminant = 100000.0;  // a line/arc discriminant this far below 0 still touches
  double ParabolaDiscriminant = 0.001;
};

// How the walking queries step: every step, or skipping runs of steps that
// provably stay more than the hit distance away (same answers, fewer steps).
enum class WalkMode { Plain, Skipping };

IntersectionResult IntersectLineLine(const DrawingObject& a, const DrawingObject& b);
IntersectionResult IntersectLineArc(const DrawingObject& line, const DrawingObject& arc, double rx, double ry,
                                    const IntersectionTolerances& tol);
IntersectionResult IntersectLineSpline(const DrawingObject& line, const DrawingObject& spline, double rx, double ry,
                                       const IntersectionTolerances& tol);
IntersectionResult IntersectLineRotatedSpline(const DrawingObject& line, const DrawingObject& spline, double rx,
                                              double ry, const IntersectionTolerances& tol);
IntersectionResult IntersectArcArc(const DrawingObject& a, const DrawingObject& b, double rx, double ry,
                                   WalkMode mode = WalkMode::Skipping);
IntersectionResult IntersectArcSpline(const DrawingObject& arc, const DrawingObject& spline, double rx, double ry,
                                      WalkMode mode = WalkMode::Skipping);
IntersectionResult IntersectArcRotatedSpline(const DrawingObject& arc, const DrawingObject& spline, double rx,
                                             double ry, WalkMode mode = WalkMode::Skipping);
IntersectionResult IntersectSplineSpline(const DrawingObject& a, const DrawingObject& b, double rx, double ry);
IntersectionResult IntersectRotatedSplineSpline(const DrawingObject& rotated, const DrawingObject& spline, double rx,
                                                double ry);
IntersectionResult IntersectRotatedSplineRotatedSpline(const DrawingObject& a, const DrawingObject& b, double rx,
                                                       double ry);

}  // namespace geometry
