// The material selection window.
#pragma once
#include "vcl/vcl.h"

class TForm_DesignSelect : public TForm {
 public:
  TForm_DesignSelect();
};

extern TForm_DesignSelect* Form_DesignSelect;
