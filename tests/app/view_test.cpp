// Zoom menu, zoom history, scroll bars and the wheel, as the user drives them
// through the menu and the mouse.
#include <QAbstractSlider>
#include <QScrollBar>
#include <cmath>
#include <vector>

#include "model/NembrixAttributeClass.h"
#include "model/core/Records.h"
#include "model/core/convcl.h"
#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

// The lowest zoom Zoom Out reaches: 0.75 to the tenth power, about 0.0563. Further clicks stay
// there.
constexpr double kFloor = 0.056313514709;

// Each test starts at the home view: zoom 1 and an empty history after Reset, no scroll, no
// command armed, a 58.7 × 38.4 work area and a wheel step of 10.
class ViewTest : public NembrixTest {
 protected:
  void SetUp() override {
    NembrixTest::SetUp();
    TForm_Nembrix& m = Main();
    m.Reset1->Click();
    m.ScrollX = m.ScrollY = m.LastMoveScrollX = m.LastMoveScrollY = 0;
    m.ScrollBar1->SetPosition(0);
    m.ScrollBar2->SetPosition(0);
    m.drawline = m.oriset = m.copyseg = m.zoomwin = 0;
    m.LinePointCount = 0;
    m.objnum = 0;
    m.WorkWidth = 58.7;
    m.WorkHeight = 38.4;
    m.WheelScrollIncrement = 10;
    // The converter's unit-to-pixel factors are recomputed from the form's PixelsPerCm and
    // CmPerPixel, so conversions in the tests agree with the form's scale.
    Converter.PixelsPerUnit = Converter.CmPerUnit * m.PixelsPerCm;
    Converter.UnitsPerPixel = m.CmPerPixel * Converter.UnitsPerCm;
  }
  void TearDown() override {
    Main().Reset1->Click();
    NembrixTest::TearDown();
  }
  // Clicks Zoom Out the given number of times and records ZoomFactor after each click.
  static std::vector<double> zoomOutWalk(int steps) {
    std::vector<double> seen;
    for (int i = 0; i < steps; ++i) {
      Main().Unzoom1->Click();
      seen.push_back(Main().ZoomFactor);
    }
    return seen;
  }
};

TEST_F(ViewTest, TenDoublingsThenZoomOutWalksBackHomeAndDownToTheFloor) {
  TForm_Nembrix& m = Main();
  for (int i = 0; i < 10; ++i) m.x151->Click();
  EXPECT_DOUBLE_EQ(m.ZoomFactor, 1024.0);
  std::vector<double> expected;
  // 512, 256, … 1: the ten history entries.
  for (double z = 512.0; z >= 1.0; z /= 2.0) expected.push_back(z);
  double shrink = 1.0;
  for (int i = 0; i < 10; ++i) expected.push_back(shrink *= 0.75);
  expected.push_back(kFloor);
  expected.push_back(kFloor);
  std::vector<double> seen = zoomOutWalk(int(expected.size()));
  ASSERT_EQ(seen.size(), expected.size());
  // The tolerance covers the repeated multiplication by 0.75.
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-12) << "zoom out #" << i + 1;
  EXPECT_EQ(m.ViewOriginX, 0.0);
  EXPECT_EQ(m.ViewOriginY, 0.0);
}

// A full history used to skip the views past the tenth: Zoom Out must go back
// to the view just before, however many zoom-ins there were.
TEST_F(ViewTest, ZoomOutAfterMoreThanTenZoomInsGoesBackOneViewAtATime) {
  for (int i = 0; i < 12; ++i) Main().x151->Click();
  EXPECT_DOUBLE_EQ(Main().ZoomFactor, 4096.0);
  std::vector<double> seen = zoomOutWalk(3);
  EXPECT_EQ(seen, (std::vector<double>{2048.0, 1024.0, 512.0}));
}

