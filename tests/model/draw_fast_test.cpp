// The fast drawing routines against the plain ones on whole repaints: every
// object kind, pen width, pass, zoom and scroll leaves the same backing image,
// pixel for pixel. The same for the cached layers of the work area, through
// changes of the drawing and settings between repaints and through mouse
// moves with rubber bands and previews.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <iomanip>
#include <limits>
#include <random>
#include <vector>

#include "model/ComputeClass.h"
#include "render/DrawLayers.h"
#include "render/WorkerThreads.h"
#include "render/DrawSupport.h"
#include "model/NembrixAttributeClass.h"
#include "tests/model/draw_test_support.h"

namespace nembrix::testing {
namespace {

class DrawFastTest : public DrawFixture {
 protected:
  void SetUp() override {
    DrawFixture::SetUp();
    TForm_Nembrix& f = Main();
    f.WorkWidth = 45.0, f.WorkHeight = 30.0;
    f.WorkWidthPixels = 900, f.WorkHeightPixels = 600;
    f.GridVisible = 0, f.ShowRoutArrow = 0, f.ScrollRedrawPending = 0;
    f.Marker1X = f.Marker1Y = f.Marker2X = f.Marker2Y = -1.0;
    f.oriset = f.drawline = f.drawcircle = f.winoriset = f.zoomwin = 0;
    // The layers of these small drawings drawn on threads too, and their
    // patches.
    draw::ThreadedFrom = 1;
    draw::BoxesThreadedFrom = 1;
    // And the passes over the records, as for a large drawing.
    draw::LeastPerRange = 3;
    // The bands shared out whatever the timing: every few objects a band
    // hands its lower rows on, as to a thread done with its own.
    draw::SharedFrom = 1;
    draw::ShareEvery = 7;
  }
  static inline const int64_t kThreadedFrom = draw::ThreadedFrom, kBoxesThreadedFrom = draw::BoxesThreadedFrom;
  static inline const int32_t kLeastPerRange = draw::LeastPerRange;
  static inline const int64_t kSharedFrom = draw::SharedFrom, kShareEvery = draw::ShareEvery;
  void TearDown() override {
    draw::ThreadedFrom = kThreadedFrom;
    draw::BoxesThreadedFrom = kBoxesThreadedFrom;
    draw::LeastPerRange = kLeastPerRange;
    draw::SharedFrom = kSharedFrom;
    draw::ShareEvery = kShareEvery;
    TCanvas::FastRaster = true;
    Main().ZoomFactor = Main().LastMoveZoomFactor = 1.0;
    Main().ScrollX = Main().ScrollY = Main().LastMoveScrollX = Main().LastMoveScrollY = 0;
    DrawFixture::TearDown();
  }

  // A drawing of every kind spread over and past the window: lines, arcs from
  // whole and broken degrees (some over more than a turn), circles, points of
  // every tap, parabolas and rotated parabolas; a third routed at depths that
  // fill the five levels, with drills that give pens 1 to 25 pixels wide; a
  // few selected. `shrink`: positions and sizes divided by it, so that zoomed
  // in as many times the drawing fills the window the same way.
  static void FillDrawing(uint32_t seed, double shrink = 1.0) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> x(-150 / shrink, 1150 / shrink), y(-150 / shrink, 850 / shrink),
        radius(0.5 / shrink, 300 / shrink), unit(0, 1);
    std::uniform_int_distribution<int> kind(0, 5), degrees(-500, 500), sweep(1, 420), tap(0, 18);
    const double depths[7] = {0.1, 0.2, 0.3, 0.45, 0.635, 0.7, -20.0};
    for (int i = 0; i < 240; ++i) {
      DrawingObject o;
      switch (kind(rng)) {
        case 0: o = LineRec(x(rng), y(rng), x(rng), y(rng)); break;
        case 1: {  // a short line, as the pieces of an outline are
          const double a = x(rng), b = y(rng);
          o = LineRec(a, b, a + 8 * unit(rng) / shrink, b + 8 * unit(rng) / shrink);
          break;
        }
        case 2: {
          const double start = degrees(rng) + (unit(rng) < 0.5 ? 0.0 : unit(rng));
          o = ArcRec(x(rng), y(rng), radius(rng) * (unit(rng) < 0.1 ? 0.05 : 1.0), start, start + sweep(rng));
          break;
        }
        case 3: o = ArcRec(x(rng), y(rng), radius(rng), 0, 360); break;
        case 4:
          o = PointRec(x(rng), y(rng));
          o.ThreadType = tap(rng);
          break;
        default: {
          const double a = x(rng), b = y(rng), w = (20 + 200 * unit(rng)) / shrink;
          o = SplineRec(a, b, a + w / 3, b + (40 - 80 * unit(rng)) / shrink, a + w, b + 60 * unit(rng) / shrink);
          if (unit(rng) < 0.5) {
            o.Type = ObjectType::RotatedSpline;
            o.Radius = int32_t(unit(rng) * 360 * 3600);
            o.StartAngle = M(a), o.EndAngle = M(b);
          }
        }
      }
      o.DrillDiameter = 0.02 + 1.2 * unit(rng);
      o.Depth = depths[i % 7];
      const int32_t k = Add(o);
      if (i % 3 == 0) Rout(k, i / 3);
      SelectedFlags[k] = i % 17 == 0;
    }
  }

  // What a redraw leaves: the picture, the pen and the window's pen fields.
  struct Outcome {
    QImage image;
    TCanvas::DrawingState pen;
    int32_t drawPenWidth, savedPenColor;
    bool operator==(const Outcome& o) const {
      return image == o.image && pen.pen.Color == o.pen.pen.Color && pen.pen.Width == o.pen.pen.Width &&
             pen.pen.Style == o.pen.pen.Style && pen.brush.Color == o.pen.brush.Color && pen.penX == o.pen.penX &&
             pen.penY == o.pen.penY && drawPenWidth == o.drawPenWidth && savedPenColor == o.savedPenColor;
    }
  };
  static Outcome Now() {
    return Outcome{Canvas().Image().copy(), Canvas().State(), Main().DrawPenWidth, Main().SavedPenColor};
  }

  static void Repaint() {
    Main().RepaintGuard = 1;
    AttributeObject.UpdateFillExtArea();
    Main().RepaintGuard = 0;
  }

  // What a plain repaint leaves from the canvas and pen fields as they are;
  // then the canvas and fields are put back and repainted with the fast
  // routines, which are to leave the same.
  static Outcome PlainThenFastRepaint() {
    const Outcome start = Now();
    TCanvas::FastRaster = false;
    Repaint();
    const Outcome plain = Now();
    Canvas().Image() = start.image.copy();
    Canvas().SetState(start.pen);
    Main().DrawPenWidth = start.drawPenWidth, Main().SavedPenColor = start.savedPenColor;
    TCanvas::FastRaster = true;
    Repaint();
    return plain;
  }

  // The image a repaint leaves from the same start, with the fast or the
  // plain routines.
  static QImage RepaintWith(bool fast, const QImage& start) {
    Canvas().Image() = start.copy();
    TCanvas::FastRaster = fast;
    Repaint();
    TCanvas::FastRaster = true;
    return Canvas().Image().copy();
  }

