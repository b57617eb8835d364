// Machine > Export for a CNC lathe: the rout script in one pass at depth 0,
// then the lathe G-code (X and Z words) made from it.
#include <string>

#include "cam/core/gcode_writer.h"
#include "cam/core/rout_script.h"
#include "cam/export_files.h"
#include "model/core/Trace.h"

void TForm_Nembrix::Export2Click(TObject*) {
  TRACE("TForm_Nembrix::Export2Click");
  if (!cam::ExportEntryChecks(*this, 556)) return;
  const cam::RoutTableView table(tracecnt);
  const std::string scriptPath = cam::BeginExport(*this, table.Routs());
  if (scriptPath.empty()) return;
  if (!cam::SaveExportFile(scriptPath, cam::LatheRoutScript(table.Routs(), ChainCodes, HoldZDistance))) return;

  std::string lines;
  if (!cam::ReadBackRoutScript(scriptPath, lines)) return;
  const std::string programPath = cam::AskExportFile(SaveDialog3, "Save to nc Format", "nc Files|*.nc");
  if (programPath.empty()) return;
  cam::SaveExportFile(programPath, cam::TranslateRoutScript(lines, cam::GCodeSettingsOf(*this), cam::Machine::Lathe));
}
