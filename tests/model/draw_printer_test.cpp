// Objects on the printer's canvas: drawn onto an image through the same
// painter path a page uses, and printed to a PDF file.
#include <QFileInfo>
#include <QPainter>

#include "tests/model/draw_test_support.h"

namespace nembrix::testing {
namespace {

// The printer's canvas drawing into an image instead of a page.
class DrawPrinterTest : public DrawFixture {
 protected:
  // SetUp also runs again for each case of PenByRoutAndPrintColour. So the painter is detached
  // from the printer's canvas and destroyed before page_ is reassigned, because a QPainter must
  // not stay active on an image being replaced. Then a new painter on a fresh white 1200 x 900
  // page is attached with the page's size.
  void SetUp() override {
    DrawFixture::SetUp();
    Printer()->Canvas()->DetachPainter();
    painter_.reset();
    page_ = QImage(1200, 900, QImage::Format_RGB32);
    page_.fill(Qt::white);
    painter_ = std::make_unique<QPainter>(&page_);
    Printer()->Canvas()->AttachPainter(painter_.get(), page_.width(), page_.height());
    // PenByRoutAndPrintColour and FixedTapPointUsesThePrintersBaseWidth expect the pen width to
    // end at this ratio after drawing.
    PrinterPixelRatio = 3;
    PrintShrink = 1.0;
    Main().PrintColor = 0;
    Main().PrintTraceWidthCoefficient = 1.0;
    PrinterPen(clRed, 1);
  }
  void TearDown() override {
    Printer()->Canvas()->DetachPainter();
    painter_.reset();
    DrawFixture::TearDown();
  }
  static void PrinterPen(TColor colour, int width) {
    Printer()->Canvas()->Pen.Color = colour;
    Printer()->Canvas()->Pen.Width = width;
  }
  TColor PageAt(int x, int y) const {
    // Format_RGB32 stores one 32-bit value per pixel, so a scan line can be read as a uint32_t
    // array. Nothing checks bounds: x and y must lie inside the page.
    return QRgbToColor(reinterpret_cast<const uint32_t*>(page_.constScanLine(y))[x]);
  }
  int PageThickness(int x, int y, TColor colour) {
    int n = 0;
    // Counts matching pixels in a 61-pixel vertical window centred on y. A run wider than 61 reads
    // as 61, and y must be at least 30 pixels from the page's top and bottom.
    for (int yy = y - 30; yy <= y + 30; ++yy) n += PageAt(x, yy) == colour;
    return n;
  }

