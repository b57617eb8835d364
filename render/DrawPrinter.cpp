// Points, lines, arcs and parabolas on the printer's canvas: the screen
// figures in one pass at the view printing set, with no clipping.
#include "app/Nembrix1.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"

namespace {
TCanvas& printerCanvas() { return *Printer()->Canvas(); }
}  // namespace

// A routed point prints as a filled disc as wide as the pen; any other point prints as a cross
// whose two diagonals run 5 pixels either side of the centre.
void DrawObjectClass::PointToPrinter(DrawingObject o) {
  TCanvas& c = printerCanvas();
  const TForm_Nembrix& f = *Form_Nembrix;
  const draw::BaseRecord b = draw::ToBasePixels(o);
  const draw::View v = draw::CurrentView();
  const int32_t x = v.X(b.X1), y = v.Y(b.Y1);
  // printerPen sets DrawPenWidth, so this holds when the pen reached the tool width with routes
  // shown; for width 7, r = R(3.5) = 4.
  if (c.Pen.Width >= f.DrawPenWidth && f.ShowRout) {
    const int width = c.Pen.Width;
    const TColor brush = c.Brush.Color;
    const int32_t r = draw::R(width * 0.5);
    // A one-pixel outline keeps the disc at the tool width.
    c.Pen.Width = 1;
    c.Brush.Color = c.Pen.Color;
    c.Ellipse(x - r, y - r, x + r, y + r);
    c.Pen.Width = width;
    // The brush is put back so later fills keep their colour.
    c.Brush.Color = brush;
    return;
  }
  c.MoveTo(x - 5, y - 5);
  c.LineTo(x + 5, y + 5);
  // LineTo leaves out its end pixel, so it is set by hand.
  c.SetPixel(x + 5, y + 5, c.Pen.Color);
  c.MoveTo(x - 5, y + 5);
  c.LineTo(x + 5, y - 5);
  c.SetPixel(x + 5, y - 5, c.Pen.Color);
}

void DrawObjectClass::LineToPrinter(DrawingObject o) {
  TCanvas& c = printerCanvas();
  const draw::BaseRecord b = draw::ToBasePixels(o);
  const draw::View v = draw::CurrentView();
  c.MoveTo(v.X(b.X1), v.Y(b.Y1));
  c.LineTo(v.X(b.X2), v.Y(b.Y2));
  c.SetPixel(v.X(b.X2), v.Y(b.Y2), c.Pen.Color);
}

void DrawObjectClass::CircleToPrinter(DrawingObject o) {
  // No limits are passed, so nothing is clipped.
  draw::ArcPolyline(printerCanvas(), draw::ToBasePixels(o), draw::CurrentView(), nullptr);
}

void DrawObjectClass::SplineToPrinter(DrawingObject o) {
  TPrinter& p = *Printer();
  // The page size takes the place of the window's client area.
  draw::SplinePolyline(*p.Canvas(), o, draw::ToBasePixels(o), draw::CurrentView(), nullptr, p.PageWidth(),
                       p.PageHeight());
}
