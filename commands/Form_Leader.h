// The leader window.
#pragma once
#include "vcl/vcl.h"

class TForm_Leader : public TForm {
 public:
  TForm_Leader();
};

extern TForm_Leader* Form_Leader;
