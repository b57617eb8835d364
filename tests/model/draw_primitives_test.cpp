// Points, lines, arcs and parabolas on the window canvas, read back pixel by
// pixel: clipping at the visible limits, one vertex per degree, discs and
// crosses, and erasing by drawing again.
#include <cmath>
#include <vector>

#include "tests/model/draw_test_support.h"

namespace nembrix::testing {
namespace {

class DrawPrimitivesTest : public DrawFixture {
 protected:
  // Moves the visible limits: the vertical scroll bar and the first status line.
  static void Limits(int right, int bottom) {
    Main().ScrollBar2->SetLeft(right);
    Main().StaticText2->SetTop(bottom);
  }
};

struct Px {
  int x, y;
};

struct LineCase {
  const char* name;
  double x1, y1, x2, y2;
  std::vector<Px> drawn;   // pixels in the pen colour
  std::vector<Px> blank;   // pixels left in the background
};

// Right limit 700, bottom limit 200.
const LineCase kLineCases[] = {
    {"entering from the left and leaving at the bottom", -100, 50, 100, 250, {{0, 150}, {25, 175}, {49, 199}},
     {{50, 200}, {51, 201}, {60, 210}}},
    {"horizontal from far left", -500, 100, 300, 100, {{0, 100}, {150, 100}, {300, 100}}, {{301, 100}}},
    {"horizontal past the right limit", 600, 120, 900, 120, {{600, 120}, {699, 120}}, {{700, 120}, {800, 120}}},
    {"both ends below the status line", 10, 210, 100, 250, {}, {{10, 210}, {55, 230}, {100, 250}}},
    {"both ends right of the scroll bar", 710, 10, 800, 50, {}, {{710, 10}, {755, 30}, {800, 50}}},
    {"leaving upwards keeps its far end", 50, 100, 150, -100, {{50, 100}, {100, 0}}, {}},
};

TEST_F(DrawPrimitivesTest, LinesAreClippedToTheVisibleArea) {
  for (const LineCase& c : kLineCases) {
    SCOPED_TRACE(c.name);
    Clear();
    Limits(700, 200);
    Pen(clRed);
    DrawObject.Line(LineRec(c.x1, c.y1, c.x2, c.y2));
    for (Px p : c.drawn) EXPECT_EQ(At(p.x, p.y), clRed) << p.x << "," << p.y;
    for (Px p : c.blank) EXPECT_EQ(At(p.x, p.y), Background()) << p.x << "," << p.y;
  }
}

TEST_F(DrawPrimitivesTest, LinesWhollyOutsideDrawNothing) {
  const LineCase outside[] = {kLineCases[3], kLineCases[4], {"left of x = -1", -50, 10, -2, 300, {}, {}}};
  for (const LineCase& c : outside) {
    SCOPED_TRACE(c.name);
    Clear();
    Limits(700, 200);
    const QImage before = Canvas().Image().copy();
    Pen(clRed);
    DrawObject.Line(LineRec(c.x1, c.y1, c.x2, c.y2));
    EXPECT_TRUE(Canvas().Image() == before);
  }
}

// The expected picture of an arc: straight segments between the vertices at
// every whole degree after the start, then the end vertex with its pixel.
QImage ReferenceArc(double cx, double cy, double r, double a, double b, int width, int height) {
  // The centre and radius as the record holds them, back in pixels.
  cx = DrawFixture::M(cx) * Converter.PixelsPerUnit;
  cy = DrawFixture::M(cy) * Converter.PixelsPerUnit;
  r = DrawFixture::M(r) * Converter.PixelsPerUnit;
  TCanvas ref;
  ref.SetSize(width, height, clBtnFace);
  ref.Pen.Color = clRed;
  auto vx = [&](double t) { return RoundHalfAway(cx + r * std::cos(t * 3.14159265359 / 180)); };
  auto vy = [&](double t) { return RoundHalfAway(cy + r * std::sin(t * 3.14159265359 / 180)); };
  ref.MoveTo(vx(a), vy(a));
  for (double t = a + 1; t < b; t += 1) ref.LineTo(vx(t), vy(t));
  ref.LineTo(vx(b), vy(b));
  ref.SetPixel(vx(b), vy(b), clRed);
  return ref.Image().copy();
}

TEST_F(DrawPrimitivesTest, ArcsHaveOneVertexPerWholeDegree) {
  struct {
    double a, b;
  } arcs[] = {{0, 90}, {10.5, 12}, {0, 360}, {200, 45}};
  for (auto arc : arcs) {
    SCOPED_TRACE(::testing::Message() << arc.a << " to " << arc.b);
    Clear();
    Pen(clRed);
    DrawObject.Circle(ArcRec(400, 300, 200, arc.a, arc.b));
    EXPECT_TRUE(Canvas().Image() ==
                ReferenceArc(400, 300, 200, arc.a, arc.b, Canvas().Width(), Canvas().Height()));
  }
}

struct PointCase {
  const char* name;
  int penWidth, drawPenWidth;
  uint8_t showRout;
  bool disc;
};

TEST_F(DrawPrimitivesTest, PointIsADiscOrACross) {
  const PointCase cases[] = {
      {"routed width, show rout", 5, 5, 1, true},
      {"wider than the rout width", 7, 5, 1, true},
      {"thinner than the rout width", 3, 5, 1, false},
      {"show rout off", 5, 5, 0, false},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.name);
    Clear();
    Main().DrawPenWidth = c.drawPenWidth;
    Main().ShowRout = c.showRout;
    Pen(clRed, c.penWidth);
    DrawObject.Point(PointRec(200, 200));
    if (c.disc) {
      EXPECT_EQ(At(200, 200), clRed);
      EXPECT_EQ(At(201, 200), clRed);
      EXPECT_EQ(At(200, 201), clRed);
      EXPECT_EQ(Canvas().Pen.Width, c.penWidth);
    } else {
      for (Px p : {Px{200, 200}, Px{199, 199}, Px{201, 201}, Px{201, 199}, Px{199, 201}})
        EXPECT_EQ(At(p.x, p.y), clRed) << p.x << "," << p.y;
      for (Px p : {Px{201, 200}, Px{200, 201}, Px{199, 200}, Px{200, 199}, Px{202, 202}})
        EXPECT_EQ(At(p.x, p.y), Background()) << p.x << "," << p.y;
    }
  }
}

TEST_F(DrawPrimitivesTest, PointVisibilityAtTheEdges) {
  Limits(700, 200);
  Pen(clRed);
  DrawObject.Point(PointRec(-1, 50));  // on x = -1: drawn, reaches x = 0
  EXPECT_EQ(At(0, 49), clRed);
  EXPECT_EQ(At(0, 51), clRed);
  DrawObject.Point(PointRec(100, 200));  // on the bottom limit: not drawn
  EXPECT_EQ(At(101, 199), Background());
}

TEST_F(DrawPrimitivesTest, ParabolaFollowsItsCurve) {
  // Through (100,300), (200,100), (300,300): y = 100 + (x - 200)^2 / 50.
  Pen(clRed);
  DrawObject.Spline(SplineRec(100, 300, 200, 100, 300, 300));
  for (Px p : {Px{100, 300}, Px{150, 150}, Px{200, 100}, Px{250, 150}, Px{300, 300}})
    EXPECT_EQ(At(p.x, p.y), clRed) << p.x << "," << p.y;
  EXPECT_EQ(At(200, 150), Background());
}

TEST_F(DrawPrimitivesTest, RotatedParabolaTurnsAboutItsPivot) {
  // y = x^2 / 100 in its own frame, turned by -90 degrees about (300,300):
  // the frame point (x, y) lies at (300 + y, 300 - x).
  DrawingObject o = SplineRec(-100, 100, 0, 0, 100, 100);
  o.Type = ObjectType::RotatedSpline;
  o.Radius = -90 * 3600;
  o.StartAngle = M(300), o.EndAngle = M(300);
  Pen(clRed);
  DrawObject.Spline(o);
  for (Px p : {Px{300, 300}, Px{400, 200}, Px{400, 400}, Px{325, 250}, Px{325, 350}})
    EXPECT_EQ(At(p.x, p.y), clRed) << p.x << "," << p.y;
  EXPECT_EQ(At(350, 300), Background());
}

TEST_F(DrawPrimitivesTest, ParabolasThatShowNothing) {
  const DrawingObject cases[] = {
      SplineRec(150, 100, 150, 200, 150, 300),     // one vertical: no curve through them
      SplineRec(-300, 300, -200, 100, -100, 300),  // wholly left: collapses onto its end
  };
  for (const DrawingObject& o : cases) {
    const QImage before = Canvas().Image().copy();
    Pen(clRed);
    DrawObject.Spline(o);
    EXPECT_TRUE(Canvas().Image() == before) << o.X1;
  }
}

std::vector<DrawingObject> Shapes() {
  return {DrawFixture::LineRec(30, 40, 500, 300), DrawFixture::ArcRec(300, 250, 120, 30, 300),
          DrawFixture::PointRec(600, 100), DrawFixture::SplineRec(100, 500, 250, 350, 400, 500)};
}

void DrawShape(const DrawingObject& o) {
  switch (o.Type) {
    case ObjectType::Line: DrawObject.Line(o); break;
    case ObjectType::Circle: DrawObject.Circle(o); break;
    case ObjectType::Point: DrawObject.Point(o); break;
    default: DrawObject.Spline(o); break;
  }
}

TEST_F(DrawPrimitivesTest, DrawingAgainInTheBackgroundErases) {
  const QImage empty = Canvas().Image().copy();
  for (const DrawingObject& o : Shapes()) {
    SCOPED_TRACE(o.Type);
    Pen(clRed);
    DrawShape(o);
    EXPECT_FALSE(Canvas().Image() == empty);
    Pen(clBtnFace);
    DrawShape(o);
    EXPECT_TRUE(Canvas().Image() == empty);
  }
}

TEST_F(DrawPrimitivesTest, AfterAScrollTheOldImageIsErasedAndTheNewDrawn) {
  for (const DrawingObject& o : Shapes()) {
    SCOPED_TRACE(o.Type);
    // Expected: the shape drawn once at the new offsets on an empty area.
    Clear();
    Main().ScrollX = 30, Main().ScrollY = -20;
    Main().LastMoveScrollX = 30, Main().LastMoveScrollY = -20;
    Pen(clRed);
    DrawShape(o);
    const QImage expected = Canvas().Image().copy();

    Clear();
    Main().ScrollX = Main().ScrollY = Main().LastMoveScrollX = Main().LastMoveScrollY = 0;
    DrawShape(o);
    Main().ScrollX = 30, Main().ScrollY = -20;
    DrawShape(o);
    EXPECT_TRUE(Canvas().Image() == expected);
    EXPECT_EQ(Canvas().Pen.Color, clRed);
  }
}

TEST_F(DrawPrimitivesTest, WithoutAScrollTheErasePassDoesNothing) {
  Pen(clRed);
  DrawObject.Line(LineRec(10, 10, 300, 10));
  Main().ZoomFactor = 2.0;  // zoom changed, scroll not
  DrawPassFlags = {1, 0};
  DrawObject.Line(LineRec(10, 10, 300, 10));
  DrawPassFlags = {1, 1};
  EXPECT_EQ(At(100, 10), clRed);
}

}  // namespace
}  // namespace nembrix::testing
