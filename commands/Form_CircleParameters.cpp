#include "commands/Form_CircleParameters.h"

TForm_CircleParameters* Form_CircleParameters = nullptr;

TForm_CircleParameters::TForm_CircleParameters() {
  Form_CircleParameters = this;
  SetCaption("Circle Parameters");
  Lbl_X = new TLabel(this);
  Lbl_X->SetBounds(16, 16, 110, 20);
  Lbl_Y = new TLabel(this);
  Lbl_Y->SetBounds(16, 44, 110, 20);
  Lbl2_X = new TLabel(this);
  Lbl2_X->SetBounds(16, 84, 110, 20);
  Lbl2_Y = new TLabel(this);
  Lbl2_Y->SetBounds(16, 112, 110, 20);
  Lbl_Radius = new TLabel(this);
  Lbl_Radius->SetBounds(16, 152, 110, 20);
}
