// Start-up readers of config.txt and cost.txt: the files of the installation
// folder applied to the main window, its Machine menu and the converter.
#include <filesystem>
#include <fstream>

#include "app/Nembrix1.h"
#include "model/NembrixAttributeClass.h"
#include "model/convcl.h"
#include "settings/config_file.h"
#include "settings/cost_file.h"
#include "settings/leading_number.h"

namespace {

constexpr int SlotWarningCaption = 213;
constexpr int SlotCostMissing = 261;
constexpr int SlotCustomWork = 462;
constexpr int SlotCustomDrill = 464;
constexpr int SlotConfigMissing = 501;

// Beep, then the warning box naming the missing file.
void ReportMissing(int slot) {
  Beep();
  Application->MessageBox(AttributeObject.MessageTable[slot], AttributeObject.MessageTable[SlotWarningCaption], MB_OK);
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

bool Near(double v, double target) { return v >= target - 0.000001 && v <= target + 0.000001; }

}  // namespace

std::string TForm_Nembrix::InstallFilePath(const std::string& name) const {
  // Files of the installation are never looked up in the current folder.
  if (InstallFolder.empty()) return "";
  return InstallFolder + "/" + name;
}

void TForm_Nembrix::ReadSettingsFile() {
  std::ifstream in;
  if (!OpenRegularFile(InstallFilePath("config.txt"), in)) {
    ReportMissing(SlotConfigMissing);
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
  ConfigReadOutcome read = ReadConfig(lines, *this, units, language);
  Converter.MetricUnits = units.MetricUnits;
  Converter.ImperialUnits = units.ImperialUnits;

  if (read.Drill != DrillChoice::Unchanged) {
    BiteDremel181->SetChecked(read.Drill == DrillChoice::Small);
    DrillDiameter04763cm1->SetChecked(read.Drill == DrillChoice::Large);
    DrillCustom1->SetChecked(read.Drill == DrillChoice::Custom);
    // A custom drill's caption is written by the unit switch that follows.
    if (read.Drill != DrillChoice::Custom) DrillCustom1->SetCaption(AttributeObject.MessageTable[SlotCustomDrill]);
  }
  if (read.CustomDepth) {
    DepthofCut1->SetChecked(true);
    DepthofCut500cm1->SetChecked(false);
  }
}

void TForm_Nembrix::TickWorkAreaPreset() {
  double k = Converter.MetricUnits == 1 ? 1.0 : 2.54;
  double w = WorkWidth * k, h = WorkHeight * k;
  bool small = Near(w, 38.1) && Near(h, 22.2);
  bool large = !small && Near(w, 58.7) && Near(h, 38.4);
  Work12x16->SetChecked(small);
  Work24x32->SetChecked(large);
  WorkCustom2->SetChecked(!small && !large);
  if (small || large) WorkCustom2->SetCaption(AttributeObject.MessageTable[SlotCustomWork]);
}

void TForm_Nembrix::ReadCostFile() {
  std::ifstream in;
  if (!OpenRegularFile(InstallFilePath("cost.txt"), in)) {
    ReportMissing(SlotCostMissing);
    return;
  }
  std::vector<std::string> first = settingsfile::ReadTextLines(in, 1, 254);
  if (!first.empty()) settingsfile::ReadCostText(first.front() + "\n", *this);
}
