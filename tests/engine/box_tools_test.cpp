// Wizard > Square/Rectangle and Wizard > Ellipse by clicks, as a person uses
// them: two corners free or snapped, the shape made of joined lines, the
// refusals, one undo step, and the drawing saved and opened again.
#include <cmath>
#include <vector>

#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "tests/engine/engine_fixture.h"
#include "texts/MessageSlots.h"

namespace nembrix::testing {
namespace {

constexpr const char* kRectFirstTip = "TIP : 'click to locate FIRST point of SQUARE/RECTANGLE'";
constexpr const char* kRectSecondTip = "TIP : 'click to locate SECOND point of SQUARE/RECTANGLE'";
constexpr const char* kEllipseFirstTip = "TIP : 'click to locate FIRST point of ELLIPSE box'";
constexpr const char* kEllipseSecondTip = "TIP : 'click to locate SECOND point of ELLIPSE box'";
constexpr const char* kCoincide =
    "The Square/Rectangle could not be created\nbecause the two points you enter coincide.\nAfter entering the 1st "
    "point, click on a\ndifferent location for the 2nd point.";
constexpr const char* kTooClose =
    "The ellipse could not be created\nbecause the two points are too close.\nAfter entering the 1st point, click "
    "on a\ndifferent location for the 2nd point.";

class BoxTools : public EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    Main().EllipseStepNoteShown = 1;
    Main().Canvas()->SetSize(1000, 700, draw::Background());
  }
  void TearDown() override {
    TForm_Nembrix& m = Main();
    m.EllipseStepNoteShown = 0;
    m.ParabolaDeltaX = 100;
    if (m.snapon) key(114);
    EngineTest::TearDown();
  }
  static void SnapOn() {
    if (!Main().snapon) key(114);
  }
  // A point object at exact machine coordinates, for corners a snap takes exactly.
  static void AddPointAt(int32_t x, int32_t y) {
    TForm_Nembrix& f = Main();
    DrawingObject o = BlankRecord;
    o.Type = ObjectType::Point;
    o.X1 = o.X2 = x, o.Y1 = o.Y2 = y;
    ObjectArray[f.objnum++] = o;
  }
  // Each line starts where the one before ends, and the last ends at the first's start.
  static void ExpectClosedChain(int32_t first, int32_t count) {
    for (int32_t k = 0; k < count; ++k) {
      const DrawingObject& o = ObjectArray[first + k];
      const DrawingObject& next = ObjectArray[first + (k + 1) % count];
      ASSERT_EQ(o.Type, ObjectType::Line) << k;
      ASSERT_EQ(o.X2, next.X1) << k;
      ASSERT_EQ(o.Y2, next.Y1) << k;
    }
  }
};

struct CornerCase {
  const char* name;
  int x1, y1, x2, y2;
};

// clang-format off
const CornerCase kCorners[] = {
  {"LowThenHigh", 100, 100, 300, 250},
  {"HighThenLow", 300, 250, 100, 100},
  {"CrossedDiagonal", 300, 100, 100, 250},
};
// clang-format on

class RectangleCorners : public BoxTools, public ::testing::WithParamInterface<CornerCase> {};

// Whatever order the corners come in, the chain starts at the smaller x and y
// and runs along the bottom, up, back and down; one undo takes all four away.
TEST_P(RectangleCorners, FourJoinedLinesFromTheLowCornerOneUndoStep) {
  TForm_Nembrix& m = Main();
  const CornerCase& c = GetParam();
  m.SquareRectangle1->Click();
  const int32_t slot = m.UndoSlot;
  clickAt(c.x1, c.y1);
  EXPECT_EQ(Tip(), kRectSecondTip);
  EXPECT_EQ(m.objnum, 0);
  EXPECT_NE(m.Marker1X, -1.0) << "the first corner is marked";
  clickAt(c.x2, c.y2);
  EXPECT_EQ(Tip(), kRectFirstTip);
  ASSERT_EQ(m.objnum, 4);
  EXPECT_EQ(m.UndoSlot, slot + 1);
  EXPECT_EQ(m.Marker1X, -1.0);
  EXPECT_EQ(m.Marker2X, -1.0);
  const int32_t lo = Units(100), hi = Units(300), top = Units(250);
  const int32_t expected[4][4] = {{lo, lo, hi, lo}, {hi, lo, hi, top}, {hi, top, lo, top}, {lo, top, lo, lo}};
  for (int k = 0; k < 4; ++k) {
    const DrawingObject& o = ObjectArray[k];
    EXPECT_EQ((std::vector<int32_t>{o.X1, o.Y1, o.X2, o.Y2}),
              (std::vector<int32_t>{expected[k][0], expected[k][1], expected[k][2], expected[k][3]}))
        << "side " << k;
    EXPECT_EQ(o.DrillDiameter, m.DrillDiameter);
    EXPECT_EQ(o.Depth, m.DepthOfCut);
    EXPECT_EQ(o.ThreadType, 0);
  }
  ExpectClosedChain(0, 4);
  // The sides show on the drawing area.
  EXPECT_EQ(m.Canvas()->Pixel(200, 100), draw::NormalRed());
  EXPECT_EQ(m.Canvas()->Pixel(300, 175), draw::NormalRed());
  EXPECT_EQ(m.offsetauto, 1) << "the tool stays armed";

  m.Undo2->Click();
  EXPECT_EQ(m.objnum, 0);
}

