// The leader window.
#pragma once
#include <cstdint>

#include "vcl/vcl.h"

class TForm_Leader : public TForm {
 public:
  TForm_Leader();
  // The leader's intermediate point is taken.
  uint8_t LeaderStepDone = 0;
};

extern TForm_Leader* Form_Leader;
