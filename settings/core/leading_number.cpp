// Leading numbers and bounded line reading for config.txt and cost.txt.
#include "settings/core/leading_number.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace settingsfile {

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipSpace(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size() && IsSpace(t[i])) ++i;
  return i;
}
}  // namespace

int32_t LeadingInteger(std::string_view text) {
  std::size_t i = SkipSpace(text);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  constexpr int64_t limit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
  int64_t magnitude = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > limit) magnitude = limit;  // saturates; later digits cannot bring it back
  }
  if (negative) return int32_t(-magnitude);
  return magnitude >= limit ? std::numeric_limits<int32_t>::max() : int32_t(magnitude);
}

bool HasLeadingInteger(std::string_view text) {
  std::size_t i = SkipSpace(text);
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  return i < text.size() && IsDigit(text[i]);
}

namespace {
// The decimal real at the start of the text, if there is one that can be held.
bool ReadLeadingReal(std::string_view text, double& value) {
  std::size_t i = SkipSpace(text);
  // from_chars takes no '+', and would read "inf" and "nan": only a sign
  // followed by a digit or a point starts a number here.
  if (i < text.size() && text[i] == '+') ++i;
  std::size_t start = i;
  if (i < text.size() && text[i] == '-') ++i;
  if (i >= text.size() || !(IsDigit(text[i]) || text[i] == '.')) return false;
  auto [end, ec] = std::from_chars(text.data() + start, text.data() + text.size(), value, std::chars_format::general);
  (void)end;
  return ec == std::errc() && std::isfinite(value);
}
}  // namespace

double LeadingReal(std::string_view text) {
  double value = 0.0;
  return ReadLeadingReal(text, value) ? value : 0.0;
}

bool HasLeadingReal(std::string_view text) {
  double value = 0.0;
  return ReadLeadingReal(text, value);
}

std::vector<std::string> ReadTextLines(std::istream& in, int maxLines, std::size_t maxChars) {
  std::vector<std::string> lines;
  std::string line;  // the current line's first maxChars + 1 characters
  bool any = false;   // the current line has begun
  // Straight from the stream's buffer, a block at a time.
  std::streambuf* buffer = in.rdbuf();
  char block[4096];
  while (buffer && int(lines.size()) < maxLines) {
    const std::streamsize got = buffer->sgetn(block, sizeof block);
    if (got <= 0) break;
    std::string_view rest(block, std::size_t(got));
    while (!rest.empty() && int(lines.size()) < maxLines) {
      const std::size_t end = rest.find('\n');
      const std::string_view piece = rest.substr(0, end);
      any = true;
      // One character past the limit is kept to see a CR before LF.
      if (line.size() <= maxChars) line.append(piece.substr(0, maxChars + 1 - line.size()));
      if (end == std::string_view::npos) break;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
      any = false;
      rest.remove_prefix(end + 1);
    }
  }
  if (any && int(lines.size()) < maxLines) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  for (std::string& l : lines)
    if (l.size() > maxChars) l.resize(maxChars);
  return lines;
}

}  // namespace settingsfile
