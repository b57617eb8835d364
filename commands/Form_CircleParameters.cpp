#include "commands/Form_CircleParameters.h"

TForm_CircleParameters* Form_CircleParameters = nullptr;

TForm_CircleParameters::TForm_CircleParameters() {
  Form_CircleParameters = this;
  SetCaption("Circle Parameters");
}
