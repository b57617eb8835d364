// The 3-D rendering window, laid out with its view buttons, none of which
// acts; its menu item is never visible.
#pragma once
#include "vcl/vcl.h"

class TForm_3DRendering : public TForm {
 public:
  TForm_3DRendering();

  TBevel* Frame = nullptr;
  TShape* View = nullptr;
  TLabel* XLabel = nullptr;
  TLabel* YLabel = nullptr;
  // "Zoom In", "Zoom Out", "Rotate", "Pan", "Reset".
  TButton* Buttons[5] = {};
};

extern TForm_3DRendering* Form_3DRendering;
