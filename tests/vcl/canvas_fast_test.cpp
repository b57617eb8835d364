// The canvas's fast routines against the plain ones: the same pixels, proven
// row by row for the wide-pen span table and image by image for lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>
#include <vector>

#include "vcl/graphics.h"

namespace {

using namespace vcl;

// The table shifts rows worked out at one place to every other: a rounding of
// the plain computation that depended on the start column would show here.
// Every width up to 15, step up to 2 and start column of the table's domain,
// every row; the start row varies with the column, out to the ends of the
// domain.
TEST(CanvasFastTest, WideSpanTableMatchesThePlainRowsAtEveryStartColumn) {
  using D = WideSpanDomain;
  constexpr int kWidths = 15, kSteps = 2;
  int mismatches = 0;
  for (int w = 2; w <= kWidths; ++w)
    for (int dy = -kSteps; dy <= kSteps; ++dy)
      for (int dx = -kSteps; dx <= kSteps; ++dx)
        for (int x0 = D::kMinStart; x0 <= D::kMaxStart; ++x0) {
          const int starts[4] = {0, 7, -D::kMaxRow, D::kMaxRow - 3};
          const int y0 = starts[x0 & 3];
          {
            ASSERT_TRUE(D::Holds(x0, y0, x0 + dx, y0 + dy, w));
            for (int row = y0 - w - 4; row <= y0 + w + 4; ++row) {
              int pf = 0, pl = 0, tf = 0, tl = 0;
              const bool plain = PlainWideRow(x0, y0, x0 + dx, y0 + dy, w, row, pf, pl);
              const bool tabled = TabledWideRow(x0, y0, x0 + dx, y0 + dy, w, row, tf, tl);
              if (plain != tabled || (plain && (pf != tf || pl != tl))) {
                if (++mismatches <= 5)
                  ADD_FAILURE() << "width " << w << " step " << dx << "," << dy << " start " << x0 << "," << y0
                                << " row " << row;
              }
            }
          }
        }
  EXPECT_EQ(mismatches, 0);
}

// Every width and step of the table. The plain computation at a start column
// of the domain rounds numbers below 2^16 a few times: each value it compares
// or rounds to a column lies within 1e-10 of the one at column 0. A row whose
// margin at column 0 is wider than 1e-9 therefore gives the same columns at
// every start column, the table's; it is checked at the ends of the domain.
// The rows with a narrower margin (ends on whole columns, ends that meet)
// are checked at every start column.
TEST(CanvasFastTest, WideSpanTableMatchesThePlainRowsOfEveryWidth) {
  using D = WideSpanDomain;
  constexpr double kSafe = 1e-9;
  int mismatches = 0, narrow = 0, rows = 0;
  auto check = [&](int w, int dx, int dy, int x0, int y0, int row) {
    int pf = 0, pl = 0, tf = 0, tl = 0;
    const bool plain = PlainWideRow(x0, y0, x0 + dx, y0 + dy, w, row + y0, pf, pl);
    const bool tabled = TabledWideRow(x0, y0, x0 + dx, y0 + dy, w, row + y0, tf, tl);
    if ((plain != tabled || (plain && (pf != tf || pl != tl))) && ++mismatches <= 5)
      ADD_FAILURE() << "width " << w << " step " << dx << "," << dy << " start " << x0 << "," << y0 << " row " << row;
  };
  for (int w = 2; w <= D::kMaxWidth; ++w)
    for (int dy = -D::kMaxStep; dy <= D::kMaxStep; ++dy)
      for (int dx = -D::kMaxStep; dx <= D::kMaxStep; ++dx)
        for (int row = -w - D::kMaxStep - 3; row <= w + D::kMaxStep + 3; ++row) {
          ++rows;
          double margin = 0;
          PlainWideRowMargin(0, 0, dx, dy, w, row, margin);
          if (margin > kSafe) {
            for (int x0 : {D::kMinStart, -1, 0, 1, 1000, D::kMaxStart}) check(w, dx, dy, x0, x0 == 1 ? D::kMaxRow - 3 : 0, row);
            continue;
          }
          ++narrow;
          for (int x0 = D::kMinStart; x0 <= D::kMaxStart; ++x0) check(w, dx, dy, x0, (x0 & 1) ? -D::kMaxRow : 7, row);
        }
  EXPECT_EQ(mismatches, 0);
  EXPECT_LT(narrow, rows / 10) << "the margins decide most rows";
}

QImage drawSegments(bool fast, int width, TPenStyle style, uint32_t seed) {
  TCanvas::FastRaster = fast;
  TCanvas c;
  c.SetSize(97, 61, clBtnFace);
  c.Pen.Width = width;
  c.Pen.Style = style;
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> pos(-20, 120), step(-2, 2), colour(0, 3), kind(0, 3);
  const TColor colours[4] = {clRed, clBlue, clBtnFace, clGreen};
  int x = 40, y = 30;
  c.MoveTo(x, y);
  for (int i = 0; i < 4000; ++i) {
    c.Pen.Color = colours[colour(rng)];
    switch (kind(rng)) {
      case 0:  // a jump: a long line
        x = pos(rng), y = pos(rng);
        break;
      case 1:  // a move without drawing
        c.MoveTo(pos(rng), pos(rng));
        continue;
      default:  // short steps, as an arc's vertices make them
        x += step(rng), y += step(rng);
    }
    c.LineTo(x, y);
  }
  TCanvas::FastRaster = true;
  return c.Image().copy();
}

struct PenCase {
  const char* name;
  int width;
  TPenStyle style;
};

class CanvasFastPens : public ::testing::TestWithParam<PenCase> {};

// Random walks of short steps, long lines and moves, in four colours, part of
// them outside the image: the fast and plain routines leave the same image.
TEST_P(CanvasFastPens, RandomWalksLeaveTheSameImage) {
  const PenCase p = GetParam();
  for (uint32_t seed = 1; seed <= 3; ++seed)
    EXPECT_TRUE(drawSegments(true, p.width, p.style, seed) == drawSegments(false, p.width, p.style, seed))
        << "seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(Widths, CanvasFastPens,
                         ::testing::Values(PenCase{"Thin", 1, TPenStyle::psSolid},
                                           PenCase{"ThinDashDotDot", 1, TPenStyle::psDashDotDot},
                                           PenCase{"Two", 2, TPenStyle::psSolid}, PenCase{"Five", 5, TPenStyle::psSolid},
                                           PenCase{"Eight", 8, TPenStyle::psSolid},
                                           PenCase{"Fifteen", 15, TPenStyle::psSolid},
                                           PenCase{"Seventeen", 17, TPenStyle::psSolid},
                                           PenCase{"SixtyThree", 63, TPenStyle::psSolid},
                                           PenCase{"SixtyFour", 64, TPenStyle::psSolid},
                                           PenCase{"WidestTabled", WideSpanDomain::kMaxWidth, TPenStyle::psSolid},
                                           PenCase{"PastTheTable", WideSpanDomain::kMaxWidth + 1, TPenStyle::psSolid}),
                         [](const ::testing::TestParamInfo<PenCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Lines of every width and style, ellipses, rectangles and fills over a
// picture, from a fixed seed.
void drawMixed(TCanvas& c, uint32_t seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> pos(-30, 130), width(1, 9), colour(0, 5), kind(0, 4);
  const TColor colours[6] = {clRed, clBlue, clGreen, clBlack, clWhite, clBtnFace};
  for (int i = 0; i < 120; ++i) {
    c.Pen.Color = colours[colour(rng)];
    c.Brush.Color = colours[colour(rng)];
    c.Pen.Width = width(rng);
    c.Pen.Style = c.Pen.Width == 1 && kind(rng) == 0 ? TPenStyle::psDashDotDot : TPenStyle::psSolid;
    const int x1 = pos(rng), y1 = pos(rng), x2 = pos(rng), y2 = pos(rng);
    switch (kind(rng)) {
      case 0: c.Ellipse(x1, y1, x2, y2); break;
      case 1: c.Rectangle(x1, y1, x2, y2); break;
      case 2: c.FillRect(x1, y1, x2, y2); break;
      default:
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
        c.SetPixel(x2, y2, c.Pen.Color);
    }
  }
}

}  // namespace

// A layer holds what the calls drew and nothing else: laid over the picture
// it leaves the pixels, pen and brush the calls leave drawn on it directly,
// with or without the spans of its drawn pixels; a layer nothing was drawn on
// changes nothing.
TEST(CanvasFastTest, ALayerLaidOverGivesThePixelsOfDrawingDirectly) {
  for (uint32_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    TCanvas direct;
    direct.SetSize(113, 97, clBtnFace);
    drawMixed(direct, seed + 100);  // a picture under the layer
    const QImage under = direct.Image().copy();
    drawMixed(direct, seed);

    for (bool withSpans : {false, true}) {
      TCanvas layered;
      layered.SetSize(113, 97, clBtnFace);
      layered.Image() = under.copy();
      QImage layer;
      layered.BeginLayer(layer);
      drawMixed(layered, seed);
      layered.EndLayer(layer);
      EXPECT_TRUE(layered.Image() == under) << "the layer took the drawing";
      const std::vector<TCanvas::Span> spans = TCanvas::DrawnSpans(layer);
      layered.LayOver(layer, withSpans ? &spans : nullptr, true);
      EXPECT_TRUE(layered.Image() == direct.Image());
      EXPECT_EQ(layered.Pen.Color, direct.Pen.Color);
      EXPECT_EQ(layered.Brush.Color, direct.Brush.Color);
    }
  }
  TCanvas c;
  c.SetSize(20, 20, clBtnFace);
  const QImage before = c.Image().copy();
  QImage empty;
  c.BeginLayer(empty);
  c.EndLayer(empty);
  for (const TCanvas::Span& s : TCanvas::DrawnSpans(empty)) EXPECT_GT(s.first, s.last);
  c.LayOver(empty, nullptr, false);
  EXPECT_TRUE(c.Image() == before);
}

namespace {

// A random walk of short steps (up to maxStep pixels each way), jumps and
// moves as a run of pen steps.
std::vector<TCanvas::PenStep> randomSteps(uint32_t seed, int maxStep = 2) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> pos(-20, 120), step(-maxStep, maxStep), kind(0, 5);
  std::vector<TCanvas::PenStep> steps;
  int x = 40, y = 30;
  for (int i = 0; i < 3000; ++i) {
    switch (kind(rng)) {
      case 0: steps.push_back({pos(rng), pos(rng), true}); break;   // a long line
      case 1: steps.push_back({pos(rng), pos(rng), false}); break;  // a move
      case 2: steps.push_back({x, y, true}); continue;              // a step of no length
      default: x += step(rng), y += step(rng); steps.push_back({x, y, true});
    }
    x = steps.back().x, y = steps.back().y;
  }
  return steps;
}

}  // namespace

// A run of pen steps handed over at once draws what the plain LineTo and
// MoveTo one after the other draw, and leaves the pen where they leave it:
// on the whole image, held to a rectangle and to a band of rows, with steps
// of the arc walk's sizes (a wide pen's rows from the table, gathered per
// row and filled once) and longer ones.
TEST_P(CanvasFastPens, AWalkOfStepsDrawsWhatLineToAndMoveToDraw) {
  const PenCase p = GetParam();
  enum class Hold { Nothing, Rectangle, Rows };
  for (Hold hold : {Hold::Nothing, Hold::Rectangle, Hold::Rows})
    for (int maxStep : {2, 3, 5})
      for (uint32_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(::testing::Message() << "hold " << int(hold) << " step " << maxStep << " seed " << seed);
        const std::vector<TCanvas::PenStep> steps = randomSteps(seed, maxStep);
        TCanvas one, walk, columns;
        for (TCanvas* c : {&one, &walk, &columns}) {
          c->SetSize(97, 61, clBtnFace);
          if (hold == Hold::Rectangle) c->SetClip(9, 5, 70, 44);
          if (hold == Hold::Rows) c->SetRowBand(17, 39);
          c->Pen.Width = p.width, c->Pen.Style = p.style, c->Pen.Color = clRed;
          c->MoveTo(40, 30);
        }
        TCanvas::FastRaster = false;
        for (const TCanvas::PenStep& s : steps) s.draw ? one.LineTo(s.x, s.y) : one.MoveTo(s.x, s.y);
        TCanvas::FastRaster = true;
        // In runs of several lengths, as the arc walk hands them over.
        for (size_t from = 0, run = 1; from < steps.size(); from += run, run = run % 70 + 1)
          walk.Walk(steps.data() + from, std::min(run, steps.size() - from));
        // And given as columns, rows and draw marks, in longer runs.
        std::vector<int> xs, ys;
        std::vector<uint8_t> draws;
        for (const TCanvas::PenStep& s : steps) xs.push_back(s.x), ys.push_back(s.y), draws.push_back(s.draw);
        for (size_t from = 0, run = 1; from < steps.size(); from += run, run = run % 300 + 1) {
          const size_t n = std::min(run, steps.size() - from);
          columns.Walk(xs.data() + from, ys.data() + from, draws.data() + from, n);
        }
        for (const TCanvas* c : {&walk, &columns}) {
          EXPECT_TRUE(c->Image() == one.Image());
          EXPECT_EQ(c->PenPosX(), one.PenPosX());
          EXPECT_EQ(c->PenPosY(), one.PenPosY());
          EXPECT_GT(c->Notifications(), 0u);
        }
      }
}

// Arcs as the arc walk draws them, a vertex per degree in runs of 64, with
// radii from a dot to well past the pen, so that the ring's hole closes, is
// one pixel wide or opens, and a row crosses both sides of it: the walk
// gathers the columns of a row while they touch and fills the rest apart,
// which must set exactly the pixels of the plain LineTo one segment after
// the other.
TEST_P(CanvasFastPens, WideArcsWalkedAsTheArcWalkDoes) {
  const PenCase p = GetParam();
  std::mt19937 rng(static_cast<uint32_t>(p.width));
  std::uniform_real_distribution<double> unit(0, 1);
  const double w = p.width;
  for (double r : {0.7, 3.0, w / 2 - 1, w / 2 - 0.5, w / 2, w / 2 + 0.5, w / 2 + 1, w / 2 + 2.3, w, 1.7 * w, 150.0}) {
    SCOPED_TRACE(::testing::Message() << "radius " << r);
    const double cx = 200 + unit(rng), cy = 150 + unit(rng), start = 360 * unit(rng);
    std::vector<TCanvas::PenStep> steps;
    for (int k = 0; k <= 300; ++k) {
      const double a = (start + k) * 3.14159265359 / 180.0;
      steps.push_back({int(std::lround(cx + r * std::cos(a))), int(std::lround(cy + r * std::sin(a))), true});
    }
    TCanvas one, walk;
    for (TCanvas* c : {&one, &walk}) {
      c->SetSize(400, 300, clBtnFace);
      c->Pen.Width = p.width, c->Pen.Style = p.style, c->Pen.Color = clBlue;
      c->MoveTo(steps.front().x, steps.front().y);
    }
    TCanvas::FastRaster = false;
    for (const TCanvas::PenStep& s : steps) one.LineTo(s.x, s.y);
    TCanvas::FastRaster = true;
    for (size_t from = 0; from < steps.size(); from += 64)
      walk.Walk(steps.data() + from, std::min<size_t>(64, steps.size() - from));
    EXPECT_TRUE(walk.Image() == one.Image());
  }
}

// Canvases sharing one image's pixels, each limited to a band of rows, draw
// together what one canvas draws alone, whatever crosses the bands; a band of
// no rows draws nothing, ellipses and fills included.
TEST(CanvasFastTest, BandsOfRowsTogetherDrawTheWholePicture) {
  TCanvas whole;
  whole.SetSize(113, 97, clBtnFace);
  const QImage start = whole.Image().copy();
  drawMixed(whole, 5);
  const std::vector<TCanvas::PenStep> steps = randomSteps(9);
  whole.Pen.Width = 1;
  whole.Walk(steps.data(), steps.size());

  QImage shared = start.copy();
  const int cuts[] = {0, 1, 30, 31, 64, 97};
  for (int b = 0; b + 1 < int(std::size(cuts)); ++b) {
    TCanvas band;
    band.Image() = QImage(shared.bits(), shared.width(), shared.height(), shared.bytesPerLine(), QImage::Format_RGB32);
    band.SetRowBand(cuts[b], cuts[b + 1]);
    drawMixed(band, 5);
    band.Pen.Width = 1;
    band.Walk(steps.data(), steps.size());
  }
  EXPECT_TRUE(shared == whole.Image());

  for (int width : {1, 6}) {
    QImage untouched = start.copy();
    TCanvas none;
    none.Image() = QImage(untouched.bits(), untouched.width(), untouched.height(), untouched.bytesPerLine(),
                          QImage::Format_RGB32);
    none.SetRowBand(40, 40);
    drawMixed(none, 6);
    none.Pen.Width = width;
    none.Walk(steps.data(), steps.size());
    EXPECT_TRUE(untouched == start) << "pen " << width;
  }
}

// A layer drawn again clears only where it was drawn before: the second
// picture laid over is the one drawn directly, with nothing left of the first.
TEST(CanvasFastTest, ALayerDrawnAgainKeepsNothingOfTheLastPicture) {
  TCanvas direct;
  direct.SetSize(113, 97, clBtnFace);
  const QImage under = direct.Image().copy();
  drawMixed(direct, 12);

  TCanvas layered;
  layered.SetSize(113, 97, clBtnFace);
  QImage layer;
  layered.BeginLayer(layer);
  drawMixed(layered, 11);
  layered.EndLayer(layer);
  const std::vector<TCanvas::Span> first = TCanvas::DrawnSpans(layer);
  layered.BeginLayer(layer, &first);
  drawMixed(layered, 12);
  layered.EndLayer(layer);
  const std::vector<TCanvas::Span> second = TCanvas::DrawnSpans(layer);
  layered.LayOver(layer, &second, true);
  EXPECT_TRUE(layered.Image() == direct.Image());
}

namespace {

// A walk that wanders over a small area, so that it comes back to rows it
// drew before on both sides of what it drew since: steps of 0 to 3 pixels
// each way (the table's), now and then one of 4 to 6 (drawn as it comes), a
// move, or a step of no length; part of it outside the image on every side.
std::vector<TCanvas::PenStep> wanderingSteps(uint32_t seed, int count) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> small(-3, 3), large(4, 6), sign(0, 1), kind(0, 19), pos(-15, 105);
  std::vector<TCanvas::PenStep> steps;
  int x = 45, y = 35;
  for (int i = 0; i < count; ++i) {
    switch (kind(rng)) {
      case 0: x = pos(rng), y = pos(rng), steps.push_back({x, y, false}); continue;  // a move
      case 1: x += sign(rng) ? large(rng) : -large(rng); break;
      case 2: y += sign(rng) ? large(rng) : -large(rng); break;
      case 3: break;  // no length
      default: x += small(rng), y += small(rng);
    }
    // Held near the image, so that the walk returns.
    x = std::clamp(x, -15, 105), y = std::clamp(y, -15, 85);
    steps.push_back({x, y, true});
  }
  return steps;
}

struct GatherCase {
  const char* name;
  TCanvas::RowGather gather;
};

void PrintTo(const GatherCase& c, std::ostream* os) { *os << c.name; }

class CanvasWideGather : public ::testing::TestWithParam<GatherCase> {
 protected:
  void SetUp() override { TCanvas::WideGather = GetParam().gather; }
  void TearDown() override { TCanvas::WideGather = TCanvas::RowGather::Avx512; }
};

}  // namespace

