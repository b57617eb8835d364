// Splitting an arc, a parabola or a rotated parabola at a crossing into two
// pieces. Pure functions: the record and the crossing in, the pieces out.
#pragma once
#include <cstdint>

#include "model/core/Records.h"

namespace geometry {

struct Pieces {
  bool Valid = false;  // false: the crossing is at an end, or a piece would be degenerate
  DrawingObject A{}, B{};
};

// Arc or circle at the crossing (x, y) on it.
Pieces SplitArc(const DrawingObject& arc, int32_t x, int32_t y);
// Parabola at the crossing (x, y) in the drawing.
Pieces SplitSpline(const DrawingObject& spline, int32_t x, int32_t y);
// Rotated parabola at the crossing (x, y) in its own frame.
Pieces SplitRotatedSpline(const DrawingObject& spline, int32_t x, int32_t y);

}  // namespace geometry
