// Edit > Break as a person uses it: a click on the object to break, a click on
// the cutting object, and the object in two pieces meeting at the crossing.
#include <cmath>

#include "engine/core/rout_chain.h"
#include "model/ComputeClass.h"
#include "render/DrawSupport.h"
#include "tests/cam/cam_records.h"
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {
namespace {

class BreakTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Main().Canvas()->SetSize(1000, 700, draw::Background());
  }
  void TearDown() override {
    if (Main().winchk) Main().Segment1->Click();
    EngineTest::TearDown();
  }
  static int32_t Append(const DrawingObject& o) {
    ObjectArray[Main().objnum] = o;
    return Main().objnum++;
  }
};

struct BreakCase {
  const char* name;
  // Draws the object to break and the cutting line; returns the object.
  int32_t (*draw)();
  int pickX, pickY;  // on the object to break
  int cutX, cutY;    // on the cutting line, away from the object
  int crossX, crossY;  // where they cross
  const char* tip;     // after the first click
};

int32_t LineAndCutter() {
  EngineTest::AddLine(200, 350, 200, 450);
  return EngineTest::AddLine(100, 400, 300, 400);
}
int32_t ArcAndCutter() {
  // A half arc from (680, 200) through (600, 280) to (520, 200).
  const auto u = EngineTest::Units;
  ObjectArray[Main().objnum] = ArcRout(u(600), u(200), u(80), 0, 648000, 0.4);
  const int32_t arc = Main().objnum++;
  EngineTest::AddLine(600, 250, 600, 350);
  return arc;
}
int32_t CircleAndCutter() {
  EngineTest::AddLine(800, 350, 800, 550);
  return EngineTest::Add(ObjectType::Circle, 800, 450, 860, 450);
}
// A parabola turned a quarter about (400, 200): from (400, 200) through its
// vertex (350, 300) to (400, 400); the cutting line runs through the vertex.
int32_t RotatedParabolaAndCutter() {
  const auto u = EngineTest::Units;
  ObjectArray[Main().objnum] = RotatedSplineRout(0, 0, u(100), u(50), u(200), 0, 324000, u(400), u(200), 0.4);
  const int32_t parabola = Main().objnum++;
  EngineTest::AddLine(250, 300, 450, 300);
  return parabola;
}

const BreakCase kBreakCases[] = {
    {"Line", LineAndCutter, 120, 400, 200, 440, 200, 400, "TIP : 'click on OBJECT to BREAK LINE'"},
    {"Arc", ArcAndCutter, 680, 200, 600, 340, 600, 280, "TIP : 'click on OBJECT to BREAK ARC'"},
    {"FullCircle", CircleAndCutter, 860, 450, 800, 540, 800, 510, "TIP : 'click on OBJECT to BREAK ARC'"},
    {"RotatedParabola", RotatedParabolaAndCutter, 400, 200, 260, 300, 350, 300,
     "TIP : 'click on OBJECT to BREAK PARABOLA'"},
};

class BreakAtCrossing : public BreakTest, public ::testing::WithParamInterface<BreakCase> {};

