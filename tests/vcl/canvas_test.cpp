// Pixels of the canvas's backing image: the line, fill and shape rules the
// drawing code relies on to erase by drawing again.
#include <gtest/gtest.h>

#include "vcl/graphics.h"

namespace {

using namespace vcl;

constexpr TColor kBack = clBtnFace;

TCanvas& blank(TCanvas& c, int w = 60, int h = 40) {
  c.SetSize(w, h, kBack);
  return c;
}

int countOf(const TCanvas& c, TColor color) {
  int n = 0;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) n += c.Pixel(x, y) == color;
  return n;
}

struct Segment {
  int x0, y0, x1, y1;
};

class LineToEnds : public ::testing::TestWithParam<Segment> {};

// Every direction: the start pixel is drawn, the end pixel is not, and the
// number of pixels is the longer of the two spans (one per step).
TEST_P(LineToEnds, DrawsTheStartAndLeavesOutTheEnd) {
  const Segment s = GetParam();
  TCanvas c;
  blank(c);
  c.Pen.Color = clRed;
  c.MoveTo(s.x0, s.y0);
  c.LineTo(s.x1, s.y1);
  EXPECT_EQ(c.Pixel(s.x0, s.y0), clRed);
  EXPECT_EQ(c.Pixel(s.x1, s.y1), ColorToRGB(kBack));
  EXPECT_EQ(countOf(c, clRed), std::max(std::abs(s.x1 - s.x0), std::abs(s.y1 - s.y0)));
  EXPECT_EQ(c.PenPosX(), s.x1);
  EXPECT_EQ(c.PenPosY(), s.y1);
}

INSTANTIATE_TEST_SUITE_P(EightDirections, LineToEnds,
                         ::testing::Values(Segment{5, 20, 45, 20}, Segment{45, 20, 5, 20}, Segment{30, 2, 30, 35},
                                           Segment{30, 35, 30, 2}, Segment{5, 5, 35, 35}, Segment{35, 35, 5, 5},
                                           Segment{5, 30, 50, 12}, Segment{50, 12, 5, 30}, Segment{10, 3, 17, 38}),
                         [](const ::testing::TestParamInfo<Segment>& info) {
                           const Segment& s = info.param;
                           return "From" + std::to_string(s.x0) + "_" + std::to_string(s.y0) + "To" +
                                  std::to_string(s.x1) + "_" + std::to_string(s.y1);
                         });

// Zoomed far in, lines reach far past the drawing area: what falls inside
// is drawn as if the whole line had been, and the rest costs nothing.
TEST(CanvasTest, LinesReachingFarOutsideDrawTheirVisiblePart) {
  TCanvas c;
  blank(c);
  c.Pen.Color = clRed;
  c.MoveTo(-2000000000, 20);
  c.LineTo(2000000000, 20);
  for (int x = 0; x < 60; ++x) ASSERT_EQ(c.Pixel(x, 20), clRed) << x;
  c.Pen.Width = 7;
  c.MoveTo(30, -2000000000);
  c.LineTo(30, 2000000000);
  for (int y = 0; y < 40; ++y) ASSERT_EQ(c.Pixel(27, y), clRed) << y;
  EXPECT_EQ(countOf(c, clRed), 60 + 7 * 40 - 7);
}

TEST(CanvasTest, ALineOfNoLengthDrawsNothing) {
  TCanvas c;
  blank(c);
  c.Pen.Color = clRed;
  c.MoveTo(10, 10);
  c.LineTo(10, 10);
  EXPECT_EQ(countOf(c, clRed), 0);
}

// Erasing is drawing the same thing again in the background colour; any pixel
// left behind would stay on the screen as dirt.
struct Drawing {
  const char* name;
  void (*draw)(TCanvas&);
};

const Drawing kDrawings[] = {
    {"thin polyline", [](TCanvas& c) {
       c.MoveTo(3, 3); c.LineTo(50, 17); c.LineTo(12, 36); c.LineTo(3, 3); }},
    {"dash-dot-dot line", [](TCanvas& c) {
       c.Pen.Style = TPenStyle::psDashDotDot; c.MoveTo(2, 30); c.LineTo(57, 4); }},
    {"wide pen arc-like polyline", [](TCanvas& c) {
       c.Pen.Width = 7; c.MoveTo(10, 30); c.LineTo(20, 12); c.LineTo(34, 8); c.LineTo(48, 14); }},
    {"even wide pen", [](TCanvas& c) { c.Pen.Width = 4; c.MoveTo(8, 8); c.LineTo(44, 27); }},
    {"filled ellipse", [](TCanvas& c) { c.Brush.Color = c.Pen.Color; c.Ellipse(11, 6, 33, 31); }},
    {"rectangle", [](TCanvas& c) { c.Brush.Color = c.Pen.Color; c.Rectangle(4, 4, 40, 25); }},
    {"single pixels", [](TCanvas& c) { c.SetPixel(0, 0, c.Pen.Color); c.SetPixel(59, 39, c.Pen.Color); }},
};

TEST(CanvasTest, DrawingAgainInTheBackgroundColourRestoresEveryPixel) {
  for (const Drawing& d : kDrawings) {
    SCOPED_TRACE(d.name);
    TCanvas c;
    blank(c);
    const QImage before = c.Image().copy();
    c.Pen.Color = clRed;
    d.draw(c);
    ASSERT_GT(countOf(c, clRed), 0) << "nothing was drawn";
    c.Pen = TPen{};
    c.Brush = TBrush{};
    c.Pen.Color = kBack;
    d.draw(c);
    EXPECT_EQ(c.Image(), before);
  }
}

