// Rotate and mirror: picking by object or window and the completing click.
#include "app/Nembrix1.h"

// Empty until its command is built: picks the object to mirror or rotate.
TForm_Nembrix::ClickFlow TForm_Nembrix::mirrorSegmentStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: picks the objects inside the window to mirror or rotate.
TForm_Nembrix::ClickFlow TForm_Nembrix::mirrorWindowStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: mirrors about the clicked line, or completes the rotation.
TForm_Nembrix::ClickFlow TForm_Nembrix::mirrorSupportStep(int32_t&, int32_t&) { return ClickFlow::Go; }
