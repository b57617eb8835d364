// Arcs through three points and circles by centre and point, free or snapped.
#include "app/Nembrix1.h"

// Empty until its command is built: takes the first point of an arc.
TForm_Nembrix::ClickFlow TForm_Nembrix::firstSegmentPointArcStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: takes the second point of an arc.
TForm_Nembrix::ClickFlow TForm_Nembrix::secondSegmentPointArcStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: builds the arc through its three points.
TForm_Nembrix::ClickFlow TForm_Nembrix::thirdSegmentPointArcStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: takes the centre of a circle.
TForm_Nembrix::ClickFlow TForm_Nembrix::firstSegmentPointCircleStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: builds the circle through the clicked point.
TForm_Nembrix::ClickFlow TForm_Nembrix::secondSegmentPointCircleStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: takes an arc or circle point on a point object.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapPointCirclePointStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: takes an arc or circle point snapped to a line.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapLineCirclePointStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: takes an arc or circle point snapped to an arc or circle.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapCircleCirclePointStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: takes an arc or circle point snapped to a parabola.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapSplineCirclePointStep(int32_t&, int32_t&) { return ClickFlow::Go; }
