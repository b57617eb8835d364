#include "settings/Form_ColourSelect.h"

TForm_ColourSelect* Form_ColourSelect = nullptr;

TForm_ColourSelect::TForm_ColourSelect() {
  Form_ColourSelect = this;
  SetCaption("Colour Selection");
}
