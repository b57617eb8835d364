// Fillet: rounds the corner of two connected lines.
#include "app/Nembrix1.h"

// Empty until its command is built: puts a fillet of the fillet radius at the clicked corner.
TForm_Nembrix::ClickFlow TForm_Nembrix::filletStep(int32_t&, int32_t&) { return ClickFlow::Go; }
