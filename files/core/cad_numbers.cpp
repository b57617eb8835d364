// Decimal prefixes of drawing-file text: the integer and real readers shared by
// the checksum scan and the record reader.
#include "files/core/cad_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace cadfile::detail {

namespace {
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
  // Up to 18 digits cannot overflow: the common case needs no checks.
  {
    const char* r = q;
    uint64_t small = 0;
    for (; r < end && r - q < 18 && IsDigit(*r); ++r) small = small * 10 + uint64_t(*r - '0');
    if (r >= end || !IsDigit(*r)) {
      p = r;
      value = negative ? -int64_t(small) : int64_t(small);
      return IntPrefix::Ok;
    }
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

namespace {

// The numbers the writer produces: a sign, digits and at most one point, no
// exponent. When the digits, trailing zeros dropped, fit 53 bits and at most 22
// of them follow the point, the value is the quotient of two exact doubles,
// which one correctly rounded division gives: the same value the full
// conversion gives. False, with `p` unmoved, for anything else.
bool ReadPlainDecimal(const char*& p, const char* end, double& value) {
  const char* q = p;
  bool negative = false;
  if (q < end && (*q == '+' || *q == '-')) negative = *q++ == '-';
  // The common case first: at most 19 digits, which no 64-bit count can
  // overflow, trailing zeros kept (dropping them with their places changes
  // neither the ratio nor its rounding).
  {
    decimal::Digits quick;
    const char* r = decimal::Scan(q, end, quick);
    double v = 0.0;
    if (quick.count > 0 && (r >= end || (*r != 'e' && *r != 'E')) && decimal::Exact(quick, v)) {
      value = negative ? -v : v;
      p = r;
      return true;
    }
  }
  uint64_t digits = 0;
  int afterPoint = 0;
  int zeros = 0;  // zero digits read but not yet taken into `digits`
  bool point = false, any = false;
  auto times10 = [&digits](int n) {
    for (; n > 0; --n)
      if (__builtin_mul_overflow(digits, 10u, &digits)) return false;
    return true;
  };
  for (; q < end; ++q) {
    if (IsDigit(*q)) {
      any = true;
      afterPoint += point;
      if (*q == '0') {
        ++zeros;
        continue;
      }
      if (!times10(zeros + 1) || __builtin_add_overflow(digits, uint64_t(*q - '0'), &digits)) return false;
      zeros = 0;
    } else if (*q == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!any || (q < end && (*q == 'e' || *q == 'E'))) return false;
  // Trailing zeros after the point are dropped with their places; those before it count.
  const int droppedZeros = std::min(zeros, afterPoint);
  afterPoint -= droppedZeros;
  if (!times10(zeros - droppedZeros)) return false;
  if (digits > (uint64_t(1) << 53) || afterPoint > 22) return false;
  double v = static_cast<double>(digits) / decimal::ExactPowersOfTen[afterPoint];
  value = negative ? -v : v;
  p = q;
  return true;
}
}  // namespace

bool ReadRealPrefix(const char*& p, const char* end, double& value) {
  SkipSpace(p, end);
  if (ReadPlainDecimal(p, end, value)) return true;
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

namespace {
// Six decimals of a value below 1e9 as a count of whole millionths: the
// product's rounding error is exact through a fused multiply-add, so the exact
// value's side of every half-way point is known without the full conversion.
uint64_t RoundedMillionths(double magnitude) {
  const double scaled = magnitude * 1e6;
  const double error = std::fma(magnitude, 1e6, -scaled);
  const double whole = std::floor(scaled);
  const double beyondHalf = (scaled - whole) - 0.5;
  const bool up = beyondHalf > 0 || (beyondHalf == 0 && (error > 0 || (error == 0 && std::fmod(whole, 2.0) != 0)));
  return static_cast<uint64_t>(whole) + (up ? 1 : 0);
}

char* WriteMillionths(char* p, bool negative, uint64_t millionths) {
  if (negative) *p++ = '-';
  p = std::to_chars(p, p + 24, millionths / 1000000).ptr;
  *p++ = '.';
  uint64_t fraction = millionths % 1000000;
  for (int i = 5; i >= 0; --i, fraction /= 10) p[i] = char('0' + fraction % 10);
  return p + 6;
}
}  // namespace

char* WriteFixed(char* p, double value, int decimals) {
  if (decimals == 6 && std::fabs(value) < 1e9)
    return WriteMillionths(p, std::signbit(value), RoundedMillionths(std::fabs(value)));
  return std::to_chars(p, p + 360, value, std::chars_format::fixed, decimals).ptr;
}

char* WriteFixed(char* p, double value, int decimals, double& read) {
  const double magnitude = std::fabs(value);
  if (decimals == 6 && magnitude < 1e9) {
    // The reader divides the digits by a power of ten, both exact: the
    // correctly rounded quotient of the same ratio as millionths / 1e6.
    const uint64_t millionths = RoundedMillionths(magnitude);
    const double v = static_cast<double>(millionths) / 1e6;
    read = std::signbit(value) ? -v : v;
    return WriteMillionths(p, std::signbit(value), millionths);
  }
  char* end = std::to_chars(p, p + 360, value, std::chars_format::fixed, decimals).ptr;
  // Twenty decimals of a value of at least 1e-3 give 17 or more significant
  // digits, which read back as the same double; anything else is read.
  if (value == 0 || (decimals == 20 && magnitude >= 1e-3)) {
    read = value;
  } else {
    const char* q = p;
    if (!ReadRealPrefix(q, end, read)) read = value;
  }
  return end;
}

}  // namespace cadfile::detail
