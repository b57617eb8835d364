// The price file cost.txt: one line, an integer and twelve prices, each field
// after exactly one blank. Pure: text in, cost fields out.
#pragma once
#include <string>

#include "app/core/NembrixFields.h"

namespace settingsfile {

constexpr int CostValueCount = 12;

// Reads the first line of the text into the cost fields. An empty text sets
// nothing. A price the line lacks keeps its value; a field that is not a
// number reads as 0.
void ReadCostText(const std::string& text, CostFields& cost);

// The place of the first value of the first line that is there but holds no
// number (counted from 1: the integer is 1, the prices 2 to 13); 0 when each
// value the line has is a number. Reading such a line would take it as 0.
int FirstCostValueWithoutNumber(const std::string& text);

}  // namespace settingsfile
