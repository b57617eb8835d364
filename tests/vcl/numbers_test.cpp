// Numbers are written and read with '.' as the decimal separator, whatever
// locale the desktop runs in.
#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>

#include "tests/vcl/vcl_test.h"
#include "vcl/vcl.h"

namespace {

struct Formatted {
  double value;
  TFloatFormat format;
  int precision, digits;
  const char* expected;
};

// Negative values that round to zero come out as "0.00", with no minus sign.
const Formatted kFormatted[] = {
    {1.5, TFloatFormat::ffFixed, 7, 2, "1.50"},
    {-0.004, TFloatFormat::ffFixed, 7, 2, "0.00"},
    {1234.5678, TFloatFormat::ffFixed, 15, 3, "1234.568"},
    {-25.4, TFloatFormat::ffFixed, 15, 4, "-25.4000"},
    {0.0, TFloatFormat::ffFixed, 15, 1, "0.0"},
};

struct Parsed {
  const char* text;
  bool ok;
  double value;
};

// Each row with ok false must be rejected and leave the output untouched; "1,5" is rejected even
// under a comma locale.
const Parsed kParsed[] = {
    {"1.5", true, 1.5},  {" 2.25 ", true, 2.25}, {"-0.5", true, -0.5}, {"1e3", true, 1000.0},
    {"7", true, 7.0},    {"1,5", false, 0},      {"", false, 0},       {"abc", false, 0},
    {"1.2.3", false, 0}, {"inf", false, 0},      {"nan", false, 0},    {"0x10", false, 0},
};

void checkNumbers() {
  for (const Formatted& f : kFormatted)
    EXPECT_EQ(FloatToStrF(f.value, f.format, f.precision, f.digits), f.expected) << f.value;
  EXPECT_EQ(FloatToStr(2.5), "2.5");
  EXPECT_EQ(FloatToStr(-1234.25), "-1234.25");
  EXPECT_EQ(FloatToStr(0.1), "0.1");
  for (const Parsed& p : kParsed) {
    // A sentinel that a failed parse must leave as it is, checked two lines down.
    double v = -99.0;
    EXPECT_EQ(TryStrToFloat(p.text, v), p.ok) << '"' << p.text << '"';
    EXPECT_DOUBLE_EQ(v, p.ok ? p.value : -99.0) << '"' << p.text << '"';
  }
}

// Switches LC_NUMERIC to a locale whose decimal separator is a comma: one
// that is installed, or else one built for the test. Empty when neither works.
std::string useCommaLocale(QTemporaryDir& dir) {
  // setlocale can succeed and still give a '.' separator, so each name is also checked for a
  // comma.
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8", "fr_FR.utf8", "de_DE", "fr_FR"})
    if (std::setlocale(LC_NUMERIC, name) && *std::localeconv()->decimal_point == ',') return name;
  // The localedef result is not checked here; only the setlocale and separator check below decides
  // whether the built locale works.
  QProcess::execute("localedef", {"-i", "de_DE", "-f", "UTF-8", dir.filePath("de_DE.UTF-8")});
  setenv("LOCPATH", dir.path().toLocal8Bit().constData(), 1);
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && *std::localeconv()->decimal_point == ',') return "de_DE.UTF-8";
  // Dropped so that no later lookup goes to the temporary folder.
  unsetenv("LOCPATH");
  return {};
}

class NumbersTest : public VclTest {
 protected:
  void TearDown() override {
    // Puts back the classic locale so a comma locale does not carry into later tests.
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
    VclTest::TearDown();
  }
};

TEST_F(NumbersTest, DotIsTheSeparatorInTheClassicLocale) { checkNumbers(); }

TEST_F(NumbersTest, DotIsTheSeparatorUnderACommaLocale) {
  // Lives for the whole test, so a locale built into it stays available while the numbers are
  // checked.
  QTemporaryDir dir;
  std::string name = useCommaLocale(dir);
  if (name.empty()) GTEST_SKIP() << "no locale with a decimal comma can be had on this machine";
  SCOPED_TRACE(name);
  checkNumbers();
}

}  // namespace
