// The line parameters window.
#pragma once
#include "vcl/vcl.h"

class TForm_LineParameters : public TForm {
 public:
  TForm_LineParameters();
};

extern TForm_LineParameters* Form_LineParameters;
