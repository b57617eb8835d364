// Parabolas by clicks, as a person draws them: armed from Draw > Parabola with
// "Use Mouse", three points free or snapped, sideways, two points and a
// tangent, refused points, undo, and the drawing saved and opened again.
#include <cmath>

#include "commands/Form_ParabolicParameters.h"
#include "render/DrawSupport.h"
#include "tests/engine/engine_fixture.h"
#include "texts/MessageSlots.h"

namespace nembrix::testing {
namespace {

class ParabolasByClicks : public EngineTest {
 public:
  static TForm_ParabolicParameters& W() { return *Form_ParabolicParameters; }
  // Draw > Parabola, the Horizontal Parabola tick as asked, "Use Mouse"
  // ticked, Continue.
  static void Arm(bool sideways = false) {
    Main().Spine1->Click();
    if (W().CheckBox1HoriPara->Checked() != sideways) W().CheckBox1HoriPara->SetChecked(sideways);
    if (!W().ChkBox_UseMouse->Checked()) W().ChkBox_UseMouse->SetChecked(true);
    W().Butn_Continue->Click();
  }
  static void Snap(bool on) {
    if (bool(Main().snapon) != on) key(114);
  }
  static void TangentMode(bool on) {
    if (bool(Main().TwoPointsTangentOn) != on) Main().Tangent2pts1->Click();
  }
  void TearDown() override {
    Snap(false);
    TangentMode(false);
    Main().snapgrid = 0;
    W().ChkBox_UseMouse->SetChecked(false);
    W().CheckBox1HoriPara->SetChecked(false);
    W().Hide();
    EngineTest::TearDown();
  }
};

// y = a x² + b x + c through three points, computed here.
struct HandParabola {
  double a, b, c;
};
HandParabola Through(double x1, double y1, double x2, double y2, double x3, double y3) {
  const double d = (x1 - x2) * (x1 - x3) * (x2 - x3);
  return {(x3 * (y2 - y1) + x2 * (y1 - y3) + x1 * (y3 - y2)) / d,
          (x3 * x3 * (y1 - y2) + x2 * x2 * (y3 - y1) + x1 * x1 * (y2 - y3)) / d,
          (x2 * x3 * (x2 - x3) * y1 + x3 * x1 * (x3 - x1) * y2 + x1 * x2 * (x1 - x2) * y3) / d};
}
void ExpectCoefficients(const DrawingObject& o, const HandParabola& h) {
  EXPECT_NEAR(o.CoefA, h.a, 1e-9 * std::fabs(h.a) + 1e-15);
  EXPECT_NEAR(o.CoefB, h.b, 1e-9 * std::fabs(h.b) + 1e-12);
  EXPECT_NEAR(o.CoefC, h.c, 1e-9 * std::fabs(h.c) + 1e-9);
}

// The ends are stored left to right whatever the click order; the second
// click is always the middle point.
TEST_F(ParabolasByClicks, ThreeClicksDrawOneParabolaThatUndoesSavesAndOpens) {
  TForm_Nembrix& m = Main();
  m.Canvas()->SetSize(1000, 700, draw::Background());
  const int orders[2][6] = {{100, 300, 200, 150, 350, 300}, {350, 300, 200, 150, 100, 300}};
  for (const auto& c : orders) {
    m.varinitnewcadobjects();
    Arm();
    EXPECT_TRUE(m.drawspline);
    EXPECT_EQ(Tip(), "TIP : 'click to locate FIRST point of PARABOLA'");
    const int32_t slotBefore = m.UndoSlot;
    clickAt(c[0], c[1]);
    EXPECT_EQ(Tip(), "TIP : 'click to locate SECOND point of PARABOLA'");
    EXPECT_EQ(m.Marker1X, double(c[0]));
    clickAt(c[2], c[3]);
    EXPECT_EQ(Tip(), "TIP : 'click to locate THIRD point of PARABOLA'");
    EXPECT_EQ(m.Marker2Y, double(c[3]));
    EXPECT_EQ(m.objnum, 0);
    clickAt(c[4], c[5]);
    EXPECT_EQ(Tip(), "TIP : 'click to locate FIRST point of PARABOLA'");
    ASSERT_EQ(m.objnum, 1);
    EXPECT_EQ(m.UndoSlot, slotBefore + 1);
    EXPECT_EQ(m.oriset + m.pt2set, 0);
    EXPECT_EQ(m.Marker1X, -1.0);
    EXPECT_EQ(m.Marker2X, -1.0);
    const DrawingObject& o = ObjectArray[0];
    EXPECT_EQ(o.Type, ObjectType::Spline);
    EXPECT_EQ((std::vector<int32_t>{o.X1, o.Y1, o.X3, o.Y3, o.X2, o.Y2}),
              (std::vector<int32_t>{Units(100), Units(300), Units(200), Units(150), Units(350), Units(300)}));
    ExpectCoefficients(o, Through(Units(100), Units(300), Units(200), Units(150), Units(350), Units(300)));
    EXPECT_EQ(o.Depth, m.DepthOfCut);
    EXPECT_EQ(o.DrillDiameter, m.DrillDiameter);
    EXPECT_EQ(o.ThreadType, 0);
    // The curve shows through its middle point and its ends.
    EXPECT_EQ(m.Canvas()->Pixel(200, 150), draw::NormalRed());
    EXPECT_EQ(m.Canvas()->Pixel(100, 300), draw::NormalRed());
  }

  TempDir dir;
  ASSERT_TRUE(m.writecadfilefunc(dir.file("parabola.cad")));
  const DrawingObject drawn = ObjectArray[0];
  m.Undo2->Click();
  EXPECT_EQ(m.objnum, 0);
  ASSERT_TRUE(m.readcadfilefunc(dir.file("parabola.cad")));
  ASSERT_EQ(m.objnum, 1);
  // The file keeps the coefficients to 20 decimals.
  DrawingObject read = ObjectArray[0];
  EXPECT_NEAR(read.CoefA, drawn.CoefA, 1e-18);
  EXPECT_NEAR(read.CoefB, drawn.CoefB, 1e-15);
  EXPECT_NEAR(read.CoefC, drawn.CoefC, 1e-9);
  read.CoefA = drawn.CoefA, read.CoefB = drawn.CoefB, read.CoefC = drawn.CoefC;
  EXPECT_EQ(read, drawn);
}

// Points that make no parabola: the message, nothing appended, no undo step,
// and the next click is a first point again. Sideways, two points sharing a y
// are refused.
TEST_F(ParabolasByClicks, PointsWithoutAParabolaAreRefused) {
  TForm_Nembrix& m = Main();
  struct Case {
    bool sideways;
    int p[6];
  } cases[] = {
      {false, {100, 100, 100, 200, 300, 100}},  // first and second share an x
      {false, {100, 100, 200, 200, 100, 300}},  // first and third share an x
      {false, {100, 200, 200, 200, 300, 200}},  // all at one height
      {false, {100, 100, 200, 200, 300, 300}},  // on one sloping line
      {true, {100, 200, 200, 200, 300, 400}},   // sideways, two share a y
  };
  for (const Case& c : cases) {
    Arm(c.sideways);
    const int32_t slotBefore = m.UndoSlot;
    clickAt(c.p[0], c.p[1]);
    clickAt(c.p[2], c.p[3]);
    Ui().ExpectMessageBox(IDOK, "Invalid parabolic points.");
    clickAt(c.p[4], c.p[5]);
    EXPECT_EQ(Ui().Calls().back().caption, "      Warning !");
    EXPECT_EQ(m.objnum, 0) << c.p[0] << "," << c.p[1] << " " << c.p[4] << "," << c.p[5];
    EXPECT_EQ(m.UndoSlot, slotBefore);
    EXPECT_EQ(m.oriset + m.pt2set, 0);
    EXPECT_EQ(m.Marker1X, -1.0);
  }
  clickAt(400, 100);
  EXPECT_EQ(Tip(), "TIP : 'click to locate SECOND point of PARABOLA'");
}

// With Horizontal Parabola ticked the parabola opens sideways: x as a function
// of y, stored turned by -90 degrees. Keep Out does not apply to parabolas.
TEST_F(ParabolasByClicks, ASidewaysParabola) {
  TForm_Nembrix& m = Main();
  m.KeepOut1->Click();
  Arm(true);
  EXPECT_EQ(m.HorizontalParabola, 1);
  clickAt(300, 100);
  clickAt(150, 200);
  clickAt(300, 350);
  m.KeepOut1->Click();
  ASSERT_EQ(m.objnum, 1);
  const DrawingObject& o = ObjectArray[0];
  EXPECT_EQ(o.Type, ObjectType::RotatedSpline);
  EXPECT_EQ(o.Radius, -324000);
  EXPECT_EQ(o.Depth, m.DepthOfCut);
  // In its own frame it is the parabola through the exchanged points with
  // its vertex at the pivot: the same leading coefficient.
  const HandParabola h = Through(Units(100), Units(300), Units(200), Units(150), Units(350), Units(300));
  EXPECT_NEAR(o.CoefA, h.a, 1e-3 * std::fabs(h.a));
}

// Each click may snap to a different kind of object: a circle's centre, a
// line's midpoint, a point object.
TEST_F(ParabolasByClicks, SnappedPointsOfDifferentObjects) {
  TForm_Nembrix& m = Main();
  Add(ObjectType::Circle, 150, 300, 200, 300);
  AddLine(300, 100, 500, 100);
  Add(ObjectType::Point, 600, 300, 600, 300);
  OnlySnapSwitches({&TForm_Nembrix::snapmidpoint, &TForm_Nembrix::snapcenter, &TForm_Nembrix::snappoint});
  Arm();
  Snap(true);
  clickAt(152, 302);
  EXPECT_EQ(Tip(), Slot(TipParabolaSecondPointFromCircle));
  EXPECT_EQ(m.oriset, 1);
  EXPECT_EQ(m.Marker1X, Units(150) * Converter.PixelsPerUnit);
  clickAt(405, 102);
  EXPECT_EQ(Tip(), Slot(TipParabolaThirdPointFromLine));
  EXPECT_EQ(m.pt2set, 1);
  const int32_t slotBefore = m.UndoSlot;
  clickAt(598, 301);
  EXPECT_EQ(Tip(), Slot(TipParabolaFirstPointFromPoint));
  ASSERT_EQ(m.objnum, 4);
  EXPECT_EQ(m.UndoSlot, slotBefore + 1);
  const DrawingObject& o = ObjectArray[3];
  EXPECT_EQ((std::vector<int32_t>{o.X1, o.Y1, o.X3, o.Y3, o.X2, o.Y2}),
            (std::vector<int32_t>{Units(150), Units(300), Units(400), Units(100), Units(600), Units(300)}));
  EXPECT_EQ(m.oriset + m.pt2set, 0);
  EXPECT_EQ(m.Marker2X, -1.0);
}

// Two ends and a tangent: the third click, also with object snap off, takes
// the line under the cursor, whose slope the parabola has at its first end;
// the middle point sits at the mean abscissa of the ends, on the curve.
TEST_F(ParabolasByClicks, TwoPointsAndATangentLine) {
  TForm_Nembrix& m = Main();
  AddLine(600, 100, 800, 300);  // slope 1
  OnlySnapSwitches({&TForm_Nembrix::snapendpoint});
  TangentMode(true);
  Arm();
  EXPECT_EQ(Tip(), "TIP : 'click to locate FIRST endpoint of PARABOLA'");
  clickAt(100, 400);
  EXPECT_EQ(Tip(), "TIP : 'click to locate SECOND endpoint of PARABOLA'");
  clickAt(500, 300);
  EXPECT_EQ(Tip(), "TIP : 'click on OBJECT to define tangent of PARABOLA's FIRST endpoint'");
  const int32_t slotBefore = m.UndoSlot;
  clickAt(702, 199);
  EXPECT_EQ(Tip(), "TIP : 'click to locate FIRST endpoint of PARABOLA'");
  ASSERT_EQ(m.objnum, 2);
  EXPECT_EQ(m.UndoSlot, slotBefore + 1);
  EXPECT_EQ(m.oriset + m.pt2set, 0);
  const DrawingObject& o = ObjectArray[1];
  const double ax = Units(100), ay = Units(400), bx = Units(500), by = Units(300);
  const double a = ((ay - by) - (ax - bx)) / -((ax - bx) * (ax - bx)), b = 1 - 2 * a * ax, c = ay - a * ax * ax - b * ax;
  const double mx = (ax + bx) / 2;
  EXPECT_EQ((std::vector<int32_t>{o.X1, o.Y1, o.X2, o.Y2}),
            (std::vector<int32_t>{Units(100), Units(400), Units(500), Units(300)}));
  EXPECT_EQ(o.X3, std::lround(mx));
  EXPECT_NEAR(o.Y3, a * mx * mx + b * mx + c, 0.5);
  EXPECT_NEAR(2 * o.CoefA * ax + o.CoefB, 1.0, 1e-3);
}

// Objects that give no tangent, and ends on one vertical line: the tangent
// message, nothing appended, no undo step, back at the first end.
TEST_F(ParabolasByClicks, RefusedTangents) {
  TForm_Nembrix& m = Main();
  struct Case {
    const char* name;
    int32_t type;
    int o[4];
    int a[2], b[2], pick[2];
  } cases[] = {
      {"level line", ObjectType::Line, {600, 200, 800, 200}, {100, 400}, {500, 300}, {700, 202}},
      {"plumb line", ObjectType::Line, {700, 100, 700, 300}, {100, 400}, {500, 300}, {702, 200}},
      {"end level with a circle's centre", ObjectType::Circle, {300, 400, 400, 400}, {100, 400}, {500, 300},
       {402, 400}},
      {"ends on one vertical line", ObjectType::Line, {600, 100, 800, 300}, {100, 400}, {100, 200}, {702, 199}},
  };
  for (const Case& c : cases) {
    m.varinitnewcadobjects();
    OnlySnapSwitches({&TForm_Nembrix::snapendpoint});
    TangentMode(true);
    Add(c.type, c.o[0], c.o[1], c.o[2], c.o[3]);
    Arm();
    clickAt(c.a[0], c.a[1]);
    clickAt(c.b[0], c.b[1]);
    const int32_t slotBefore = m.UndoSlot;
    Ui().ExpectMessageBox(IDOK, "Invalid parabola tangent or points.");
    clickAt(c.pick[0], c.pick[1]);
    ASSERT_FALSE(Ui().Calls().empty()) << c.name;
    EXPECT_EQ(Ui().Calls().back().caption, "      Warning !") << c.name;
    EXPECT_EQ(m.objnum, 1) << c.name;
    EXPECT_EQ(m.UndoSlot, slotBefore) << c.name;
    EXPECT_EQ(m.oriset + m.pt2set, 0) << c.name;
    EXPECT_EQ(Tip(), "TIP : 'click to locate FIRST endpoint of PARABOLA'") << c.name;
  }
}

// Under grid snap the free clicks take the grid node, and the tangent click is
// no step of the command: the nothing-selected beeps, nothing appended, the
// ends kept.
TEST_F(ParabolasByClicks, GridSnapTakesTheNodeAndNoTangent) {
  TForm_Nembrix& m = Main();
  AddLine(600, 100, 800, 300);
  TangentMode(true);
  Arm();
  OnlySnapSwitches({&TForm_Nembrix::snapgrid, &TForm_Nembrix::snapendpoint});
  Snap(true);
  clickAt(113, 387);
  EXPECT_EQ(m.ClickPoint1X, Units(110));
  EXPECT_EQ(m.ClickPoint1Y, Units(390));
  clickAt(502, 298);
  const int beeps = Ui().Beeps();
  clickAt(702, 199);
  EXPECT_EQ(Ui().Beeps(), beeps + 3);
  EXPECT_EQ(m.objnum, 1);
  EXPECT_EQ(m.oriset + m.pt2set, 2);
}

}  // namespace
}  // namespace nembrix::testing
