// Erase by object and by window through the menu and clicks, the selection
// window's first corner for every window mode, and undo of an erase.
#include "commands/Form_Pocket.h"
#include "model/ComputeClass.h"
#include "model/DrawObjectClass.h"
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {
namespace {

class SelectionTest : public EngineTest {
 protected:
  // Erase armed from its menu entry, by window or by object.
  static void ArmErase(bool byWindow) {
    TForm_Nembrix& m = Main();
    (byWindow ? m.Window1 : m.Segment1)->Click();
    m.Segment2->Click();
  }
};

// The drawing of the window tests: the window runs from (100, 100) to
// (200, 200) window pixels at the plain view.
struct Scene {
  int32_t inside, crossing, endInside, arcAroundInside, onBorder, outside;
};

Scene DrawScene() {
  Scene s{};
  s.inside = EngineTest::AddLine(120, 120, 180, 160);
  s.crossing = EngineTest::AddLine(50, 150, 300, 150);
  s.endInside = EngineTest::AddLine(150, 190, 400, 400);
  s.arcAroundInside = EngineTest::Add(ObjectType::Circle, 150, 150, 250, 150);  // starts at (250, 150)
  s.onBorder = EngineTest::Add(ObjectType::Point, 200, 100, 200, 100);
  s.outside = EngineTest::AddLine(400, 50, 500, 60);
  return s;
}

// A window drawn bottom right first takes the objects with an end point in it
// (the border included), their rout elements go with them, the links stay
// sound, and one undo brings everything back exactly.
TEST_F(SelectionTest, EraseWindowTakesObjectsWithAnEndInsideAndUndoBringsThemBack) {
  TForm_Nembrix& m = Main();
  if (m.Canvas()->Width() < m.ClientWidth() || m.Canvas()->Height() < m.ClientHeight())
    m.Canvas()->SetSize(m.ClientWidth(), m.ClientHeight());
  const Scene s = DrawScene();
  for (int32_t i : {s.outside, s.inside, s.crossing, s.endInside}) Route(i);
  m.fullRepaint();
  const TColor background = m.Canvas()->Pixel(600, 300);
  ASSERT_NE(m.Canvas()->Pixel(150, 140), background);
  DrawObject.Undo();
  const Drawing before = Current();
  const DrawingObject crossing = ObjectArray[s.crossing], arc = ObjectArray[s.arcAroundInside],
                      outside = ObjectArray[s.outside];

  ArmErase(true);
  clickAt(200, 200);
  EXPECT_EQ(Tip(), "TIP : 'click to place SECOND point to define ERASE WINDOW'");
  clickAt(100, 100);
  EXPECT_EQ(Tip(), "TIP : 'click to place FIRST point of  ERASE WINDOW'");

  ASSERT_EQ(m.objnum, 3);
  EXPECT_EQ(ObjectArray[0], crossing);
  EXPECT_EQ(ObjectArray[1], arc);
  EXPECT_EQ(ObjectArray[2], outside);
  ASSERT_EQ(m.tracecnt, 2);
  EXPECT_EQ(RoutArray[0], outside);
  EXPECT_EQ(RoutArray[1], crossing);
  EXPECT_EQ(RoutNumbers[0], 1);
  EXPECT_EQ(RoutNumbers[1], -1);
  EXPECT_EQ(RoutNumbers[2], 0);
  EXPECT_EQ(ComputeObject.integritycheck(), 0);
  EXPECT_EQ(m.eraseseg, 1) << "Erase stays armed for the next window";
  EXPECT_EQ(m.winoriset, 0);
  EXPECT_EQ(m.Canvas()->Pixel(150, 140), background) << "the erased line is gone from the screen";
  EXPECT_NE(m.Canvas()->Pixel(60, 150), background) << "the crossing line stays";

  m.Undo2->Click();
  EXPECT_EQ(Current(), before);
}

// Scrolling between the corners keeps the first corner where it was clicked
// in the drawing; an empty window changes nothing but still adds an undo step.
TEST_F(SelectionTest, FirstCornerKeepsItsDrawingPositionAcrossAScroll) {
  TForm_Nembrix& m = Main();
  AddLine(120, 120, 130, 130);
  AddLine(60, 120, 70, 130);
  ArmErase(true);
  clickAt(100, 100);
  m.ScrollX = 40;
  clickAt(160, 160);  // (200, 200) of the drawing
  ASSERT_EQ(m.objnum, 1);
  EXPECT_EQ(ObjectArray[0].X1, Units(60));

  const int32_t slot = m.UndoSlot;
  clickAt(500, 500);
  clickAt(520, 520);
  EXPECT_EQ(m.objnum, 1);
  EXPECT_NE(m.UndoSlot, slot);
}

// Erase by object takes the object under the cursor with its rout element;
// the rout elements after it are renumbered.
TEST_F(SelectionTest, EraseByObjectRemovesThePickedObjectAndItsRout) {
  TForm_Nembrix& m = Main();
  AddLine(100, 100, 200, 100);
  AddLine(100, 300, 200, 300);
  AddLine(100, 500, 200, 500);
  Route(1);
  Route(0);
  Route(2);
  const DrawingObject last = ObjectArray[2];
  ArmErase(false);
  clickAt(150, 101);
  ASSERT_EQ(m.objnum, 2);
  EXPECT_EQ(ObjectArray[1], last);
  EXPECT_EQ(m.tracecnt, 2);
  EXPECT_EQ(RoutNumbers[0], 0);
  EXPECT_EQ(RoutNumbers[1], 1);
  EXPECT_EQ(ComputeObject.integritycheck(), 0);
  clickAt(150, 499);
  EXPECT_EQ(m.objnum, 1);
  EXPECT_EQ(m.tracecnt, 1);
  EXPECT_EQ(ComputeObject.integritycheck(), 0);
}

struct FirstCornerCase {
  const char* name;
  byte CommandFields::*command;
  int32_t wizardKind;
  const char* tip;
};

class WindowFirstCorner : public EngineTest, public ::testing::WithParamInterface<FirstCornerCase> {};

// Every window mode takes its first corner alike and asks for the second one.
TEST_P(WindowFirstCorner, PlacesTheCornerAndAsksForTheSecond) {
  TForm_Nembrix& m = Main();
  const FirstCornerCase& c = GetParam();
  m.winchk = 1;
  m.*c.command = 1;
  if (Form_Pocket) Form_Pocket->WizardClickMode = c.wizardKind;
  m.ScrollX = 7;
  clickAt(123, 45);
  EXPECT_EQ(m.winoriset, 1);
  EXPECT_EQ(m.WindowCornerPixelX, 123);
  EXPECT_EQ(m.WindowCornerPixelY, 45);
  EXPECT_EQ(m.LastPointScrollX, 7);
  EXPECT_EQ(Tip(), c.tip);
}

// clang-format off
const FirstCornerCase kFirstCorners[] = {
  {"Copy", &CommandFields::copyseg, -1, "TIP : 'click to place SECOND point to define COPY WINDOW'"},
  {"Erase", &CommandFields::eraseseg, -1, "TIP : 'click to place SECOND point to define ERASE WINDOW'"},
  {"Mirror", &CommandFields::mirrorseg, -1, "TIP : 'click to place SECOND point to define MIRROR WINDOW'"},
  {"Rotate", &CommandFields::rotateseg, -1, "TIP : 'click to place SECOND point to define ROTATE WINDOW'"},
  {"Rout", &CommandFields::routprofsemiauto, -1, "TIP : 'click to place SECOND point to define ROUT WINDOW'"},
  {"Scale", &CommandFields::scalesel, -1, "TIP : 'click to place SECOND point to define SCALE WINDOW'"},
  {"Attributes", &CommandFields::modify, -1,
   "TIP : 'click to place SECOND point to define WINDOW to MODIFY ATTRIBUTES'"},
  {"EraseRout", &CommandFields::eraserout, -1, "TIP : 'click to place SECOND point to define WINDOW to ERASE ROUT'"},
  {"Protrusion", &CommandFields::protrusion, -1, "TIP : 'click to place SECOND point to define PROTRUDE WINDOW'"},
  {"AutomaticOffset", &CommandFields::offsetauto, -1, "TIP : 'click to place SECOND point of AUTOMATIC OFFSET WINDOW'"},
  {"ZigZagPocket", &CommandFields::offsetauto, 2, "TIP : 'click to place SECOND point of ZIG-ZAG POCKET WINDOW'"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Modes, WindowFirstCorner, ::testing::ValuesIn(kFirstCorners),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nembrix::testing
