// Random cost files through the reader the start-up runs on cost.txt, then
// the cost estimate on its prices. Whatever the file holds, reading ends,
// stays in bounds and gives finite prices, the check for values without a
// number names one of the thirteen or none, and the estimate runs through.
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "settings/core/cost_estimate.h"
#include "settings/core/cost_file.h"
#include "settings/core/leading_number.h"

namespace {
void Require(bool ok) {
  if (!ok) std::abort();
}

// A routed square with a tapped hole: the estimate simulates its machining.
std::vector<DrawingObject> Routs() {
  std::vector<DrawingObject> routs;
  const int32_t corners[][2] = {{0, 0}, {5669, 0}, {5669, 5669}, {0, 5669}, {0, 0}};
  for (int k = 0; k < 4; ++k) {
    DrawingObject r = BlankRecord;
    r.Type = Line;
    r.X1 = corners[k][0], r.Y1 = corners[k][1], r.X2 = corners[k + 1][0], r.Y2 = corners[k + 1][1];
    routs.push_back(r);
  }
  DrawingObject hole = BlankRecord;
  hole.Type = Point, hole.X1 = hole.X2 = 2000, hole.Y1 = hole.Y2 = 2000, hole.ThreadType = 5;
  routs.push_back(hole);
  return routs;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<DrawingObject> routs = Routs();
  // As the start-up reads it: the first line, at most 254 characters.
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const std::vector<std::string> first = settingsfile::ReadTextLines(in, 1, 254);
  Require(first.size() <= 1 && (first.empty() || first.front().size() <= 254));
  CostFields cost;
  if (!first.empty()) settingsfile::ReadCostText(first.front() + "\n", cost);
  for (double price : cost.CostTable) Require(std::isfinite(price));
  // The start-up's check names the integer, a price, or nothing.
  if (!first.empty()) {
    const settingsfile::CostProblem bad = settingsfile::FirstUnusableCostValue(first.front() + "\n");
    Require(bad.Value >= 0 && bad.Value <= settingsfile::CostValueCount + 1);
    Require((bad.Value == 0) == (bad.Fault == settingsfile::ValueFault::None));
  }

  // The material by the length, so the fuzzer's growing and shrinking of an
  // input tries each.
  {
    const int32_t material = int32_t(size % 5) + 1;
    costing::CostInput input;
    input.WorkWidth = 58.7, input.WorkHeight = 38.4;
    input.MaterialType = material;
    input.ColourIndex = material == 1 ? 4 : -1;
    input.Smoothing = true;
    input.Prices = cost.CostTable;
    input.Routs = routs;
    const costing::CostResult r = costing::EstimateCost(input);
    Require(r.Timed);
  }
  return 0;
}
