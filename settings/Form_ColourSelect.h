// The colour selection window.
#pragma once
#include "vcl/vcl.h"

class TForm_ColourSelect : public TForm {
 public:
  TForm_ColourSelect();
};

extern TForm_ColourSelect* Form_ColourSelect;
