// Pockets and tabs by clicks, armed from the Pocket Wizard's Create as a
// person does: the passes each pocket makes, their routs in cutting order,
// what is left as it was, and one undo step per pocket or tab.
#include "commands/Form_Pocket.h"
#include "engine/core/pockets.h"
#include "model/ComputeClass.h"
#include "model/DrawObjectClass.h"
#include "tests/cam/cam_records.h"
#include "tests/engine/engine_fixture.h"
#include "texts/MessageSlots.h"

namespace nembrix::testing {
namespace {

class PocketTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetPocketWindow();
    Main().DrillDiameter = 0.3175;
    Main().DepthOfCut = 0.4;
  }
  void TearDown() override {
    LeavePocketWindow();
    EngineTest::TearDown();
  }
  static void Create(int page, const char* typed = nullptr) {
    CreateFromPocketWindow(page, typed);
    ASSERT_FALSE(Form_Pocket->Visible());
  }
  // The objects from `first` on are routed one after the other from rout
  // element `element` on, each as drawn or reversed.
  static void ExpectRoutedInOrder(int32_t first, int32_t element, bool reversed) {
    for (int32_t i = first; i < Main().objnum; ++i, ++element) {
      SCOPED_TRACE(i);
      ASSERT_EQ(InRoutFlags[i], 1);
      ASSERT_EQ(RoutNumbers[i], element);
      DrawingObject e = ObjectArray[i];
      if (reversed) {
        std::swap(e.X1, e.X2), std::swap(e.Y1, e.Y2);
        if (e.Type == ObjectType::Circle) std::swap(e.StartAngle, e.EndAngle);
      }
      EXPECT_TRUE(RoutArray[element] == e);
    }
  }
};

struct CircularCase {
  const char* name;
  const char* size;  // nullptr: no size, the full circle
  int clickX;        // the circle's centre is at x = 300
  byte duplicate;
  std::vector<int32_t> radii;  // of the passes, machine units
  int radius = 100;            // of the circle, window pixels (283.46 units each)
  double drill = 0.3175;       // cm
};

// A circle of radius 100 pixels (28346 units); a 1/8 inch tool steps 900 units.
std::vector<int32_t> Steps(int32_t from, int32_t step, int count) {
  std::vector<int32_t> r;
  for (int i = 1; i <= count; ++i) r.push_back(from + step * i);
  return r;
}
std::vector<int32_t> Then(std::vector<int32_t> r, int32_t last) {
  r.push_back(last);
  return r;
}

// clang-format off
const CircularCase kCircular[] = {
  // 2 cm inside: eleven passes half a tool apart, the last at 2 cm less half a tool.
  {"InsideTwoCentimetres", "2", 397, 1, Then(Steps(28346, -900, 11), 17907)},
  // No size: until an arc is smaller than the tool; Duplicate off keeps the circle.
  {"InsideFullCircleDuplicateOff", nullptr, 397, 0, Steps(28346, -900, 31)},
  // 1 cm outside: five full steps and a narrowed last one.
  {"OutsideOneCentimetre", "1", 403, 1, Then(Steps(28346, 900, 5), 33115)},
  // A circle 3 cm across and a 0.6 cm tool: four passes, the last 1700 units
  // round the centre. The pass after it would have no radius left; it used to
  // be tried, and the engine's "negative radius ... aborted !" came up under a
  // pocket that was whole.
  {"InsideThreeCentimetreCircleWithAWideTool", nullptr, 327, 1, {6803, 5102, 3401, 1700}, 30, 0.6},
};
// clang-format on

class CircularPocket : public PocketTest, public ::testing::WithParamInterface<CircularCase> {};

