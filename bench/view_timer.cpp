// Speed of the 200 ms timer tick, idle and with its deferred repaint, and of a
// zoom in and back out with the view-change redraw, on the real main window.
#include <benchmark/benchmark.h>

#include "bench/support/bench_program.h"
#include "app/Nembrix1.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"

namespace {

void BM_IdleTick(benchmark::State& state) {
  TForm_Nembrix& m = *Form_Nembrix;
  FillMixedDrawing(int32_t(state.range(0)), m.ClientWidth(), m.ClientHeight());
  // Past 90,000 objects the capacity warnings were given once already; a
  // message window here would wait for a click.
  m.CapacityWarned90 = m.CapacityWarned95 = m.CapacityWarned99 = 1;
  for (auto _ : state) {
    m.Tag = 0;
    m.TimerEvent(m.Timer1);
  }
}
BENCHMARK(BM_IdleTick)->Arg(0)->Arg(1000)->Arg(10000)->Arg(100000);

// The tick that serves a repaint request: the whole work area redrawn.
void BM_TickWithDeferredRepaint(benchmark::State& state) {
  TForm_Nembrix& m = *Form_Nembrix;
  for (auto _ : state) {
    m.Tag = 1;
    m.TimerEvent(m.Timer1);
  }
}
BENCHMARK(BM_TickWithDeferredRepaint);

void BM_ZoomInAndOut(benchmark::State& state) {
  TForm_Nembrix& m = *Form_Nembrix;
  for (auto _ : state) {
    m.Factor1Click(nullptr);
    m.Unzoom1Click(nullptr);
  }
}
BENCHMARK(BM_ZoomInAndOut);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
