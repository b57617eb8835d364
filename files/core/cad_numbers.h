// Reading numbers from drawing-file text the way the C conversions do (a
// decimal prefix after optional white space), but never past the text's end
// and never accepting a value that is out of range or not finite; and writing
// fixed-point numbers as the C conversions do.
#pragma once
#include <cstdint>

namespace cadfile::detail {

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
bool ReadWrittenNumber(const char*& p, const char* end, WrittenNumber& number);

// Writes a finite value as "%f" (decimals 6) or "%.20f" would: the exact
// binary value rounded to that many decimals, ties to even, '.' as the point.
// `p` has room for 360 characters; returns the end of the text.
char* WriteFixed(char* p, double value, int decimals);

// As above, and `read` is set to the value ReadRealPrefix gives for the text
// written, found without reading the text back where that value is known.
char* WriteFixed(char* p, double value, int decimals, double& read);

}  // namespace cadfile::detail
