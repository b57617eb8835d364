#include "commands/Form_ElecSymb.h"

TForm_ElecSymb* Form_ElecSymb = nullptr;

TForm_ElecSymb::TForm_ElecSymb() {
  Form_ElecSymb = this;
  SetCaption("Electrical Symbols");
}
