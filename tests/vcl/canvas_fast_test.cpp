// The canvas's fast routines against the plain ones: the same pixels, proven
// row by row for the wide-pen span table and image by image for lines.
#include <gtest/gtest.h>

#include <random>

#include "vcl/graphics.h"

namespace {

using namespace vcl;

// The table shifts rows worked out at one place to every other: a rounding of
// the plain computation that depended on the start column would show here.
// Every width, step and start column of the table's domain, every row; the
// start row varies with the column, out to the ends of the domain.
TEST(CanvasFastTest, WideSpanTableMatchesThePlainRowsAtEveryStartColumn) {
  using D = WideSpanDomain;
  int mismatches = 0;
  for (int w = 2; w <= D::kMaxWidth; ++w)
    for (int dy = -D::kMaxStep; dy <= D::kMaxStep; ++dy)
      for (int dx = -D::kMaxStep; dx <= D::kMaxStep; ++dx)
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
                                           PenCase{"Seventeen", 17, TPenStyle::psSolid}),
                         [](const ::testing::TestParamInfo<PenCase>& info) { return std::string(info.param.name); });

}  // namespace
