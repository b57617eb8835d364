// Decimal numbers read the quick, exact way: the digits of a number written
// with at most one point, taken as one integer, and the double they stand for
// where a single division of two exact doubles gives it. The drawing-file and
// G-code readers both read their numbers this way first.
#pragma once
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace decimal {

// Digits with at most one point.
struct Digits {
  uint64_t value = 0;  // the digits as one integer, exact while count <= 19
  int count = 0;       // digits in all
  int afterPoint = 0;  // digits after the point
  bool point = false;  // a point was read
};

// Past the run of digits at `p` (not past `end`), each added to `value`. Where
// eight bytes can be read from `p` (up to `readable`, which is `end` or past
// it), eight characters are tested and taken at once.
inline const char* DigitRun(const char* p, const char* end, const char* readable, uint64_t& value) {
  if constexpr (std::endian::native == std::endian::little) {
    static constexpr uint64_t kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    constexpr uint64_t kTop = 0x8080808080808080ull;
    while (readable - p >= 8) {
      uint64_t chunk;
      std::memcpy(&chunk, p, 8);
      // A byte is a digit when it lies from '0' to '9': its low seven bits
      // plus 0x50 reach the top bit, plus 0x46 do not, and its own top bit
      // is clear. Seven bits a byte carry into no other byte.
      const uint64_t low = chunk & 0x7F7F7F7F7F7F7F7Full;
      const uint64_t digits = (low + 0x5050505050505050ull) & ~(low + 0x4646464646464646ull) & ~chunk & kTop;
      const uint64_t others = ~digits & kTop;
      int64_t n = others != 0 ? std::countr_zero(others) / 8 : 8;
      n = std::min<int64_t>(n, end - p);
      if (n <= 0) return p;
      // The n digits, moved to the top with zeros before them, read as one
      // eight-digit number: pairs, then fours, then the eight.
      uint64_t v = (chunk & 0x0F0F0F0F0F0F0F0Full) << (8 * (8 - n));
      v = v * 10 + (v >> 8);
      v = (((v & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
           (((v >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >>
          32;
      value = value * kPowers[n] + v;
      p += n;
      if (n < 8) return p;
    }
  }
  while (p < end && static_cast<unsigned char>(*p - '0') < 10) value = value * 10 + uint64_t(*p++ - '0');
  return p;
}

// Reads digits, a point and more digits from `p`; returns where they end.
// Bytes up to `readable` (past `end`, when the text goes on there) may be
// read, never taken.
inline const char* Scan(const char* p, const char* end, Digits& d, const char* readable = nullptr) {
  if (readable == nullptr || readable < end) readable = end;
  uint64_t value = d.value;
  const char* const first = p;
  // The whole part, most often a digit or two, one at a time; the decimals
  // eight at a time.
  while (p < end && static_cast<unsigned char>(*p - '0') < 10) value = value * 10 + uint64_t(*p++ - '0');
  int count = int(p - first);
  if (p < end && *p == '.') {
    d.point = true;
    const char* const fraction = ++p;
    p = DigitRun(p, end, readable, value);
    d.afterPoint += int(p - fraction);
    count += int(p - fraction);
  }
  d.value = value;
  d.count += count;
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
