// Command arming from the menus: each entry arms its own command byte alone,
// drops the steps of what was in progress and shows its first tip.
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {
namespace {

struct ArmCase {
  const char* name;
  TMenuItem* TForm_Nembrix::*item;
  byte CommandFields::*command;
  byte byWindow;
  const char* tip;
};

class ArmingEntry : public EngineTest, public ::testing::WithParamInterface<ArmCase> {};

// Every entry is chosen while a circle is half drawn and a paste and a window
// were under way: only its own byte is left set.
TEST_P(ArmingEntry, ArmsItsCommandAloneAndShowsItsFirstTip) {
  // Each case starts from an idle form with only the selection mode set. The entry reached through
  // the case's member pointer is then clicked while several command and step flags are already
  // set.
  TForm_Nembrix& m = Main();
  const ArmCase& c = GetParam();
  m.winchk = c.byWindow;
  // The chained assignment sets all seven flags to 1. Among them, drawcircle is a command byte,
  // and the rest are steps of a drawing, paste, copy, break, mirror or window.
  m.drawcircle = m.oriset = m.pasteseg = m.copysegsel = m.breaksegsel = m.mirrorsegsel = m.winoriset = 1;
  // zoomwin and offsetauto are also set to 1. The loop below then proves the entry clears any of
  // these that appear in kCommandBytes.
  m.zoomwin = m.offsetauto = 1;
  (m.*c.item)->Click();
  // Walks every command byte: the case's own byte must read 1, and each other byte 0, so a byte
  // armed before the click counts as a failure.
  for (auto flag : kCommandBytes) EXPECT_EQ(m.*flag, flag == c.command ? 1 : 0);
  // A sum of zero means each of the six step flags was cleared. Checking the sum is enough because
  // a cleared flag adds 0 and a set one adds 1.
  EXPECT_EQ(m.oriset + m.pasteseg + m.copysegsel + m.breaksegsel + m.mirrorsegsel + m.winoriset, 0);
  // The entry keeps the selection mode it found. This is why one menu item yields both the object
  // and the window case.
  EXPECT_EQ(m.winchk, c.byWindow);
  // The tip depends on the mode, except for Break, whose window case expects the same object tip.
  EXPECT_EQ(Tip(), c.tip);
}

// clang-format off
const ArmCase kArmCases[] = {
  {"EraseByObject", &TForm_Nembrix::Segment2, &CommandFields::eraseseg, 0, "TIP : 'click on OBJECT to ERASE'"},
  {"EraseByWindow", &TForm_Nembrix::Segment2, &CommandFields::eraseseg, 1, "TIP : 'click to place FIRST point of ERASE WINDOW'"},
  {"CopyByObject", &TForm_Nembrix::Copy1, &CommandFields::copyseg, 0, "TIP : 'click on OBJECT to COPY'"},
  {"CopyByWindow", &TForm_Nembrix::Copy1, &CommandFields::copyseg, 1, "TIP : 'click to place FIRST point of COPY WINDOW'"},
  {"RotateByObject", &TForm_Nembrix::Rotate1, &CommandFields::rotateseg, 0, "TIP : 'click on OBJECT to ROTATE'"},
  {"RotateByWindow", &TForm_Nembrix::Rotate1, &CommandFields::rotateseg, 1, "TIP : 'click to place FIRST point of ROTATE WINDOW'"},
  {"MirrorByObject", &TForm_Nembrix::Mirror1, &CommandFields::mirrorseg, 0, "TIP : 'click on OBJECT to MIRROR'"},
  {"MirrorByWindow", &TForm_Nembrix::Mirror1, &CommandFields::mirrorseg, 1, "TIP : 'click to place FIRST point of  MIRROR WINDOW'"},
  {"BreakByObject", &TForm_Nembrix::Break1, &CommandFields::breakseg, 0, "TIP : 'click on OBJECT to BREAK'"},
  {"BreakByWindow", &TForm_Nembrix::Break1, &CommandFields::breakseg, 1, "TIP : 'click on OBJECT to BREAK'"},
  {"ScaleByObject", &TForm_Nembrix::Scale1, &CommandFields::scalesel, 0,
   "TIP : 'Enter Scale Factor (%) in Input Parameter Box (example : Enter 200.0 to double the size)'"},
  {"RoutAutomatically", &TForm_Nembrix::Rout1, &CommandFields::routprof, 0, "TIP : 'click on first OBJECT to ROUT'"},
  {"RoutSemiAutoByObject", &TForm_Nembrix::RoutSemiAutomatic1, &CommandFields::routprofsemiauto, 0,
   "TIP : 'click on first OBJECT to ROUT'"},
  {"RoutSemiAutoByWindow", &TForm_Nembrix::RoutSemiAutomatic1, &CommandFields::routprofsemiauto, 1,
   "TIP : 'click to place FIRST point of ROUT WINDOW'"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Entries, ArmingEntry, ::testing::ValuesIn(kArmCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ArmingTest : public EngineTest {};

// Scale asks for its factor; the main window waits for the box.
TEST_F(ArmingTest, ScaleOpensTheInputBoxAndDisablesTheMainWindow) {
  // Scale arms through a factor typed in Form_InputParameter. Until that box closes, the main
  // window stays disabled.
  Main().Scale1->Click();
  EXPECT_TRUE(Form_InputParameter->Visible());
  EXPECT_FALSE(Main().Enabled());
}

// The Draw entries arm nothing themselves: they cancel and open their window.
TEST_F(ArmingTest, DrawEntriesCancelAndOpenTheirWindow) {
  TForm_Nembrix& m = Main();
  // drawline is preset to 1. After the click it reads 1 again, and oriset reads 0, which shows the
  // step was dropped while the Line window took over.
  m.drawline = m.oriset = 1;
  m.Line1->Click();
  EXPECT_TRUE(Form_LineParameters->Visible());
  EXPECT_FALSE(m.Enabled());
  EXPECT_EQ(m.drawline, 1);
  EXPECT_EQ(m.oriset, 0);
  // Closing the parameters window is what enables the main window again.
  Form_LineParameters->Close();
  EXPECT_TRUE(m.Enabled());
}

TEST_F(ArmingTest, RoutAutomaticallyAdvisesEveryTime) {
  TForm_Nembrix& m = Main();
  // With both settings off, each click has a reason to show its message and its box.
  m.SmoothEdgesOn = m.ShowRout = 0;
  // The message and the box are queued before each click. Two passes therefore expect two of each,
  // and exactly two beeps.
  for (int i = 0; i < 2; ++i) {
    Ui().ExpectMessage("Smooth Rough Edges and Clean");
    Ui().ExpectMessageBox(IDOK, "Menu | View -> Show Rout");
    m.Rout1->Click();
    EXPECT_EQ(m.routprof, 1);
  }
  EXPECT_EQ(Ui().Beeps(), 2);
  EXPECT_TRUE(Ui().AllAnswered());
}

TEST_F(ArmingTest, RoutSemiAutomaticallyAdvisesOnlyTheFirstTime) {
  TForm_Nembrix& m = Main();
  // The advice flag is cleared so that the first click shows both boxes. A MessageBox count of 2
  // then means the second click showed none.
  m.RoutSemiAutoAdviceShown = 0;
  m.ShowRout = 0;
  Ui().ExpectMessageBox(IDOK, "Menu | View -> Show Rout");
  Ui().ExpectMessageBox(IDOK, "Direction of routing matters");
  m.RoutSemiAutomatic1->Click();
  m.RoutSemiAutomatic1->Click();
  EXPECT_EQ(Ui().CallsOf(vcl::UiCall::MessageBox).size(), 2u);
  EXPECT_EQ(m.routprofsemiauto, 1);
}

// Choosing the mode already in force does nothing, not even a cancel.
TEST_F(ArmingTest, SelectingTheCurrentModeChangesNothing) {
  TForm_Nembrix& m = Main();
  m.Segment2->Click();
  m.Window1->Click();
  // winoriset and the caption are set after the first Window1 click. If the second click cancelled
  // anything, these values would not survive.
  m.winoriset = 1;
  m.StaticText4->SetCaption("unchanged");
  m.Window1->Click();
  EXPECT_EQ(m.winoriset, 1);
  EXPECT_EQ(Tip(), "unchanged");
  EXPECT_TRUE(m.Window1->Checked());
  EXPECT_FALSE(m.Segment1->Checked());
}

TEST_F(ArmingTest, SwitchingModeShowsTheArmedCommandsTipForTheNewMode) {
  TForm_Nembrix& m = Main();
  m.Rotate1->Click();
  // Switching to window mode re-shows the tip of the still-armed rotate. Note the double space
  // before ROTATE in the expected string.
  m.Window1->Click();
  EXPECT_EQ(m.winchk, 1);
  EXPECT_EQ(Tip(), "TIP : 'click to place FIRST point of  ROTATE WINDOW'");
  m.Segment1->Click();
  EXPECT_EQ(m.winchk, 0);
  EXPECT_EQ(Tip(), "TIP : 'click on OBJECT to ROTATE'");
  EXPECT_TRUE(m.Segment1->Checked());
  EXPECT_EQ(m.rotateseg, 1);
}

TEST_F(ArmingTest, KeepOutFollowsItsTick) {
  TForm_Nembrix& m = Main();
  // The tick is cleared first, so the first click must turn KeepOutOn to 1.
  m.KeepOut1->SetChecked(false);
  m.KeepOut1->Click();
  EXPECT_EQ(m.KeepOutOn, 1);
  EXPECT_TRUE(m.KeepOut1->Checked());
  m.KeepOut1->Click();
  EXPECT_EQ(m.KeepOutOn, 0);
  EXPECT_FALSE(m.KeepOut1->Checked());
}

TEST_F(ArmingTest, TheLargerWorkAreaInEitherUnit) {
  TForm_Nembrix& m = Main();
  m.Work12x16->SetChecked(true);
  m.Work24x32->Click();
  // In cm, 58.7 × 20 = 1174 pixels and 38.4 × 20 = 768 pixels.
  EXPECT_DOUBLE_EQ(m.WorkWidth, 58.7);
  EXPECT_DOUBLE_EQ(m.WorkHeight, 38.4);
  EXPECT_EQ(m.WorkWidthPixels, 1174);
  EXPECT_EQ(m.WorkHeightPixels, 768);
  EXPECT_TRUE(m.Work24x32->Checked());
  EXPECT_FALSE(m.Work12x16->Checked());
  EXPECT_EQ(m.WorkCustom2->Caption(), "Work : Custom");
  // The units are switched in Converter itself, and Work24x32func is then called directly instead
  // of through the menu item.
  Converter.MetricUnits = 0;
  Converter.ImperialUnits = 1;
  m.Work24x32func();
  EXPECT_DOUBLE_EQ(m.WorkWidth, 23.125);
  EXPECT_DOUBLE_EQ(m.WorkHeight, 15.125);
  EXPECT_EQ(m.WorkWidthPixels, 1174);  // 2.54 x 23.125 x 20 = 1174.75
  EXPECT_EQ(m.WorkHeightPixels, 768);  // 2.54 x 15.125 x 20 = 768.35
  // This restores the metric view and the default work size, so later tests start from the
  // fixture's state.
  UsePlainMetricView();
  m.WorkWidth = 58.7;
  m.WorkHeight = 38.4;
}

}  // namespace
}  // namespace nembrix::testing
