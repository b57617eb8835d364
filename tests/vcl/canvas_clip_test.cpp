// A canvas held to a clip rectangle: inside it, the same pixels as the same
// calls drawn unclipped; outside it, nothing; the pen position, pen, brush and
// notifications as without the clip.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "vcl/graphics.h"

namespace {

using namespace vcl;

constexpr int kWidth = 97, kHeight = 61;

struct Rect {
  int left, top, right, bottom;  // inclusive
  bool Holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// One call of a random mix: arc-like short steps (of no length too), long
// lines, lines reaching far past the image, moves, pixels, fills, ellipses
// and rectangles, in four colours, with the pen width of the case (and now
// and then one pixel, as routed points draw their hole).
struct Call {
  int kind, x1, y1, x2, y2;
  TColor colour;
};

std::vector<Call> randomCalls(uint32_t seed, int count) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> pos(-40, 140), step(-4, 4), kind(0, 19), colour(0, 3);
  const TColor colours[4] = {clRed, clBlue, clBtnFace, clGreen};
  std::vector<Call> calls;
  int x = 40, y = 30;
  for (int i = 0; i < count; ++i) {
    Call c{kind(rng), 0, 0, 0, 0, colours[colour(rng)]};
    switch (c.kind) {
      case 0: x = pos(rng), y = pos(rng); break;                               // a long line
      case 1: c.x1 = pos(rng), c.y1 = pos(rng); break;                         // a move
      case 2: x = pos(rng) * 10000000, y = pos(rng) * 10000000 - 900000000; break;  // far outside
      case 3: c.x1 = pos(rng), c.y1 = pos(rng); break;                         // a pixel
      case 4: c.x1 = pos(rng), c.y1 = pos(rng), c.x2 = pos(rng), c.y2 = pos(rng); break;  // a fill
      case 5: c.x1 = pos(rng), c.y1 = pos(rng), c.x2 = c.x1 + step(rng) * 5, c.y2 = c.y1 + step(rng) * 5; break;
      case 6: c.x1 = pos(rng), c.y1 = pos(rng), c.x2 = pos(rng), c.y2 = pos(rng); break;  // a rectangle
      default: x += step(rng), y += step(rng);                                 // short steps, some of none
    }
    if (c.kind == 0 || c.kind == 2 || c.kind > 6) c.x2 = x, c.y2 = y;
    calls.push_back(c);
  }
  return calls;
}

void drawCall(TCanvas& c, const Call& call, int width) {
  c.Pen.Color = call.colour;
  c.Brush.Color = call.colour;
  switch (call.kind) {
    case 1: c.MoveTo(call.x1, call.y1); break;
    case 3: c.SetPixel(call.x1, call.y1, call.colour); break;
    case 4: c.FillRect(call.x1, call.y1, call.x2, call.y2); break;
    case 5:
      c.Pen.Width = 1;
      c.Ellipse(call.x1, call.y1, call.x2, call.y2);
      c.Pen.Width = width;
      break;
    case 6: c.Rectangle(call.x1, call.y1, call.x2, call.y2); break;
    default: c.LineTo(call.x2, call.y2);
  }
}

struct Outcome {
  QImage image;
  int penX, penY;
  uint64_t notifications;
};

Outcome drawAll(const std::vector<Call>& calls, int width, TPenStyle style, const Rect* clip) {
  TCanvas c;
  c.SetSize(kWidth, kHeight, clWhite);
  c.Pen.Width = width;
  c.Pen.Style = style;
  c.MoveTo(40, 30);
  if (clip) c.SetClip(clip->left, clip->top, clip->right, clip->bottom);
  for (const Call& call : calls) drawCall(c, call, width);
  return Outcome{c.Image().copy(), c.PenPosX(), c.PenPosY(), c.Notifications()};
}

// Clip rectangles inside the image, across its edges, past it, of one pixel,
// of one row or column, and empty ones; then random ones.
std::vector<Rect> clipRects(uint32_t seed) {
  std::vector<Rect> rects = {{0, 0, kWidth - 1, kHeight - 1}, {-50, -50, 500, 500}, {10, 7, 60, 40},
                             {-20, 20, 15, 80},                {80, -5, 200, 12},    {33, 33, 33, 33},
                             {0, 20, kWidth - 1, 20},          {45, 0, 45, kHeight - 1}, {30, 30, 29, 40},
                             {30, 30, 40, 29},                 {200, 200, 300, 300}};
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> pos(-10, 105), size(0, 50);
  for (int i = 0; i < 20; ++i) {
    const int l = pos(rng), t = pos(rng);
    rects.push_back(Rect{l, t, l + size(rng), t + size(rng)});
  }
  return rects;
}

struct PenCase {
  const char* name;
  int width;
  TPenStyle style;
  bool fast;
};

class CanvasClipPens : public ::testing::TestWithParam<PenCase> {
 protected:
  void TearDown() override { TCanvas::FastRaster = true; }
};

// Every pixel inside the rectangle as unclipped, every pixel outside as it was.
TEST_P(CanvasClipPens, InsideTheRectangleTheUnclippedPixelsOutsideNone) {
  const PenCase p = GetParam();
  TCanvas::FastRaster = p.fast;
  for (uint32_t seed = 1; seed <= 2; ++seed) {
    const std::vector<Call> calls = randomCalls(seed, 1500);
    const Outcome whole = drawAll(calls, p.width, p.style, nullptr);
    const QImage blank = drawAll({}, p.width, p.style, nullptr).image;
    for (const Rect& r : clipRects(seed)) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " clip " + std::to_string(r.left) + "," + std::to_string(r.top) +
                   " to " + std::to_string(r.right) + "," + std::to_string(r.bottom));
      const Outcome held = drawAll(calls, p.width, p.style, &r);
      int wrong = 0;
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
          wrong += held.image.pixel(x, y) != (r.Holds(x, y) ? whole.image : blank).pixel(x, y);
      EXPECT_EQ(wrong, 0);
      EXPECT_EQ(held.penX, whole.penX);
      EXPECT_EQ(held.penY, whole.penY);
      EXPECT_EQ(held.notifications, whole.notifications);
    }
  }
}

