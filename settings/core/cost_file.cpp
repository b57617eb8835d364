// Reading cost.txt: the integer at the head of the line, then the prices.
#include "settings/core/cost_file.h"

#include <sstream>

#include "settings/core/leading_number.h"

namespace settingsfile {

void ReadCostText(const std::string& text, CostFields& cost) {
  std::istringstream in(text);
  std::vector<std::string> lines = ReadTextLines(in, 1, 254);
  if (lines.empty()) return;
  const std::string& line = lines.front();
  cost.CostFileFirstInt = LeadingInteger(line);
  // Each price starts after the next blank, counted from where the previous
  // field started, so the separator is exactly one blank.
  std::size_t at = 0;
  for (int i = 0; i < CostValueCount; ++i) {
    std::size_t blank = line.find(' ', at);
    if (blank == std::string::npos) return;
    at = blank + 1;
    cost.CostTable[i] = LeadingReal(std::string_view(line).substr(at));
  }
}

}  // namespace settingsfile
