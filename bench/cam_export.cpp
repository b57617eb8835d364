// Speed of the CNC export at full capacity: 100,000 rout elements (lines and
// arcs in one serpentine chain) through the chain codes, the milling rout
// script with three passes, and its G-code; then each step on its own.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/bench_records.h"
#include "cam/core/gcode_writer.h"
#include "cam/core/rout_script.h"

namespace {

// Back and forth: a line east, a half turn up, a line west, a half turn up.
const std::vector<DrawingObject>& Routs() {
  static const std::vector<DrawingObject> routs = [] {
    std::vector<DrawingObject> r;
    constexpr int32_t L = 20000;
    for (int32_t k = 0; int32_t(r.size()) < Capacity; ++k) {
      const int32_t y = k * 2000;
      r.push_back(Segment(0, y, L, y));
      r.push_back(Arc(L, y + 500, 500, 972000, 1620000));
      r.push_back(Segment(L, y + 1000, 0, y + 1000));
      r.push_back(Arc(0, y + 1500, 500, 972000, 324000));
    }
    r.resize(Capacity);
    return r;
  }();
  return routs;
}

// Three passes: 2268, 4536, then 5669 machine units.
cam::PassSettings Passes() {
  cam::PassSettings passes;
  passes.DepthOfSingleCut = 0.4;
  passes.FinishDepthOfCut = 1.0;
  return passes;
}

// A controller with numbered blocks and feed words.
cam::GCodeSettings Dialect() {
  cam::GCodeSettings g;
  g.IssueLineNumbers = true;
  g.IssueFeedRate = 1, g.RapidMoveRate = 100, g.CuttingMoveRate = 50, g.DownCutRate = 20;
  return g;
}

const std::vector<int32_t>& Codes() {
  static const std::vector<int32_t> codes = [] {
    std::vector<int32_t> c(Capacity);
    cam::ComputeChainCodes(Routs(), 5, c);
    return c;
  }();
  return codes;
}

void BM_MillingExport(benchmark::State& state) {
  std::vector<int32_t> codes(Capacity);
  size_t bytes = 0;
  Routs();
  for (auto _ : state) {
    cam::ComputeChainCodes(Routs(), 5, codes);
    const cam::ScriptResult script = cam::MillingRoutScript(Routs(), codes, Passes());
    const std::string program = cam::TranslateRoutScript(script.Text, Dialect(), cam::Machine::Mill);
    bytes = script.Text.size() + program.size();
    benchmark::DoNotOptimize(program.data());
  }
  state.counters["output_MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_MillingExport)->Unit(benchmark::kMillisecond);

void BM_GCodeOnly(benchmark::State& state) {
  const std::string script = cam::MillingRoutScript(Routs(), Codes(), Passes()).Text;
  for (auto _ : state)
    benchmark::DoNotOptimize(cam::TranslateRoutScript(script, Dialect(), cam::Machine::Mill).data());
}
BENCHMARK(BM_GCodeOnly)->Unit(benchmark::kMillisecond);

void BM_ScriptOnly(benchmark::State& state) {
  Codes();
  for (auto _ : state) benchmark::DoNotOptimize(cam::MillingRoutScript(Routs(), Codes(), Passes()).Text.data());
}
BENCHMARK(BM_ScriptOnly)->Unit(benchmark::kMillisecond);

void BM_CodesOnly(benchmark::State& state) {
  std::vector<int32_t> codes(Capacity);
  for (auto _ : state) cam::ComputeChainCodes(Routs(), 5, codes);
}
BENCHMARK(BM_CodesOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
