// The colour and width each object is drawn with, read from the pixels of a
// horizontal line (or a point) drawn through its per-object function.
#include <functional>
#include <vector>

#include "tests/model/draw_test_support.h"

namespace nembrix::testing {
namespace {

class DrawPensTest : public DrawFixture {};

// The object under test is index 0, a line from (100,200) to (400,200), or a
// point at (250,200); the setup may add objects and change settings.
struct PenCase {
  const char* name;
  std::function<void(DrawingObject&)> setup;
  TColor colour;  // resolved RGB
  int width;
};

int32_t AddDepth(double depth) {
  DrawingObject o = DrawFixture::LineRec(600, 500, 700, 500);
  o.Depth = depth;
  return DrawFixture::Add(o);
}

// Routes the object under test as element r.
void Routed(int32_t r) { DrawFixture::Rout(0, r); }

const PenCase kLineCases[] = {
    {"unrouted, whatever its drill", [](DrawingObject& o) { o.DrillDiameter = 0.635; }, clRed, 1},
    {"first rout element, not through", [](DrawingObject&) { Routed(0); }, clOlive, 5},
    {"first rout element, through cut",
     [](DrawingObject& o) {
       o.Depth = 0.635;
       Routed(0);
     },
     clGreen, 5},
    {"rout at the deepest level",
     [](DrawingObject& o) {
       o.Depth = 0.6;
       AddDepth(0.3), AddDepth(0.35);
       Routed(1);
     },
     clMaroon, 5},
    {"rout at the next level",
     [](DrawingObject& o) {
       o.Depth = 0.3;
       AddDepth(0.35), AddDepth(0.6);
       Routed(1);
     },
     ColorToRGB(clWindowFrame), 5},
    {"rout at the shallowest of five levels",
     [](DrawingObject& o) {
       o.Depth = 0.1;
       AddDepth(0.22), AddDepth(0.34), AddDepth(0.46), AddDepth(0.6);
       Routed(1);
     },
     ColorToRGB(clInfoBk), 5},
    {"show rout off, first element", [](DrawingObject&) { Main().ShowRout = 0, Routed(0); }, clGreen, 1},
    {"show rout off, other element", [](DrawingObject&) { Main().ShowRout = 0, Routed(3); }, clFuchsia, 1},
    {"zoom 2", [](DrawingObject&) { Main().ZoomFactor = Main().LastMoveZoomFactor = 2.0, Routed(0); }, clOlive, 13},
    {"drill 0.47625",
     [](DrawingObject& o) {
       o.DrillDiameter = 0.47625;
       Routed(0);
     },
     clOlive, 9},
    {"drill 0.635",
     [](DrawingObject& o) {
       o.DrillDiameter = 0.635;
       Routed(0);
     },
     clOlive, 13},
    {"kept out of routing at -1.0001", [](DrawingObject& o) { o.Depth = -1.0001; }, ColorToRGB(clHighlight), 1},
    {"at -1.0 still red", [](DrawingObject& o) { o.Depth = -1.0; }, clRed, 1},
    {"properties object, routed", [](DrawingObject&) { Main().PropertiesObjectIndex = 0, Routed(2); }, clAqua, 5},
    {"pending copy result, duplicate on", [](DrawingObject&) { Main().copysegsel = 1; }, clNavy, 1},
    {"pending copy result, duplicate off",
     [](DrawingObject&) { Main().copysegsel = 1, Main().DuplicateOn = 0; }, clGray, 1},
    {"pending break result", [](DrawingObject&) { Main().breaksegsel = 1, Main().BreakObjectIndex = 0; }, clNavy, 1},
    {"selected for a merge", [](DrawingObject&) { Main().mergesel = 1, SelectedFlags[0] = 1; }, clGray, 1},
    {"window-selected for a copy",
     [](DrawingObject&) { Main().copysegsel = Main().winchk = 1, SelectedFlags[0] = 1; }, clNavy, 1},
    {"drawing colour blue", [](DrawingObject&) { Main().CanvasDrawingColor = 4; }, clBlue, 1},
    {"drawing colour blue, first element through",
     [](DrawingObject& o) {
       Main().CanvasDrawingColor = 4;
       o.Depth = 0.7;
       Routed(0);
     },
     clGreen, 5},
};

TEST_F(DrawPensTest, LineColourAndWidth) {
  for (const PenCase& c : kLineCases) {
    SCOPED_TRACE(c.name);
    SetUp();
    DrawingObject o = LineRec(100, 200, 400, 200);
    Add(o);
    c.setup(ObjectArray[0]);
    if (InRoutFlags[0]) RoutArray[RoutNumbers[0]] = ObjectArray[0];
    DrawObject.RebuildDepthLevels();
    DrawPassFlags = {0, 1};
    DrawObject.Linefunc(0);
    DrawPassFlags = {1, 1};
    // At zoom 2 the line lies at twice the coordinates.
    const int x = int(250 * Main().ZoomFactor), y = int(200 * Main().ZoomFactor);
    EXPECT_EQ(At(x, y), c.colour);
    EXPECT_EQ(Thickness(x, y, c.colour), c.width);
    EXPECT_EQ(Canvas().Pen.Width, 1);  // the pen is left one pixel wide
  }
}

TEST_F(DrawPensTest, OtherKindsAreLeftToTheirOwnFunction) {
  Add(LineRec(100, 200, 400, 200));
  const QImage before = Canvas().Image().copy();
  DrawObject.Pointfunc(0);
  DrawObject.Circlefunc(0);
  DrawObject.Splinefunc(0);
  EXPECT_TRUE(Canvas().Image() == before);
}

struct PointPenCase {
  const char* name;
  double drill;
  int32_t tap;
  double coefficient;
  bool routed;
  TColor colour;
  int width;  // the disc's pen width (routed); unrouted points are crosses
};

TEST_F(DrawPensTest, PointColourAndSizeByTap) {
  const PointPenCase cases[] = {
      {"tap 9, drill 0.3175, routed", 0.3175, 9, 1.0, true, clYellow, 23},
      {"no tap, routed first element", 0.3175, 0, 1.0, true, clOlive, 5},
      {"tap 1, not routed", 0.3175, 1, 1.0, false, clNavy, 1},
      {"fixed tap, drill 0.47625, coefficient 0.5", 0.47625, 2, 0.5, true, clMaroon, 1},
      {"fixed tap, drill 0.47625, coefficient 1.5", 0.47625, 2, 1.5, true, clMaroon, 1},
      {"tap 18, shadow colour", 0.3175, 18, 1.0, false, ColorToRGB(clBtnShadow), 1},
  };
  for (const PointPenCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    DrawingObject o = PointRec(250, 200);
    o.DrillDiameter = c.drill;
    o.ThreadType = c.tap;
    Add(o);
    if (c.routed) Rout(0, 0);
    Main().CanvasTraceWidthCoefficient = c.coefficient;
    DrawObject.RebuildDepthLevels();
    DrawObject.Pointfunc(0);
    EXPECT_EQ(At(250, 200), c.colour);
    if (c.routed) {
      // A disc as wide as the pen, give or take the ellipse's own rounding.
      EXPECT_NEAR(Thickness(250, 200, c.colour), c.width, 1);
      EXPECT_EQ(At(250, 200 + c.width / 2 + 2), Background());
    } else {
      EXPECT_EQ(At(251, 201), c.colour);  // the cross's corner
    }
    EXPECT_EQ(Canvas().Pen.Color, clRed);  // back to the normal drawing colour
  }
}

TEST_F(DrawPensTest, DepthLevelsTakeTheFiveDeepestDistinctDepths) {
  // Many different depths (they are looked through by another walk) and the
  // same depths over and over.
  std::vector<double> many = {0.6, 0.46, 0.34, 0.22, 0.1}, repeated;
  for (int k = 1; k <= 80; ++k) many.push_back(0.0001 * k);
  for (int k = 0; k < 40; ++k) repeated.push_back(k % 2 ? 0.3 : 0.6), repeated.push_back(0.35);
  struct {
    std::vector<double> depths;
    double expected[5];
    bool used[5];
  } cases[] = {
      {{0.3, 0.35, 0.6}, {0.35, 0.35, 0.35, 0.35, 0.6}, {0, 0, 0, 1, 1}},
      {{0.1, 0.22, 0.34, 0.46, 0.6, 0.05}, {0.1, 0.22, 0.34, 0.46, 0.6}, {1, 1, 1, 1, 1}},
      // 0.55 lies less than 0.1 above 0.63's level: no level of its own.
      {{0.25, 0.4, 0.55, 0.63}, {0.25, 0.25, 0.25, 0.4, 0.63}, {0, 0, 1, 1, 1}},
      {{0.7, -1000000.0}, {0.4, 0.4, 0.4, 0.4, 0.4}, {0, 0, 0, 0, 0}},
      {{-20.0}, {0.4, 0.4, 0.4, 0.4, 0.4}, {0, 0, 0, 0, 0}},
      {many, {0.1, 0.22, 0.34, 0.46, 0.6}, {1, 1, 1, 1, 1}},
      {repeated, {0.35, 0.35, 0.35, 0.35, 0.6}, {0, 0, 0, 1, 1}},
  };
  for (const auto& c : cases) {
    SetUp();
    for (double d : c.depths) AddDepth(d);
    DrawObject.RebuildDepthLevels();
    for (int k = 0; k < 5; ++k) {
      EXPECT_DOUBLE_EQ(DepthLevels[k].depth, c.expected[k]) << k;
      EXPECT_EQ(DepthLevels[k].used, c.used[k]) << k;
    }
  }
}

}  // namespace
}  // namespace nembrix::testing
