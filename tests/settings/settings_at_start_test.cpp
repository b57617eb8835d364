// Whether the settings in force are the ones the next start puts in force from
// its settings file: the saved state of the configuration window.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "settings/core/config_file.h"
#include "settings/core/leading_number.h"
#include "settings/core/settings_at_start.h"

namespace {

using settingsfile::UnitFlags;

constexpr UnitFlags kCm{1, 0}, kInch{0, 1};

// The lines SAVE writes for `fields`, with some replaced, as a start reads them.
std::vector<std::string> FileOf(const NembrixFields& fields, UnitFlags units,
                                std::initializer_list<std::pair<int, std::string>> changes = {}) {
  std::istringstream in(settingsfile::WriteConfigText(fields, units));
  std::vector<std::string> lines = settingsfile::ReadTextLines(in, settingsfile::ConfigLineCount, 1000);
  for (const auto& [line, text] : changes) lines[line] = text;
  return lines;
}

NembrixFields With(const std::function<void(NembrixFields&)>& change) {
  NembrixFields f;
  change(f);
  return f;
}

void LargerDrill(NembrixFields& f) { f.DrillDiameter = 0.47625; }

struct Case {
  const char* what;
  bool file;  // false: the start finds no settings file
  std::vector<std::string> lines;
  NembrixFields inForce;
  UnitFlags units;
  bool saved;
};

TEST(SettingsAtStart, SavedOnlyWhenTheNextStartPutsTheSettingsInForce) {
  const NembrixFields inches = With([](NembrixFields& f) {
    f.DrillDiameter = 0.33333;  // narrowed to single precision by the reader
    f.DepthOfCut = 0.3, f.LinkDepthToMaterial = 0;
    f.WorkWidth = 20.5, f.DefaultWorkWidth = 0;
  });
  const std::vector<std::string> defaults = FileOf(NembrixFields{}, kCm);
  const Case cases[] = {
      {"no file: the program's own values", false, {}, NembrixFields{}, kCm, true},
      {"no file: a drill chosen since", false, {}, With(LargerDrill), kCm, false},
      {"the defaults' file", true, defaults, NembrixFields{}, kCm, true},
      {"the defaults' file: a drill chosen since", true, defaults, With(LargerDrill), kCm, false},
      {"the defaults' file: the inch chosen since", true, defaults, NembrixFields{}, kInch, false},
      {"a file in inches, read back", true, FileOf(inches, kInch), inches, kInch, true},
      {"a French file, in English now", true, FileOf(NembrixFields{}, kCm, {{0, "1"}}), NembrixFields{}, kCm, false},
      {"a French file, in French", true, FileOf(NembrixFields{}, kCm, {{0, "1"}}),
       With([](NembrixFields& f) { f.LanguageIndex = 1; }), kCm, true},
      // A drill the reader refuses leaves the start's own drill.
      {"a file with a 30 cm drill, which a start refuses", true, FileOf(NembrixFields{}, kCm, {{4, "30"}}),
       With([](NembrixFields& f) { f.DrillDiameter = 30; }), kCm, false},
      {"a file with a 30 cm drill: the start keeps its own", true, FileOf(NembrixFields{}, kCm, {{4, "30"}}),
       NembrixFields{}, kCm, true},
      // Lines a short file lacks keep the start's values, not those in force.
      {"a file of the first 18 lines, another spindle speed in force", true,
       std::vector<std::string>(defaults.begin(), defaults.begin() + 18),
       With([](NembrixFields& f) { f.SpindleRpm = 18000; }), kCm, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(settingsfile::InForceAtNextStart(c.inForce, c.units, c.file ? &c.lines : nullptr), c.saved);
  }
}

}  // namespace
