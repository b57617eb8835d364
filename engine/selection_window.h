// The selection window every window mode shares: the first corner, the rubber
// rectangle wiped at the second click, the window rectangle in machine units,
// and wiping an object from the screen. The zoom window uses the corners too.
#pragma once
#include <cstdint>

#include "app/Nembrix1.h"
#include "model/core/geometry_window.h"

namespace selection {

// The first corner at the click position, with the scroll of its time; the
// rubber rectangle starts there.
void PlaceFirstCorner(TForm_Nembrix& f, int32_t X, int32_t Y);

// The rubber rectangle drawn again in the background colour where the last
// mouse move left it.
void WipeRubberRectangle(TForm_Nembrix& f);

// The two corners in base pixels, unrounded: the first where it was clicked,
// the second where the rubber rectangle last reached (not the click itself).
struct BaseCorners {
  double x1, y1, x2, y2;
};
BaseCorners CornersInBasePixels(const TForm_Nembrix& f);

// The window in machine units, rounded half away from zero, no snap.
geometry::Window WindowRectangle(const TForm_Nembrix& f);

// The object drawn in the background colour, which wipes it from the screen.
void WipeObject(TForm_Nembrix& f, const DrawingObject& o);

}  // namespace selection
