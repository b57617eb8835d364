// The selection window's first corner and erasing by object or by window.
#include "app/Nembrix1.h"

// Empty until its command is built: erases the picked object with its rout element.
TForm_Nembrix::ClickFlow TForm_Nembrix::eraseSegmentStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: places the first corner of a selection window.
TForm_Nembrix::ClickFlow TForm_Nembrix::windowOriginStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: erases every object inside the window.
TForm_Nembrix::ClickFlow TForm_Nembrix::eraseWindowStep(int32_t&, int32_t&) { return ClickFlow::Go; }
