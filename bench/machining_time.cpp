// Speed of the machining-time simulation behind Compute Cost at full
// capacity: 100,000 rout elements (lines and arcs in one serpentine chain)
// cut in three passes, and the same count split into 1,000 open chains that
// retract and return before every pass.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/bench_records.h"
#include "settings/core/machining_time.h"

namespace {

// Back and forth: a line east, a half turn up, a line west, a half turn up.
std::vector<DrawingObject> Serpentine() {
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
}

// 1,000 staircases of 100 lines each, one cm apart.
std::vector<DrawingObject> Staircases() {
  std::vector<DrawingObject> r;
  for (int32_t c = 0; int32_t(r.size()) < Capacity; ++c) {
    int32_t x = (c % 40) * 6000, y = (c / 40) * 6000;
    for (int i = 0; i < 100; ++i) {
      const bool across = i % 2 == 0;
      r.push_back(Segment(x, y, across ? x + 50 : x, across ? y : y + 50));
      (across ? x : y) += 50;
    }
  }
  r.resize(Capacity);
  return r;
}

// Three passes: 2268, 4536, then 5669 machine units.
void Simulate(benchmark::State& state, const std::vector<DrawingObject>& routs) {
  machining::TimeInput in;
  in.Routs = routs;
  in.MaterialType = 1;
  in.DepthOfSingleCut = 0.4;
  double seconds = 0;
  for (auto _ : state) {
    seconds = machining::SimulateMachining(in).Seconds;
    benchmark::DoNotOptimize(seconds);
  }
  state.counters["machining_s"] = seconds;
}

void BM_OneChainThreePasses(benchmark::State& state) {
  static const std::vector<DrawingObject> routs = Serpentine();
  Simulate(state, routs);
}
BENCHMARK(BM_OneChainThreePasses)->Unit(benchmark::kMillisecond);

void BM_OpenChainsThreePasses(benchmark::State& state) {
  static const std::vector<DrawingObject> routs = Staircases();
  Simulate(state, routs);
}
BENCHMARK(BM_OpenChainsThreePasses)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
