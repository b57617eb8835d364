// The two scroll bars and the mouse wheel: pixel offsets of the view, with the
// picture, the green markers and the command feedback moved to the new offset.
#include "app/Nembrix1.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"

namespace {
// A scroll bar runs over its own length less 48 pixels.
int scrollRange(int length) { return length > 48 ? length - 48 : 0; }

int clampPosition(int pos, int max) { return pos <= 0 ? 0 : (pos >= max ? max : pos); }
}  // namespace

void TForm_Nembrix::connectScrolling() {
  TRACE("TForm_Nembrix::connectScrolling");
  ScrollBar1->OnScroll = [this](TObject* s, TScrollCode c, int& p) { HoriScroll(s, c, p); };
  ScrollBar2->OnScroll = [this](TObject* s, TScrollCode c, int& p) { VertScroll(s, c, p); };
  OnMouseWheelDown = [this](TObject* s, TShiftState sh, int x, int y, bool& h) { MseWheelDown(s, sh, x, y, h); };
  OnMouseWheelUp = [this](TObject* s, TShiftState sh, int x, int y, bool& h) { MseWheelUp(s, sh, x, y, h); };
}

// Moves the view to a new offset on one axis: `offset` is ScrollX or ScrollY,
// `lastMove` its copy as at the last mouse move or scroll.
void TForm_Nembrix::scrollTo(int32_t& offset, int32_t& lastMove, int pos) {
  TRACE("TForm_Nembrix::scrollTo");
  int32_t old = offset;
  offset = pos;
  if (offset == lastMove) return;
  ScrollRedrawPending = 1;
  // The markers are erased where they were, at the old offset.
  offset = old;
  drawMarkers(pencolorfunc(this, clBtnFace, 1));
  offset = pos;
  linewindowcirclemousedrawfunc();
  AttributeObject.UpdateFillExtArea();
  lastMove = offset;
  drawMarkers(clGreen);
  Canvas()->Pen.Color = pencolorfunc(this, clRed, 0);
}

void TForm_Nembrix::HoriScroll(TObject*, TScrollCode, int& pos) {
  TRACE("TForm_Nembrix::HoriScroll");
  int max = scrollRange(ScrollBar1->Width());
  ScrollBar1->SetMax(max);
  pos = clampPosition(pos, max);
  scrollTo(ScrollX, LastMoveScrollX, pos);
}

void TForm_Nembrix::VertScroll(TObject*, TScrollCode, int& pos) {
  TRACE("TForm_Nembrix::VertScroll");
  int max = scrollRange(ScrollBar2->Height());
  ScrollBar2->SetMax(max);
  pos = clampPosition(pos, max);
  VertScrollfunc(pos);
}

void TForm_Nembrix::VertScrollfunc(int pos) {
  TRACE("TForm_Nembrix::VertScrollfunc");
  ScrollBar2->SetMax(scrollRange(ScrollBar2->Height()));
  scrollTo(ScrollY, LastMoveScrollY, pos);
}

// The wheel scrolls the vertical bar by the configured step, never past its ends.
void TForm_Nembrix::wheelStep(int delta) {
  TRACE("TForm_Nembrix::wheelStep");
  int max = scrollRange(ScrollBar2->Height());
  ScrollBar2->SetMax(max);
  long long pos = (long long)ScrollBar2->Position() + delta;
  int clamped = pos <= 0 ? 0 : (pos >= max ? max : int(pos));
  ScrollBar2->SetPosition(clamped);
  VertScrollfunc(clamped);
}

void TForm_Nembrix::MseWheelDown(TObject*, TShiftState, int, int, bool&) { wheelStep(WheelScrollIncrement); }

void TForm_Nembrix::MseWheelUp(TObject*, TShiftState, int, int, bool&) { wheelStep(-WheelScrollIncrement); }
