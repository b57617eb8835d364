// Reading cost.txt: the integer at the head of the line, then the prices.
#include "settings/core/cost_file.h"

#include <sstream>

#include "settings/core/leading_number.h"

namespace settingsfile {

namespace {

// The first line, as the reader sees it; empty for an empty text.
std::vector<std::string> FirstLine(const std::string& text) {
  std::istringstream in(text);
  return ReadTextLines(in, 1, 254);
}

// Calls `price(i, text)` for each price the line has, with the text from the
// price on. Each price starts after the next blank, counted from where the
// previous field started, so the separator is exactly one blank.
template <class Each>
void ForEachPrice(const std::string& line, Each price) {
  std::size_t at = 0;
  for (int i = 0; i < CostValueCount; ++i) {
    std::size_t blank = line.find(' ', at);
    if (blank == std::string::npos) return;
    at = blank + 1;
    if (!price(i, std::string_view(line).substr(at))) return;
  }
}

}  // namespace

void ReadCostText(const std::string& text, CostFields& cost) {
  std::vector<std::string> lines = FirstLine(text);
  if (lines.empty()) return;
  const std::string& line = lines.front();
  cost.CostFileFirstInt = LeadingInteger(line);
  ForEachPrice(line, [&cost](int i, std::string_view price) {
    cost.CostTable[i] = LeadingReal(price);
    return true;
  });
}

int FirstCostValueWithoutNumber(const std::string& text) {
  std::vector<std::string> lines = FirstLine(text);
  if (lines.empty()) return 0;
  const std::string& line = lines.front();
  if (!HasLeadingInteger(line)) return 1;
  int found = 0;
  ForEachPrice(line, [&found](int i, std::string_view price) {
    if (!HasLeadingReal(price)) found = i + 2;
    return found == 0;
  });
  return found;
}

}  // namespace settingsfile
