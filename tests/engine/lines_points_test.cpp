// Lines and points by clicks, as a person draws them: armed from the Draw
// menu through "Use Mouse", every snap, the point picker of the editing
// commands, undo, and the drawing saved and opened again.
#include <cmath>
#include <vector>

#include "commands/Form_PointParameters.h"
#include "engine/snap_point.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {
namespace {

class LinesByClicks : public EngineTest {
 public:
  // Draw > Line or Draw > Point, "Use Mouse" ticked, Continue.
  static void ArmLine() {
    Main().Line1->Click();
    TForm_LineParameters& w = *Form_LineParameters;
    if (!w.ChkBox_UseMouse->Checked()) w.ChkBox_UseMouse->SetChecked(true);
    w.Butn_Continue->Click();
  }
  static void ArmPoint() {
    Main().Point1->Click();
    TForm_PointParameters& w = *Form_PointParameters;
    if (!w.ChkBox_UseMouse->Checked()) w.ChkBox_UseMouse->SetChecked(true);
    w.Butn_Continue->Click();
  }
  static void SnapOn() {
    if (!Main().snapon) key(114);
  }
  static void SnapOff() {
    if (Main().snapon) key(114);
  }
  void TearDown() override {
    Form_PointParameters->Hide();
    EngineTest::TearDown();
  }
};

// The chain of the plain view: 5 cm is 28346 machine units, 10 cm 56693.
TEST_F(LinesByClicks, ClicksDrawJoinedLinesOneUndoStepEach) {
  TForm_Nembrix& m = Main();
  m.Canvas()->SetSize(1000, 700, draw::Background());
  ArmLine();
  EXPECT_EQ(Tip(), "TIP : 'click to locate FIRST point of LINE'");
  EXPECT_TRUE(m.Enabled());
  const int32_t slotBefore = m.UndoSlot;
  clickAt(100, 100);
  EXPECT_EQ(m.objnum, 0);
  EXPECT_EQ(Tip(), Slot(2) + std::string(89, ' '));
  clickAt(200, 100);
  clickAt(200, 200);
  ASSERT_EQ(m.objnum, 2);
  EXPECT_EQ(m.UndoSlot, slotBefore + 2);
  const int32_t expected[2][4] = {{28346, 28346, 56693, 28346}, {56693, 28346, 56693, 56693}};
  for (int i = 0; i < 2; ++i) {
    const DrawingObject& o = ObjectArray[i];
    EXPECT_EQ(o.Type, ObjectType::Line);
    EXPECT_EQ((std::vector<int32_t>{o.X1, o.Y1, o.X2, o.Y2}),
              (std::vector<int32_t>{expected[i][0], expected[i][1], expected[i][2], expected[i][3]}));
    EXPECT_EQ(o.DrillDiameter, m.DrillDiameter);
    EXPECT_EQ(o.Depth, m.DepthOfCut);
    EXPECT_EQ(o.ThreadType, 0);
  }
  // The new segment shows on the drawing area.
  EXPECT_NE(m.Canvas()->Pixel(150, 60), -1);
  EXPECT_NE(m.Canvas()->Pixel(150, 100), m.Canvas()->Pixel(150, 60));
  EXPECT_EQ(m.Canvas()->Pixel(200, 150), m.Canvas()->Pixel(150, 100));

  // Saved and opened again, the chain is the same; undo takes one segment a step.
  TempDir dir;
  ASSERT_TRUE(m.writecadfilefunc(dir.file("chain.cad")));
  const DrawingObject first = ObjectArray[0], second = ObjectArray[1];
  m.Undo2->Click();
  EXPECT_EQ(m.objnum, 1);
  m.Undo2->Click();
  EXPECT_EQ(m.objnum, 0);
  ASSERT_TRUE(m.readcadfilefunc(dir.file("chain.cad")));
  ASSERT_EQ(m.objnum, 2);
  EXPECT_EQ(ObjectArray[0], first);
  EXPECT_EQ(ObjectArray[1], second);
}

// Undo inside a chain takes back its last segment, and the chain goes on from
// where the drawing now ends: the rubber band, the mark and the next segment
// start at the same point. The band stayed at the undone segment's end while
// the next segment started at the end of the one before, and a chain undone
// whole went on from a point of no segment at all.
TEST_F(LinesByClicks, UndoInsideAChainGoesOnFromTheDrawingsLastPoint) {
  TForm_Nembrix& m = Main();
  m.Canvas()->SetSize(1000, 700, draw::Background());
  AddLine(400, 400, 500, 400);
  DrawObject.Undo();
  ArmLine();
  clickAt(100, 100);
  clickAt(200, 100);
  clickAt(200, 200);
  clickAt(300, 200);
  ASSERT_EQ(m.objnum, 4);
  m.Undo2->Click();
  ASSERT_EQ(m.objnum, 3);
  moveTo(350, 300);
  const TColor red = m.Canvas()->Pixel(150, 100);
  EXPECT_EQ(m.Canvas()->Pixel(275, 250), red) << "the band runs from the chain's end (200, 200)";
  EXPECT_NE(m.Canvas()->Pixel(325, 250), red) << "no band from the undone segment's end";
  clickAt(350, 300);
  ASSERT_EQ(m.objnum, 4);
  const DrawingObject& next = ObjectArray[3];
  EXPECT_EQ((std::vector<int32_t>{next.X1, next.Y1, next.X2, next.Y2}),
            (std::vector<int32_t>{Units(200), Units(200), Units(350), Units(300)}));

  // A point snapped to the end of the line shows the mark; undone, the mark
  // goes with it and the chain is back at (350, 300).
  OnlySnapSwitches({&TForm_Nembrix::snapendpoint});
  SnapOn();
  clickAt(402, 402);
  ASSERT_EQ(m.objnum, 5);
  EXPECT_EQ(ObjectArray[4].X2, Units(400));
  EXPECT_GE(m.Marker1X, 0.0);
  m.Undo2->Click();
  EXPECT_EQ(m.Marker1X, -1.0);
  SnapOff();

  // Every segment undone: the chain is back at its first point.
  for (int i = 0; i < 3; ++i) m.Undo2->Click();
  ASSERT_EQ(m.objnum, 1);
  moveTo(100, 300);
  EXPECT_EQ(m.Canvas()->Pixel(100, 200), red) << "the band runs from the first point (100, 100)";
  clickAt(150, 150);
  ASSERT_EQ(m.objnum, 2);
  const DrawingObject& again = ObjectArray[1];
  EXPECT_EQ((std::vector<int32_t>{again.X1, again.Y1, again.X2, again.Y2}),
            (std::vector<int32_t>{Units(100), Units(100), Units(150), Units(150)}));
}

TEST_F(LinesByClicks, ASecondClickOnTheSamePixelAddsNothing) {
  TForm_Nembrix& m = Main();
  ArmLine();
  const int32_t slotBefore = m.UndoSlot;
  clickAt(100, 100);
  clickAt(100, 100);
  EXPECT_EQ(m.objnum, 0);
  EXPECT_EQ(m.LinePointCount, 1);
  EXPECT_EQ(m.UndoSlot, slotBefore);
}

TEST_F(LinesByClicks, KeepOutGivesNewSegmentsTheKeepOutDepth) {
  TForm_Nembrix& m = Main();
  m.KeepOut1->Click();
  ArmLine();
  clickAt(100, 100);
  clickAt(200, 150);
  m.KeepOut1->Click();
  ASSERT_EQ(m.objnum, 1);
  EXPECT_EQ(ObjectArray[0].Depth, -1000000.0);
}

// First click free, second snapped to a line's end point, third free: the
// second segment starts exactly at the snapped point.
TEST_F(LinesByClicks, FreeAndSnappedPointsMixInOneChain) {
  TForm_Nembrix& m = Main();
  AddLine(300, 300, 500, 300);
  ArmLine();
  clickAt(100, 100);
  SnapOn();
  clickAt(495, 304);
  SnapOff();
  clickAt(500, 100);
  ASSERT_EQ(m.objnum, 3);
  EXPECT_EQ(ObjectArray[1].X2, ObjectArray[0].X2);
  EXPECT_EQ(ObjectArray[1].Y2, ObjectArray[0].Y2);
  EXPECT_EQ(ObjectArray[2].X1, ObjectArray[0].X2);
  EXPECT_EQ(ObjectArray[2].Y1, ObjectArray[0].Y2);
}

// One snap a case: the objects, the switches, the second click of a chain
// started with object snap off at (100, 100), and the point the segment must
// end on, computed here from the objects' machine coordinates.
struct SnapCase {
  const char* name;
  void (*arrange)();
  int clickX, clickY;
  void (*expected)(int32_t& x, int32_t& y);
};

class SnapTable : public LinesByClicks, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(SnapTable, TheSegmentEndsOnTheSnappedPoint) {
  TForm_Nembrix& m = Main();
  GetParam().arrange();
  const int32_t before = m.objnum;
  ArmLine();
  clickAt(100, 100);
  SnapOn();
  clickAt(GetParam().clickX, GetParam().clickY);
  ASSERT_EQ(m.objnum, before + 1);
  int32_t x = 0, y = 0;
  GetParam().expected(x, y);
  const DrawingObject& o = ObjectArray[before];
  EXPECT_EQ(o.X1, EngineTest::Units(100));
  EXPECT_EQ(o.Y1, EngineTest::Units(100));
  EXPECT_EQ(o.X2, x);
  EXPECT_EQ(o.Y2, y);
  SnapOff();
}

int32_t U(int pixels) { return EngineTest::Units(pixels); }

// The tangent point from the chain's start to the circle about (400, 300) of
// radius 100 pixels, the one above the centre line through the start.
void circleTangent(int32_t& x, int32_t& y) {
  const double cx = U(400), cy = U(300), r = U(100), qx = U(100), qy = U(100);
  const double d = std::hypot(qx - cx, qy - cy);
  const double toQ = std::atan2(qy - cy, qx - cx), spread = std::acos(r / d);
  double best = INFINITY;
  for (double a : {toQ + spread, toQ - spread}) {
    const double tx = cx + r * std::cos(a), ty = cy + r * std::sin(a);
    const double dist = std::hypot(tx - U(430), ty - U(205));
    if (dist < best) best = dist, x = int32_t(std::lround(tx)), y = int32_t(std::lround(ty));
  }
}

// clang-format off
const SnapCase kSnapCases[] = {
  {"EndPoint", [] { EngineTest::AddLine(300, 300, 500, 300); LinesByClicks::OnlySnapSwitches({&TForm_Nembrix::snapendpoint}); },
   490, 303, [](int32_t& x, int32_t& y) { x = U(500), y = U(300); }},
  {"MidPoint", [] { EngineTest::AddLine(300, 300, 501, 300); LinesByClicks::OnlySnapSwitches({&TForm_Nembrix::snapmidpoint}); },
   480, 302, [](int32_t& x, int32_t& y) { x = int32_t(std::lround((U(300) + U(501)) / 2.0)), y = U(300); }},
  {"Centre", [] { EngineTest::Add(ObjectType::Circle, 400, 300, 450, 300); LinesByClicks::OnlySnapSwitches({&TForm_Nembrix::snapcenter}); },
   452, 300, [](int32_t& x, int32_t& y) { x = U(400), y = U(300); }},
  {"TangentToACircle", [] { EngineTest::Add(ObjectType::Circle, 400, 300, 500, 300); LinesByClicks::OnlySnapSwitches({&TForm_Nembrix::snaptangent}); },
   430, 205, circleTangent},
  {"Nearest", [] { EngineTest::AddLine(300, 300, 500, 300); LinesByClicks::OnlySnapSwitches({&TForm_Nembrix::snapnearest}); },
   420, 310, [](int32_t& x, int32_t& y) { x = U(420), y = U(300); }},
  {"GridNode", [] { LinesByClicks::OnlySnapSwitches({&TForm_Nembrix::snapgrid}); },
   213, 187, [](int32_t& x, int32_t& y) { x = U(210), y = U(190); }},
  // Two lines crossing at (56976, 56976): y = x and x + y = 113952.
  {"Intersection", [] { EngineTest::AddLine(100, 100, 300, 300); EngineTest::AddLine(100, 302, 302, 100);
                        LinesByClicks::OnlySnapSwitches({&TForm_Nembrix::snapintersection}); },
   205, 199, [](int32_t& x, int32_t& y) { x = y = (U(100) + U(302)) / 2; }},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, SnapTable, ::testing::ValuesIn(kSnapCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The point picker of copy, move and rotate: the clicked or snapped point is
// handed on; nothing is drawn, appended or pushed.
TEST_F(LinesByClicks, ThePointPickerTakesTheSnappedPointAndAppendsNothing) {
  TForm_Nembrix& m = Main();
  AddLine(300, 300, 500, 300);
  m.Copy1->Click();
  // As the copy's pick of an object leaves it: the base point comes next.
  m.copysegsel = m.drawline = m.oriset = 1;
  SnapOn();
  OnlySnapSwitches({&TForm_Nembrix::snapendpoint});
  const int32_t slotBefore = m.UndoSlot;
  clickAt(496, 303);
  EXPECT_TRUE(m.RotationCentreTaken);
  EXPECT_EQ(m.RotationCentreX, ObjectArray[0].X2);
  EXPECT_EQ(m.RotationCentreY, ObjectArray[0].Y2);
  EXPECT_EQ(m.objnum, 1);
  EXPECT_EQ(m.UndoSlot, slotBefore);
  // The green mark shows the point taken.
  EXPECT_DOUBLE_EQ(m.Marker1X, ObjectArray[0].X2 * Converter.PixelsPerUnit);
  SnapOff();
}

// A real point left of the origin is a point: x = -1 is not "no point".
TEST_F(LinesByClicks, ThePointPickerTakesAClickLeftOfTheOrigin) {
  TForm_Nembrix& m = Main();
  m.Copy1->Click();
  m.copysegsel = m.drawline = m.oriset = 1;
  m.ScrollX = m.LastMoveScrollX = 40;
  m.ViewOriginX = m.LastMoveOriginX = -100.0 - 1.0 / Converter.UnitsPerPixel;
  clickAt(60, 200);
  EXPECT_TRUE(m.RotationCentreTaken);
  EXPECT_EQ(m.RotationCentreX, -1);
  EXPECT_EQ(m.objnum, 0);
  // The next click starts with no point taken.
  m.copyseg = m.copysegsel = m.drawline = m.oriset = 0;
  clickAt(300, 300);
  EXPECT_FALSE(m.RotationCentreTaken);
}

// A full table: the segment is refused with a message and nothing changes.
TEST_F(LinesByClicks, ASegmentPastTheCapacityIsRefused) {
  TForm_Nembrix& m = Main();
  ArmLine();
  clickAt(100, 100);
  m.objnum = Capacity;
  Ui().ExpectMessageBox(IDOK, "The drawing is full");
  clickAt(200, 100);
  EXPECT_EQ(m.objnum, Capacity);
  m.objnum = 0;
}

// The point of a wizard tool never loses a click: grid node, snapped point,
// or the click itself when the object offers nothing.
TEST_F(LinesByClicks, TheWizardToolPointFallsBackToTheClick) {
  TForm_Nembrix& m = Main();
  AddLine(300, 300, 500, 300);
  moveTo(492, 303);
  const snap::Point click{U(492), U(303)};
  m.snapon = 1;
  OnlySnapSwitches({});
  EXPECT_EQ(snap::WizardToolPoint(m, 492, 303), click);
  OnlySnapSwitches({&TForm_Nembrix::snapendpoint});
  EXPECT_EQ(snap::WizardToolPoint(m, 492, 303), (snap::Point{U(500), U(300)}));
  OnlySnapSwitches({&TForm_Nembrix::snapgrid});
  EXPECT_EQ(snap::WizardToolPoint(m, 492, 303), (snap::Point{U(490), U(300)}));
  m.snapon = 0;
  EXPECT_EQ(snap::WizardToolPoint(m, 492, 303), click);
  OnlySnapSwitches({});
}

class PointsByClicks : public LinesByClicks {};

TEST_F(PointsByClicks, EachClickPlacesAPointWithTheCurrentTap) {
  TForm_Nembrix& m = Main();
  m.ThreadType = 5;
  m.KeepOutOn = 1;
  ArmPoint();
  EXPECT_EQ(Tip(), "TIP : 'click to CREATE POINT'");
  const int32_t slotBefore = m.UndoSlot;
  clickAt(100, 200);
  clickAt(300, 200);
  m.ThreadType = 0;
  ASSERT_EQ(m.objnum, 2);
  EXPECT_EQ(m.UndoSlot, slotBefore + 2);
  const DrawingObject& o = ObjectArray[0];
  EXPECT_EQ(o.Type, ObjectType::Point);
  EXPECT_EQ((std::vector<int32_t>{o.X1, o.Y1, o.X2, o.Y2}), (std::vector<int32_t>{U(100), U(200), U(100), U(200)}));
  EXPECT_EQ(o.ThreadType, 5);
  // Keep Out does not apply to points.
  EXPECT_EQ(o.Depth, m.DepthOfCut);
  EXPECT_EQ(o.DrillDiameter, m.DrillDiameter);
}

TEST_F(PointsByClicks, ASnappedPointLandsOnTheLinesEndPoint) {
  TForm_Nembrix& m = Main();
  AddLine(300, 300, 500, 300);
  ArmPoint();
  SnapOn();
  OnlySnapSwitches({&TForm_Nembrix::snapendpoint, &TForm_Nembrix::snapmidpoint});
  clickAt(492, 296);
  ASSERT_EQ(m.objnum, 2);
  EXPECT_EQ(ObjectArray[1].X1, ObjectArray[0].X2);
  EXPECT_EQ(ObjectArray[1].Y1, ObjectArray[0].Y2);
  // A line with every switch off gives no point and no undo step.
  OnlySnapSwitches({});
  const int32_t slotBefore = m.UndoSlot;
  clickAt(492, 296);
  EXPECT_EQ(m.objnum, 2);
  EXPECT_EQ(m.UndoSlot, slotBefore);
  SnapOff();
}

TEST_F(PointsByClicks, NextToAPointObjectObjectSnapPlacesNothing) {
  TForm_Nembrix& m = Main();
  Add(ObjectType::Point, 300, 300, 300, 300);
  ArmPoint();
  SnapOn();
  clickAt(302, 301);
  EXPECT_EQ(m.objnum, 1);
  EXPECT_EQ(Ui().Beeps(), 3);
  SnapOff();
}

}  // namespace
}  // namespace nembrix::testing
