// Points, lines, arcs and parabolas on the main window's canvas, with the
// pen the caller set: an erase pass at the previous view after a scroll, then
// the draw pass at the current view.
#include <algorithm>
#include <cmath>

#include "app/Nembrix1.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"

using draw::Limits;
using draw::View;

namespace {

// Runs the erase pass (background colour, previous view) when the view has
// scrolled, then the draw pass (the caller's pen, current view).
template <class DrawAt>
void bothPasses(TCanvas& c, TColor noted, DrawAt drawAt) {
  if (DrawPassFlags.Erase == 1 && draw::ScrolledSinceLastMove()) {
    c.Pen.Color = draw::Background();
    drawAt(draw::PreviousView());
    c.Pen.Color = noted;
  }
  if (DrawPassFlags.Draw == 1) drawAt(draw::CurrentView());
}

void pointAt(TCanvas& c, double bx, double by, const View& v, Limits lim) {
  const int32_t x = v.X(bx), y = v.Y(by);
  if (!lim.Visible(x, y)) return;
  const TForm_Nembrix& f = *Form_Nembrix;
  if (c.Pen.Width >= draw::DrawPenWidth() && f.ShowRout) {
    // A routed point shows as a hole of the tool's width.
    const int width = c.Pen.Width;
    const int32_t r = draw::R(width * 0.5);
    c.Pen.Width = 1;
    c.Brush.Color = c.Pen.Color;
    c.Ellipse(x - r, y - r, x + r, y + r);
    c.Pen.Width = width;
    return;
  }
  const int32_t cross[5][2] = {{0, 0}, {-1, -1}, {1, 1}, {1, -1}, {-1, 1}};
  for (const auto& d : cross) c.SetPixel(x + d[0], y + d[1], c.Pen.Color);
}

void lineAt(TCanvas& c, const draw::BaseRecord& b, const View& v, Limits lim) {
  draw::ClippedLine l = draw::ClipLine(v.ExactX(b.X1), v.ExactY(b.Y1), v.ExactX(b.X2), v.ExactY(b.Y2), lim);
  if (!l.visible) return;
  c.MoveTo(l.x1, l.y1);
  c.LineTo(l.x2, l.y2);
  c.SetPixel(l.x2, l.y2, c.Pen.Color);
}

}  // namespace

void DrawObjectClass::Point(DrawingObject o) {
  TCanvas& c = draw::Target();
  const TColor noted = c.Pen.Color;
  const draw::BaseRecord b = draw::ToBasePixels(o);
  const Limits lim = draw::VisibleLimits();
  bothPasses(c, noted, [&](const View& v) { pointAt(c, b.X1, b.Y1, v, lim); });
}

void DrawObjectClass::Line(DrawingObject o) {
  TCanvas& c = draw::Target();
  draw::SetSavedPenColor(c.Pen.Color);
  const draw::BaseRecord b = draw::ToBasePixels(o);
  const Limits lim = draw::VisibleLimits();
  bothPasses(c, draw::SavedPenColor(), [&](const View& v) { lineAt(c, b, v, lim); });
}

void DrawObjectClass::Circle(DrawingObject o) {
  TCanvas& c = draw::Target();
  draw::SetSavedPenColor(c.Pen.Color);
  const draw::BaseRecord b = draw::ToBasePixels(o);
  const Limits lim = draw::VisibleLimits();
  bothPasses(c, draw::SavedPenColor(), [&](const View& v) { draw::ArcPolyline(c, b, v, &lim); });
}

void DrawObjectClass::Spline(DrawingObject o) {
  const TForm_Nembrix& f = *Form_Nembrix;
  TCanvas& c = draw::Target();
  draw::SetSavedPenColor(c.Pen.Color);
  const draw::BaseRecord b = draw::ToBasePixels(o);
  const Limits lim = draw::VisibleLimits();
  const int32_t w = f.ClientWidth() - f.ScrollBar2->Width(), h = f.ClientHeight() - f.ScrollBar1->Height();
  bothPasses(c, draw::SavedPenColor(), [&](const View& v) { draw::SplinePolyline(c, o, b, v, &lim, w, h); });
}

void DrawObjectClass::ByType(DrawingObject o) {
  switch (o.Type) {
    case ObjectType::Point: Point(o); break;
    case ObjectType::Line: Line(o); break;
    case ObjectType::Circle: Circle(o); break;
    case ObjectType::Spline:
    case ObjectType::RotatedSpline: Spline(o); break;
    default: break;
  }
}
