// What reaches the screen after drawing: the canvas tells its window where a
// drawing changed pixels, the window has Qt show those places again, and the
// window's backing store ends up holding the canvas image.
#include <QApplication>
#include <QBackingStore>
#include <QPaintEvent>
#include <QWidget>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "tests/vcl/vcl_test.h"
#include "vcl/vcl.h"

namespace {

using namespace vcl;

// Which pixels of a w x h image a set of rectangles covers.
class Coverage {
 public:
  Coverage(int w, int h) : w_(w), h_(h), in_(size_t(w) * size_t(h), false) {}
  void Add(const QRect& r) {
    for (int y = std::max(r.top(), 0); y <= std::min(r.bottom(), h_ - 1); ++y)
      for (int x = std::max(r.left(), 0); x <= std::min(r.right(), w_ - 1); ++x) in_[size_t(y) * size_t(w_) + size_t(x)] = true;
  }
  bool Has(int x, int y) const { return in_[size_t(y) * size_t(w_) + size_t(x)]; }
  int Count() const { return int(std::count(in_.begin(), in_.end(), true)); }

 private:
  int w_, h_;
  std::vector<bool> in_;
};

// The pixels that differ between two images of one size, and how many of them
// lie outside the coverage.
struct Difference {
  int changed = 0, outside = 0;
  QPoint firstOutside;
};
Difference differenceOutside(const QImage& before, const QImage& after, const Coverage& told) {
  Difference d;
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x)
      if (after.pixel(x, y) != before.pixel(x, y)) {
        ++d.changed;
        if (!told.Has(x, y) && d.outside++ == 0) d.firstOutside = QPoint(x, y);
      }
  return d;
}

// ---------------------------------------------------------------- the canvas

constexpr int kW = 400, kH = 300;

struct DrawingCase {
  const char* name;
  std::function<void(TCanvas&)> draw;
  bool setsPixels = true;
  // At most this share of the image told, where a drawing covers little of
  // its box (0: not checked).
  double mostTold = 0;
};

void line(TCanvas& c, int width, TPenStyle style, int x0, int y0, int x1, int y1) {
  c.Pen.Width = width;
  c.Pen.Style = style;
  c.MoveTo(x0, y0);
  c.LineTo(x1, y1);
}

void walkCircle(TCanvas& c, int cx, int cy, int r, bool withGaps) {
  std::vector<TCanvas::PenStep> steps;
  for (int d = 0; d <= 360; ++d) {
    const double a = d * 3.14159265358979 / 180.0;
    steps.push_back({cx + int(std::lround(r * std::cos(a))), cy + int(std::lround(r * std::sin(a))),
                     d > 0 && !(withGaps && d % 60 == 0)});
  }
  c.Walk(steps.data(), steps.size());
}

// Lines on a layer laid over an image that already shows some of them.
void layOver(TCanvas& c) {
  c.Pen.Color = clRed;
  line(c, 1, TPenStyle::psSolid, 20, 20, 380, 30);
  QImage layer;
  c.BeginLayer(layer);
  line(c, 1, TPenStyle::psSolid, 20, 20, 380, 30);  // the same pixels: no change
  line(c, 3, TPenStyle::psSolid, 50, 250, 60, 280);
  c.Pen.Color = clBlue;
  line(c, 1, TPenStyle::psSolid, 300, 100, 390, 290);
  c.EndLayer(layer);
  const std::vector<TCanvas::Span> spans = TCanvas::DrawnSpans(layer);
  c.LayOver(layer, &spans, true);
}

class ChangedRectsTest : public ::testing::TestWithParam<DrawingCase> {};

