// Break: the object to break, the cutting object, and break in window mode.
#include "app/Nembrix1.h"

// Empty until its command is built: chooses the object to break.
TForm_Nembrix::ClickFlow TForm_Nembrix::breakSegmentStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: breaks the chosen object where the clicked object crosses it.
TForm_Nembrix::ClickFlow TForm_Nembrix::breakSupportStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: switches the selection back to Segment for break.
TForm_Nembrix::ClickFlow TForm_Nembrix::breakSegModifyWinchkStep(int32_t&, int32_t&) { return ClickFlow::Go; }
