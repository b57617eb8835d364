// Cost of one nearest-object search over a drawing of mixed objects (lines,
// arcs, points, parabolas and rotated parabolas), as a mouse move runs it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "model/core/geometry_distance.h"
#include "model/core/geometry_nearest.h"
#include "model/core/geometry_nearest_index.h"

namespace {

std::vector<DrawingObject> MixedDrawing(int32_t count) {
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int32_t> pos(0, 300000), len(500, 20000);
  std::vector<DrawingObject> out(count, BlankRecord);
  for (int32_t i = 0; i < count; ++i) {
    DrawingObject& o = out[i];
    int32_t x = pos(rng), y = pos(rng), l = len(rng);
    switch (i % 5) {
      case 0:
        o.Type = Line, o.X1 = x, o.Y1 = y, o.X2 = x + l, o.Y2 = y + l / 2;
        break;
      case 1:
        o.Type = Circle, o.X3 = x, o.Y3 = y, o.Radius = l, o.StartAngle = 0, o.EndAngle = 972000;
        break;
      case 2:
        o.Type = Point, o.X1 = o.X2 = x, o.Y1 = o.Y2 = y;
        break;
      default: {
        o.Type = (i % 5 == 3) ? Spline : RotatedSpline;
        o.X1 = x, o.Y1 = y, o.X3 = x + l / 2, o.Y3 = y - l / 3, o.X2 = x + l, o.Y2 = y;
        geometry::ParabolaCoefficients p = geometry::FitParabola(o.X1, o.Y1, o.X3, o.Y3, o.X2, o.Y2);
        o.CoefA = p.A, o.CoefB = p.B, o.CoefC = p.C;
        if (o.Type == RotatedSpline) o.Radius = 450000, o.StartAngle = x, o.EndAngle = y;
      }
    }
  }
  return out;
}

// Searches around one spot of the drawing, through the box tree when given.
void searchLoop(benchmark::State& state, const std::vector<DrawingObject>& drawing,
                const geometry::NearestIndex* index) {
  geometry::NearestSearch s;
  s.records = drawing.data();
  s.count = static_cast<int32_t>(drawing.size());
  s.index = index;
  geometry::QueryPoints points;
  int32_t k = 0;
  for (auto _ : state) {
    int32_t x = 150000 + (k * 7919) % 1000, y = 150000 + (k * 104729) % 1000;
    ++k;
    geometry::NearestResult r = geometry::FindNearestObject(s, x, y, points);
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_NearestObject(benchmark::State& state) {
  searchLoop(state, MixedDrawing(static_cast<int32_t>(state.range(0))), nullptr);
}

BENCHMARK(BM_NearestObject)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same search through the box tree, built once before timing: the mouse
// moves over a drawing that does not change.
void BM_NearestObjectIndexed(benchmark::State& state) {
  const std::vector<DrawingObject> drawing = MixedDrawing(static_cast<int32_t>(state.range(0)));
  geometry::NearestIndex index;
  index.Build(drawing.data(), static_cast<int32_t>(drawing.size()));
  searchLoop(state, drawing, &index);
}
BENCHMARK(BM_NearestObjectIndexed)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Building the box tree: paid once after the drawing changed.
void BM_NearestIndexBuild(benchmark::State& state) {
  std::vector<DrawingObject> drawing = MixedDrawing(static_cast<int32_t>(state.range(0)));
  geometry::NearestIndex index;
  for (auto _ : state) index.Build(drawing.data(), static_cast<int32_t>(drawing.size()));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NearestIndexBuild)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
