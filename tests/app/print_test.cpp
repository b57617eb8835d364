// File > Print Setup and File > Print: a real page written to a PDF file and
// measured in the PDF's own units, the fit-to-page scale, and the screen scale
// coming back however a print ends.
#include <QByteArray>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QTransform>
#include <functional>
#include <vector>

#include "app/Form_ManualPageSetup.h"
#include "app/printing.h"
#include "model/NembrixAttributeClass.h"
#include "tests/model/draw_test_support.h"

namespace nembrix::testing {
namespace {

constexpr double kPointsPerCm = 72.0 / 2.54;

// The inflated content streams of a PDF file, one after another.
QByteArray PdfContent(const std::string& pdfPath) {
  QFile file(QString::fromStdString(pdfPath));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray pdf = file.readAll();
  QByteArray contents;
  qsizetype at = 0;
  while ((at = pdf.indexOf("stream\n", at)) >= 0) {
    const qsizetype begin = at + 7;
    const qsizetype end = pdf.indexOf("endstream", begin);
    if (end < 0) break;
    at = end;
    const qsizetype dict = pdf.lastIndexOf("<<", begin);
    if (dict < 0 || pdf.mid(dict, begin - dict).indexOf("/FlateDecode") < 0) continue;
    // qUncompress wants the zlib data behind a big-endian size hint.
    QByteArray zipped(4, '\0');
    zipped[1] = char(0x40);  // 4 MB is plenty for one page
    zipped += pdf.mid(begin, end - begin);
    contents += qUncompress(zipped) + "\n";
  }
  return contents;
}

// The path points a PDF's page content draws, in points of the page (y up):
// its m, l, c and re operators placed through the cm matrices in force.
std::vector<QPointF> PdfPathPoints(const std::string& pdfPath) {
  std::vector<QPointF> points;
  QTransform ctm;
  std::vector<QTransform> saved;
  std::vector<double> operands;
  for (const QByteArray& token : PdfContent(pdfPath).simplified().split(' ')) {
    bool number = false;
    const double value = token.toDouble(&number);
    if (number) {
      operands.push_back(value);
      continue;
    }
    const auto& o = operands;
    if (token == "q") {
      saved.push_back(ctm);
    } else if (token == "Q" && !saved.empty()) {
      ctm = saved.back();
      saved.pop_back();
    } else if (token == "cm" && o.size() >= 6) {
      const size_t n = o.size() - 6;
      ctm = QTransform(o[n], o[n + 1], o[n + 2], o[n + 3], o[n + 4], o[n + 5]) * ctm;
    } else if ((token == "m" || token == "l" || token == "c") && o.size() >= 2) {
      for (size_t i = token == "c" ? o.size() - 6 : o.size() - 2; i + 1 < o.size(); i += 2)
        points.push_back(ctm.map(QPointF(o[i], o[i + 1])));
    } else if (token == "re" && o.size() >= 4) {
      const size_t n = o.size() - 4;
      points.push_back(ctm.map(QPointF(o[n], o[n + 1])));
      points.push_back(ctm.map(QPointF(o[n] + o[n + 2], o[n + 1] + o[n + 3])));
    }
    operands.clear();
  }
  return points;
}

QRectF Extent(const std::vector<QPointF>& points) {
  QRectF box;
  for (const QPointF& p : points) box = box.united(QRectF(p, QSizeF(1e-9, 1e-9)));
  return box;
}

class PrintTest : public DrawFixture {
 protected:
  void SetUp() override {
    DrawFixture::SetUp();
    TForm_Nembrix& f = Main();
    f.PrintFileName = 0;
    f.ShowRoutArrow = 0;
    f.WorkWidth = 58.7;
    f.WorkHeight = 38.4;
    PageSetupDone = 1;
    Form_ManualPageSetup->Style->SetItemIndex(0);
    Printer()->SetOutputFileName(pdf());
    Printer()->Device()->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                   QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
  }
  void TearDown() override {
    Printer()->SetOutputFileName("");
    Form_ManualPageSetup->Style->SetItemIndex(0);
    DrawFixture::TearDown();
  }
  std::string pdf() const { return dir_.file("page.pdf"); }
  // A line given in cm of the drawing.
  static void AddLineCm(double x1, double y1, double x2, double y2) {
    DrawingObject o = BlankRecord;
    o.Type = ObjectType::Line;
    const double u = Converter.UnitsPerCm;
    o.X1 = RoundHalfAway(x1 * u), o.Y1 = RoundHalfAway(y1 * u);
    o.X2 = RoundHalfAway(x2 * u), o.Y2 = RoundHalfAway(y2 * u);
    Add(o);
  }
  // The printable area of the page in points, y up as in the PDF.
  static QRectF PrintableArea() {
    const QPageLayout layout = Printer()->Device()->pageLayout();
    const QRectF full = layout.fullRect(QPageLayout::Point);
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    return QRectF(paint.left(), full.height() - paint.bottom(), paint.width(), paint.height());
  }
  static void PrintThroughTheMenuHandler() {
    Ui().ExpectPrintDialog(true);
    Main().Print1Click(nullptr);
  }

