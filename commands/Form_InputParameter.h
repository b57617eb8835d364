// The input parameters window.
#pragma once
#include "vcl/vcl.h"

class TForm_InputParameter : public TForm {
 public:
  TForm_InputParameter();
};

extern TForm_InputParameter* Form_InputParameter;
