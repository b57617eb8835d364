// Pixels of the canvas's backing image.
#include <gtest/gtest.h>

#include "vcl/graphics.h"

namespace {

TEST(CanvasTest, LineToLeavesOutItsEndPixel) {
  vcl::TCanvas c;
  c.SetSize(40, 20, vcl::clWhite);
  c.Pen.Color = vcl::clRed;
  c.MoveTo(2, 5);
  c.LineTo(10, 5);
  for (int x = 2; x < 10; ++x) EXPECT_EQ(c.Pixel(x, 5), vcl::clRed) << x;
  EXPECT_EQ(c.Pixel(10, 5), vcl::clWhite);
}

}  // namespace
