// The fillet of the corner where two lines meet: the corner's arc of a given
// radius, tangent to both lines, found with the contour offset engine (both
// lines offset by the radius toward the click and joined: the joint is the
// arc's centre), and the points where each line is cut back to meet the arc.
// Pure: records in, a plan out; the caller trims, appends and reports.
#pragma once
#include <cstdint>

#include "cam/core/contour_offset.h"
#include "model/core/Records.h"

namespace fillet {

enum class Outcome : uint8_t {
  Made,                  // the plan holds the arc and both cuts
  NotALine,              // the clicked object is not a line: nothing to do
  NoConnectedLine,       // no other line ends exactly at the clicked end: nothing to do
  InLine,                // the lines are parallel or in line (or one has no length): no corner
  Outside,               // the click is not inside the corner
  TooLargeForClicked,    // the arc would touch the clicked line beyond its far end
  TooLargeForConnected,  // likewise for the connected line
  ClickedEndTooClose,    // the clicked line's cut falls on the corner
  ConnectedEndTooClose,  // likewise for the connected line
  TableFull,             // no room past the drawing for the offset engine's work
};

struct Plan {
  Outcome outcome = Outcome::NotALine;
  int32_t connected = -1;                      // index of the connected line
  bool clickedAtStart = false;                 // the clicked line's start is at the corner
  bool connectedAtStart = false;               // likewise for the connected line
  int32_t clickedCutX = 0, clickedCutY = 0;    // where the clicked line now ends at the arc
  int32_t connectedCutX = 0, connectedCutY = 0;
  int32_t centreX = 0, centreY = 0, radius = 0;
  double middleX = 0.0, middleY = 0.0;         // the arc's middle point
};

// The fillet of radius `radiusCm` at the end of line `clicked` nearer to the
// click (clickX, clickY) in machine units (the start when both are as near),
// with the first other line of `objects` (lowest index) that ends exactly
// there. The offsets are built past the first `objnum` records and those two
// places are left as they were. `offsetSettings` gives the units and
// tolerances; its drill diameter is replaced by twice the radius.
Plan PlanFillet(RecordTable& objects, int32_t objnum, int32_t clicked, double clickX, double clickY,
                double radiusCm, offset::OffsetSettings offsetSettings);

}  // namespace fillet
