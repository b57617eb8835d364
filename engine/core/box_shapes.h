// The shapes the two-corner tools draw in the box two clicked corners span:
// the rectangle as four sides, the ellipse inscribed in it as two chains of
// straight segments stepped along x. Pure: corners in, segments out.
#pragma once
#include <array>
#include <cstdint>
#include <functional>

namespace shapes {

// The box with its corners ordered: min below max on both axes.
struct Box {
  int32_t xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};
Box Ordered(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

struct Segment {
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const Segment&) const = default;
};

// The four sides as one closed chain: from (xmin, ymin) along the bottom, up
// the right side, back along the top and down the left side.
std::array<Segment, 4> RectangleSides(const Box& b);

// Segments of each half of the ellipse: the box width over the step, rounded
// up; 0 when the step is not positive.
int64_t EllipseHalfSegments(const Box& b, int32_t step);

// The ellipse inscribed in the box, in drawing order: the half of smaller y
// from (xmin, yc) to (xmax, yc), then the half of greater y back to (xmin, yc),
// where yc is the box's middle height. Vertices lie at every `step` along x
// from the start of their half, rounded half away from zero; the last segment
// of each half covers what is left of the width. Nothing for a step that is
// not positive.
void EllipseSegments(const Box& b, int32_t step, const std::function<void(const Segment&)>& out);

}  // namespace shapes
