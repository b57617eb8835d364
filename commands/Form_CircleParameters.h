// The circle parameters window.
#pragma once
#include "vcl/vcl.h"

class TForm_CircleParameters : public TForm {
 public:
  TForm_CircleParameters();
};

extern TForm_CircleParameters* Form_CircleParameters;
