#include "commands/Form_InputParameter.h"

TForm_InputParameter* Form_InputParameter = nullptr;

TForm_InputParameter::TForm_InputParameter() {
  Form_InputParameter = this;
  SetCaption("Input Parameters");
}
