// The Zoom menu: x 2.0, Window, Extent, Zoom Out and Reset, the zoom history
// that Zoom Out walks back, and the redraw that follows every change of view.
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/Nembrix1.h"
#include "engine/core/click_states.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "texts/MessageSlots.h"

namespace {
constexpr double kZoomStep = 2.0;
constexpr double kZoomCap = 16384.0;
constexpr double kZoomOutStep = 0.75;
constexpr double kZoomFloor = 0.056313514709;  // 0.75 to the tenth power
constexpr int kHistorySize = 10;

// Rounds half away from zero, kept inside the int32 range.
int32_t roundToPixel(double v) {
  if (!std::isfinite(v)) return 0;
  if (v > 2.0e9) v = 2.0e9;
  if (v < -2.0e9) v = -2.0e9;
  return int32_t(std::lround(v));
}

// A work-area side in pixels at the given zoom, truncated; imperial sides are
// in inches and turned into cm first.
int32_t workSidePixels(double side, double pixelsPerCm, double zoom) {
  if (!Converter.MetricUnits) side *= 2.54;
  double v = side * pixelsPerCm * zoom;
  if (!std::isfinite(v) || v > 2.0e9 || v < -2.0e9) return v > 0 ? 2000000000 : 0;
  return int32_t(v);
}

}  // namespace

void TForm_Nembrix::connectViewMenu() {
  TRACE("TForm_Nembrix::connectViewMenu");
  connectScrolling();
  connectOptionToggles();
  connectRepaintRequests();
}

// ---------------------------------------------------------------- history

void TForm_Nembrix::ZoomHistoryClear() {
  TRACE("TForm_Nembrix::ZoomHistoryClear");
  for (ZoomView& v : ZoomHistory) v = ZoomView{1.0, 0.0, 0.0};
  ZoomHistoryCount = 0;
}

// Records the view just reached. When the ten entries are full the oldest is
// dropped, so that Zoom Out always goes back to the view before this one.
void TForm_Nembrix::ZoomHistoryPush() {
  TRACE("TForm_Nembrix::ZoomHistoryPush");
  ZoomView now{ZoomFactor, ViewOriginX, ViewOriginY};
  if (ZoomHistoryCount < 0) ZoomHistoryCount = 0;
  if (ZoomHistoryCount < kHistorySize) {
    ZoomHistory[ZoomHistoryCount++] = now;
    return;
  }
  for (int i = 0; i + 1 < kHistorySize; ++i) ZoomHistory[i] = ZoomHistory[i + 1];
  ZoomHistory[kHistorySize - 1] = now;
  ZoomHistoryCount = kHistorySize;
}

// Back to the view before the last recorded zoom-in; the home view after the first.
void TForm_Nembrix::zoomHistoryPop() {
  TRACE("TForm_Nembrix::zoomHistoryPop");
  int n = ZoomHistoryCount;
  if (n <= 0) return;
  ZoomView back = n == 1 ? ZoomView{1.0, 0.0, 0.0} : ZoomHistory[std::min(n, kHistorySize) - 2];
  ZoomFactor = back.Zoom;
  ViewOriginX = back.OriginX;
  ViewOriginY = back.OriginY;
  ZoomHistoryCount = n - 1;
}

// ---------------------------------------------------------------- handlers

// Leaves an armed zoom window and puts its tip back to the menu tip.
void TForm_Nembrix::zoomTipReset() {
  TRACE("TForm_Nembrix::zoomTipReset");
  zoomwin = 0;
  const std::string& tip = StaticText4->Caption();
  if (tip == AttributeObject.MessageTable[TipZoomWindowFirstPoint] ||
      tip == AttributeObject.MessageTable[TipZoomWindowFirstPointToo])
    StaticText4->SetCaption(AttributeObject.MessageTable[TipSelectMenuCommand]);
}

void TForm_Nembrix::Factor1Click(TObject*) {
  TRACE("TForm_Nembrix::Factor1Click");
  zoomTipReset();
  ZoomFactor = std::min(ZoomFactor * kZoomStep, kZoomCap);
  ViewChangeRedraw(false, true);
}

void TForm_Nembrix::ZoomExtentClick(TObject*) {
  TRACE("TForm_Nembrix::ZoomExtentClick");
  zoomTipReset();
  double w = WorkWidth, h = WorkHeight;
  if (!Converter.MetricUnits) {
    w *= 2.54;
    h *= 2.54;
  }
  double fx = double(ClientWidth() - ScrollBar2->Width()) / (w * PixelsPerCm);
  double fy = double(ClientHeight() - ScrollBar1->Height()) / (h * PixelsPerCm);
  // A work area without width or height has no extent: keep the zoom.
  if (std::isfinite(fx) && std::isfinite(fy) && fx > 0.0 && fy > 0.0) {
    ZoomFactor = fx < fy ? fx : fy;
    ViewOriginX = 0.0;
    ViewOriginY = 0.0;
  }
  ViewChangeRedraw(false, true);
}

