// The page setup window.
#pragma once
#include "vcl/vcl.h"

class TForm_ManualPageSetup : public TForm {
 public:
  TForm_ManualPageSetup();
};

extern TForm_ManualPageSetup* Form_ManualPageSetup;
