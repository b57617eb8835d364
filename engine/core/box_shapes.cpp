// Rectangle and ellipse of a box of two corners.
#include "engine/core/box_shapes.h"

#include <algorithm>
#include <cmath>

#include "model/core/convcl.h"

namespace shapes {

Box Ordered(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

std::array<Segment, 4> RectangleSides(const Box& b) {
  return {{{b.xmin, b.ymin, b.xmax, b.ymin},
           {b.xmax, b.ymin, b.xmax, b.ymax},
           {b.xmax, b.ymax, b.xmin, b.ymax},
           {b.xmin, b.ymax, b.xmin, b.ymin}}};
}

int64_t EllipseHalfSegments(const Box& b, int32_t step) {
  if (step <= 0) return 0;
  const int64_t width = int64_t(b.xmax) - b.xmin;
  // Ceiling division, done in 64 bits so the width cannot overflow: a width of 10 at step 3 gives
  // (10 + 2) / 3 = 4, vertices at 3, 6 and 9, then a last segment to 10.
  return (width + step - 1) / step;
}

namespace {

// One half: from (from, yc) toward `to` by `step` (negative walks back), at
// the side `sign` of the centre (-1: smaller y).
void half(const Box& b, int64_t from, int64_t to, int64_t step, double sign,
          const std::function<void(const Segment&)>& out) {
  const double cx = (double(b.xmin) + b.xmax) / 2.0, cy = (double(b.ymin) + b.ymax) / 2.0;
  const double a = (double(b.xmax) - b.xmin) / 2.0, hb = (double(b.ymax) - b.ymin) / 2.0;
  // Both halves start and end at this rounded middle height, so the two chains meet at (xmin, yc)
  // and (xmax, yc).
  const int32_t yc = RoundHalfAway(b.ymin + hb);
  int32_t px = int32_t(from), py = yc;
  // The step's sign picks the comparison; the loop stops short of `to`, leaving the remainder to
  // the closing segment.
  for (int64_t x = from + step; step > 0 ? x < to : x > to; x += step) {
    const double u = (double(x) - cx) / a;
    // Clamping at zero keeps the square root's argument from going negative.
    const double y = cy + sign * std::sqrt(std::max(0.0, 1.0 - u * u) * hb * hb);
    const Segment s{px, py, int32_t(x), RoundHalfAway(y)};
    out(s);
    // Each segment starts where the last ended, keeping the chain unbroken.
    px = s.x2, py = s.y2;
  }
  out({px, py, int32_t(to), yc});
}

}  // namespace

void EllipseSegments(const Box& b, int32_t step, const std::function<void(const Segment&)>& out) {
  if (step <= 0) return;
  half(b, b.xmin, b.xmax, step, -1.0, out);
  // The negated step walks the greater-y half back from xmax to xmin.
  half(b, b.xmax, b.xmin, -int64_t(step), 1.0, out);
}

}  // namespace shapes
