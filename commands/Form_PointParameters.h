// The point parameters window.
#pragma once
#include "vcl/vcl.h"

class TForm_PointParameters : public TForm {
 public:
  TForm_PointParameters();
};

extern TForm_PointParameters* Form_PointParameters;
