// Speed of File > Save and File > Open on the main window with a drawing at
// full capacity: 100,000 objects and 100,000 rout elements, every object routed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "app/Nembrix1.h"
#include "bench/support/bench_program.h"
#include "model/core/Records.h"

namespace {

const std::string& DrawingPath() {
  static const std::string path = BenchTempPath("file-commands.cad");
  return path;
}

void FillToCapacity() {
  TForm_Nembrix& m = *Form_Nembrix;
  m.varinitnewcadobjects();
  for (int32_t i = 0; i < Capacity; ++i) {
    DrawingObject r = BlankRecord;
    r.Type = i % 3 == 0 ? Circle : i % 3 == 1 ? Line : Spline;
    r.X1 = (i * 7) % 11000, r.Y1 = (i * 3) % 7000, r.X2 = (i * 11) % 11000, r.Y2 = 1234, r.X3 = i % 9000,
    r.Y3 = i % 6000;
    r.Radius = 300, r.StartAngle = 0, r.EndAngle = 324000;
    r.CoefA = 0.00012345, r.CoefB = -1.5, r.CoefC = 42.0;
    ObjectArray[i] = RoutArray[i] = r;
    InRoutFlags[i] = 1;
    RoutNumbers[i] = i;
  }
  m.objnum = m.tracecnt = Capacity;
  m.CurrentFileName = DrawingPath();
}

void BM_SaveFullDrawing(benchmark::State& state) {
  AnsweringUi ui(DrawingPath(), IDYES);
  vcl::SetUserInterface(&ui);
  FillToCapacity();
  for (auto _ : state) Form_Nembrix->Save2->Click();
  vcl::SetUserInterface(nullptr);
}
BENCHMARK(BM_SaveFullDrawing)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole command: the guard (unchanged, so no question), reading and
// verifying, the tables, the saved state, the ten undo slots and both repaints.
void BM_OpenFullDrawing(benchmark::State& state) {
  AnsweringUi ui(DrawingPath(), IDYES);
  vcl::SetUserInterface(&ui);
  FillToCapacity();
  Form_Nembrix->Save2->Click();
  for (auto _ : state) Form_Nembrix->Open1->Click();
  state.counters["objects"] = Form_Nembrix->objnum;
  vcl::SetUserInterface(nullptr);
}
BENCHMARK(BM_OpenFullDrawing)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reading alone, without the two repaints of the command.
void BM_ReadFullDrawing(benchmark::State& state) {
  AnsweringUi ui(DrawingPath(), IDYES);
  vcl::SetUserInterface(&ui);
  FillToCapacity();
  Form_Nembrix->Save2->Click();
  for (auto _ : state) Form_Nembrix->readcadfilefunc(DrawingPath());
  vcl::SetUserInterface(nullptr);
  std::remove(DrawingPath().c_str());
}
BENCHMARK(BM_ReadFullDrawing)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
