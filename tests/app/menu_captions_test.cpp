// Every caption of the main menu after each choice in the Language menu,
// compared with a golden copy kept in tests/app/golden (a mismatch writes
// <name>.actual beside it). Guards the menu table: a caption
// lost, moved to another entry or written in the wrong language shows here.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

namespace fs = std::filesystem;

const fs::path GoldenDir = fs::path(NEMBRIX_SOURCE_DIR) / "tests" / "app" / "golden";

// The Machine menu's work, drill and depth entries show the settings in force,
// which the tests before this one leave as they like; they have tests of their
// own and are written here as "(machine setting)".
bool showsMachineSetting(const TMenuItem* item) {
  TForm_Nembrix& m = Main();
  for (const TMenuItem* entry : {m.Work12x16, m.Work24x32, m.WorkCustom2, m.BiteDremel181, m.DrillDiameter04763cm1,
                                 m.DrillCustom1, m.DepthofCut500cm1, m.DepthofCut1, m.DepthofSingleCutcm})
    if (item == entry) return true;
  return false;
}

// One line an entry, indented by its depth; separators as "-".
void writeMenu(const TMenuItem& item, int depth, std::string& out) {
  out += std::string(2 * depth, ' ') + (showsMachineSetting(&item) ? "(machine setting)" : item.Caption()) + "\n";
  for (const auto& child : item.Items()) writeMenu(*child, depth + 1, out);
}

std::string wholeMenu(const char* heading) {
  TForm_Nembrix& m = Main();
  std::string out = std::string("== ") + heading + "\n";
  for (TMenuItem* top : {m.File1, m.Options1, m.Draw1, m.Edit11, m.Wizard1, m.Select1, m.Zoom1, m.Erase1, m.Units1,
                         m.View1, m.Machine1, m.Configuration1, m.Transmit1, m.Language1, m.Help1})
    writeMenu(*top, 0, out);
  return out;
}

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class MenuCaptionsTest : public NembrixTest {
 protected:
  void TearDown() override {
    Main().English1->Click();
    NembrixTest::TearDown();
  }
};

TEST_F(MenuCaptionsTest, EveryEntryInEveryLanguageMatchesItsGoldenCopy) {
  TForm_Nembrix& m = Main();
  m.English1->Click();
  std::string actual = wholeMenu("English");
  m.French1->Click();
  actual += wholeMenu("French");
  m.Spanish1->Click();
  actual += wholeMenu("Spanish");

  const fs::path golden = GoldenDir / "menu_captions.txt";
  const fs::path written = GoldenDir / "menu_captions.txt.actual";
  if (fs::exists(golden) && readText(golden) == actual) {
    fs::remove(written);
    return;
  }
  std::ofstream(written, std::ios::binary) << actual;
  ADD_FAILURE() << golden << " differs from the menu (or is missing); the menu is in " << written;
}

}  // namespace
}  // namespace nembrix::testing
