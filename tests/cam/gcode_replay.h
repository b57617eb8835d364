// A reader of our own G-code for the tests: it replays a program (G0 to G3
// with I/J or I/K, G20/G21, G90/G91) into tool moves in cm on the drawing's
// axes, turning arcs as a real control does (not by the writer's rule), and
// checks the cutting moves against the rout elements.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/core/Records.h"

namespace nembrix::testing {

struct ToolMove {
  enum Kind { Rapid, Straight, Arc } kind = Rapid;
  bool counterClockwise = false;  // arcs, on the drawing's axes (x right, y up)
  double x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
  double cx = 0, cy = 0;  // arc centre
};

struct ReplayResult {
  std::vector<ToolMove> moves;
  std::string error;  // empty when every block was understood
};

// Replays the program as a real control reads it: a mill's arcs in the plane
// of X and Y (G17), a lathe's in the plane of Z and X (G18). `lathe`: X and Z
// words, I and K. `invertXY` as the setting: the drawing's x and y are the X
// and Y words on a mill, the Z and X words on a lathe; 1 exchanges them.
ReplayResult ReplayProgram(std::string_view program, bool lathe, int invertXY);

struct RoutExpectation {
  std::span<const DrawingObject> routs;
  double cmPerUnit = 1 / 5669.29133858;
  double shiftX = 0, shiftY = 0;  // machine units added to every rout (first rout location)
  double holdUnits = 900;         // gaps up to this are bridged by a connecting cut
  bool lathe = false;
  double surfaceZ = 0;  // cm, the work surface in the program's Z
  double toleranceCm = 0.0001;
};

// Empty when every cutting move lies on a rout element (or a connecting cut)
// no deeper than that element's depth, no rapid move runs below the surface,
// and every element is followed along its whole length at its full depth.
std::string CheckCuts(const ReplayResult& replay, const RoutExpectation& expected);

}  // namespace nembrix::testing
