// Moving objects and rout elements by a translation or a turn, shared by the
// copy, move, merge and rotate steps and by their live previews, and the
// working copies that a copy, move or rotation drags until it lands.
#pragma once
#include <cstdint>

#include "app/Nembrix1.h"

namespace placement {

// Translates object i by (dx, dy) in place. A parabola is rebuilt through its
// moved points in the free slot past the last object; when the rebuild fails
// it stays where it was and false is returned.
bool TranslateObject(TForm_Nembrix& f, int32_t i, int32_t dx, int32_t dy);
// The same for rout element r; a parabola is rebuilt past the last element.
bool TranslateRout(TForm_Nembrix& f, int32_t r, int32_t dx, int32_t dy);

// The object's coordinates all stay inside the int32 range when moved by
// (dx, dy) given as doubles in machine units.
bool FitsAfterTranslation(const DrawingObject& o, double dx, double dy);

// Appends a working copy of object i at the end of the object table: a kept-out
// line or arc takes the current depth of cut unless Keep Out is on.
void AppendWorkingCopy(TForm_Nembrix& f, int32_t i);

// Translates every selected object by the target point minus the move base
// point; the move base point then becomes the target point. Marks each object
// moved in `landed` when given (a parabola only when rebuilt).
void TranslateSelected(TForm_Nembrix& f, uint8_t* landed);
// The same after wiping each selected object from the screen (width-1 pen in
// the background colour).
void MoveSelected(TForm_Nembrix& f, uint8_t* landed);
// Every selected object drawn in the background colour with a one-pixel pen.
void WipeSelected(TForm_Nembrix& f);
// The merged part of the rout: the elements a merge put in front of the rout,
// or those it appended behind it.
void MergedRoutRange(const TForm_Nembrix& f, int32_t& first, int32_t& end);

// The angle in degrees, in (-180, 180], of the offset (dx, dy) from a centre
// to the cursor; 0 on the centre itself. y grows downwards, so the angle
// grows clockwise on the screen. `pi` is the value the caller converts with.
double CursorAngle(double dx, double dy, double pi);

// Turns object i in place by `degrees` about (bx, by), by its type: a point or
// line by its points, an arc by its centre, ends and angles (a full circle by
// its centre), a rotated parabola by its pivot and angle (kept within one
// turn), and a parabola into a rotated parabola about its vertex.
// Other types stay. False when a rebuild was refused; the object then stays
// as it was.
bool TurnObject(TForm_Nembrix& f, int32_t i, int32_t bx, int32_t by, double degrees);

}  // namespace placement
