/*
 * Creates every window of the program by calling Application->CreateForm once per form, in a fixed
 * sequence. The main window comes first because its constructor fills AttributeObject.MessageTable
 * with the English texts. Later constructors, such as the page setup's SetCaptions, read their
 * captions from that table.
 */
#include "app/CreateForms.h"

#include "app/Form_ManualPageSetup.h"
#include "app/Nembrix1.h"
#include "commands/Form_3DRendering.h"
#include "commands/Form_CircleParameters.h"
#include "commands/Form_ElecSymb.h"
#include "commands/Form_Hatch.h"
#include "commands/Form_InputParameter.h"
#include "commands/input_parameter_modes.h"
#include "commands/Form_Leader.h"
#include "commands/Form_LineParameters.h"
#include "commands/Form_ParabolicParameters.h"
#include "commands/Form_Pocket.h"
#include "commands/Form_PointParameters.h"
#include "commands/Form_Text.h"
#include "settings/Form_ColourSelect.h"
#include "settings/Form_ConfigPanel.h"
#include "settings/Form_DesignSelect.h"

void CreateAllForms() {
  Application->CreateForm(Form_Nembrix);
  Application->CreateForm(Form_CircleParameters);
  Application->CreateForm(Form_LineParameters);
  Application->CreateForm(Form_ParabolicParameters);
  Application->CreateForm(Form_PointParameters);
  Application->CreateForm(Form_InputParameter);
  // Install takes the input-parameter form by reference, so it must run after CreateForm has
  // constructed that form and Form_InputParameter points to it.
  input_modes::Install(*Form_InputParameter);
  Application->CreateForm(Form_DesignSelect);
  Application->CreateForm(Form_ColourSelect);
  Application->CreateForm(Form_ManualPageSetup);
  Application->CreateForm(Form_ConfigPanel);
  Application->CreateForm(Form_Pocket);
  Application->CreateForm(Form_3DRendering);
  Application->CreateForm(Form_Text);
  Application->CreateForm(Form_ElecSymb);
  Application->CreateForm(Form_Leader);
  Application->CreateForm(Form_Hatch);
}
