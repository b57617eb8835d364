// The zoom window by two clicks: the factor and pan it gives, the history
// entry, the refusal of a window without width or height, and the command it
// interrupted taken up again.
#include <cmath>

#include "model/NembrixAttributeClass.h"
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {
namespace {

class ZoomWindowTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Main().ZoomHistoryClear();
  }
  // The factor that makes a window of w x h pixels fill the client area.
  static double Expected(double w, double h) {
    const TForm_Nembrix& m = Main();
    const double z = std::round(std::fmin(m.ClientWidth() / w, m.ClientHeight() / h));
    return z < 1.0 ? 1.0 : (z > 16384.0 ? 16384.0 : z);
  }
};

struct ZoomCase {
  const char* name;
  int x1, y1, x2, y2;  // the two clicks
  int scrollX, scrollY;
};

class ZoomWindowFactor : public ZoomWindowTest, public ::testing::WithParamInterface<ZoomCase> {};

// The factor is the smaller of the two ratios, rounded, and the window's
// top-left corner lands at the top-left pixel of the drawing area whatever the
// scroll and whichever corner came first.
TEST_P(ZoomWindowFactor, GivesTheFactorAndPanOfTheWindow) {
  TForm_Nembrix& m = Main();
  const ZoomCase& c = GetParam();
  m.ScrollX = c.scrollX;
  m.ScrollY = c.scrollY;
  m.Window2->Click();
  EXPECT_EQ(Tip(), "TIP : 'click to place FIRST point of  ZOOM WINDOW'");
  clickAt(c.x1, c.y1);
  EXPECT_EQ(Tip(), "TIP : 'click to place SECOND point to define ZOOM WINDOW'");
  clickAt(c.x2, c.y2);
  const double z = Expected(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
  EXPECT_EQ(m.ZoomFactor, z);
  const double left = std::min(c.x1, c.x2) + c.scrollX, top = std::min(c.y1, c.y2) + c.scrollY;
  EXPECT_DOUBLE_EQ(m.ViewOriginX, left - c.scrollX / z);
  EXPECT_DOUBLE_EQ(m.ViewOriginY, top - c.scrollY / z);
  EXPECT_EQ(BaseToScreen(left, m.ViewOriginX, z, m.ScrollX), 0);
  EXPECT_EQ(BaseToScreen(top, m.ViewOriginY, z, m.ScrollY), 0);
  EXPECT_EQ(m.ZoomHistoryCount, 1);
  EXPECT_EQ(m.zoomwin, 1) << "with nothing interrupted the next clicks draw another window";
  EXPECT_EQ(Tip(), "TIP : 'click to place FIRST point of ZOOM WINDOW'");
}

// clang-format off
const ZoomCase kZoomCases[] = {
  {"TopLeftFirst", 100, 50, 180, 110, 0, 0},
  {"BottomRightFirst", 180, 110, 100, 50, 0, 0},
  {"Scrolled", 100, 50, 180, 110, 30, 12},
  {"WiderThanTheArea", 0, 0, 4000, 10, 0, 0},
  {"OnePixelSquare", 300, 300, 301, 301, 0, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Windows, ZoomWindowFactor, ::testing::ValuesIn(kZoomCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A window of no width or no height cannot be zoomed to: a beep, the view and
// its history stay, and the next click starts the window again.
TEST_F(ZoomWindowTest, AWindowWithoutWidthOrHeightIsRefusedWithABeep) {
  TForm_Nembrix& m = Main();
  m.Window2->Click();
  for (int dy : {0, 40}) {
    const int beeps = Ui().Beeps();
    clickAt(100, 100);
    clickAt(dy ? 100 : 160, 100 + dy);
    EXPECT_EQ(Ui().Beeps(), beeps + 1);
    EXPECT_EQ(m.ZoomFactor, 1.0);
    EXPECT_EQ(m.ViewOriginX, 0.0);
    EXPECT_EQ(m.ViewOriginY, 0.0);
    EXPECT_EQ(m.ZoomHistoryCount, 0);
    EXPECT_EQ(m.zoomwin, 1);
    EXPECT_EQ(m.winoriset, 0);
  }
}

// Zoom > Window in the middle of an arc: after the window the arc goes on at
// its step with its tip, and its green mark is drawn at the same drawing
// position in the new view.
TEST_F(ZoomWindowTest, AnInterruptedCommandGoesOnAfterTheWindow) {
  TForm_Nembrix& m = Main();
  if (m.Canvas()->Width() < m.ClientWidth() || m.Canvas()->Height() < m.ClientHeight())
    m.Canvas()->SetSize(m.ClientWidth(), m.ClientHeight());
  m.drawarc = m.oriset = 1;
  m.Marker1X = 150.0;
  m.Marker1Y = 80.0;
  const std::string arcTip = "TIP : 'click to locate SECOND point of ARC'";
  m.StaticText4->SetCaption(arcTip);
  m.Window2->Click();
  EXPECT_EQ(m.drawarc, 0);
  clickAt(100, 50);
  clickAt(200, 150);
  EXPECT_EQ(m.drawarc, 1);
  EXPECT_EQ(m.oriset, 1);
  EXPECT_EQ(m.zoomwin, 0);
  EXPECT_EQ(Tip(), arcTip);
  for (byte saved : m.ZoomSavedFlags) EXPECT_EQ(saved, 0);
  const int32_t x = BaseToScreen(150.0, m.ViewOriginX, m.ZoomFactor, m.ScrollX);
  const int32_t y = BaseToScreen(80.0, m.ViewOriginY, m.ZoomFactor, m.ScrollY);
  EXPECT_EQ(m.Canvas()->Pixel(x, y), ColorToRGB(clGreen));
}

}  // namespace
}  // namespace nembrix::testing
