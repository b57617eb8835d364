// Cost of the walking intersection queries: two full circles, an arc against
// a parabola and two parabolas 10 cm wide, with the plain walk beside the
// skipping walk for the arc queries.
#include <benchmark/benchmark.h>

#include "model/core/geometry_distance.h"
#include "model/core/geometry_intersections.h"

namespace {

// The parabolas below run from -5 * Cm to 5 * Cm, which gives the 10 cm width named above.
constexpr int32_t Cm = 5669;

// Both end points sit at the rightmost point (cx + r, cy), so the arc starts and ends at the same
// place, and the centre is kept in X3, Y3.
DrawingObject FullCircle(int32_t cx, int32_t cy, int32_t r) {
  DrawingObject o = BlankRecord;
  o.Type = Circle, o.X3 = cx, o.Y3 = cy, o.Radius = r, o.StartAngle = 0, o.EndAngle = 1296000;
  o.X1 = o.X2 = cx + r, o.Y1 = o.Y2 = cy;
  return o;
}

// The curve passes through the start (x1, y1), the middle point (x3, y3) and the end (x2, y2), and
// the fitted coefficients are kept in CoefA to CoefC with the points. Callers that pass
// RotatedSpline also set Radius and the angles themselves.
DrawingObject Parabola(int32_t x1, int32_t y1, int32_t x3, int32_t y3, int32_t x2, int32_t y2, int32_t type = Spline) {
  DrawingObject o = BlankRecord;
  o.Type = type, o.X1 = x1, o.Y1 = y1, o.X3 = x3, o.Y3 = y3, o.X2 = x2, o.Y2 = y2;
  geometry::ParabolaCoefficients p = geometry::FitParabola(x1, y1, x3, y3, x2, y2);
  o.CoefA = p.A, o.CoefB = p.B, o.CoefC = p.C;
  return o;
}

void BM_ArcArcFullCircles(benchmark::State& state) {
  // The centres are about 3.16 Cm apart, which lies between 5 - 4 = 1 and 5 + 4 = 9, so the two
  // circles cross at two points.
  DrawingObject a = FullCircle(0, 0, 5 * Cm), b = FullCircle(3 * Cm, 1 * Cm, 4 * Cm);
  // Arg 0 runs the plain walk and Arg 1 runs the skipping walk, so the two results sit side by
  // side.
  auto mode = state.range(0) ? geometry::WalkMode::Skipping : geometry::WalkMode::Plain;
  for (auto _ : state) benchmark::DoNotOptimize(geometry::IntersectArcArc(a, b, 0, 0, mode));
}
BENCHMARK(BM_ArcArcFullCircles)->ArgName("skipping")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The worst case of the skipping walk: one circle drawn twice, the distance
// never rising above 10, so every step is walked.
void BM_ArcArcSameCircle(benchmark::State& state) {
  DrawingObject a = FullCircle(0, 0, 5 * Cm);
  for (auto _ : state) benchmark::DoNotOptimize(geometry::IntersectArcArc(a, a, 0, 0));
}
BENCHMARK(BM_ArcArcSameCircle)->Unit(benchmark::kMillisecond);

void BM_ArcSplineFullCircle(benchmark::State& state) {
  DrawingObject a = FullCircle(0, 0, 5 * Cm);
  // The vertex (0, -2 Cm) lies inside the radius-5 Cm circle, while each end is about 6.4 Cm from
  // the centre, so the curve crosses the circle once on each side.
  DrawingObject p = Parabola(-5 * Cm, 4 * Cm, 0, -2 * Cm, 5 * Cm, 4 * Cm);
  auto mode = state.range(0) ? geometry::WalkMode::Skipping : geometry::WalkMode::Plain;
  for (auto _ : state) benchmark::DoNotOptimize(geometry::IntersectArcSpline(a, p, 0, 0, mode));
}
BENCHMARK(BM_ArcSplineFullCircle)->ArgName("skipping")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ArcRotatedSplineFullCircle(benchmark::State& state) {
  DrawingObject a = FullCircle(0, 0, 5 * Cm);
  DrawingObject p = Parabola(-5 * Cm, 4 * Cm, 0, -2 * Cm, 5 * Cm, 4 * Cm, RotatedSpline);
  p.Radius = 108000, p.StartAngle = 1000, p.EndAngle = -500;
  auto mode = state.range(0) ? geometry::WalkMode::Skipping : geometry::WalkMode::Plain;
  for (auto _ : state) benchmark::DoNotOptimize(geometry::IntersectArcRotatedSpline(a, p, 0, 0, mode));
}
BENCHMARK(BM_ArcRotatedSplineFullCircle)->ArgName("skipping")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SplineSpline10cm(benchmark::State& state) {
  DrawingObject a = Parabola(-5 * Cm, 4 * Cm, 0, -2 * Cm, 5 * Cm, 4 * Cm);
  // This curve opens downward with its top at 3 Cm, above the other curve's bottom at -2 Cm, and
  // its ends are at -3 Cm, below the other curve's ends at 4 Cm, so the two parabolas cross twice.
  DrawingObject b = Parabola(-5 * Cm, -3 * Cm, 0, 3 * Cm, 5 * Cm, -3 * Cm);
  for (auto _ : state) benchmark::DoNotOptimize(geometry::IntersectSplineSpline(a, b, 0, 0));
}
BENCHMARK(BM_SplineSpline10cm)->Unit(benchmark::kMillisecond);

void BM_RotatedRotated10cm(benchmark::State& state) {
  DrawingObject a = Parabola(-5 * Cm, 4 * Cm, 0, -2 * Cm, 5 * Cm, 4 * Cm, RotatedSpline);
  DrawingObject b = Parabola(-5 * Cm, -3 * Cm, 0, 3 * Cm, 5 * Cm, -3 * Cm, RotatedSpline);
  a.Radius = 36000, b.Radius = -72000;
  for (auto _ : state) benchmark::DoNotOptimize(geometry::IntersectRotatedSplineRotatedSpline(a, b, 0, 0));
}
BENCHMARK(BM_RotatedRotated10cm)->Unit(benchmark::kMillisecond);

}  // namespace

// Only the records built here are used, so no window or drawing is set up.
BENCHMARK_MAIN();
