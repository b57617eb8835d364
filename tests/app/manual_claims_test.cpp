// What the manual and the help pages say about the program, checked against
// the program: the languages, undo, the names of the entries, the question
// before a drawing is left, the automatic tab and where SAVE writes.
#include <QWidget>
#include <filesystem>
#include <functional>
#include <regex>

#include "commands/Form_ElecSymb.h"
#include "commands/Form_Leader.h"
#include "commands/Form_LineParameters.h"
#include "commands/Form_Pocket.h"
#include "commands/Form_Text.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"
#include "settings/Form_ConfigPanel.h"
#include "settings/core/user_folder.h"
#include "tests/support/harness.h"
#include "texts/MessageSlots.h"

namespace nembrix::testing {
namespace {

// A page of resources/help (a topic, or "manual/..." for a chapter of the
// manual alone) as a reader reads it: HTML entities of the pages made plain,
// every run of blanks and line breaks one blank.
std::string Page(const std::string& name) {
  std::string text = readFile(std::string(NEMBRIX_SOURCE_DIR) + "/resources/help/" + name);
  text = std::regex_replace(text, std::regex("&gt;"), ">");
  text = std::regex_replace(text, std::regex("&iacute;"), "\xC3\xAD");
  return std::regex_replace(text, std::regex("\\s+"), " ");
}

// Every page of the help and the manual, by name.
std::vector<std::pair<std::string, std::string>> AllPages() {
  std::vector<std::pair<std::string, std::string>> pages;
  const std::string folder = std::string(NEMBRIX_SOURCE_DIR) + "/resources/help";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.path().extension() == ".html") {
      const std::string name = std::filesystem::relative(entry.path(), folder).string();
      pages.emplace_back(name, Page(name));
    }
  return pages;
}

bool Says(const std::string& page, const std::string& what) { return page.find(what) != std::string::npos; }

// The entry and every entry under it.
void WithEntriesUnder(TMenuItem* item, std::vector<TMenuItem*>& out) {
  out.push_back(item);
  for (const auto& child : item->Items()) WithEntriesUnder(child.get(), out);
}

class ManualClaimsTest : public NembrixTest {
 protected:
  void TearDown() override {
    Main().English1->Click();
    NembrixTest::TearDown();
  }
};

// The manual said that the Language menu switches every text. It now names
// what a switch leaves in English; each of those stays English in French and
// Spanish, and what it says changes does change.
TEST_F(ManualClaimsTest, TheLanguagesChapterNamesWhatASwitchLeavesInEnglish) {
  TForm_Nembrix& m = Main();
  const std::string page = Page("manual/settings.html");
  struct Named {
    const char* inManual;
    std::vector<TMenuItem*> entries;
  };
  std::vector<TMenuItem*> wizard, video;
  WithEntriesUnder(m.Wizard1, wizard);
  WithEntriesUnder(m.QuickStartVideo1, video);
  const Named kept[] = {
      {"File > Import G-Code", {m.ImportGCode1}},
      {"Option > Keep Out", {m.KeepOut1}},
      {"the whole Wizard menu", wizard},
      {"View > Display Rout Arrow", {m.ShowRoutArrow1}},
      {"Zoom > Extent", {m.Extent1}},
      {"Configuration > Configuration", {m.Configuration1, m.Configuration2}},
      {"Help > Quick Start Video with its submenus and pages", video},
  };
  // Texts of the windows the manual says stay English.
  const std::vector<std::pair<const char*, std::function<std::string()>>> windows = {
      {"the configuration window, all but its CLOSE button", [] { return Form_ConfigPanel->TabSheet2->Caption(); }},
      {"Pocket | Tab", [] { return Form_Pocket->Caption() + Form_Pocket->Automatic->Caption(); }},
      {"Text", [] { return Form_Text->Caption() + Form_Text->InsertButton->Caption(); }},
      {"Leader", [] { return Form_Leader->Caption(); }},
      {"the symbol and template windows", [] { return Form_ElecSymb->Caption(); }},
  };
  std::vector<std::string> english, englishWindows;
  for (const Named& n : kept) {
    EXPECT_TRUE(Says(page, n.inManual)) << n.inManual;
    for (TMenuItem* item : n.entries) english.push_back(item->Caption());
  }
  for (const auto& [inManual, text] : windows) {
    EXPECT_TRUE(Says(page, inManual)) << inManual;
    englishWindows.push_back(text());
  }
  const std::string englishOpen = m.Open1->Caption(), englishLine = Form_LineParameters->Caption();
  const std::string englishClose = Form_ConfigPanel->CloseButton->Caption();

  for (TMenuItem* language : {m.French1, m.Spanish1}) {
    SCOPED_TRACE(language->Caption());
    language->Click();
    size_t at = 0;
    for (const Named& n : kept)
      for (TMenuItem* item : n.entries) EXPECT_EQ(item->Caption(), english[at++]) << n.inManual;
    at = 0;
    for (const auto& [inManual, text] : windows) EXPECT_EQ(text(), englishWindows[at++]) << inManual;
    // What it changes: the menus, the Line window, the CLOSE button.
    EXPECT_NE(m.Open1->Caption(), englishOpen);
    EXPECT_NE(Form_LineParameters->Caption(), englishLine);
    EXPECT_NE(Form_ConfigPanel->CloseButton->Caption(), englishClose);
  }
  EXPECT_TRUE(Says(page, "Option > Grid reads its plain name (\"Grid\", \"Grille\" or \"Cuadr\xC3\xAD" "cula\"), "
                         "without the spacing, until the spacing changes"));
}

// After a switch the Grid entry reads its plain name until the spacing
// changes, as the manual says.
TEST_F(ManualClaimsTest, TheGridEntryShowsItsSpacingAgainOnlyWhenTheSpacingChanges) {
  TForm_Nembrix& m = Main();
  m.Grid1->Click();
  ASSERT_NE(m.Grid1->Caption().find('='), std::string::npos) << m.Grid1->Caption();
  m.French1->Click();
  EXPECT_EQ(m.Grid1->Caption(), "Grille");
  m.GridIncrease->Click();
  EXPECT_NE(m.Grid1->Caption().find('='), std::string::npos) << m.Grid1->Caption();
  m.Grid1->Click();
}

// Undo keeps ten states, the current one among them: nine steps back. The
// pages said ten.
TEST_F(ManualClaimsTest, UndoGoesBackNineStepsAsThePagesSay) {
  TForm_Nembrix& m = Main();
  DrawObject.Undo();
  for (int k = 1; k <= 12; ++k) {
    DrawingObject o = BlankRecord;
    o.Type = ObjectType::Line;
    o.X1 = 1000 * k, o.Y1 = 1000, o.X2 = 1000 * k + 500, o.Y2 = 3000;
    ObjectArray[m.objnum++] = o;
    DrawObject.Undo();
  }
  int steps = 0;
  for (int32_t before = m.objnum; steps < 20; ++steps) {
    m.Undo2->Click();
    if (m.objnum == before) break;
    before = m.objnum;
  }
  EXPECT_EQ(steps, 9);
  EXPECT_GE(Ui().Beeps(), 1);
  for (const char* name : {"draw_object.html", "using_shortcut.html", "manual/editing.html"})
    EXPECT_TRUE(Says(Page(name), "up to nine steps back")) << name;
  for (const auto& [name, text] : AllPages()) EXPECT_FALSE(Says(text, "ten steps")) << name;
}

// The entries the pages name are the program's: there is no View > Show
// Rout Arrow, but View > Show Rout and View > Display Rout Arrow.
TEST_F(ManualClaimsTest, ThePagesNameTheRoutArrowEntryAsTheViewMenuHasIt) {
  std::vector<std::string> view;
  for (const auto& item : Main().View1->Items()) view.push_back(item->Caption());
  EXPECT_NE(std::find(view.begin(), view.end(), "Display Rout &Arrow"), view.end());
  EXPECT_EQ(std::find(view.begin(), view.end(), "Show Rout &Arrow"), view.end());
  int named = 0;
  for (const auto& [name, text] : AllPages()) {
    EXPECT_FALSE(Says(text, "Show Rout Arrow")) << name;
    named += Says(text, "View > Display Rout Arrow");
  }
  EXPECT_GE(named, 3);
}

// New, Open and the imports ask "... No to Discard ..."; Exit and closing the
// window "... No to Exit without Save ...". The manual quoted Exit's for all.
TEST_F(ManualClaimsTest, TheManualQuotesTheQuestionEachWayOutAsks) {
  const std::string page = Page("manual/files.html");
  const std::string discard = AttributeObject.MessageTable[SaveQuestionNew];
  EXPECT_EQ(discard, AttributeObject.MessageTable[SaveQuestionOpen]);
  EXPECT_TRUE(Says(page, "before New, Open and the imports: \"" + discard + "\""));
  EXPECT_TRUE(Says(page, "before Exit and closing the window: \"" + AttributeObject.MessageTable[SaveQuestionExit] +
                             "\""));
  // The question New asks of a changed drawing.
  DrawingObject o = BlankRecord;
  o.Type = ObjectType::Line;
  o.X1 = 1000, o.Y1 = 1000, o.X2 = 5000, o.Y2 = 3000;
  ObjectArray[Main().objnum++] = o;
  Ui().ExpectMessageBox(IDCANCEL, "Yes to Save, No to Discard, Cancel to Return.");
  Main().New1->Click();
  EXPECT_TRUE(Ui().AllAnswered());
}

// With Automatic checked the tab path rises over twice the drill diameter, so
// the bridge left standing is one drill diameter long; the Tab page's own
// text and the manual said twice.
TEST_F(ManualClaimsTest, TheAutomaticTabIsSaidToLeaveOneDrillDiameterStanding) {
  std::string label;
  for (QWidget* w : Form_Pocket->Pages[TForm_Pocket::TabPage]->Widget()->findChildren<QWidget*>())
    if (auto* text = dynamic_cast<TLabel*>(TControl::OfWidget(w)); text && text->Widget() == w &&
                                                                       Says(text->Caption(), "With Automatic checked"))
      label = text->Caption();
  EXPECT_EQ(label, "With Automatic checked, the tab left\nstanding is the line's drill diameter\nlong, and cut half as "
                   "deep as the line.");
  const std::string page = Page("pocket.html");
  EXPECT_TRUE(Says(page, "With Automatic checked the tab left standing is one drill diameter of the line long"));
  EXPECT_FALSE(Says(page, "twice the line's drill diameter long"));
}

// The text tool places the letters at the first click, their lower-left
// corner at it (the program's side: manual_pictures_test.cpp); the page said
// to click a base point and then where it should go.
TEST_F(ManualClaimsTest, TheTextPageSaysOneClickPlacesTheLetters) {
  const std::string page = Page("letters.html");
  EXPECT_TRUE(Says(page, "follow the cursor, their lower-left corner at the cursor. Click where that corner should go: "
                         "the letters are placed there at once."));
  EXPECT_FALSE(Says(page, "base point"));
}

// G64 and G61 bracket the chains the export cuts: elements that meet end to
// end and turn by no more than the continuous-routing tolerance.
TEST_F(ManualClaimsTest, TheG64PageSaysWhatAChainIs) {
  const std::string page = Page("g64_g61.html");
  EXPECT_TRUE(Says(page, "turns at each joint by no more than the continuous-routing tolerance"));
  EXPECT_TRUE(Says(page, "not every run cut without lifting"));
}

// SAVE writes $XDG_CONFIG_HOME/nembrix/config.txt, ~/.config/nembrix/config.txt
// when that variable is not set, as the settings chapter says.
TEST_F(ManualClaimsTest, TheSettingsChapterSaysWhereSaveWrites) {
  EXPECT_EQ(userfolder::UserFolderFrom(nullptr, "~") + "/config.txt", "~/.config/nembrix/config.txt");
  EXPECT_EQ(userfolder::UserFolderFrom("/xdg", "~") + "/config.txt", "/xdg/nembrix/config.txt");
  const std::string page = Page("manual/settings.html");
  EXPECT_TRUE(Says(page, "SAVE</b> writes the current settings to your own <code>$XDG_CONFIG_HOME/nembrix/config.txt"));
  EXPECT_TRUE(Says(page, "<code>~/.config/nembrix/config.txt</code> by default"));
}

}  // namespace
}  // namespace nembrix::testing
