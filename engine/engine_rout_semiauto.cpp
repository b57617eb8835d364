// Rout semi-automatically: one object per click, or the objects of a window.
#include "app/Nembrix1.h"

// Empty until its command is built: routs the objects inside the window.
TForm_Nembrix::ClickFlow TForm_Nembrix::routSemiAutoWindowStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: adds the clicked object to the rout.
TForm_Nembrix::ClickFlow TForm_Nembrix::routProfilSemiAutoStep(int32_t&, int32_t&) { return ClickFlow::Go; }
