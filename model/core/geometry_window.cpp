// Window inclusion of drawing objects.
#include "model/core/geometry_window.h"

#include <algorithm>

#include "model/core/geometry_types.h"

namespace geometry {

// Orders the corners so that left <= right and top <= bottom. For example, (10,5) and (2,8) give
// left 2, top 5, right 10, bottom 8.
Window WindowFromCorners(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return Window{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// All four edges count as inside.
bool Contains(const Window& w, int32_t x, int32_t y) {
  return w.left <= x && x <= w.right && w.top <= y && y <= w.bottom;
}

void EndPoints(const DrawingObject& o, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) {
  x1 = o.X1, y1 = o.Y1, x2 = o.X2, y2 = o.Y2;
  // A rotated parabola stores its ends in its own frame, so they are turned back into the drawing
  // and rounded.
  if (o.Type != RotatedSpline) return;
  const ParabolaFrame frame(o);
  double x, y;
  frame.Out(o.X1, o.Y1, x, y);
  x1 = Round(x), y1 = Round(y);
  frame.Out(o.X2, o.Y2, x, y);
  x2 = Round(x), y2 = Round(y);
}

// A point counts when it lies inside the window. A line, circle or parabola counts when either end
// does. Every other type never counts.
bool InWindow(const DrawingObject& o, const Window& w) {
  switch (o.Type) {
    case ObjectType::Point: return Contains(w, o.X1, o.Y1);
    case ObjectType::Line:
    case ObjectType::Circle:
    case ObjectType::Spline:
    case ObjectType::RotatedSpline: {
      int32_t x1, y1, x2, y2;
      EndPoints(o, x1, y1, x2, y2);
      return Contains(w, x1, y1) || Contains(w, x2, y2);
    }
    default: return false;
  }
}

}  // namespace geometry
