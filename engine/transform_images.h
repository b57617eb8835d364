// The images that mirror, scale, protrusion and their repeats append at the
// end of the object table: one builder per transform, by object kind, each
// drawing its image at once in the drawing colour.
#pragma once
#include <cstdint>

#include "app/Nembrix1.h"
#include "engine/core/transform_math.h"

namespace transform {

// Appends the image of object i scaled about the focus. With `keptOutFix`
// a kept-out line or arc takes the current depth of cut unless Keep Out is on.
// False when nothing was appended (a parabola that could not be built, or an
// object kind that does not scale).
bool AppendScaled(TForm_Nembrix& f, int32_t i, const Scaling& k, bool keptOutFix);

// Appends the mirror image of object i about `line`. False when nothing was
// appended (an arc or parabola that could not be built).
bool AppendMirrored(TForm_Nembrix& f, int32_t i, const DrawingObject& line);

// Every object marked in `marks` (the first objnum entries) fits in int32
// coordinates once scaled, or once reflected.
bool AllScaledFit(const TForm_Nembrix& f, const uint8_t* marks, const Scaling& k);
bool AllReflectedFit(const TForm_Nembrix& f, const uint8_t* marks, const DrawingObject& line);

// How many of the first objnum objects are marked and of a kind that
// transforms (point, line, arc, parabola).
int32_t CountTransformable(const TForm_Nembrix& f, const uint8_t* marks);

// Removes the sources marked in `made` (its first `before` entries; the
// entries of the images appended since are cleared first).
void RemoveSources(TForm_Nembrix& f, uint8_t* made, int32_t before);

// The refusal of a transform whose result would leave int32 coordinates.
void SayOutOfRange();

}  // namespace transform
