// Leading numbers and bounded line reading for config.txt and cost.txt.
#include "settings/core/leading_number.h"

#include <charconv>
#include <cmath>
#include <algorithm>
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

namespace {
// The decimal real at the start of the text: where it ends (0 when there is
// none) and whether it can be held.
std::size_t ScanReal(std::string_view text, double& value, bool& fits) {
  std::size_t i = SkipSpace(text);
  // from_chars takes no '+', and would read "inf" and "nan": only a sign
  // followed by a digit or a point starts a number here.
  if (i < text.size() && text[i] == '+') ++i;
  std::size_t start = i;
  if (i < text.size() && text[i] == '-') ++i;
  if (i >= text.size() || !(IsDigit(text[i]) || text[i] == '.')) return 0;
  auto [end, ec] = std::from_chars(text.data() + start, text.data() + text.size(), value, std::chars_format::general);
  if (ec == std::errc::invalid_argument) return 0;
  fits = ec == std::errc() && std::isfinite(value);
  return std::size_t(end - text.data());
}

// Nothing but blanks and tabs, then nothing or a comment.
bool OnlyComment(std::string_view rest) {
  std::size_t i = 0;
  while (i < rest.size() && (rest[i] == ' ' || rest[i] == '\t')) ++i;
  return i == rest.size() || rest.substr(i, 2) == "//";
}
}  // namespace

double LeadingReal(std::string_view text) {
  double value = 0.0;
  bool fits = false;
  return ScanReal(text, value, fits) && fits ? value : 0.0;
}

LeadingScan ScanLeadingInteger(std::string_view text) {
  LeadingScan scan;
  std::size_t i = SkipSpace(text);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i >= text.size() || !IsDigit(text[i])) return scan;
  constexpr int64_t limit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
  int64_t magnitude = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) magnitude = std::min(magnitude * 10 + (text[i] - '0'), limit + 1);
  scan.Number = true;
  scan.Value = double(negative ? -magnitude : magnitude);
  scan.Fits = scan.Value >= std::numeric_limits<int32_t>::min() && scan.Value <= std::numeric_limits<int32_t>::max();
  scan.OnlyCommentAfter = OnlyComment(text.substr(i));
  return scan;
}

LeadingScan ScanLeadingReal(std::string_view text) {
  LeadingScan scan;
  const std::size_t end = ScanReal(text, scan.Value, scan.Fits);
  if (end == 0) return scan;
  scan.Number = true;
  scan.OnlyCommentAfter = OnlyComment(text.substr(end));
  return scan;
}

std::vector<std::string> ReadTextLines(std::istream& in, int maxLines, std::size_t maxChars) {
  std::vector<std::string> lines;
  std::string line;      // the current line's first maxChars characters
  bool any = false;      // the current line has begun
  bool afterCr = false;  // the last line ended at a CR: an LF right after it belongs to that end
  bool first = true;
  // Straight from the stream's buffer, a block at a time.
  std::streambuf* buffer = in.rdbuf();
  char block[4096];
  while (buffer && int(lines.size()) < maxLines) {
    const std::streamsize got = buffer->sgetn(block, sizeof block);
    if (got <= 0) break;
    std::string_view rest(block, std::size_t(got));
    // A UTF-8 byte-order mark, as some editors write first, is no text.
    if (first && rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
    first = false;
    while (!rest.empty() && int(lines.size()) < maxLines) {
      if (afterCr && rest.front() == '\n') rest.remove_prefix(1);
      afterCr = false;
      if (rest.empty()) break;
      // CR LF, LF alone and CR alone each end a line.
      const std::size_t end = rest.find_first_of("\r\n");
      const std::string_view piece = rest.substr(0, end);
      any = true;
      if (line.size() < maxChars) line.append(piece.substr(0, maxChars - line.size()));
      if (end == std::string_view::npos) break;
      afterCr = rest[end] == '\r';
      lines.push_back(line);
      line.clear();
      any = false;
      rest.remove_prefix(end + 1);
    }
  }
  if (any && int(lines.size()) < maxLines) lines.push_back(line);
  return lines;
}

}  // namespace settingsfile
