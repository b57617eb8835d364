#include "commands/Form_LineParameters.h"

TForm_LineParameters* Form_LineParameters = nullptr;

TForm_LineParameters::TForm_LineParameters() {
  Form_LineParameters = this;
  SetCaption("Line Parameters");
}
