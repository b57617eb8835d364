// The caption of a custom Machine menu length: the slot's text and the length
// in the unit in force (cm with two decimals, inches with three and the mark).
#pragma once
#include <cstdint>
#include <string>

std::string MachineLengthCaption(int slot, double cm);
// The length alone as those captions write it.
std::string MachineLength(double cm);
// The caption of Drill Diameter : Custom for a drill of `cm`: four decimals,
// in cm or in inches with the mark.
std::string CustomDrillCaption(double cm);

// The parabola and ellipse step of `units` machine units in the user's unit,
// as the configuration window and the ellipse note show it (no unit name).
std::string ParabolaStepText(int32_t units, bool imperial);

class TForm_Nembrix;
// The depth per pass just set becomes the finishing one too and the finish
// cycle starts at the deepest object (at least the depth of cut); the notice
// saying so is shown once a run.
void FinishAtDeepestObject(TForm_Nembrix& f);
