// The pocket and tab window as a person uses it: the values each page takes
// (in either unit), the selection mode each tool needs, the tool it arms, the
// Create caption that follows the page, and the way back to the main window.
#include <QImage>
#include <QTabWidget>
#include <cmath>

#include "commands/wizard_tools.h"
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {
namespace {

constexpr int32_t kNotArmed = -99;
const char kPocketSize[] = "The value entered for the \"Pocket Size\" is Invalid or Out of Range.";
const char kTabSize[] = "The value entered for the \"Tab Size\" is Invalid or Out of Range.";
const char kNeedsWindow[] = "Before creating a pocket zone, you must have:\n|Select| -> |Window| checked";
const char kNeedsSegment[] = "Before creating a circular or contour pocket, you must have:\n|Select| -> |Segment| checked";

class PocketWindowTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetPocketWindow();
  }
  void TearDown() override {
    LeavePocketWindow();
    EngineTest::TearDown();
  }
  // A page chosen by a person: the page control tells of the change.
  static void ChoosePage(int page) {
    static_cast<QTabWidget*>(Form_Pocket->PageControl1->Widget())->setCurrentIndex(page);
  }
  static std::string CreateCaption() { return Form_Pocket->CreateButton->Caption(); }
};

struct CreateCase {
  const char* name;
  int page;
  bool imperial;
  bool byWindow;
  bool sizeBox;    // circular "Specify Pocket Size" checked
  bool automatic;  // the tab's Automatic checked
  const char* first;   // circular or contour size, or tab width
  const char* second;  // tab depth
  const char* message;  // nullptr: none
  int32_t armed;        // the kind armed, or kNotArmed
  double circ, contour, width, depth;  // the stored values afterwards (cm)
  bool windowOpen;
};

// clang-format off
const CreateCase kCreateCases[] = {
  {"CircularFullCircle", 0, false, false, false, false, "", "", nullptr, 0, -1.0, 1.0, 0.3175, 0.2, false},
  {"CircularSize", 0, false, false, true, false, "2.5", "", nullptr, 0, 2.5, 1.0, 0.3175, 0.2, false},
  {"CircularSizeAtMaximum", 0, false, false, true, false, "1000000", "", nullptr, 0, 1000000.0, 1.0, 0.3175, 0.2, false},
  {"CircularSizeAboveMaximum", 0, false, false, true, false, "1000000.5", "", kPocketSize, kNotArmed, -1.0, 1.0, 0.3175, 0.2, true},
  {"CircularSizeZero", 0, false, false, true, false, "0", "", kPocketSize, kNotArmed, -1.0, 1.0, 0.3175, 0.2, true},
  {"CircularSizeNegative", 0, false, false, true, false, "-2", "", kPocketSize, kNotArmed, -1.0, 1.0, 0.3175, 0.2, true},
  {"CircularSizeEmpty", 0, false, false, true, false, "", "", kPocketSize, kNotArmed, -1.0, 1.0, 0.3175, 0.2, true},
  {"CircularSizeNotANumber", 0, false, false, true, false, "2,5", "", kPocketSize, kNotArmed, -1.0, 1.0, 0.3175, 0.2, true},
  {"CircularSizeInches", 0, true, false, true, false, "1", "", nullptr, 0, 2.54, 1.0, 0.3175, 0.2, false},
  {"CircularByWindow", 0, false, true, true, false, "3", "", kNeedsSegment, kNotArmed, 3.0, 1.0, 0.3175, 0.2, false},
  {"ContourSize", 1, false, false, false, false, "0.75", "", nullptr, 1, -1.0, 0.75, 0.3175, 0.2, false},
  {"ContourSizeZero", 1, false, false, false, false, "0", "", kPocketSize, kNotArmed, -1.0, 1.0, 0.3175, 0.2, true},
  {"ContourSizeInches", 1, true, false, false, false, "0.5", "", nullptr, 1, -1.0, 1.27, 0.3175, 0.2, false},
  {"ContourByWindow", 1, false, true, false, false, "2", "", kNeedsSegment, kNotArmed, -1.0, 2.0, 0.3175, 0.2, false},
  {"ZigZagByWindow", 2, false, true, false, false, "", "", nullptr, 2, -1.0, 1.0, 0.3175, 0.2, false},
  {"ZigZagBySegment", 2, false, false, false, false, "", "", kNeedsWindow, kNotArmed, -1.0, 1.0, 0.3175, 0.2, false},
  {"TabSizes", 4, false, false, false, false, "0.5", "0.1", nullptr, 9, -1.0, 1.0, 0.5, 0.1, false},
  {"TabSizesAtBounds", 4, false, false, false, false, "0", "10000", nullptr, 9, -1.0, 1.0, 0.0, 10000.0, false},
  {"TabSizesInches", 4, true, false, false, false, "1", "0.5", nullptr, 9, -1.0, 1.0, 2.54, 1.27, false},
  {"TabDepthTooDeepKeepsWidth", 4, false, false, false, false, "0.4", "10000.01", kTabSize, kNotArmed, -1.0, 1.0, 0.4, 0.2, true},
  {"TabWidthNegative", 4, false, false, false, false, "-0.1", "0.1", kTabSize, kNotArmed, -1.0, 1.0, 0.3175, 0.2, true},
  {"TabDepthEmpty", 4, false, false, false, false, "0.3", "", kTabSize, kNotArmed, -1.0, 1.0, 0.3, 0.2, true},
  {"TabAutomaticReadsNothing", 4, false, false, false, true, "", "", nullptr, 9, -1.0, 1.0, 0.3175, 0.2, false},
  {"TabByWindow", 4, false, true, false, false, "0.5", "0.1", kNeedsSegment, kNotArmed, -1.0, 1.0, 0.5, 0.1, false},
};
// clang-format on

