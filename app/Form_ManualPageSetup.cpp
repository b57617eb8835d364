#include "app/Form_ManualPageSetup.h"

TForm_ManualPageSetup* Form_ManualPageSetup = nullptr;

TForm_ManualPageSetup::TForm_ManualPageSetup() {
  Form_ManualPageSetup = this;
  SetCaption("Page Setup");
}
