// The text window.
#pragma once
#include "vcl/vcl.h"

class TForm_Text : public TForm {
 public:
  TForm_Text();
};

extern TForm_Text* Form_Text;
