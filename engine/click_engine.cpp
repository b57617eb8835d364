// The click engine: the next step of the armed command at each left click.
#include "app/Nembrix1.h"
#include "model/NembrixAttributeClass.h"
#include "model/Trace.h"

void TForm_Nembrix::MseDwnClkEventfunc(int32_t X, int32_t Y) {
  TRACE("TForm_Nembrix::MseDwnClkEventfunc");
  // Every click ends with the mouse-move update and a full repaint.
  MseMovedfunc(X, Y);
  RepaintGuard = 1;
  AttributeObject.UpdateFillExtArea();
  RepaintGuard = 0;
}
