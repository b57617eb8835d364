// The attributes a new object takes from the current settings: the drill
// diameter, the depth of cut (the keep-out depth for lines and arcs while
// Keep Out of Routing is on) and, for a point, the selected tap.
#pragma once
#include "app/core/NembrixFields.h"
#include "model/core/Records.h"

// The depth that keeps an object out of routing.
inline constexpr double KeepOutDepth = -1000000.0;

inline void GiveNewObjectAttributes(const NembrixFields& f, DrawingObject& o, int32_t type) {
  o.Type = type;
  o.DrillDiameter = f.DrillDiameter;
  const bool keepOutApplies = type == ObjectType::Line || type == ObjectType::Circle;
  o.Depth = (f.KeepOutOn && keepOutApplies) ? KeepOutDepth : f.DepthOfCut;
  o.ThreadType = type == ObjectType::Point ? f.ThreadType : 0;
}
