// Rout automatically: chains the connected objects from the clicked one.
#include "app/Nembrix1.h"

// Empty until its command is built: routs the chain of connected objects from the clicked one.
TForm_Nembrix::ClickFlow TForm_Nembrix::routProfilStep(int32_t&, int32_t&) { return ClickFlow::Go; }
