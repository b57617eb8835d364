// Moving objects and rout elements by a translation, shared by the copy, move
// and merge steps and by their live previews, and the working copies that a
// copy or move drags until its paste.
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

// Wipes every selected object from the screen (width-1 pen in the background
// colour) and translates it by the target point minus the move base point;
// the move base point then becomes the target point. Marks each object moved
// in `landed` when given (a parabola only when rebuilt).
void MoveSelected(TForm_Nembrix& f, uint8_t* landed);
// The merged part of the rout: the elements a merge put in front of the rout,
// or those it appended behind it.
void MergedRoutRange(const TForm_Nembrix& f, int32_t& first, int32_t& end);

}  // namespace placement
