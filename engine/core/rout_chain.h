// Chaining objects into routs: which object a rout run takes next and in which
// direction. A run starts at the object nearest to a search point, walks up
// and down the chain of objects touching end to end to pick the chain's start,
// sweeps along the chain, and starts the next chain nearest to where the last
// one ended, until no object is left. Pure: records in, the order of routing out.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "model/core/Records.h"

namespace routing {

struct Point {
  int32_t x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// Start and end of an object where it lies in the drawing (a rotated
// parabola's points turned about its pivot); objects touch where these are equal.
Point StartOf(const DrawingObject& o);
Point EndOf(const DrawingObject& o);
// The end used for distances: none for a point object, which has one position only.
std::optional<Point> DistanceEndOf(const DrawingObject& o);

// The rout element of an object, entered forward or reversed: a reversed line
// or parabola has its ends exchanged, a reversed arc its ends and its start and
// end angles; a point is never reversed and repeats its point as its end.
DrawingObject RoutElement(const DrawingObject& o, bool reversed);

// Objects a run may take: a drawing kind (parabola, line, arc or circle,
// rotated parabola, point) that is not kept out of routing (depth above -1).
bool Routable(const DrawingObject& o);

struct Step {
  int32_t object = 0;
  bool reversed = false;
  bool operator==(const Step&) const = default;
};

struct RunInput {
  // The object table (its first objnum records).
  std::span<const DrawingObject> objects;
  // One entry per object: set for those the run may take (routable, unrouted,
  // inside the window of a window run). Nothing else is ever touched.
  std::span<const uint8_t> candidates;
  // Where the first search starts, machine units.
  double startX = 0.0, startY = 0.0;
  // A window run walks the chain from its first cycle on; the automatic run
  // starts its first chain at the object nearest to the click.
  bool walkFirstCycle = false;
  // A point object this close to the nearest distance is taken instead
  // (the nearest-object search's point preference); below 0 never.
  double pointTolerance = -1.0;
};

// The objects in the order the run appends them, each with its direction.
// Every candidate the nearest-object search can measure is taken, however far.
std::vector<Step> RoutRun(const RunInput& in);

// What a search point is after an element: the element's end, or, for a point
// element, the point itself.
Point SearchPointAfter(const DrawingObject& element);

// The rules the run is built of, shared with the plain reference of the tests.
namespace rules {
// Euclidean distance from (x, y) to a point.
double Distance(double x, double y, Point p);
// The start choice: the object N found nearest to the search point S and the
// objects the upstream and downstream walks reached (when they found a step).
struct WalkEnd {
  bool found = false;
  int32_t object = 0;
  bool reversed = false;
};
Step ChooseStart(std::span<const DrawingObject> objects, int32_t nearest, double sx, double sy, const WalkEnd& up,
                 const WalkEnd& down);
}  // namespace rules

}  // namespace routing
