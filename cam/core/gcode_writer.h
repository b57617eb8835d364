// The G-code (.nc) made from a rout script: a three-axis milling program with
// passes and plunges, or a two-axis lathe program (X and Z words, no depth).
// Data in, text out; the dialect comes in a plain settings record.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/core/Records.h"

namespace cam {

// What the G-code takes of the settings: rates in cm per minute (0 or less:
// left to the controller), lengths in cm.
struct GCodeSettings {
  bool Metric = true;                 // G21 and millimetres, else G20 and inches
  double CmPerUnit = 1 / 5669.29133858;
  double RapidMoveRate = -1, CuttingMoveRate = -1, DownCutRate = -1;
  double Clearance = 0;
  int32_t FirstRoutLocation = 3;  // 1: the first rout starts at X0 Y0
  int32_t InvertXY = 0;           // 1: the drawing's axes exchanged
  int32_t IssueFeedRate = 0;      // 1: F words
  int32_t IssueG61G64 = 1;        // 1: exact path and blending blocks
  int32_t ShortGCodeStyle = 0;    // not 0: G0, M3 ... instead of G00, M03 ...
  int32_t ZOriginAtSurface = 0;   // not 0: Z0 is the work surface, else the clearance height
  bool IssueLineNumbers = false;
  bool FeedOnSameLine = false;
  int32_t SpindleRpm = 0;  // 0 or more clockwise, below 0 counter-clockwise
};

enum class Machine { Mill, Lathe };

// Translates every line of the rout script, in order, into one program.
std::string TranslateRoutScript(std::string_view script, const GCodeSettings& settings, Machine machine);

// True when the milling program would move the tool at rapid speed at the work
// surface: there is a rout (so a rapid move to it) and the clearance, as
// written, is 0.
bool RapidsAtSurface(const GCodeSettings& settings, std::span<const DrawingObject> routs);

// True when a rout reaches within 0.01 cm of the material's thickness.
bool CutsThrough(std::span<const DrawingObject> routs, double materialThickness);

}  // namespace cam
