// Parabolas by three points or by two points and a tangent, free or snapped.
#include "app/Nembrix1.h"

// Empty until its command is built: takes the first point of a parabola.
TForm_Nembrix::ClickFlow TForm_Nembrix::firstSegmentSplineStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: takes the second point of a parabola.
TForm_Nembrix::ClickFlow TForm_Nembrix::secondSegmentSplineStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: builds the parabola through its three points.
TForm_Nembrix::ClickFlow TForm_Nembrix::thirdSegmentSplineStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: takes a parabola point on a point object.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapPointSplinePointStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: takes a parabola point snapped to a line, or the tangent line.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapLineSplinePointStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: takes a parabola point snapped to an arc or circle.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapCircleSplinePointStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: takes a parabola point snapped to a parabola.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapSplineSplinePointStep(int32_t&, int32_t&) { return ClickFlow::Go; }
