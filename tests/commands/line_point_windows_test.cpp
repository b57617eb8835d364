// The Line and Point Parameters windows as a person fills them: typed lines by
// two points and by angle and length, typed points, the range test of every
// field with its warning, Use Mouse, Enter and Esc.
#include <cmath>
#include <string>
#include <vector>

#include "commands/Form_PointParameters.h"
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {
namespace {

// Fixture for the shared Line Parameters window; PointWindow derives from it, so its TearDown also
// hides the Point Parameters window that those tests open.
class LineWindow : public EngineTest {
 public:
  static TForm_LineParameters& W() { return *Form_LineParameters; }
  // Draw > Line, the mode chosen, Use Mouse off.
  static void Open(bool twoPoints) {
    Main().Line1->Click();
    // Use Mouse greys every typed box, so Open unticks it when an earlier test left it ticked.
    if (W().ChkBox_UseMouse->Checked()) W().ChkBox_UseMouse->SetChecked(false);
    (twoPoints ? W().RadioButton1 : W().RadioButton2)->SetChecked(true);
  }
  static void Type(TEdit* box, const std::string& text) { box->SetText(text); }
  // Expected positions go through the same cm-to-machine-unit rounding, each coordinate on its
  // own, so they match the stored integers exactly.
  static int32_t Cm(double cm) { return int32_t(std::lround(cm * Converter.UnitsPerCm)); }
  void TearDown() override {
    Form_PointParameters->Hide();
    EngineTest::TearDown();
  }
};

// Only X1 is typed, so Continue is refused and closes the window; the reopening then shows the
// boxes empty rather than holding the earlier "3".
TEST_F(LineWindow, OpeningShowsEmptyBoxesAndDisablesTheMainWindow) {
  Open(true);
  Type(W().Edit_X1, "3");
  Ui().ExpectMessageBox(IDOK, "Line points outside limits or Entry Invalid.");
  W().Butn_Continue->Click();
  EXPECT_TRUE(Main().Enabled());
  Main().Line1->Click();
  EXPECT_TRUE(W().Visible());
  EXPECT_FALSE(Main().Enabled());
  EXPECT_EQ(W().Edit_X1->Text(), "");
  EXPECT_EQ(W().Lbl_X->Caption(), "X(cm):");
  EXPECT_EQ(W().Label4->Caption(), "Length(cm)");
  // Key 27 is Esc: it closes the window without drawing and gives the main window back.
  W().SimulateKeyDown(27);
  EXPECT_FALSE(W().Visible());
  EXPECT_TRUE(Main().Enabled());
  EXPECT_EQ(Main().objnum, 0);
}

TEST_F(LineWindow, ATypedLineByTwoPoints) {
  TForm_Nembrix& m = Main();
  Open(true);
  Type(W().Edit_X1, "0");
  Type(W().Edit_Y1, "2.5");
  // X2 equal to WorkWidth is accepted, so the upper bound is inclusive; the refused cases use
  // values just past it.
  Type(W().Edit_X2, std::to_string(m.WorkWidth));
  Type(W().Edit_Y2, "10");
  // The slot is read before Enter so the check can prove the line pushed exactly one undo step.
  const int32_t slotBefore = m.UndoSlot;
  W().SimulateKeyDown(13);  // Enter acts as Continue
  ASSERT_EQ(m.objnum, 1);
  EXPECT_EQ(m.UndoSlot, slotBefore + 1);
  const DrawingObject& o = ObjectArray[0];
  EXPECT_EQ(o.Type, ObjectType::Line);
  EXPECT_EQ((std::vector<int32_t>{o.X1, o.Y1, o.X2, o.Y2}),
            (std::vector<int32_t>{0, Cm(2.5), Cm(m.WorkWidth), Cm(10)}));
  EXPECT_EQ(o.Depth, m.DepthOfCut);
  EXPECT_EQ(o.ThreadType, 0);
  EXPECT_FALSE(W().Visible());
}

TEST_F(LineWindow, ATypedLineByAngleAndLength) {
  TForm_Nembrix& m = Main();
  // Keep Out is on, so the typed line takes depth -1000000 instead of the depth of cut; a typed
  // point below keeps DepthOfCut.
  m.KeepOutOn = 1;
  Open(false);
  Type(W().Edit_X, "5");
  Type(W().Edit_Y, "5");
  Type(W().Edit_Angle, "30");
  Type(W().Edit_Length, "4");
  W().Butn_Continue->Click();
  ASSERT_EQ(m.objnum, 1);
  const DrawingObject& o = ObjectArray[0];
  // From (5, 5) at 30 degrees and length 4 the end is x = 5 + 4·cos 30 ≈ 8.464 and y = 5 + 4·sin
  // 30 = 7.
  EXPECT_EQ((std::vector<int32_t>{o.X1, o.Y1, o.X2, o.Y2}),
            (std::vector<int32_t>{Cm(5), Cm(5), Cm(5 + 4 * std::sqrt(3.0) / 2), Cm(7)}));
  // Keep Out of Routing applies to a typed line.
  EXPECT_EQ(o.Depth, -1000000.0);
}

// A negative length points the line the other way; 360 degrees is accepted.
TEST_F(LineWindow, ANegativeLengthPointsBack) {
  Open(false);
  Type(W().Edit_X, "10");
  Type(W().Edit_Y, "5");
  Type(W().Edit_Angle, "360");
  Type(W().Edit_Length, "-3");
  W().Butn_Continue->Click();
  ASSERT_EQ(Main().objnum, 1);
  // At 360 degrees cos is 1, so a length of -3 from x = 10 ends at x = 7.
  EXPECT_EQ(ObjectArray[0].X2, Cm(7));
}

// Each field out of range, empty or not a number: the warning of its mode,
// nothing drawn, the window closed.
struct RefusedCase {
  const char* name;
  bool twoPoints;
  // Which four edits these fill depends on twoPoints.
  const char* boxes[4];  // x1, y1, x2, y2 or x, y, angle, length
};

class RefusedEntry : public LineWindow, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedEntry, IsWarnedAndDrawsNothing) {
  const RefusedCase& c = GetParam();
  Open(c.twoPoints);
  TEdit* two[4] = {W().Edit_X1, W().Edit_Y1, W().Edit_X2, W().Edit_Y2};
  TEdit* one[4] = {W().Edit_X, W().Edit_Y, W().Edit_Angle, W().Edit_Length};
  // The array of the chosen mode is picked, and the four texts go into its edits in order.
  for (int i = 0; i < 4; ++i) Type((c.twoPoints ? two : one)[i], c.boxes[i]);
  const int32_t slotBefore = Main().UndoSlot;
  Ui().ExpectMessageBox(IDOK, "Line points outside limits or Entry Invalid.");
  W().Butn_Continue->Click();
  EXPECT_EQ(Main().objnum, 0);
  EXPECT_EQ(Main().UndoSlot, slotBefore);
  // at(0) fails the test if no message box was shown at all.
  EXPECT_EQ(Ui().CallsOf(vcl::UiCall::MessageBox).at(0).caption, "      Warning !");
  EXPECT_FALSE(W().Visible());
  EXPECT_TRUE(Main().Enabled());
}

// clang-format off
const RefusedCase kRefused[] = {
  {"X1BelowZero", true, {"-0.0001", "1", "2", "2"}},
  {"Y1BelowZero", true, {"1", "-1", "2", "2"}},
  {"X2PastTheWidth", true, {"1", "1", "58.7001", "2"}},
  {"Y2PastTheHeight", true, {"1", "1", "2", "38.4001"}},
  {"EmptyBox", true, {"1", "", "2", "2"}},
  {"NotANumber", true, {"1", "1", "2,5", "2"}},
  {"StartOutside", false, {"-1", "1", "0", "2"}},
  {"AngleAbove360", false, {"1", "1", "360.5", "2"}},
  {"AngleBelowMinus360", false, {"1", "1", "-360.5", "2"}},
  {"EndPastTheWidth", false, {"58", "1", "0", "5"}},
  {"EmptyLength", false, {"1", "1", "0", ""}},
  {"LengthNotANumber", false, {"1", "1", "0", "abc"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, RefusedEntry, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

// Use Mouse forces "2 Points" and greys both groups until it is unticked.
TEST_F(LineWindow, UseMouseLocksTheModeAndArmsTheCommand) {
  TForm_Nembrix& m = Main();
  Open(false);
  W().ChkBox_UseMouse->SetChecked(true);
  EXPECT_TRUE(W().RadioButton1->Checked());
  EXPECT_FALSE(W().RadioButton2->Checked());
  EXPECT_FALSE(W().RadioButton2->Enabled());
  EXPECT_FALSE(W().Edit_X1->Enabled());
  EXPECT_FALSE(W().Edit_X->Enabled());
  W().ChkBox_UseMouse->SetChecked(false);
  EXPECT_TRUE(W().RadioButton2->Enabled());
  EXPECT_TRUE(W().Edit_X1->Enabled());
  // After unticking, the angle-and-length boxes stay grey because Use Mouse had forced "2 Points".
  EXPECT_FALSE(W().Edit_X->Enabled());
  W().ChkBox_UseMouse->SetChecked(true);
  // These are set so the check after Continue shows that arming the line command clears the other
  // command flags.
  m.eraseseg = m.oriset = 1;
  W().Butn_Continue->Click();
  EXPECT_EQ(m.drawline, 1);
  EXPECT_EQ(m.eraseseg + m.oriset + m.pt2set, 0);
  EXPECT_EQ(Tip(), "TIP : 'click to locate FIRST point of LINE'");
  EXPECT_EQ(m.objnum, 0);
  // Leaves the shared window with Use Mouse off for the tests that follow.
  W().ChkBox_UseMouse->SetChecked(false);
}

// Reuses Cm and the TearDown that hides the point window.
class PointWindow : public LineWindow {
 public:
  static TForm_PointParameters& P() { return *Form_PointParameters; }
  static void OpenPoint() {
    Main().Point1->Click();
    if (P().ChkBox_UseMouse->Checked()) P().ChkBox_UseMouse->SetChecked(false);
  }
};

TEST_F(PointWindow, ATypedPointTakesTheTapAndNotKeepOut) {
  TForm_Nembrix& m = Main();
  // The tap chosen in the main window is copied into the typed point.
  m.ThreadType = 7;
  m.KeepOutOn = 1;
  OpenPoint();
  P().Edit_X1->SetText("12.5");
  // Y equal to WorkHeight is accepted, as the inclusive bound.
  P().Edit_Y1->SetText(std::to_string(m.WorkHeight));
  P().Butn_Continue->Click();
  // Reset before the ASSERT, which returns early on failure and would otherwise leave the tap set.
  m.ThreadType = 0;
  ASSERT_EQ(m.objnum, 1);
  const DrawingObject& o = ObjectArray[0];
  EXPECT_EQ(o.Type, ObjectType::Point);
  EXPECT_EQ((std::vector<int32_t>{o.X1, o.Y1, o.X2, o.Y2}),
            (std::vector<int32_t>{Cm(12.5), Cm(m.WorkHeight), Cm(12.5), Cm(m.WorkHeight)}));
  EXPECT_EQ(o.ThreadType, 7);
  // Unlike a typed line, the point keeps the depth of cut even with Keep Out on.
  EXPECT_EQ(o.Depth, m.DepthOfCut);
}

TEST_F(PointWindow, APointOutsideTheWorkAreaIsRefused) {
  OpenPoint();
  P().Edit_X1->SetText("1");
  // 38.41 cm lies past the work height that the refused line cases put just under 38.4001.
  P().Edit_Y1->SetText("38.41");
  Ui().ExpectMessageBox(IDOK, "Point outside limits or Entry Invalid.");
  P().Butn_Continue->Click();
  EXPECT_EQ(Main().objnum, 0);
  EXPECT_TRUE(Main().Enabled());
}

// A full table takes no typed point: a message, and the drawing unchanged.
TEST_F(PointWindow, ATypedPointPastTheCapacityIsRefused) {
  TForm_Nembrix& m = Main();
  OpenPoint();
  P().Edit_X1->SetText("1");
  P().Edit_Y1->SetText("1");
  // The count is set after typing to make the table look full; the reset at the end runs even when
  // an EXPECT fails.
  m.objnum = Capacity;
  const int32_t slotBefore = m.UndoSlot;
  Ui().ExpectMessageBox(IDOK, "The drawing is full");
  P().Butn_Continue->Click();
  EXPECT_EQ(m.objnum, Capacity);
  EXPECT_EQ(m.UndoSlot, slotBefore);
  m.objnum = 0;
}

TEST_F(PointWindow, UseMouseArmsPointsByClicks) {
  TForm_Nembrix& m = Main();
  OpenPoint();
  P().ChkBox_UseMouse->SetChecked(true);
  EXPECT_FALSE(P().Edit_X1->Enabled());
  // With Use Mouse ticked, Enter arms point-by-click instead of creating a point.
  P().SimulateKeyDown(13);
  EXPECT_EQ(m.drawpoint, 1);
  EXPECT_EQ(Tip(), "TIP : 'click to CREATE POINT'");
  P().ChkBox_UseMouse->SetChecked(false);
  EXPECT_TRUE(P().Edit_X1->Enabled());
}

// In imperial units the boxes are inches, tested against the work area in inches.
TEST_F(PointWindow, ImperialValuesAreInches) {
  TForm_Nembrix& m = Main();
  m.Imperial1->Click();
  OpenPoint();
  EXPECT_EQ(P().Lbl_X->Caption(), "X(in):");
  P().Edit_X1->SetText("2");
  P().Edit_Y1->SetText("1");
  P().Butn_Continue->Click();
  // Metric is restored before the ASSERT so an early return cannot leave the unit set to inches.
  m.Metric1->Click();
  ASSERT_EQ(m.objnum, 1);
  // 2 in is stored as 28800 and 1 in as 14400, that is 14400 machine units per inch.
  EXPECT_EQ(ObjectArray[0].X1, 28800);
  EXPECT_EQ(ObjectArray[0].Y1, 14400);
}

}  // namespace
}  // namespace nembrix::testing
