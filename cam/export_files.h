// The steps the milling and the lathe export share around the pure cores: the
// checks before an export, the save dialogs and their questions, the checked
// save, and the settings record the cores take from the main window.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "app/Nembrix1.h"
#include "cam/core/gcode_writer.h"

namespace cam {

// Cancels the command in progress, checks the rout links (reporting a repair)
// and shows the information box of `infoSlot`. False: the export ends.
bool ExportEntryChecks(TForm_Nembrix& form, int infoSlot);

// The rout table as the cores read it.
class RoutTableView {
 public:
  explicit RoutTableView(int32_t count);
  std::span<const DrawingObject> Routs() const { return routs_; }

 private:
  std::vector<DrawingObject> copy_;
  std::span<const DrawingObject> routs_;
};

// The common start of both exports once the checks passed: the chain codes
// of the routs, drawing mode left, and the rout script's file asked for
// through SaveDialog2. Empty when the export ends there.
std::string BeginExport(TForm_Nembrix& form, std::span<const DrawingObject> routs);

// Asks for the file to write through `dialog` and, for an existing file,
// whether to overwrite it. Empty when the export ends there.
std::string AskExportFile(TSaveDialog& dialog, const char* title, const char* filter);

// Saves `text` at `path` through a temporary file and a rename; on a failure
// says "File not saved." and why, and leaves the file there as it was.
bool SaveExportFile(const std::string& path, const std::string& text);

// Reads back a rout script just written; says so when it cannot.
bool ReadBackRoutScript(const std::string& path, std::string& text);

GCodeSettings GCodeSettingsOf(const TForm_Nembrix& form);

}  // namespace cam
