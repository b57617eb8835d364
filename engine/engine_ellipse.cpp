// Ellipse: two corners of its box.
#include "app/Nembrix1.h"

// Empty until its command is built: takes a corner of the ellipse's box; the second builds it.
TForm_Nembrix::ClickFlow TForm_Nembrix::ellipseStep(int32_t&, int32_t&) { return ClickFlow::Go; }
