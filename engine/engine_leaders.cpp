// Measurement and reference leaders.
#include "app/Nembrix1.h"

// Empty until its command is built: takes the next point of a measurement leader.
TForm_Nembrix::ClickFlow TForm_Nembrix::leaderMeasurementStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// Empty until its command is built: places a reference leader with its identifier.
TForm_Nembrix::ClickFlow TForm_Nembrix::leaderReferenceStep(int32_t&, int32_t&) { return ClickFlow::Go; }