TEST_P(CircularPocket, ConcentricPassesRoutedAtTheDepthOfCut) {
  const CircularCase& c = GetParam();
  TForm_Nembrix& m = Main();
  m.DuplicateOn = c.duplicate;
  m.DrillDiameter = c.drill;
  const int32_t circle = Add(ObjectType::Circle, 300, 300, 300 + c.radius, 300);
  const DrawingObject drawn = ObjectArray[circle];
  DrawObject.Undo();
  Create(TForm_Pocket::CircularPage, c.size);
  EXPECT_EQ(Tip(), "TIP : 'click on one of the sides of the CIRCLE to CREATE a CIRCULAR POCKET'");
  const Drawing before = Current();
  const int undoLevels = m.UndoLevels;
  const size_t calls = Ui().Calls().size();
  const int beeps = Ui().Beeps();
  clickAt(c.clickX, 300);

  // A pocket that was made says nothing.
  EXPECT_EQ(Ui().Calls().size(), calls);
  EXPECT_EQ(Ui().Beeps(), beeps);
  EXPECT_TRUE(ObjectArray[circle] == drawn) << "the clicked circle stays as it was";
  EXPECT_EQ(InRoutFlags[circle], 0);
  ASSERT_EQ(m.objnum, 1 + int32_t(c.radii.size()));
  for (size_t k = 0; k < c.radii.size(); ++k) {
    const DrawingObject& arc = ObjectArray[1 + k];
    SCOPED_TRACE(k);
    EXPECT_EQ(arc.Type, ObjectType::Circle);
    EXPECT_EQ(arc.X3, drawn.X3);
    EXPECT_EQ(arc.Y3, drawn.Y3);
    EXPECT_EQ(arc.Radius, c.radii[k]);
    EXPECT_DOUBLE_EQ(arc.Depth, 0.4);
  }
  ExpectRoutedInOrder(1, 0, false);
  EXPECT_EQ(m.tracecnt, int32_t(c.radii.size()));
  EXPECT_EQ(ComputeObject.integritycheck(), 0);
  // The tool stays armed; the whole pocket is one undo step.
  EXPECT_EQ(m.offsetauto, 1);
  EXPECT_EQ(Form_Pocket->WizardClickMode, 0);
  EXPECT_EQ(m.UndoLevels, std::min(undoLevels + 1, 9));
  m.Undo2->Click();
  EXPECT_EQ(Current(), before);
}

INSTANTIATE_TEST_SUITE_P(Clicks, CircularPocket, ::testing::ValuesIn(kCircular),
                         [](const auto& info) { return std::string(info.param.name); });

// A click on a line makes nothing; a circle no larger than the tool is
// refused by the offset with its message, and nothing is made.
TEST_F(PocketTest, CircularPocketNeedsACircleLargerThanTheTool) {
  TForm_Nembrix& m = Main();
  AddLine(100, 100, 300, 100);
  Add(ObjectType::Circle, 500, 300, 503, 300);  // 850 units: below the tool radius of 900
  Create(TForm_Pocket::CircularPage);
  const int undoLevels = m.UndoLevels;
  clickAt(200, 102);
  EXPECT_EQ(m.objnum, 2);
  Ui().ExpectMessage(OffsetNegativeRadiusText);
  clickAt(502, 300);
  EXPECT_EQ(m.objnum, 2);
  EXPECT_EQ(m.UndoLevels, undoLevels);
}

