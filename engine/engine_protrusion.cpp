// Protrusion: the focus point, then the object or the window to protrude.
#include "app/Nembrix1.h"

// Empty until its command is built: takes the focus point of the protrusion.
TForm_Nembrix::ClickFlow TForm_Nembrix::protrudeFocusPointStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: protrudes the picked object about the focus.
TForm_Nembrix::ClickFlow TForm_Nembrix::protrudeSegmentStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: protrudes the objects inside the window about the focus.
TForm_Nembrix::ClickFlow TForm_Nembrix::protrudeWindowStep(int32_t&, int32_t&) { return ClickFlow::Go; }
