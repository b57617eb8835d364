// The pass plan of the pockets, the zig-zag path and the cut of a tab.
#include "engine/core/pockets.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "model/core/geometry_intersections.h"

namespace pocket {

PassPlan::PassPlan(double band, double drill) : band_(band), drill_(drill), limited_(band > 0) {
  if (!limited_) return;
  if (band > drill && drill > 0) {
    const double passes = std::trunc((band - drill) / (drill / 2) + 1);
    last_ = passes < MaxPasses ? static_cast<int32_t>(passes) : MaxPasses;
    lastDrill_ = 2 * ((band - drill) - (last_ - 1) * drill / 2);
  } else {
    last_ = 0;
    lastDrill_ = band;
  }
}

bool PassPlan::Makes(int32_t pass) const {
  if (pass < 0 || pass >= MaxPasses) return false;
  return !limited_ || (band_ - 1e-6 > covered_ && pass <= last_);
}

double PassPlan::DrillFor(int32_t pass) const { return limited_ && pass == last_ ? lastDrill_ : drill_; }

void PassPlan::Made(int32_t pass) { covered_ += pass == 0 ? drill_ : drill_ / 2; }

bool InnerPassLeavesArc(int32_t radius, double drill, double unitsPerCm) {
  return radius - drill * 0.5 * unitsPerCm >= 0.5;
}

double LastPassDistance(double band, double drill) {
  if (!(band > 0)) return -1.0;
  PassPlan plan(band, drill);
  double reach = 0;
  for (int32_t pass = 0; plan.Makes(pass); ++pass) {
    reach += plan.DrillFor(pass) / 2;
    plan.Made(pass);
  }
  return reach;
}

Extent ArcExtent(double cx, double cy, double radius, int32_t startAngle, int32_t endAngle, bool full) {
  constexpr int64_t kTurn = 1296000, kQuarter = kTurn / 4;
  constexpr double kRadiansPerUnit = 3.14159265358979323846 / (kTurn / 2);
  int64_t sweep = int64_t(endAngle) - startAngle;
  if (sweep <= 0) sweep += (-sweep / kTurn + 1) * kTurn;
  if (full || sweep >= kTurn) return {cx - radius, cy - radius, cx + radius, cy + radius};
  const auto at = [&](int64_t a) {
    return std::pair{cx + radius * std::cos(a * kRadiansPerUnit), cy + radius * std::sin(a * kRadiansPerUnit)};
  };
  auto [x, y] = at(startAngle);
  Extent box{x, y, x, y};
  const auto take = [&](std::pair<double, double> p) {
    box.left = std::min(box.left, p.first), box.right = std::max(box.right, p.first);
    box.top = std::min(box.top, p.second), box.bottom = std::max(box.bottom, p.second);
  };
  take(at(int64_t(startAngle) + sweep));
  // The quarter turns the arc passes, after its start: its points farthest
  // along each axis.
  const int64_t start = startAngle;
  int64_t q = start >= 0 ? (start / kQuarter + 1) * kQuarter : -((-start) / kQuarter) * kQuarter;
  for (; q < start + sweep; q += kQuarter) take(at(q));
  return box;
}

std::vector<Move> ZigZagPath(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t r) {
  std::vector<Move> path;
  if (r < 1 || left > right || top > bottom) return path;
  // 64-bit sums: a window near the edge of the coordinates cannot overflow.
  const int64_t l = left, t = top, rt = right, b = bottom;
  if (b - t < 2 * int64_t(r) || rt - r < l + r) return path;
  const auto i32 = [](int64_t v) { return static_cast<int32_t>(v); };
  const int32_t low = i32(t + r), high = i32(b - r);
  int64_t x = l + r;
  bool down = true;
  int64_t end = x;
  int32_t y = high;
  while (rt - r >= x) {
    const int32_t from = down ? low : high, to = down ? high : low;
    path.push_back({i32(x), from, i32(x), to});
    const int64_t step = rt - r < x + r ? rt - r - x : r;
    y = to;
    end = x + step;
    if (step != 0) path.push_back({i32(x), y, i32(end), y});
    if (x + r > rt - r) break;
    down = !down;
    x += r;
  }
  // Back across the window at the last connector's end.
  path.push_back({i32(end), y, i32(end), y == high ? low : high});
  return path;
}

TabCut CutForTab(const DrawingObject& line, int32_t px, int32_t py, int32_t h, double clickX, double clickY,
                 double arcDiscriminantTolerance) {
  TabCut cut;
  if (line.Type != Line) return cut;
  DrawingObject circle = BlankRecord;
  circle.Type = Circle;
  circle.X3 = px, circle.Y3 = py, circle.Radius = h;
  circle.StartAngle = 0, circle.EndAngle = 1296000;
  circle.X1 = circle.X2 = px + h, circle.Y1 = circle.Y2 = py;
  geometry::IntersectionTolerances tol;
  tol.ArcDiscriminant = arcDiscriminantTolerance;
  cut.Outcome = TabOutcome::NoCrossing;
  if (h < 1) return cut;
  const geometry::IntersectionResult r = geometry::IntersectLineArc(line, circle, clickX, clickY, tol);
  if (r.Result >= 1) return cut;
  // The search keeps both crossings only when the first is the nearer to its
  // reference point; the second one, when on the line, is always kept apart.
  // Asked again from the point opposite the second crossing on the circle,
  // the first crossing is the nearer one and stays, unless it is off the line.
  cut.Outcome = TabOutcome::PastAnEnd;
  if (r.SecondX > geometry::NoneLimit) return cut;
  const geometry::IntersectionResult again =
      geometry::IntersectLineArc(line, circle, 2.0 * px - r.SecondX, 2.0 * py - r.SecondY, tol);
  if (again.PointX > geometry::NoneLimit || (again.PointX == r.SecondX && again.PointY == r.SecondY)) return cut;
  cut.Ax = again.PointX, cut.Ay = again.PointY;
  cut.Bx = r.SecondX, cut.By = r.SecondY;
  // A lies toward the start, B toward the end.
  const auto d2 = [](double ax, double ay, double bx, double by) { return (ax - bx) * (ax - bx) + (ay - by) * (ay - by); };
  if (d2(cut.Ax, cut.Ay, line.X2, line.Y2) < d2(cut.Bx, cut.By, line.X2, line.Y2)) {
    std::swap(cut.Ax, cut.Bx);
    std::swap(cut.Ay, cut.By);
  }
  const bool nearStart = std::abs(int64_t(line.X1) - cut.Ax) < 10 && std::abs(int64_t(line.Y1) - cut.Ay) < 10;
  const bool nearEnd = std::abs(int64_t(line.X2) - cut.Bx) < 10 && std::abs(int64_t(line.Y2) - cut.By) < 10;
  cut.Outcome = nearStart || nearEnd ? TabOutcome::NearAnEnd : TabOutcome::Cut;
  return cut;
}

}  // namespace pocket
