// Mouse movement and mouse buttons in the drawing area.
#include "app/Nembrix1.h"

void TForm_Nembrix::MseMoved(TObject*, TShiftState, int X, int Y) {
  MouseX = X;
  MouseY = Y;
}

void TForm_Nembrix::MseDwnClkEvent(TObject*, TMouseButton, TShiftState, int, int) {}
