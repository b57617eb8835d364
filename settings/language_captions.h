// The captions a language switch writes besides the main menu's (those are on
// its rows, app/main_menu.cpp): the numeric parameter windows, the custom
// values' texts, the key legend, the option panel and the windows captioned
// from the message table. Each function writes its controls in the given
// language (0 English, 1 French, 2 Spanish).
#pragma once

class TForm_Nembrix;

namespace language {

// The line, point, circle, parabola and Input Parameters windows that exist;
// the length and radius labels in the unit in force; the configuration
// window's close button.
void WriteParameterWindowCaptions(int language, bool imperial);
// The custom work size, drill and depth known to the Input Parameters window,
// as texts in the unit in force. The Machine menu's own captions come from
// TForm_Nembrix::showMachineSettings.
void WriteCustomValueTexts(const TForm_Nembrix& f, bool imperial);
// The key legend under the drawing.
void WriteLegend(TForm_Nembrix& f, int language);
// The page setup, material and colour windows, from the message table.
void WriteSlotCaptions();
// The option panel's labels and snap boxes; the parabola label from the table.
void WriteOptionPanelCaptions(TForm_Nembrix& f, int language);

}  // namespace language
