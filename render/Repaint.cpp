// The central repaint of the work area: clear, the objects with the rout
// arrows and the grid over them, the band up to the scroll bars, the borders,
// the command feedback, the frame of the work area and the two marks.
#include "app/Nembrix1.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/convcl.h"

namespace {

// Right and bottom edges of the work area before scroll, at the current view.
struct Edges {
  int32_t xr, yb;
};

Edges currentEdges() {
  const TForm_Nembrix& f = *Form_Nembrix;
  return Edges{draw::R(f.WorkWidthPixels - 1 - f.ViewOriginX * f.ZoomFactor),
               draw::R(f.WorkHeightPixels - 1 - f.ViewOriginY * f.ZoomFactor)};
}

// The same edges at the view of the last mouse move or scroll.
Edges previousEdges() {
  const TForm_Nembrix& f = *Form_Nembrix;
  const double inCm = Converter.MetricUnits ? 1.0 : 2.54;
  const double z = f.LastMoveZoomFactor;
  return Edges{draw::R(draw::T(f.WorkWidth * inCm * f.PixelsPerCm * z) - 1 - f.LastMoveOriginX * z),
               draw::R(draw::T(f.WorkHeight * inCm * f.PixelsPerCm * z) - 1 - f.LastMoveOriginY * z)};
}

// The bands right of and below the work area, up to the scroll bars.
void fillBands(TCanvas& c, int32_t right, int32_t bottom) {
  const TForm_Nembrix& f = *Form_Nembrix;
  const int32_t barLeft = f.ScrollBar2->Left() - 1, barTop = f.ScrollBar1->Top() - 1;
  c.FillRect(right + 1, 0, barLeft, barTop);
  c.FillRect(1, bottom + 1, barLeft, barTop);
}

// Drawn on every mouse move: where the frame already shows, drawing it again
// would change no pixel, yet have the screen shown again.
void frameLines(TCanvas& c, int32_t right, int32_t bottom) {
  if (c.Holds(0, 0, 0, bottom) && c.Holds(0, bottom, right, bottom) && c.Holds(right, bottom, right, 0) &&
      c.Holds(right, 0, 0, 0)) {
    c.MoveTo(0, 0);
    return;
  }
  c.MoveTo(0, 0);
  c.LineTo(0, bottom);
  c.LineTo(right, bottom);
  c.LineTo(right, 0);
  c.LineTo(0, 0);
}

}  // namespace

void NembrixAttributeClass::UpdateFillExtArea() {
  TForm_Nembrix& f = *Form_Nembrix;
  TCanvas& c = *f.Canvas();
  const Edges now = currentEdges();
  const TColor background = draw::Background();

  c.Brush.Color = background;
  bool cleared = true;
  if (f.ZoomFactor != f.LastMoveZoomFactor) c.FillRect(0, 0, f.ClientWidth() - 1, f.ClientHeight() - 1);
  else if (f.RepaintGuard) c.FillRect(0, 0, now.xr - f.ScrollX - 1, now.yb - f.ScrollY - 1);
  else cleared = false;

  if (cleared || f.ScrollRedrawPending) DrawObject.AllObjectsUnderOverlays(f.ShowRoutArrow, f.GridVisible, f.GridSpacing);

  const bool viewChanged = f.ZoomFactor != f.LastMoveZoomFactor || f.ScrollX != f.LastMoveScrollX ||
                           f.ScrollY != f.LastMoveScrollY;
  if (f.ScrollRedrawPending && viewChanged) {
    const Edges before = previousEdges();
    c.Brush.Color = draw::Mapped(clBtnFace, 0);
    fillBands(c, before.xr - f.LastMoveScrollX, before.yb - f.LastMoveScrollY);
    c.Brush.Color = background;
  }
  c.Brush.Color = draw::NormalRed();
  fillBands(c, now.xr - f.ScrollX, now.yb - f.ScrollY);
  c.Brush.Color = background;

  // Border of the drawing area and the line above the status lines.
  const int32_t W = f.ClientWidth() - f.ScrollBar2->Width() - 1, H = f.ClientHeight() - f.ScrollBar1->Height() - 1;
  c.Pen.Color = clBtnShadow;
  c.MoveTo(0, 0);
  c.LineTo(0, H);
  c.LineTo(W, H);
  c.MoveTo(0, 0);
  c.LineTo(W, 0);
  c.LineTo(W, H);
  if (f.StatusLinesVisible) {
    c.MoveTo(0, f.StaticText2->Top() - 1);
    c.LineTo(W, f.StaticText2->Top() - 1);
  }

  f.linewindowcirclemousedrawfunc();
  UpdateBorder();
  c.Pen.Color = clGreen;
  DrawObject.Marking(f.Marker1X, f.Marker1Y);
  DrawObject.Marking(f.Marker2X, f.Marker2Y);
  c.Pen.Color = draw::NormalRed();
}

void NembrixAttributeClass::UpdateBorder() {
  TForm_Nembrix& f = *Form_Nembrix;
  TCanvas& c = *f.Canvas();
  if (f.ScrollX < f.LastMoveScrollX || f.ScrollY < f.LastMoveScrollY) {
    const Edges before = previousEdges();
    c.Pen.Color = clBtnFace;
    frameLines(c, before.xr - f.LastMoveScrollX, before.yb - f.LastMoveScrollY);
  }
  const Edges now = currentEdges();
  c.Pen.Color = clBtnShadow;
  frameLines(c, now.xr - f.ScrollX, now.yb - f.ScrollY);
}
