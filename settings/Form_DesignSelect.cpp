#include "settings/Form_DesignSelect.h"

TForm_DesignSelect* Form_DesignSelect = nullptr;

TForm_DesignSelect::TForm_DesignSelect() {
  Form_DesignSelect = this;
  SetCaption("Material Selection");
}
