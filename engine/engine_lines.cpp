// Lines by clicks: the first and next points of a line chain, free or snapped to
// an object; in copy mode the next point is the picked point of the command.
#include "app/Nembrix1.h"

// Empty until its command is built: starts a line chain at the click or grid node.
TForm_Nembrix::ClickFlow TForm_Nembrix::firstLinePointStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: draws the next segment, or keeps the picked point for copy, move and rotate.
TForm_Nembrix::ClickFlow TForm_Nembrix::secondLinePointStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: starts a line chain at the snapped point of a line.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapLineFirstLinePointStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: ends the next segment at the snapped point of a line.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapLineSecondLinePointStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: starts a line chain at the snapped point of an arc or circle.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapCircleFirstLinePointStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: ends the next segment at the snapped point of an arc or circle.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapCircleSecondLinePointStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: starts a line chain at the snapped point of a parabola.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapSplineFirstLinePointStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: ends the next segment at the snapped point of a parabola.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapSplineSecondLinePointStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: starts a line chain on a point object.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapPointFirstLinePointStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: ends the next segment on a point object.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapPointSecondLinePointStep(int32_t&, int32_t&) { return ClickFlow::Go; }
