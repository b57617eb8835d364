// Rounding, views, visible limits, mapped colours, line clipping and the
// parabola fit used by the screen and printer drawing routines.
#include "render/DrawSupport.h"

#include <cmath>

#include "app/Nembrix1.h"

namespace draw {

thread_local DrawWorker* CurrentWorker = nullptr;

vcl::TCanvas& Target() { return CurrentWorker ? *CurrentWorker->canvas : *Form_Nembrix->Canvas(); }

int32_t DrawPenWidth() { return CurrentWorker ? CurrentWorker->drawPenWidth : Form_Nembrix->DrawPenWidth; }

void SetDrawPenWidth(int32_t w) {
  if (CurrentWorker) CurrentWorker->drawPenWidth = w;
  else Form_Nembrix->DrawPenWidth = w;
}

int32_t SavedPenColor() { return CurrentWorker ? CurrentWorker->savedPenColor : Form_Nembrix->SavedPenColor; }

void SetSavedPenColor(int32_t colour) {
  if (!CurrentWorker) {
    Form_Nembrix->SavedPenColor = colour;
    return;
  }
  CurrentWorker->savedPenColor = colour;
  CurrentWorker->setSavedPenColor = true;
}

View CurrentView() {
  const TForm_Nembrix& f = *Form_Nembrix;
  return View{f.ZoomFactor, f.ViewOriginX, f.ViewOriginY, f.ScrollX, f.ScrollY};
}

View PreviousView() {
  const TForm_Nembrix& f = *Form_Nembrix;
  return View{f.LastMoveZoomFactor, f.LastMoveOriginX, f.LastMoveOriginY, f.LastMoveScrollX, f.LastMoveScrollY};
}

bool ScrolledSinceLastMove() {
  const TForm_Nembrix& f = *Form_Nembrix;
  return f.ScrollX != f.LastMoveScrollX || f.ScrollY != f.LastMoveScrollY;
}

Limits VisibleLimits() {
  const TForm_Nembrix& f = *Form_Nembrix;
  int32_t bottom = f.StatusLinesVisible ? f.StaticText2->Top() : f.ScrollBar1->Top();
  return Limits{f.ScrollBar2->Left(), bottom};
}

vcl::TColor Mapped(vcl::TColor colour, uint8_t isBackground) {
  return Form_Nembrix->pencolorfunc(Form_Nembrix, colour, isBackground);
}

vcl::TColor NormalRed() { return Mapped(clRed, 0); }
vcl::TColor Background() { return Mapped(clBtnFace, 1); }

ClippedLine ClipLine(double a1, double b1, double a2, double b2, Limits lim) {
  ClippedLine l{true, R(a1), R(b1), R(a2), R(b2)};
  const bool vertical = std::fabs(a2 - a1) < 1e-6;
  const bool horizontal = std::fabs(b2 - b1) < 1e-6;
  const double m = vertical ? 0.0 : (b2 - b1) / (a2 - a1);
  // Crossings of the line through the exact ends with x = X and y = Y; only
  // used for lines that are neither vertical nor horizontal, so m is not 0.
  auto yAt = [&](int32_t X) { return R(b1 + m * (X - a1)); };
  auto xAt = [&](int32_t Y) { return R(a1 + (Y - b1) / m); };
  const int32_t left = -1, right = lim.right - 1, bottom = lim.bottom - 1;

  if (l.x1 < 0 && l.x2 >= 0) {  // start left of the window
    if (horizontal) l.x1 = left;
    else if (!vertical) l.x1 = left, l.y1 = yAt(left);
  }
  if (l.y2 >= lim.bottom && l.y1 < lim.bottom) {  // end below the bottom
    if (vertical) l.y2 = bottom;
    else if (!horizontal) l.y2 = bottom, l.x2 = xAt(bottom);
  }
  if (l.x2 >= lim.right && l.x1 < lim.right) {  // end right of the window
    if (horizontal) l.x2 = right;
    else if (!vertical) l.x2 = right, l.y2 = yAt(right);
  }
  if (l.x2 < 0 && l.x1 >= 0) {  // end left of the window
    if (horizontal) l.x2 = left;
    else if (!vertical) l.x2 = left, l.y2 = yAt(left);
  }
  if (l.y1 >= lim.bottom && l.y2 < lim.bottom) {  // start below the bottom
    if (vertical) l.y1 = bottom;
    else if (!horizontal) l.y1 = bottom, l.x1 = xAt(bottom);
  }
  if (l.x1 >= lim.right && l.x2 < lim.right) {  // start right of the window
    if (horizontal) l.x1 = right;
    else if (!vertical) l.x1 = right, l.y1 = yAt(right);
  }
  l.visible = !((l.x1 < -1 && l.x2 < -1) || (l.y1 >= lim.bottom && l.y2 >= lim.bottom) ||
                (l.x1 >= lim.right && l.x2 >= lim.right));
  return l;
}

bool FitParabola(double x1, double y1, double x3, double y3, double x2, double y2, Parabola& out) {
  const double det = x1 * x1 * (x3 - x2) - x1 * (x3 * x3 - x2 * x2) + x3 * x3 * x2 - x2 * x2 * x3;
  if (det == 0.0 || !std::isfinite(det)) return false;
  out.a = ((x3 - x2) * y1 - (x1 - x2) * y3 + (x1 - x3) * y2) / det;
  out.b = ((x1 * x1 - x2 * x2) * y3 - (x3 * x3 - x2 * x2) * y1 - (x1 * x1 - x3 * x3) * y2) / det;
  out.c = ((x3 * x3 * x2 - x2 * x2 * x3) * y1 - (x1 * x1 * x2 - x2 * x2 * x1) * y3 + (x1 * x1 * x3 - x3 * x3 * x1) * y2) /
          det;
  return std::isfinite(out.a) && std::isfinite(out.b) && std::isfinite(out.c);
}

}  // namespace draw
