// The drawing file's real-number reader against the full conversion: the same
// value and the same end for every text the writer produces and for the odd
// ones a hand-edited file may hold.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <random>
#include <string>

#include "files/core/cad_numbers.h"

namespace {

// The full conversion, with the reader's own rule for a leading '+'.
bool FullConversion(const std::string& text, double& value, size_t& used) {
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end && cadfile::detail::IsBlankSpace(*p)) ++p;
  if (p < end && *p == '+') {
    ++p;
    if (p >= end || !((*p >= '0' && *p <= '9') || *p == '.')) return false;
  }
  auto [next, ec] = std::from_chars(p, end, value, std::chars_format::general);
  if (ec != std::errc() || !std::isfinite(value)) return false;
  used = static_cast<size_t>(next - text.data());
  return true;
}

void ExpectSameAsFullConversion(const std::string& text) {
  double expected = 0.0, actual = 0.0;
  size_t expectedUsed = 0;
  const bool expectedOk = FullConversion(text, expected, expectedUsed);
  const char* p = text.data();
  const bool ok = cadfile::detail::ReadRealPrefix(p, p + text.size(), actual);
  ASSERT_EQ(ok, expectedOk) << text;
  if (!ok) return;
  ASSERT_EQ(std::signbit(actual), std::signbit(expected)) << text;
  ASSERT_EQ(actual, expected) << text;
  ASSERT_EQ(static_cast<size_t>(p - text.data()), expectedUsed) << text;
}

std::string Fixed(double v, int decimals) {
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  return std::string(buf, r.ptr);
}

TEST(CadNumbersTest, WrittenNumbersReadBackAsTheFullConversionReadsThem) {
  std::mt19937_64 random(20261214);
  std::uniform_real_distribution<double> small(-10.0, 10.0);
  std::uniform_real_distribution<double> large(-1e12, 1e12);
  std::uniform_int_distribution<int64_t> whole(INT32_MIN, INT32_MAX);
  for (int i = 0; i < 20000; ++i) {
    const double s = small(random), l = large(random);
    ExpectSameAsFullConversion(Fixed(s, 6));
    ExpectSameAsFullConversion(Fixed(s, 20));
    ExpectSameAsFullConversion(Fixed(l, 6));
    ExpectSameAsFullConversion(Fixed(l * 1e-15, 20));
    ExpectSameAsFullConversion(std::to_string(whole(random)));
  }
}

TEST(CadNumbersTest, OddTextsReadAsTheFullConversionReadsThem) {
  for (const char* text :
       {"0", "-0", "-0.000000", "+5", "+.5", "+-5", "-+5", ".5", "-.5", "5.", "5..", ".", "-", "+", "", "  7.25 x",
        "1.5e3", "1.5e", "1.5E-2", "0x1p3", "inf", "-nan", "1e400", "99999999999999999999", "9007199254740993",
        "9007199254740993.0", "0.1234567890123456789012345", "123456789012345678901234567890.5",
        "0.00000000000000000000000000001", "2147483647", "-2147483648", "12abc", "1.2.3"}) {
    SCOPED_TRACE(text);
    ExpectSameAsFullConversion(text);
  }
}

// The fast way to six decimals must give the bytes of the full conversion,
// at half-way points (k / 128 in millionths) and around them as well.
TEST(CadNumbersTest, SixDecimalsAreWrittenAsTheFullConversionWritesThem) {
  std::mt19937_64 random(1214);
  std::uniform_real_distribution<double> spread(-2e9, 2e9);
  std::uniform_int_distribution<int> exponent(-30, 30);
  auto check = [](double v) {
    char buf[400];
    const std::string fast(buf, cadfile::detail::WriteFixed(buf, v, 6));
    ASSERT_EQ(fast, Fixed(v, 6)) << std::hexfloat << v;
  };
  for (int i = 0; i < 200000; ++i) {
    const double v = spread(random);
    check(v);
    check(std::ldexp(v, exponent(random)));
    const double tie = std::floor(v) + (i % 128) / 128.0;  // exact, often a half-way point
    check(tie);
    check(std::nextafter(tie, 0.0));
    check(std::nextafter(tie, 1e300));
  }
  for (double v : {0.0, -0.0, 1e-300, -1e-7, 0.0078125, 0.0234375, 999999999.9999995, 1e9, -1e9, 2.5e-7, 1.5e-6})
    check(v);
}

// The value handed back with the text is the one a reader takes from it, bit
// for bit (the sign of zero too): the file's checksum is summed from it.
TEST(CadNumbersTest, ValueGivenWithTheTextIsTheValueReadBack) {
  std::mt19937_64 random(1215);
  std::uniform_real_distribution<double> spread(-2e9, 2e9);
  std::uniform_int_distribution<int> exponent(-80, 80);
  auto check = [](double v, int decimals) {
    char buf[400];
    double given = 0;
    const char* end = cadfile::detail::WriteFixed(buf, v, decimals, given);
    const char* p = buf;
    double read = 0;
    ASSERT_TRUE(cadfile::detail::ReadRealPrefix(p, end, read));
    ASSERT_EQ(std::bit_cast<uint64_t>(given), std::bit_cast<uint64_t>(read))
        << std::hexfloat << v << " with " << decimals << " decimals: " << std::string(static_cast<const char*>(buf), end);
  };
  for (int i = 0; i < 50000; ++i) {
    const double v = std::ldexp(spread(random), exponent(random));
    check(v, 6);
    check(v, 20);
  }
  for (double v : {0.0, -0.0, 1e-300, -1e-7, 5e-7, 1e-3, std::nextafter(1e-3, 0.0), 0.1, 1e9, -1e9, 1e17, 1e300,
                   -4e-21, 5e-21, 1.5e-6})
    for (int decimals : {6, 20}) check(v, decimals);
}

}  // namespace
