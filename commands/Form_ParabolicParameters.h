// The parabolic parameters window.
#pragma once
#include "vcl/vcl.h"

class TForm_ParabolicParameters : public TForm {
 public:
  TForm_ParabolicParameters();
};

extern TForm_ParabolicParameters* Form_ParabolicParameters;
