// The configuration window's saved state, set from what the next start reads:
// saved only when the settings in force are the ones it puts in force, so a
// change made through the Machine, Units or Language menu or the Input
// Parameters box shows as not saved until SAVE writes it.
#include <filesystem>
#include <fstream>

#include "app/Nembrix1.h"
#include "model/core/convcl.h"
#include "settings/Form_ConfigPanel.h"
#include "settings/core/config_file.h"
#include "settings/core/leading_number.h"
#include "settings/core/settings_at_start.h"

namespace {

// The lines of a settings file as the start-up reader takes them; false when
// it is no file that can be read.
bool ReadSettingsLines(const std::string& path, std::vector<std::string>& lines) {
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  lines = settingsfile::ReadTextLines(in, settingsfile::ConfigLineCount, settingsfile::ConfigLineLength);
  return true;
}

}  // namespace

void TForm_ConfigPanel::showSavedState() {
  if (!Form_Nembrix) return;
  const TForm_Nembrix& f = *Form_Nembrix;
  // The start reads the user's own file where SAVE has written one, else the
  // installed defaults (TForm_Nembrix::ReadSettingsFile).
  std::vector<std::string> lines;
  const bool found = ReadSettingsLines(f.UserFilePath("config.txt"), lines) ||
                     ReadSettingsLines(f.InstallFilePath("config.txt"), lines);
  const settingsfile::UnitFlags units{Converter.MetricUnits, Converter.ImperialUnits};
  savesettingtext(settingsfile::InForceAtNextStart(f, units, found ? &lines : nullptr));
}