// The cap is 16384 = 2^14. The fifteenth click cannot double but still records the view, so the
// first Zoom Out returns 16384 and the next 8192.
TEST_F(ViewTest, DoublingStopsAtTheCapButTheSameViewIsStillRecorded) {
  for (int i = 0; i < 15; ++i) Main().x151->Click();
  EXPECT_DOUBLE_EQ(Main().ZoomFactor, 16384.0);
  EXPECT_EQ(zoomOutWalk(2), (std::vector<double>{16384.0, 8192.0}));
}

// From home, Zoom Out shrinks to 0.75. Doubling from there gives 1.5 and one history entry, and
// Zoom Out from 1.5 gives 1.0.
TEST_F(ViewTest, ZoomOutAtHomeShrinksAndTheNextDoublingIsRecorded) {
  TForm_Nembrix& m = Main();
  m.Unzoom1->Click();
  EXPECT_DOUBLE_EQ(m.ZoomFactor, 0.75);
  m.x151->Click();
  EXPECT_DOUBLE_EQ(m.ZoomFactor, 1.5);
  EXPECT_EQ(m.ZoomHistoryCount, 1);
  m.Unzoom1->Click();
  EXPECT_DOUBLE_EQ(m.ZoomFactor, 1.0);
}

// Reset clears the history and the origin, so the next Zoom Out shrinks from home to 0.75.
TEST_F(ViewTest, ResetGoesHomeAndForgetsTheHistory) {
  TForm_Nembrix& m = Main();
  for (int i = 0; i < 3; ++i) m.x151->Click();
  m.ViewOriginX = 12.5;
  m.Reset1->Click();
  EXPECT_DOUBLE_EQ(m.ZoomFactor, 1.0);
  EXPECT_EQ(m.ViewOriginX, 0.0);
  EXPECT_EQ(m.ZoomHistoryCount, 0);
  EXPECT_DOUBLE_EQ(m.LastMoveZoomFactor, 1.0);
  m.Unzoom1->Click();
  EXPECT_DOUBLE_EQ(m.ZoomFactor, 0.75);
}

struct ExtentCase {
  const char* name;
  bool metric;
  double width, height;
  double expectedZoom;
};

class ExtentTest : public ViewTest, public ::testing::WithParamInterface<ExtentCase> {};