// Every pixel a drawing sets lies in the rectangles it tells the window, so
// showing those again alone never leaves an old pixel on the screen.
TEST_P(ChangedRectsTest, EveryChangedPixelLiesInTheRectanglesTold) {
  TCanvas c;
  c.SetSize(kW, kH, clBtnFace);
  c.Pen.Color = clRed;
  c.Brush.Color = clBlue;
  c.Font.Color = clBlack;
  Coverage told(kW, kH);
  c.OnChanged = [&] {
    for (const QRect& r : c.ChangedRects()) {
      EXPECT_TRUE(QRect(0, 0, kW, kH).contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
      told.Add(r);
    }
  };
  const QImage before = c.Image().copy();
  GetParam().draw(c);
  const Difference d = differenceOutside(before, c.Image(), told);
  EXPECT_EQ(d.outside, 0) << d.changed << " pixels changed; the first outside at " << d.firstOutside.x() << ","
                          << d.firstOutside.y();
  EXPECT_EQ(d.changed > 0, GetParam().setsPixels);
  if (!GetParam().setsPixels) {
    EXPECT_EQ(told.Count(), 0);
  }
  if (GetParam().mostTold > 0) {
    EXPECT_LE(told.Count(), GetParam().mostTold * kW * kH);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, ChangedRectsTest,
    ::testing::Values(
        DrawingCase{"thinLines",
                    [](TCanvas& c) {
                      line(c, 1, TPenStyle::psSolid, 10, 10, 100, 30);
                      line(c, 1, TPenStyle::psSolid, 60, 80, 55, 5);
                      line(c, 1, TPenStyle::psSolid, 30, 30, 31, 31);
                    }},
        DrawingCase{"dashDotDot", [](TCanvas& c) { line(c, 1, TPenStyle::psDashDotDot, 5, 285, 395, 3); }},
        // A slanted line across the image is told as a stair of small
        // rectangles, not as the box around it.
        DrawingCase{"slantedAcross", [](TCanvas& c) { line(c, 1, TPenStyle::psSolid, 0, 299, 399, 0); }, true, 0.3},
        DrawingCase{"slantedSteep", [](TCanvas& c) { line(c, 1, TPenStyle::psSolid, 390, 0, 150, 299); }, true, 0.3},
        DrawingCase{"wideSlanted", [](TCanvas& c) { line(c, 7, TPenStyle::psSolid, 3, 3, 396, 296); }, true, 0.35},
        DrawingCase{"reachingFarOutside",
                    [](TCanvas& c) {
                      line(c, 1, TPenStyle::psSolid, -2000000000, 40, 2000000000, 250);
                      line(c, 1, TPenStyle::psSolid, 200, -2000000000, 100, 2000000000);
                      line(c, 1, TPenStyle::psSolid, -2000000000, -2000000000, 2000000000, 2000000000);
                    }},
        DrawingCase{"widePens",
                    [](TCanvas& c) {
                      for (int w : {2, 3, 5, 9}) line(c, w, TPenStyle::psSolid, 20 + 10 * w, 20, 30 + 8 * w, 270);
                    }},
        DrawingCase{"wideRoundEndAlone", [](TCanvas& c) { line(c, 7, TPenStyle::psSolid, 398, 298, 398, 298); }},
        DrawingCase{"walkedCircle", [](TCanvas& c) { walkCircle(c, 200, 150, 140, false); }, true, 0.5},
        DrawingCase{"walkedCircleWithGaps", [](TCanvas& c) { walkCircle(c, 40, 40, 20, true); }},
        DrawingCase{"walkedCirclePartlyOutside", [](TCanvas& c) { walkCircle(c, 390, 10, 60, false); }},
        DrawingCase{"wideWalkedCircle",
                    [](TCanvas& c) {
                      c.Pen.Width = 4;
                      walkCircle(c, 200, 150, 100, false);
                    }},
        DrawingCase{"clipped",
                    [](TCanvas& c) {
                      c.SetClip(100, 50, 180, 120);
                      line(c, 1, TPenStyle::psSolid, 0, 0, 399, 299);
                      walkCircle(c, 150, 100, 60, false);
                      c.ClearClip();
                    }},
        DrawingCase{"pixels",
                    [](TCanvas& c) {
                      c.SetPixel(399, 0, clGreen);
                      c.SetPixel(0, 299, clGreen);
                    }},
        DrawingCase{"shapes",
                    [](TCanvas& c) {
                      c.Pen.Width = 4;
                      c.Ellipse(10, 10, 50, 40);
                      c.Pen.Width = 3;
                      c.Rectangle(370, 250, 399, 299);
                    }},
        DrawingCase{"filledRect", [](TCanvas& c) { c.FillRect(-10, 20, 30, 400); }},
        DrawingCase{"text", [](TCanvas& c) { c.TextOut(30, 40, "Wgjy|"); }},
        DrawingCase{"picture",
                    [](TCanvas& c) {
                      QImage pic(12, 9, QImage::Format_RGB32);
                      pic.fill(qRgb(1, 2, 3));
                      c.Draw(392, 295, TBitmap(pic));
                    }},
        DrawingCase{"layerLaidOver", layOver},
        DrawingCase{"pixelAlreadyThere", [](TCanvas& c) { c.SetPixel(5, 5, clBtnFace); }, false},
        DrawingCase{"allOutside", [](TCanvas& c) { line(c, 3, TPenStyle::psSolid, -50, -50, -20, -10); }, false},
        // Pixels that already hold what a layer lays over are no change.
        DrawingCase{"layerChangingNothing",
                    [](TCanvas& c) {
                      QImage layer;
                      c.BeginLayer(layer);
                      c.Pen.Color = clBtnFace;
                      line(c, 1, TPenStyle::psSolid, 0, 0, 399, 299);
                      c.EndLayer(layer);
                      c.LayOver(layer, nullptr, true);
                    },
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

// A layer laid over in bands of rows, as the drawing threads lay theirs, one
// band at a time and in no order: the same picture and spans as laid over
// whole, and the widget told of every pixel that changed.
TEST(LayRows, BandsInAnyOrderLayOverAsTheWholeLayerDoes) {
  auto drawLayer = [](TCanvas& c, QImage& layer) {
    c.BeginLayer(layer);
    c.Pen.Color = clRed;
    line(c, 1, TPenStyle::psSolid, 20, 20, 380, 30);
    line(c, 7, TPenStyle::psSolid, 50, 250, 60, 280);
    c.Pen.Color = clBlue;
    line(c, 1, TPenStyle::psSolid, 300, 0, 390, 299);
    walkCircle(c, 200, 150, 90, true);
    c.EndLayer(layer);
  };
  TCanvas whole, banded;
  for (TCanvas* c : {&whole, &banded}) {
    c->SetSize(kW, kH, clBtnFace);
    c->Pen.Color = clRed;
    line(*c, 1, TPenStyle::psSolid, 20, 20, 380, 30);  // already shown: no change there
  }
  QImage layer;
  drawLayer(whole, layer);
  const std::vector<TCanvas::Span> spans = TCanvas::DrawnSpans(layer);
  whole.LayOver(layer, &spans, true);

  drawLayer(banded, layer);
  const QImage before = banded.Image().copy();
  Coverage told(kW, kH);
  int tellings = 0;
  banded.OnChanged = [&] {
    ++tellings;
    for (const QRect& r : banded.ChangedRects()) told.Add(r);
  };
  std::vector<TCanvas::Span> bandSpans(kH, TCanvas::Span{1, 0});
  std::vector<QRect> changed;
  for (const auto& [top, bottom] : {std::pair{200, kH}, std::pair{0, 37}, std::pair{37, 38}, std::pair{38, 200}}) {
    TCanvas::DrawnSpans(layer, top, bottom, bandSpans);
    TCanvas::LayRows(banded.Image().bits(), banded.Image().bytesPerLine(), layer, &bandSpans, top, bottom, &changed);
  }
  banded.LaidOver(changed, true);

  EXPECT_TRUE(banded.Image() == whole.Image());
  for (int y = 0; y < kH; ++y) {
    EXPECT_EQ(bandSpans[size_t(y)].first, spans[size_t(y)].first) << y;
    EXPECT_EQ(bandSpans[size_t(y)].last, spans[size_t(y)].last) << y;
  }
  const Difference d = differenceOutside(before, banded.Image(), told);
  EXPECT_GT(d.changed, 1000);
  EXPECT_EQ(d.outside, 0) << "the first outside at " << d.firstOutside.x() << "," << d.firstOutside.y();
  EXPECT_EQ(tellings, 1);
}

// A line that would change no pixel is found so by reading: the pixels LineTo
// sets, its end left out, within the image.
TEST(CanvasHolds, ALineHoldsWhenEveryPixelItWouldSetShowsThePen) {
  TCanvas c;
  c.SetSize(80, 60, clBtnFace);
  c.Pen.Color = clRed;
  EXPECT_FALSE(c.Holds(10, 5, 50, 5));
  c.MoveTo(10, 5);
  c.LineTo(50, 5);
  c.MoveTo(70, 50);
  c.LineTo(70, 0);
  EXPECT_TRUE(c.Holds(10, 5, 50, 5));
  EXPECT_TRUE(c.Holds(70, 50, 70, 0));
  EXPECT_FALSE(c.Holds(50, 5, 10, 5)) << "drawn back, it sets (50, 5), which the first left out";
  EXPECT_TRUE(c.Holds(49, 5, 9, 5));
  EXPECT_TRUE(c.Holds(30, 5, 30, 5)) << "no length, no pixel";
  EXPECT_FALSE(c.Holds(70, 50, 70, -100000)) << "it sets (70, 0), which the first left out";
  c.MoveTo(-20, 40);
  c.LineTo(100, 40);
  EXPECT_TRUE(c.Holds(-500, 40, 500, 40)) << "columns outside the image are not drawn";
  EXPECT_FALSE(c.Holds(70, 51, 70, 0));
  EXPECT_TRUE(c.Holds(-1000, 70, 1000, 70)) << "a row below the image";
  EXPECT_FALSE(c.Holds(10, 5, 51, 6)) << "not along a row or a column";
  c.Pen.Width = 3;
  EXPECT_FALSE(c.Holds(10, 5, 50, 5)) << "a wide pen";
  c.Pen.Width = 1;
  c.Pen.Style = TPenStyle::psDashDotDot;
  EXPECT_FALSE(c.Holds(10, 5, 50, 5)) << "a dashed pen";
  c.Pen.Style = TPenStyle::psSolid;
  c.SetPixel(30, 5, clBlue);
  EXPECT_FALSE(c.Holds(10, 5, 50, 5));
  c.Pen.Color = clBtnFace;
  EXPECT_TRUE(c.Holds(0, 59, 79, 59));
}

// ---------------------------------------------------------------- the window

// Records the regions the client area paints.
class PaintRecorder : public QObject {
 public:
  std::vector<QRegion> regions;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(e)->region());
    return false;
  }
};

class ScreenUpdateTest : public VclTest {
 protected:
  void SetUp() override {
    VclTest::SetUp();
    form.SetClientWidth(kW);
    form.SetClientHeight(kH);
    form.ShowForm();
    QApplication::processEvents();
    form.Canvas()->Brush.Color = clWhite;
    form.Canvas()->FillRect(0, 0, kW, kH);
    QApplication::processEvents();
    form.ClientArea()->installEventFilter(&painted);
  }
  void TearDown() override {
    form.ClientArea()->removeEventFilter(&painted);
    form.Hide();
    VclTest::TearDown();
  }
  // What the window's backing store holds over the client area.
  QImage onScreen() const {
    QWidget* top = form.Widget();
    const auto* store = dynamic_cast<QImage*>(top->backingStore()->paintDevice());
    if (!store) return QImage();
    const QPoint at = form.ClientArea()->mapTo(top, QPoint(0, 0));
    return store->copy(QRect(at, form.ClientArea()->size())).convertToFormat(QImage::Format_RGB32);
  }
  TForm form;
  PaintRecorder painted;
};

// A person moving the mouse with a rubber band: each move erases the last
// band, draws the new one, lays a layer over it and sets two marks. After each
// move the screen shows the image, and every changed pixel was painted.
TEST_F(ScreenUpdateTest, TheScreenShowsTheImageAndOnlyChangedPlacesArePainted) {
  TCanvas& c = *form.Canvas();
  QImage layer;
  c.BeginLayer(layer);
  c.Pen.Color = clBlack;
  c.Pen.Width = 2;
  c.MoveTo(50, 200);
  c.LineTo(350, 180);
  c.Pen.Width = 1;
  c.EndLayer(layer);
  const std::vector<TCanvas::Span> spans = TCanvas::DrawnSpans(layer);
  int lastX = 20, lastY = 20;
  int paintedArea = 0, moves = 0;
  for (int step = 0; step < 12; ++step, ++moves) {
    const int x = 30 + step * 29, y = 280 - step * 21;
    const QImage before = c.Image().copy();
    painted.regions.clear();
    c.Pen.Color = clWhite;
    c.MoveTo(20, 20);
    c.LineTo(lastX, lastY);
    c.Pen.Color = clRed;
    c.MoveTo(20, 20);
    c.LineTo(x, y);
    c.LayOver(layer, &spans, true);
    c.SetPixel(x, 10, clGreen);
    lastX = x, lastY = y;
    QApplication::processEvents();
    Coverage shown(kW, kH);
    for (const QRegion& region : painted.regions)
      for (const QRect& r : region) shown.Add(r);
    const Difference d = differenceOutside(before, c.Image(), shown);
    EXPECT_EQ(d.outside, 0) << "move " << step << ": " << d.changed << " pixels changed; the first unpainted at "
                            << d.firstOutside.x() << "," << d.firstOutside.y();
    paintedArea += shown.Count();
    const QImage screen = onScreen();
    ASSERT_FALSE(screen.isNull());
    EXPECT_TRUE(screen == c.Image()) << "move " << step;
  }
  // The band from a corner to the cursor: far less than the window each move.
  EXPECT_LT(paintedArea / moves, kW * kH / 3);
}

// A control showing itself again over the picture is no request for the
// picture; a drawing, or the window system showing the area, is.
TEST_F(ScreenUpdateTest, OnPaintComesForDrawingsAndExposuresNotForControlsAlone) {
  TStaticText readOut(&form);
  readOut.SetLeft(10), readOut.SetTop(kH - 30), readOut.SetWidth(200);
  readOut.SetCaption("X: 1");
  QApplication::processEvents();
  int paints = 0;
  form.OnPaint = [&](TObject*) { ++paints; };
  readOut.SetCaption("X: 2");
  QApplication::processEvents();
  EXPECT_EQ(paints, 0) << "a caption changed";
  form.Canvas()->SetPixel(300, 20, clRed);
  QApplication::processEvents();
  EXPECT_EQ(paints, 1) << "a drawing";
  form.ClientArea()->update();
  QApplication::processEvents();
  EXPECT_EQ(paints, 2) << "the whole area shown again";
  form.OnPaint = nullptr;
}

}  // namespace
