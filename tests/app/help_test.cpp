// The Help menu: every entry hands the desktop the file it names, as a local
// file of the installation folder; what is missing is reported instead.
#include <QImage>
#include <filesystem>
#include <initializer_list>
#include <set>

#include "model/NembrixAttributeClass.h"
#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

// The menu item reached through its captions from the menu bar; nullptr when
// there is none.
TMenuItem* MenuItem(std::initializer_list<const char*> path) {
  const std::vector<std::unique_ptr<TMenuItem>>* items = &Main().MainMenu1->Items();
  TMenuItem* found = nullptr;
  for (const char* caption : path) {
    found = nullptr;
    for (const auto& item : *items)
      if (item->Caption() == caption) found = item.get();
    if (!found) return nullptr;
    items = &found->Items();
  }
  return found;
}

struct HelpEntry {
  std::initializer_list<const char*> path;
  const char* file;
};

const char kVideo[] = "Quick Start &Video";
const HelpEntry kEntries[] = {
    {{"&Help", "&Help Topics"}, "usermanual_english.pdf"},
    {{"&Help", kVideo, "&Basic Operation", "Using the &Mouse"}, "using_mouse.html"},
    {{"&Help", kVideo, "&Basic Operation", "Using &Shortcuts"}, "using_shortcut.html"},
    {{"&Help", kVideo, "&Basic Operation", "Using the &Zoom"}, "using_zoom.html"},
    {{"&Help", kVideo, "&Basic Operation", "Using the &Snap"}, "using_snap.html"},
    {{"&Help", kVideo, "&Basic Operation", "&Drawing Objects"}, "draw_object.html"},
    {{"&Help", kVideo, "&Basic Operation", "Using Object &Info."}, "object_info.html"},
    {{"&Help", kVideo, "&Basic Operation", "&Import a .DXF File"}, "import_dxf.html"},
    {{"&Help", kVideo, "&Basic Operation", "&Export a . DXF File"}, "export_dxf.html"},
    {{"&Help", kVideo, "&Advanced Topics", "Changing &Attributes"}, "change_attribute.html"},
    {{"&Help", kVideo, "&Advanced Topics", "Create a &Pocket"}, "pocket.html"},
    {{"&Help", kVideo, "&Advanced Topics", "Using .dxf &Letters"}, "letters.html"},
    {{"&Help", kVideo, "&Routing", "Routing a &Letter"}, "rout_letter.html"},
    {{"&Help", kVideo, "&Routing", "Using Automatic &Offset"}, "auto_offset.html"},
    {{"&Help", kVideo, "&Routing", "&Export G-Code"}, "export_gcode.html"},
    {{"&Help", kVideo, "&Routing", "&Merging a Part"}, "merge_part.html"},
    {{"&Help", kVideo, "&G-Code", "G0&0 and G01"}, "g00_g01.html"},
    {{"&Help", kVideo, "&G-Code", "G&90 and G91"}, "g90_g91.html"},
    {{"&Help", kVideo, "&G-Code", "G0&2 and G03"}, "g02_g03.html"},
    {{"&Help", kVideo, "&G-Code", "G20 and G2&1"}, "g20_g21.html"},
    {{"&Help", kVideo, "&G-Code", "G&64 and G61"}, "g64_g61.html"},
    {{"&Help", kVideo, "&G-Code", "&Miscellaneous"}, "g_misc.html"},
};

class HelpTest : public NembrixTest {
 protected:
  void SetUp() override {
    NembrixTest::SetUp();
    installFolder_ = Main().InstallFolder;
  }
  void TearDown() override {
    Main().InstallFolder = installFolder_;
    NembrixTest::TearDown();
  }
  // Chooses the entry and returns the path handed to the desktop ("" for none).
  static std::string Choose(const HelpEntry& entry) {
    TMenuItem* item = MenuItem(entry.path);
    EXPECT_NE(item, nullptr);
    if (!item) return "";
    const size_t before = Ui().CallsOf(UiCall::ShellOpen).size();
    item->Click();
    const auto opened = Ui().CallsOf(UiCall::ShellOpen);
    return opened.size() > before ? opened.back().fileName : "";
  }
  std::string installFolder_;
};