INSTANTIATE_TEST_SUITE_P(Orders, RectangleCorners, ::testing::ValuesIn(kCorners),
                         [](const auto& info) { return std::string(info.param.name); });

// Corners on one horizontal or one vertical line make nothing: the message,
// no undo step, and the tool back at its first corner.
TEST_F(BoxTools, RectangleOnOneLineIsRefused) {
  TForm_Nembrix& m = Main();
  m.SquareRectangle1->Click();
  for (const auto& second : {std::pair{300, 100}, std::pair{100, 250}}) {
    const int32_t slot = m.UndoSlot;
    clickAt(100, 100);
    Ui().ExpectMessage(kCoincide);
    clickAt(second.first, second.second);
    EXPECT_EQ(m.objnum, 0);
    EXPECT_EQ(m.UndoSlot, slot);
    EXPECT_EQ(m.ToolFirstStepDone, 0);
    EXPECT_EQ(Tip(), kRectFirstTip);
  }
}

// The table filled up between the two corners: the second click says so and
// changes nothing, the last object included; the tool is back at its first corner.
TEST_F(BoxTools, TableFilledBetweenTheCornersChangesNothing) {
  TForm_Nembrix& m = Main();
  m.SquareRectangle1->Click();
  clickAt(100, 100);
  m.objnum = Capacity;
  const DrawingObject last = ObjectArray[Capacity - 1];
  Ui().ExpectMessageBox(IDOK, TableFullText);
  clickAt(300, 250);
  EXPECT_EQ(m.objnum, Capacity);
  EXPECT_TRUE(ObjectArray[Capacity - 1] == last);
  EXPECT_EQ(m.ToolFirstStepDone, 0);
  EXPECT_EQ(Tip(), kRectFirstTip);
  m.objnum = 0;
}

// With object snap on, the corners are the snapped points; with Keep Out on the
// lines are kept out of routing. Saved and opened again, the rectangle is the same.
TEST_F(BoxTools, SnappedRectangleKeptOutSurvivesSaveAndOpen) {
  TForm_Nembrix& m = Main();
  OnlySnapSwitches({&TForm_Nembrix::snapendpoint});
  const int32_t line = AddLine(100, 100, 250, 180);
  DrawObject.Undo();
  m.KeepOut1->Click();
  m.SquareRectangle1->Click();
  SnapOn();
  clickAt(103, 98);
  clickAt(248, 183);
  m.KeepOut1->Click();
  ASSERT_EQ(m.objnum, 5);
  const DrawingObject& l = ObjectArray[line];
  EXPECT_EQ((std::vector<int32_t>{ObjectArray[1].X1, ObjectArray[1].Y1, ObjectArray[2].X2, ObjectArray[2].Y2}),
            (std::vector<int32_t>{l.X1, l.Y1, l.X2, l.Y2}));
  for (int k = 1; k < 5; ++k) EXPECT_EQ(ObjectArray[k].Depth, -1000000.0) << k;

  TempDir dir;
  ASSERT_TRUE(m.writecadfilefunc(dir.file("rect.cad")));
  std::vector<DrawingObject> drawn(&ObjectArray[0], &ObjectArray[0] + 5);
  m.Undo2->Click();
  EXPECT_EQ(m.objnum, 1);
  ASSERT_TRUE(m.readcadfilefunc(dir.file("rect.cad")));
  ASSERT_EQ(m.objnum, 5);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(ObjectArray[k], drawn[k]) << k;
}

