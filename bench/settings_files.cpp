// Reading and writing config.txt and reading cost.txt, as start-up and SAVE do.
#include <benchmark/benchmark.h>

#include "settings/core/config_file.h"
#include "settings/core/cost_file.h"

namespace {

void BM_WriteConfig(benchmark::State& state) {
  NembrixFields f;
  settingsfile::UnitFlags units{0, 1};
  for (auto _ : state) benchmark::DoNotOptimize(settingsfile::WriteConfigText(f, units));
}
BENCHMARK(BM_WriteConfig);

void BM_ReadConfig(benchmark::State& state) {
  const std::string text = settingsfile::WriteConfigText(NembrixFields{}, settingsfile::UnitFlags{});
  for (auto _ : state) {
    NembrixFields f;
    settingsfile::UnitFlags units;
    benchmark::DoNotOptimize(settingsfile::ReadConfigText(text, f, units));
  }
}
BENCHMARK(BM_ReadConfig);

// A config.txt whose every line is far over the line length: the tails are skipped.
void BM_ReadConfigOverLongLines(benchmark::State& state) {
  std::string text;
  // Appended piece by piece: GCC 12 warns falsely on a literal put in front
  // of a string at -O3.
  for (int i = 0; i < 36; ++i) {
    text += '1';
    text.append(size_t(state.range(0)), '0');
    text += "\r\n";
  }
  for (auto _ : state) {
    NembrixFields f;
    settingsfile::UnitFlags units;
    benchmark::DoNotOptimize(settingsfile::ReadConfigText(text, f, units));
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ReadConfigOverLongLines)->Arg(1000)->Arg(100000);

void BM_ReadCost(benchmark::State& state) {
  const std::string text = "-1 0.00222 0.00908 0.00305 0.03 1.5 2.0 2.5 1.2 2.0 2.5 10.0 2.5\r\n";
  for (auto _ : state) {
    CostFields cost;
    settingsfile::ReadCostText(text, cost);
    benchmark::DoNotOptimize(cost);
  }
}
BENCHMARK(BM_ReadCost);

}  // namespace

BENCHMARK_MAIN();
