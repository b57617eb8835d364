// The hatch window.
#pragma once
#include "vcl/vcl.h"

class TForm_Hatch : public TForm {
 public:
  TForm_Hatch();
};

extern TForm_Hatch* Form_Hatch;
