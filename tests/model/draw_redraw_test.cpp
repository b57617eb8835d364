// The whole work area repainted, read back at chosen pixels; the work size in
// pixels, the grid, the marks, the cursor read-out and the rout arrows.
#include "model/ComputeClass.h"
#include "model/NembrixAttributeClass.h"
#include "tests/model/draw_test_support.h"

namespace nembrix::testing {
namespace {

class DrawRedrawTest : public DrawFixture {
 protected:
  void SetUp() override {
    DrawFixture::SetUp();
    TForm_Nembrix& f = Main();
    f.WorkWidth = 40.0, f.WorkHeight = 20.0;
    f.WorkWidthPixels = 800, f.WorkHeightPixels = 400;
    f.GridVisible = 0, f.GridSpacing = 10;
    f.ShowRoutArrow = 0;
    f.ScrollRedrawPending = 0;
    f.Marker1X = f.Marker1Y = f.Marker2X = f.Marker2Y = -1.0;
    f.oriset = f.drawline = f.drawcircle = f.winoriset = f.zoomwin = 0;
    f.ArrowLength = 10;
    f.FirstRoutLocation = 1;
  }
  static void Repaint() { Main().fullRepaint(); }
};

TEST_F(DrawRedrawTest, FullRepaintOfASmallDrawing) {
  TForm_Nembrix& f = Main();
  f.GridVisible = 1;
  Add(LineRec(20, 30, 300, 30));                  // 0 unrouted
  auto routed = [](double y, double depth, int r) {
    DrawingObject o = LineRec(20, y, 300, y);
    o.Depth = depth;
    Rout(Add(o), r);
  };
  routed(60, 0.1, 0);    // 1 first element: olive
  routed(90, 0.2, 1);    // 2 level of 0.2
  routed(120, 0.35, 2);  // 3 level of 0.35
  routed(150, 0.5, 3);   // 4 deepest level: maroon
  routed(180, 0.7, 4);   // 5 through cut beyond every level: red
  // 6 selected, crossing the unrouted line and the routs: drawn last, on top.
  SelectedFlags[Add(LineRec(205, 20, 205, 190))] = 1;
  Pen(clBlue);
  DrawObject.Line(LineRec(400, 305, 600, 305));  // a stale image the repaint clears
  Repaint();

  EXPECT_EQ(At(505, 305), Background());  // work area, stale line gone
  EXPECT_EQ(At(505, 395), Background());
  EXPECT_EQ(At(801, 100), clRed);          // band right of the frame
  EXPECT_EQ(At(1006, 100), clRed);         // up to the scroll bar
  EXPECT_EQ(At(100, 401), clRed);          // band below the frame
  EXPECT_EQ(At(799, 305), ColorToRGB(clBtnShadow));  // frame
  EXPECT_EQ(At(405, 399), ColorToRGB(clBtnShadow));
  EXPECT_EQ(At(405, 648), ColorToRGB(clBtnShadow));  // above the status lines
  EXPECT_EQ(At(0, 300), ColorToRGB(clBtnShadow));    // border of the drawing area
  EXPECT_EQ(At(400, 250), clRed);                    // grid nodes every 10 pixels
  EXPECT_EQ(At(410, 250), clRed);
  EXPECT_EQ(At(405, 250), Background());
  EXPECT_EQ(At(105, 30), clRed);
  EXPECT_EQ(At(105, 60), clOlive);
  EXPECT_EQ(At(105, 90), ColorToRGB(clGray));         // entry 2
  EXPECT_EQ(At(105, 120), ColorToRGB(clWindowFrame));  // entry 3
  EXPECT_EQ(At(105, 150), clMaroon);                   // entry 4
  EXPECT_EQ(At(105, 180), clRed);
  for (int y : {30, 60, 90, 120, 150, 180}) EXPECT_EQ(At(205, y), clRed) << y;  // selected on top
}

TEST_F(DrawRedrawTest, SelectedRoutIsDrawnAfterDeeperRouts) {
  DrawingObject deep = LineRec(50, 100, 350, 100);
  deep.Depth = 0.6;
  Rout(Add(deep), 1);
  DrawingObject shallow = LineRec(200, 20, 200, 200);
  shallow.Depth = 0.1;
  const int32_t s = Add(shallow);
  Rout(s, 2);
  SelectedFlags[s] = 1;
  Repaint();
  // Both are wide; where they cross, the selected shallow rout lies on top.
  EXPECT_EQ(At(200, 100), ColorToRGB(clWindowFrame));
}

TEST_F(DrawRedrawTest, RoutsAtMinusTenOrBelowAreStillDrawn) {
  DrawingObject o = LineRec(50, 100, 350, 100);
  o.Depth = -20.0;
  Rout(Add(o), 1);
  Repaint();
  EXPECT_EQ(At(200, 100), ColorToRGB(clHighlight));  // kept out of routing
}

TEST_F(DrawRedrawTest, RepaintWithoutClearOrScrollDrawsNoObjects) {
  Add(LineRec(50, 100, 350, 100));
  AttributeObject.UpdateFillExtArea();
  EXPECT_EQ(At(200, 100), Background());
  EXPECT_EQ(At(801, 100), clRed);  // the band is always painted
}

TEST_F(DrawRedrawTest, ScrollRepaintMovesObjectsGridAndBand) {
  TForm_Nembrix& f = Main();
  f.GridVisible = 1;
  Add(LineRec(50, 105, 355, 105));
  Repaint();
  EXPECT_EQ(At(300, 105), clRed);
  EXPECT_EQ(At(350, 100), clRed);  // grid node
  f.ScrollX = 100;                 // scrolled right by 100 pixels
  f.ScrollRedrawPending = 1;
  AttributeObject.UpdateFillExtArea();
  f.ScrollRedrawPending = 0;
  EXPECT_EQ(At(300, 105), Background());  // old image erased
  EXPECT_EQ(At(200, 105), clRed);         // drawn at the new offset
  EXPECT_EQ(At(255, 105), clRed);
  EXPECT_EQ(At(256, 105), Background());
  EXPECT_EQ(At(250, 100), clRed);  // grid node at base 350
  EXPECT_EQ(At(699, 300), ColorToRGB(clBtnShadow));  // frame at the new offset
  EXPECT_EQ(At(750, 300), clRed);                     // band from the frame on
  EXPECT_EQ(DrawPassFlags.Erase, 1);
  EXPECT_EQ(DrawPassFlags.Draw, 1);
}

TEST_F(DrawRedrawTest, WhiteBackgroundAndBlueDrawingColour) {
  Main().CanvasBackgroundColor = 1;
  Main().CanvasDrawingColor = 4;
  Add(LineRec(50, 100, 350, 100));
  Main().LastMoveZoomFactor = 0.5;  // a zoom change clears the whole client area
  Repaint();
  EXPECT_EQ(At(500, 300), clWhite);
  EXPECT_EQ(At(200, 100), clBlue);
  EXPECT_EQ(At(900, 100), clBlue);
  EXPECT_EQ(At(100, 500), clBlue);
}

TEST_F(DrawRedrawTest, MarksAreGreenPluses) {
  Main().Marker1X = 100, Main().Marker1Y = 50;
  Repaint();
  for (auto [x, y] : {std::pair{100, 50}, {101, 50}, {99, 50}, {100, 49}, {100, 51}}) EXPECT_EQ(At(x, y), clGreen);
  EXPECT_EQ(At(101, 51), Background());
}

TEST_F(DrawRedrawTest, WorkSizeInPixelsIsTruncated) {
  struct {
    uint8_t metric;
    double width, height, zoom;
    int32_t wpx, hpx;
  } cases[] = {
      {1, 40, 20, 1.0, 800, 400},
      {1, 40, 20, 2.0, 1600, 800},
      {0, 12, 8, 1.0, 600, 400},
      {1, 10.03, 5.01, 1.0, 200, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    Converter.MetricUnits = c.metric;
    Converter.ImperialUnits = !c.metric;
    Main().PixelsPerCm = c.metric ? 20.0 : 19.68503937007874;
    Main().ZoomFactor = Main().LastMoveZoomFactor = c.zoom;
    Main().InputValue2 = c.width;
    Main().InputWorkHeight = c.height;
    ComputeObject.worksize();
    EXPECT_EQ(Main().WorkWidthPixels, c.wpx);
    EXPECT_EQ(Main().WorkHeightPixels, c.hpx);
    EXPECT_EQ(Main().WorkWidth, c.width);
  }
}

TEST_F(DrawRedrawTest, CursorReadOut) {
  const std::string blanks(11, ' ');
  struct {
    uint8_t metric;
    int x, y, scrollX;
    double zoom;
    std::string text;
  } cases[] = {
      {1, 200, 100, 0, 1.0, "METRIC [cm]: X: 10.0000  Y: 5.0000" + blanks},
      {1, 0, 0, 0, 1.0, "METRIC [cm]: X: 0.0000  Y: 0.0000" + blanks},
      {1, 100, 100, 100, 2.0, "METRIC [cm]: X: 5.0000  Y: 2.5000" + blanks},
      {0, 50, 0, 0, 1.0, "IMPERIAL [inchs] : X: 1.0000  Y: 0.0000" + blanks},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Converter.MetricUnits = c.metric;
    Converter.ImperialUnits = !c.metric;
    Main().PixelsPerCm = c.metric ? 20.0 : 19.68503937007874;
    Main().CmPerPixel = c.metric ? 0.05 : 0.0508;
    Converter.UnitsPerPixel = Main().CmPerPixel * Converter.UnitsPerCm;
    Main().ScrollX = c.scrollX;
    Main().ZoomFactor = c.zoom;
    AttributeObject.UpdateDisplayOfCursorPosition(c.x, c.y);
    EXPECT_EQ(Main().StaticText2->Caption(), c.text);
    EXPECT_EQ(Main().StaticText2->Width(), TForm_Nembrix::ReadOutWidth);
  }
}

TEST_F(DrawRedrawTest, GridShownAndRemoved) {
  Main().ViewOriginX = 25;  // first column at base 30, 5 pixels from the edge
  Pen(clRed);
  DrawObject.Grid(10, 1);
  EXPECT_EQ(At(5, 0), clRed);
  EXPECT_EQ(At(15, 20), clRed);
  EXPECT_EQ(At(10, 20), Background());
  EXPECT_EQ(At(775, 400), clRed);  // the last node: a column and a row past the work area's 800 x 400
  EXPECT_EQ(At(785, 400), Background());
  DrawObject.Grid(10, 0);
  EXPECT_EQ(At(5, 0), Background());
  EXPECT_EQ(At(15, 20), Background());
  EXPECT_EQ(At(775, 400), Background());
}

// The grid's nodes go to the canvas in batches: shown, removed and moved to
// another view, at several spacings, zooms, pans and scrolls, over objects and
// with a wide pen left set, they set the pixels that a move and a line a node
// set. Guards against a node left out at a batch's end or edge, or drawn at
// the wrong view.
TEST_F(DrawRedrawTest, GridNodesSetThePixelsOfAMoveAndALineANode) {
  struct {
    const char* what;
    int32_t spacing;
    uint8_t show;
    double zoom, previousZoom;
    double originX;
    int32_t scrollX, scrollY;
    int penWidth;
  } cases[] = {
      {"shown", 10, 1, 1.0, 1.0, 25, 0, 0, 1},
      {"removed", 10, 0, 1.0, 1.0, 25, 0, 0, 1},
      {"dense", 3, 1, 1.0, 1.0, 1, 0, 0, 1},
      {"zoomed in, moved from zoom 1", 7, 1, 2.5, 1.0, 3, 0, 0, 1},
      {"zoomed out and scrolled", 10, 1, 0.5, 1.0, 0, 40, -15, 1},
      {"scrolled, a wide pen left set", 20, 1, 1.0, 1.0, 0, -33, 17, 3},
  };
  TForm_Nembrix& f = Main();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Clear();
    f.objnum = 0;
    Add(LineRec(20, 30, 300, 30));
    Add(ArcRec(200, 200, 80, 0, 270));
    f.GridVisible = 1, f.GridSpacing = c.spacing;
    f.ZoomFactor = f.LastMoveZoomFactor = c.previousZoom;
    Repaint();  // the objects and the grid at the previous view
    f.ViewOriginX = c.originX;
    f.ZoomFactor = c.zoom;
    f.ScrollX = c.scrollX, f.ScrollY = c.scrollY;
    const QImage start = Canvas().Image().copy();
    QImage pictures[2];
    for (bool fast : {false, true}) {
      Canvas().Image() = start.copy();
      Pen(clRed, c.penWidth);
      TCanvas::FastRaster = fast;  // plain: every step through LineTo
      DrawObject.Grid(c.spacing, c.show);
      TCanvas::FastRaster = true;
      pictures[fast] = Canvas().Image().copy();
    }
    EXPECT_TRUE(pictures[1] == pictures[0]);
    EXPECT_FALSE(pictures[1] == start);
    f.ScrollX = f.ScrollY = 0, f.ViewOriginX = 0;
  }
}

TEST_F(DrawRedrawTest, ArrowHeadBarbs) {
  struct {
    double direction;
    int bx1, by1, bx2, by2;
  } cases[] = {{0, 91, 46, 91, 54}, {90, 104, 41, 96, 41}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direction);
    Clear();
    Pen(clBlack);
    DrawingObject jump = BlankRecord;
    jump.Type = ObjectType::RotatedSpline;
    DrawObject.Arrow(jump, c.direction, 100 * Converter.UnitsPerPixel, 50 * Converter.UnitsPerPixel);
    EXPECT_EQ(At(100, 50), clBlack);
    EXPECT_EQ(At(c.bx1, c.by1), clBlack);
    EXPECT_EQ(At(c.bx2, c.by2), clBlack);
  }
}

TEST_F(DrawRedrawTest, RoutArrowsShowTheOrder) {
  // A line to the right, then a jump down to a second line going left.
  Rout(Add(LineRec(100, 100, 300, 100)), 0);
  Rout(Add(LineRec(300, 200, 100, 200)), 1);
  Main().objnum = 2;
  DrawPassFlags = {0, 1};
  DrawObject.DrawRoutingArrow(1);
  DrawPassFlags = {1, 1};
  EXPECT_EQ(At(291, 96), clGreen);  // head of the first element
  EXPECT_EQ(At(109, 196), clBlack);  // head of the second, pointing left
  // The jump from (300,100) down to (300,200): a dash-dot-dot line with a head.
  EXPECT_EQ(At(300, 101), clBlack);
  EXPECT_EQ(At(296, 191), clBlack);
}

TEST_F(DrawRedrawTest, OriginDashWhenRoutsStartFromTheProgramsLocation) {
  Main().FirstRoutLocation = 3;
  Rout(Add(LineRec(100, 100, 300, 100)), 0);
  DrawPassFlags = {0, 1};
  DrawObject.DrawRoutingArrow(1);
  DrawPassFlags = {1, 1};
  EXPECT_EQ(At(0, 0), clGreen);
  EXPECT_EQ(At(5, 5), clGreen);
}

class CommandFeedbackTest : public DrawRedrawTest {};

TEST_F(CommandFeedbackTest, RubberBandKeepsItsAnchorWhenScrolling) {
  TForm_Nembrix& f = Main();
  f.oriset = f.drawline = 1;
  f.LastPointPixelX = 100, f.LastPointPixelY = 100;
  f.FirstPointPixelX = 300, f.FirstPointPixelY = 100;
  f.LastPointScrollX = f.LastPointScrollY = 0;
  f.linewindowcirclemousedrawfunc();
  EXPECT_EQ(At(150, 100), clRed);
  f.ScrollY = 40;  // scrolled down: the anchor moves up on the screen
  f.linewindowcirclemousedrawfunc();
  EXPECT_EQ(At(150, 100), Background());
  EXPECT_EQ(At(100, 60), clRed);
  EXPECT_EQ(At(300, 100), Background());  // the moving end: line-to leaves it out
  EXPECT_EQ(At(299, 100), clRed);
}

TEST_F(CommandFeedbackTest, SelectionWindowFollows) {
  TForm_Nembrix& f = Main();
  f.zoomwin = f.winoriset = 1;
  f.WindowCornerPixelX = 100, f.WindowCornerPixelY = 100;
  f.FirstPointPixelX = 300, f.FirstPointPixelY = 200;
  f.linewindowcirclemousedrawfunc();
  EXPECT_EQ(At(200, 100), clRed);
  EXPECT_EQ(At(100, 150), clRed);
  f.ScrollX = 50;
  f.linewindowcirclemousedrawfunc();
  EXPECT_EQ(At(75, 100), clRed);         // top side from the shifted corner
  EXPECT_EQ(At(50, 150), clRed);         // new left side
  EXPECT_EQ(At(105, 150), Background());
  EXPECT_EQ(At(200, 200), clRed);        // bottom side up to the cursor
}

TEST_F(CommandFeedbackTest, NothingInProgressDrawsNothing) {
  const QImage before = Canvas().Image().copy();
  Main().ScrollX = 30;
  Main().RubberBandRadius = 0.0;
  Main().drawcircle = 1;
  Main().oriset = 1;
  Main().linewindowcirclemousedrawfunc();
  EXPECT_TRUE(Canvas().Image() == before);
}

}  // namespace
}  // namespace nembrix::testing
