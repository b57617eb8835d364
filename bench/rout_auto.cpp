// Rout Automatically on chained and on scattered drawings of 1,000, 10,000 and
// 100,000 objects: the rout run alone, and the whole click (the run, the rout
// table, the undo push and the repaint) at 100,000 objects.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "app/Nembrix1.h"
#include "bench/support/bench_program.h"
#include "bench/support/bench_records.h"
#include "engine/core/rout_chain.h"
#include "engine/snap_point.h"
#include "vcl/forms.h"

namespace {

constexpr int kWidth = 1600, kHeight = 900;
constexpr int32_t kCell = 6000;  // machine units, about 1 cm

// Closed outlines of eight lines (a notched square), each line drawn one way
// or the other at random and the outlines' lines spread through the table.
std::vector<DrawingObject> Chained(int32_t count) {
  std::mt19937 rng(1);
  std::vector<DrawingObject> d;
  const int32_t perRow = 400;
  for (int32_t k = 0; d.size() < size_t(count); ++k) {
    const int32_t x = (k % perRow) * 5 * kCell / 2, y = (k / perRow) * 5 * kCell / 2;
    const int32_t c = kCell, h = kCell / 2;
    const int32_t pts[9][2] = {{x, y},         {x + h, y},     {x + h, y + h}, {x + c, y + h}, {x + c, y + c},
                               {x + h, y + c}, {x, y + c},     {x, y + h},     {x, y}};
    for (int i = 0; i < 8 && d.size() < size_t(count); ++i) {
      const bool flip = rng() & 1;
      const auto& a = pts[i];
      const auto& b = pts[i + 1];
      d.push_back(flip ? Segment(b[0], b[1], a[0], a[1]) : Segment(a[0], a[1], b[0], b[1]));
    }
  }
  std::shuffle(d.begin(), d.end(), rng);
  return d;
}

// Short lines at random over a square area, none touching another.
std::vector<DrawingObject> Scattered(int32_t count) {
  std::mt19937 rng(2);
  const int32_t side = int32_t(std::sqrt(double(count))) * kCell;
  std::uniform_int_distribution<int32_t> at(0, side);
  std::vector<DrawingObject> d;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t x = at(rng), y = at(rng);
    d.push_back(Segment(x, y, x + 1000 + int32_t(rng() % 2000), y + int32_t(rng() % 2000) + 1));
  }
  return d;
}

void RunCore(benchmark::State& state, std::vector<DrawingObject> (*make)(int32_t)) {
  const std::vector<DrawingObject> objects = make(int32_t(state.range(0)));
  const std::vector<uint8_t> candidates(objects.size(), 1);
  routing::RunInput in;
  in.objects = objects;
  in.candidates = candidates;
  in.pointTolerance = 600.0;
  size_t routed = 0;
  for (auto _ : state) routed = routing::RoutRun(in).size();
  state.counters["routed"] = double(routed);
}

void BM_RoutRunChained(benchmark::State& state) { RunCore(state, Chained); }
void BM_RoutRunScattered(benchmark::State& state) { RunCore(state, Scattered); }
BENCHMARK(BM_RoutRunChained)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoutRunScattered)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The whole click of Rout Automatically on the first object, as a person
// makes it, on a drawing of 100,000 objects without routs.
void RunClick(benchmark::State& state, std::vector<DrawingObject> (*make)(int32_t)) {
  TForm_Nembrix& m = *Form_Nembrix;
  // Moved two cells in from the area's corner, so the click is well inside it.
  std::vector<DrawingObject> objects = make(int32_t(state.range(0)));
  for (DrawingObject& o : objects) o.X1 += 2 * kCell, o.X2 += 2 * kCell, o.Y1 += 2 * kCell, o.Y2 += 2 * kCell;
  const DrawingObject corner = *std::min_element(objects.begin(), objects.end(), [](const auto& a, const auto& b) {
    return int64_t(a.X1) + a.Y1 < int64_t(b.X1) + b.Y1;
  });
  AnsweringUi ui("", IDYES);
  vcl::SetUserInterface(&ui);
  int32_t routed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    m.varinitnewcadobjects();
    for (size_t i = 0; i < objects.size(); ++i) ObjectArray[int32_t(i)] = objects[i];
    m.objnum = int32_t(objects.size());
    m.LongRoutWarningShown = 1;
    m.Rout1->Click();  // Machine > Rout Automatically
    // The click lands on the start of the object nearest the top left corner.
    int32_t x = 0, y = 0;
    snap::WindowPixel(m, {corner.X1, corner.Y1}, x, y);
    m.MseMovedfunc(x + 7, y + 7);  // a move elsewhere first: an unmoved mouse searches nothing
    m.MseMovedfunc(x, y);
    state.ResumeTiming();
    m.MseDwnClkEventfunc(x, y);
    routed = m.tracecnt;
  }
  vcl::SetUserInterface(nullptr);
  state.counters["routed"] = double(routed);
}

void BM_RoutAutomaticClickChained(benchmark::State& state) { RunClick(state, Chained); }
void BM_RoutAutomaticClickScattered(benchmark::State& state) { RunClick(state, Scattered); }
BENCHMARK(BM_RoutAutomaticClickChained)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RoutAutomaticClickScattered)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv, kWidth, kHeight); }
