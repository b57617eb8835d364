// A line of stroke-font letters fitted into a box: the letters follow one
// another by their advances, the whole text is scaled to fit the box, centred
// on the box's middle and turned with it. Pure: letter records in, records out.
#pragma once
#include <vector>

#include "model/core/Records.h"

namespace fittedtext {

// One letter at 100 %: its records in machine units and the distance to the
// next letter's origin along x.
struct Letter {
  std::vector<DrawingObject> Objects;
  double Advance = 0.0;
};

// The box the text must fit: its middle, its width along the direction
// `thetaDeg` and its height across it, in machine units.
struct Box {
  double MiddleX = 0.0, MiddleY = 0.0;
  double Width = 0.0, Height = 0.0;
  double ThetaDeg = 0.0;
};

// The text's records (lines and arcs; other kinds are left out), scaled down
// or up to fill the box as far as its width or height allows, centred and
// turned. Empty when the letters draw nothing or the box has no room.
std::vector<DrawingObject> FitIntoBox(const std::vector<Letter>& letters, const Box& box);

}  // namespace fittedtext