// A box of 10 cm by 6 cm: every vertex on the ellipse inscribed in it, within
// one machine unit; each half has one line per step along x (the last one
// shorter); the chain is closed; one undo takes it all away.
TEST_F(BoxTools, EllipseVerticesLieOnTheEllipse) {
  struct Case {
    const char* what;
    int32_t step;
  } cases[] = {{"default step", 100}, {"coarse step", 5000}, {"step wider than the box", 60000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TForm_Nembrix& m = Main();
    m.varinitnewcadobjects();
    m.ParabolaDeltaX = c.step;
    m.Ellipse1->Click();
    clickAt(100, 100);
    EXPECT_EQ(Tip(), kEllipseSecondTip);
    const int32_t slot = m.UndoSlot;
    clickAt(300, 220);
    EXPECT_EQ(Tip(), kEllipseFirstTip);
    EXPECT_EQ(m.UndoSlot, slot == 10 ? 1 : slot + 1);
    const double xmin = Units(100), xmax = Units(300), ymin = Units(100), ymax = Units(220);
    const int32_t perHalf = int32_t(std::ceil((xmax - xmin) / c.step));
    ASSERT_EQ(m.objnum, 2 * perHalf);
    ExpectClosedChain(0, m.objnum);
    const double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2, a = (xmax - xmin) / 2, b = (ymax - ymin) / 2;
    EXPECT_EQ(ObjectArray[0].X1, Units(100));
    EXPECT_EQ(ObjectArray[perHalf - 1].X2, Units(300));
    for (int32_t k = 0; k < m.objnum; ++k) {
      const DrawingObject& o = ObjectArray[k];
      // Where the ellipse is this steep, a unit of y is less than a unit of
      // distance: measure across by the implicit form's gradient.
      const double u = (o.X2 - cx) / a, v = (o.Y2 - cy) / b;
      const double g = 2 * std::hypot(u / a, v / b);
      ASSERT_LE(std::fabs(u * u + v * v - 1) / g, 1.0) << "vertex " << k;
      // The first half runs along smaller y, the second along greater y.
      ASSERT_LE(o.Y2, k < perHalf ? cy + 1 : ymax) << "vertex " << k;
      ASSERT_GE(o.Y2, k < perHalf ? ymin : cy - 1) << "vertex " << k;
      if (k % perHalf != perHalf - 1) {
        ASSERT_EQ(std::abs(o.X2 - o.X1), c.step) << "vertex " << k;
      }
    }
    if (c.step == 100) {
      EXPECT_EQ(m.Canvas()->Pixel(200, 100), draw::NormalRed()) << "the top of the ellipse shows";
    }
    m.Undo2->Click();
    EXPECT_EQ(m.objnum, 0);
  }
}

// Corners snapped to point objects at exact machine coordinates: a box 10
// units wide or high is refused whatever the other side, 11 by 11 is made.
TEST_F(BoxTools, EllipseNeedsMoreThanTenUnitsEachWay) {
  struct Case {
    const char* what;
    int32_t dx, dy;
    bool made;
  } cases[] = {{"10 wide", 10, 50000, false}, {"10 high", 50000, 10, false}, {"11 by 11", 11, 11, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TForm_Nembrix& m = Main();
    m.varinitnewcadobjects();
    OnlySnapSwitches({&TForm_Nembrix::snappoint});
    const int32_t x = Units(100), y = Units(100);
    AddPointAt(x, y);
    AddPointAt(x + c.dx, y + c.dy);
    m.Ellipse1->Click();
    SnapOn();
    clickAt(99, 99);
    const double px = (x + c.dx) * Converter.PixelsPerUnit, py = (y + c.dy) * Converter.PixelsPerUnit;
    if (!c.made) Ui().ExpectMessage(kTooClose);
    clickAt(int(std::lround(px)) + 1, int(std::lround(py)) + 1);
    EXPECT_EQ(m.objnum, c.made ? 4 : 2);
    EXPECT_EQ(Tip(), kEllipseFirstTip);
    if (c.made) {
      EXPECT_EQ(ObjectArray[2].X1, x);
      EXPECT_EQ(ObjectArray[2].X2, x + c.dx);
    } else {
      EXPECT_NE(m.Marker1X, -1.0) << "the first corner's mark stays";
    }
    key(114);
  }
}

// A step of zero or less, or more lines than the table has room for, makes
// nothing: the reason is shown and the drawing stays as it was.
TEST_F(BoxTools, EllipseRefusedWithoutAStepOrRoom) {
  TForm_Nembrix& m = Main();
  m.Ellipse1->Click();
  m.ParabolaDeltaX = 0;
  clickAt(100, 100);
  Ui().ExpectMessage(
      "The ellipse could not be created\nbecause the ellipse step size is not greater than zero.\nChange the "
      "[delta x increment] in the [TOLERANCE] tab of the configuration.");
  clickAt(300, 200);
  EXPECT_EQ(m.objnum, 0);

  // 200 pixels at a step of 10 units: 2 x 5670 lines, with 5000 places left.
  m.ParabolaDeltaX = 10;
  m.objnum = Capacity - 5000;
  const int32_t slot = m.UndoSlot;
  clickAt(100, 100);
  Ui().ExpectMessageBox(IDOK, TableFullText);
  clickAt(300, 200);
  EXPECT_EQ(m.objnum, Capacity - 5000);
  EXPECT_EQ(m.UndoSlot, slot);
  EXPECT_EQ(ObjectArray[Capacity - 5000 + 1].Type, 0) << "nothing appended past the count";
  m.objnum = 0;
}

}  // namespace
}  // namespace nembrix::testing
