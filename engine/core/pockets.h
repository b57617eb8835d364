// The geometry of the pocket and tab tools as functions of data: the pass plan
// of the circular and contour pockets, the back-and-forth path of the zig-zag
// pocket, and where a tab cuts a line.
#pragma once
#include <cstdint>
#include <vector>

#include "model/core/Records.h"

namespace pocket {

// Said when the zig-zag strokes would lie less than one machine unit apart.
inline constexpr const char* ToolTooSmallText =
    "The drill diameter is too small to clear a pocket. Please choose a larger drill.";

// The passes that clear a band of width `band` (cm) from the contour with a
// tool of diameter `drill` (cm): the first pass half a tool from the
// contour, each further pass half a tool beyond the one before, the last one
// narrowed so that the band is cleared exactly. A band of 0 or less sets no
// limit.
class PassPlan {
 public:
  PassPlan(double band, double drill);
  // False once the pass numbered `pass` (from 0) is not to be made.
  bool Makes(int32_t pass) const;
  // The tool diameter (cm) whose half is the offset step of that pass.
  double DrillFor(int32_t pass) const;
  // Counts the pass as made.
  void Made(int32_t pass);
  double Covered() const { return covered_; }

  static constexpr int32_t MaxPasses = 1000;

 private:
  double band_, drill_;
  bool limited_;
  int32_t last_ = 0;      // the number of the narrowed pass
  double lastDrill_ = 0;  // its tool diameter
  double covered_ = 0;    // width cleared so far
};

// Whether a pass inside an arc of `radius` machine units, half of `drill`
// (cm) further in, still leaves an arc: its radius rounds to one unit or more.
// A pass that would shrink the arc through its centre is not to be made.
bool InnerPassLeavesArc(int32_t radius, double drill, double unitsPerCm);

// How far from the contour (cm) the last pass of a band `band` cm wide lies
// for a tool of diameter `drill` cm: the sum of the offset steps of the passes
// the plan makes. A band of 0 or less sets no limit and has no last pass: -1.
double LastPassDistance(double band, double drill);

// The smallest box that holds the arc of `radius` about (cx, cy) running from
// `startAngle` up to `endAngle` (in the 3600ths of a degree the records keep),
// or the whole circle when `full`. Machine units.
struct Extent {
  double left, top, right, bottom;
};
Extent ArcExtent(double cx, double cy, double radius, int32_t startAngle, int32_t endAngle, bool full);

// One straight move of the zig-zag path, machine units.
struct Move {
  int32_t x1, y1, x2, y2;
  bool operator==(const Move&) const = default;
};

// The zig-zag path over the window [left, right] x [top, bottom] (machine
// units, left <= right, top <= bottom) for a tool of radius r: strokes along
// y, r apart and r inside the window, joined alternately at the bottom and
// the top, and a closing stroke at the last connector's end. A window
// narrower or lower than the tool, or a radius below one unit, gives no path.
// Connectors of no length are left out.
std::vector<Move> ZigZagPath(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t r);

enum class TabOutcome : uint8_t {
  NotALine,    // the object is no line: nothing to cut
  NoCrossing,  // the tab's circle crosses the line nowhere
  PastAnEnd,   // one crossing only: the tab reaches past an end of the line
  NearAnEnd,   // a crossing within 10 units of an end in both x and y
  Cut,         // A and B lie on the line
};

// Where a tab of half length h centred at (px, py) cuts a line: A toward the
// line's start, B toward its end.
struct TabCut {
  TabOutcome Outcome = TabOutcome::NotALine;
  int32_t Ax = 0, Ay = 0, Bx = 0, By = 0;
};
TabCut CutForTab(const DrawingObject& line, int32_t px, int32_t py, int32_t h, double clickX, double clickY,
                 double arcDiscriminantTolerance);

}  // namespace pocket
