// Decimal prefixes of drawing-file text: the integer and real readers shared by
// the checksum scan and the record reader.
#include "files/core/cad_numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace cadfile::detail {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SkipSpace(const char*& p, const char* end) {
  while (p < end && IsBlankSpace(*p)) ++p;
}
}  // namespace

IntPrefix ReadIntPrefix(const char*& p, const char* end, int64_t& value) {
  SkipSpace(p, end);
  const char* q = p;
  bool negative = false;
  if (q < end && (*q == '+' || *q == '-')) negative = *q++ == '-';
  if (q >= end || !IsDigit(*q)) {
    value = 0;
    return IntPrefix::NoDigits;
  }
  // Accumulate as a negative number so that the lowest value fits too.
  constexpr int64_t lowest = std::numeric_limits<int64_t>::min();
  int64_t acc = 0;
  bool overflow = false;
  for (; q < end && IsDigit(*q); ++q) {
    if (!overflow) overflow = __builtin_mul_overflow(acc, 10, &acc) || __builtin_sub_overflow(acc, *q - '0', &acc);
  }
  p = q;
  if (overflow || (!negative && acc == lowest)) {
    value = 0;
    return IntPrefix::OutOfRange;
  }
  value = negative ? acc : -acc;
  return IntPrefix::Ok;
}

bool ReadRealPrefix(const char*& p, const char* end, double& value) {
  SkipSpace(p, end);
  const char* q = p;
  if (q < end && *q == '+') {
    ++q;
    if (q >= end || !(IsDigit(*q) || *q == '.')) return false;
  }
  double v = 0.0;
  auto [next, ec] = std::from_chars(q, end, v, std::chars_format::general);
  if (ec != std::errc() || !std::isfinite(v)) return false;
  p = next;
  value = v;
  return true;
}

}  // namespace cadfile::detail
