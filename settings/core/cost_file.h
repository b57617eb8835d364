// The price file cost.txt: one line, an integer and twelve prices, the fields
// apart by blanks or tabs. Pure: text in, cost fields out.
#pragma once
#include <string>

#include "app/core/NembrixFields.h"
#include "settings/core/leading_number.h"

namespace settingsfile {

constexpr int CostValueCount = 12;

// Reads the first line of the text into the cost fields. An empty text sets
// nothing. A price the line lacks keeps its value; a field that is not a
// number reads as 0.
void ReadCostText(const std::string& text, CostFields& cost);

// The first value of the first line that cannot be used: no number, a number
// that cannot be held, a negative price or one past a million, or a field with
// more than its number. Reading such a line would take another value than the
// one it shows.
struct CostProblem {
  int Value = 0;  // counted from 1: the integer is 1, the prices 2 to 13; 0 when each value can be used
  ValueFault Fault = ValueFault::None;
  std::string Text;  // the field as the line holds it
};
CostProblem FirstUnusableCostValue(const std::string& text);

}  // namespace settingsfile
