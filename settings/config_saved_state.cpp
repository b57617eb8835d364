// The configuration window's saved state, set from what the next start reads:
// saved only when the settings in force are the ones it puts in force, so a
// change made through the Machine, Units or Language menu or the Input
// Parameters box shows as not saved until SAVE writes it. While saved, the
// line names the file the settings are in.
#include "app/Nembrix1.h"
#include "model/core/convcl.h"
#include "settings/Form_ConfigPanel.h"
#include "settings/core/settings_at_start.h"

void TForm_ConfigPanel::showSavedState() {
  if (!Form_Nembrix) return;
  const TForm_Nembrix& f = *Form_Nembrix;
  // The same file the start reads (TForm_Nembrix::ReadSettingsFile).
  std::vector<std::string> lines;
  std::string path;
  const bool found = f.SettingsLinesAtNextStart(lines, &path);
  const settingsfile::UnitFlags units{Converter.MetricUnits, Converter.ImperialUnits};
  savesettingtext(settingsfile::InForceAtNextStart(f, units, found ? &lines : nullptr), found ? path : "");
}
