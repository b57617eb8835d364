// Keys of the main window.
#include "app/Nembrix1.h"

void TForm_Nembrix::EscKeyPress(TObject*, int&, TShiftState) {}
