// The 200 ms housekeeping beat.
#include "app/Nembrix1.h"

void TForm_Nembrix::TimerEvent(TObject*) {
  LayoutStatusAndPanels();
}
