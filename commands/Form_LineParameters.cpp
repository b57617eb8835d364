#include "commands/Form_LineParameters.h"

TForm_LineParameters* Form_LineParameters = nullptr;

TForm_LineParameters::TForm_LineParameters() {
  Form_LineParameters = this;
  SetCaption("Line Parameters");
  Lbl_X = new TLabel(this);
  Lbl_X->SetBounds(16, 16, 110, 20);
  Lbl_Y = new TLabel(this);
  Lbl_Y->SetBounds(16, 44, 110, 20);
  Label1 = new TLabel(this);
  Label1->SetBounds(16, 84, 110, 20);
  Label2 = new TLabel(this);
  Label2->SetBounds(16, 112, 110, 20);
  Label4 = new TLabel(this);
  Label4->SetBounds(16, 152, 110, 20);
}
