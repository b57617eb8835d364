// The grid of dots over the work area, the five-pixel marks of chosen
// points, the cursor read-out in the first status line and the two cursors.
#include "app/Nembrix1.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/convcl.h"
#include "texts/MessageSlots.h"

namespace {

constexpr double kSweepLimit = 1000000000.0;

// First node position of an axis: the first whole multiple of s at or after
// the pan, in pixels of the view.
double firstNode(double origin, int32_t s, double zoom) {
  const int32_t t = draw::T(origin);
  const int32_t q = t / s, r = t % s;
  return r != 0 ? ((double(q) + 1.0) * s - origin) * zoom : 0.0;
}

// Marks every node of a view up to the limits (one column and one row beyond).
// A node is a move to it and a line to its lower right neighbour, which sets
// the node's pixel alone; the moves and lines go to the canvas a batch at a
// time (TCanvas::Walk takes them as the same MoveTo and LineTo calls would,
// telling the widget once a batch rather than once a node).
void nodeSweep(TCanvas& c, const draw::View& v, int32_t s, int32_t xmax, int32_t ymax) {
  const double x0 = firstNode(v.ox, s, v.zoom), y0 = firstNode(v.oy, s, v.zoom);
  const double step = s * v.zoom;
  const int32_t width = c.Width(), height = c.Height();
  constexpr size_t kBatch = 512;
  TCanvas::PenStep steps[kBatch];
  size_t count = 0;
  for (int64_t j = 0; double(j) * s < kSweepLimit; ++j) {
    const int32_t py = draw::R(y0 + double(j) * step);
    const int32_t y = py - v.sy;
    const bool rowOnCanvas = y >= 0 && y < height;
    for (int64_t i = 0; double(i) * s < kSweepLimit; ++i) {
      const int32_t px = draw::R(x0 + double(i) * step);
      const int32_t x = px - v.sx;
      // A node off the canvas would mark no pixel.
      if (rowOnCanvas && x >= 0 && x < width) {
        if (count == kBatch) c.Walk(steps, count), count = 0;
        steps[count++] = {x, y, false};
        steps[count++] = {x + 1, y + 1, true};
      }
      if (px > xmax || x >= width) break;
    }
    if (py > ymax || y >= height) break;
  }
  if (count) c.Walk(steps, count);
}

}  // namespace

void DrawObjectClass::Grid(int32_t spacing, uint8_t show) {
  if (spacing <= 0) return;
  TForm_Nembrix& f = *Form_Nembrix;
  TCanvas& c = *f.Canvas();
  const double inCm = Converter.MetricUnits ? 1.0 : 2.54;
  const int32_t xmax = draw::R((f.WorkWidth * inCm * f.PixelsPerCm - f.ViewOriginX) * f.ZoomFactor - 1);
  const int32_t ymax = draw::R((f.WorkHeight * inCm * f.PixelsPerCm - f.ViewOriginY) * f.ZoomFactor - 1);
  c.Pen.Style = TPenStyle::psSolid;
  c.Pen.Color = show == 1 ? draw::NormalRed() : draw::Background();
  const bool viewChanged = f.ZoomFactor != f.LastMoveZoomFactor || f.ScrollX != f.LastMoveScrollX ||
                           f.ScrollY != f.LastMoveScrollY;
  if (DrawPassFlags.Erase == 1 && show == 1 && viewChanged) {
    c.Pen.Color = draw::Background();
    nodeSweep(c, draw::PreviousView(), spacing, xmax, ymax);
    c.Pen.Color = draw::NormalRed();
  }
  if (DrawPassFlags.Draw == 1) nodeSweep(c, draw::CurrentView(), spacing, xmax, ymax);
}

void DrawObjectClass::Marking(double x, double y) {
  // -1 in x means no marker; drawn, its arm would show at the left edge.
  if (x == -1.0) return;
  TCanvas& c = *Form_Nembrix->Canvas();
  const draw::View v = draw::CurrentView();
  const int32_t px = v.X(x), py = v.Y(y);
  const int32_t plus[5][2] = {{0, 1}, {1, 0}, {0, 0}, {0, -1}, {-1, 0}};
  for (const auto& d : plus) c.SetPixel(px + d[0], py + d[1], c.Pen.Color);
}

void NembrixAttributeClass::UpdateDisplayOfCursorPosition(int32_t x, int32_t y) {
  TForm_Nembrix& f = *Form_Nembrix;
  const double bx = (x + f.ScrollX) / f.ZoomFactor + f.ViewOriginX;
  const double by = (y + f.ScrollY) / f.ZoomFactor + f.ViewOriginY;
  double k = 0.0;
  if (Converter.MetricUnits) {
    k = Converter.CmPerUnit;
    CursorPositionText = MessageTable[MetricReadOut];
  }
  if (Converter.ImperialUnits) {
    k = Converter.InchPerUnit;
    CursorPositionText = MessageTable[ImperialReadOut];
  }
  auto text = [](double v) { return FloatToStrF(v, TFloatFormat::ffFixed, 5, 4); };
  CursorPositionText += "X: " + text(Converter.UnitsPerPixel * k * bx) + "  Y: " +
                        text(Converter.UnitsPerPixel * k * by) + "           ";
  f.StaticText2->SetCaption(CursorPositionText);
  f.StaticText2->SetWidth(TForm_Nembrix::ReadOutWidth);
}

void NembrixAttributeClass::CursorTurnToCross() { Form_Nembrix->SetCursor(TCursor::crCross); }
void NembrixAttributeClass::CursorTurnToDrag() { Form_Nembrix->SetCursor(TCursor::crDrag); }