// Every way the wide walk gathers its rows (one at a time, four or eight
// together, where the processor has them; otherwise the narrower way runs)
// draws what LineTo and MoveTo one after the other draw: every width from 2
// to 25, held to a band of rows starting at every offset within a group of
// eight and ending at every other, or to a rectangle, in two colours by
// turns, with steps handed over in runs of every length up to past 256.
// Guards against a group's rows outside the band being drawn or lost, rows
// apart merged into one, and rows left holding columns from one walk to the
// next.
TEST_P(CanvasWideGather, WalksDrawWhatLineToAndMoveToDraw) {
  for (int width = 2; width <= 25; ++width)
    for (int offset = 0; offset < 8; ++offset) {
      SCOPED_TRACE(::testing::Message() << "width " << width << " offset " << offset);
      const std::vector<TCanvas::PenStep> steps = wanderingSteps(uint32_t(width * 8 + offset), 900);
      std::vector<int> xs, ys;
      std::vector<uint8_t> draws;
      for (const TCanvas::PenStep& s : steps) xs.push_back(s.x), ys.push_back(s.y), draws.push_back(s.draw);
      TCanvas one, walk, columns;
      for (TCanvas* c : {&one, &walk, &columns}) {
        c->SetSize(91, 71, clBtnFace);
        if (offset % 3 == 2) c->SetClip(7 + offset, 3 + offset, 80 - offset, 60);
        else c->SetRowBand(offset + 8 * (width % 3), 71 - (width + offset) % 8);
        c->Pen.Width = width;
        c->MoveTo(45, 35);
      }
      // Runs of 1 to 300 steps, in red and blue by turns; a run given as
      // columns is handed over in two parts.
      size_t run = size_t(offset) + 1;
      for (size_t from = 0, k = 0; from < steps.size(); from += run, run = run * 7 % 300 + 1, ++k) {
        const size_t n = std::min(run, steps.size() - from);
        for (TCanvas* c : {&one, &walk, &columns}) c->Pen.Color = k % 2 ? clBlue : clRed;
        TCanvas::FastRaster = false;
        for (size_t i = from; i < from + n; ++i) draws[i] ? one.LineTo(xs[i], ys[i]) : one.MoveTo(xs[i], ys[i]);
        TCanvas::FastRaster = true;
        walk.Walk(steps.data() + from, n);
        const size_t part = n / 3;
        columns.Walk(xs.data() + from, ys.data() + from, draws.data() + from, part);
        columns.Walk(xs.data() + from + part, ys.data() + from + part, draws.data() + from + part, n - part);
      }
      for (const TCanvas* c : {&walk, &columns}) {
        EXPECT_TRUE(c->Image() == one.Image());
        EXPECT_EQ(c->PenPosX(), one.PenPosX());
        EXPECT_EQ(c->PenPosY(), one.PenPosY());
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, CanvasWideGather,
                         ::testing::Values(GatherCase{"OneRowAtATime", TCanvas::RowGather::Scalar},
                                           GatherCase{"FourRows", TCanvas::RowGather::Avx2},
                                           GatherCase{"EightRows", TCanvas::RowGather::Avx512}),
                         [](const ::testing::TestParamInfo<GatherCase>& info) { return std::string(info.param.name); });

// Segments too long for the table in every direction (along a row, along a
// column, diagonal, any other), with pens from 2 to 40 pixels and some past
// the table, reaching outside the image, held to a band of rows starting at
// every offset within a group of eight: the rows worked out four or eight at
// a time are the plain ones. Guards against a row past the segment's last drawn, an
// end rounded the other way, and a segment along a row or a column losing
// its ends.
TEST_P(CanvasWideGather, LongWideLinesDrawWhatThePlainRowsDraw) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> pos(-40, 140), kind(0, 4), width(2, 40);
  for (int offset = 0; offset < 8; ++offset) {
    TCanvas fast, plain;
    for (TCanvas* c : {&fast, &plain}) {
      c->SetSize(101, 83, clBtnFace);
      c->SetRowBand(offset, 83 - offset);
    }
    for (int i = 0; i < 150; ++i) {
      const int x0 = pos(rng), y0 = pos(rng);
      int x1 = pos(rng), y1 = pos(rng);
      switch (kind(rng)) {
        case 0: y1 = y0; break;
        case 1: x1 = x0; break;
        case 2: y1 = y0 + (x1 - x0); break;
        default: break;
      }
      const int w = i % 10 == 9 ? WideSpanDomain::kMaxWidth + i : width(rng);
      for (TCanvas* c : {&fast, &plain}) {
        c->Pen.Width = w, c->Pen.Color = i % 3 == 0 ? clBlue : i % 3 == 1 ? clRed : clGreen;
        c->MoveTo(x0, y0);
        TCanvas::FastRaster = c == &fast;
        c->LineTo(x1, y1);
      }
      TCanvas::FastRaster = true;
      ASSERT_TRUE(fast.Image() == plain.Image())
          << "offset " << offset << ": (" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1 << ") pen " << w;
    }
  }
}
