// The main menu as the command table builds it: shortcuts a person can rely on
// and the ticks a clean start gives.
#include <QAction>
#include <QKeySequence>
#include <map>

#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

class MainMenuTest : public NembrixTest {};

void collectShortcuts(const TMenuItem& item, std::map<int, std::string>& seen, std::vector<std::string>& clashes) {
  if (int code = item.ShortCutCode()) {
    auto [at, fresh] = seen.emplace(code, item.Caption());
    if (!fresh) clashes.push_back(at->second + " / " + item.Caption());
  }
  for (const auto& child : item.Items()) collectShortcuts(*child, seen, clashes);
}

// Two entries on one shortcut would leave one of them unreachable by keyboard.
TEST_F(MainMenuTest, NoTwoEntriesShareAShortcut) {
  std::map<int, std::string> seen;
  std::vector<std::string> clashes;
  for (const auto& top : Main().MainMenu1->Items()) collectShortcuts(*top, seen, clashes);
  EXPECT_TRUE(clashes.empty()) << ::testing::PrintToString(clashes);
  EXPECT_GE(seen.size(), 16u);
}

TEST_F(MainMenuTest, CommandEntriesCarryTheirShortcuts) {
  TForm_Nembrix& m = Main();
  const struct {
    TMenuItem* item;
    int code;
  } cases[] = {
      {m.Line1, ShortCut('L', scCtrl | scAlt)},   {m.Arc1, ShortCut('C', scCtrl | scAlt)},
      {m.Spine1, ShortCut('A', scCtrl | scAlt)},  {m.Point1, ShortCut('P', scCtrl | scAlt)},
      {m.Segment2, ShortCut('E', scCtrl)},         {m.Copy1, ShortCut('C', scCtrl)},
      {m.Rotate1, ShortCut('R', scCtrl)},          {m.Mirror1, ShortCut('M', scCtrl)},
      {m.Break1, ShortCut('B', scCtrl)},           {m.Scale1, ShortCut('S', scCtrl)},
      {m.RoutSemiAutomatic1, ShortCut('T', scCtrl)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.item->ShortCutCode(), c.code) << c.item->Caption();
}

// The Edit menu's captions at start-up, as a person reads them.
TEST_F(MainMenuTest, EditMenuCaptionsAtStart) {
  TForm_Nembrix& m = Main();
  const struct {
    TMenuItem* item;
    const char* caption;
  } cases[] = {
      {m.Edit11, "&Edit"},
      {m.Copy1, "&Copy -> Paste (duplicate=ON) | Move (duplicate=OFF)"},
      {m.Rotate1, "&Rotate"},
      {m.Mirror1, "&Mirror"},
      {m.Break1, "&Break"},
      {m.Scale1, "&Scale"},
      {m.Protrusion1, "&Protrusion"},
      {m.Attributes1, "&Attributes"},
      {m.Undo2, "&Undo"},
      {m.Redo1, "R&edo : F9 [Rotation, Copy->Paste | Move, Protrusion]"},
      {m.AutomaticContourOffseting1, "Automatic Contour &Offseting"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.item->Caption(), c.caption);
}

// Every menu of the menu bar opens from the keyboard with Alt and a letter of
// its own, in each language: Edit and Erase shared E in English, Modifier and
// Machinage M and Affichage and Aide A in French, Modo de Ver and Maquinar M
// and Archivo, Agrandar and Ayuda A in Spanish. Where a letter is free the
// menu keeps it.
TEST_F(MainMenuTest, EachMenuOfTheBarHasAnAccessKeyOfItsOwnInEachLanguage) {
  TForm_Nembrix& m = Main();
  struct Case {
    TMenuItem* language;
    const char* keys;  // the letters of the bar's menus, left to right
  };
  const Case cases[] = {{m.French1, "FODMWSZEUAHGCLI"}, {m.Spanish1, "AODEWSRBUMQGCIY"}, {m.English1, "FODEWSZRUVMGCLH"}};
  for (const Case& c : cases) {
    c.language->Click();
    SCOPED_TRACE(m.LanguageIndex);
    std::map<QKeySequence, std::string> owners;
    std::string keys;
    for (const auto& top : m.MainMenu1->Items()) {
      if (!top->Visible()) continue;
      const QKeySequence key = QKeySequence::mnemonic(top->Action()->text());
      EXPECT_FALSE(key.isEmpty()) << top->Caption() << " has no access key";
      auto [at, fresh] = owners.emplace(key, top->Caption());
      EXPECT_TRUE(fresh) << top->Caption() << " shares " << key.toString().toStdString() << " with " << at->second;
      keys += key.toString().toStdString().back();
    }
    EXPECT_EQ(keys, c.keys);
  }
}

// A new drawing puts the option ticks back to those of a clean start.
TEST_F(MainMenuTest, NewDrawingRestoresTheStartTicks) {
  TForm_Nembrix& m = Main();
  m.Nearest1->SetChecked(true);
  m.Center1->SetChecked(false);
  m.Window1->SetChecked(true);
  m.Segment1->SetChecked(false);
  m.varinitnewcadobjects();
  EXPECT_FALSE(m.Nearest1->Checked());
  EXPECT_TRUE(m.Center1->Checked());
  EXPECT_FALSE(m.Window1->Checked());
  EXPECT_TRUE(m.Segment1->Checked());
  EXPECT_TRUE(m.RoutElements1->Checked());
}

}  // namespace
}  // namespace nembrix::testing
