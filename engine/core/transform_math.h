// The arithmetic of mirror, scale and protrusion images: reflection about a
// line, the line's direction, scaling about a focus, and the range checks
// that keep every result inside int32 coordinates.
#pragma once
#include <cstdint>
#include <optional>

#include "model/core/Records.h"

namespace transform {

struct IntPoint {
  int32_t x, y;
};
struct RealPoint {
  double x, y;
};

// The reflection of p about the infinite line through the start and end of
// `line`: twice the foot of the perpendicular less p, rounded once. None when
// the image lies outside int32 coordinates; a line of no length leaves p.
std::optional<IntPoint> Reflect(const DrawingObject& line, int32_t px, int32_t py);

// Gives an arc the angles (1/3600 degree) `start` and `end`, both moved by the
// whole turns that bring the start within -647999 .. 648000, so that the sweep
// stays what it was.
void SetArcAngles(DrawingObject& arc, int64_t start, int64_t end);

// The direction of the line from its start to its end in 1/3600 degree,
// within -648000 .. 648000; y grows downwards.
double LineDirection(const DrawingObject& line);

// An angle in 1/3600 degree brought into -648000 .. 648000.
double WithinOneTurn(double tenths);

// The true place of a rotated parabola's stored point (x, y): its pivot plus
// the point turned by the parabola's angle.
RealPoint PlacedPoint(const DrawingObject& rotated, double x, double y);

// Scaling by s about the focus F: the integer form rounds s times each
// coordinate by itself and moves the result by F less s F rounded, so that
// the focus stays put; the real form keeps the fraction.
struct Scaling {
  double s;
  int32_t fx, fy;
  int32_t X(int32_t x) const;
  int32_t Y(int32_t y) const;
  double RealX(double x) const { return fx + s * x - s * fx; }
  double RealY(double y) const { return fy + s * y - s * fy; }
};

// Every coordinate and radius of the scaled image of `o` fits in int32.
bool ScaledFits(const DrawingObject& o, const Scaling& k);

// Every point of the mirror image of `o` about `line` fits in int32.
bool ReflectedFits(const DrawingObject& o, const DrawingObject& line);

}  // namespace transform