TEST(CanvasTest, FillRectLeavesOutTheRightAndBottomEdges) {
  TCanvas c;
  blank(c);
  c.Brush.Color = clBlue;
  c.FillRect(10, 5, 20, 15);
  EXPECT_EQ(countOf(c, clBlue), 10 * 10);
  EXPECT_EQ(c.Pixel(10, 5), clBlue);
  EXPECT_EQ(c.Pixel(19, 14), clBlue);
  EXPECT_NE(c.Pixel(20, 10), clBlue);
  EXPECT_NE(c.Pixel(15, 15), clBlue);
  // Empty and reversed rectangles fill nothing; one past the image is clipped.
  c.FillRect(30, 30, 30, 35);
  c.FillRect(40, 10, 35, 20);
  EXPECT_EQ(countOf(c, clBlue), 100);
  c.FillRect(55, 35, 100, 100);
  EXPECT_EQ(countOf(c, clBlue), 100 + 5 * 5);
}

// Ellipses and rectangles fill the box from (x1, y1) up to, not including,
// (x2, y2), as FillRect does.
TEST(CanvasTest, ShapesLeaveOutTheRightAndBottomEdgesOfTheirBox) {
  struct Shape {
    const char* name;
    void (TCanvas::*draw)(int, int, int, int);
  };
  for (Shape shape : {Shape{"ellipse", &TCanvas::Ellipse}, Shape{"rectangle", &TCanvas::Rectangle}}) {
    SCOPED_TRACE(shape.name);
    TCanvas c;
    blank(c);
    c.Pen.Color = clRed;
    c.Brush.Color = clRed;
    (c.*shape.draw)(10, 6, 21, 17);
    int left = 60, right = -1, top = 40, bottom = -1;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 60; ++x)
        if (c.Pixel(x, y) == clRed) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    EXPECT_EQ(left, 10);
    EXPECT_EQ(top, 6);
    EXPECT_EQ(right, 20);
    EXPECT_EQ(bottom, 16);
  }
}

// A wide pen reaches half its width past both ends of the line, along the
// line, but not into the corners: the ends are round, not square.
TEST(CanvasTest, WidePensHaveRoundEnds) {
  TCanvas c;
  blank(c);
  c.Pen.Color = clRed;
  c.Pen.Width = 9;
  c.MoveTo(15, 20);
  c.LineTo(40, 20);
  for (int x : {11, 15, 40, 44}) EXPECT_EQ(c.Pixel(x, 20), clRed) << x;
  EXPECT_NE(c.Pixel(10, 20), clRed);
  EXPECT_NE(c.Pixel(45, 20), clRed);
  for (int y : {16, 24}) {
    EXPECT_EQ(c.Pixel(15, y), clRed) << y;
    EXPECT_EQ(c.Pixel(40, y), clRed) << y;
    EXPECT_NE(c.Pixel(11, y), clRed) << y;
    EXPECT_NE(c.Pixel(44, y), clRed) << y;
  }
}

// A wide pen's segment of no length is its round end: drawn after a move,
// and drawn again when something else was drawn over the end meanwhile.
TEST(CanvasTest, AWideSegmentOfNoLengthDrawsItsRoundEnd) {
  TCanvas c;
  blank(c);
  c.Pen.Color = clRed;
  c.Pen.Width = 7;
  c.MoveTo(20, 20);
  c.LineTo(20, 20);
  EXPECT_EQ(c.Pixel(23, 20), clRed);
  c.Brush.Color = clWhite;
  c.FillRect(15, 15, 26, 26);
  c.LineTo(20, 20);
  EXPECT_EQ(c.Pixel(23, 20), clRed) << "the end is drawn again over the fill";
  c.Pen.Color = clBlue;
  c.LineTo(20, 20);
  EXPECT_EQ(c.Pixel(23, 20), clBlue) << "another colour is drawn again";
}

TEST(CanvasTest, PixelsReadBackWhatWasWritten) {
  TCanvas c;
  blank(c, 8, 6);
  // A system colour reads back as its fixed RGB value.
  EXPECT_EQ(c.Pixel(3, 3), ColorToRGB(clBtnFace));
  c.SetPixel(2, 1, 0x123456);
  EXPECT_EQ(c.Pixel(2, 1), 0x123456);
  c.SetPixel(7, 5, clHighlight);
  EXPECT_EQ(c.Pixel(7, 5), ColorToRGB(clHighlight));
  // Outside the image nothing is written and -1 is read.
  c.SetPixel(8, 0, clRed);
  c.SetPixel(-1, 2, clRed);
  EXPECT_EQ(c.Pixel(8, 0), -1);
  EXPECT_EQ(c.Pixel(0, -1), -1);
  EXPECT_EQ(countOf(c, clRed), 0);
}

TEST(CanvasTest, ResizingKeepsWhatWasDrawnAndFillsTheNewPart) {
  TCanvas c;
  blank(c, 10, 10);
  c.SetPixel(4, 4, clRed);
  c.SetSize(20, 15, clWhite);
  EXPECT_EQ(c.Pixel(4, 4), clRed);
  EXPECT_EQ(c.Pixel(19, 14), clWhite);
}

}  // namespace