// Each call drawn once held to each of two rectangles, from the same state,
// as the cached layer patches two places at once: both get their unclipped
// pixels. A round end left under one rectangle is not taken for drawn under
// the other.
TEST_P(CanvasClipPens, EachCallUnderTwoRectanglesGivesBoth) {
  const PenCase p = GetParam();
  TCanvas::FastRaster = p.fast;
  const std::vector<Call> calls = randomCalls(7, 1500);
  const Outcome whole = drawAll(calls, p.width, p.style, nullptr);
  const Rect a{5, 5, 40, 30}, b{41, 20, 90, 55};
  TCanvas c;
  c.SetSize(kWidth, kHeight, clWhite);
  const QImage blank = c.Image().copy();
  c.Pen.Width = p.width;
  c.Pen.Style = p.style;
  c.MoveTo(40, 30);
  for (const Call& call : calls) {
    const TCanvas::DrawingState before = c.State();
    c.SetClip(a.left, a.top, a.right, a.bottom);
    drawCall(c, call, p.width);
    c.SetState(before);
    c.SetClip(b.left, b.top, b.right, b.bottom);
    drawCall(c, call, p.width);
  }
  int wrong = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      wrong += c.Image().pixel(x, y) != (a.Holds(x, y) || b.Holds(x, y) ? whole.image : blank).pixel(x, y);
  EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Pens, CanvasClipPens,
                         ::testing::Values(PenCase{"Thin", 1, TPenStyle::psSolid, true},
                                           PenCase{"ThinPlain", 1, TPenStyle::psSolid, false},
                                           PenCase{"ThinDashDotDot", 1, TPenStyle::psDashDotDot, true},
                                           PenCase{"Two", 2, TPenStyle::psSolid, true},
                                           PenCase{"Five", 5, TPenStyle::psSolid, true},
                                           PenCase{"FivePlain", 5, TPenStyle::psSolid, false},
                                           PenCase{"Eight", 8, TPenStyle::psSolid, true},
                                           PenCase{"Fifteen", 15, TPenStyle::psSolid, true},
                                           PenCase{"Seventeen", 17, TPenStyle::psSolid, true},
                                           PenCase{"SixtyThree", 63, TPenStyle::psSolid, true}),
                         [](const ::testing::TestParamInfo<PenCase>& info) { return std::string(info.param.name); });

}  // namespace
