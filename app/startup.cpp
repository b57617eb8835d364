// Start-up on the first show of the main window.
#include "app/Nembrix1.h"

void TForm_Nembrix::Initialize(TObject*) {
  LayoutStatusAndPanels();
}
