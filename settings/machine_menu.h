// The caption of a custom Machine menu length: the slot's text and the length
// in the unit in force (cm with two decimals, inches with three and the mark).
#pragma once
#include <string>

std::string MachineLengthCaption(int slot, double cm);
