// Cost of offsetting a closed contour of 10,000 lines (a polygon 1 m across):
// every side by the offset engine in contour order, as clicks give them, and
// the same contour by the window offset's walk from joint to joint.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "cam/core/contour_offset.h"
#include "cam/core/offset_walk.h"

namespace {

constexpr int32_t Sides = 10000;
constexpr double Radius = 50 * 5669.29133858;

// The storage is declared before the table so that it exists when the table is built over it,
// since members are initialised in declaration order.
struct Contour {
  std::unique_ptr<DrawingObject[]> storage{new DrawingObject[Capacity]};
  RecordTable table{storage.get()};
  int32_t objnum = 0;

  Contour() { Draw(); }
  // Rebuilds the polygon from scratch, because offsetting adds records to the table and moves
  // objnum on.
  void Draw() {
    table.Clear();
    objnum = 0;
    // i % Sides closes the contour: for the last side, i is 9999 and i + 1 becomes vertex 0.
    auto vertex = [](int32_t i, int32_t& x, int32_t& y) {
      const double a = 2 * 3.14159265359 * (i % Sides) / Sides;
      x = RoundHalfAway(Radius * std::cos(a));
      y = RoundHalfAway(Radius * std::sin(a));
    };
    for (int32_t i = 0; i < Sides; ++i) {
      DrawingObject o = BlankRecord;
      o.Type = Line;
      vertex(i, o.X1, o.Y1);
      vertex(i + 1, o.X2, o.Y2);
      table[objnum++] = o;
    }
  }
};

void BM_OffsetClosedContourByObject(benchmark::State& state) {
  Contour c;
  const offset::OffsetSettings settings;
  for (auto _ : state) {
    // The redraw and a fresh chain are kept out of the timing, so each pass offsets the same
    // untouched contour.
    state.PauseTiming();
    c.Draw();
    offset::ChainState chain;
    state.ResumeTiming();
    // Each side point a little outside its side's start.
    for (int32_t i = 0; i < Sides; ++i) {
      const DrawingObject& o = c.table[i];
      offset::OffsetObject(c.table, c.objnum, i, o.X1 * 1.01, o.Y1 * 1.01, false, settings, chain);
    }
    // A first step still marked done means the chain never met its start.
    if (chain.ToolFirstStepDone) state.SkipWithError("the contour did not close");
  }
}
BENCHMARK(BM_OffsetClosedContourByObject)->Unit(benchmark::kMillisecond);

void BM_OffsetClosedContourByWindow(benchmark::State& state) {
  Contour c;
  const offset::OffsetSettings settings;
  // The drill's radius in drawing units, passed to the walk.
  const double r = settings.DrillDiameter * 0.5 * settings.UnitsPerCm;
  std::vector<uint8_t> selected(Sides, 1), visited(Sides);
  for (auto _ : state) {
    state.PauseTiming();
    c.Draw();
    offset::ChainState chain;
    // Every side is selected, but visited flags must start clear on each pass.
    std::fill(visited.begin(), visited.end(), 0);
    state.ResumeTiming();
    offset::WalkState walk;
    walk.ClickX = Radius * 1.01, walk.ClickY = 0;
    // The first side is offset by hand and marked visited, then WalkChains calls back for each
    // further side it reaches.
    offset::OffsetObject(c.table, c.objnum, 0, walk.ClickX, walk.ClickY, false, settings, chain);
    visited[0] = 1;
    walk.Current = 0;
    offset::WalkChains(c.table, Sides, selected.data(), visited.data(), r, chain, walk,
                       [&](double x, double y, int32_t i) {
                         offset::OffsetObject(c.table, c.objnum, i, x, y, false, settings, chain);
                       });
    // A closed walk leaves twice Sides records, the sides plus one offset each.
    if (chain.ToolFirstStepDone || c.objnum != 2 * Sides) state.SkipWithError("the contour did not close");
  }
}
BENCHMARK(BM_OffsetClosedContourByWindow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
