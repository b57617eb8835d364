// F9: repeats the last translation, rotation or protrusion.
#include "app/Nembrix1.h"
#include "model/NembrixAttributeClass.h"
#include "model/Trace.h"
#include "texts/MessageSlots.h"

// The repeats come with the transforms they repeat; until one is set there is
// nothing to redo.
void TForm_Nembrix::RedoClkfunc() {
  TRACE("TForm_Nembrix::RedoClkfunc");
  Beep();
  ShowMessage(AttributeObject.MessageTable[NothingToRedo]);
  FocusReturnRequest = 1;
}
