// The electrical symbols window.
#pragma once
#include "vcl/vcl.h"

class TForm_ElecSymb : public TForm {
 public:
  TForm_ElecSymb();
};

extern TForm_ElecSymb* Form_ElecSymb;
