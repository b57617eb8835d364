// Joining two offset segments at the corner their sources share: both are
// lengthened at that corner, intersected, and trimmed to the crossing, so the
// offset contour runs on without a gap or an overlap. Pure functions of records.
#pragma once
#include <cstdint>

#include "model/core/Records.h"
#include "model/core/geometry_intersections.h"

namespace offset {

// Headings in degrees of a vector, in (-180, 180]: exactly 90 or -90 when dx
// is below 1e-6 (a vector of no length gets -90), exactly 0 or 180 when dy is.
double Heading(double dx, double dy);

// What a join reads of the settings.
struct JoinSettings {
  double ToolDiameterUnits = 0.3175 * 5669.29133858;  // drill diameter, machine units
  geometry::IntersectionTolerances Tolerances;
};

enum class JoinOutcome : uint8_t {
  NoSharedEnd,  // the sources meet at no end: nothing changed
  NoCrossing,   // the lengthened segments do not meet: the next segment is unchanged
  Joined,       // both trimmed to the crossing
};

struct JoinResult {
  JoinOutcome Outcome = JoinOutcome::NoSharedEnd;
  int32_t CrossingX = 0, CrossingY = 0;  // when joined
};

// Joins `next` (the new offset segment, a line or an arc, made from
// `nextSource`) to `previous` (made from `previousSource`) at the end points
// the two sources share exactly. `nextRadius` is the new arc's unrounded
// radius; it only sets the angular margin of a new arc. `toggle` alternates
// between the two corners of sources that share both ends.
//
// On Joined both records are trimmed and the caller stores `previous` back in
// its table. Otherwise `next` is unchanged and `previous` may hold a line
// lengthened past the corner, which the caller must not store.
JoinResult JoinSegments(DrawingObject& next, const DrawingObject& nextSource, double nextRadius,
                        DrawingObject& previous, const DrawingObject& previousSource, uint8_t& toggle,
                        const JoinSettings& settings);

}  // namespace offset