// The drawing area less the scroll bars is 760 x 560 pixels in every case.
TEST_P(ExtentTest, FitsTheWorkAreaIntoTheWindow) {
  const ExtentCase& c = GetParam();
  TForm_Nembrix& m = Main();
  // The window size and scale are saved here and put back before the checks.
  int oldW = m.ClientWidth(), oldH = m.ClientHeight();
  double oldPixelsPerCm = m.PixelsPerCm;
  // The client area is widened by the scroll bars so the drawing area is exactly 760 × 560.
  m.SetClientWidth(760 + m.ScrollBar2->Width());
  m.SetClientHeight(560 + m.ScrollBar1->Height());
  Converter.MetricUnits = c.metric;
  // The scale is 20 px/cm in metric and 50 px/inch in imperial. Metric 60.6 × 40.3 gives 1212 ×
  // 806 px, so width limits and zoom is 760/1212. Imperial 24 gives 1200 px, so zoom is 760/1200.
  // The tall 20 × 40 cm area gives 400 × 800 px, so height limits and zoom is 560/800 = 0.7.
  m.PixelsPerCm = c.metric ? 20.0 : 50.0 / 2.54;
  m.WorkWidth = c.width;
  m.WorkHeight = c.height;
  // A nonzero origin shows that a fitted extent resets it to 0, while a zero size keeps it.
  m.ViewOriginX = 30.0;
  m.Extent1->Click();
  double zoom = m.ZoomFactor, originX = m.ViewOriginX;
  Converter.MetricUnits = 1;
  m.PixelsPerCm = oldPixelsPerCm;
  m.SetClientWidth(oldW);
  m.SetClientHeight(oldH);
  EXPECT_NEAR(zoom, c.expectedZoom, 1e-9);
  EXPECT_EQ(originX, c.expectedZoom == 1.0 ? 30.0 : 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ExtentTest,
    ::testing::Values(ExtentCase{"metric", true, 60.6, 40.3, 760.0 / 1212.0},
                      ExtentCase{"imperial", false, 24.0, 16.0, 760.0 / 1200.0},
                      ExtentCase{"tallWindow", true, 20.0, 40.0, 560.0 / 800.0},
                      // No width or no height: the view is kept as it was.
                      ExtentCase{"zeroWidth", true, 0.0, 40.3, 1.0},
                      ExtentCase{"zeroHeight", true, 60.6, 0.0, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

// Extent is stored as a history view, so zooming in and out again returns to its factor.
TEST_F(ViewTest, ExtentIsRecordedSoZoomOutReturnsToIt) {
  TForm_Nembrix& m = Main();
  m.Extent1->Click();
  double extent = m.ZoomFactor;
  m.x151->Click();
  m.Unzoom1->Click();
  EXPECT_DOUBLE_EQ(m.ZoomFactor, extent);
}

// With a zoom window armed and its tip from slot 80 or 140 showing, a doubling disarms the window
// and puts up slot 81.
TEST_F(ViewTest, ZoomingLeavesTheZoomWindowTipForTheMenuTip) {
  TForm_Nembrix& m = Main();
  const std::string* texts = AttributeObject.MessageTable;
  for (int slot : {80, 140}) {
    m.zoomwin = 1;
    m.StaticText4->SetCaption(texts[slot]);
    m.x151->Click();
    EXPECT_EQ(m.zoomwin, 0);
    EXPECT_EQ(m.StaticText4->Caption(), texts[81]) << "slot " << slot;
  }
}

// Zoom Window saves the tip and the armed command, sets Tag to 2 and shows slot 140. rotateseg is
// kept in the saved flags for later, while a line with no point placed is dropped.
TEST_F(ViewTest, ZoomWindowPutsTheCommandAsideAndDropsALineWithoutPoint) {
  TForm_Nembrix& m = Main();
  m.StaticText4->SetCaption("TIP : 'click on OBJECT to ROTATE'");
  m.rotateseg = 1;
  m.drawline = 1;  // armed, no point placed yet
  m.Tag = 0;
  m.Window2->Click();
  EXPECT_EQ(m.zoomwin, 1);
  EXPECT_EQ(m.Tag, 2);
  EXPECT_EQ(m.SavedTipText, "TIP : 'click on OBJECT to ROTATE'");
  EXPECT_EQ(m.StaticText4->Caption(), AttributeObject.MessageTable[140]);
  EXPECT_EQ(m.ZoomSavedFlags[13], 1);  // rotateseg kept for later
  EXPECT_EQ(m.ZoomSavedFlags[9], 0);  // the line does not resume
  EXPECT_EQ(m.rotateseg, 0);
  EXPECT_EQ(m.drawline, 0);
  // Cleared so later tests do not start inside a zoom window.
  m.Tag = 0;
  m.zoomwin = 0;
}

// The anchor of the line in progress is the last placed point at the current zoom, less the
// horizontal scroll of 6. The point 40,20 doubles to 80,40, returns to 40,20, shrinks by 0.75 to
// 30,15 and resets to 40,20.
TEST_F(ViewTest, ALineInProgressKeepsItsAnchorOnTheLastPointAtEveryView) {
  TForm_Nembrix& m = Main();
  // One segment placed, ending at 2 cm, 1 cm: base pixels (40, 20).
  DrawingObject seg = BlankRecord;
  seg.Type = 3;
  seg.X2 = int32_t(std::lround(2 * Converter.UnitsPerCm));
  seg.Y2 = int32_t(std::lround(1 * Converter.UnitsPerCm));
  ObjectArray[0] = seg;
  m.objnum = 1;
  m.drawline = m.oriset = 1;
  m.LinePointCount = 2;
  m.ScrollX = m.LastMoveScrollX = 6;
  m.ScrollBar1->SetPosition(6);
  struct Step {
    TMenuItem* TForm_Nembrix::*item;
    int x, y;
  };
  const Step steps[] = {{&TForm_Nembrix::x151, 80 - 6, 40},
                        {&TForm_Nembrix::Unzoom1, 40 - 6, 20},
                        {&TForm_Nembrix::Unzoom1, 30 - 6, 15},
                        {&TForm_Nembrix::Reset1, 40 - 6, 20}};
  for (const Step& s : steps) {
    (m.*s.item)->Click();
    EXPECT_EQ(m.LastPointPixelX, s.x) << (m.*s.item)->Caption();
    EXPECT_EQ(m.LastPointPixelY, s.y) << (m.*s.item)->Caption();
    EXPECT_EQ(m.LastPointScrollX, 6);
    EXPECT_EQ(m.drawline, 1);
  }
  // Extent's factor is not a round number, so the expected anchor is rounded from the base pixels.
  m.Extent1->Click();
  EXPECT_EQ(m.LastPointPixelX, std::lround(40 * m.ZoomFactor) - 6);
  EXPECT_EQ(m.LastPointPixelY, std::lround(20 * m.ZoomFactor));
  // With only the first point placed, the anchor is the start of the line
  // being started, the record at objnum.
  DrawingObject start = BlankRecord;
  // The point 3 cm, 0.5 cm gives base pixels 60, 10.
  start.X1 = int32_t(std::lround(3 * Converter.UnitsPerCm));
  start.Y1 = int32_t(std::lround(0.5 * Converter.UnitsPerCm));
  ObjectArray[1] = start;
  m.LinePointCount = 1;
  m.Reset1->Click();
  EXPECT_EQ(m.LastPointPixelX, 60 - 6);
  EXPECT_EQ(m.LastPointPixelY, 10);
  // Both records are put back blank for later tests.
  ObjectArray[0] = BlankRecord;
  ObjectArray[1] = BlankRecord;
}

TEST_F(ViewTest, ZoomShortcutsAreCtrlAlt) {
  TForm_Nembrix& m = Main();
  EXPECT_EQ(m.x151->ShortCutCode(), ShortCut('X', scCtrl | scAlt));
  EXPECT_EQ(m.Window2->ShortCutCode(), ShortCut('W', scCtrl | scAlt));
  EXPECT_EQ(m.Extent1->ShortCutCode(), ShortCut('E', scCtrl | scAlt));
  EXPECT_EQ(m.Unzoom1->ShortCutCode(), ShortCut('O', scCtrl | scAlt));
  EXPECT_EQ(m.Reset1->ShortCutCode(), ShortCut('R', scCtrl | scAlt));
}

// ---------------------------------------------------------------- scrolling

struct WheelCase {
  const char* name;
  int barHeight;
  int start;
  int downs, ups;
  int expected;
};

class WheelTest : public ViewTest, public ::testing::WithParamInterface<WheelCase> {};

// The bar's max is its height less 48, so 587 gives 539. Each notch moves 10, and the position is
// clamped to 0 … 539. Three downs give 30, and 535 plus one notch stops at 539. From 100, two
// downs and five ups give 70.
TEST_P(WheelTest, WheelScrollsVerticallyWithinTheBar) {
  const WheelCase& c = GetParam();
  TForm_Nembrix& m = Main();
  int oldHeight = m.ScrollBar2->Height();
  m.ScrollBar2->SetHeight(c.barHeight);
  m.ScrollBar2->SetMax(c.barHeight - 48);
  m.ScrollBar2->SetPosition(c.start);
  m.ScrollY = m.LastMoveScrollY = c.start;
  for (int i = 0; i < c.downs; ++i) m.SimulateWheel(false);
  for (int i = 0; i < c.ups; ++i) m.SimulateWheel(true);
  int offset = m.ScrollY, position = m.ScrollBar2->Position();
  // The height is restored before the checks.
  m.ScrollBar2->SetHeight(oldHeight);
  EXPECT_EQ(offset, c.expected);
  EXPECT_EQ(position, c.expected);
  // The wheel scrolls vertically only and never zooms.
  EXPECT_EQ(m.ScrollX, 0);
  EXPECT_DOUBLE_EQ(m.ZoomFactor, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Steps, WheelTest,
                         ::testing::Values(WheelCase{"threeDown", 587, 0, 3, 0, 30},
                                           WheelCase{"downToTheEnd", 587, 0, 100, 0, 539},
                                           WheelCase{"stepPastTheEndStops", 587, 535, 1, 0, 539},
                                           WheelCase{"upAtZeroStays", 587, 0, 0, 1, 0},
                                           WheelCase{"upPastZeroStops", 587, 4, 0, 1, 0},
                                           WheelCase{"downThenUp", 587, 100, 2, 5, 70}),
                         [](const auto& info) { return std::string(info.param.name); });

// A single step on the horizontal bar moves the view by one and flags a redraw. The bar's max
// follows the same width-less-48 rule as the vertical bar.
TEST_F(ViewTest, ScrollBarMovesTheViewAndMarksTheRedraw) {
  TForm_Nembrix& m = Main();
  auto* bar = static_cast<QScrollBar*>(m.ScrollBar1->Widget());
  m.ScrollRedrawPending = 0;
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(m.ScrollX, 1);
  EXPECT_EQ(m.LastMoveScrollX, 1);
  EXPECT_EQ(m.ScrollRedrawPending, 1);
  EXPECT_EQ(m.ScrollBar1->Max(), m.ScrollBar1->Width() - 48);
}

// The green marker follows the view: drawn where the view puts it, gone from
// where it was.
TEST_F(ViewTest, GreenMarkerFollowsScrollAndZoom) {
  TForm_Nembrix& m = Main();
  // The canvas is grown to the client size so the pixel reads below fall inside it.
  if (m.Canvas()->Width() < m.ClientWidth() || m.Canvas()->Height() < m.ClientHeight())
    m.Canvas()->SetSize(m.ClientWidth(), m.ClientHeight());
  const TColor green = ColorToRGB(clGreen);
  // Reset draws the marker at 50,50. Scrolling by 10 draws it at 40,50 and removes it from 50,50.
  // After scrolling back, a doubling puts it at 100,100.
  m.Marker1X = m.Marker1Y = 50.0;
  m.Reset1->Click();
  ASSERT_EQ(m.Canvas()->Pixel(50, 50), green);
  int pos = 10;
  m.ScrollBar1->OnScroll(m.ScrollBar1, TScrollCode::scTrack, pos);
  EXPECT_EQ(m.Canvas()->Pixel(40, 50), green);
  EXPECT_NE(m.Canvas()->Pixel(50, 50), green);
  pos = 0;
  m.ScrollBar1->OnScroll(m.ScrollBar1, TScrollCode::scTrack, pos);
  m.x151->Click();
  EXPECT_EQ(m.Canvas()->Pixel(100, 100), green);
  // −1 is also the value Refresh leaves the marker at.
  m.Marker1X = m.Marker1Y = -1.0;
}

// A scroll message that leaves the position at 0 marks no redraw.
TEST_F(ViewTest, AScrollThatLeavesThePositionDoesNothing) {
  TForm_Nembrix& m = Main();
  m.ScrollRedrawPending = 0;
  int pos = 0;
  m.HoriScroll(m.ScrollBar1, TScrollCode::scPosition, pos);
  m.VertScroll(m.ScrollBar2, TScrollCode::scPosition, pos);
  EXPECT_EQ(m.ScrollRedrawPending, 0);
}

}  // namespace
}  // namespace nembrix::testing
