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
  // Shared rather than copied: the slot reads the drawing's records until
  // either changes, and the idle beat after the edit gives the slot its own
  // copy (PrepareDrawingChange), so the edit itself copies no record.
  ShareDrawingWithUndoSlot(s, f.objnum);
  f.UndoObjectCounts[s] = f.objnum;
  f.UndoRoutCounts[s] = f.tracecnt;
}