  TempDir dir_;
};

// A real-size print is measured on the paper: the scroll offsets of the
// screen (which count screen pixels) must not move it, and the screen gets its
// own scale and offsets back.
TEST_F(PrintTest, RealSizeLineMeasuresTenCentimetresOnThePage) {
  TForm_Nembrix& f = Main();
  f.ScrollX = 300;
  f.ScrollY = 120;
  AddLineCm(2.0, 3.0, 12.0, 3.0);
  PrintThroughTheMenuHandler();
  const QRectF line = Extent(PdfPathPoints(pdf()));
  const QRectF page = PrintableArea();
  EXPECT_NEAR(line.width() / kPointsPerCm, 10.0, 0.01);
  EXPECT_NEAR((line.left() - page.left()) / kPointsPerCm, 2.0, 0.01);
  EXPECT_NEAR((page.bottom() - line.top()) / kPointsPerCm, 3.0, 0.01);
  EXPECT_EQ(f.PixelsPerCm, 20.0);
  EXPECT_EQ(f.CmPerPixel, 0.05);
  EXPECT_DOUBLE_EQ(Converter.PixelsPerUnit, Converter.CmPerUnit * 20.0);
  EXPECT_EQ(f.ScrollX, 300);
  EXPECT_EQ(f.ScrollY, 120);
  EXPECT_EQ(PrintShrink, 1.0);
  EXPECT_EQ(PrinterPixelRatio, RoundHalfAway(Printer()->PixelsPerInch() / 96.0));
}

// Real size ignores the zoom as it ignores the scroll: after View > Zoom x2,
// or a zoom window, the 10 cm line still measures 10 cm on the paper and
// stands where it does in the drawing; the screen keeps its zoom. It printed
// 20 cm long after Zoom x2.
TEST_F(PrintTest, RealSizeIgnoresTheZoom) {
  TForm_Nembrix& f = Main();
  const struct {
    const char* what;
    std::function<void()> zoom;
  } cases[] = {
      {"zoom x2", [&] { f.x151->Click(); }},
      {"zoom x2 twice", [&] { f.x151->Click(), f.x151->Click(); }},
      {"zoom window", [&] { f.Window2->Click(), clickAt(100, 100), clickAt(300, 250); }},
  };
  AddLineCm(2.0, 3.0, 12.0, 3.0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    f.Reset1->Click();
    c.zoom();
    ASSERT_GT(f.ZoomFactor, 1.5);
    const double zoom = f.ZoomFactor, originX = f.ViewOriginX;
    Ui().ExpectPrintDialog(true);
    f.Print1->Click();
    const QRectF line = Extent(PdfPathPoints(pdf()));
    const QRectF page = PrintableArea();
    EXPECT_NEAR(line.width() / kPointsPerCm, 10.0, 0.01);
    EXPECT_NEAR((line.left() - page.left()) / kPointsPerCm, 2.0, 0.01);
    EXPECT_NEAR((page.bottom() - line.top()) / kPointsPerCm, 3.0, 0.01);
    EXPECT_EQ(f.ZoomFactor, zoom);
    EXPECT_EQ(f.ViewOriginX, originX);
  }
  f.Reset1->Click();
}

TEST_F(PrintTest, FitToPageStretchesAWideWorkAreaAcrossThePageWidth) {
  TForm_Nembrix& f = Main();
  f.WorkWidth = 60.6;
  f.WorkHeight = 40.3;
  AddLineCm(0.0, 1.0, 60.6, 1.0);
  Form_ManualPageSetup->Style->SetItemIndex(1);
  PrintThroughTheMenuHandler();
  const QRectF line = Extent(PdfPathPoints(pdf()));
  const QRectF page = PrintableArea();
  EXPECT_NEAR(line.left(), page.left(), 0.2);
  EXPECT_NEAR(line.width(), page.width(), 0.2);
  EXPECT_NEAR(PrintShrink, 60.6 / (page.width() / kPointsPerCm), 0.001);
  EXPECT_EQ(f.PixelsPerCm, 20.0);
}

// A typed style is no choice from the list: the print is at real size.
TEST_F(PrintTest, TypedStyleTextPrintsAtRealSizeWithAnEmptyDescription) {
  TForm_ManualPageSetup& setup = *Form_ManualPageSetup;
  setup.Style->SetItemIndex(1);
  setup.StyleChange(nullptr);
  EXPECT_EQ(setup.StyleDescription->Items().front(), "Fit to Page:");
  setup.Style->SetText("Fit");
  setup.StyleChange(nullptr);
  EXPECT_EQ(setup.StyleDescription->ItemCount(), 0);
  AddLineCm(1.0, 1.0, 6.0, 1.0);
  PrintThroughTheMenuHandler();
  EXPECT_NEAR(Extent(PdfPathPoints(pdf())).width() / kPointsPerCm, 5.0, 0.01);
}

TEST_F(PrintTest, PrintSetupThenDoneAllowsPrinting) {
  TForm_Nembrix& f = Main();
  PageSetupDone = 0;
  Ui().ExpectPrinterSetupDialog(false);
  f.PrintSetup1Click(nullptr);
  EXPECT_TRUE(f.Enabled());
  EXPECT_EQ(PageSetupDone, 0);

  Ui().ExpectPrinterSetupDialog(true);
  f.PrintSetup1Click(nullptr);
  EXPECT_FALSE(f.Enabled());
  EXPECT_TRUE(Form_ManualPageSetup->Visible());
  // A standard paper: the window keeps the kind of size last chosen, and
  // another test may have left a custom size.
  Form_ManualPageSetup->RadioButton1->SetChecked(true);
  Form_ManualPageSetup->Button1->Click();
  EXPECT_EQ(PageSetupDone, 1);
  EXPECT_TRUE(f.Enabled());
  EXPECT_FALSE(Form_ManualPageSetup->Visible());
  EXPECT_EQ(Form_ManualPageSetup->Width->Text(), "21.59");
  EXPECT_EQ(Form_ManualPageSetup->Height->Text(), "27.94");
}

// The footer: the window title, one glyph a character, in the print colour,
// about 5 mm from the left edge and a few lines above the foot of the page.
TEST_F(PrintTest, FooterPrintsTheWindowTitleInThePrintColour) {
  TForm_Nembrix& f = Main();
  const std::string caption = f.Caption();
  f.SetCaption("Nembrix : part.cad");
  f.PrintFileName = 1;
  f.PrintColor = 2;
  PrintThroughTheMenuHandler();
  f.SetCaption(caption);
  f.PrintColor = 0;
  const QByteArray content = PdfContent(pdf());
  EXPECT_EQ(content.count(" Tj"), qsizetype(std::string("Nembrix : part.cad").size()));
  const qsizetype text = content.indexOf("BT");
  ASSERT_GE(text, 0);
  EXPECT_EQ(content.lastIndexOf("scn", text), content.lastIndexOf("1 0 0 scn", text) + 6);
  const QRectF box = Extent(PdfPathPoints(pdf()));  // the text's background
  const QRectF page = PrintableArea();
  EXPECT_NEAR((box.left() - page.left()) / kPointsPerCm, 0.5, 0.02);
  EXPECT_GT((box.top() - page.top()) / kPointsPerCm, 0.75);
  EXPECT_LT((box.top() - page.top()) / kPointsPerCm, 2.0);
}

struct RefusedPrint {
  const char* name;
  uint8_t setupDone;
  bool dialogOk;
  const char* folder;  // where the PDF goes: a missing folder makes the printer fail
};

// However a print ends short, nothing reaches the paper, the user is told
// why (or cancelled himself) and the screen keeps its scale and offsets.
TEST_F(PrintTest, RefusedCancelledOrFailedPrintLeavesTheScreenAsItWas) {
  const RefusedPrint cases[] = {
      {"before page setup", 0, true, ""},
      {"dialog cancelled", 1, false, ""},
      {"printer cannot start", 1, true, "/missing-folder"},
  };
  for (const RefusedPrint& c : cases) {
    SCOPED_TRACE(c.name);
    TForm_Nembrix& f = Main();
    f.ScrollX = 40;
    f.ViewOriginX = 12.5;
    PageSetupDone = c.setupDone;
    const std::string target = dir_.path() + c.folder + "/refused.pdf";
    Printer()->SetOutputFileName(target);
    if (!c.setupDone) {
      Ui().ExpectMessage("Setup printer in File->Printer Setup first");
    } else {
      Ui().ExpectPrintDialog(c.dialogOk);
      if (*c.folder) Ui().ExpectMessageBox(IDOK, "could not be printed");
    }
    FocusReturnRequest = 0;
    f.Print1Click(nullptr);
    EXPECT_TRUE(Ui().AllAnswered());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(target)));
    EXPECT_EQ(FocusReturnRequest, 1);
    EXPECT_EQ(f.PixelsPerCm, 20.0);
    EXPECT_EQ(f.ScrollX, 40);
    EXPECT_EQ(f.ViewOriginX, 12.5);
    EXPECT_FALSE(Printer()->Printing());
    Ui().Reset();
  }
}

TEST(FitToPageShrinkTest, LargerRatioWinsInTheUserUnit) {
  struct Case {
    const char* name;
    double workWidth, workHeight;
    bool metric;
    double pageWidthInches, pageHeightInches;
    double shrink;
  };
  const Case cases[] = {
      // 60.6 x 40.3 cm on a printable 20 x 27 cm: 3.03 across, 1.49 down.
      {"wide work area, metric", 60.6, 40.3, true, 20 / 2.54, 27 / 2.54, 3.03},
      {"small work area is enlarged", 10.0, 5.0, true, 20 / 2.54, 27 / 2.54, 0.5},
      {"imperial compares inches", 24.0, 16.0, false, 8.0, 10.0, 3.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double dpi = 600.0;
    EXPECT_NEAR(FitToPageShrink(c.workWidth, c.workHeight, c.metric, c.pageWidthInches * dpi,
                                c.pageHeightInches * dpi, dpi),
                c.shrink, 1e-9);
  }
}

}  // namespace
}  // namespace nembrix::testing
