#include "commands/Form_Pocket.h"

TForm_Pocket* Form_Pocket = nullptr;

TForm_Pocket::TForm_Pocket() {
  Form_Pocket = this;
  SetCaption("Pocket");
}
