// The selection window in machine units and which objects it takes: an object
// is in the window when its start or its end point is (a point by its one
// point; a rotated parabola by its turned end points).
#pragma once
#include <cstdint>

#include "model/core/Records.h"

namespace geometry {

// Bounds inclusive, left <= right and top <= bottom.
struct Window {
  int32_t left, top, right, bottom;
};

// The window between two corners given in any order.
Window WindowFromCorners(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

bool Contains(const Window& w, int32_t x, int32_t y);

// Start and end point as they lie in the drawing: a rotated parabola's stored
// points turned about its pivot and rounded half away from zero.
void EndPoints(const DrawingObject& o, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2);

// Objects of type 0 and 1 are never in a window.
bool InWindow(const DrawingObject& o, const Window& w);

}  // namespace geometry