  QImage page_;
  std::unique_ptr<QPainter> painter_;
};

TEST_F(DrawPrinterTest, LineAndArcAtTheirPlace) {
  // The line starts 100 pixels left of the page, so red at x = 0 shows the printer path draws the
  // visible part rather than dropping the line.
  DrawObject.LineToPrinter(LineRec(-100, 100, 400, 100));  // not clipped
  DrawObject.CircleToPrinter(ArcRec(600, 400, 200, 0, 90));
  EXPECT_EQ(PageAt(0, 100), clRed);
  EXPECT_EQ(PageAt(400, 100), clRed);
  EXPECT_EQ(PageAt(401, 100), clWhite);
  EXPECT_EQ(PageAt(800, 400), clRed);  // 0 degrees
  EXPECT_EQ(PageAt(600, 600), clRed);  // 90 degrees, clockwise on the page
  EXPECT_EQ(PageAt(600, 200), clWhite);
}

TEST_F(DrawPrinterTest, PointIsAnXOfTenPixels) {
  Main().DrawPenWidth = 7;
  DrawObject.PointToPrinter(PointRec(300, 300));
  for (auto [x, y] : {std::pair{295, 295}, {305, 305}, {295, 305}, {305, 295}, {300, 300}})
    EXPECT_EQ(PageAt(x, y), clRed) << x << "," << y;
  EXPECT_EQ(PageAt(305, 300), clWhite);
}

TEST_F(DrawPrinterTest, ParabolaWithoutASolutionPrintsNothing) {
  DrawObject.SplineToPrinter(SplineRec(150, 100, 150, 200, 150, 300));
  EXPECT_EQ(PageAt(150, 200), clWhite);
}

struct PrinterPenCase {
  const char* name;
  int32_t printColor;
  bool routed;
  double depth;
  TColor colour;
  int width;
};

TEST_F(DrawPrinterTest, PenByRoutAndPrintColour) {
  // At 20 pixels per cm the 0.3175 drill gives 6.35, rounded 6, made odd 5.
  const PrinterPenCase cases[] = {
      {"not routed", 0, false, 0.4, clRed, 3},
      {"first element", 0, true, 0.4, clOlive, 5},
      {"first element, through", 0, true, 0.635, clGreen, 5},
      {"print colour black", 1, true, 0.4, clBlack, 5},
      {"print colour blue, not routed", 4, false, 0.4, clBlue, 3},
  };
  for (const PrinterPenCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Calling SetUp again gives each case an empty drawing, a white page and a red pen of width 1,
    // so cases do not see each other's objects.
    SetUp();
    DrawingObject o = LineRec(100, 200, 400, 200);
    o.Depth = c.depth;
    Add(o);
    if (c.routed) Rout(0, 0);
    Main().PrintColor = c.printColor;
    // Draws object 0, the line just added, through the path that picks the pen from its rout state
    // and print colour.
    DrawObject.LineToPrinterfunc(0);
    EXPECT_EQ(PageAt(250, 200), c.colour);
    EXPECT_EQ(PageThickness(250, 200, c.colour), c.width);
    // After drawing, the pen width is back at the printer's base ratio, whatever width was used
    // for the line.
    EXPECT_EQ(Printer()->Canvas()->Pen.Width, PrinterPixelRatio);
  }
}

TEST_F(DrawPrinterTest, FixedTapPointUsesThePrintersBaseWidth) {
  // The screen shows such a point one pixel wide; on paper it is the printer's
  // base width, not a pen a centimetre wide.
  DrawingObject o = PointRec(300, 300);
  o.DrillDiameter = 0.47625;
  o.ThreadType = 2;
  Add(o);
  Rout(0, 0);
  // The pixel 20 below the point is checked white, so the point is not drawn with a pen many
  // pixels wide at this scale.
  Main().PixelsPerCm = 236.22;  // 600 dpi
  DrawObject.PointToPrinterfunc(0);
  EXPECT_EQ(Main().DrawPenWidth, PrinterPixelRatio);
  EXPECT_EQ(PageAt(300, 300), clMaroon);
  EXPECT_EQ(PageAt(300, 300 + 20), clWhite);
}

class DrawPrinterPdfTest : public DrawFixture {};

TEST_F(DrawPrinterPdfTest, PrintsALineAndAnArcToAPdfPage) {
  TempDir dir;
  const std::string pdf = dir.file("page.pdf");
  TPrinter& p = *Printer();
  p.SetOutputFileName(pdf);
  ASSERT_TRUE(p.BeginDoc());
  p.Canvas()->Pen.Color = clRed;
  p.Canvas()->Pen.Width = 5;
  // Pixel positions are turned into machine units and rounded, as the fixture's M() does. Angles
  // are in degrees times 3600.
  const double units = Converter.UnitsPerPixel;
  DrawingObject line = BlankRecord;
  line.Type = ObjectType::Line;
  line.X1 = RoundHalfAway(100 * units), line.Y1 = RoundHalfAway(100 * units);
  line.X2 = RoundHalfAway(1000 * units), line.Y2 = RoundHalfAway(600 * units);
  DrawObject.LineToPrinter(line);
  DrawingObject arc = BlankRecord;
  arc.Type = ObjectType::Circle;
  arc.X3 = arc.Y3 = RoundHalfAway(1500 * units);
  arc.Radius = RoundHalfAway(800 * units);
  arc.EndAngle = 90 * 3600;
  DrawObject.CircleToPrinter(arc);
  ASSERT_TRUE(p.EndDoc());
  // Clearing the file name after EndDoc keeps later tests from printing into this temporary file.
  p.SetOutputFileName("");
  const std::string content = readFile(pdf);
  EXPECT_EQ(content.substr(0, 5), "%PDF-");
  // Only the PDF signature and a minimum size are checked, not what was drawn on the page.
  EXPECT_GT(QFileInfo(QString::fromStdString(pdf)).size(), 800);
}

}  // namespace
}  // namespace nembrix::testing
