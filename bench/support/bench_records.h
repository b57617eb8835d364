// Records the benchmarks build their drawings from.
#pragma once
#include <cmath>
#include <cstdint>

#include "model/core/Records.h"

// An arc about (cx, cy) from `start` to `end` (1/3600 degree), its end points
// computed from the angles, cut one unit deep.
inline DrawingObject Arc(int32_t cx, int32_t cy, int32_t r, int32_t start, int32_t end) {
  constexpr double k = 3.14159265359 / 180.0 / 3600.0;
  DrawingObject o = BlankRecord;
  o.Type = Circle;
  o.Depth = 1.0;
  o.X3 = cx, o.Y3 = cy, o.Radius = r, o.StartAngle = start, o.EndAngle = end;
  o.X1 = int32_t(std::lround(cx + r * std::cos(start * k))), o.Y1 = int32_t(std::lround(cy + r * std::sin(start * k)));
  o.X2 = int32_t(std::lround(cx + r * std::cos(end * k))), o.Y2 = int32_t(std::lround(cy + r * std::sin(end * k)));
  return o;
}

// A line from (x1, y1) to (x2, y2), cut one unit deep.
inline DrawingObject Segment(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  DrawingObject o = BlankRecord;
  o.Type = Line;
  o.Depth = 1.0;
  o.X1 = x1, o.Y1 = y1, o.X2 = x2, o.Y2 = y2;
  return o;
}
