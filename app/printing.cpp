// File > Print Setup and File > Print: the page setup, then one page of the
// drawing at real size or fitted to the page, with the screen scale put back
// however the print ends.
#include "app/printing.h"

#include "app/Form_ManualPageSetup.h"
#include "app/Nembrix1.h"
#include "app/tell.h"
#include "model/DrawObjectClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "texts/MessageSlots.h"

namespace {

// The screen's scale, zoom, pan and scroll while a page is printed at the
// printer's scale; put back when the print ends, however it ends.
class ScreenScaleKeeper {
 public:
  explicit ScreenScaleKeeper(TForm_Nembrix& f)
      : f_(f),
        pixelsPerCm_(f.PixelsPerCm),
        cmPerPixel_(f.CmPerPixel),
        unitsPerPixel_(Converter.UnitsPerPixel),
        pixelsPerUnit_(Converter.PixelsPerUnit),
        zoom_(f.ZoomFactor),
        originX_(f.ViewOriginX),
        originY_(f.ViewOriginY),
        lastOriginX_(f.LastMoveOriginX),
        lastOriginY_(f.LastMoveOriginY),
        scrollX_(f.ScrollX),
        scrollY_(f.ScrollY) {}
  ~ScreenScaleKeeper() {
    f_.PixelsPerCm = pixelsPerCm_;
    f_.CmPerPixel = cmPerPixel_;
    Converter.UnitsPerPixel = unitsPerPixel_;
    Converter.PixelsPerUnit = pixelsPerUnit_;
    f_.ZoomFactor = zoom_;
    f_.ViewOriginX = originX_;
    f_.ViewOriginY = originY_;
    f_.LastMoveOriginX = lastOriginX_;
    f_.LastMoveOriginY = lastOriginY_;
    f_.ScrollX = scrollX_;
    f_.ScrollY = scrollY_;
  }
  ScreenScaleKeeper(const ScreenScaleKeeper&) = delete;
  ScreenScaleKeeper& operator=(const ScreenScaleKeeper&) = delete;

 private:
  TForm_Nembrix& f_;
  double pixelsPerCm_, cmPerPixel_, unitsPerPixel_, pixelsPerUnit_;
  double zoom_, originX_, originY_, lastOriginX_, lastOriginY_;
  int32_t scrollX_, scrollY_;
};

void ReportPrintFailure() {
  Tell(PrintFailedText, FileWarningCaption);
}

// The window title at the foot of the page, about 5 mm from the left edge and
// four text lines above the last 7.5 mm of the printable area.
void PrintFooter(TCanvas& c, const std::string& title, int32_t printColor, int pageHeight, int pixelsPerInch) {
  const double perMm = pixelsPerInch * 0.03937007874015748;
  c.Font.Name = "MS Sans Serif";
  c.Font.Size = 8;
  c.Font.Bold = c.Font.Italic = c.Font.Underline = false;
  const int lineHeight = (c.Font.Size * pixelsPerInch) / 72;
  const int x = 2 * int(2.5 * perMm);
  const int y = int((double(pageHeight) / pixelsPerInch * 2.54 * 10 - 7.5) * perMm) - 4 * lineHeight;
  switch (printColor) {
    case 1: c.Font.Color = clBlack; break;
    case 2: c.Font.Color = clRed; break;
    case 3: c.Font.Color = clGreen; break;
    case 4: c.Font.Color = clBlue; break;
    default: break;
  }
  c.TextOut(x, y, title);
}
}  // namespace

double FitToPageShrink(double workWidth, double workHeight, bool metric, double pageWidth, double pageHeight,
                       double pixelsPerInch) {
  const double unitsPerInch = metric ? 2.54 : 1.0;
  const double rw = workWidth / (pageWidth / pixelsPerInch * unitsPerInch);
  const double rh = workHeight / (pageHeight / pixelsPerInch * unitsPerInch);
  return rh >= rw ? rh : rw;
}

void PrintingOptions::fitToPage(double pageWidth, double pageHeight, double pixelsPerInch) {
  TRACE("PrintingOptions::fitToPage");
  TForm_Nembrix& f = *Form_Nembrix;
  PrintShrink = FitToPageShrink(f.WorkWidth, f.WorkHeight, Converter.MetricUnits != 0, pageWidth, pageHeight,
                                pixelsPerInch);
  f.PixelsPerCm = f.PixelsPerCm / PrintShrink;
}

void TForm_Nembrix::PrintSetup1Click(TObject*) {
  TRACE("TForm_Nembrix::PrintSetup1Click");
  if (!PrinterSetupDialog1.Execute()) return;
  AskFocusBack();
  Form_ManualPageSetup->ShowForm();
  Form_ManualPageSetup->BringToFront();
  SetEnabled(false);
}

void TForm_Nembrix::Print1Click(TObject*) {
  TRACE("TForm_Nembrix::Print1Click");
  if (!PageSetupDone) {
    Tell(PrinterSetupFirst);
  } else if (PrintDialog1.Execute()) {
    AskFocusBack();
    printPage();
  }
  AskFocusBack();
  fullRepaint();
}

// One page of the drawing at the printer's scale. A printer that cannot start
// or finish the document is reported; the screen scale comes back either way.
void TForm_Nembrix::printPage() {
  TRACE("TForm_Nembrix::printPage");
  TPrinter& printer = *Printer();
  printer.Title = Caption();
  if (!printer.BeginDoc()) {
    ReportPrintFailure();
    return;
  }
  TCanvas& page = *printer.Canvas();
  const int pageWidth = printer.PageWidth(), pageHeight = printer.PageHeight();
  const int printerDpi = page.PixelsPerInch();
  const int screenDpi = Canvas()->PixelsPerInch();
  PrinterPixelRatio = RoundHalfAway(double(printerDpi) / screenDpi);
  bool ended = false;
  {
    const ScreenScaleKeeper screen(*this);
    PixelsPerCm = printerDpi * convcl::InchPerCm;
    PrintShrink = 1.0;
    if (Form_ManualPageSetup->SelectedStyle() == 1) PrintingOptions().fitToPage(pageWidth, pageHeight, printerDpi);
    CmPerPixel = 1.0 / PixelsPerCm;
    Converter.UnitsPerPixel = CmPerPixel * Converter.UnitsPerCm;
    Converter.PixelsPerUnit = Converter.CmPerUnit * PixelsPerCm;
    // The page starts where the drawing does at the print's own scale,
    // whatever part of it the window shows and however far it is zoomed: a
    // 10 cm line prints 10 cm long at real size.
    ZoomFactor = 1.0;
    ViewOriginX = ViewOriginY = LastMoveOriginX = LastMoveOriginY = 0.0;
    ScrollX = ScrollY = 0;
    DrawObject.AllObjectsToPrinter();
    if (ShowRoutArrow) DrawObject.DrawRoutingArrow();
    if (PrintFileName) PrintFooter(page, Caption(), PrintColor, pageHeight, printerDpi);
    ended = printer.EndDoc();
  }
  if (!ended) ReportPrintFailure();
}
