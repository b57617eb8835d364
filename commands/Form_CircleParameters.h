// The circle parameters window.
#pragma once
#include "vcl/vcl.h"

class TForm_CircleParameters : public TForm {
 public:
  TForm_CircleParameters();

  // Unit labels of the typed values, written by the unit switch.
  TLabel *Lbl_X = nullptr, *Lbl_Y = nullptr, *Lbl2_X = nullptr, *Lbl2_Y = nullptr, *Lbl_Radius = nullptr;
};

extern TForm_CircleParameters* Form_CircleParameters;
