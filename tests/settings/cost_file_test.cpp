// cost.txt: the integer and the twelve prices of its first line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "settings/core/cost_file.h"

namespace {

struct CostCase {
  const char* what;
  const char* text;
  int firstInt;
  std::vector<double> prices;  // all twelve, in file order
};

const std::vector<double> kStart = {0.00222, 0.00908, 0.00305, 0.03, 1.5, 2.0, 2.5, 1.2, 2.0, 2.5, 10.0, 2.5};

const CostCase kCases[] = {
    {"a full line", "7 1 2 3 4 5 6 7 8 9 10 11 12\r\n", 7, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    {"an empty file sets nothing", "", -1, kStart},
    {"only the first line counts", "3 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5 0.5\n9 1 1 1 1 1 1 1 1 1 1 1 1\n",
     3, {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5}},
    {"a short line keeps the missing prices", "4 0.1 0.2", 4,
     {0.1, 0.2, 0.00305, 0.03, 1.5, 2.0, 2.5, 1.2, 2.0, 2.5, 10.0, 2.5}},
    {"a field that is no number reads 0", "5 abc 0.2 x 1 1 1 1 1 1 1 1 1", 5, {0, 0.2, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"text after a price up to the blank is ignored", "6 1$ 2$ 3 4 5 6 7 8 9 10 11 12", 6,
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    // Two blanks made the next price repeat and shifted every later one.
    {"a run of blanks or tabs is one separator", "1  2 \t 3\t4   ", 1,
     {2, 3, 4, 0.03, 1.5, 2.0, 2.5, 1.2, 2.0, 2.5, 10.0, 2.5}},
    {"blanks before the integer", "  8 1 2", 8, {1, 2, 0.00305, 0.03, 1.5, 2.0, 2.5, 1.2, 2.0, 2.5, 10.0, 2.5}},
    {"CR line ends and a byte-order mark", "\xEF\xBB\xBF" "9 1 2\r8 3 4\r", 9,
     {1, 2, 0.00305, 0.03, 1.5, 2.0, 2.5, 1.2, 2.0, 2.5, 10.0, 2.5}},
};

TEST(CostFile, ReadsTheFirstLine) {
  for (const CostCase& c : kCases) {
    SCOPED_TRACE(c.what);
    CostFields cost;
    settingsfile::ReadCostText(c.text, cost);
    EXPECT_EQ(cost.CostFileFirstInt, c.firstInt);
    EXPECT_EQ(std::vector<double>(cost.CostTable, cost.CostTable + 12), c.prices);
  }
}

// The start-up's check: the first value of the line that cannot be used (1
// the integer, 2 to 13 the prices), with the field as it stands. A rate of
// 1e300 or -0.5 gave a cost of 6.0326E+302$ or -301.63$.
TEST(CostFile, CheckNamesTheFirstValueThatCannotBeUsed) {
  using settingsfile::ValueFault;
  const struct {
    const char* text;
    int value;
    ValueFault fault;
    const char* field;
  } cases[] = {
      {"7 1 2 3 4 5 6 7 8 9 10 11 12\r\n", 0, ValueFault::None, ""},
      {"", 0, ValueFault::None, ""},
      {"4 0.1 0.2", 0, ValueFault::None, ""},  // a short line keeps the missing prices
      {"1  2\t\t3 ", 0, ValueFault::None, ""},  // runs of blanks and tabs
      {"7 1 2 ", 0, ValueFault::None, ""},      // a blank, then nothing
      {"5 abc 0.2 x 1 1 1 1 1 1 1 1 1", 2, ValueFault::NoNumber, "abc"},
      {"x 1 2", 1, ValueFault::NoNumber, "x"},
      {"\r\n", 1, ValueFault::NoNumber, ""},
      {"6 1$ 2$ 3 4 5 6 7 8 9 10 11 12", 2, ValueFault::Unusable, "1$"},  // text after a price
      {"7 1 2 3 4 5 6 7 8 9 10 11 1e999", 13, ValueFault::Unusable, "1e999"},
      {"-1 0.00222 0.00908 0.00305 1e300 1.5", 5, ValueFault::Unusable, "1e300"},
      {"-1 0.00222 0.00908 0.00305 -0.5 1.5", 5, ValueFault::Unusable, "-0.5"},
      {"-1 0.00222 250,5", 3, ValueFault::Unusable, "250,5"},
      {"99999999999 1 2", 1, ValueFault::Unusable, "99999999999"},
      {"3 0.5\n9 x", 0, ValueFault::None, ""},  // only the first line counts
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const settingsfile::CostProblem bad = settingsfile::FirstUnusableCostValue(c.text);
    EXPECT_EQ(bad.Value, c.value);
    EXPECT_EQ(bad.Fault, c.fault);
    EXPECT_EQ(bad.Text, c.field);
  }
}

TEST(CostFile, ShippedFileHoldsTheStartPrices) {
  std::ifstream in(std::string(NEMBRIX_FIXTURES_DIR) + "/../../resources/data/cost.txt", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  ASSERT_FALSE(text.str().empty());
  CostFields cost;
  for (double& price : cost.CostTable) price = -5;
  settingsfile::ReadCostText(text.str(), cost);
  EXPECT_EQ(cost.CostFileFirstInt, -1);
  EXPECT_EQ(std::vector<double>(cost.CostTable, cost.CostTable + 12), kStart);
}

}  // namespace
