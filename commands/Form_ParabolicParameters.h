// The parabolic parameters window.
#pragma once
#include "vcl/vcl.h"

class TForm_ParabolicParameters : public TForm {
 public:
  TForm_ParabolicParameters();

  // Unit labels of the typed values, written by the unit switch.
  TLabel *Lbl_X = nullptr, *Lbl_Y = nullptr;
};

extern TForm_ParabolicParameters* Form_ParabolicParameters;
