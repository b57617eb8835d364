// Speed of a full repaint of the work area (clear, objects in their passes,
// band, borders) with 1,000, 10,000 and 100,000 mixed lines, arcs and circles
// at zoom 1 on a 1600 x 900 drawing area: after an edit, when every object is
// drawn again, and of a drawing that did not change, which the cached layers
// serve.
#include <benchmark/benchmark.h>

#include "bench/support/bench_program.h"
#include "app/Nembrix1.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"

namespace {

constexpr int kWidth = 1600, kHeight = 900;

void BM_FullRepaint(benchmark::State& state) {
  TForm_Nembrix& m = *Form_Nembrix;
  FillMixedDrawing(int32_t(state.range(0)), kWidth, kHeight);
  for (auto _ : state) {
    m.RepaintGuard = 1;
    AttributeObject.UpdateFillExtArea();
    m.RepaintGuard = 0;
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FullRepaint)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// A repaint after an edit: one record moves by a unit and back, so nothing
// drawn before can be reused.
void BM_FullRepaintAfterEdit(benchmark::State& state) {
  TForm_Nembrix& m = *Form_Nembrix;
  FillMixedDrawing(int32_t(state.range(0)), kWidth, kHeight);
  for (auto _ : state) {
    ObjectArray[0].X1 ^= 1;
    m.RepaintGuard = 1;
    AttributeObject.UpdateFillExtArea();
    m.RepaintGuard = 0;
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FullRepaintAfterEdit)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// A repaint after the view changed (the zoom moves by a hair and back), as
// after a scroll, a zoom or an open: the cached layers are brought to the new
// view, where no object moves by a pixel. The drawing is on the screen before
// the first change, as in a session.
void newView(benchmark::State& state, double zoom) {
  TForm_Nembrix& m = *Form_Nembrix;
  FillMixedDrawing(int32_t(state.range(0)), kWidth, kHeight);
  m.ZoomFactor = m.LastMoveZoomFactor = zoom;
  m.fullRepaint();
  bool odd = false;
  for (auto _ : state) {
    odd = !odd;
    m.ZoomFactor = m.LastMoveZoomFactor = odd ? zoom + 1e-9 : zoom;
    m.RepaintGuard = 1;
    AttributeObject.UpdateFillExtArea();
    m.RepaintGuard = 0;
  }
  m.ZoomFactor = m.LastMoveZoomFactor = 1.0;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BM_FullRepaintNewView(benchmark::State& state) { newView(state, 1.0); }
BENCHMARK(BM_FullRepaintNewView)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// A repaint after a real zoom (1 and 1.25 in turn): every object rounds to
// other pixels and is drawn again. The pictures kept of the two views shown
// last would serve such a pair, so a view at zoom 1.125 is shown between
// them, out of the time taken.
void BM_FullRepaintZoomChange(benchmark::State& state) {
  TForm_Nembrix& m = *Form_Nembrix;
  FillMixedDrawing(int32_t(state.range(0)), kWidth, kHeight);
  m.fullRepaint();
  auto repaintAt = [&m](double zoom) {
    m.ZoomFactor = m.LastMoveZoomFactor = zoom;
    m.RepaintGuard = 1;
    AttributeObject.UpdateFillExtArea();
    m.RepaintGuard = 0;
  };
  bool odd = false;
  for (auto _ : state) {
    state.PauseTiming();
    repaintAt(1.125);
    state.ResumeTiming();
    odd = !odd;
    repaintAt(odd ? 1.25 : 1.0);
  }
  m.ZoomFactor = m.LastMoveZoomFactor = 1.0;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FullRepaintZoomChange)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The same drawings zoomed in 8 times: most objects lie outside the window.
void zoomedIn(benchmark::State& state, bool edit) {
  TForm_Nembrix& m = *Form_Nembrix;
  FillMixedDrawing(int32_t(state.range(0)), kWidth, kHeight);
  m.ZoomFactor = m.LastMoveZoomFactor = 8.0;
  for (auto _ : state) {
    if (edit) ObjectArray[0].X1 ^= 1;
    m.RepaintGuard = 1;
    AttributeObject.UpdateFillExtArea();
    m.RepaintGuard = 0;
  }
  m.ZoomFactor = m.LastMoveZoomFactor = 1.0;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BM_FullRepaintZoomedIn(benchmark::State& state) { zoomedIn(state, false); }
void BM_FullRepaintZoomedInAfterEdit(benchmark::State& state) { zoomedIn(state, true); }
BENCHMARK(BM_FullRepaintZoomedIn)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_FullRepaintZoomedInAfterEdit)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Zoomed in 8 times after the view changed (the zoom moves by a hair and
// back), so the cached layers are drawn again whole, as after a scroll or a
// zoom at that view.
void BM_FullRepaintZoomedInNewView(benchmark::State& state) { newView(state, 8.0); }
BENCHMARK(BM_FullRepaintZoomedInNewView)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv, kWidth, kHeight); }