void TForm_Nembrix::Unzoom1Click(TObject*) {
  TRACE("TForm_Nembrix::Unzoom1Click");
  if (ZoomFactor > 1.0) {
    zoomHistoryPop();
  } else {
    zoomTipReset();
    ZoomFactor = std::max(ZoomFactor * kZoomOutStep, kZoomFloor);
  }
  ViewChangeRedraw(true, false);
}

void TForm_Nembrix::Reset1Click(TObject*) {
  TRACE("TForm_Nembrix::Reset1Click");
  ZoomFactor = 1.0;
  ViewOriginX = 0.0;
  ViewOriginY = 0.0;
  LastMoveZoomFactor = 1.0;
  LastMoveOriginX = 0.0;
  LastMoveOriginY = 0.0;
  ZoomHistoryClear();
  ViewChangeRedraw(true, false);
}

// Arms the zoom window: the command in progress is put aside in
// ZoomSavedFlags and resumed by the click engine once the window is taken.
void TForm_Nembrix::Window2Click(TObject*) {
  TRACE("TForm_Nembrix::Window2Click");
  Tag = 2;
  SavedTipText = StaticText4->Caption();
  if (oriset && drawline && !copyseg) eraseLineRubberBand();
  if (drawline && !oriset && !copyseg) drawline = 0;
  zoomwin = 1;
  StaticText4->SetCaption(AttributeObject.MessageTable[TipZoomWindowFirstPointToo]);
  for (int i = 0; i < 24; ++i) {
    ZoomSavedFlags[i] = this->*kZoomSavedBytes[i];
    if (i != kZoomSavedOriset) this->*kZoomSavedBytes[i] = 0;
  }
}

// ---------------------------------------------------------------- redraw

// The rubber band of a line in progress, drawn again in the background colour
// where it was drawn (its anchor moved with the scroll since it was taken).
void TForm_Nembrix::eraseLineRubberBand() {
  TRACE("TForm_Nembrix::eraseLineRubberBand");
  TCanvas* c = Canvas();
  c->Pen.Color = pencolorfunc(this, clBtnFace, 1);
  c->MoveTo(LastPointPixelX - (ScrollX - LastPointScrollX), LastPointPixelY - (ScrollY - LastPointScrollY));
  c->LineTo(FirstPointPixelX, FirstPointPixelY);
}

// Puts the rubber band's anchor on the last point placed, at the new view.
// Returns false when no point of the line was placed yet.
bool TForm_Nembrix::reanchorLine() {
  TRACE("TForm_Nembrix::reanchorLine");
  const DrawingObject* r = nullptr;
  if (LinePointCount < 1) return false;
  if (LinePointCount == 1 && objnum >= 0 && objnum < Capacity) r = &std::as_const(ObjectArray)[objnum];
  if (LinePointCount >= 2 && objnum >= 1 && objnum <= Capacity) r = &std::as_const(ObjectArray)[objnum - 1];
  if (!r) return false;
  double bx = (LinePointCount == 1 ? r->X1 : r->X2) * Converter.PixelsPerUnit;
  double by = (LinePointCount == 1 ? r->Y1 : r->Y2) * Converter.PixelsPerUnit;
  LastPointPixelX = roundToPixel((bx - ViewOriginX) * ZoomFactor) - ScrollX;
  LastPointPixelY = roundToPixel((by - ViewOriginY) * ZoomFactor) - ScrollY;
  LastPointScrollX = ScrollX;
  LastPointScrollY = ScrollY;
  return true;
}

void TForm_Nembrix::drawMarkers(TColor color) {
  TRACE("TForm_Nembrix::drawMarkers");
  Canvas()->Pen.Color = color;
  if (Marker1X >= 0.0) DrawObject.Marking(Marker1X, Marker1Y);
  if (Marker2X >= 0.0) DrawObject.Marking(Marker2X, Marker2Y);
}

void TForm_Nembrix::ViewChangeRedraw(bool clearFirst, bool pushHistory) {
  TRACE("TForm_Nembrix::ViewChangeRedraw");
  WorkWidthPixels = workSidePixels(WorkWidth, PixelsPerCm, ZoomFactor);
  WorkHeightPixels = workSidePixels(WorkHeight, PixelsPerCm, ZoomFactor);
  if (clearFirst) {
    Canvas()->Brush.Color = pencolorfunc(this, clBtnFace, 1);
    Canvas()->FillRect(0, 0, ScrollBar2->Left(), ScrollBar1->Top());
  }
  fullRepaint();
  drawMarkers(clGreen);
  Canvas()->Pen.Color = pencolorfunc(this, clRed, 0);
  if (pushHistory) ZoomHistoryPush();
  if (oriset && drawline && !copyseg) {
    eraseLineRubberBand();
    if (!reanchorLine()) return;
  }
  MseMovedfunc(MouseX, MouseY);
}