  static void EditsInARow(double zoom, uint32_t seed);
};

struct ViewCase {
  const char* name;
  double zoom, previousZoom;
  int32_t scrollX, scrollY;  // a scroll since the last move: the erase pass runs
  uint8_t showRout;
  double widthCoefficient;
};

class DrawFastViews : public DrawFastTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(DrawFastViews, RepaintLeavesTheSameImage) {
  const ViewCase v = GetParam();
  TForm_Nembrix& f = Main();
  f.ShowRout = v.showRout;
  f.CanvasTraceWidthCoefficient = v.widthCoefficient;
  f.PropertiesObjectIndex = 4;
  for (uint32_t seed = 1; seed <= 3; ++seed) {
    SCOPED_TRACE(seed);
    f.objnum = f.tracecnt = 0;
    FillDrawing(seed);
    // Something to erase: the drawing at the previous view.
    f.ZoomFactor = f.LastMoveZoomFactor = v.previousZoom;
    f.ScrollX = f.ScrollY = f.LastMoveScrollX = f.LastMoveScrollY = 0;
    Repaint();
    const QImage start = Canvas().Image().copy();
    f.ZoomFactor = v.zoom;
    f.ScrollX = v.scrollX, f.ScrollY = v.scrollY;
    f.ScrollRedrawPending = v.scrollX != 0 || v.scrollY != 0;
    const QImage plain = RepaintWith(false, start);
    const QImage fast = RepaintWith(true, start);
    EXPECT_TRUE(fast == plain);
    int drawn = 0;  // a picture worth comparing: most objects show
    for (int y = 0; y < plain.height(); ++y)
      for (int x = 0; x < plain.width(); ++x) drawn += ColorToRGB(QRgbToColor(plain.pixel(x, y))) != Background();
    EXPECT_GT(drawn, 20000);
    f.ScrollRedrawPending = 0;
  }
}

INSTANTIATE_TEST_SUITE_P(Views, DrawFastViews,
                         ::testing::Values(ViewCase{"Plain", 1.0, 1.0, 0, 0, 1, 1.0},
                                           ViewCase{"ThinPens", 1.0, 1.0, 0, 0, 0, 1.0},
                                           ViewCase{"WidePens", 1.0, 1.0, 0, 0, 1, 2.5},
                                           ViewCase{"ZoomedOut", 0.5, 1.0, 0, 0, 1, 1.0},
                                           ViewCase{"ZoomedIn", 2.5, 1.0, 0, 0, 1, 1.0},
                                           ViewCase{"ZoomedInEightTimes", 8.0, 1.0, 0, 0, 1, 1.0},
                                           ViewCase{"ScrolledWithErasePass", 1.0, 1.0, 37, -23, 1, 1.0},
                                           ViewCase{"ZoomedAndScrolled", 2.0, 2.0, -150, 90, 1, 0.7}),
                         [](const ::testing::TestParamInfo<ViewCase>& info) { return std::string(info.param.name); });

// An arc reaches into the rows of its own part of the circle only, wherever
// it starts and ends (before zero, past a turn, backwards, on broken degrees,
// a turn or more) and whichever way its radius points: drawn on threads cut
// across its rows, every band gets each arc that sets a pixel in it.
TEST_F(DrawFastTest, ArcsReachIntoTheBandsOfTheirOwnPart) {
  TForm_Nembrix& f = Main();
  f.ShowRout = 1;
  const double arcs[][2] = {{0, 90},      {90, 180},   {180, 270},    {270, 360},        {-90, 0},
                            {45, 135},    {150, 220},  {240, 300.5},  {-100, 100},       {60, 330},
                            {-45, 10.5},  {350, 370},  {89.5, 90.5},  {179.75, 181},     {200, 100},
                            {30, 30},     {10, 400},   {-720, -700},  {1000.25, 1090.75}, {0, 360}};
  for (const auto& arc : arcs)
    for (const double sign : {1.0, -1.0}) {
      SCOPED_TRACE(std::to_string(arc[0]) + " to " + std::to_string(arc[1]) + (sign < 0 ? ", radius below zero" : ""));
      f.objnum = f.tracecnt = 0;
      // Enough objects for the threads: the arc over and over, in pens thin and wide.
      for (int k = 0; k < 8; ++k) {
        DrawingObject o = ArcRec(450, 250, 150, arc[0], arc[1]);
        o.Radius = int32_t(sign * o.Radius);
        o.DrillDiameter = 0.05 + 0.15 * k;
        const int32_t i = Add(o);
        if (k % 2) Rout(i, k / 2);
      }
      Repaint();
      const QImage start = Canvas().Image().copy();
      EXPECT_TRUE(RepaintWith(true, start) == RepaintWith(false, start));
    }
}

// At a new view the objects' layer is drawn again whole on threads, whose
// bands lay their rows over the picture as each is drawn: the picture is the
// plain one, and the window is told of every pixel that changed.
TEST_F(DrawFastTest, ALayerDrawnAgainInBandsTellsTheWindowOfEveryChangedPixel) {
  TForm_Nembrix& f = Main();
  f.ShowRout = 1;
  FillDrawing(5);
  Repaint();
  const std::function<void()> outer = Canvas().OnChanged;
  std::vector<QRect> told;
  Canvas().OnChanged = [&] {
    for (const QRect& r : Canvas().ChangedRects()) told.push_back(r);
    if (outer) outer();
  };
  for (double zoom : {8.0, 2.5, 1.0}) {
    SCOPED_TRACE(zoom);
    f.ZoomFactor = f.LastMoveZoomFactor = zoom;
    const QImage before = Canvas().Image().copy();
    told.clear();
    Repaint();
    EXPECT_EQ(draw::LastObjectsLayerUpdate(), draw::ObjectsLayer::Update::Redrawn);
    const QImage after = Canvas().Image().copy();
    int changed = 0, outside = 0;
    for (int y = 0; y < after.height(); ++y)
      for (int x = 0; x < after.width(); ++x) {
        if (after.pixel(x, y) == before.pixel(x, y)) continue;
        ++changed;
        outside += std::none_of(told.begin(), told.end(), [&](const QRect& r) { return r.contains(x, y); });
      }
    EXPECT_GT(changed, 10000);
    EXPECT_EQ(outside, 0);
    EXPECT_TRUE(after == RepaintWith(false, before));
  }
  Canvas().OnChanged = outer;
}

// The arc walk rounds its vertices two at a time: the same values as the
// rounding one at a time, at halves either side of zero, next to them, far
// out, at and past the limits, for NaN and the infinities, and for values of
// every size; odd counts take the last one alone.
TEST(DrawFastRounding, VerticesTwoAtATimeRoundAsOneAtATime) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> t = {0.5,  -0.5,  1.5,  -1.5, 2.5,    -2.5,   0.49999999999999994, -0.49999999999999994,
                           0.0,  -0.0,  1e-300, 3.0,  -7.0, 2.0e9,  -2.0e9,               2.0e9 + 0.5,
                           3e9,  -3e9,  1e300, inf,  -inf, nan,    2147483647.0,         -2147483648.5};
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-4, 40);
  for (int i = 0; i < 20000; ++i) t.push_back(std::ldexp(unit(rng), exponent(rng)));
  for (int i = 0; i < 2000; ++i) t.push_back(std::floor(unit(rng) * 5000) + 0.5);
  const double bases[] = {0.0, 0.25, -731.5, 1e9};
  const double scales[] = {1.0, -1.0, 17.3, 0.001};
  for (double a : bases)
    for (double m : scales)
      for (int32_t scroll : {0, 37, -150}) {
        for (int n : {int(t.size()), int(t.size()) - 1}) {
          std::vector<int32_t> out(size_t(n) + 1, 12345);
          draw::RoundedOffsets(a, m, t.data(), n, scroll, out.data());
          int wrong = 0;
          for (int k = 0; k < n; ++k)
            if (out[size_t(k)] != draw::R(a + m * t[size_t(k)]) - scroll && ++wrong <= 3)
              ADD_FAILURE() << a << " + " << m << " * " << t[size_t(k)] << " gives " << out[size_t(k)];
          EXPECT_EQ(wrong, 0);
          EXPECT_EQ(out[size_t(n)], 12345) << "nothing written past the count";
        }
      }
}

