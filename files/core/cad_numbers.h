// Reading numbers from drawing-file text the way the C conversions do (a
// decimal prefix after optional white space), but never past the text's end
// and never accepting a value that is out of range or not finite.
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

}  // namespace cadfile::detail
