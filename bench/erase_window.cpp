// Erase by window at full capacity: the second corner of an erase window over
// 100,000 mixed objects (every fifth routed), taking about half of them or all
// of them, with the rout elements renumbered, the repaint and the undo push.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/Nembrix1.h"
#include "bench/support/bench_program.h"

namespace {

constexpr int kWidth = 1600, kHeight = 900;

// Arg: the window's width in percent of the drawing area.
void BM_EraseWindowSecondCorner(benchmark::State& state) {
  TForm_Nembrix& m = *Form_Nembrix;
  const int right = int(kWidth * state.range(0) / 100);
  int64_t erased = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FillMixedDrawing(100000, kWidth, kHeight);
    const int32_t before = m.objnum;
    m.eraseseg = m.winchk = 1;
    m.MseDwnClkEventfunc(0, 0);
    m.MseMovedfunc(right, kHeight);
    state.ResumeTiming();
    m.MseDwnClkEventfunc(right, kHeight);
    erased = before - m.objnum;
  }
  state.counters["erased"] = double(erased);
  m.eraseseg = m.winchk = 0;
}
BENCHMARK(BM_EraseWindowSecondCorner)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv, kWidth, kHeight); }
