// The point parameters window.
#pragma once
#include "vcl/vcl.h"

class TForm_PointParameters : public TForm {
 public:
  TForm_PointParameters();

  // Unit labels of the typed values, written by the unit switch.
  TLabel *Lbl_X = nullptr, *Lbl_Y = nullptr;
};

extern TForm_PointParameters* Form_PointParameters;
