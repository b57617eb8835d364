// Decimal numbers read the quick, exact way: the digits of a number written
// with at most one point, taken as one integer, and the double they stand for
// where a single division of two exact doubles gives it. The drawing-file and
// G-code readers both read their numbers this way first.
#pragma once
#include <cstdint>

namespace decimal {

// Digits with at most one point.
struct Digits {
  uint64_t value = 0;  // the digits as one integer, exact while count <= 19
  int count = 0;       // digits in all
  int afterPoint = 0;  // digits after the point
  bool point = false;  // a point was read
};

// Reads digits, a point and more digits from `p`; returns where they end.
inline const char* Scan(const char* p, const char* end, Digits& d) {
  for (; p < end && *p >= '0' && *p <= '9'; ++p, ++d.count) d.value = d.value * 10 + uint64_t(*p - '0');
  if (p < end && *p == '.') {
    d.point = true;
    for (++p; p < end && *p >= '0' && *p <= '9'; ++p, ++d.count, ++d.afterPoint)
      d.value = d.value * 10 + uint64_t(*p - '0');
  }
  return p;
}

// Powers of ten that a double holds exactly.
inline constexpr double ExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The value of at most 19 digits whose integer a double holds: it and the
// power of ten are both exact, so the one division rounds once, to the very
// double a full conversion gives. False for any other digits.
inline bool Exact(const Digits& d, double& value) {
  if (d.count > 19 || d.value > (uint64_t(1) << 53)) return false;
  value = static_cast<double>(d.value) / ExactPowersOfTen[d.afterPoint];
  return true;
}

}  // namespace decimal
