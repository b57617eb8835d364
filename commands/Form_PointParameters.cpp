#include "commands/Form_PointParameters.h"

TForm_PointParameters* Form_PointParameters = nullptr;

TForm_PointParameters::TForm_PointParameters() {
  Form_PointParameters = this;
  SetCaption("Point Parameters");
}
