#include "commands/Form_ParabolicParameters.h"

TForm_ParabolicParameters* Form_ParabolicParameters = nullptr;

TForm_ParabolicParameters::TForm_ParabolicParameters() {
  Form_ParabolicParameters = this;
  SetCaption("Parabolic Parameters");
  Lbl_X = new TLabel(this);
  Lbl_X->SetBounds(16, 16, 110, 20);
  Lbl_Y = new TLabel(this);
  Lbl_Y->SetBounds(16, 44, 110, 20);
}
