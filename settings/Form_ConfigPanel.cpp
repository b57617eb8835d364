#include "settings/Form_ConfigPanel.h"

TForm_ConfigPanel* Form_ConfigPanel = nullptr;

TForm_ConfigPanel::TForm_ConfigPanel() {
  Form_ConfigPanel = this;
  SetCaption("Configuration");
}
