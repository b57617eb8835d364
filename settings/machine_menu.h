// What the Machine menu settings share with the Input Parameters box and the
// configuration window.
#pragma once
#include <cstdint>
#include <string>

// A depth as the messages write it in the unit in force: cm with two
// decimals, inches with three and the mark.
std::string MachineLength(double cm);

// The parabola and ellipse step of `units` machine units in the user's unit,
// as the configuration window and the ellipse note show it (no unit name).
std::string ParabolaStepText(int32_t units, bool imperial);

class TForm_Nembrix;
// The depth per pass just set becomes the finishing one too and the finish
// cycle starts at the deepest object (at least the depth of cut); the notice
// saying so is shown once a run.
void FinishAtDeepestObject(TForm_Nembrix& f);

// Which entry of a Machine menu group the settings in force stand for. A work
// area is a preset's when it is that preset's size in cm or in inches (0 the
// smaller, 1 the larger, -1 custom); a drill within 0.000001 cm of 0.3175 or
// 0.47625 is a preset's (0, 1, else -1); a depth of cut of 0.4 cm is the preset's.
int WorkPresetInForce(double width, double height, bool metric);
int DrillPresetInForce(double drillCm);
bool DepthPresetInForce(double depthCm);