// The object becomes two pieces that meet at the crossing and together run
// from its start to its end; a line keeps its place, a curve leaves it and
// its pieces come last. Break stays armed for the next object.
TEST_P(BreakAtCrossing, TwoPiecesMeetAtTheCrossing) {
  const BreakCase& c = GetParam();
  const int32_t b = c.draw();
  const DrawingObject before = ObjectArray[b];
  const int32_t count = Main().objnum;
  Main().Break1->Click();
  clickAt(c.pickX, c.pickY);
  EXPECT_EQ(Tip(), c.tip);
  clickAt(c.cutX, c.cutY);
  EXPECT_EQ(Tip(), "TIP : 'click on OBJECT to BREAK'");
  ASSERT_EQ(Main().objnum, count + 1);
  const bool line = before.Type == ObjectType::Line;
  const DrawingObject first = ObjectArray[line ? b : count - 1], second = ObjectArray[count];
  EXPECT_EQ(first.Type, before.Type);
  EXPECT_EQ(second.Type, before.Type);
  EXPECT_EQ(routing::StartOf(first), routing::StartOf(before));
  EXPECT_EQ(routing::EndOf(second), routing::EndOf(before));
  const routing::Point meet = routing::EndOf(first);
  EXPECT_EQ(meet, routing::StartOf(second));
  EXPECT_LE(std::hypot(meet.x - Units(c.crossX), meet.y - Units(c.crossY)), 300.0)
      << "the pieces meet at (" << meet.x << ", " << meet.y << ")";
  EXPECT_EQ(Main().breakseg, 1);
  EXPECT_EQ(Main().breaksegsel, 0);
  for (int32_t i = 0; i <= count; ++i) EXPECT_EQ(InRoutFlags[i], 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BreakAtCrossing, ::testing::ValuesIn(kBreakCases),
                         [](const ::testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

// A routed line that is broken loses its element: the later elements move
// down one place, their objects' rout numbers with them, and both pieces are
// unrouted. A routed arc removed by its break takes its links with it.
TEST_F(BreakTest, BrokenObjectsLoseTheirRoutElements) {
  const int32_t cutter = AddLine(200, 350, 200, 450);
  const int32_t line = AddLine(100, 400, 300, 400);
  const int32_t other = AddLine(500, 100, 600, 100);
  Route(line);
  Route(other);
  Route(cutter);
  Main().Break1->Click();
  clickAt(120, 400);
  clickAt(200, 440);
  ASSERT_EQ(Main().objnum, 4);
  EXPECT_EQ(Main().tracecnt, 2);
  EXPECT_EQ(RoutNumbers[other], 0);
  EXPECT_EQ(RoutNumbers[cutter], 1);
  EXPECT_EQ(InRoutFlags[line], 0);
  EXPECT_EQ(InRoutFlags[3], 0);
  EXPECT_EQ(ComputeObject.integritycheck(), 0);

  const int32_t arc = ArcAndCutter();  // the arc at index 4, its cutter at 5
  Route(arc);
  Main().Break1->Click();
  clickAt(680, 200);
  clickAt(600, 340);
  ASSERT_EQ(Main().objnum, 7);
  EXPECT_EQ(Main().tracecnt, 2);
  EXPECT_EQ(ObjectArray[4].Type, ObjectType::Line) << "the cutter moved down one place";
  for (int32_t i = 4; i < 7; ++i) EXPECT_EQ(InRoutFlags[i], 0) << i;
  EXPECT_EQ(ComputeObject.integritycheck(), 0);
}

// No break: a cut within 10 units of a line's end, a point as the cutting
// object, lines that do not cross. The drawing stays as it was; only the
// clicks that reach the end of the step add an undo step.
TEST_F(BreakTest, NothingIsBrokenWithoutACrossingAwayFromTheEnds) {
  const int32_t line = AddLine(100, 400, 300, 400);
  AddLine(300, 350, 300, 450);   // through the line's end
  Add(ObjectType::Point, 200, 500, 200, 500);
  AddLine(500, 100, 600, 100);   // far off
  const Drawing before = Current();
  struct Case {
    const char* what;
    int cutX, cutY;
    bool undoStep;
  } cases[] = {{"at the end", 300, 440, false}, {"a point", 200, 500, true}, {"no crossing", 550, 100, true}};
  Main().Break1->Click();
  for (const Case& c : cases) {
    const int32_t slot = Main().UndoSlot;
    clickAt(150, 400);
    clickAt(c.cutX, c.cutY);
    EXPECT_EQ(Current(), before) << c.what;
    EXPECT_EQ(Main().UndoSlot != slot, c.undoStep) << c.what;
    EXPECT_EQ(Main().breaksegsel, 0) << c.what;
  }
  (void)line;
}

// Picking the object to break in window mode ticks Select > Segment again.
TEST_F(BreakTest, WindowModeSwitchesBackToSegment) {
  AddLine(100, 400, 300, 400);
  Main().Window1->Click();
  Main().Break1->Click();
  clickAt(150, 400);
  EXPECT_EQ(Main().winchk, 0);
  EXPECT_TRUE(Main().Segment1->Checked());
  EXPECT_FALSE(Main().Window1->Checked());
  EXPECT_EQ(Main().breaksegsel, 1);
}

}  // namespace
}  // namespace nembrix::testing
