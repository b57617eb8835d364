// Cost of the record tables: blanking every table as the main window does at
// start-up, and copying a table as the undo push and the saves do, with 0,
// 1,000 and 100,000 records in use; and the cost of the call-trace hook.
#include <benchmark/benchmark.h>

#include <cstring>

#include "model/core/Records.h"
#include "model/core/Trace.h"

namespace {

void fillRecords(RecordTable& t, int32_t count) {
  t.Clear();
  for (int32_t i = 0; i < count; ++i) {
    DrawingObject o = BlankRecord;
    o.Type = 3;
    o.X1 = i;
    o.X2 = i + 100;
    t[i] = o;
  }
}

// Every table to the blank record and the side arrays to their cleared values,
// after a drawing of range(0) records was held in the object and rout tables.
void BM_StartupBlanking(benchmark::State& state) {
  const int32_t used = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    fillRecords(ObjectArray, used);
    fillRecords(RoutArray, used);
    state.ResumeTiming();
    ObjectArray.Clear();
    SavedObjectArray.Clear();
    WorkObjectArray.Clear();
    RoutArray.Clear();
    SavedRoutArray.Clear();
    for (RecordTable& t : UndoObjectArrays) t.Clear();
    for (RecordTable& t : UndoRoutArrays) t.Clear();
    std::memset(SelectedFlags, 0, sizeof SelectedFlags);
    std::memset(InRoutFlags, 0, sizeof InRoutFlags);
    for (int32_t& n : RoutNumbers) n = -1;
    benchmark::DoNotOptimize(ObjectArray.HighWater());
  }
}
BENCHMARK(BM_StartupBlanking)->Arg(0)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// One table copied into another, as an undo snapshot is taken.
void BM_CopyTable(benchmark::State& state) {
  const int32_t used = static_cast<int32_t>(state.range(0));
  fillRecords(ObjectArray, used);
  for (auto _ : state) {
    UndoObjectArrays[0].CopyFrom(ObjectArray);
    benchmark::DoNotOptimize(UndoObjectArrays[0].HighWater());
  }
  state.SetBytesProcessed(state.iterations() * int64_t(used) * int64_t(sizeof(DrawingObject)));
  ObjectArray.Clear();
  UndoObjectArrays[0].Clear();
}
BENCHMARK(BM_CopyTable)->Arg(0)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A routine with the trace hook, called with tracing off (0) and on (1).
__attribute__((noinline)) int traced(int x) {
  TRACE("Bench::traced");
  return x + 1;
}
__attribute__((noinline)) int untraced(int x) { return x + 1; }

void BM_TraceHook(benchmark::State& state) {
  const uint8_t saved = TraceOff;
  TraceOff = state.range(0) ? 0 : 1;
  int x = 0;
  for (auto _ : state) {
    x = traced(x);
    if (TraceIndex >= TraceCapacity) TraceIndex = 0;
    benchmark::DoNotOptimize(x);
  }
  TraceOff = saved;
}
BENCHMARK(BM_TraceHook)->Arg(0)->Arg(1);

void BM_NoHook(benchmark::State& state) {
  int x = 0;
  for (auto _ : state) {
    x = untraced(x);
    benchmark::DoNotOptimize(x);
  }
}
BENCHMARK(BM_NoHook);

}  // namespace

BENCHMARK_MAIN();
