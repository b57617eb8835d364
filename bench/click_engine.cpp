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
  // The drawing is on the screen before the first click, as in a session.
  m.fullRepaint();
  m.eraseseg = 1;
  m.winchk = 0;
  m.MseMovedfunc(400, 300);
}

// Where the clicks go: a lattice of spots over the drawing taken in turn, so
// the clicks do not run out of objects to erase under one spot (and meet the
// box a click on nothing brings).
struct Spots {
  int next = 0;
  void At(int k, int32_t& x, int32_t& y) const {
    x = 100 + (k % 16) * 90;
    y = 80 + (k / 16 % 10) * 75;
  }
};

// The whole click as a person gives it, repaint included. The mouse reaches
// each spot before its click, out of the time taken.
void BM_ClickWithRepaint(benchmark::State& state) {
  TForm_Nembrix& m = *Form_Nembrix;
  AnsweringUi ui("", IDOK);
  vcl::SetUserInterface(&ui);
  armEraseUnderTheCursor(int32_t(state.range(0)));
  Spots spots;
  for (auto _ : state) {
    int32_t x = 0, y = 0;
    spots.At(spots.next++, x, y);
    state.PauseTiming();
    m.MseMovedfunc(x, y);
    state.ResumeTiming();
    m.MseDwnClkEventfunc(x, y);
    DrawObject.Undo();
  }
  m.eraseseg = 0;
  vcl::SetUserInterface(nullptr);
}
BENCHMARK(BM_ClickWithRepaint)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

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
