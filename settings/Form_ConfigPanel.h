// The configuration window.
#pragma once
#include "vcl/vcl.h"

class TForm_ConfigPanel : public TForm {
 public:
  TForm_ConfigPanel();
};

extern TForm_ConfigPanel* Form_ConfigPanel;
