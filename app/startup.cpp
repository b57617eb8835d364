// Start-up on the first show of the main window: settings, units, work area,
// window geometry, first paint, prices, the command-line drawing and focus.
#include <cmath>
#include <cstdint>

#include "app/Nembrix1.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"

namespace {

// The work area in pixels at the current scale, cut toward zero; a size past
// the int32 range is held at its end.
int32_t WorkPixels(double cm, double pixelsPerCm, double zoom) {
  double p = cm * pixelsPerCm * zoom;
  if (std::isnan(p)) return 0;
  if (p <= -2147483648.0) return INT32_MIN;
  if (p >= 2147483647.0) return INT32_MAX;
  return int32_t(p);
}

}  // namespace

void TForm_Nembrix::Initialize(TObject*) {
  TRACE("TForm_Nembrix::Initialize");
  // 1. No routine records itself from here on.
  TraceOff = 1;

  // 2. The export entries of the Machine menu.
  Export1->SetCaption("&Export '.rs' and G-Code '.nc' for CNC Milling");
  Export2->SetCaption("E&xport '.rs' and G-Code '.nc' for CNC Lathe");

  // 3-5. Settings and the unit system, which shows them in the Machine menu.
  ReadSettingsFile();
  if (Converter.MetricUnits == 1) metricfunc();
  else imperialfunc();

  // 6. The work area in pixels, from its size in cm.
  double k = Converter.MetricUnits == 1 ? 1.0 : 2.54;
  WorkWidthPixels = WorkPixels(WorkWidth * k, PixelsPerCm, ZoomFactor);
  WorkHeightPixels = WorkPixels(WorkHeight * k, PixelsPerCm, ZoomFactor);

  // 7. Maximised window and the scroll ranges of its client size.
  int h = ClientHeight(), w = ClientWidth();
  SetWindowState(TWindowState::wsMaximized);
  SetTop(0);
  SetLeft(0);
  SetClientHeight(h - 38);
  SetClientWidth(w - 10);
  ScrollBar1->SetMax(ClientWidth() - 48);
  ScrollBar2->SetMax(ClientHeight() - 64);

  // 8. The empty work area, once.
  SavedPenColor = pencolorfunc(this, TColor(255), 0);
  fullRepaint();

  // 9-11. Prices, out of drawing mode, the drawing named on the command line.
  ReadCostFile();
  DrawObject.NotInDrawingMode();
  opencommandlinefunc();
  // The empty drawing, or the one just read, with the settings just read is
  // what the unsaved-changes test starts from.
  markDrawingSaved();

  // 12. The keyboard focus on the main window, the snap boxes disabled.
  Panel1->SetEnabled(false);
  SetFocus();
  Panel1->SetEnabled(true);
  for (TCheckBox* box : {Nearest, Center, Grid, MidPoint, EndPoint, Vertex, Tangent, Point, Intersection})
    if (box) box->SetEnabled(false);
}
