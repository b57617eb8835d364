// The 3d rendering window.
#pragma once
#include "vcl/vcl.h"

class TForm_3DRendering : public TForm {
 public:
  TForm_3DRendering();
};

extern TForm_3DRendering* Form_3DRendering;
