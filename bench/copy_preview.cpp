// Cost of one preview mouse move while a copy drags a 10,000-object selection
// over a 100,000-object drawing: the working copies are wiped, moved to the
// cursor and the drawing is drawn again.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/support/bench_program.h"
#include "app/Nembrix1.h"

namespace {

constexpr int kWidth = 1600, kHeight = 900;

void BM_CopyPreviewMove(benchmark::State& state) {
  TForm_Nembrix& m = *Form_Nembrix;
  const int32_t total = int32_t(state.range(0)), moving = int32_t(state.range(1));
  FillMixedDrawing(total, kWidth, kHeight);
  std::memset(SelectedFlags, 0, sizeof SelectedFlags);
  std::memset(SelectedFlags + (total - moving), 1, size_t(moving));
  m.copyseg = m.copysegsel = m.pasteseg = m.drawline = m.oriset = 1;
  m.MoveBasePointX = m.MoveBasePointY = 0;
  // The click that started it ended with a full repaint.
  m.fullRepaint();
  int step = 0;
  for (auto _ : state) {
    ++step;
    m.MseMovedfunc(400 + (step & 7), 300 + (step & 3));
  }
  m.copyseg = m.copysegsel = m.pasteseg = m.drawline = m.oriset = 0;
  std::memset(SelectedFlags, 0, sizeof SelectedFlags);
}
BENCHMARK(BM_CopyPreviewMove)->Args({100000, 10000})->Args({10000, 1000})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv, kWidth, kHeight); }
