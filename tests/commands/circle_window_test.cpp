// The Circle Parameters window as a person fills it: an arc typed by centre,
// radius and angles or by three points, the range test of every field with its
// warning, and Use Mouse arming the arc or the circle command.
#include <cmath>
#include <string>
#include <vector>

#include "commands/Form_CircleParameters.h"
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {
namespace {

class CircleWindow : public EngineTest {
 public:
  static TForm_CircleParameters& W() { return *Form_CircleParameters; }
  // Draw > Circle, Arc, the mode chosen, Use Mouse off.
  static void Open(bool threePoints) {
    Main().Arc1->Click();
    if (W().ChkBox_UseMouse->Checked()) W().ChkBox_UseMouse->SetChecked(false);
    (threePoints ? W().RadBut_3Points : W().RadBut_CenterPointRadius)->SetChecked(true);
  }
  static void Type(std::initializer_list<std::pair<TEdit*, std::string>> boxes) {
    for (const auto& [box, text] : boxes) box->SetText(text);
  }
  static void TypeCentre(const std::string& x, const std::string& y, const std::string& r, const std::string& b,
                         const std::string& e) {
    Type({{W().Edit_XCenter, x}, {W().Edit_YCenter, y}, {W().Edit_Radius, r}, {W().Edit_BeginAngle, b},
          {W().Edit_EndAngle, e}});
  }
  static int32_t Cm(double cm) { return int32_t(std::lround(cm * Converter.UnitsPerCm)); }
  void TearDown() override {
    W().ChkBox_UseMouse->SetChecked(false);
    W().Hide();
    EngineTest::TearDown();
  }
};

TEST_F(CircleWindow, OpeningShowsEmptyBoxesOfTheSelectedModeOnly) {
  Open(false);
  Type({{W().Edit_XCenter, "3"}});
  W().SimulateKeyDown(27);
  EXPECT_FALSE(W().Visible());
  EXPECT_TRUE(Main().Enabled());
  Main().Arc1->Click();
  EXPECT_TRUE(W().Visible());
  EXPECT_FALSE(Main().Enabled());
  EXPECT_EQ(W().Caption(), "Circle Parameters");
  EXPECT_EQ(W().Edit_XCenter->Text(), "");
  EXPECT_TRUE(W().RadBut_CenterPointRadius->Checked());
  EXPECT_TRUE(W().Edit_Radius->Enabled());
  EXPECT_FALSE(W().Edit_X1->Enabled());
  W().RadBut_3Points->SetChecked(true);
  EXPECT_TRUE(W().Edit_Y3->Enabled());
  EXPECT_FALSE(W().Edit_EndAngle->Enabled());
  EXPECT_EQ(Main().objnum, 0);
}

// Begin 270 and end 90 are exchanged: the arc runs from 90 to 270 degrees.
// Begin 0 and end 360 give a full circle. Keep Out gives the keep-out depth.
TEST_F(CircleWindow, ATypedArcByCentreRadiusAndAngles) {
  TForm_Nembrix& m = Main();
  struct Case {
    const char *begin, *end;
    bool keepOut;
    double b, e;
  } cases[] = {{"270", "90", false, 90, 270}, {"0", "360", true, 0, 360}, {"-90", "90", false, -90, 90}};
  for (const Case& c : cases) {
    if (c.keepOut) m.KeepOut1->Click();
    Open(false);
    TypeCentre("10", "8", "5", c.begin, c.end);
    const int32_t before = m.objnum, slotBefore = m.UndoSlot;
    W().SimulateKeyDown(13);
    if (c.keepOut) m.KeepOut1->Click();
    ASSERT_EQ(m.objnum, before + 1) << c.begin;
    EXPECT_EQ(m.UndoSlot, slotBefore + 1);
    const DrawingObject& o = ObjectArray[before];
    const double k = 3.14159265359 / 180.0;
    EXPECT_EQ(o.Type, ObjectType::Circle);
    EXPECT_EQ((std::vector<int32_t>{o.X3, o.Y3, o.Radius, o.StartAngle, o.EndAngle}),
              (std::vector<int32_t>{Cm(10), Cm(8), Cm(5), int32_t(c.b * 3600), int32_t(c.e * 3600)}));
    EXPECT_EQ((std::vector<int32_t>{o.X1, o.Y1, o.X2, o.Y2}),
              (std::vector<int32_t>{Cm(10 + 5 * std::cos(c.b * k)), Cm(8 + 5 * std::sin(c.b * k)),
                                    Cm(10 + 5 * std::cos(c.e * k)), Cm(8 + 5 * std::sin(c.e * k))}));
    EXPECT_EQ(o.Depth, c.keepOut ? -1000000.0 : m.DepthOfCut);
    EXPECT_EQ(o.DrillDiameter, m.DrillDiameter);
  }
}

// A large radius whose arc leaves the work area between its ends is taken
// when both ends and the centre lie inside.
TEST_F(CircleWindow, OnlyTheEndsAndTheCentreAreRangeTested) {
  Open(false);
  TypeCentre("1", "1", "1", "0", "90");
  W().Butn_Continue->Click();
  EXPECT_EQ(Main().objnum, 1);
}

// Each invalid entry gets the window's warning; nothing is created and no
// undo step is pushed. An arc that begins where it ends was stored as an
// object of no length.
TEST_F(CircleWindow, InvalidCentreEntriesAreRefused) {
  TForm_Nembrix& m = Main();
  const std::vector<std::vector<std::string>> entries = {
      {"", "5", "2", "0", "90"},      // empty box
      {"5", "x", "2", "0", "90"},     // not a number
      {"5", "5", "2", "400", "90"},   // begin outside -360 .. 360
      {"5", "5", "2", "0", "-361"},   // end outside
      {"5", "5", "0", "0", "90"},     // no radius
      {"5", "5", "-2", "0", "90"},    // negative radius
      {"5", "5", "2", "90", "90"},    // begin equals end: an arc of no length
      {"5", "5", "2", "90", "90.0001"},  // the same angle to the second of arc kept
      {"1", "5", "2", "90", "180"},   // end point left of the work area
      {"-1", "5", "0.5", "0", "90"},  // centre outside
  };
  for (const auto& v : entries) {
    Open(false);
    TypeCentre(v[0], v[1], v[2], v[3], v[4]);
    const int32_t slotBefore = m.UndoSlot;
    Ui().ExpectMessageBox(IDOK, "Circle points outside limits or Entry Invalid.");
    W().Butn_Continue->Click();
    EXPECT_EQ(Ui().Calls().back().caption, "      Warning !");
    EXPECT_EQ(m.objnum, 0) << v[0] << " " << v[2] << " " << v[3];
    EXPECT_EQ(m.UndoSlot, slotBefore);
    EXPECT_FALSE(W().Visible());
    EXPECT_TRUE(m.Enabled());
  }
}

TEST_F(CircleWindow, ATypedArcByThreePoints) {
  TForm_Nembrix& m = Main();
  Open(true);
  Type({{W().Edit_X1, "2"}, {W().Edit_Y1, "5"}, {W().Edit_X2, "5"}, {W().Edit_Y2, "2"}, {W().Edit_X3, "8"},
        {W().Edit_Y3, "5"}});
  const int32_t slotBefore = m.UndoSlot;
  W().Butn_Continue->Click();
  ASSERT_EQ(m.objnum, 1);
  EXPECT_EQ(m.UndoSlot, slotBefore + 1);
  const DrawingObject& o = ObjectArray[0];
  // Centre (5, 5), radius 3; from (2, 5) at 180 degrees through (5, 2) at 270
  // to (8, 5) at 360.
  EXPECT_EQ((std::vector<int32_t>{o.X3, o.Y3, o.Radius}), (std::vector<int32_t>{Cm(5), Cm(5), Cm(3)}));
  EXPECT_EQ((std::vector<int32_t>{o.X1, o.Y1, o.X2, o.Y2}), (std::vector<int32_t>{Cm(2), Cm(5), Cm(8), Cm(5)}));
  EXPECT_EQ(((o.StartAngle % 1296000) + 1296000) % 1296000, 648000);
  EXPECT_EQ(o.EndAngle - o.StartAngle, 648000);
}

TEST_F(CircleWindow, InvalidThreePointEntriesAreRefused) {
  TForm_Nembrix& m = Main();
  struct Case {
    std::vector<std::string> v;
    const char* message;
  } cases[] = {
      {{"2", "5", "5", "", "8", "5"}, "Circle points outside limits or Entry Invalid."},
      {{"2", "5", "5", "2", "8", "1000"}, "Circle points outside limits or Entry Invalid."},
      {{"2", "2", "4", "4", "6", "6"}, "Invalid circle points."},
      {{"2", "2", "4", "4", "2", "2"}, "Invalid circle points."},
  };
  for (const Case& c : cases) {
    Open(true);
    Type({{W().Edit_X1, c.v[0]}, {W().Edit_Y1, c.v[1]}, {W().Edit_X2, c.v[2]}, {W().Edit_Y2, c.v[3]},
          {W().Edit_X3, c.v[4]}, {W().Edit_Y3, c.v[5]}});
    const int32_t slotBefore = m.UndoSlot;
    Ui().ExpectMessageBox(IDOK, c.message);
    W().Butn_Continue->Click();
    EXPECT_EQ(m.objnum, 0);
    EXPECT_EQ(m.UndoSlot, slotBefore);
  }
}

// Use Mouse arms the command of the selected mode only at Continue, with every
// other command cleared; ticked and closed with Esc, it arms nothing.
TEST_F(CircleWindow, UseMouseArmsOnlyWhenTheUserContinues) {
  TForm_Nembrix& m = Main();
  Open(false);
  W().ChkBox_UseMouse->SetChecked(true);
  EXPECT_FALSE(W().Edit_XCenter->Enabled());
  EXPECT_FALSE(W().Edit_X1->Enabled());
  EXPECT_FALSE(m.drawcircle);
  W().SimulateKeyDown(27);
  EXPECT_FALSE(m.drawcircle || m.drawarc);

  m.drawline = 1;
  Main().Arc1->Click();
  W().RadBut_3Points->SetChecked(true);
  W().Butn_Continue->Click();
  EXPECT_TRUE(m.drawarc);
  EXPECT_FALSE(m.drawline || m.drawcircle);
  EXPECT_EQ(Tip(), "TIP : 'click to locate FIRST point of ARC'");

  Main().Arc1->Click();
  W().RadBut_CenterPointRadius->SetChecked(true);
  W().Butn_Continue->Click();
  EXPECT_TRUE(m.drawcircle);
  EXPECT_FALSE(m.drawarc);
  EXPECT_EQ(Tip(), "TIP : 'click to locate CENTER point of CIRCLE'");

  // Unticked again, the boxes of the selected mode come back.
  Main().Arc1->Click();
  W().ChkBox_UseMouse->SetChecked(false);
  EXPECT_TRUE(W().Edit_XCenter->Enabled());
  EXPECT_FALSE(W().Edit_X1->Enabled());
}

}  // namespace
}  // namespace nembrix::testing
