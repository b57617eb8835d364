// The undo ring's restore: Edit > Undo brings back the snapshot before the last
// one. Ten slots; walking back fills the slots left behind with the oldest.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "app/Nembrix1.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"

namespace {

// Slot k (1 to 10) of the ring into another slot, all seven parts.
void copySlot(TForm_Nembrix& f, int from, int to) {
  const int a = from - 1, b = to - 1;
  CopyUndoSlot(a, b);
  f.UndoObjectCounts[b] = f.UndoObjectCounts[a];
  f.UndoRoutCounts[b] = f.UndoRoutCounts[a];
}

// Slot k of the ring into the live drawing.
void restoreSlot(TForm_Nembrix& f, int slot) {
  const int a = slot - 1;
  ObjectArray.CopyFrom(UndoObjectArrays[a]);
  f.objnum = f.UndoObjectCounts[a];
  RoutArray.CopyFrom(UndoRoutArrays[a]);
  f.tracecnt = f.UndoRoutCounts[a];
  std::memcpy(InRoutFlags, UndoInRoutFlags[a], sizeof InRoutFlags);
  std::memcpy(RoutNumbers, UndoRoutNumbers[a], sizeof RoutNumbers);
  std::memcpy(LastEditFlags, UndoLastEditFlags[a], sizeof LastEditFlags);
}

}  // namespace

// A copy, move or rotation in progress has appended working copies.
bool TForm_Nembrix::workingCopiesLive() const {
  return (copyseg && copysegsel && !protrusion && !offsetauto && !mergesel) || (rotateseg && mirrorsegsel);
}

// Working copies are dropped first, as Escape does, so the undo takes back a
// completed change and never restores under selections that no longer match.
void TForm_Nembrix::Undo2Click(TObject*) {
  TRACE("TForm_Nembrix::Undo2Click");
  if (workingCopiesLive()) {
    int escape = 27;
    EscKeyPressfunc(escape);
  }
  UndoClkfunc();
}

void TForm_Nembrix::UndoClkfunc() {
  TRACE("TForm_Nembrix::UndoClkfunc");
  // A merged drawing waiting for its place is not undone under it.
  if (mergesel) return;
  const int s = UndoSlot;
  if (s >= 1 && s <= 10 && UndoLevels > 0) {
    const int previous = s == 1 ? 10 : s - 1;
    const int next = s == 10 ? 1 : s + 1;
    restoreSlot(*this, previous);
    copySlot(*this, next, s);
    UndoSlot = previous;
    --UndoLevels;
  } else {
    // Nothing older is kept: the drawing stays as it is.
    Beep();
  }
  resumeLineChain();
  fullRepaint();
}

// An undo inside a line chain takes back its last segment: the chain then
// goes on from the end of the segment before, or from its first point once
// none is left, and the rubber band and the mark start from there too, as
// the next segment will.
void TForm_Nembrix::resumeLineChain() {
  TRACE("TForm_Nembrix::resumeLineChain");
  if (!(drawline && oriset && !copyseg) || objnum < 0 || objnum >= Capacity) return;
  // An undo past the chain's first segment leaves the chain its first point.
  if (LineChainFirstObject > objnum) LineChainFirstObject = objnum;
  const int32_t segments = objnum - std::max(LineChainFirstObject, 0);
  if (segments <= 0) {
    ObjectArray[objnum].X1 = LineChainStartX;
    ObjectArray[objnum].Y1 = LineChainStartY;
  }
  LinePointCount = segments + 1;
  reanchorLine();
  // A mark where the chain no longer reaches is put out.
  const DrawingObject& r = std::as_const(ObjectArray)[segments > 0 ? objnum - 1 : objnum];
  const double endX = (segments > 0 ? r.X2 : r.X1) * Converter.PixelsPerUnit;
  const double endY = (segments > 0 ? r.Y2 : r.Y1) * Converter.PixelsPerUnit;
  if (Marker1X >= 0.0 && (std::fabs(Marker1X - endX) > 0.5 || std::fabs(Marker1Y - endY) > 0.5))
    Marker1X = Marker1Y = -1.0;
}
