// The modes of the Input Parameters box: what its Continue and close do for
// the command or setting the main window has pending. The start-up gives them
// to the box (Install), which knows nothing of who opens it.
#pragma once
#include <cstdint>

class TForm_InputParameter;

namespace input_modes {

// Continue and close for the mode in force: the scale and protrusion factor,
// the Machine menu's work size, drill and depth, the rotation angle, the
// translation, the fillet radius (commands/input_parameter_modes.cpp).
void Continue(TForm_InputParameter& box);
void Close(TForm_InputParameter& box);
// Makes these the box's Continue and close.
void Install(TForm_InputParameter& box);

// The Machine menu settings typed in the box (commands/input_parameter_settings.cpp).
void ContinueWorkSize(TForm_InputParameter& box);
void ContinueDrill(TForm_InputParameter& box);
void ContinueDepth(TForm_InputParameter& box);
// Close of a pending setting: the tip before the entry comes back.
void CloseSetting(uint8_t& pending);

}  // namespace input_modes
