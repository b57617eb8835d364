// The walk of the window offset: every marked object of the window is offset,
// chain by chain, each chain following the shared end points from the object
// offset last, with each next side point put on the same side of the contour.
#pragma once
#include <cstdint>
#include <functional>

#include "cam/core/contour_offset.h"
#include "model/core/Records.h"

namespace offset {

// Exact equality of the stored end points of the current object C and a
// candidate K: C's start on K's start (SS), on K's end (SE), C's end on K's
// start (ES), on K's end (EE).
struct Joints {
  bool SS = false, SE = false, ES = false, EE = false;
  bool Any() const { return SS || SE || ES || EE; }
};
Joints JointsOf(const DrawingObject& c, const DrawingObject& k);

// The side point of K, joined to the object offset last by `j`: from K's
// shared end, r to the side (plus when `side` is 1) of K's heading there.
// `heading` (degrees) is K's heading when K is a line or an arc and is kept
// as it was for any other object, whose side point then follows it.
void SidePoint(const DrawingObject& k, const Joints& j, int32_t side, double r, double& heading, double& x,
               double& y);

struct WalkState {
  int32_t Current = -1;           // the object offset last
  double ClickX = 0, ClickY = 0;  // the side point handed to the engine last
  double Heading = 0;             // of the last side point, degrees
};

// Offsets every object below `count` that is marked in `selected` and not in
// `visited`: first the objects joined to walk.Current (the object offset
// before the walk), then, from object 0 on, each unvisited marked object
// starts a new chain (the open chain is ended and it gets the last side point)
// and the objects joined to it follow, each with its own side point.
// `offsetOne(x, y, index)` offsets one object and must leave the records
// below `count` where they are. Marks every object it hands over in `visited`.
void WalkChains(const RecordTable& objects, int32_t count, const uint8_t* selected, uint8_t* visited, double r,
                ChainState& chain, WalkState& walk, const std::function<void(double, double, int32_t)>& offsetOne);

}  // namespace offset