// The build tree holds what an installation holds: the manual and every page
// open from the data folder the program finds beside itself.
TEST_F(HelpTest, EveryEntryOpensItsInstalledFile) {
  ASSERT_FALSE(Main().InstallFolder.empty());
  for (const HelpEntry& entry : kEntries) {
    SCOPED_TRACE(entry.file);
    Ui().ExpectShellOpen(true);
    EXPECT_EQ(Choose(entry), Main().InstallFolder + "/" + entry.file);
    EXPECT_TRUE(Ui().AllAnswered());
  }
  EXPECT_GT(std::filesystem::file_size(Main().InstallFolder + "/usermanual_english.pdf"), 10000u);
}

// The manual and the tutorial pages had no picture at all. Each page now shows
// pictures of the program, taken from it at build time into the data folder,
// and the manual holds every one of them.
TEST_F(HelpTest, ThePagesAndTheManualShowPicturesOfTheProgram) {
  const std::string folder = Main().InstallFolder;
  ASSERT_FALSE(folder.empty());
  const std::string tag = "<img src=\"";
  std::set<std::string> pictures;
  for (const HelpEntry& entry : kEntries) {
    const std::string page = entry.file;
    if (!page.ends_with(".html")) continue;
    SCOPED_TRACE(page);
    const std::string html = readFile(folder + "/" + page);
    int shown = 0;
    for (size_t at = html.find(tag); at != std::string::npos; at = html.find(tag, at + 1), ++shown) {
      const size_t from = at + tag.size();
      const std::string name = html.substr(from, html.find('"', from) - from);
      QImage image(QString::fromStdString(folder + "/" + name));
      EXPECT_GE(image.width(), 100) << name;
      EXPECT_GE(image.height(), 30) << name;
      pictures.insert(name);
    }
    EXPECT_GE(shown, 1);
  }
  // The PDF writer stores each picture once, as an image object.
  const std::string manual = readFile(folder + "/usermanual_english.pdf");
  size_t images = 0;
  for (size_t at = manual.find("/Subtype /Image"); at != std::string::npos; at = manual.find("/Subtype /Image", at + 1))
    ++images;
  EXPECT_GE(images, pictures.size());
}

TEST_F(HelpTest, InstalledVideoIsOpenedBeforeItsPage) {
  TempDir dir;
  writeFile(dir.file("using_mouse.html"), "<html></html>");
  Main().InstallFolder = dir.path();
  Ui().ExpectShellOpen(true);
  EXPECT_EQ(Choose(kEntries[1]), dir.file("using_mouse.html"));
  writeFile(dir.file("using_mouse.wmv"), "video");
  Ui().ExpectShellOpen(true);
  EXPECT_EQ(Choose(kEntries[1]), dir.file("using_mouse.wmv"));
}

// A file that is not there, no installation folder at all, or a desktop that
// cannot open the file: each is said in a box, never passed over in silence.
TEST_F(HelpTest, MissingOrUnopenableHelpFileIsReported) {
  TempDir dir;
  writeFile(dir.file("usermanual_english.pdf"), "%PDF-1.4");
  struct Case {
    const char* name;
    std::string folder;
    const HelpEntry& entry;
    bool opens;
    const char* message;
  };
  const Case cases[] = {
      {"page missing", dir.path(), kEntries[3], false, "File using_zoom.html not found."},
      {"no installation folder", "", kEntries[0], false, "File usermanual_english.pdf not found."},
      {"desktop cannot open it", dir.path(), kEntries[0], true, "could not be opened"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Main().InstallFolder = c.folder;
    if (c.opens) Ui().ExpectShellOpen(false);
    Ui().ExpectMessageBox(IDOK, c.message);
    FocusReturnRequest = 0;
    MenuItem(c.entry.path)->Click();
    EXPECT_TRUE(Ui().AllAnswered());
    EXPECT_EQ(FocusReturnRequest, 1);
    Ui().Reset();
  }
}

TEST_F(HelpTest, AboutShowsTheNoticeUnderTheProgramsTitle) {
  Ui().ExpectMessageBox(IDOK, "All rights reserved.");
  FocusReturnRequest = 0;
  MenuItem({"&Help", "&About Nembrix"})->Click();
  const auto boxes = Ui().CallsOf(UiCall::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, AttributeObject.MessageTable[479]);
  EXPECT_EQ(boxes[0].buttons, MB_OK);
  EXPECT_EQ(FocusReturnRequest, 1);
}

}  // namespace
}  // namespace nembrix::testing
