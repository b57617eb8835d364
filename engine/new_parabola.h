// A new parabola through three points, as the clicks and the Parabolic
// Parameters window append it.
#pragma once

class TForm_Nembrix;

// Builds the parabola from end A through its middle point M to end B (machine
// units, or the drawing's unit) into the next free slot with the attributes of
// a new object, draws it and pushes one undo step; the Horizontal Parabola
// option turns it sideways. False when the builder refused the points (it has
// said why): nothing appended, no undo step.
bool AppendParabolaThrough(TForm_Nembrix& f, double ax, double ay, double mx, double my, double bx, double by,
                           bool machineUnits);