// The arc walk's vector runs round eight or four vertices at a time in fewer
// steps than R: the same integers on every value they take (those R does
// not hold), on halves and their neighbours either side of zero, from the
// smallest to the largest, and on values of every size, alone and as the
// arcs make them (a centre and radius under 1e9, cosines and sines).
TEST(DrawFastRounding, VertexRunsRoundAsROnEveryValue) {
  std::vector<double> v = {0.0, -0.0, 1e-300, -1e-300, 0.49999999999999994, -0.49999999999999994, 0.5, -0.5,
                           0.5000000000000001, -0.5000000000000001, 0.9999999999999999, 1.0, 2e9, -2e9,
                           1999999999.5, -1999999999.5, 1999999999.4999998, -1999999999.4999998};
  for (double whole = 0.0; whole < 1999999990.0; whole = whole < 8 ? whole + 1 : whole * 1.7 + 1)
    for (double half : {std::floor(whole) + 0.5, std::floor(whole) + 1.0})
      for (double side : {1.0, -1.0}) {
        v.push_back(side * half);
        v.push_back(std::nextafter(side * half, 0.0));
        v.push_back(std::nextafter(side * half, side * 2e9));
      }
  std::mt19937 rng(17);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-60, 30);
  for (int i = 0; i < 20000; ++i) v.push_back(std::ldexp(unit(rng), exponent(rng)));
  struct Arc {
    double centre, radius;
  };
  const Arc arcs[] = {{0.0, 1.0}, {731.5, 15.0}, {-999999999.5, 999999999.25}, {123456.789, 0.001}};
  std::vector<double> turn;
  for (int d = -720; d <= 720; ++d) turn.push_back(std::cos(d * 3.14159265359 / 180.0));
  for (int lanes : {8, 4, 1})
    for (int32_t scroll : {0, -37}) {
      SCOPED_TRACE(::testing::Message() << lanes << " lanes, scroll " << scroll);
      auto check = [&](double a, double m, const std::vector<double>& t) {
        for (int n : {int(t.size()), int(t.size()) - 3}) {
          std::vector<int32_t> out(size_t(n) + 1, 12345);
          draw::NearRoundedOffsets(a, m, t.data(), n, scroll, out.data(), lanes);
          int wrong = 0;
          for (int k = 0; k < n; ++k)
            if (out[size_t(k)] != draw::R(a + m * t[size_t(k)]) - scroll && ++wrong <= 3)
              ADD_FAILURE() << std::setprecision(17) << a << " + " << m << " * " << t[size_t(k)] << " gives "
                            << out[size_t(k)];
          EXPECT_EQ(wrong, 0);
          EXPECT_EQ(out[size_t(n)], 12345) << "nothing written past the count";
        }
      };
      check(0.0, 1.0, v);
      for (const Arc& arc : arcs) check(arc.centre, arc.radius, turn);
    }
}

// Runs of an arc's vertices that lie wholly beyond an edge of the area a
// canvas draws are passed over. A huge arc whose one-degree steps are long
// chords, bending round a corner of that area just outside it, has runs
// beyond two different edges one after the other, and the chord between them
// cuts the corner: the held canvas must show the same pixels as the plain
// walk, for every corner, with a thin and a wide pen, held to a rectangle and
// to a band of rows.
TEST(DrawFastArcs, HugeArcsRoundTheCornersOfAHeldCanvasDrawAsThePlainWalk) {
  constexpr int kSize = 300, kLeft = 100, kTop = 110, kRight = 170, kBottom = 150;
  const draw::Limits lim{kSize, kSize};
  struct Corner {
    int x, y;
    double degrees;  // the corner's direction from the centre
  };
  const Corner corners[] = {{kLeft, kTop, 225}, {kRight, kTop, 315}, {kRight, kBottom, 45}, {kLeft, kBottom, 135}};
  auto picture = [&](const draw::BaseRecord& b, int pen, bool fast, bool band) {
    TCanvas c;
    c.SetSize(kSize, kSize, clBtnFace);
    c.Pen.Color = clRed;
    c.Pen.Width = pen;
    if (band) c.SetRowBand(kTop, kBottom + 1);
    else c.SetClip(kLeft, kTop, kRight, kBottom);
    TCanvas::FastRaster = fast;
    draw::ArcPolyline(c, b, draw::View{1.0, 0.0, 0.0, 0, 0}, &lim);
    TCanvas::FastRaster = true;
    return c.Image().copy();
  };
  int drawn = 0;
  for (const Corner& corner : corners)
    for (double radius : {2e4, 1e5, 1e6})
      for (double inside : {0.25, 0.5, 0.75})
        for (int pen : {1, 5}) {
          SCOPED_TRACE(::testing::Message() << "corner " << corner.degrees << " radius " << radius << " inside "
                                            << inside << " pen " << pen);
          // The corner inside the circle by a part of the chords' sagitta,
          // half way between two whole degrees that end and start runs.
          const double toCorner = (corner.degrees + 0.5) * M_PI / 180;
          const double sagitta = radius * (1 - std::cos(0.5 * M_PI / 180));
          const double d = radius - inside * sagitta;
          draw::BaseRecord b{};
          b.X3 = corner.x - d * std::cos(toCorner), b.Y3 = corner.y - d * std::sin(toCorner);
          b.Radius = radius;
          const double start = corner.degrees - 48;  // runs from start + 1 + 24 k: one starts past the corner
          b.StartAngle = start * 3600, b.EndAngle = (start + 120) * 3600;
          for (bool band : {false, true}) {
            const QImage fast = picture(b, pen, true, band);
            ASSERT_TRUE(fast == picture(b, pen, false, band)) << (band ? "band" : "rectangle");
            drawn += fast != picture(draw::BaseRecord{}, pen, false, band);
          }
        }
  EXPECT_GT(drawn, 24) << "most of the chords reach into the area";
}

// An arc said to take the same vertices in two views draws the same pixels in
// both: arcs from whole and broken degrees, of every size, over the edges of
// the picture and past a turn, some on vertices that fall on a half pixel;
// views zoomed or panned by a hair to a good part of a pixel. The test is not
// empty: most arcs a hair apart are said to be the same.
TEST(DrawFastRounding, ArcsSaidToRoundAlikeDrawAlike) {
  constexpr int kSize = 300;
  std::mt19937 rng(29);
  std::uniform_real_distribution<double> unit(0, 1);
  const draw::Limits lim{kSize, kSize};
  auto picture = [&](const draw::BaseRecord& b, const draw::View& v, int pen) {
    TCanvas c;
    c.SetSize(kSize, kSize, clBtnFace);
    c.Pen.Color = clRed;
    c.Pen.Width = pen;
    draw::ArcPolyline(c, b, v, &lim);
    return c.Image().copy();
  };
  const double changes[] = {1e-12, 1e-9, 1e-7, 1e-5, 1e-3, 0.2};
  int said[6] = {}, tried[6] = {};
  for (int i = 0; i < 1500; ++i) {
    draw::BaseRecord b{};
    const bool onHalves = i % 5 == 0;  // whole centres and radius 15: cos 60 and sin 30 give halves
    b.X3 = onHalves ? std::floor(unit(rng) * kSize) : -100 + unit(rng) * (kSize + 200);
    b.Y3 = onHalves ? std::floor(unit(rng) * kSize) : -100 + unit(rng) * (kSize + 200);
    b.Radius = onHalves ? 15.0 : std::exp(std::log(0.3) + unit(rng) * std::log(3000 / 0.3));
    const double start = std::floor(unit(rng) * 720 - 360) + (i % 3 == 0 ? std::floor(unit(rng) * 3600) / 3600 : 0.0);
    const double sweep = onHalves ? 360 : 1 + std::floor(unit(rng) * 420);
    b.StartAngle = std::round(start * 3600), b.EndAngle = std::round((start + sweep) * 3600);
    const int k = i % 6;
    const double z = i % 4 == 0 ? 1.0 : (i % 4 == 1 ? 0.37 : (i % 4 == 2 ? 2.5 : 8.0));
    const draw::View was{z, 20.0 * (i % 3), -10.0 * (i % 2), 0, 0};
    draw::View now = was;
    if (i % 2 == 0) now.zoom = z * (1 + changes[k]);
    else now.ox += changes[k] * 3, now.oy -= changes[k];
    ++tried[k];
    if (!draw::SameArcVertices(b, was, now)) continue;
    ++said[k];
    for (int pen : {1, 5}) {
      SCOPED_TRACE(::testing::Message() << "arc " << i << " pen " << pen);
      ASSERT_TRUE(picture(b, was, pen) == picture(b, now, pen));
    }
  }
  EXPECT_GT(said[1], tried[1] * 9 / 10) << "a hair apart, nearly every arc keeps its vertices";
  EXPECT_LT(said[5], tried[5] / 2) << "a fifth of a pixel apart, most arcs move";
  // Moved by a scroll, no arc is said to be the same.
  const draw::BaseRecord b{0, 0, 0, 0, 100, 100, 40, 0, 90 * 3600};
  EXPECT_FALSE(draw::SameArcVertices(b, draw::View{1, 0, 0, 0, 0}, draw::View{1, 0, 0, 1, 0}));
  EXPECT_TRUE(draw::SameArcVertices(b, draw::View{1, 0, 0, 0, 0}, draw::View{1, 0, 0, 0, 0}));
}

