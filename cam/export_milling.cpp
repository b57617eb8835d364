// Machine > Export for CNC milling: the warning of rapid moves at the surface,
// the rout script with its passes, then the milling G-code made from it, then
// the once-a-run through-cut warning.
#include <string>

#include "app/tell.h"
#include "cam/core/gcode_writer.h"
#include "cam/core/rout_script.h"
#include "cam/export_files.h"
#include "model/core/Trace.h"
#include "settings/DesignAttributes.h"
#include "texts/MessageSlots.h"
#include "texts/WarningTexts.h"

namespace {

std::string TooManyPassesText(int32_t element) {
  return "The routs that start with rout element " + std::to_string(element + 1) + " need more than " +
         std::to_string(cam::MaxReplayedPasses) +
         " passes to reach their depth with the current depth of single cut.\nIncrease the depth of single cut "
         "of the material or reduce the depth of cut, then export again.\n\nNothing was written.";
}

const char* const ThroughCutText =
    "There is an object(s) with a depth of cut that exceeds the material thickness.\nEnsure that the work is "
    "clamped such as to provide enough clearance underneath\nthe part for the cutting tool tip to travel without "
    "running into the table top.";

}  // namespace

void TForm_Nembrix::Export1Click(TObject*) {
  TRACE("TForm_Nembrix::Export1Click");
  if (!cam::ExportEntryChecks(*this, 497)) return;
  const cam::RoutTableView table(tracecnt);
  // With no clearance every rapid move drags the tool over the work: the
  // person says whether to go on before anything is written.
  if (cam::RapidsAtSurface(cam::GCodeSettingsOf(*this), table.Routs())) {
    const int answer = Tell(RapidsAtSurfaceQuestionTexts, RapidsAtSurfaceCaptionTexts, MB_YESNO);
    if (answer != IDYES) return;
  }
  const std::string scriptPath = cam::BeginExport(*this, table.Routs());
  if (scriptPath.empty()) return;
  cam::PassSettings passes;
  passes.DepthOfSingleCut = singleCutInForce();
  passes.DepthOfSingleCutFinish = DepthOfSingleCutFinish;
  passes.FinishDepthOfCut = FinishDepthOfCut;
  passes.HoldZDistance = HoldZDistance;
  passes.PeckDrilling = PeckDrilling != 0;
  const cam::ScriptResult script = cam::MillingRoutScript(table.Routs(), ChainCodes, passes);
  if (script.Error == cam::ScriptError::TooManyPasses) {
    Tell(TooManyPassesText(script.Group), ExportWarningCaption);
    return;
  }
  if (!cam::SaveExportFile(scriptPath, script.Text)) return;
  DepthOfSingleCut = passes.DepthOfSingleCut;

  std::string lines;
  if (cam::ReadBackRoutScript(scriptPath, lines)) {
    const std::string programPath = cam::AskExportFile(SaveDialog3, "Save to nc Format", "nc Files|*.nc");
    if (programPath.empty()) return;
    const std::string program = cam::TranslateRoutScript(lines, cam::GCodeSettingsOf(*this), cam::Machine::Mill);
    if (!cam::SaveExportFile(programPath, program)) return;
  }
  if (!ThroughCutWarningShown && cam::CutsThrough(table.Routs(), CurrentDesignAttributes.MaterialThickness)) {
    ThroughCutWarningShown = 1;
    Tell(ThroughCutText, PlainWarningCaptionTexts, MB_OK, Focus::LeftAlone);
  }
}
