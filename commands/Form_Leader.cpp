#include "commands/Form_Leader.h"

TForm_Leader* Form_Leader = nullptr;

TForm_Leader::TForm_Leader() {
  Form_Leader = this;
  SetCaption("Leader");
}
