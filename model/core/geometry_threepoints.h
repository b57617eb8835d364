// Arcs and parabolas through three points: the circle fit with its
// orientation rule, the end-point consistency test and the parabola frames.
#pragma once
#include <cstdint>

#include "model/core/Records.h"

namespace geometry {

// The arc from point 1 to point 3 through the second point, with A1 < A3
// (degrees) and the points ordered to match.
struct ArcFit {
  bool Valid = false;
  long double cx = 0, cy = 0, r = 0;
  long double x1 = 0, y1 = 0, x3 = 0, y3 = 0;
  long double a1 = 0, a3 = 0;
};

// Refuses coinciding points, three equal x or y, collinear points and a zero
// radius; no later step runs once one of them failed.
ArcFit FitArcThrough3Points(long double x1, long double y1, long double x2, long double y2, long double x3,
                            long double y3);

// The stored start and end agree, within tolerance in x and y, with the points
// recomputed from the stored centre, radius and angles.
bool ArcEndsConsistent(const DrawingObject& r, int32_t tolerance);

// Three stored points on one straight line (no parabola through them).
bool StoredPointsCollinear(const DrawingObject& r);

// Turns a record holding a parabola x = f(y), stored in the exchanged plane,
// into its rotated form about the vertex (vx, vy); false when the vertex is
// the no-vertex marker.
bool MakeHorizontalParabola(DrawingObject& r, int32_t vx, int32_t vy);

// Fills CoefA, CoefB, CoefC from the stored points; false when the system is
// singular.
bool StoreParabolaCoefficients(DrawingObject& r);

}  // namespace geometry
