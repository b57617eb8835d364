// The fast drawing routines against the plain ones on whole repaints: every
// object kind, pen width, pass, zoom and scroll leaves the same backing image,
// pixel for pixel.
#include <random>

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
  }
  void TearDown() override {
    TCanvas::FastRaster = true;
    Main().ZoomFactor = Main().LastMoveZoomFactor = 1.0;
    Main().ScrollX = Main().ScrollY = Main().LastMoveScrollX = Main().LastMoveScrollY = 0;
    DrawFixture::TearDown();
  }

  // A drawing of every kind spread over and past the window: lines, arcs from
  // whole and broken degrees (some over more than a turn), circles, points of
  // every tap, parabolas and rotated parabolas; a third routed at depths that
  // fill the five levels, with drills that give pens 1 to 25 pixels wide; a
  // few selected.
  static void FillDrawing(uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> x(-150, 1150), y(-150, 850), radius(0.5, 300), unit(0, 1);
    std::uniform_int_distribution<int> kind(0, 5), degrees(-500, 500), sweep(1, 420), tap(0, 18);
    const double depths[7] = {0.1, 0.2, 0.3, 0.45, 0.635, 0.7, -20.0};
    for (int i = 0; i < 240; ++i) {
      DrawingObject o;
      switch (kind(rng)) {
        case 0: o = LineRec(x(rng), y(rng), x(rng), y(rng)); break;
        case 1: {  // a short line, as the pieces of an outline are
          const double a = x(rng), b = y(rng);
          o = LineRec(a, b, a + 8 * unit(rng), b + 8 * unit(rng));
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
          const double a = x(rng), b = y(rng), w = 20 + 200 * unit(rng);
          o = SplineRec(a, b, a + w / 3, b - 80 * unit(rng) + 40, a + w, b + 60 * unit(rng));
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

  static void Repaint() {
    Main().RepaintGuard = 1;
    AttributeObject.UpdateFillExtArea();
    Main().RepaintGuard = 0;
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

}  // namespace
}  // namespace nembrix::testing
