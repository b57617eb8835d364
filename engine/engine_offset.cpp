// Automatic contour offset by clicks: object by object or by window.
#include "app/Nembrix1.h"

// Empty until its command is built: takes the focus point of the offset window.
TForm_Nembrix::ClickFlow TForm_Nembrix::offsetAutoFocusPointStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: offsets the clicked object by the tool radius.
TForm_Nembrix::ClickFlow TForm_Nembrix::offsetAutoSegmentStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: offsets the objects inside the window.
TForm_Nembrix::ClickFlow TForm_Nembrix::offsetAutoWindowStep(int32_t&, int32_t&) { return ClickFlow::Go; }
