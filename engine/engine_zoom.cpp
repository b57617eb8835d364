// The zoom window: its two corners. The second zooms so that the window fills
// the drawing area and gives the interrupted command back.
#include <cmath>

#include "app/Nembrix1.h"
#include "engine/core/click_states.h"
#include "engine/selection_window.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "texts/MessageSlots.h"

namespace {
constexpr double kLargestZoom = 16384.0;

// The zoom that makes a window of dx x dy base pixels fill a client area of
// w x h pixels: the smaller ratio, rounded, kept within 1 .. 16384. 0 when the
// window has no width or no height.
double zoomWindowFactor(double dx, double dy, double w, double h) {
  if (!(dx > 0.0) || !(dy > 0.0)) return 0.0;
  const double rx = w / dx, ry = h / dy;
  double z = std::round(ry < rx ? ry : rx);
  if (!(z >= 1.0)) z = 1.0;
  if (z > kLargestZoom) z = kLargestZoom;
  return z;
}
}  // namespace

// Places the first corner of the zoom window; no snap applies.
TForm_Nembrix::ClickFlow TForm_Nembrix::zoomOriginStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::zoomOriginStep");
  StaticText4->SetCaption(AttributeObject.MessageTable[TipZoomWindowSecondPoint]);
  selection::PlaceFirstCorner(*this, X, Y);
  winoriset = 1;
  return ClickFlow::Go;
}

// Zooms to the window, then gives the interrupted command back, or stays armed
// for the next zoom window when none was interrupted. A window without width
// or height cannot be zoomed to: a beep, and the view stays as it is.
TForm_Nembrix::ClickFlow TForm_Nembrix::zoomWindowStep(int32_t&, int32_t&) {
  TRACE("TForm_Nembrix::zoomWindowStep");
  StaticText4->SetCaption(AttributeObject.MessageTable[TipZoomWindowFirstPoint]);
  winoriset = 0;
  selection::WipeRubberRectangle(*this);
  const selection::BaseCorners b = selection::CornersInBasePixels(*this);
  const double ax = std::fmin(b.x1, b.x2), ay = std::fmin(b.y1, b.y2);
  const double z = zoomWindowFactor(std::fabs(b.x2 - b.x1), std::fabs(b.y2 - b.y1), ClientWidth(), ClientHeight());
  if (z == 0.0) {
    Beep();
    return ClickFlow::Go;
  }
  ZoomFactor = z;
  ViewOriginX = ax - ScrollX / z;
  ViewOriginY = ay - ScrollY / z;

  bool interrupted = false;
  for (int i = 0; i < 24; ++i) {
    this->*kZoomSavedBytes[i] = ZoomSavedFlags[i];
    if (i != kZoomSavedOriset && ZoomSavedFlags[i]) interrupted = true;
    ZoomSavedFlags[i] = 0;
  }
  if (interrupted) {
    zoomwin = 0;
    StaticText4->SetCaption(SavedTipText);
  }
  // The new view is drawn with its marks and pushed on the zoom history; a
  // line chain's rubber line starts again from its last point.
  ViewChangeRedraw(false, true);
  return ClickFlow::Go;
}
