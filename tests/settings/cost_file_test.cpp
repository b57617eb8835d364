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
    {"two blanks make the next price repeat", "1  2 3", 1,
     {2, 2, 3, 0.03, 1.5, 2.0, 2.5, 1.2, 2.0, 2.5, 10.0, 2.5}},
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

// The start-up's check: the first value of the line that is there but holds
// no number (1 the integer, 2 to 13 the prices); what the reader takes as 0.
TEST(CostFile, CheckNamesTheFirstValueWithoutANumber) {
  const std::pair<const char*, int> cases[] = {
      {"7 1 2 3 4 5 6 7 8 9 10 11 12\r\n", 0},
      {"", 0},
      {"4 0.1 0.2", 0},                          // a short line keeps the missing prices
      {"6 1$ 2$ 3 4 5 6 7 8 9 10 11 12", 0},     // text after a price
      {"1  2 3", 0},                              // two blanks: the next price read again
      {"5 abc 0.2 x 1 1 1 1 1 1 1 1 1", 2},
      {"x 1 2", 1},
      {"\r\n", 1},
      {"7 1 2 ", 4},                              // a blank, then nothing
      {"7 1 2 3 4 5 6 7 8 9 10 11 1e999", 13},
      {"3 0.5\n9 x", 0},                          // only the first line counts
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(settingsfile::FirstCostValueWithoutNumber(text), value) << text;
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
