// Tab: a bridge left standing on the clicked rout.
#include "app/Nembrix1.h"

// Empty until its command is built: puts a tab on the clicked routed object.
TForm_Nembrix::ClickFlow TForm_Nembrix::tabStep(int32_t&, int32_t&) { return ClickFlow::Go; }
