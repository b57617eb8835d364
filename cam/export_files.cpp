// The shared steps of the CNC exports: checks, dialogs, checked saves and the
// settings record of the G-code.
#include "cam/export_files.h"

#include <algorithm>

#include "app/tell.h"
#include "files/core/cad_format.h"
#include "cam/core/rout_script.h"
#include "model/ComputeClass.h"
#include "model/DrawObjectClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "texts/MessageSlots.h"

namespace cam {

// Returns false only when the link check reported a repair; the information box then stays unshown
// and the export ends. Its caption is the message slot right after `infoSlot`.
bool ExportEntryChecks(TForm_Nembrix& form, int infoSlot) {
  TRACE("cam::ExportEntryChecks");
  int escape = 27;
  // The key code of Esc is handed to the key handler, which cancels whatever command is in
  // progress.
  form.EscKeyPressfunc(escape);
  if (ComputeObject.integritycheck()) {
    Tell(RoutIntegrityCorrected, RoutIntegrityCaption, MB_OK, Focus::LeftAlone);
    return false;
  }
  Tell(infoSlot, infoSlot + 1);
  return true;
}

RoutTableView::RoutTableView(int32_t count) {
  // A negative count gives an empty view, and one above Capacity is cut to Capacity.
  const int32_t n = std::clamp<int32_t>(count, 0, Capacity);
  // Within the high-water mark, the view points straight into the table and nothing is copied.
  if (n <= RoutArray.HighWater()) {
    routs_ = std::span<const DrawingObject>(RoutArray.Data(), size_t(n));
    return;
  }
  // Records past the table's high-water mark read as blank records.
  copy_.reserve(size_t(n));
  // The const index operator reads every record up to n into `copy_`, including those past the
  // high-water mark. `routs_` then views that vector.
  for (int32_t i = 0; i < n; ++i) copy_.push_back(std::as_const(RoutArray)[i]);
  routs_ = copy_;
}

std::string AskExportFile(TSaveDialog& dialog, const char* title, const char* filter) {
  dialog.Title = title;
  dialog.Filter = filter;
  dialog.DefaultExt = "txt";
  if (!dialog.Execute()) {
    Tell(ExportNotSaved, ExportWarningCaption);
    // A cancelled dialog says the export was not saved. A refused overwrite below ends silently.
    return "";
  }
  AskFocusBack();
  const std::string path = dialog.FileName;
  if (FileExists(path) && Tell(FileExistsOverwrite, FileExistsCaption, MB_YESNO) == IDNO) return "";
  return path;
}

std::string BeginExport(TForm_Nembrix& form, std::span<const DrawingObject> routs) {
  // The chain codes are written to the shared `ChainCodes` before the dialog, so a cancelled save
  // still leaves them updated.
  ComputeChainCodes(routs, form.ContinuousRoutingTolerance, ChainCodes);
  DrawObject.NotInDrawingMode();
  return AskExportFile(form.SaveDialog2, "Save to rs Format", "rs Files|*.rs");
}

bool SaveExportFile(const std::string& path, const std::string& text) {
  return SaveOrTellWhy(path, text, ExportNotSaved, ExportWarningCaption);
}

bool ReadBackRoutScript(const std::string& path, std::string& text) {
  if (cadfile::ReadWholeFile(path, text)) return true;
  Tell(FileNotOpen, FileWarningCaption);
  return false;
}

GCodeSettings GCodeSettingsOf(const TForm_Nembrix& f) {
  GCodeSettings g;
  g.Metric = Converter.MetricUnits != 0;
  g.CmPerUnit = Converter.CmPerUnit;
  g.RapidMoveRate = f.RapidMoveRate;
  g.CuttingMoveRate = f.CuttingMoveRate;
  g.DownCutRate = f.DownCutRate;
  g.Clearance = f.Clearance;
  g.FirstRoutLocation = f.FirstRoutLocation;
  g.InvertXY = f.InvertXY;
  g.IssueFeedRate = f.IssueFeedRate;
  g.IssueG61G64 = f.IssueG61G64;
  g.ShortGCodeStyle = f.ShortGCodeStyle;
  g.ZOriginAtSurface = f.ZOriginAtSurface;
  // These settings are stored as integers; any nonzero value counts as true.
  g.IssueLineNumbers = f.IssueLineNumbers != 0;
  g.FeedOnSameLine = f.FeedOnSameLine != 0;
  g.SpindleRpm = f.SpindleRpm;
  return g;
}

}  // namespace cam
