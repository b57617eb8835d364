// The two clicks shared by the rectangle and the ellipse: the first corner is
// held in the free record at objnum and marked in green; the second completes
// the box and puts the tool back at its first step.
#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/box_shapes.h"

class TForm_Nembrix;

namespace corners {

// The first corner: taken at the tool's point of the click, held and marked;
// the tool waits for the second corner with `secondTip`. A full table holds
// no corner and says so.
void TakeFirst(TForm_Nembrix& f, int32_t X, int32_t Y, const char* secondTip);

// The second corner: taken likewise, and the tool is back at its first step
// with `firstTip`, made or not. Returns the box of the two corners; none when
// the table filled up since the first corner (said in a message box).
std::optional<shapes::Box> TakeSecond(TForm_Nembrix& f, int32_t X, int32_t Y, const char* firstTip);

// Appends a line of the current drill and depth and draws it.
void AppendLine(TForm_Nembrix& f, const shapes::Segment& s);

// After the shape is made: both marks wiped, one undo step.
void Finish(TForm_Nembrix& f);

}  // namespace corners
