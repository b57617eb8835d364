// The rout script (.rs): the chain codes of the rout elements, the writer of
// the milling script (passes of growing depth), the writer of the lathe script
// (one pass at depth 0) and the reader of its lines. Data in, text out.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/core/Records.h"
#include "model/core/convcl.h"

namespace cam {

// Machine units per cm as the exports compute it (14400 / 2.54).
constexpr double ScriptUnitsPerCm = 14400 * convcl::InchPerCm;
// A group is replayed at most this many times; deeper cuts are refused.
constexpr int MaxReplayedPasses = 1000;

// Fills codes[i] for every rout element: 0 alone, 1 first of a continuous
// chain, 2 inside, 3 last; every entry past the routs is set to 0.
// `tolerance` is the largest change of heading in degrees, -1 never.
void ComputeChainCodes(std::span<const DrawingObject> routs, double tolerance, std::span<int32_t> codes);

// Start and end of a rout element: a rotated parabola's points turned by its
// angle and moved by its pivot, rounded half away from zero.
struct ScriptPoint {
  int32_t x = 0, y = 0;
  bool operator==(const ScriptPoint&) const = default;
};
ScriptPoint RoutStart(const DrawingObject& o);
ScriptPoint RoutEnd(const DrawingObject& o);

// The G-code moves only by whole machine units along a group, so that a closed
// contour comes back exactly to its start. An arc ends at the whole unit
// nearest the point its end angle gives on its radius, relative to its centre
// (a full turn ends at its start, given relative to the centre as well); a
// rotated parabola moves by its chord turned by its angle and rounded.
ScriptPoint ArcEndOffset(int32_t startX, int32_t startY, int32_t radius, int32_t startAngle, int32_t endAngle);
ScriptPoint TurnedChord(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t angle);
// Where the program's cut of an element's own line ends. Where it is not the
// element's end, the script finishes the element with a straight cut to it,
// so that a closed contour closes exactly.
ScriptPoint CutEnd(const DrawingObject& o);

// What the milling script takes of the settings (lengths in cm).
struct PassSettings {
  double DepthOfSingleCut = 0.4;        // roughing depth per pass
  double DepthOfSingleCutFinish = 0.4;  // finishing depth per pass
  double FinishDepthOfCut = 0.4;        // from this depth on, finishing steps
  double HoldZDistance = 0.15875;       // largest gap bridged by a connecting cut
  bool PeckDrilling = false;            // a move line before every replayed pass
};

enum class ScriptError {
  None,
  TooManyPasses,  // a group would need more than MaxReplayedPasses replays
};

struct ScriptResult {
  std::string Text;
  ScriptError Error = ScriptError::None;
  int32_t Group = -1;  // with TooManyPasses: the rout element that opens the group
};

// The milling script: each group of joined routs cut first at the roughing
// depth, then replayed deeper until every element reaches its own depth.
ScriptResult MillingRoutScript(std::span<const DrawingObject> routs, std::span<const int32_t> codes,
                               const PassSettings& settings);

// The lathe script: every element once, depth 0.
std::string LatheRoutScript(std::span<const DrawingObject> routs, std::span<const int32_t> codes,
                            double holdZDistance);

// One line of a rout script as the readers see it: the command letter and the
// numbers in the order of the line (the first one or two stand before it).
struct ScriptLine {
  char Letter = 0;
  int Count = 0;
  int32_t N[10] = {};
};

// False for a line that carries no command: one that does not begin with a
// digit or '-', has a letter other than c, m, p, q, r, x, y, or lacks fields.
bool ParseScriptLine(std::string_view line, ScriptLine& out);

}  // namespace cam
