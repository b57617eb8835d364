// Attributes and rout erasing, by object or by window.
#include "app/Nembrix1.h"

// Empty until its command is built: gives the picked object the current drill diameter and depth.
TForm_Nembrix::ClickFlow TForm_Nembrix::modifyObjectStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: drops the rout element of the picked object.
TForm_Nembrix::ClickFlow TForm_Nembrix::eraseRoutObjectStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: gives the objects inside the window the current attributes.
TForm_Nembrix::ClickFlow TForm_Nembrix::modifyWindowStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: drops the rout elements of the objects inside the window.
TForm_Nembrix::ClickFlow TForm_Nembrix::eraseRoutWindowStep(int32_t&, int32_t&) { return ClickFlow::Go; }
