#include "commands/Form_ParabolicParameters.h"

TForm_ParabolicParameters* Form_ParabolicParameters = nullptr;

TForm_ParabolicParameters::TForm_ParabolicParameters() {
  Form_ParabolicParameters = this;
  SetCaption("Parabolic Parameters");
}
