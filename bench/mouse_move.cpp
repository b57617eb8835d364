// Cost of one mouse move over the drawing area with 1,000 to 100,000 objects:
// a plain move (read-out, nearest objects, grid node) and a move with a line
// rubber band under way, which also redraws the drawing over the band.
#include <benchmark/benchmark.h>

#include "bench/support/bench_program.h"
#include "app/Nembrix1.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"

namespace {

constexpr int kWidth = 1600, kHeight = 900;

void BM_MouseMove(benchmark::State& state) {
  TForm_Nembrix& m = *Form_Nembrix;
  FillMixedDrawing(int32_t(state.range(0)), kWidth, kHeight);
  m.drawline = m.oriset = 0;
  int step = 0;
  for (auto _ : state) {
    ++step;
    m.MseMovedfunc(400 + (step & 7), 300 + (step & 3));
  }
}
BENCHMARK(BM_MouseMove)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_MouseMoveWithRubberBand(benchmark::State& state) {
  TForm_Nembrix& m = *Form_Nembrix;
  FillMixedDrawing(int32_t(state.range(0)), kWidth, kHeight);
  m.drawline = m.oriset = 1;
  m.LastPointPixelX = m.FirstPointPixelX = 100;
  m.LastPointPixelY = m.FirstPointPixelY = 100;
  // The click that started it ended with a full repaint.
  m.fullRepaint();
  int step = 0;
  for (auto _ : state) {
    ++step;
    m.MseMovedfunc(400 + (step & 7), 300 + (step & 3));
  }
  m.drawline = m.oriset = 0;
}
BENCHMARK(BM_MouseMoveWithRubberBand)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv, kWidth, kHeight); }
