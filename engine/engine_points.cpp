// Points by clicks, free or snapped to an object.
#include "app/Nembrix1.h"

// Empty until its command is built: places a point at the click or grid node.
TForm_Nembrix::ClickFlow TForm_Nembrix::pointStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: places a point at the snapped point of a line.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapLinePointStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: places a point at the snapped point of an arc or circle.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapCirclePointStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: places a point at the snapped point of a parabola.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapSplinePointStep(int32_t&, int32_t&) { return ClickFlow::Go; }