class PocketCreate : public PocketWindowTest, public ::testing::WithParamInterface<CreateCase> {};

TEST_P(PocketCreate, StoresTheValuesAndArmsThePagesTool) {
  TForm_Nembrix& m = Main();
  TForm_Pocket& w = *Form_Pocket;
  const CreateCase& c = GetParam();
  if (c.byWindow) m.Window1->Click();
  Converter.MetricUnits = c.imperial ? 0 : 1;
  m.Rotate1->Click();
  const std::string rotateTip = Tip();
  m.Pocket1->Click();
  ASSERT_TRUE(w.Visible());
  ASSERT_FALSE(m.Enabled());
  ChoosePage(c.page);
  w.CircPockRng->SetChecked(c.sizeBox);
  w.Automatic->SetChecked(c.automatic);
  if (c.page == 0 && c.sizeBox) w.CircPocketSizeEdit->SetText(c.first);
  if (c.page == 1) w.ContPocketSizeEdit->SetText(c.first);
  if (c.page == 4 && !c.automatic) w.TabWidthEdit->SetText(c.first), w.TabDepthEdit->SetText(c.second);
  if (c.message) Ui().ExpectMessage(c.message);
  w.CreateButton->Click();

  EXPECT_EQ(Ui().Beeps(), c.message ? 1 : 0);
  EXPECT_DOUBLE_EQ(w.CircPocketSize, c.circ);
  EXPECT_DOUBLE_EQ(w.ContourPocketSize, c.contour);
  EXPECT_DOUBLE_EQ(w.TabWidth, c.width);
  EXPECT_DOUBLE_EQ(w.TabDepth, c.depth);
  EXPECT_EQ(w.Visible(), c.windowOpen);
  EXPECT_EQ(m.Enabled(), !c.windowOpen);
  if (c.armed == kNotArmed) {
    // Nothing armed: the rotation stays with its tip.
    EXPECT_EQ(m.rotateseg, 1);
    EXPECT_EQ(m.offsetauto, 0);
    EXPECT_EQ(w.WizardClickMode, -1);
    EXPECT_EQ(Tip(), rotateTip);
    return;
  }
  for (auto flag : kCommandBytes) {
    if (flag == &CommandFields::copyseg || flag == &CommandFields::drawline) continue;
    EXPECT_EQ(m.*flag, flag == &CommandFields::offsetauto ? 1 : 0);
  }
  EXPECT_EQ(w.WizardClickMode, c.armed);
  EXPECT_EQ(Tip(), wizard::ArmingTip(c.armed));
  EXPECT_EQ(FocusReturnRequest, 1);
  if (c.armed == wizard::ZigZagZone) {
    // The click engine waits for the zone window's first corner.
    EXPECT_EQ(m.copysegsel, 1);
    EXPECT_EQ(m.oriset, 1);
    EXPECT_EQ(m.copyseg + m.drawline, 0);
    EXPECT_EQ(m.CopySourceObject, -1);
    EXPECT_EQ(HoldingStates(), std::set<int>{click::WindowOrigin});
  } else {
    EXPECT_EQ(m.copyseg + m.drawline + m.oriset + m.copysegsel, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, PocketCreate, ::testing::ValuesIn(kCreateCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The Contour of Revolution page only closes the window: no command byte and
// no tool kind changes.
TEST_F(PocketWindowTest, ContourOfRevolutionClosesWithoutArming) {
  TForm_Nembrix& m = Main();
  m.Rotate1->Click();
  Form_Pocket->WizardClickMode = 5;
  m.Pocket1->Click();
  ChoosePage(3);
  for (TEdit* e : Form_Pocket->RevolutionEdits) EXPECT_FALSE(e->Enabled());
  Form_Pocket->CreateButton->Click();
  EXPECT_FALSE(Form_Pocket->Visible());
  EXPECT_TRUE(m.Enabled());
  EXPECT_EQ(m.rotateseg, 1);
  EXPECT_EQ(m.offsetauto, 0);
  EXPECT_EQ(Form_Pocket->WizardClickMode, 5);
  EXPECT_EQ(FocusReturnRequest, 1);
}

struct CaptionCase {
  const char* name;
  int page;
  const char* onShow;
  const char* onChange;
};

// clang-format off
const CaptionCase kCaptions[] = {
  {"Circular", 0, "Create a Circular Pocket", "Create a Circular Pocket"},
  {"Contour", 1, "Create a Pocket Defined by a Closed Contour", "Create a Pocket Defined by a Closed Contour"},
  {"ZigZag", 2, "Create a Pocket Defined by a Zone", "Create a Zig-Zag Pocket by Specifying a Zone"},
  {"Revolution", 3, "Create a Pocket by Carving a Zone", "Create a Surface of Revolution Defined by a Closed Contour"},
  {"Tab", 4, "Create a Tab", "Create a Tab"},
};
// clang-format on

class PocketCaption : public PocketWindowTest, public ::testing::WithParamInterface<CaptionCase> {};

// Showing the window and changing the page caption Create differently for
// pages 2 and 3; the window keeps the page last chosen.
TEST_P(PocketCaption, CreateFollowsThePage) {
  const CaptionCase& c = GetParam();
  Main().Pocket1->Click();
  ChoosePage(c.page == 0 ? 1 : 0);
  ChoosePage(c.page);
  EXPECT_EQ(CreateCaption(), c.onChange);
  Form_Pocket->ExitButton->Click();
  Main().Pocket1->Click();
  EXPECT_EQ(Form_Pocket->PageControl1->ActivePageIndex(), c.page);
  EXPECT_EQ(CreateCaption(), c.onShow);
}

INSTANTIATE_TEST_SUITE_P(Pages, PocketCaption, ::testing::ValuesIn(kCaptions),
                         [](const auto& info) { return std::string(info.param.name); });

// The stored values come back in the user's unit, fixed with three decimals.
TEST_F(PocketWindowTest, OpeningShowsTheStoredValuesInTheUsersUnit) {
  TForm_Pocket& w = *Form_Pocket;
  w.CircPockRng->SetChecked(true);
  w.CircPocketSize = 2.54;
  w.ContourPocketSize = 5.08;
  Converter.MetricUnits = 0;
  Main().Pocket1->Click();
  EXPECT_EQ(w.CircUnitLabel->Caption(), "in");
  EXPECT_EQ(w.CircPocketSizeEdit->Text(), "1.000");
  EXPECT_EQ(w.ContUnitLabel->Caption(), "in");
  EXPECT_EQ(w.ContPocketSizeEdit->Text(), "2.000");
  EXPECT_EQ(w.TabWidthLabel->Caption(), "width (in)  :");
  EXPECT_EQ(w.TabDepthLabel->Caption(), "depth (in) :");
  EXPECT_EQ(w.TabWidthEdit->Text(), "0.125");
  EXPECT_EQ(w.TabDepthEdit->Text(), "0.079");
  w.ExitButton->Click();
  Converter.MetricUnits = 1;
  Main().Pocket1->Click();
  EXPECT_EQ(w.CircUnitLabel->Caption(), "cm");
  EXPECT_EQ(w.CircPocketSizeEdit->Text(), "2.540");
  EXPECT_EQ(w.TabWidthLabel->Caption(), "width (cm)  :");
  EXPECT_EQ(w.TabWidthEdit->Text(), "0.318");
}

// Each click of the circular box forgets the size; the edit follows the box.
TEST_F(PocketWindowTest, TheSizeBoxAndAutomaticSwitchTheirEdits) {
  TForm_Pocket& w = *Form_Pocket;
  w.CircPockRng->SetChecked(true);
  EXPECT_TRUE(w.CircPocketSizeEdit->Enabled());
  EXPECT_EQ(w.CircPocketSizeEdit->Color(), clWindow);
  w.CircPocketSize = 4.0;
  w.CircPocketSizeEdit->SetText("4");
  w.CircPockRng->SetChecked(false);
  EXPECT_DOUBLE_EQ(w.CircPocketSize, -1.0);
  EXPECT_EQ(w.CircPocketSizeEdit->Text(), "");
  EXPECT_FALSE(w.CircPocketSizeEdit->Enabled());
  EXPECT_EQ(w.CircPocketSizeEdit->Color(), clInactiveCaption);

  EXPECT_TRUE(w.ContPockRng->Checked());
  EXPECT_FALSE(w.ContPockRng->Enabled());

  w.TabWidthEdit->SetText("0.5");
  w.Automatic->SetChecked(true);
  for (TEdit* e : {w.TabWidthEdit, w.TabDepthEdit}) {
    EXPECT_EQ(e->Text(), "");
    EXPECT_FALSE(e->Enabled());
    EXPECT_EQ(e->Color(), clInactiveCaption);
  }
  w.Automatic->SetChecked(false);
  for (TEdit* e : {w.TabWidthEdit, w.TabDepthEdit}) {
    EXPECT_TRUE(e->Enabled());
    EXPECT_EQ(e->Color(), clWhite);
  }
}

// Exit and the title bar both give the main window back; neither arms anything.
TEST_F(PocketWindowTest, ExitAndCloseGiveTheMainWindowBack) {
  TForm_Nembrix& m = Main();
  m.Pocket1->Click();
  EXPECT_FALSE(m.Enabled());
  Form_Pocket->ExitButton->Click();
  EXPECT_FALSE(Form_Pocket->Visible());
  EXPECT_TRUE(m.Enabled());
  EXPECT_EQ(FocusReturnRequest, 1);
  FocusReturnRequest = 0;
  m.Pocket1->Click();
  Form_Pocket->Close();
  EXPECT_TRUE(m.Enabled());
  EXPECT_EQ(FocusReturnRequest, 1);
  EXPECT_EQ(m.offsetauto, 0);
}

// Every explanatory picture is drawn by the build and shown once the window
// opens (they are read on its first show).
TEST_F(PocketWindowTest, ThePicturesOfTheInstallationAreShown) {
  ASSERT_FALSE(Main().InstallFolder.empty());
  Main().Pocket1->Click();
  ASSERT_TRUE(Form_Pocket->Visible());
  for (int i = 0; i < 13; ++i) {
    SCOPED_TRACE(TForm_Pocket::PictureFiles[i]);
    TBitmap b;
    ASSERT_TRUE(b.LoadFromFile(Main().InstallFolder + "/" + TForm_Pocket::PictureFiles[i]));
    EXPECT_FALSE(Form_Pocket->Pictures[i]->Picture.Empty());
  }
}

// The tab page's picture marked "depth" as the tab's height above the bottom
// of the cut, while the depth typed is the tab piece's depth: how deep the cut
// over the tab goes, from the surface. The picture now marks it from the
// surface down to the top of the tab, over the tab, and the text below it says
// so. The window's texts are the same in every interface language.
TEST_F(PocketWindowTest, TheTabPictureMarksTheDepthFromTheSurfaceInEveryLanguage) {
  TForm_Nembrix& m = Main();
  TForm_Pocket& w = *Form_Pocket;
  const char* const meaning =
      "depth : how deep the cut over the tab goes,\nfrom the surface of the work down to the\ntop of the tab.";
  for (TMenuItem* language : {m.French1, m.Spanish1, m.English1}) {
    SCOPED_TRACE(language->Caption());
    language->Click();
    m.Pocket1->Click();
    ChoosePage(TForm_Pocket::TabPage);
    EXPECT_EQ(w.TabPictureLabel->Caption(), meaning);
    EXPECT_TRUE(w.TabPictureLabel->Visible());
    EXPECT_EQ(w.TabDepthLabel->Caption(), "depth (cm) :");
    EXPECT_FALSE(w.Pictures[12]->Picture.Empty());
    w.ExitButton->Click();
  }
  EXPECT_EQ(m.LanguageIndex, 0);

  // The picture as drawn: the stock's surface at row 60, the tab's top at 96,
  // its bottom at 120. The depth mark runs down the middle of the tab, from the
  // surface to the tab's top, and nothing marks the tab's own height.
  const QImage picture = w.Pictures[12]->Picture.Bitmap.Image();
  ASSERT_EQ(picture.size(), QSize(256, 160));
  const QRgb background = picture.pixel(2, 2), wood = picture.pixel(130, 110);
  EXPECT_NE(wood, background);
  for (int y = 62; y <= 94; ++y) EXPECT_NE(picture.pixel(130, y), background) << "the depth mark at row " << y;
  EXPECT_NE(picture.pixel(126, 61), background);
  EXPECT_NE(picture.pixel(126, 95), background);
  for (int y = 98; y <= 117; ++y) EXPECT_EQ(picture.pixel(160, y), background) << "a height mark at row " << y;
}

}  // namespace
}  // namespace nembrix::testing
