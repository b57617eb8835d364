// The pocket window.
#pragma once
#include "vcl/vcl.h"

class TForm_Pocket : public TForm {
 public:
  TForm_Pocket();
};

extern TForm_Pocket* Form_Pocket;
