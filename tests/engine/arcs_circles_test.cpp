// Arcs and circles by clicks, as a person draws them: armed from Draw >
// Circle, Arc with "Use Mouse", free and snapped points, refused points,
// undo, and the drawing saved and opened again.
#include <cmath>

#include "commands/Form_CircleParameters.h"
#include "render/DrawSupport.h"
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {
namespace {

class ArcsByClicks : public EngineTest {
 public:
  static TForm_CircleParameters& W() { return *Form_CircleParameters; }
  // Draw > Circle, Arc, the mode chosen, "Use Mouse" ticked, Continue.
  static void Arm(bool threePoints) {
    Main().Arc1->Click();
    (threePoints ? W().RadBut_3Points : W().RadBut_CenterPointRadius)->SetChecked(true);
    if (!W().ChkBox_UseMouse->Checked()) W().ChkBox_UseMouse->SetChecked(true);
    W().Butn_Continue->Click();
  }
  static void Snap(bool on) {
    if (bool(Main().snapon) != on) key(114);
  }
  void TearDown() override {
    Snap(false);
    Main().snapgrid = 0;
    W().ChkBox_UseMouse->SetChecked(false);
    W().Hide();
    EngineTest::TearDown();
  }
};

// The arc through three machine points, computed here: centre, radius, and
// the angles (degrees) of the end where it starts and of the end where it
// stops, running counter-clockwise through the middle point.
struct HandArc {
  double cx, cy, r, start, sweep;
  double sx, sy, ex, ey;
};
HandArc ArcThrough(double x1, double y1, double x2, double y2, double x3, double y3) {
  const double d = 2 * (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2));
  const double s1 = x1 * x1 + y1 * y1, s2 = x2 * x2 + y2 * y2, s3 = x3 * x3 + y3 * y3;
  HandArc a{};
  a.cx = (s1 * (y2 - y3) + s2 * (y3 - y1) + s3 * (y1 - y2)) / d;
  a.cy = (s1 * (x3 - x2) + s2 * (x1 - x3) + s3 * (x2 - x1)) / d;
  a.r = std::hypot(x1 - a.cx, y1 - a.cy);
  auto deg = [&](double x, double y) {
    const double t = std::atan2(y - a.cy, x - a.cx) * 180.0 / M_PI;
    return t < 0 ? t + 360 : t;
  };
  auto ccw = [](double from, double to) { return std::fmod(to - from + 720.0, 360.0); };
  const double a1 = deg(x1, y1), a2 = deg(x2, y2), a3 = deg(x3, y3);
  const bool fromFirst = ccw(a1, a2) < ccw(a1, a3);
  a.start = fromFirst ? a1 : a3;
  a.sweep = fromFirst ? ccw(a1, a3) : ccw(a3, a1);
  a.sx = fromFirst ? x1 : x3, a.sy = fromFirst ? y1 : y3;
  a.ex = fromFirst ? x3 : x1, a.ey = fromFirst ? y3 : y1;
  return a;
}

// The record holds the hand arc: centre and radius to the unit, the ends in
// order, the angles to 1/3600 degree (the start may differ by whole turns).
void ExpectArc(const DrawingObject& o, const HandArc& a) {
  EXPECT_EQ(o.Type, ObjectType::Circle);
  EXPECT_EQ(o.X3, std::lround(a.cx));
  EXPECT_EQ(o.Y3, std::lround(a.cy));
  EXPECT_EQ(o.Radius, std::lround(a.r));
  EXPECT_EQ(o.X1, std::lround(a.sx));
  EXPECT_EQ(o.Y1, std::lround(a.sy));
  EXPECT_EQ(o.X2, std::lround(a.ex));
  EXPECT_EQ(o.Y2, std::lround(a.ey));
  const long start = std::lround(a.start * 3600), sweep = std::lround(a.sweep * 3600);
  const long turns = ((o.StartAngle - start) % 1296000 + 1296000) % 1296000;
  EXPECT_TRUE(turns <= 1 || turns >= 1295999) << o.StartAngle << " vs " << start;
  EXPECT_NEAR(o.EndAngle - o.StartAngle, sweep, 1);
}

TEST_F(ArcsByClicks, ThreeClicksDrawOneArcThatUndoesSavesAndOpens) {
  TForm_Nembrix& m = Main();
  m.Canvas()->SetSize(1000, 700, draw::Background());
  Arm(true);
  EXPECT_TRUE(m.drawarc);
  EXPECT_FALSE(m.drawcircle);
  EXPECT_EQ(Tip(), "TIP : 'click to locate FIRST point of ARC'");
  const int32_t slotBefore = m.UndoSlot;
  clickAt(100, 200);
  EXPECT_EQ(Tip(), "TIP : 'click to locate SECOND point of ARC'");
  EXPECT_EQ(m.Marker1X, 100.0);
  clickAt(210, 95);
  EXPECT_EQ(Tip(), "TIP : 'click to locate THIRD point of ARC'");
  EXPECT_EQ(m.Marker2Y, 95.0);
  EXPECT_EQ(m.objnum, 0);
  clickAt(320, 210);
  EXPECT_EQ(Tip(), "TIP : 'click to locate FIRST point of ARC'");
  ASSERT_EQ(m.objnum, 1);
  EXPECT_EQ(m.UndoSlot, slotBefore + 1);
  EXPECT_EQ(m.oriset + m.pt2set, 0);
  EXPECT_EQ(m.Marker1X, -1.0);
  EXPECT_EQ(m.Marker2X, -1.0);
  const DrawingObject& o = ObjectArray[0];
  ExpectArc(o, ArcThrough(Units(100), Units(200), Units(210), Units(95), Units(320), Units(210)));
  EXPECT_EQ(o.Depth, m.DepthOfCut);
  EXPECT_EQ(o.DrillDiameter, m.DrillDiameter);
  EXPECT_EQ(o.ThreadType, 0);
  // The arc shows through its middle point.
  EXPECT_EQ(m.Canvas()->Pixel(210, 95), draw::NormalRed());

  TempDir dir;
  ASSERT_TRUE(m.writecadfilefunc(dir.file("arc.cad")));
  const DrawingObject drawn = o;
  m.Undo2->Click();
  EXPECT_EQ(m.objnum, 0);
  ASSERT_TRUE(m.readcadfilefunc(dir.file("arc.cad")));
  ASSERT_EQ(m.objnum, 1);
  EXPECT_EQ(ObjectArray[0], drawn);
}

// Points that make no arc: the message, nothing appended, no undo step, and
// the next click is a first point again.
TEST_F(ArcsByClicks, PointsOnOneLineOrOnTopOfEachOtherAreRefused) {
  TForm_Nembrix& m = Main();
  const int points[][6] = {{100, 100, 200, 200, 300, 300}, {100, 100, 200, 150, 100, 100}};
  for (const auto& p : points) {
    Arm(true);
    const int32_t slotBefore = m.UndoSlot;
    clickAt(p[0], p[1]);
    clickAt(p[2], p[3]);
    Ui().ExpectMessageBox(IDOK, "Invalid circle points.");
    clickAt(p[4], p[5]);
    EXPECT_EQ(m.objnum, 0);
    EXPECT_EQ(m.UndoSlot, slotBefore);
    EXPECT_EQ(m.oriset + m.pt2set, 0);
    EXPECT_EQ(Ui().Calls().back().caption, "      Warning !");
  }
  clickAt(400, 100);
  EXPECT_EQ(Tip(), "TIP : 'click to locate SECOND point of ARC'");
}

// The circle takes the rubber band's radius of the last mouse move; a cursor
// that never left the centre gives one pixel's worth of units. Keep Out gives
// the keep-out depth.
TEST_F(ArcsByClicks, ACircleByCentreAndPoint) {
  TForm_Nembrix& m = Main();
  struct Case {
    int px, py;
    bool keepOut;
    int32_t radius;
  } cases[] = {{400, 300, false, Units(100)}, {330, 340, true, Units(50)}, {300, 300, false, 283}};
  for (const Case& c : cases) {
    if (c.keepOut) m.KeepOut1->Click();
    Arm(false);
    EXPECT_TRUE(m.drawcircle);
    EXPECT_EQ(Tip(), "TIP : 'click to locate CENTER point of CIRCLE'");
    const int32_t before = m.objnum, slotBefore = m.UndoSlot;
    clickAt(300, 300);
    EXPECT_EQ(Tip(), "TIP : 'click to locate SECOND point to define CIRCLE'");
    clickAt(c.px, c.py);
    EXPECT_EQ(Tip(), "TIP : 'click to locate CENTER of CIRCLE'");
    if (c.keepOut) m.KeepOut1->Click();
    ASSERT_EQ(m.objnum, before + 1);
    EXPECT_EQ(m.UndoSlot, slotBefore + 1);
    const DrawingObject& o = ObjectArray[before];
    EXPECT_EQ(o.Type, ObjectType::Circle);
    EXPECT_EQ(o.X3, Units(300));
    EXPECT_EQ(o.Y3, Units(300));
    EXPECT_EQ(o.Radius, c.radius);
    EXPECT_EQ(o.X1, o.X3 + c.radius);
    EXPECT_EQ(o.X2, o.X1);
    EXPECT_EQ(o.Y1, o.Y3);
    EXPECT_EQ(o.StartAngle, 0);
    EXPECT_EQ(o.EndAngle, 1296000);
    EXPECT_EQ(o.Depth, c.keepOut ? -1000000.0 : m.DepthOfCut);
    EXPECT_EQ(m.oriset, 0);
  }
}

// First point free, second snapped to a line's midpoint, third free: one arc
// through the three points. A snapped circle measures its radius from the
// stored centre to the snapped point.
TEST_F(ArcsByClicks, SnappedPointsMixWithFreeOnes) {
  TForm_Nembrix& m = Main();
  AddLine(300, 300, 500, 300);
  m.snapendpoint = 0;
  m.snapmidpoint = 1;
  Arm(true);
  clickAt(100, 200);
  Snap(true);
  clickAt(410, 303);
  EXPECT_EQ(Tip(), "TIP : 'click to locate THIRD point of ARC'");
  EXPECT_EQ(m.pt2set, 1);
  Snap(false);
  clickAt(700, 200);
  ASSERT_EQ(m.objnum, 2);
  const double midX = std::lround((Units(300) + Units(500)) / 2.0);
  ExpectArc(ObjectArray[1], ArcThrough(Units(100), Units(200), midX, Units(300), Units(700), Units(200)));

  // Circle: centre free, point on a second line's midpoint.
  AddLine(300, 500, 500, 500);
  Arm(false);
  Snap(false);
  clickAt(400, 400);
  Snap(true);
  clickAt(405, 498);
  ASSERT_EQ(m.objnum, 4);
  EXPECT_EQ(ObjectArray[3].Radius, std::lround(std::hypot(midX - Units(400), double(Units(500) - Units(400)))));
  EXPECT_EQ(m.ClickPoint2X, midX);
  EXPECT_EQ(m.ClickPoint2Y, Units(500));

  // Centre on the midpoint and the point on the same place: radius 1.
  AddLine(600, 600, 800, 600);
  clickAt(705, 598);
  clickAt(695, 601);
  ASSERT_EQ(m.objnum, 6);
  EXPECT_EQ(ObjectArray[5].Radius, 1);
  EXPECT_EQ(ObjectArray[5].X3, std::lround((Units(600) + Units(800)) / 2.0));
}

// With object snap on and grid snap off, a click near an object whose
// candidate switches are all off changes nothing at all.
TEST_F(ArcsByClicks, ASnappedClickWithNoCandidateDoesNothing) {
  TForm_Nembrix& m = Main();
  AddLine(300, 300, 500, 300);
  Arm(true);
  for (auto s : {&TForm_Nembrix::snapendpoint, &TForm_Nembrix::snapmidpoint, &TForm_Nembrix::snapcenter,
                 &TForm_Nembrix::snapnearest, &TForm_Nembrix::snapvertex, &TForm_Nembrix::snaptangent,
                 &TForm_Nembrix::snapintersection, &TForm_Nembrix::snappoint, &TForm_Nembrix::snapgrid})
    m.*s = 0;
  Snap(true);
  const std::string tip = Tip();
  clickAt(410, 303);
  EXPECT_EQ(m.oriset, 0);
  EXPECT_EQ(Tip(), tip);
  EXPECT_EQ(m.Marker1X, -1.0);
  EXPECT_EQ(m.objnum, 1);
}

// Under grid snap a free click takes the grid node.
TEST_F(ArcsByClicks, GridSnapTakesTheNode) {
  TForm_Nembrix& m = Main();
  Arm(false);
  m.snapgrid = 1;
  Snap(true);
  clickAt(213, 187);
  EXPECT_EQ(m.ClickPoint1X, Units(210));
  EXPECT_EQ(m.ClickPoint1Y, Units(190));
  clickAt(262, 187);
  ASSERT_EQ(m.objnum, 1);
  EXPECT_EQ(ObjectArray[0].Radius, Units(50));
}

}  // namespace
}  // namespace nembrix::testing
