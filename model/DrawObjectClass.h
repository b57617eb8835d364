// Drawing of objects, grid, marks and rout arrows on the screen and the
// printer. No members; one global instance, DrawObject.
#pragma once
#include <cstdint>

#include "model/Records.h"

class DrawObjectClass {
 public:
  // ---- drawing mode
  void NotInDrawingMode();

  // ---- primitives on the screen and the printer

  // ---- per-object pens

  // ---- work-area redraw, grid, marks

  // ---- rout arrows

  // ---- objects through three points, breaking at an intersection
};

extern DrawObjectClass DrawObject;

// Erase and draw passes of the screen drawing routines: both 1 at rest.
struct DrawPassFlagsType {
  uint8_t Erase = 1;
  uint8_t Draw = 1;
};
extern DrawPassFlagsType DrawPassFlags;
