// Telling the user: one call shows every box in the main window's current
// language and asks for the keyboard focus back, and no other code shows a
// box or asks for the focus by hand.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/tell.h"
#include "model/NembrixAttributeClass.h"
#include "tests/support/harness.h"
#include "texts/MessageSlots.h"
#include "texts/MessageTexts.h"
#include "texts/WarningTexts.h"

namespace nembrix::testing {
namespace {

using vcl::UiCall;

void SwitchTo(int language) {
  TForm_Nembrix& m = Main();
  if (language == FrenchLanguage) m.frenchfunc();
  else if (language == SpanishLanguage) m.spanishfunc();
  else m.englishfunc();
}

class TellTest : public NembrixTest {
 protected:
  void SetUp() override {
    NembrixTest::SetUp();
    FocusReturnRequest = 0;
  }
  void TearDown() override {
    Main().englishfunc();
    NembrixTest::TearDown();
  }
};

// One slot and one warning row as each language words them.
struct LanguageCase {
  int language;
  const char* redo;     // slot 416
  const char* caption;  // slot 207
};

const LanguageCase kLanguages[] = {
    {EnglishLanguage, "Nothing to Redo !", "      Warning !"},
    {FrenchLanguage, "Rien à Répéter !", "      Attention !"},
    {SpanishLanguage, "Nada que Repetir !", "Precaución!"},
};

// A box given slots shows them as the language switched to words them, not
// as they read when the program started, and returns the person's answer.
TEST_F(TellTest, SlotsAndRowsAreShownInTheCurrentLanguage) {
  for (const LanguageCase& c : kLanguages) {
    SCOPED_TRACE(c.language);
    SwitchTo(c.language);
    Ui().ExpectMessageBox(IDNO);
    EXPECT_EQ(Tell(NothingToRedo, ExportWarningCaption, MB_YESNO), IDNO);
    const vcl::testing::UiRecord& box = Ui().Calls().back();
    EXPECT_EQ(box.kind, UiCall::MessageBox);
    EXPECT_EQ(box.text, c.redo);
    EXPECT_EQ(box.caption, c.caption);
    EXPECT_EQ(box.buttons, MB_YESNO);

    Ui().ExpectMessageBox(IDOK);
    Tell(OuterPocketNeedsSizeTexts, OuterPocketCaptionTexts);
    EXPECT_EQ(Ui().Calls().back().text, OuterPocketNeedsSizeTexts.Text[c.language]);
    EXPECT_EQ(Ui().Calls().back().caption, OuterPocketCaptionTexts.Text[c.language]);
    EXPECT_EQ(Ui().Calls().back().buttons, MB_OK);
  }
}

// Without a caption the text goes to the plain message window; a text the
// caller put together is shown as it is.
TEST_F(TellTest, WithoutACaptionThePlainMessageWindowShows) {
  SwitchTo(FrenchLanguage);
  Ui().ExpectMessage();
  Tell(std::string("12.5") + "sec");
  ASSERT_FALSE(Ui().Calls().empty());
  EXPECT_EQ(Ui().Calls().back().kind, UiCall::Message);
  EXPECT_EQ(Ui().Calls().back().text, "12.5sec");
  EXPECT_EQ(Ui().CallsOf(UiCall::MessageBox).size(), 0u);
}

// Every box asks for the keyboard focus back, whatever it was answered; the
// next tick gives it back and clears the request.
TEST_F(TellTest, EveryBoxAsksForTheFocusBack) {
  Ui().ExpectMessageBox(IDCANCEL);
  Tell(FileExistsOverwrite, FileExistsCaption, MB_YESNOCANCEL);
  EXPECT_EQ(FocusReturnRequest, 1);
  tick();
  EXPECT_EQ(FocusReturnRequest, 0);

  Ui().ExpectMessage();
  Tell(NothingToRedo);
  EXPECT_EQ(FocusReturnRequest, 1);
}

// F9 with nothing to repeat, after a switch to Spanish: the message comes in
// Spanish, and the focus request follows it.
TEST_F(TellTest, ACommandsMessageFollowsTheLanguageSwitch) {
  SwitchTo(SpanishLanguage);
  Ui().ExpectMessage("Nada que Repetir !");
  key(120);
  EXPECT_EQ(FocusReturnRequest, 1);
}

// The program's source files, for the rule below.
std::vector<std::filesystem::path> ProgramSources() {
  std::vector<std::filesystem::path> found;
  const std::filesystem::path root = NEMBRIX_SOURCE_DIR;
  for (const char* folder : {"model", "render", "app", "engine", "commands", "cam", "files", "settings"})
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext == ".cpp" || ext == ".h" || ext == ".inc") found.push_back(entry.path());
    }
  return found;
}

// Guards against a box shown past the one call (not in the current language,
// or leaving the keyboard focus where the box left it) and against the focus
// request written by hand.
TEST(TellRule, OnlyTheOneCallShowsABoxOrAsksForTheFocus) {
  const std::filesystem::path tell = std::filesystem::path(NEMBRIX_SOURCE_DIR) / "app" / "tell.cpp";
  const char* const kForbidden[] = {"Application->MessageBox(", "ShowMessage(", "FocusReturnRequest = 1"};
  const std::vector<std::filesystem::path> sources = ProgramSources();
  ASSERT_GT(sources.size(), 100u) << "the sources were not found";
  for (const std::filesystem::path& path : sources) {
    if (std::filesystem::equivalent(path, tell)) continue;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    for (const char* call : kForbidden)
      EXPECT_EQ(text.str().find(call), std::string::npos) << path.string() << " uses " << call;
  }
}

}  // namespace
}  // namespace nembrix::testing
