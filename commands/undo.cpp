// The undo ring's restore: Edit > Undo brings back the snapshot before the last
// one. Ten slots; walking back fills the slots left behind with the oldest.
#include <cstring>

#include "app/Nembrix1.h"
#include "model/NembrixAttributeClass.h"
#include "model/Trace.h"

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
  fullRepaint();
}
