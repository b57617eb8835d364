// Pockets: circular, contour, contour of revolution and the zig-zag zone.
#include "app/Nembrix1.h"

// Empty until its command is built: fills the clicked circle with a circular pocket.
TForm_Nembrix::ClickFlow TForm_Nembrix::circularPocketStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: fills the clicked contour with a contour pocket.
TForm_Nembrix::ClickFlow TForm_Nembrix::contourPocketStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: the contour of revolution, which no entry arms.
TForm_Nembrix::ClickFlow TForm_Nembrix::revolutionContourStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: fills the window with a zig-zag pocket.
TForm_Nembrix::ClickFlow TForm_Nembrix::zigZagPocketStep(int32_t&, int32_t&) { return ClickFlow::Go; }
