// The zoom window: its two corners.
#include "app/Nembrix1.h"

// Empty until its command is built: places the first corner of the zoom window.
TForm_Nembrix::ClickFlow TForm_Nembrix::zoomOriginStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: zooms to the window and gives the interrupted command back.
TForm_Nembrix::ClickFlow TForm_Nembrix::zoomWindowStep(int32_t&, int32_t&) { return ClickFlow::Go; }
