// Square or rectangle: two corners.
#include "app/Nembrix1.h"

// Empty until its command is built: takes a corner of the rectangle; the second builds it.
TForm_Nembrix::ClickFlow TForm_Nembrix::rectangleStep(int32_t&, int32_t&) { return ClickFlow::Go; }
