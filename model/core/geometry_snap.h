// The object snap rule as pure geometry: the choice among an object's
// candidate points, the tangent points from a point to an arc and to a
// parabola, and the turned points of a rotated parabola.
#pragma once
#include <cstdint>

#include "model/core/Records.h"

namespace geometry {

// One candidate point of the object under the cursor: whether its snap
// switch is on, its distance from the click (machine units, unrounded) and
// the point it gives.
struct SnapCandidate {
  bool enabled = false;
  double distance = 0.0;
  int32_t x = 0, y = 0;
};

// No candidate farther than this is chosen, except the first.
constexpr double SnapReach = 1000000.0;

// The choice: the first candidate whenever its switch is on; each later one
// when its switch is on and it is strictly nearer than the choice so far
// (which starts at SnapReach), so a tie keeps the earlier one. Returns the
// index chosen, or -1 when none is.
int ChooseSnapCandidate(const SnapCandidate* candidates, int count);

// A tangent point found for a snap, with its distance from the click
// measured before rounding and the point rounded half away from zero.
struct TangentPoint {
  bool found = false;
  double distance = 0.0;
  int32_t x = 0, y = 0;
};

// The tangent point from (qx, qy) to an arc or circle nearer to the click
// (cx, cy), when it lies on the arc; none when the point is inside the
// circle or level with its centre, or no tangent touches the arc.
TangentPoint ArcTangentFrom(const DrawingObject& arc, double qx, double qy, double cx, double cy);

// The tangent point from (qx, qy) to a parabola (plain or rotated) nearer to
// the click (cx, cy), when it lies within the curve's extent.
TangentPoint ParabolaTangentFrom(const DrawingObject& parabola, double qx, double qy, double cx, double cy);

// A stored point of a parabola where it lies in the drawing: a rotated
// parabola's points turned about its pivot, rounded half away from zero.
void DrawnParabolaPoint(const DrawingObject& parabola, int32_t x, int32_t y, int32_t& outX, int32_t& outY);

}  // namespace geometry
