// Keys of the main window.
#include "app/Nembrix1.h"
#include "model/Trace.h"

void TForm_Nembrix::EscKeyPress(TObject*, int& key, TShiftState) { EscKeyPressfunc(key); }

void TForm_Nembrix::EscKeyPressfunc(int&) { TRACE("TForm_Nembrix::EscKeyPressfunc"); }
