#include "commands/Form_Text.h"

TForm_Text* Form_Text = nullptr;

TForm_Text::TForm_Text() {
  Form_Text = this;
  SetCaption("Text");
}
