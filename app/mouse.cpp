// Mouse movement over the drawing area (read-out, rubber bands, previews,
// nearest object and grid node, cursor shape) and the mouse buttons.
#include <cmath>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "model/ComputeClass.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"

// Entry point for mouse-move events. All the work happens in MseMovedfunc.
void TForm_Nembrix::MseMoved(TObject*, TShiftState, int X, int Y) {
  TRACE("TForm_Nembrix::MseMoved");
  MseMovedfunc(X, Y);
  // Runs after every call to MseMovedfunc, including the calls that return early because the
  // cursor did not move.
  ComputeObject.endofmousemove();
}

namespace {

// Sets the pen, then draws one line. The callers use it in pairs: first in the background colour
// over the old position to erase it, then in the pen colour at the new position.
void segment(TCanvas& c, TColor colour, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  c.Pen.Color = colour;
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

// Machine units to window pixels at the current zoom: trunc, zoom, round.
int32_t distanceToPixels(double d, double zoom) {
  // NaN and infinity become 2e9, and finite values are clamped to ±2e9 before trunc. For example,
  // d = 12.7 at zoom 2 gives 12, then 24 after RoundHalfAway, which MachToPix then converts.
  double units = std::trunc(std::isfinite(d) ? std::fmax(std::fmin(d, 2e9), -2e9) : 2e9);
  return Converter.MachToPix(RoundHalfAway(units * zoom));
}

}  // namespace

// Records the previous and current cursor positions, then draws the active rubber band, window
// band or preview. It redraws the drawing over that feedback, then measures the nearest object and
// grid node to choose the cursor shape.
void TForm_Nembrix::MseMovedfunc(int32_t X, int32_t Y) {
  TRACE("TForm_Nembrix::MseMovedfunc");
  PreviousMouseX = MouseX;
  PreviousMouseY = MouseY;
  MouseX = X;
  MouseY = Y;

  // The same position again: only a rubber band in progress needs the move.
  if (X == PreviousMouseX && Y == PreviousMouseY && !StartupRepaintPhase) {
    bool lineBand = drawline && !copyseg;
    // A line band in copy mode draws nothing in drawLineRubberBand. So only a plain line band, or
    // a circle band whose first point is set, carries on.
    if (!(oriset && (lineBand || drawcircle))) return;
  }

  // The last work-area pixel before scrolling. The checks below compare the cursor against it with
  // the scroll subtracted.
  const int32_t right = RoundHalfAway(WorkWidthPixels - 1 - ViewOriginX * ZoomFactor);
  const int32_t bottom = RoundHalfAway(WorkHeightPixels - 1 - ViewOriginY * ZoomFactor);
  // Both flags are cleared on every move and set again only by what follows.
  LiveFeedbackDrawn = 0;
  CursorBeyondWorkArea = 0;

  // Each preview needs the second-point phase (pasteseg, oriset and drawline) on top of its own
  // mode flags. All three are recomputed from scratch on every move.
  MergePreviewActive = copyseg && drawline && mergesel && oriset && pasteseg;
  CopyPreviewActive = copyseg && copysegsel && pasteseg && drawline && oriset;
  RotatePreviewActive = rotateseg && mirrorsegsel && pasteseg && drawline && oriset;
  if (MergePreviewActive || CopyPreviewActive || RotatePreviewActive) LiveFeedbackDrawn = 1;

  // Crossing out of the work area sets the flag. Moving back in from beyond its edge calls
  // AskFocusBack on that one move.
  if (X > right - ScrollX || Y > bottom - ScrollY)
    CursorBeyondWorkArea = 1;
  else if (PreviousMouseX > right - ScrollX || PreviousMouseY > bottom - ScrollY)
    AskFocusBack();

  AttributeObject.UpdateDisplayOfCursorPosition(X, Y);

  if (oriset) {
    LiveFeedbackDrawn = 1;
    if (drawline) drawLineRubberBand(X, Y);
    if (drawcircle) drawCircleRubberBand(X, Y, right, bottom);
  } else {
    RubberBandRadius = 0.0;
  }

  // The window band is drawn for any of these modes once winchk and its first corner (winoriset)
  // are set, or for a zoom window with its first corner set.
  bool windowArmed = eraseseg || copyseg || mirrorseg || rotateseg || routprofsemiauto || scalesel || modify ||
                     eraserout || protrusion || offsetauto;
  if ((windowArmed && winchk && winoriset) || (zoomwin && winoriset)) {
    LiveFeedbackDrawn = 1;
    drawWindowRubberBand(X, Y);
  }

  if (MergePreviewActive) MveMergeObjfunc(X, Y);
  if (CopyPreviewActive) MveCopyObjfunc(X, Y);
  if (RotatePreviewActive) MveRotateObjfunc(X, Y);

  // The drawing goes back over the feedback, under the arrows and the grid.
  if (LiveFeedbackDrawn) DrawObject.AllObjectsUnderOverlays(ShowRoutArrow, GridVisible, GridSpacing);

  // While the cursor is outside the area or a preview is following it, the region outside the work
  // area is refilled; otherwise only the border is.
  if (CursorBeyondWorkArea || MergePreviewActive || CopyPreviewActive || RotatePreviewActive)
    AttributeObject.UpdateFillExtArea();
  else
    AttributeObject.UpdateBorder();

  // Runs before the grid distance below, which reads GridNodePixelX and GridNodePixelY.
  ComputeObject.ClosestGridPoint(X, Y, GridSpacing);
  findNearestObjects(X, Y);

  if (GridVisible && snapgrid) {
    double dx = X - GridNodePixelX, dy = Y - GridNodePixelY;
    // For example, an offset of 3 by 4 pixels at zoom 4 gives 5 × 2 = 10. That value replaces the
    // object distance only if it is smaller.
    int32_t g = RoundHalfAway(std::sqrt(dx * dx + dy * dy) * std::sqrt(ZoomFactor));
    if (g < NearestObjectDistance) NearestObjectDistance = g;
  }

  // Within 5 pixels of an object or grid node, with snap on, the cursor becomes a cross.
  if (NearestObjectDistance < 5 && snapon)
    AttributeObject.CursorTurnToCross();
  else
    AttributeObject.CursorTurnToDrag();

  // Records the view in which this move was drawn.
  LastMoveZoomFactor = ZoomFactor;
  LastMoveOriginX = ViewOriginX;
  LastMoveOriginY = ViewOriginY;
  LastMoveScrollX = ScrollX;
  LastMoveScrollY = ScrollY;

  TCanvas& c = *Canvas();
  c.Pen.Color = clGreen;
  // Both markers are drawn green on every move, and then the pen returns to the normal red.
  DrawObject.Marking(Marker1X, Marker1Y);
  DrawObject.Marking(Marker2X, Marker2Y);
  c.Pen.Color = draw::NormalRed();
}

// Converts the window pixel to a drawing pixel (add the scroll, divide by the zoom, add the view
// origin) and then to machine units. The index found by the rout-inclusive search is copied out
// before the second search runs.
void TForm_Nembrix::findNearestObjects(int32_t X, int32_t Y) {
  double bx = (X + ScrollX) / ZoomFactor + ViewOriginX;
  double by = (Y + ScrollY) / ZoomFactor + ViewOriginY;
  int32_t mx = Converter.PixToMachDbl(bx), my = Converter.PixToMachDbl(by);
  double withRout = ComputeObject.MinimumDistanceConsideringAllObjectsInclRout(mx, my, 1);
  NearestRoutObjectDistance = distanceToPixels(withRout, ZoomFactor);
  NearestRoutObjectIndex = NearestObjectIndex;
  double plain = ComputeObject.MinimumDistanceConsideringAllObjects(mx, my, 1);
  NearestObjectDistance = distanceToPixels(plain, ZoomFactor);
}

// Erases the old segment from the last point to the previous cursor position, then draws the new
// one. The last point is shifted by any scrolling done since it was set. In copy mode only the
// remembered cursor position is updated.
void TForm_Nembrix::drawLineRubberBand(int32_t X, int32_t Y) {
  TCanvas& c = *Canvas();
  if (!copyseg) {
    int32_t ax = LastPointPixelX - (ScrollX - LastPointScrollX);
    int32_t ay = LastPointPixelY - (ScrollY - LastPointScrollY);
    segment(c, draw::Background(), ax, ay, FirstPointPixelX, FirstPointPixelY);
    segment(c, KeepOutOn ? draw::Mapped(clHighlight, 0) : draw::NormalRed(), ax, ay, X, Y);
  }
  FirstPointPixelX = X;
  FirstPointPixelY = Y;
}

// Each of the four sides is erased at its old length and redrawn to the new corner. The fixed
// corner is shifted by any scrolling done since it was set.
void TForm_Nembrix::drawWindowRubberBand(int32_t X, int32_t Y) {
  TCanvas& c = *Canvas();
  const TColor back = draw::Background(), pen = draw::NormalRed();
  int32_t cx = WindowCornerPixelX - (ScrollX - LastPointScrollX);
  int32_t cy = WindowCornerPixelY - (ScrollY - LastPointScrollY);
  int32_t px = FirstPointPixelX, py = FirstPointPixelY;
  segment(c, back, cx, cy, px, cy);
  segment(c, pen, cx, cy, X, cy);
  segment(c, back, cx, cy, cx, py);
  segment(c, pen, cx, cy, cx, Y);
  segment(c, back, cx, py, px, py);
  segment(c, pen, cx, Y, X, Y);
  segment(c, back, px, cy, px, py);
  segment(c, pen, X, cy, X, Y);
  // The new corner is the one that the next move erases.
  FirstPointPixelX = X;
  FirstPointPixelY = Y;
}

// The circle from the last point to the cursor (or the grid node under grid
// snap), erased and drawn again as the cursor moves, then the frame.
void TForm_Nembrix::drawCircleRubberBand(int32_t X, int32_t Y, int32_t right, int32_t bottom) {
  TCanvas& c = *Canvas();
  double cx = (LastPointPixelX + ScrollX) / ZoomFactor + ViewOriginX;
  double cy = (LastPointPixelY + ScrollY) / ZoomFactor + ViewOriginY;
  int32_t mcx = Converter.PixToMachDbl(cx), mcy = Converter.PixToMachDbl(cy);
  auto drawCircle = [&](double radius) {
    // The centre fields are set after the converter call, so they hold mcx and mcy whatever that
    // call wrote.
    Converter.PixelToMachineDouble(0, 0, 0, 0, 0, 0, radius, 0, 360, ObjectType::Circle);
    MachineScratchRecord.X3 = mcx;
    MachineScratchRecord.Y3 = mcy;
    const DrawPass drawing(DrawPass::DrawOnly);
    DrawObject.Circle(MachineScratchRecord);
  };
  // A radius of zero means no circle has been drawn yet, so there is nothing to erase.
  if (RubberBandRadius != 0.0) {
    c.Pen.Color = draw::Background();
    drawCircle(RubberBandRadius);
  }
  c.Pen.Color = KeepOutOn ? draw::Mapped(clHighlight, 0) : draw::NormalRed();
  double fx = (X + ScrollX) / ZoomFactor + ViewOriginX, fy = (Y + ScrollY) / ZoomFactor + ViewOriginY;
  if (snapgrid && snapon) {
    ComputeObject.ClosestGridPoint(X, Y, GridSpacing);
    fx = (GridNodeX + ScrollX) / ZoomFactor + ViewOriginX;
    fy = (GridNodeY + ScrollY) / ZoomFactor + ViewOriginY;
  }
  // The squared distance is truncated before the square root: dx 3.2 and dy 4 give 26.24,
  // truncated to 26, so r ≈ 5.099. A cursor exactly on the centre gives zero and draws nothing.
  double r2 = std::trunc((cx - fx) * (cx - fx) + (cy - fy) * (cy - fy));
  if (r2 != 0.0) {
    double r = std::sqrt(r2);
    drawCircle(r);
    RubberBandCircle = MachineScratchRecord;
    FirstPointPixelX = X;
    FirstPointPixelY = Y;
    // If the new circle passes the work-area edge, the flag is set. If the old circle passed it
    // but the new one fits, AskFocusBack is called.
    if (cx + r > right || cy + r > bottom)
      CursorBeyondWorkArea = 1;
    else if (cx + RubberBandRadius > right || cy + RubberBandRadius > bottom)
      AskFocusBack();
    RubberBandRadius = r;
  }
  // The frame is drawn last, so it stays on top of the circle.
  drawAreaFrame();
}

void TForm_Nembrix::drawAreaFrame() {
  TCanvas& c = *Canvas();
  // The client area without the two scroll bars.
  int32_t W = ClientWidth() - ScrollBar2->Width(), H = ClientHeight() - ScrollBar1->Height();
  c.Pen.Color = clBtnShadow;
  c.MoveTo(0, 0);
  c.LineTo(0, H - 1);
  c.LineTo(W - 1, H - 1);
  c.MoveTo(0, 0);
  c.LineTo(W - 1, 0);
  c.LineTo(W - 1, H - 1);
  if (StatusLinesVisible) {
    c.MoveTo(0, StaticText2->Top() - 1);
    c.LineTo(W - 1, StaticText2->Top() - 1);
  }
}

// ---------------------------------------------------------------- buttons

void TForm_Nembrix::MseDwnClkEvent(TObject*, TMouseButton button, TShiftState, int X, int Y) {
  TRACE("TForm_Nembrix::MseDwnClkEvent");
  // The property panel is redrawn on every button press while it or Edit1 is shown.
  if (PropertiesPanelVisible || Edit1->Visible()) {
    // Hide, then show again, every control of the panel, keeping the texts.
    ShowPropertyLines(false);
    ShowPropertyLines(true);
  }
  // The right button goes through the Escape handler with this key value.
  int key = 27;
  PropertiesDrawMode = 0;
  switch (button) {
    case TMouseButton::mbLeft: MseDwnClkEventfunc(X, Y); break;
    case TMouseButton::mbMiddle: MseDwnClkEventObjPropfunc(X, Y); break;
    case TMouseButton::mbRight: EscKeyPressfunc(key); break;
  }
}
