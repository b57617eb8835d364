#include "commands/Form_PointParameters.h"

TForm_PointParameters* Form_PointParameters = nullptr;

TForm_PointParameters::TForm_PointParameters() {
  Form_PointParameters = this;
  SetCaption("Point Parameters");
  Lbl_X = new TLabel(this);
  Lbl_X->SetBounds(16, 16, 110, 20);
  Lbl_Y = new TLabel(this);
  Lbl_Y->SetBounds(16, 44, 110, 20);
}
