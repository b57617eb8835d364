// The line parameters window.
#pragma once
#include "vcl/vcl.h"

class TForm_LineParameters : public TForm {
 public:
  TForm_LineParameters();

  // Unit labels of the typed values, written by the unit switch.
  TLabel *Lbl_X = nullptr, *Lbl_Y = nullptr, *Label1 = nullptr, *Label2 = nullptr, *Label4 = nullptr;
};

extern TForm_LineParameters* Form_LineParameters;