// Passes around a circle grow outward. Without a size they had no bound and
// ran on past the work area's edges; with one they could still reach past
// them. Both are refused with a message and nothing changes, the tool staying
// armed; an arc whose own passes stay inside is pocketed all the same.
TEST_F(PocketTest, CircularPocketAroundACircleStaysInsideTheWorkArea) {
  struct Case {
    const char* what;
    bool quarterArc;
    const char* size;
    const char* says;  // nullptr: the pocket is made
  };
  const Case cases[] = {
      {"no size", false, nullptr, "A circular pocket around a circle needs a \"Pocket Size\""},
      {"passes past the left edge", false, "2", "The passes of this circular pocket around a circle would leave"},
      {"a quarter arc whose passes stay inside", true, "2", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TForm_Nembrix& m = Main();
    m.varinitnewcadobjects();
    Ui().Reset();
    // 3 cm from the left edge, 2 cm in radius.
    const int32_t circle = Add(ObjectType::Circle, 60, 300, 100, 300);
    if (c.quarterArc) {
      DrawingObject& a = ObjectArray[circle];
      a.EndAngle = 324000;  // 0 to 90 degrees: from the right round to below
      a.X2 = a.X3, a.Y2 = a.Y3 + a.Radius;
    }
    DrawObject.Undo();
    Create(TForm_Pocket::CircularPage, c.size);
    const Drawing before = Current();
    const int undoLevels = m.UndoLevels;
    if (c.says) Ui().ExpectMessageBox(IDOK, c.says);
    clickAt(103, 300);
    if (c.says) {
      EXPECT_EQ(Current(), before);
      EXPECT_EQ(m.UndoLevels, undoLevels);
      ASSERT_FALSE(Ui().Calls().empty());
      EXPECT_EQ(Ui().Calls().back().caption, "      Warning !");
    } else {
      EXPECT_EQ(m.objnum, 1 + 12);
      // The last pass 2 cm less half a tool out, as inside.
      EXPECT_NEAR(ObjectArray[m.objnum - 1].Radius, ObjectArray[circle].Radius + 10439, 1);
    }
    EXPECT_EQ(m.offsetauto, 1);
    EXPECT_EQ(Form_Pocket->WizardClickMode, 0);
    LeavePocketWindow();
  }
}

// A rectangle of lines from (100, 100) to (300, 250) window pixels.
void AddRectangle(int right = 300, int bottom = 250) {
  EngineTest::AddLine(100, 100, right, 100);
  EngineTest::AddLine(right, 100, right, bottom);
  EngineTest::AddLine(right, bottom, 100, bottom);
  EngineTest::AddLine(100, bottom, 100, 100);
}

// Each pass a smaller closed rectangle, routed as one chain from the corner
// nearer the click; the passes end with the band or when the rectangle gets
// narrower than the tool. Keep Out and Rout Automatically are as they were.
TEST_F(PocketTest, ContourPocketInsideARectangle) {
  struct Case {
    const char* what;
    int right, bottom;
    const char* size;
    std::vector<int32_t> insets;
  } cases[] = {
      // 1 cm with a quarter inch tool: 1800, 3600 and a narrowed last pass.
      {"band of 1 cm", 300, 250, "1", {1800, 3600, 3869}},
      // A 2 x 1.5 cm rectangle: the second pass is 1304 units high, the last.
      {"narrow rectangle", 140, 130, "5", {1800, 3600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TForm_Nembrix& m = Main();
    m.varinitnewcadobjects();
    m.MouseX = m.MouseY = -100;
    m.DrillDiameter = 0.635;
    m.KeepOutOn = 1;
    AddRectangle(c.right, c.bottom);
    DrawObject.Undo();
    Create(TForm_Pocket::ContourPage, c.size);
    const Drawing before = Current();
    clickAt(110, 102);  // inside, nearer the start of the first side
    ASSERT_EQ(m.objnum, 4 + 4 * int32_t(c.insets.size()));
    const int32_t l = Units(100), t = Units(100), r = Units(c.right), b = Units(c.bottom);
    for (size_t k = 0; k < c.insets.size(); ++k) {
      SCOPED_TRACE(k);
      const int32_t d = c.insets[k];
      const int32_t corners[4][4] = {{l + d, t + d, r - d, t + d}, {r - d, t + d, r - d, b - d},
                                     {r - d, b - d, l + d, b - d}, {l + d, b - d, l + d, t + d}};
      // Rout elements of the pass: a closed chain from the corner at the start.
      for (int s = 0; s < 4; ++s) {
        const DrawingObject& e = RoutArray[4 * k + s];
        EXPECT_EQ(e.Type, ObjectType::Line);
        EXPECT_EQ(e.X1, corners[s][0]);
        EXPECT_EQ(e.Y1, corners[s][1]);
        EXPECT_EQ(e.X2, corners[s][2]);
        EXPECT_EQ(e.Y2, corners[s][3]);
      }
    }
    EXPECT_EQ(m.tracecnt, 4 * int32_t(c.insets.size()));
    EXPECT_EQ(ComputeObject.integritycheck(), 0);
    EXPECT_EQ(m.routprof, 0);
    EXPECT_EQ(m.KeepOutOn, 1);
    EXPECT_DOUBLE_EQ(m.DrillDiameter, 0.635);
    for (int32_t i = 0; i < m.objnum; ++i) EXPECT_EQ(SelectedFlags[i], 0);
    m.Undo2->Click();
    EXPECT_EQ(Current(), before);
  }
}

// A contour of lines and an arc: every pass is a closed chain of its own,
// the arc's passes stay concentric, and each path takes the depth of the
// object it follows, or the depth of cut for one kept out of routing.
TEST_F(PocketTest, ContourPocketAroundLinesAndAnArc) {
  TForm_Nembrix& m = Main();
  m.DrillDiameter = 0.635;
  // The arc from (300, 100) over (400, 200) to (300, 300) window pixels.
  const int32_t cx = Units(300), cy = Units(200), radius = Units(100);
  const DrawingObject arc = ArcRout(cx, cy, radius, 972000, 324000, 0.5);
  const int32_t left = Units(100);
  ObjectArray[m.objnum++] = LineRout(left, arc.Y1, arc.X1, arc.Y1, 0.5);
  ObjectArray[m.objnum++] = arc;
  ObjectArray[m.objnum++] = LineRout(arc.X2, arc.Y2, left, arc.Y2, 0.5);
  ObjectArray[m.objnum++] = LineRout(left, arc.Y2, left, arc.Y1, -1.0);
  Create(TForm_Pocket::ContourPage, "1");
  clickAt(110, 103);
  ASSERT_EQ(m.objnum, 16);
  ASSERT_EQ(m.tracecnt, 12);
  const int32_t insets[3] = {1800, 3600, 3869};
  for (int pass = 0; pass < 3; ++pass) {
    SCOPED_TRACE(pass);
    const DrawingObject* e = &RoutArray[4 * pass];
    for (int k = 0; k < 4; ++k) {
      const DrawingObject& next = e[(k + 1) % 4];
      EXPECT_TRUE(e[k].X2 == next.X1 && e[k].Y2 == next.Y1) << "element " << k << " runs on into the next";
    }
    EXPECT_EQ(e[0].Type, ObjectType::Line);
    EXPECT_EQ(e[0].X1, left + insets[pass]);
    EXPECT_EQ(e[0].Y1, arc.Y1 + insets[pass]);
    EXPECT_EQ(e[1].Type, ObjectType::Circle);
    EXPECT_EQ(e[1].X3, cx);
    EXPECT_EQ(e[1].Y3, cy);
    EXPECT_EQ(e[1].Radius, radius - insets[pass]);
    EXPECT_DOUBLE_EQ(e[0].Depth, 0.5);
    EXPECT_DOUBLE_EQ(e[1].Depth, 0.5);
    EXPECT_DOUBLE_EQ(e[3].Depth, 0.4) << "the offset of the side kept out of routing";
  }
  EXPECT_EQ(ComputeObject.integritycheck(), 0);
}

// After a contour pocket the tool stays armed: the next click on another
// contour pockets it too, and never starts a rout run.
TEST_F(PocketTest, ContourPocketLeavesTheNextClickToItsTool) {
  TForm_Nembrix& m = Main();
  m.DrillDiameter = 0.635;
  AddRectangle();
  const int32_t line = AddLine(500, 100, 700, 100);
  Create(TForm_Pocket::ContourPage, "0.5");
  clickAt(120, 102);
  ASSERT_EQ(m.objnum, 9);
  EXPECT_EQ(m.tracecnt, 4);
  clickAt(600, 103);
  ASSERT_EQ(m.objnum, 10);
  EXPECT_EQ(ObjectArray[9].Y1, ObjectArray[line].Y1 + 1417);  // a band of 0.5 cm: one pass in its middle
  EXPECT_EQ(m.tracecnt, 5);
  EXPECT_EQ(InRoutFlags[line], 0);
}

// Zig-zag: two corners, then one continuous cut of strokes a tool radius
// apart inside the window, routed as drawn; the next click is a first corner.
// The drill of 0.3175 cm has a radius of 900 units (held in cm, it comes to
// 899.99999999): the strokes stand 900 units in from the edges, so the whole
// tool stays inside the window (at 899 it cut a unit past it).
TEST_F(PocketTest, ZigZagFillsTheWindow) {
  TForm_Nembrix& m = Main();
  m.Window1->Click();
  Create(TForm_Pocket::ZigZagPage);
  EXPECT_EQ(Tip(), "TIP : 'click to place FIRST point of ZIG-ZAG POCKET WINDOW'");
  const Drawing empty = Current();
  clickAt(100, 100);
  EXPECT_EQ(Tip(), "TIP : 'click to place SECOND point of ZIG-ZAG POCKET WINDOW'");
  clickAt(300, 160);
  EXPECT_EQ(Tip(), "TIP : 'click to place FIRST point of ZIG-ZAG POCKET WINDOW'");
  const int32_t r = 900, l = Units(100), t = Units(100), right = Units(300), b = Units(160);
  const double tool = 0.3175 / 2 * 14400 / 2.54;
  // (84139 - 29246) / 900 = 60.99: 61 strokes, 61 connectors, the closing stroke.
  const int32_t full = (right - r - (l + r)) / r + 1;
  ASSERT_EQ(full, 61);
  ASSERT_EQ(m.objnum, 2 * full + 1);
  ExpectRoutedInOrder(0, 0, false);
  int strokes = 0;
  for (int32_t i = 0; i < m.objnum; ++i) {
    const DrawingObject& o = ObjectArray[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(o.Type, ObjectType::Line);
    EXPECT_DOUBLE_EQ(o.Depth, 0.4);
    EXPECT_DOUBLE_EQ(o.DrillDiameter, 0.3175);
    for (int32_t x : {o.X1, o.X2}) EXPECT_TRUE(x - tool >= l && x + tool <= right) << x;
    for (int32_t y : {o.Y1, o.Y2}) EXPECT_TRUE(y == t + r || y == b - r);
    for (int32_t y : {o.Y1, o.Y2}) EXPECT_TRUE(y - tool >= t && y + tool <= b) << y;
    if (i > 0) {
      EXPECT_TRUE(o.X1 == ObjectArray[i - 1].X2 && o.Y1 == ObjectArray[i - 1].Y2);
    }
    if (o.X1 == o.X2) {
      if (i + 1 < m.objnum) {
        EXPECT_EQ(o.X1, l + r + r * strokes);
      }
      ++strokes;
    } else {
      EXPECT_EQ(std::abs(o.X2 - o.X1), i + 2 < m.objnum ? r : right - r - (l + r + (full - 1) * r));
    }
  }
  EXPECT_EQ(strokes, full + 1);
  EXPECT_EQ(ObjectArray[m.objnum - 1].X1, right - r);
  m.Undo2->Click();
  EXPECT_EQ(Current(), empty);

  // A window lower than the tool is left as it is.
  const int undoLevels = m.UndoLevels;
  clickAt(100, 100);
  clickAt(300, 105);
  EXPECT_EQ(m.objnum, 0);
  EXPECT_EQ(m.UndoLevels, undoLevels);
}

// A tool radius below one machine unit is refused: strokes no distance apart
// would never reach the window's far side.
TEST_F(PocketTest, ZigZagRefusesAToolOfNoSize) {
  TForm_Nembrix& m = Main();
  m.Window1->Click();
  Create(TForm_Pocket::ZigZagPage);
  m.DrillDiameter = 0.0003;
  clickAt(100, 100);
  Ui().ExpectMessageBox(IDOK, pocket::ToolTooSmallText);
  clickAt(300, 160);
  EXPECT_EQ(m.objnum, 0);
  EXPECT_EQ(Tip(), "TIP : 'click to place FIRST point of ZIG-ZAG POCKET WINDOW'");
}

// Near a full table the passes stop at the first that has no room, with the
// table's message, and a zig-zag that does not fit is not begun.
TEST_F(PocketTest, PassesStopWhereTheTableIsFull) {
  TForm_Nembrix& m = Main();
  Add(ObjectType::Circle, 300, 300, 400, 300);
  m.objnum = Capacity - 2;
  Create(TForm_Pocket::CircularPage, "2");
  Ui().ExpectMessageBox(IDOK, TableFullText);
  clickAt(397, 300);
  ASSERT_EQ(m.objnum, Capacity);
  EXPECT_EQ(ObjectArray[Capacity - 1].Radius, 28346 - 1800);
  EXPECT_EQ(m.tracecnt, 2);
  EXPECT_EQ(ComputeObject.integritycheck(), 0);

  m.objnum = Capacity - 100;
  m.tracecnt = 0;
  for (int32_t i = 0; i < Capacity; ++i) InRoutFlags[i] = 0;
  m.Window1->Click();
  Create(TForm_Pocket::ZigZagPage);
  clickAt(100, 100);
  Ui().ExpectMessageBox(IDOK, TableFullText);
  clickAt(300, 160);
  EXPECT_EQ(m.objnum, Capacity - 100);
  EXPECT_EQ(ObjectArray[Capacity - 100].Type, 0) << "nothing appended past the count";
  m.objnum = 0;
}

class TabTest : public PocketTest {
 protected:
  // A routed line from (100, 300) to (400, 300) between two other routed lines.
  int32_t AddRoutedLines() {
    AddLine(100, 200, 400, 200);
    const int32_t line = AddLine(100, 300, 400, 300);
    AddLine(100, 400, 400, 400);
    for (int32_t i = 0; i < 3; ++i) {
      ObjectArray[i].DrillDiameter = 0.3175;
      ObjectArray[i].Depth = 0.6;
      Route(i);
    }
    return line;
  }
};

// The line keeps the part after the tab at its index; the part before and the
// tab piece come last; the line's rout element becomes three in its place.
TEST_F(TabTest, SplitsARoutedLineInItsRout) {
  struct Case {
    const char* what;
    bool automatic, reversed;
    double tabDepth;
  } cases[] = {{"tab width and depth", false, false, 0.2},
               {"automatic", true, false, 0.3},
               {"routed the other way", false, true, 0.2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TForm_Nembrix& m = Main();
    m.varinitnewcadobjects();
    m.MouseX = m.MouseY = -100;  // the click's move finds the new line
    const int32_t line = AddRoutedLines();
    if (c.reversed) std::swap(RoutArray[1].X1, RoutArray[1].X2);
    Form_Pocket->Automatic->SetChecked(c.automatic);
    Create(TForm_Pocket::TabPage, "0.3175");
    EXPECT_EQ(Tip(), "TIP : 'click the point on the OBJECT to CREATE the TAB'");
    DrawObject.Undo();
    const Drawing before = Current();
    const int beeps = Ui().Beeps();
    clickAt(250, 300);
    // Half a tab of 0.3175 + 0.3175 cm (or twice the drill) is 1800 units.
    const int32_t s = Units(100), a = Units(250) - 1800, b = Units(250) + 1800, e = Units(400), y = Units(300);
    ASSERT_EQ(m.objnum, 5);
    const int32_t pieces[3][3] = {{3, s, a}, {4, a, b}, {line, b, e}};
    for (const auto& p : pieces) {
      const DrawingObject& o = ObjectArray[p[0]];
      EXPECT_EQ(o.Type, ObjectType::Line);
      EXPECT_EQ(o.X1, p[1]);
      EXPECT_EQ(o.X2, p[2]);
      EXPECT_EQ(o.Y1, y);
      EXPECT_EQ(o.Y2, y);
      EXPECT_DOUBLE_EQ(o.DrillDiameter, 0.3175);
    }
    EXPECT_DOUBLE_EQ(ObjectArray[3].Depth, 0.6);
    EXPECT_DOUBLE_EQ(ObjectArray[4].Depth, c.tabDepth);
    EXPECT_DOUBLE_EQ(ObjectArray[line].Depth, 0.6);
    // The rout: the line above, the three pieces in the line's direction, the line below.
    ASSERT_EQ(m.tracecnt, 5);
    const int32_t order[5] = {0, c.reversed ? line : 3, 4, c.reversed ? 3 : line, 2};
    for (int32_t k = 0; k < 5; ++k) EXPECT_EQ(RoutNumbers[order[k]], k) << k;
    EXPECT_EQ(RoutArray[1].X1, c.reversed ? e : s);
    EXPECT_EQ(RoutArray[3].X2, c.reversed ? s : e);
    EXPECT_DOUBLE_EQ(RoutArray[2].Depth, c.tabDepth);
    EXPECT_EQ(ComputeObject.integritycheck(), 0);
    EXPECT_EQ(Ui().Beeps(), beeps + 2);
    EXPECT_EQ(Tip(), "TIP : 'click the point on the next OBJECT to CREATE the TAB'");
    // One undo brings the line and its rout back.
    m.Undo2->Click();
    EXPECT_EQ(Current(), before);
  }
}

TEST_F(TabTest, RefusedWhereItCannotBeCut) {
  TForm_Nembrix& m = Main();
  AddLine(100, 300, 400, 300);
  Add(ObjectType::Circle, 600, 300, 650, 300);
  Add(ObjectType::Point, 200, 500, 200, 500);
  ObjectArray[0].DrillDiameter = 0.3175;
  Create(TForm_Pocket::TabPage);
  const Drawing before = Current();
  struct Case {
    const char* what;
    int x, y;
    const char* message;  // nullptr: none
    const char* tip;      // the tip afterwards
  } cases[] = {
      {"on an arc", 650, 301, "Please select a pointon a line to create a tab.",
       "TIP : 'click the point on the next OBJECT to CREATE the TAB'"},
      {"past the line's end", 399, 300,
       "The Tab could not be created,\nbecause the tab dimension is to big\nor too close to one of the line end point.",
       "unchanged"},
      {"on a point", 200, 501, nullptr, "TIP : 'click the point on the next OBJECT to CREATE the TAB'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m.StaticText4->SetCaption("unchanged");
    if (c.message) Ui().ExpectMessage(c.message);
    clickAt(c.x, c.y);
    EXPECT_EQ(Tip(), c.tip);
    EXPECT_EQ(Current(), before);
  }
}


// A pocket and a tab saved and opened again: the same objects and routs.
TEST_F(TabTest, PocketAndTabSavedAndReopened) {
  TForm_Nembrix& m = Main();
  TempDir dir;
  AddRoutedLines();
  Add(ObjectType::Circle, 700, 300, 800, 300);
  Create(TForm_Pocket::TabPage);
  clickAt(250, 300);
  Form_Pocket->CircPockRng->SetChecked(true);
  Create(TForm_Pocket::CircularPage, "1");
  clickAt(797, 300);
  ASSERT_EQ(m.objnum, 12);
  ASSERT_EQ(m.tracecnt, 11);
  const Drawing made = Current();
  SaveAndReopen(dir.file("pocket.cad"));
  const Drawing opened = Current();
  EXPECT_EQ(opened.objects, made.objects);
  EXPECT_EQ(opened.routs, made.routs);
  for (int32_t i = 0; i < m.objnum; ++i) {
    ASSERT_EQ(opened.inRout[i], made.inRout[i]) << i;
    EXPECT_EQ(opened.routNumbers[i], made.routNumbers[i]) << i;
  }
}

}  // namespace
}  // namespace nembrix::testing
