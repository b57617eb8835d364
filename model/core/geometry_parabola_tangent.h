// The parabola of a two-points-and-tangent entry: its ends A and B are
// clicked, and a clicked object gives the slope the parabola has at A.
#pragma once
#include <optional>

#include "model/core/Records.h"

namespace geometry {

// Which end of a parabola the snap rule chose for a click, if either.
enum class ParabolaEnd { None, Start, End };

struct PlanePoint {
  double x = 0.0, y = 0.0;
};

// The slope at A, in the new parabola's own frame (x and y exchanged for a
// parabola that opens sideways), that the object `k` gives: a line's own
// slope; for an arc or circle the direction at right angles to the radius
// through A; for a parabola its slope at A's abscissa, for a rotated one its
// slope at the end the snap chose. None when the object gives no usable slope:
// a line or radius level or plumb in the frame, a parabola's slope of 0, a
// rotated parabola clicked elsewhere than at an end.
std::optional<double> TangentSlopeAt(const DrawingObject& k, ParabolaEnd end, double ax, double ay, bool sideways);

// The middle point of the parabola through A and B whose slope at A is m (in
// its own frame), at the mean abscissa of A and B, back in drawing
// coordinates. None when A and B share an abscissa in the frame, when the
// three points give no parabola, or when the point leaves the coordinate range.
std::optional<PlanePoint> TangentParabolaMiddle(double ax, double ay, double bx, double by, double m, bool sideways);

}  // namespace geometry
