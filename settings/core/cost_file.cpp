// Reading cost.txt: the integer at the head of the line, then the prices.
#include "settings/core/cost_file.h"

#include <sstream>

namespace settingsfile {

namespace {

// The first line, as the reader sees it; empty for an empty text.
std::vector<std::string> FirstLine(const std::string& text) {
  std::istringstream in(text);
  return ReadTextLines(in, 1, 254);
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The integer and the prices the first line has, at most one and twelve: the
// fields between runs of blanks or tabs, however many blanks make a run.
std::vector<std::string_view> Fields(const std::string& line) {
  std::vector<std::string_view> fields;
  std::string_view rest(line);
  while (int(fields.size()) <= CostValueCount) {
    std::size_t start = 0;
    while (start < rest.size() && IsBlank(rest[start])) ++start;
    if (start == rest.size()) break;
    std::size_t end = start;
    while (end < rest.size() && !IsBlank(rest[end])) ++end;
    fields.push_back(rest.substr(start, end - start));
    rest.remove_prefix(end);
  }
  return fields;
}

// Prices are never negative; a price past a million would be no price.
constexpr double kHighestPrice = 1e6;

ValueFault FaultOf(std::string_view field, bool integer) {
  const LeadingScan scan = integer ? ScanLeadingInteger(field) : ScanLeadingReal(field);
  if (!scan.Number) return ValueFault::NoNumber;
  // A field is its number alone: no comment can stand inside the line.
  const bool whole = scan.OnlyCommentAfter && field.find("//") == std::string_view::npos;
  const bool inRange = integer || (scan.Value >= 0 && scan.Value <= kHighestPrice);
  return scan.Fits && whole && inRange ? ValueFault::None : ValueFault::Unusable;
}

}  // namespace

void ReadCostText(const std::string& text, CostFields& cost) {
  std::vector<std::string> lines = FirstLine(text);
  if (lines.empty()) return;
  const std::vector<std::string_view> fields = Fields(lines.front());
  cost.CostFileFirstInt = fields.empty() ? 0 : LeadingInteger(fields.front());
  for (std::size_t i = 1; i < fields.size(); ++i) cost.CostTable[i - 1] = LeadingReal(fields[i]);
}

CostProblem FirstUnusableCostValue(const std::string& text) {
  std::vector<std::string> lines = FirstLine(text);
  if (lines.empty()) return {};
  const std::vector<std::string_view> fields = Fields(lines.front());
  if (fields.empty()) return {1, ValueFault::NoNumber, ""};
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (const ValueFault fault = FaultOf(fields[i], i == 0); fault != ValueFault::None)
      return {int(i) + 1, fault, std::string(fields[i])};
  return {};
}

}  // namespace settingsfile
