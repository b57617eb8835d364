// The pocket window.
#pragma once
#include <cstdint>

#include "vcl/vcl.h"

class TForm_Pocket : public TForm {
 public:
  TForm_Pocket();
  // The tool kind the click engine runs while offsetauto is armed: -1
  // automatic offset, 0 circular pocket, 1 contour pocket, 2 zig-zag zone,
  // 3 contour of revolution, 4 fillet, 5 ellipse, 6 rectangle, 7 leader
  // measurement, 8 leader reference, 9 tab.
  int32_t WizardClickMode = -1;
};

extern TForm_Pocket* Form_Pocket;
