// Start-up readers of config.txt and cost.txt applied to the main window, its
// Machine menu and the converter: the user's own settings file where SAVE has
// written one, else the installed defaults; the installed cost file.
#include <filesystem>
#include <fstream>

#include "app/Nembrix1.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/convcl.h"
#include "settings/core/config_file.h"
#include "settings/core/cost_file.h"
#include "settings/core/work_presets.h"
#include "settings/core/leading_number.h"
#include "texts/MessageSlots.h"

namespace {

// Beep, then the warning box naming the missing file.
void ReportMissing(MessageSlot slot) {
  Beep();
  Application->MessageBox(AttributeObject.MessageTable[slot], AttributeObject.MessageTable[FileWarningCaption], MB_OK);
  FocusReturnRequest = 1;
}

// Opens a file of the installation folder; a folder or a missing file is not
// readable.
bool OpenRegularFile(const std::string& path, std::ifstream& in) {
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return false;
  in.open(path, std::ios::binary);
  return bool(in);
}

}  // namespace

std::string TForm_Nembrix::InstallFilePath(const std::string& name) const {
  // Files of the installation are never looked up in the current folder.
  if (InstallFolder.empty()) return "";
  return InstallFolder + "/" + name;
}

std::string TForm_Nembrix::UserFilePath(const std::string& name) const {
  if (UserFolder.empty()) return "";
  return UserFolder + "/" + name;
}

void TForm_Nembrix::ReadSettingsFile() {
  std::ifstream in;
  if (!OpenRegularFile(UserFilePath("config.txt"), in) && !OpenRegularFile(InstallFilePath("config.txt"), in)) {
    ReportMissing(ConfigFileMissing);
    return;
  }
  using namespace settingsfile;
  std::vector<std::string> lines = ReadTextLines(in, ConfigLineCount, ConfigLineLength);
  UnitFlags units{Converter.MetricUnits, Converter.ImperialUnits};
  auto language = [this](int index) {
    if (index == 0) englishfunc();
    else if (index == 1) frenchfunc();
    else spanishfunc();
  };
  ReadConfig(lines, *this, units, language);
  Converter.MetricUnits = units.MetricUnits;
  Converter.ImperialUnits = units.ImperialUnits;
  // The unit switch that follows shows what was read in the Machine menu.
}

void TForm_Nembrix::ReadCostFile() {
  std::ifstream in;
  if (!OpenRegularFile(InstallFilePath("cost.txt"), in)) {
    ReportMissing(CostFileMissing);
    return;
  }
  std::vector<std::string> first = settingsfile::ReadTextLines(in, 1, 254);
  if (!first.empty()) settingsfile::ReadCostText(first.front() + "\n", *this);
}
