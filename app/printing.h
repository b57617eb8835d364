// The fit-to-page scale of File > Print.
#pragma once

// How much the work area is shrunk (above 1) or enlarged (below 1) so that it
// just fits the printable page in both directions: the larger of the width and
// height ratios. The work area is in the user unit (cm when metric, else
// inches); the page is in printer pixels at `pixelsPerInch`.
double FitToPageShrink(double workWidth, double workHeight, bool metric, double pageWidth, double pageHeight,
                       double pixelsPerInch);

class PrintingOptions {
 public:
  // Sets PrintShrink to the fit-to-page factor and divides the main window's
  // PixelsPerCm by it. The page is in printer pixels.
  void fitToPage(double pageWidth, double pageHeight, double pixelsPerInch);
};
