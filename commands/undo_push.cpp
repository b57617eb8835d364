// The push of the undo ring: a snapshot of the drawing into the next of ten
// slots.
#include "app/Nembrix1.h"
#include "model/DrawObjectClass.h"
#include "model/core/Trace.h"

void DrawObjectClass::Undo() {
  TRACE("DrawObjectClass::Undo");
  if (Form_Nembrix == nullptr) return;
  TForm_Nembrix& f = *Form_Nembrix;
  int32_t slot = f.UndoSlot + 1;
  if (slot < 1 || slot > 10) slot = 1;
  f.UndoSlot = slot;
  // The ring keeps nine steps back from the newest snapshot.
  if (f.UndoLevels < 9) ++f.UndoLevels;
  const int s = slot - 1;
  CopyDrawingToUndoSlot(s, f.objnum, true);
  f.UndoObjectCounts[s] = f.objnum;
  f.UndoRoutCounts[s] = f.tracecnt;
}
