#include "commands/Form_Hatch.h"

TForm_Hatch* Form_Hatch = nullptr;

TForm_Hatch::TForm_Hatch() {
  Form_Hatch = this;
  SetCaption("Hatch");
}