// ---------------------------------------------------------------- cached layers

struct ChangeCase {
  const char* name;
  void (*change)();
};

class DrawLayerChanges : public DrawFastTest, public ::testing::WithParamInterface<ChangeCase> {};

// A repaint at an unchanged view lays the cached layers over the cleared
// area; after any change of what they show it must give the plain picture,
// or a stale layer would show the drawing as it was.
TEST_P(DrawLayerChanges, RepaintAfterTheChangeIsThePlainOne) {
  TForm_Nembrix& f = Main();
  f.GridVisible = 1, f.GridSpacing = 10, f.ShowRoutArrow = 1;
  FillDrawing(7);
  Repaint();
  const Outcome before = Now();
  Repaint();
  EXPECT_TRUE(Now() == before) << "a repaint of the same drawing from the layers";
  GetParam().change();
  const Outcome plain = PlainThenFastRepaint();
  EXPECT_TRUE(Now() == plain);
  f.GridVisible = 0, f.ShowRoutArrow = 0, f.StatusLinesVisible = 1;
  f.LayoutStatusAndPanels();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DrawLayerChanges,
    ::testing::Values(
        ChangeCase{"Nothing", [] {}}, ChangeCase{"ObjectSelected", [] { SelectedFlags[7] = 1; }},
        ChangeCase{"ObjectUnselected", [] { SelectedFlags[17] = 0; }},
        ChangeCase{"RecordMoved", [] { ObjectArray[3].X1 += DrawFixture::M(9); }},
        ChangeCase{"SelectedRecordMoved", [] { ObjectArray[17].X1 += DrawFixture::M(9), ObjectArray[17].X3 += DrawFixture::M(9); }},
        ChangeCase{"DepthChanged", [] { ObjectArray[6].Depth = 0.2; }},
        ChangeCase{"ObjectAdded", [] { DrawFixture::Add(DrawFixture::LineRec(10, 20, 700, 500)); }},
        ChangeCase{"LastObjectRemoved", [] { --Main().objnum; }},
        ChangeCase{"ObjectRouted", [] { DrawFixture::Rout(4, 80); }},
        ChangeCase{"RoutElementMoved", [] { RoutArray[2].X2 += DrawFixture::M(30); }},
        ChangeCase{"RoutsHidden", [] { Main().ShowRout = 0; }},
        ChangeCase{"WiderPens", [] { Main().CanvasTraceWidthCoefficient = 1.7; }},
        ChangeCase{"DrawingColour", [] { Main().CanvasDrawingColor = 2; }},
        ChangeCase{"BackgroundColour", [] { Main().CanvasBackgroundColor = 1; }},
        ChangeCase{"MaterialThickness", [] { CurrentDesignAttributes.MaterialThickness = 0.45; }},
        ChangeCase{"PropertiesHighlight", [] { Main().PropertiesObjectIndex = 10; }},
        ChangeCase{"CopySelection", [] { Main().winchk = Main().copysegsel = 1; }},
        ChangeCase{"GridSpacing", [] { Main().GridSpacing = 25; }},
        ChangeCase{"GridHidden", [] { Main().GridVisible = 0; }},
        ChangeCase{"ArrowsHidden", [] { Main().ShowRoutArrow = 0; }},
        ChangeCase{"ArrowLength", [] { Main().ArrowLength = 14; }},
        ChangeCase{"Panned", [] { Main().ViewOriginX += 13, Main().ViewOriginY -= 7; }},
        ChangeCase{"Zoomed", [] { Main().ZoomFactor = Main().LastMoveZoomFactor = 1.5; }},
        ChangeCase{"StatusLinesHidden",
                   [] {
                     Main().StatusLinesVisible = 0;
                     Main().LayoutStatusAndPanels();
                   }},
        ChangeCase{"PenLeftWide", [] { DrawFixture::Canvas().Pen.Width = 5, DrawFixture::Canvas().Pen.Color = clBlue; }},
        ChangeCase{"FirstObjectMovedUnderOthers", [] { ObjectArray[0].Y1 += DrawFixture::M(2); }},
        ChangeCase{"TwoObjectsFarApartMoved",
                   [] {
                     const DrawingObject line = DrawFixture::LineRec(5, 5, 40, 30), arc = DrawFixture::ArcRec(850, 560, 25, 10, 300);
                     ObjectArray[5] = line, ObjectArray[9] = arc;
                   }},
        ChangeCase{"RoutedPointAdded",
                   [] {
                     DrawingObject o = DrawFixture::PointRec(333, 222);
                     o.DrillDiameter = 0.9;
                     DrawFixture::Rout(DrawFixture::Add(o), 81);
                   }},
        ChangeCase{"PointAddedOffTheImage", [] { DrawFixture::Add(DrawFixture::PointRec(-400, 300)); }},
        ChangeCase{"ParabolaMoved",
                   [] {
                     DrawingObject o = DrawFixture::SplineRec(100, 100, 180, 40, 300, 160);
                     ObjectArray[1] = o;
                   }},
        ChangeCase{"MiddleObjectRemoved", [] { ObjectArray.RemoveAt(100, Main().objnum--); }},
        ChangeCase{"RoutNumberChanged", [] { RoutNumbers[0] = 5; }}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// The colours the canvas comes with change no pixel of the objects' layer: a
// repaint after something drew in other colours (as a click's step and its
// tail repaint from different pens) keeps the layer instead of drawing every
// object again, and leaves the pen and brush the plain repaint leaves.
TEST_F(DrawFastTest, OtherEntryColoursKeepTheObjectsLayer) {
  FillDrawing(17);
  Repaint();
  const struct {
    TColor pen, brush;
  } entries[] = {{clBlue, clLime}, {clBtnFace, clBtnFace}, {clRed, clYellow}};
  for (const auto& e : entries) {
    Canvas().Pen.Color = e.pen, Canvas().Brush.Color = e.brush;
    const Outcome plain = PlainThenFastRepaint();
    EXPECT_EQ(draw::LastObjectsLayerUpdate(), draw::ObjectsLayer::Update::Kept);
    EXPECT_TRUE(Now() == plain);
  }
}

// Erasing an object moves every record after it down a place. The layer
// follows the removal and draws again only the erased object's box: a layer
// that took the moved records for changed ones would draw everything again,
// one that kept them in their old places would show a neighbour's picture
// where an object was erased or miss a renumbered rout element's colour. After
// each erase (routed objects too, sometimes two between repaints) the repaint
// gives the plain picture, pen and brush.
TEST_F(DrawFastTest, ErasedObjectsArePatchedOutOfTheLayer) {
  TForm_Nembrix& f = Main();
  f.GridVisible = 1, f.GridSpacing = 10, f.ShowRoutArrow = 1;
  FillDrawing(31);
  std::memset(SelectedFlags, 0, size_t(f.objnum));
  SelectedFlags[40] = 1;
  Repaint();
  std::mt19937 rng(3);
  int patched = 0;
  for (int step = 0; step < 14; ++step) {
    SCOPED_TRACE(step);
    const int erasures = step % 4 == 3 ? 2 : 1;
    for (int e = 0; e < erasures; ++e) {
      // The first erase takes a routed object: the rout elements after it
      // are renumbered. No parabola: the layer does not know where one
      // reaches and draws everything again for it.
      int32_t i = step == 0 && e == 0 ? 3 : int32_t(rng() % uint32_t(f.objnum));
      while (std::as_const(ObjectArray)[i].Type == ObjectType::Spline ||
             std::as_const(ObjectArray)[i].Type == ObjectType::RotatedSpline)
        i = (i + 1) % f.objnum;
      ComputeObject.RemoveObject(i);
    }
    const Outcome plain = PlainThenFastRepaint();
    patched += draw::LastObjectsLayerUpdate() == draw::ObjectsLayer::Update::Patched;
    ASSERT_TRUE(Now() == plain);
  }
  EXPECT_GE(patched, 12) << "an erase draws again only the box of what it erased";
  f.GridVisible = 0, f.ShowRoutArrow = 0;
}

// The layer's kept records against a vector that erases each record at once,
// through random erases (the first, the last, many in a row past the places
// it notes), writes, growth and shrinking: every record read is the vector's.
TEST(KeptRecordsTest, ReadAsAVectorThatErasesAtOnce) {
  std::mt19937 rng(2024);
  draw::KeptRecords kept;
  std::vector<DrawingObject> plain;
  int32_t next = 0;
  auto fresh = [&] {
    DrawingObject o = BlankRecord;
    o.X1 = ++next;
    return o;
  };
  auto grow = [&](size_t n) {
    const size_t was = plain.size();
    kept.resize(n), plain.resize(n);
    for (size_t i = was; i < n; ++i) kept[i] = plain[i] = fresh();
  };
  grow(300);
  for (int step = 0; step < 2000; ++step) {
    SCOPED_TRACE(step);
    const size_t n = plain.size();
    switch (rng() % 8) {
      case 0: grow(n + rng() % 20); break;
      case 1: {
        const size_t m = n - std::min<size_t>(n, rng() % 10);
        kept.resize(m), plain.resize(m);
        break;
      }
      case 2: {
        const size_t i = n ? rng() % n : 0;
        if (n) kept[i] = plain[i] = fresh();
        break;
      }
      default: {
        const size_t i = n == 0 ? 0 : (step % 7 == 0 ? 0 : (step % 11 == 0 ? n - 1 : rng() % n));
        kept.Erase(i);
        if (i < n) plain.erase(plain.begin() + std::ptrdiff_t(i));
      }
    }
    if (plain.size() < 50) grow(300);
    ASSERT_EQ(kept.size(), plain.size());
    const draw::KeptRecords& read = kept;
    for (size_t i = 0; i < plain.size(); ++i) ASSERT_EQ(read[i].X1, plain[i].X1) << "record " << i;
  }
}

// The layer keeps the records of its objects and notes where one was erased
// rather than moving the records after it each time, until many places are
// noted. Through a long run of erases, one or two between repaints, the
// records it takes for the erased objects are theirs, not a neighbour's, before
// and after the places noted are taken out: each repaint is patched and gives
// the plain picture.
TEST_F(DrawFastTest, LongRunsOfErasesArePatchedOutOfTheLayer) {
  TForm_Nembrix& f = Main();
  FillDrawing(37);
  // No parabola: the layer does not know where one reaches.
  for (int32_t i = 0; i < f.objnum; ++i)
    if (std::as_const(ObjectArray)[i].Type == ObjectType::Spline ||
        std::as_const(ObjectArray)[i].Type == ObjectType::RotatedSpline)
      ObjectArray[i].Type = ObjectType::Line;
  std::memset(SelectedFlags, 0, size_t(f.objnum));
  Repaint();
  std::mt19937 rng(11);
  int erased = 0, patched = 0;
  const int steps = int(draw::KeptRecords::kMostNoted) + 20;
  for (int step = 0; step < steps; ++step) {
    SCOPED_TRACE(step);
    for (int e = 0; e <= step % 2; ++e, ++erased) ComputeObject.RemoveObject(int32_t(rng() % uint32_t(f.objnum)));
    const Outcome plain = PlainThenFastRepaint();
    patched += draw::LastObjectsLayerUpdate() == draw::ObjectsLayer::Update::Patched;
    ASSERT_TRUE(Now() == plain);
  }
  EXPECT_GT(erased, int(draw::KeptRecords::kMostNoted) + 1);
  EXPECT_GT(patched, steps * 3 / 4) << "most erases draw again only the boxes of what they erased";
}

// Erase by object armed from the menu, then clicks on objects: each click
// takes one object and leaves the picture the plain repaint gives.
TEST_F(DrawFastTest, EraseClicksLeaveThePlainPicture) {
  TForm_Nembrix& f = Main();
  FillDrawing(41);
  std::memset(SelectedFlags, 0, size_t(f.objnum));
  for (int k = 0; k < 5; ++k) Rout(Add(LineRec(120 + 150 * k, 560, 200 + 150 * k, 600)), 90 + k);
  Repaint();
  f.Segment1->Click();
  f.Segment2->Click();
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    const int32_t before = f.objnum;
    clickAt(160 + 150 * k, 580);
    ASSERT_EQ(f.objnum, before - 1);
    const Outcome clicked = Now();
    TCanvas::FastRaster = false;
    Repaint();
    TCanvas::FastRaster = true;
    EXPECT_TRUE(Now() == clicked);
  }
  f.eraseseg = f.winchk = 0;
}

// The repaint keeps the depth levels and the drawing order of the objects
// from one repaint to the next and follows erases in them instead of working
// them out again. After a random run of erases (one to three between
// repaints, objects whose depth no other object has among them, so the
// levels change), depth changes, new objects, selections and undos, the
// levels a repaint leaves are those worked out afresh, and its picture, pen
// and brush those of the plain repaint: levels kept from before an erase of
// the last object at a depth, or an order that still names an erased object
// or its old neighbours' places, would show.
TEST_F(DrawFastTest, ErasesAndUndosKeepTheLevelsAndOrderOfAFreshRepaint) {
  TForm_Nembrix& f = Main();
  // Depths no other object has, each a level while it is in the drawing
  // (between the drawing's own, and the two zeros, whose first in the table
  // gives the level its sign), before and after the drawing's objects.
  const double lone[] = {0.64, 0.53, 0.19, 0.0, -0.0, 0.05};
  for (int k = 0; k < 3; ++k) {
    DrawingObject o = LineRec(60 + 40 * k, 520, 90 + 40 * k, 560);
    o.Depth = lone[k];
    Rout(Add(o), k);
  }
  FillDrawing(23);
  for (int k = 3; k < 6; ++k) {
    DrawingObject o = ArcRec(300 + 60 * k, 200, 20, 0, 360);
    o.Depth = lone[k];
    Rout(Add(o), f.tracecnt);
  }
  std::memset(SelectedFlags, 0, size_t(f.objnum));
  Repaint();
  f.UndoSlot = 1, f.UndoLevels = 0;
  DrawObject.Undo();
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> what(0, 9);
  auto sameLevels = [](const DepthLevel* a, const DepthLevel* b) {
    for (int k = 0; k < 5; ++k)
      if (std::memcmp(&a[k].depth, &b[k].depth, sizeof(double)) != 0 || a[k].used != b[k].used) return false;
    return true;
  };
  int erased = 0, levelChanges = 0;
  for (int step = 0; step < 60; ++step) {
    SCOPED_TRACE(step);
    DepthLevel before[5];
    std::copy(DepthLevels, DepthLevels + 5, before);
    auto pick = [&] { return std::uniform_int_distribution<int32_t>(0, f.objnum - 1)(rng); };
    switch (const int action = what(rng)) {
      case 0: case 1: case 2: case 3: {
        // Often an object at a depth it alone has, from the first ones.
        for (int e = 0; e <= action % 3; ++e) {
          int32_t i = step % 3 == 0 ? std::min<int32_t>(e, f.objnum - 1) : pick();
          ComputeObject.RemoveObject(i);
          ++erased;
        }
        DrawObject.Undo();
        break;
      }
      case 4: ObjectArray[pick()].Depth = lone[rng() % 6], DrawObject.Undo(); break;
      case 5: {
        DrawingObject o = LineRec(100 + 9 * step, 120, 140 + 9 * step, 180);
        o.Depth = lone[rng() % 6];
        Add(o);
        DrawObject.Undo();
        break;
      }
      case 6: SelectedFlags[pick()] ^= 1; break;
      case 7: case 8: f.Undo2->Click(); break;
      default: {
        // An erase, then a depth written: the levels follow neither.
        ComputeObject.RemoveObject(pick());
        ObjectArray[pick()].Depth = lone[rng() % 6];
        ++erased;
        DrawObject.Undo();
      }
    }
    const Outcome start = Now();
    Repaint();
    const Outcome fast = Now();
    DepthLevel kept[5];
    std::copy(DepthLevels, DepthLevels + 5, kept);
    levelChanges += !sameLevels(before, kept);
    DrawObject.RebuildDepthLevels();
    ASSERT_TRUE(sameLevels(kept, DepthLevels)) << "the levels a repaint leaves are the levels of the drawing";
    Canvas().Image() = start.image.copy();
    Canvas().SetState(start.pen);
    f.DrawPenWidth = start.drawPenWidth, f.SavedPenColor = start.savedPenColor;
    TCanvas::FastRaster = false;
    Repaint();
    TCanvas::FastRaster = true;
    ASSERT_TRUE(Now() == fast);
  }
  EXPECT_GE(erased, 25);
  EXPECT_GE(levelChanges, 3) << "some erases and edits change the levels";
  f.UndoSlot = f.UndoLevels = 0;
}

// A run of edits, each followed by a repaint or by a mouse move with a line
// rubber band, from the layer as the last one left it: the patched layer
// gives the plain picture and leaves the plain pen and brush after every edit.
// Zoomed in, the drawing and the edits shrink by the zoom so the window shows
// as much; its pens grow with the zoom, and the objects the patched boxes
// cut through are drawn held to the boxes.
void DrawFastTest::EditsInARow(double zoom, uint32_t seed) {
  TForm_Nembrix& f = Main();
  const double s = 1.0 / zoom;
  f.GridVisible = 1, f.GridSpacing = 10, f.ShowRoutArrow = 1;
  f.ZoomFactor = f.LastMoveZoomFactor = zoom;
  DrawFastTest::FillDrawing(seed, zoom);
  // No selected point: the brush routed points leave comes from the layer.
  std::memset(SelectedFlags, 0, size_t(f.objnum));
  DrawFastTest::Repaint();
  f.drawline = f.oriset = 1;
  f.LastPointPixelX = f.FirstPointPixelX = 250;
  f.LastPointPixelY = f.FirstPointPixelY = 300;
  std::mt19937 rng(99);
  std::uniform_int_distribution<int> what(0, 7), pixels(-30, 30), place(0, 850);
  using F = DrawFastTest;
  int patched = 0;
  for (int step = 0; step < 60; ++step) {
    SCOPED_TRACE(step);
    const int32_t n = f.objnum;
    const int32_t i = std::uniform_int_distribution<int32_t>(0, n - 1)(rng);
    switch (what(rng)) {
      case 0: ObjectArray[i].X1 += F::M(pixels(rng) * s), ObjectArray[i].Y2 += F::M(pixels(rng) * s); break;
      case 1: ObjectArray[i].X3 += F::M(pixels(rng) * s), ObjectArray[i].Radius += F::M(3 * s); break;
      case 2: F::Add(F::LineRec(place(rng) * s, place(rng) * 0.6 * s, place(rng) * s, place(rng) * 0.6 * s)); break;
      case 3: F::Add(F::ArcRec(place(rng) * s, place(rng) * 0.6 * s, (5 + place(rng) / 20) * s, 0, 270)); break;
      case 4: {
        DrawingObject o = F::PointRec(place(rng) * s, place(rng) * 0.6 * s);
        o.ThreadType = place(rng) % 19, o.DrillDiameter = 0.05 + 0.001 * place(rng);
        F::Rout(F::Add(o), 80 + step);
        break;
      }
      case 5: SelectedFlags[i] ^= std::as_const(ObjectArray)[i].Type != ObjectType::Point; break;
      case 6: ObjectArray[i].DrillDiameter = 0.02 + 0.001 * place(rng), ObjectArray[i].ThreadType = place(rng) % 19; break;
      default: --f.objnum; break;
    }
    const bool move = step % 2 == 1;
    const int x = 100 + 7 * step, y = 500 - 5 * step;
    const F::Outcome start = F::Now();
    auto redraw = [&](bool fast) {
      F::Canvas().Image() = start.image.copy();
      F::Canvas().SetState(start.pen);
      f.DrawPenWidth = start.drawPenWidth, f.SavedPenColor = start.savedPenColor;
      f.FirstPointPixelX = f.MouseX = 250 + 3 * step, f.FirstPointPixelY = f.MouseY = 300;
      TCanvas::FastRaster = fast;
      if (move) f.MseMovedfunc(x, y);
      else F::Repaint();
      TCanvas::FastRaster = true;
      return F::Now();
    };
    const F::Outcome plain = redraw(false);
    const F::Outcome fast = redraw(true);
    patched += draw::LastObjectsLayerUpdate() == draw::ObjectsLayer::Update::Patched;
    ASSERT_TRUE(fast == plain) << (move ? "after a mouse move" : "after a repaint");
  }
  EXPECT_GT(patched, 30) << "most edits redraw only the boxes they touch";
  f.drawline = f.oriset = 0;
  f.GridVisible = 0, f.ShowRoutArrow = 0;
}

TEST_F(DrawFastTest, EditsInARowKeepThePlainPicture) { EditsInARow(1.0, 5); }

struct ZoomCase {
  const char* name;
  double zoom;
  uint32_t seed;
  // Drawn on one thread, the layer does not know where its objects reach
  // until the first patch works it out.
  int64_t threadedFrom = 1;
};

class DrawLayerZoomedEdits : public DrawFastTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(DrawLayerZoomedEdits, EditsInARowKeepThePlainPicture) {
  draw::ThreadedFrom = GetParam().threadedFrom;
  EditsInARow(GetParam().zoom, GetParam().seed);
}

INSTANTIATE_TEST_SUITE_P(Zooms, DrawLayerZoomedEdits,
                         ::testing::Values(ZoomCase{"EightTimes", 8.0, 5}, ZoomCase{"EightTimesOtherDrawing", 8.0, 13},
                                           ZoomCase{"EightTimesOnOneThread", 8.0, 7, std::numeric_limits<int64_t>::max()},
                                           ZoomCase{"TwoAndAHalfTimes", 2.5, 5}, ZoomCase{"ThreeTimes", 3.0, 21},
                                           ZoomCase{"Half", 0.5, 5}),
                         [](const ::testing::TestParamInfo<ZoomCase>& info) { return std::string(info.param.name); });

struct FrameCase {
  const char* name;
  void (*prepare)(TForm_Nembrix&);  // before the first repaint
  void (*change)(TForm_Nembrix&);
  // The picture is moved and only what the move cannot keep drawn again.
  bool reframed;
  // The objects made small (and the parabolas lines) though drawn again whole.
  bool smallObjects = false;
};

class DrawLayerFrames : public DrawFastTest, public ::testing::WithParamInterface<FrameCase> {
 public:
  static void Resize(TForm_Nembrix& f, int width, int height) {
    f.SetClientWidth(width);
    f.SetClientHeight(height);
    f.LayoutStatusAndPanels();
    Canvas().SetSize(f.ClientWidth(), f.ClientHeight());
  }

 protected:
  // Objects of the sizes a large drawing shows, spread over the window:
  // lines an eighth as long, arcs an eighth as large, and the parabolas made
  // lines (a parabola may reach anywhere, and with one in the drawing a new
  // frame draws the layer again whole).
  static void SmallObjects() {
    for (int32_t i = 0; i < Main().objnum; ++i) {
      DrawingObject& o = ObjectArray[i];
      if (o.Type == ObjectType::Spline || o.Type == ObjectType::RotatedSpline) o.Type = ObjectType::Line;
      if (o.Type == ObjectType::Line) o.X2 = o.X1 + (o.X2 - o.X1) / 8, o.Y2 = o.Y1 + (o.Y2 - o.Y1) / 8;
      if (o.Type == ObjectType::Circle) o.Radius /= 8;
    }
  }
};

// A repaint in another frame (the window resized, the status lines hidden,
// the view scrolled, panned or zoomed by a hair) keeps what the move of the
// picture can keep: in the same zoom and origin, an object the edges of the
// area and the picture cut alike, shifted by the scroll. The picture, pen and
// brush are the plain repaint's: an object kept that rounds otherwise, or one
// the area's edge cuts otherwise, would show where it was.
TEST_P(DrawLayerFrames, RepaintInTheNewFrameIsThePlainOne) {
  TForm_Nembrix& f = Main();
  const FrameCase& c = GetParam();
  FillDrawing(23);
  if (c.reframed || c.smallObjects) SmallObjects();
  c.prepare(f);
  Repaint();
  c.change(f);
  f.LastMoveZoomFactor = f.ZoomFactor;
  f.LastMoveScrollX = f.ScrollX, f.LastMoveScrollY = f.ScrollY;
  f.LastMoveOriginX = f.ViewOriginX, f.LastMoveOriginY = f.ViewOriginY;
  const Outcome plain = PlainThenFastRepaint();
  EXPECT_EQ(draw::LastObjectsLayerUpdate(),
            c.reframed ? draw::ObjectsLayer::Update::Patched : draw::ObjectsLayer::Update::Redrawn);
  EXPECT_TRUE(Now() == plain);
  // And back again.
  c.prepare(f);
  f.LastMoveZoomFactor = f.ZoomFactor;
  f.LastMoveScrollX = f.ScrollX, f.LastMoveScrollY = f.ScrollY;
  const Outcome back = PlainThenFastRepaint();
  EXPECT_TRUE(Now() == back);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, DrawLayerFrames,
    ::testing::Values(
        FrameCase{"Narrower", [](TForm_Nembrix&) {},
                  [](TForm_Nembrix& f) { DrawLayerFrames::Resize(f, 1016, 700); }, true},
        FrameCase{"Wider", [](TForm_Nembrix& f) { DrawLayerFrames::Resize(f, 1000, 700); },
                  [](TForm_Nembrix& f) { DrawLayerFrames::Resize(f, 1024, 700); }, true},
        FrameCase{"Shorter", [](TForm_Nembrix&) {},
                  [](TForm_Nembrix& f) { DrawLayerFrames::Resize(f, 1024, 660); }, true},
        FrameCase{"StatusLinesHidden", [](TForm_Nembrix& f) { f.StatusLinesVisible = 1, f.LayoutStatusAndPanels(); },
                  [](TForm_Nembrix& f) { f.StatusLinesVisible = 0, f.LayoutStatusAndPanels(); }, true},
        FrameCase{"ScrolledWithRoutsHidden", [](TForm_Nembrix& f) { f.ShowRout = 0, f.ScrollX = f.ScrollY = 0; },
                  [](TForm_Nembrix& f) { f.ScrollX = 37, f.ScrollY = 11; }, true},
        FrameCase{"ScrolledWithWideRouts", [](TForm_Nembrix& f) { f.ScrollX = f.ScrollY = 0; },
                  [](TForm_Nembrix& f) { f.ScrollX = 24, f.ScrollY = 5; }, false},
        FrameCase{"PannedByWholePixels", [](TForm_Nembrix& f) { f.ShowRout = 0, f.ViewOriginX = f.ViewOriginY = 0; },
                  [](TForm_Nembrix& f) { f.ViewOriginX = -20, f.ViewOriginY = 7; }, false},
        FrameCase{"PannedByAHair", [](TForm_Nembrix& f) { f.ShowRout = 0, f.ViewOriginX = f.ViewOriginY = 0; },
                  [](TForm_Nembrix& f) { f.ViewOriginX = 0.004, f.ViewOriginY = -0.003; }, false},
        FrameCase{"PannedByAFraction", [](TForm_Nembrix& f) { f.ViewOriginX = f.ViewOriginY = 0; },
                  [](TForm_Nembrix& f) { f.ViewOriginX = 0.3, f.ViewOriginY = -0.2; }, false},
        FrameCase{"ZoomedByAHair", [](TForm_Nembrix& f) { f.ZoomFactor = 1.0; },
                  [](TForm_Nembrix& f) { f.ZoomFactor = 1.0 + 1e-9; }, false},
        FrameCase{"ZoomedByAHairAtEight", [](TForm_Nembrix& f) { f.ZoomFactor = 8.0; },
                  [](TForm_Nembrix& f) { f.ZoomFactor = 8.0 * (1.0 + 1e-9); }, false},
        FrameCase{"ZoomedTwice", [](TForm_Nembrix& f) { f.ZoomFactor = 1.0; },
                  [](TForm_Nembrix& f) { f.ZoomFactor = 2.0; }, false},
        FrameCase{"ResizedAfterAnEditAndAnErase", [](TForm_Nembrix&) {},
                  [](TForm_Nembrix& f) {
                    ObjectArray[12].X1 += DrawFixture::M(6);
                    ComputeObject.RemoveObject(30);
                    DrawLayerFrames::Resize(f, 1010, 690);
                  },
                  true},
        FrameCase{"ScrolledWithParabolas", [](TForm_Nembrix& f) { f.ScrollX = f.ScrollY = 0; },
                  [](TForm_Nembrix& f) { f.ScrollX = 3; }, false},
        // Without parabolas, a view zoomed or panned at the same scroll keeps
        // the objects that round to the same pixels.
        FrameCase{"SmallObjectsZoomedByAHair", [](TForm_Nembrix& f) { f.ZoomFactor = 1.0; },
                  [](TForm_Nembrix& f) { f.ZoomFactor = 1.0 + 1e-9; }, true},
        FrameCase{"SmallObjectsZoomedOutByAHair", [](TForm_Nembrix& f) { f.ZoomFactor = 1.0; },
                  [](TForm_Nembrix& f) { f.ZoomFactor = 1.0 - 1e-9; }, true},
        FrameCase{"SmallObjectsZoomedByAHairAtTwoAndAHalf",
                  [](TForm_Nembrix& f) { f.ZoomFactor = f.LastMoveZoomFactor = 2.5; },
                  [](TForm_Nembrix& f) { f.ZoomFactor = 2.5 * (1.0 + 1e-9); }, true},
        FrameCase{"SmallObjectsZoomedByAMillionth",
                  [](TForm_Nembrix& f) { f.ZoomFactor = 1.0, f.ViewOriginX = 3.25, f.ViewOriginY = -1.5; },
                  [](TForm_Nembrix& f) { f.ZoomFactor = 1.000001; }, true},
        FrameCase{"SmallObjectsPannedByAHair", [](TForm_Nembrix& f) { f.ViewOriginX = f.ViewOriginY = 0; },
                  [](TForm_Nembrix& f) { f.ViewOriginX = 1e-7, f.ViewOriginY = -2e-7; }, true},
        FrameCase{"SmallObjectsPannedByAThousandthWithRoutsHidden",
                  [](TForm_Nembrix& f) { f.ShowRout = 0, f.ViewOriginX = f.ViewOriginY = 0; },
                  [](TForm_Nembrix& f) { f.ViewOriginX = 0.001, f.ViewOriginY = 0.002; }, true},
        FrameCase{"SmallObjectsZoomedByAHairAfterAnEditAndAnErase", [](TForm_Nembrix& f) { f.ZoomFactor = 1.0; },
                  [](TForm_Nembrix& f) {
                    ObjectArray[12].X1 += DrawFixture::M(6);
                    ComputeObject.RemoveObject(30);
                    f.ZoomFactor = 1.0 + 1e-9;
                  },
                  true},
        FrameCase{"SmallObjectsZoomedTwice", [](TForm_Nembrix& f) { f.ZoomFactor = 1.0; },
                  [](TForm_Nembrix& f) { f.ZoomFactor = 2.0; }, false, true},
        FrameCase{"SmallObjectsZoomedByAHairAndScrolled", [](TForm_Nembrix& f) { f.ZoomFactor = 1.0, f.ScrollX = 0; },
                  [](TForm_Nembrix& f) { f.ZoomFactor = 1.0 + 1e-9, f.ScrollX = 2; }, false, true}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

// A real zoom or pan, as the Zoom menu makes it: the repaint comes before the
// mouse moves again, so the view of the last move is still the one before.
// Every object moves: the objects' layer is drawn again whole, into the
// picture not shown last, so going back to the view before lays over the
// picture kept of it, and going in again the one kept of the new view.
struct RealZoomCase {
  const char* name;
  double zoom, originX, originY;
};

class DrawLayerRealZooms : public DrawFastTest, public ::testing::WithParamInterface<RealZoomCase> {};

TEST_P(DrawLayerRealZooms, InAndBackOutTwiceLeaveThePlainPicture) {
  TForm_Nembrix& f = Main();
  const RealZoomCase& c = GetParam();
  FillDrawing(23);
  f.ZoomFactor = f.LastMoveZoomFactor = 1.0;
  f.ViewOriginX = f.ViewOriginY = f.LastMoveOriginX = f.LastMoveOriginY = 0.0;
  Repaint();
  Repaint();
  const draw::ObjectsLayer::Update kept = draw::ObjectsLayer::Update::Kept;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round == 0 ? "first time" : "second time");
    f.ZoomFactor = c.zoom, f.ViewOriginX = c.originX, f.ViewOriginY = c.originY;
    const Outcome in = PlainThenFastRepaint();
    EXPECT_EQ(draw::LastObjectsLayerUpdate(), round == 0 ? draw::ObjectsLayer::Update::Redrawn : kept);
    EXPECT_TRUE(Now() == in) << "in";
    f.ZoomFactor = 1.0, f.ViewOriginX = f.ViewOriginY = 0.0;
    const Outcome out = PlainThenFastRepaint();
    EXPECT_EQ(draw::LastObjectsLayerUpdate(), kept);
    EXPECT_TRUE(Now() == out) << "back out";
  }
  f.ViewOriginX = f.ViewOriginY = 0.0;
}

INSTANTIATE_TEST_SUITE_P(
    Zooms, DrawLayerRealZooms,
    ::testing::Values(RealZoomCase{"TwiceIn", 2.0, 0.0, 0.0}, RealZoomCase{"AQuarterIn", 1.25, 0.0, 0.0},
                      RealZoomCase{"ThreeTimesInPanned", 3.0, 37.5, -12.25},
                      RealZoomCase{"EightTimesIn", 8.0, 120.0, 80.0}, RealZoomCase{"AQuarterOut", 0.75, 0.0, 0.0},
                      RealZoomCase{"HalfOutPanned", 0.5, -40.0, 25.5}, RealZoomCase{"PannedOnly", 1.0, 13.5, 7.0}),
    [](const ::testing::TestParamInfo<RealZoomCase>& info) { return std::string(info.param.name); });

// The Zoom menu as a person uses it, the mouse resting over the drawing: in
// twice, out past the start, Extent, in and Reset. Each picture on the way is
// the one the plain routines draw.
TEST_F(DrawFastTest, ZoomMenuLeavesThePlainPictures) {
  TForm_Nembrix& f = Main();
  auto walk = [&f](bool fast) {
    f.objnum = f.tracecnt = 0;
    FillDrawing(31);
    // The same window to start from: the panels laid out, the area cleared.
    TCanvas::FastRaster = fast;
    f.Reset1->Click();
    f.LayoutStatusAndPanels();
    Clear();
    f.Reset1->Click();
    f.MseMovedfunc(300, 200);
    std::vector<Outcome> seen;
    for (vcl::TMenuItem* item :
         {f.x151, f.x151, f.Unzoom1, f.Unzoom1, f.Unzoom1, f.Extent1, f.x151, f.Unzoom1, f.Reset1}) {
      item->Click();
      seen.push_back(Now());
    }
    TCanvas::FastRaster = true;
    return seen;
  };
  const std::vector<Outcome> plain = walk(false), fast = walk(true);
  ASSERT_EQ(fast.size(), plain.size());
  for (size_t k = 0; k < fast.size(); ++k) EXPECT_TRUE(fast[k] == plain[k]) << "step " << k;
  EXPECT_FALSE(plain[0].image == plain[1].image) << "the zoom shows";
}

struct MoveCase {
  const char* name;
  void (*arm)(TForm_Nembrix&);
};

class DrawLayerMoves : public DrawFastTest, public ::testing::WithParamInterface<MoveCase> {
 protected:
  // The drawing, a repaint, the command armed and a walk of the cursor; what
  // the canvas shows after each move.
  static std::vector<Outcome> Walk(bool fast, int64_t threadedFrom, const MoveCase& m) {
    TForm_Nembrix& f = Main();
    draw::ThreadedFrom = threadedFrom;
    f.objnum = f.tracecnt = 0;
    f.GridVisible = 1, f.GridSpacing = 20, f.ShowRoutArrow = 1;
    f.MouseX = f.MouseY = -100;
    FillDrawing(11);
    TCanvas::FastRaster = fast;
    Clear();
    Repaint();
    m.arm(f);
    std::vector<Outcome> seen;
    const int path[][2] = {{300, 200}, {310, 204}, {420, 380}, {120, 520}, {121, 520}, {640, 90}};
    for (const auto& p : path) {
      f.MseMovedfunc(p[0], p[1]);
      seen.push_back(Now());
    }
    TCanvas::FastRaster = true;
    f.drawline = f.drawcircle = f.oriset = f.eraseseg = f.winchk = f.winoriset = 0;
    f.copyseg = f.copysegsel = f.pasteseg = f.mergesel = 0;
    f.GridVisible = 0, f.ShowRoutArrow = 0;
    return seen;
  }
};

// Each move erases the feedback, draws it again and puts the drawing back
// over it: from the layers, exactly as drawing every object again does.
TEST_P(DrawLayerMoves, EveryMoveLeavesThePlainPicture) {
  const std::vector<Outcome> plain = Walk(false, 1, GetParam());
  for (int64_t threadedFrom : {int64_t(1), std::numeric_limits<int64_t>::max()}) {
    SCOPED_TRACE(threadedFrom == 1 ? "layers drawn on threads" : "layers drawn on one thread");
    const std::vector<Outcome> fast = Walk(true, threadedFrom, GetParam());
    ASSERT_EQ(fast.size(), plain.size());
    for (size_t k = 0; k < fast.size(); ++k) EXPECT_TRUE(fast[k] == plain[k]) << "move " << k;
  }
  EXPECT_FALSE(plain.front().image == plain.back().image) << "the feedback shows";
}

INSTANTIATE_TEST_SUITE_P(Moves, DrawLayerMoves,
                         ::testing::Values(MoveCase{"LineRubberBand",
                                                    [](TForm_Nembrix& f) {
                                                      f.drawline = f.oriset = 1;
                                                      f.LastPointPixelX = f.FirstPointPixelX = 250;
                                                      f.LastPointPixelY = f.FirstPointPixelY = 300;
                                                    }},
                                           MoveCase{"CircleRubberBand",
                                                    [](TForm_Nembrix& f) {
                                                      f.drawcircle = f.oriset = 1;
                                                      f.RubberBandRadius = 0.0;
                                                      f.LastPointPixelX = 400, f.LastPointPixelY = 300;
                                                    }},
                                           MoveCase{"WindowRubberBand",
                                                    [](TForm_Nembrix& f) {
                                                      f.eraseseg = f.winchk = f.winoriset = 1;
                                                      f.WindowCornerPixelX = 200, f.WindowCornerPixelY = 150;
                                                      f.FirstPointPixelX = 200, f.FirstPointPixelY = 150;
                                                    }},
                                           MoveCase{"CopyPreview",
                                                    [](TForm_Nembrix& f) {
                                                      f.copyseg = f.copysegsel = f.pasteseg = 1;
                                                      f.drawline = f.oriset = f.winchk = 1;
                                                      f.MoveBasePointX = f.MoveBasePointY = 0;
                                                    }}),
                         [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nembrix::testing
