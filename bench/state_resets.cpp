// Speed of the two resets over the full 100,000-entry capacity (after a full
// drawing and after an empty one), of the English text fill and of building
// the main window, on the real main window.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/bench_program.h"
#include "app/Nembrix1.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Records.h"
#include "model/core/Trace.h"
#include "texts/MessageTexts.h"

namespace {

// A drawing at full capacity: every object and rout element in use.
void FillToCapacity() {
  DrawingObject line = BlankRecord;
  line.Type = Line;
  for (int32_t i = 0; i < Capacity; ++i) {
    ObjectArray[i] = SavedObjectArray[i] = RoutArray[i] = line;
    RoutNumbers[i] = i;
    SelectedFlags[i] = 1;
  }
  Form_Nembrix->objnum = Form_Nembrix->tracecnt = Capacity;
}

void BM_NewDrawingResetAfterFullDrawing(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    FillToCapacity();
    state.ResumeTiming();
    Form_Nembrix->varinitnewcadobjects();
  }
}
BENCHMARK(BM_NewDrawingResetAfterFullDrawing)->Unit(benchmark::kMillisecond);

void BM_NewDrawingResetAfterEmptyDrawing(benchmark::State& state) {
  for (auto _ : state) Form_Nembrix->varinitnewcadobjects();
}
BENCHMARK(BM_NewDrawingResetAfterEmptyDrawing)->Unit(benchmark::kMillisecond);

void BM_OpenedDrawingResetAfterFullDrawing(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    FillToCapacity();
    state.ResumeTiming();
    Form_Nembrix->varinitnewcadproject();
  }
}
BENCHMARK(BM_OpenedDrawingResetAfterFullDrawing)->Unit(benchmark::kMillisecond);

void BM_FillEnglishTexts(benchmark::State& state) {
  for (auto _ : state) {
    FillEnglishMessageTable(AttributeObject.MessageTable);
    benchmark::DoNotOptimize(AttributeObject.MessageTable[562].data());
  }
}
BENCHMARK(BM_FillEnglishTexts)->Unit(benchmark::kMicrosecond);

void BM_BuildMainWindow(benchmark::State& state) {
  TForm_Nembrix* main = Form_Nembrix;
  for (auto _ : state) {
    auto* w = new TForm_Nembrix();
    delete w;
  }
  Form_Nembrix = main;
}
BENCHMARK(BM_BuildMainWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
