// Random settings files through the reader the start-up runs on config.txt,
// then the writer. Whatever the file holds, reading ends, stays in bounds and
// leaves every setting one the program can use: exactly one unit system, a
// known language asked for, every length and rate a finite number, each
// choice within its own range; the check for lines without a number names
// one of the lines read; and the settings write out as 36 lines.
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "settings/core/config_file.h"
#include "settings/core/leading_number.h"

namespace {
void Require(bool ok) {
  if (!ok) std::abort();
}

bool Finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

void Check(const std::string& text, settingsfile::UnitFlags units) {
  NembrixFields f;
  int switches = 0;
  const settingsfile::ConfigReadOutcome read =
      settingsfile::ReadConfigText(text, f, units, [&](int language) {
        Require(language >= 0 && language <= 2);
        ++switches;
      });
  Require(read.LinesRead >= 0 && read.LinesRead <= settingsfile::ConfigLineCount && switches <= 1);
  Require(units.MetricUnits + units.ImperialUnits == 1);
  Require(Finite({f.ContinuousRoutingTolerance, f.HoldZDistance, f.DrillDiameter, f.DepthOfSingleCut, f.DepthOfCut,
                  f.Clearance, f.RapidMoveRate, f.CuttingMoveRate, f.DownCutRate, f.EllipseDeltaDegrees,
                  f.CanvasTraceWidthCoefficient, f.PrintTraceWidthCoefficient, f.WorkWidth, f.WorkHeight,
                  f.DepthOfSingleCutFinish, f.FinishDepthOfCut}));
  for (double d : f.MaterialSingleCutDepths) Require(std::isfinite(d));
  Require(f.DrillDiameter > 0 && f.RoutPenWidth >= 1 && f.RoutPenWidth % 2 == 1);
  Require(f.EllipseDeltaDegrees > 0 && f.WorkWidth > 0 && f.WorkHeight > 0);
  Require(f.WheelScrollIncrement >= 1 && f.WheelScrollIncrement <= 100 && f.ParabolaDeltaX >= 10);
  Require(f.PrintColor >= 0 && f.PrintColor <= 4 && f.ArrowLength >= 2 && f.ArrowLength <= 20);
  Require(f.CanvasDrawingColor >= 0 && f.CanvasDrawingColor <= 5);
  Require(f.CanvasBackgroundColor >= 0 && f.CanvasBackgroundColor <= 3);
  Require(f.CanvasTraceWidthCoefficient >= 0.5 && f.CanvasTraceWidthCoefficient <= 1.5);
  Require(f.PrintTraceWidthCoefficient >= 0.5 && f.PrintTraceWidthCoefficient <= 1.5);
  Require(f.FirstRoutLocation == 1 || f.FirstRoutLocation == 3);

  // The start-up's check of the same lines names a line that is read, or none.
  std::istringstream in(text);
  const std::vector<std::string> textLines =
      settingsfile::ReadTextLines(in, settingsfile::ConfigLineCount, settingsfile::ConfigLineLength);
  const settingsfile::LineProblem bad = settingsfile::FirstUnusableLine(textLines);
  Require(bad.Line >= 0 && bad.Line <= int(textLines.size()) && bad.Line != 21);
  Require((bad.Line == 0) == (bad.Fault == settingsfile::ValueFault::None));

  const std::string written = settingsfile::WriteConfigText(f, units);
  size_t lines = 0;
  for (size_t at = written.find('\n'); at != std::string::npos; at = written.find('\n', at + 1)) ++lines;
  Require(lines == size_t(settingsfile::ConfigLineCount));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The program metric or imperial when the file is read: by the length, so
  // the fuzzer's growing and shrinking of an input tries both.
  if (size % 2) Check(text, {1, 0});
  else Check(text, {0, 1});
  return 0;
}
