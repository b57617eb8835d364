// The window offset's walk from joint to joint and its side points.
#include "cam/core/offset_walk.h"

#include <cmath>

namespace offset {

Joints JointsOf(const DrawingObject& c, const DrawingObject& k) {
  Joints j;
  j.SS = c.X1 == k.X1 && c.Y1 == k.Y1;
  j.SE = c.X1 == k.X2 && c.Y1 == k.Y2;
  j.ES = c.X2 == k.X1 && c.Y2 == k.Y1;
  j.EE = c.X2 == k.X2 && c.Y2 == k.Y2;
  return j;
}

void SidePoint(const DrawingObject& k, const Joints& j, int32_t side, double r, double& heading, double& x,
               double& y) {
  if (k.Type == Line) {
    const bool forward = j.SE || j.ES;
    const double ax = forward ? k.X1 : k.X2, ay = forward ? k.Y1 : k.Y2;
    const double bx = forward ? k.X2 : k.X1, by = forward ? k.Y2 : k.Y1;
    heading = Heading(bx - ax, by - ay);
  } else if (k.Type == Circle) {
    const double s = k.StartAngle / 3600.0, e = k.EndAngle / 3600.0;
    auto below = [](double a) { return a < -360.0 ? a + 360.0 : a; };
    auto above = [](double a) { return a > 360.0 ? a - 360.0 : a; };
    if (j.SS) heading = below(s - 90.0);
    if (j.EE) heading = below(e - 90.0);
    if (j.SE) heading = above(e + 90.0);
    if (j.ES) heading = above(s + 90.0);
  }
  const double a = heading * geometry::DegToRad;
  double vx = std::sin(a) * r, vy = -std::cos(a) * r;
  if (side == 0) vx = -vx, vy = -vy;
  const bool atEnd = j.SE || j.EE;
  x = (atEnd ? k.X2 : k.X1) + vx;
  y = (atEnd ? k.Y2 : k.Y1) + vy;
}

void WalkChains(const RecordTable& objects, int32_t count, const uint8_t* selected, uint8_t* visited, double r,
                ChainState& chain, WalkState& walk, const std::function<void(double, double, int32_t)>& offsetOne) {
  if (count > Capacity) count = Capacity;
  auto open = [&](int32_t k) { return selected[k] && !visited[k] && k != walk.Current; };
  // Passes over the objects, each taking every joint it meets from the object
  // offset last. A pass that finds none leaves the walk as it was, so the
  // passes from one object stop there and start again only from another.
  int32_t idleFrom = -2;
  auto follow = [&] {
    if (walk.Current == idleFrom) return;
    for (int32_t pass = 0; pass < count; ++pass) {
      bool found = false;
      for (int32_t k = 0; k < count; ++k) {
        if (!open(k) || walk.Current < 0 || walk.Current >= count) continue;
        const Joints j = JointsOf(objects[walk.Current], objects[k]);
        if (!j.Any()) continue;
        SidePoint(objects[k], j, chain.OffsetSide, r, walk.Heading, walk.ClickX, walk.ClickY);
        walk.Current = k;
        visited[k] = 1;
        offsetOne(walk.ClickX, walk.ClickY, k);
        found = true;
      }
      if (!found) break;
    }
    idleFrom = walk.Current;
  };
  // The chain of the object offset before the walk, then every other chain,
  // from object 0 on.
  follow();
  for (int32_t n = 0; n < count; ++n) {
    if (open(n)) {
      chain.ToolFirstStepDone = 0;
      offsetOne(walk.ClickX, walk.ClickY, n);
      walk.Current = n;
      visited[n] = 1;
    }
    follow();
  }
}

}  // namespace offset
