// The Parabolic Parameters window as a person fills it: a parabola typed by
// three points, the range test of every field with its warning, the
// Horizontal Parabola option, and Use Mouse arming the parabola command.
#include <cmath>
#include <string>
#include <vector>

#include "commands/Form_ParabolicParameters.h"
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {
namespace {

class ParabolaWindow : public EngineTest {
 public:
  static TForm_ParabolicParameters& W() { return *Form_ParabolicParameters; }
  // Draw > Parabola, Use Mouse off.
  static void Open() {
    Main().Spine1->Click();
    if (W().ChkBox_UseMouse->Checked()) W().ChkBox_UseMouse->SetChecked(false);
  }
  static void Type(const std::vector<std::string>& v) {
    TEdit* boxes[] = {W().Edit_X1, W().Edit_Y1, W().Edit_X2, W().Edit_Y2, W().Edit_X3, W().Edit_Y3};
    for (size_t i = 0; i < v.size(); ++i) boxes[i]->SetText(v[i]);
  }
  static int32_t Cm(double cm) { return int32_t(std::lround(cm * Converter.UnitsPerCm)); }
  void TearDown() override {
    W().ChkBox_UseMouse->SetChecked(false);
    W().CheckBox1HoriPara->SetChecked(false);
    if (Main().TwoPointsTangentOn) Main().Tangent2pts1->Click();
    W().Hide();
    EngineTest::TearDown();
  }
};

TEST_F(ParabolaWindow, OpeningShowsEmptyBoxes) {
  Open();
  Type({"3"});
  W().SimulateKeyDown(27);
  EXPECT_FALSE(W().Visible());
  EXPECT_TRUE(Main().Enabled());
  Main().Spine1->Click();
  EXPECT_TRUE(W().Visible());
  EXPECT_FALSE(Main().Enabled());
  EXPECT_EQ(W().Caption(), "Parabolic Parameters");
  EXPECT_EQ(W().Edit_X1->Text(), "");
  EXPECT_TRUE(W().Edit_Y3->Enabled());
  EXPECT_EQ(Main().objnum, 0);
}

// A typed parabola: one record from its ends and middle point, one undo step,
// the depth of cut also while Keep Out is on.
TEST_F(ParabolaWindow, ATypedParabolaByThreePoints) {
  TForm_Nembrix& m = Main();
  m.KeepOut1->Click();
  Open();
  Type({"8", "5", "5", "2", "2", "5"});
  const int32_t slotBefore = m.UndoSlot;
  W().SimulateKeyDown(13);
  m.KeepOut1->Click();
  ASSERT_EQ(m.objnum, 1);
  EXPECT_EQ(m.UndoSlot, slotBefore + 1);
  EXPECT_FALSE(W().Visible());
  const DrawingObject& o = ObjectArray[0];
  EXPECT_EQ(o.Type, ObjectType::Spline);
  EXPECT_EQ((std::vector<int32_t>{o.X1, o.Y1, o.X3, o.Y3, o.X2, o.Y2}),
            (std::vector<int32_t>{Cm(2), Cm(5), Cm(5), Cm(2), Cm(8), Cm(5)}));
  // y = a (x - 5 cm)² + 2 cm with a = 3 cm / (3 cm)², to the rounding of
  // the points to machine units; the fit passes through all three.
  const double a = 1.0 / (3 * Converter.UnitsPerCm);
  EXPECT_NEAR(o.CoefA, a, 1e-3 * a);
  for (auto [x, y] : {std::pair{o.X1, o.Y1}, std::pair{o.X3, o.Y3}, std::pair{o.X2, o.Y2}})
    EXPECT_NEAR(o.CoefA * x * x + o.CoefB * x + o.CoefC, y, 1e-6);
  EXPECT_EQ(o.Depth, m.DepthOfCut);
  EXPECT_EQ(o.DrillDiameter, m.DrillDiameter);
  EXPECT_EQ(o.ThreadType, 0);
}

// Each invalid entry gets its warning; nothing is created and no undo step is
// pushed.
TEST_F(ParabolaWindow, InvalidEntriesAreRefused) {
  TForm_Nembrix& m = Main();
  struct Case {
    std::vector<std::string> v;
    const char* message;
  } cases[] = {
      {{"2", "5", "5", "", "8", "5"}, "Parabola points outside limits or Entry Invalid."},      // empty box
      {{"2", "5", "5", "2", "eight", "5"}, "Parabola points outside limits or Entry Invalid."},  // not a number
      {{"-1", "5", "5", "2", "8", "5"}, "Parabola points outside limits or Entry Invalid."},    // left of the area
      {{"2", "5", "5", "2", "8", "1000"}, "Parabola points outside limits or Entry Invalid."},  // above the area
      {{"2", "5", "2", "2", "8", "5"}, "Invalid parabolic points."},                            // one x twice
      {{"2", "5", "5", "5", "8", "5"}, "Invalid parabolic points."},                            // one height
  };
  for (const Case& c : cases) {
    Open();
    Type(c.v);
    const int32_t slotBefore = m.UndoSlot;
    Ui().ExpectMessageBox(IDOK, c.message);
    W().Butn_Continue->Click();
    EXPECT_EQ(Ui().Calls().back().caption, "      Warning !");
    EXPECT_EQ(m.objnum, 0) << c.v[0] << " " << c.v[3];
    EXPECT_EQ(m.UndoSlot, slotBefore);
    EXPECT_FALSE(W().Visible());
    EXPECT_TRUE(m.Enabled());
  }
}

// The main window's option follows the tick, and a typed parabola opens
// sideways with it; File > New unticks the box and clears the option.
TEST_F(ParabolaWindow, HorizontalParabolaFollowsTheTick) {
  TForm_Nembrix& m = Main();
  Open();
  W().CheckBox1HoriPara->SetChecked(true);
  EXPECT_EQ(m.HorizontalParabola, 1);
  Type({"5", "8", "2", "5", "5", "2"});
  W().Butn_Continue->Click();
  ASSERT_EQ(m.objnum, 1);
  EXPECT_EQ(ObjectArray[0].Type, ObjectType::RotatedSpline);
  EXPECT_EQ(ObjectArray[0].Radius, -324000);
  Open();
  EXPECT_TRUE(W().CheckBox1HoriPara->Checked());
  W().SimulateKeyDown(27);

  Ui().ExpectMessageBox(IDNO);  // the unsaved parabola is not saved
  m.New1->Click();
  EXPECT_FALSE(W().CheckBox1HoriPara->Checked());
  EXPECT_EQ(m.HorizontalParabola, 0);
}

// Use Mouse arms the parabola command at Continue, with every other command
// cleared; ticked and closed with Esc, it arms nothing. With two points and a
// tangent the tip asks for the first endpoint.
TEST_F(ParabolaWindow, UseMouseArmsOnlyWhenTheUserContinues) {
  TForm_Nembrix& m = Main();
  Open();
  W().ChkBox_UseMouse->SetChecked(true);
  EXPECT_FALSE(W().Edit_X1->Enabled());
  W().SimulateKeyDown(27);
  EXPECT_FALSE(m.drawspline);

  m.drawline = 1;
  Main().Spine1->Click();
  W().Butn_Continue->Click();
  EXPECT_TRUE(m.drawspline);
  EXPECT_FALSE(m.drawline);
  EXPECT_EQ(Tip(), "TIP : 'click to locate FIRST point of PARABOLA'");

  m.Tangent2pts1->Click();
  Main().Spine1->Click();
  W().Butn_Continue->Click();
  EXPECT_TRUE(m.drawspline);
  EXPECT_EQ(Tip(), "TIP : 'click to locate FIRST endpoint of PARABOLA'");

  Main().Spine1->Click();
  W().ChkBox_UseMouse->SetChecked(false);
  EXPECT_TRUE(W().Edit_X1->Enabled());
}

}  // namespace
}  // namespace nembrix::testing
