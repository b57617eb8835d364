// Reading numbers from drawing-file text the way the C conversions do (a
// decimal prefix after optional white space), but never past the text's end
// and never accepting a value that is out of range or not finite; and writing
// fixed-point numbers as the C conversions do.
#pragma once
#include <cstdint>

#include "model/core/decimal_digits.h"

namespace cadfile::detail {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsBlankSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

enum class IntPrefix { Ok, NoDigits, OutOfRange };

// Optional white space, an optional sign, decimal digits. `p` ends after the
// digits. A value beyond 64 bits is OutOfRange (its digits are still passed).
IntPrefix ReadIntPrefix(const char*& p, const char* end, int64_t& value);

// Optional white space, then a decimal real (sign, digits, point, exponent).
// False when there is no number there or it is not finite; `p` ends after it.
bool ReadRealPrefix(const char*& p, const char* end, double& value);

// A number as the writer writes it, and nothing else: an optional '-', digits,
// and optionally a point and more digits, ending at `end` or at a blank.
// `real` is the value ReadRealPrefix gives for it; when it has no point and at
// most 18 digits, `whole` is its value and `isWhole` is true. False, with `p`
// unmoved, for any other text.
struct WrittenNumber {
  double real;
  int64_t whole;
  bool isWhole;
};
inline bool ReadWrittenNumber(const char*& p, const char* end, WrittenNumber& number);

// Writes a finite value as "%f" (decimals 6) or "%.20f" would: the exact
// binary value rounded to that many decimals, ties to even, '.' as the point.
// `p` has room for 360 characters; returns the end of the text.
char* WriteFixed(char* p, double value, int decimals);

// As above, and `read` is set to the value ReadRealPrefix gives for the text
// written, found without reading the text back where that value is known.
char* WriteFixed(char* p, double value, int decimals, double& read);

// Read once for every number of a drawing file, so inline.
inline bool ReadWrittenNumber(const char*& p, const char* end, WrittenNumber& number) {
  const char* q = p;
  const bool negative = q < end && *q == '-';
  q += negative;
  decimal::Digits digits;
  q = decimal::Scan(q, end, digits);
  const int wholeDigits = digits.count - digits.afterPoint;
  if (wholeDigits == 0 || (digits.point && digits.afterPoint == 0)) return false;
  if (q < end && *q != ' ') return false;
  double v = 0.0;
  if (decimal::Exact(digits, v)) [[likely]] {
    // As ReadRealPrefix reads it.
    number.real = negative ? -v : v;
  } else {
    const char* r = p;
    if (!ReadRealPrefix(r, end, number.real) || r != q) return false;
  }
  number.isWhole = !digits.point && wholeDigits <= 18;
  number.whole = number.isWhole ? (negative ? -int64_t(digits.value) : int64_t(digits.value)) : 0;
  p = q;
  return true;
}

}  // namespace cadfile::detail
