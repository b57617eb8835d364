// Cost of one left click that completes a change, with 1,000 to 100,000
// objects: the click states, the steps, the undo push of the completed change
// and the mouse-move update of the tail; the tail's full repaint is measured by
// BM_FullRepaint in bench/redraw.cpp. The erase step is armed on the object under the cursor; its
// push stands for the one every completing step makes.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/Nembrix1.h"
#include "bench/support/bench_program.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"

namespace {

constexpr int kWidth = 1600, kHeight = 900;

void armEraseUnderTheCursor(int32_t count) {
  TForm_Nembrix& m = *Form_Nembrix;
  FillMixedDrawing(count, kWidth, kHeight);
  m.eraseseg = 1;
  m.winchk = 0;
  m.MseMovedfunc(400, 300);
}

// The whole click as a person gives it, repaint included.
void BM_ClickWithRepaint(benchmark::State& state) {
  TForm_Nembrix& m = *Form_Nembrix;
  armEraseUnderTheCursor(int32_t(state.range(0)));
  for (auto _ : state) {
    m.MseDwnClkEventfunc(400, 300);
    DrawObject.Undo();
  }
  m.eraseseg = 0;
}
BENCHMARK(BM_ClickWithRepaint)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same click without the tail's repaint: states, resets, the push and the
// mouse-move update with its nearest-object search.
void BM_ClickWithoutRepaint(benchmark::State& state) {
  TForm_Nembrix& m = *Form_Nembrix;
  armEraseUnderTheCursor(int32_t(state.range(0)));
  for (auto _ : state) {
    click::Snapshot snap = click::Evaluate(m);
    benchmark::DoNotOptimize(snap);
    m.clickResets();
    DrawObject.Undo();
    m.MouseX = m.MouseY = INT32_MIN;
    m.MseMovedfunc(400, 300);
  }
  m.eraseseg = 0;
}
BENCHMARK(BM_ClickWithoutRepaint)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The undo push alone, both tables at the drawing's size.
void BM_UndoPush(benchmark::State& state) {
  FillMixedDrawing(int32_t(state.range(0)), kWidth, kHeight);
  for (auto _ : state) DrawObject.Undo();
}
BENCHMARK(BM_UndoPush)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv, kWidth, kHeight); }
