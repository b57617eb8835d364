// Speed of File > Merge in front of the routs: a file of 10,000 routed objects
// merged into a drawing of 90,000 routed objects, which then fills the tables.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "app/Nembrix1.h"
#include "bench/support/bench_program.h"
#include "files/core/cad_format.h"
#include "files/core/cad_merge.h"
#include "model/core/Records.h"

namespace {

constexpr int32_t kOpen = 90000, kMerged = 10000;

DrawingObject Record(int32_t i) {
  DrawingObject r = BlankRecord;
  r.Type = i % 2 ? Line : Circle;
  r.X1 = (i * 7) % 11000, r.Y1 = (i * 3) % 7000, r.X2 = (i * 11) % 11000, r.Y2 = 1234, r.X3 = i % 9000;
  r.Y3 = i % 6000, r.Radius = 300, r.EndAngle = 324000;
  return r;
}

const std::string& PartPath() {
  static const std::string path = BenchTempPath("merge.cad");
  return path;
}

cadfile::CadDrawing Part() {
  cadfile::CadDrawing d;
  for (int32_t i = 0; i < kMerged; ++i) {
    d.Objects.push_back(Record(i));
    d.Routs.push_back(Record(i));
    d.Links.push_back(i);
  }
  return d;
}

// The open drawing, every object routed as itself.
void FillOpenDrawing() {
  TForm_Nembrix& m = *Form_Nembrix;
  int escape = 27;
  m.EscKeyPressfunc(escape);
  m.varinitnewcadobjects();
  for (int32_t i = 0; i < kOpen; ++i) {
    ObjectArray[i] = RoutArray[i] = Record(i + 1);
    InRoutFlags[i] = 1;
    RoutNumbers[i] = i;
  }
  m.objnum = m.tracecnt = kOpen;
}

// The whole command: reading and verifying the file, the insertion in front
// and the repaint that shows the merged part.
void BM_MergeInFront(benchmark::State& state) {
  cadfile::WriteCadFile(PartPath(), Part());
  AnsweringUi ui(PartPath(), IDYES);
  vcl::SetUserInterface(&ui);
  for (auto _ : state) {
    state.PauseTiming();
    FillOpenDrawing();
    state.ResumeTiming();
    Form_Nembrix->Merge1->Click();
  }
  state.counters["objects"] = Form_Nembrix->objnum;
  vcl::SetUserInterface(nullptr);
  std::remove(PartPath().c_str());
}
BENCHMARK(BM_MergeInFront)->Unit(benchmark::kMillisecond)->UseRealTime();

// The insertion alone: every record, mark and link moved up once.
void BM_InsertPartInFront(benchmark::State& state) {
  const cadfile::CadDrawing part = Part();
  for (auto _ : state) {
    state.PauseTiming();
    FillOpenDrawing();
    state.ResumeTiming();
    cadfile::InsertPart(part, cadfile::MergePlace::Front, Form_Nembrix->objnum, Form_Nembrix->tracecnt);
  }
}
BENCHMARK(BM_InsertPartInFront)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
