// Scale by object or by window.
#include "app/Nembrix1.h"

// Empty until its command is built: scales the picked object by the typed factor.
TForm_Nembrix::ClickFlow TForm_Nembrix::scaleSegmentStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: scales the objects inside the window by the typed factor.
TForm_Nembrix::ClickFlow TForm_Nembrix::scaleWindowStep(int32_t&, int32_t&) { return ClickFlow::Go; }
