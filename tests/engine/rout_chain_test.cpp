// The rout run's core: its rout elements, and the indexed run compared with a
// plain run that scans the whole table for every search, walk turn and sweep
// turn, on random drawings full of touching ends, ties, loops, points,
// kept-out and far objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <sstream>

#include "engine/core/rout_chain.h"
#include "model/core/geometry_nearest.h"
#include "model/core/geometry_types.h"
#include "tests/cam/cam_records.h"

namespace nembrix::testing {
namespace {

using routing::RunInput;
using routing::Step;

// The run as the rules state it: every search, walk turn and sweep turn a
// scan of the whole table in index order.
class PlainRun {
 public:
  explicit PlainRun(const RunInput& in) : in_(in), n_(int32_t(in.objects.size())), routed_(size_t(n_), 0) {}

  std::vector<Step> Go() {
    double sx = in_.startX, sy = in_.startY;
    for (int32_t k = 0; k < n_; ++k) {
      if (k > 0) {
        const routing::Point p = routing::SearchPointAfter(last_);
        sx = p.x, sy = p.y;
      }
      const int32_t nearest = search(geometry::Round(sx), geometry::Round(sy));
      if (nearest < 0) break;
      routing::rules::WalkEnd up, down;
      if (k > 0 || in_.walkFirstCycle) up = walk(nearest, true), down = walk(nearest, false);
      append(routing::rules::ChooseStart(in_.objects, nearest, sx, sy, up, down));
      sweep();
    }
    return steps_;
  }

 private:
  bool free(int32_t i) const { return in_.candidates[size_t(i)] && !routed_[size_t(i)]; }
  routing::Point start(int32_t i) const { return routing::StartOf(in_.objects[size_t(i)]); }
  routing::Point end(int32_t i) const { return routing::EndOf(in_.objects[size_t(i)]); }

  int32_t search(int32_t x, int32_t y) const {
    const double inf = std::numeric_limits<double>::infinity();
    double best = inf, point = inf;
    int32_t bestIndex = -1, pointIndex = -1;
    geometry::QueryPoints scratch;
    for (int32_t i = 0; i < n_; ++i) {
      double d = 0.0;
      if (!free(i) || !geometry::MeasureObject(in_.objects[size_t(i)], x, y, scratch, d)) continue;
      if (d < best) best = d, bestIndex = i;
      if (in_.objects[size_t(i)].Type == ObjectType::Point && d < point) point = d, pointIndex = i;
    }
    if (bestIndex >= 0 && pointIndex >= 0 && std::fabs(best - point) < in_.pointTolerance) return pointIndex;
    return bestIndex;
  }

  routing::rules::WalkEnd walk(int32_t n, bool upstream) const {
    routing::rules::WalkEnd w{false, n, false};
    for (int32_t turn = 0; turn < n_; ++turn) {
      bool stepped = false;
      for (int32_t j = 0; j < n_; ++j) {
        if (j == w.object || !free(j)) continue;
        const routing::Point h = upstream == w.reversed ? end(w.object) : start(w.object);
        if (start(j) == h) w.reversed = upstream;
        else if (end(j) == h) w.reversed = !upstream;
        else continue;
        w.object = j;
        w.found = stepped = true;
        if (j == n) return w;
      }
      if (!stepped) break;
    }
    return w;
  }

  void append(Step s) {
    last_ = routing::RoutElement(in_.objects[size_t(s.object)], s.reversed);
    routed_[size_t(s.object)] = 1;
    steps_.push_back(s);
  }

  void sweep() {
    routing::Point e = routing::EndOf(last_);
    for (int32_t turn = 0; turn < n_; ++turn) {
      bool appended = false;
      for (int32_t i = 0; i < n_; ++i) {
        if (!free(i)) continue;
        if (start(i) == e) append({i, false});
        else if (end(i) == e) append({i, true});
        else continue;
        e = routing::EndOf(last_);
        appended = true;
      }
      if (!appended) break;
    }
  }

  const RunInput& in_;
  const int32_t n_;
  std::vector<uint8_t> routed_;
  DrawingObject last_ = BlankRecord;
  std::vector<Step> steps_;
};

// Random drawings on a coarse grid, so that ends meet, distances tie and
// chains close into loops.
class RandomDrawing {
 public:
  explicit RandomDrawing(uint32_t seed) : rng_(seed) {}

  std::vector<DrawingObject> Make(int count) {
    std::vector<DrawingObject> d;
    for (int i = 0; i < count; ++i) d.push_back(object());
    return d;
  }
  int32_t Grid() { return int32_t(pick(0, 5)) * kStep; }
  uint32_t pick(uint32_t lo, uint32_t hi) { return std::uniform_int_distribution<uint32_t>(lo, hi)(rng_); }

 private:
  static constexpr int32_t kStep = 2000;
  static constexpr int32_t kFar = 1800000;  // about 318 cm: past the old 176 cm limit

  DrawingObject object() {
    DrawingObject o = BlankRecord;
    const uint32_t kind = pick(0, 99);
    if (kind < 45) o = LineRout(Grid(), Grid(), Grid(), Grid(), 0.4);
    else if (kind < 60) o = arc();
    else if (kind < 72) o = PointRout(Grid(), Grid(), 0.4);
    else if (kind < 80) o = parabola(false);
    else if (kind < 88) o = parabola(true);
    else o = LineRout(Grid(), Grid(), Grid() + kStep, Grid(), 0.4);
    const uint32_t extra = pick(0, 99);
    if (extra < 8) o.Depth = -1000000.0;  // kept out
    else if (extra < 12) o.Depth = -1.0;  // kept out too
    else if (extra < 18) shift(o, kFar);  // far away
    return o;
  }

  // Quarter turns, so the ends fall on the grid; sometimes a full circle.
  DrawingObject arc() {
    const int32_t quarter = 324000;
    const int32_t start = int32_t(pick(0, 3)) * quarter;
    const int32_t turns = pick(0, 4) == 0 ? 4 : int32_t(pick(1, 3));
    const bool backwards = pick(0, 1) == 1;
    return ArcRout(Grid(), Grid(), kStep * int32_t(pick(1, 2)), start, start + (backwards ? -turns : turns) * quarter,
                   0.4);
  }

  DrawingObject parabola(bool rotated) {
    const int32_t x0 = int32_t(pick(0, 2)) * kStep, y0 = Grid(), y1 = Grid();
    const int32_t x1 = x0 + 2 * kStep * int32_t(pick(1, 2));
    const int32_t xm = (x0 + x1) / 2, ym = Grid();
    if (!rotated) return SplineRout(x0, y0, xm, ym, x1, y1, 0.4);
    return RotatedSplineRout(x0, y0, xm, ym, x1, y1, int32_t(pick(0, 3)) * 324000, Grid(), Grid(), 0.4);
  }

  static void shift(DrawingObject& o, int32_t by) {
    o.X1 += by, o.X2 += by, o.X3 += by;
    if (o.Type == ObjectType::RotatedSpline) o.StartAngle += by;
  }

  std::mt19937 rng_;
};

std::string Describe(const std::vector<Step>& steps) {
  std::ostringstream s;
  for (const Step& step : steps) s << step.object << (step.reversed ? "r " : " ");
  return s.str();
}

// The indexed run gives exactly the plain run's order and directions, on
// drawings with kept-out, far, routed, touching and looping objects, for the
// automatic run (first chain at the click) and the window run (walks from the
// first cycle, objects outside the window or already routed left out).
TEST(RoutChain, IndexedRunMatchesThePlainRunOnRandomDrawings) {
  int compared = 0, farRouted = 0, reversed = 0, loops = 0;
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    RandomDrawing random(seed);
    const int count = int(random.pick(1, seed % 10 == 0 ? 90 : 36));
    const std::vector<DrawingObject> objects = random.Make(count);
    std::vector<uint8_t> candidates(objects.size());
    const bool window = seed % 3 == 0;
    for (size_t i = 0; i < objects.size(); ++i)
      candidates[i] = routing::Routable(objects[i]) && (!window || random.pick(0, 4) > 0);
    RunInput in;
    in.objects = objects;
    in.candidates = candidates;
    in.walkFirstCycle = window;
    in.startX = random.Grid() + (seed % 2 ? 0.5 : 0.0);
    in.startY = random.Grid();
    const double tolerances[] = {-1.0, 600.0, 2500.0};
    in.pointTolerance = tolerances[seed % 3];

    const std::vector<Step> plain = PlainRun(in).Go();
    const std::vector<Step> fast = routing::RoutRun(in);
    ASSERT_EQ(Describe(fast), Describe(plain)) << "seed " << seed << ", " << count << " objects";
    ++compared;
    for (const Step& s : fast) {
      reversed += s.reversed;
      farRouted += objects[size_t(s.object)].X1 > 1000000;
    }
    for (size_t i = 1; i < fast.size(); ++i) loops += fast[i].object < fast[i - 1].object;
  }
  EXPECT_EQ(compared, 400);
  // The drawings did hold what the comparison is meant to cover.
  EXPECT_GT(farRouted, 50);
  EXPECT_GT(reversed, 200);
  EXPECT_GT(loops, 200);
}

// A walk that runs into a loop without the object it started from circles
// the loop until its turns are used up, so where it stands then depends on the
// object count; the indexed walk skips the circling and must stop at the same
// object. Two squares joined by a line: both walks from the line run into a
// square, and the start is chosen by where they stand. Shuffled index orders
// and drawing directions, with a few far points added to change the count.
TEST(RoutChain, WalksIntoLoopsStopWhereThePlainWalksStop) {
  const DrawingObject shape[9] = {
      LineRout(4000, 0, 0, 0, 0.4),          LineRout(4000, 4000, 4000, 0, 0.4),
      LineRout(0, 4000, 4000, 4000, 0.4),    LineRout(0, 0, 0, 4000, 0.4),
      LineRout(0, 0, -6000, 0, 0.4),         LineRout(-6000, 0, -10000, 0, 0.4),
      LineRout(-10000, 0, -10000, 3000, 0.4), LineRout(-10000, 3000, -6000, 3000, 0.4),
      LineRout(-6000, 3000, -6000, 0, 0.4)};
  std::mt19937 rng(7);
  int differentStarts = 0;
  std::set<int32_t> starts;
  for (int shuffle = 0; shuffle < 400; ++shuffle) {
    int order[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::shuffle(order, order + 9, rng);
    const uint32_t flips = rng();
    for (int padding = 0; padding < 5; ++padding) {
      std::vector<DrawingObject> objects;
      for (int k = 0; k < 9; ++k) {
        DrawingObject o = shape[order[k]];
        if (flips & (1u << k)) std::swap(o.X1, o.X2), std::swap(o.Y1, o.Y2);
        objects.push_back(o);
      }
      for (int p = 0; p < padding; ++p) objects.push_back(PointRout(50000 + 1000 * p, 50000, 0.4));
      const std::vector<uint8_t> candidates(objects.size(), 1);
      RunInput in;
      in.objects = objects;
      in.candidates = candidates;
      in.walkFirstCycle = true;
      in.startX = -2500, in.startY = 50;  // on the joining line
      const std::vector<Step> fast = routing::RoutRun(in);
      ASSERT_EQ(Describe(fast), Describe(PlainRun(in).Go())) << "shuffle " << shuffle << ", padding " << padding;
      starts.insert(order[fast.front().object]);
    }
    differentStarts = int(starts.size());
  }
  EXPECT_GE(differentStarts, 4) << "the walks' ends decided where the chain starts";
}

// Reversing swaps the ends (and an arc's angles) and nothing else; a point is
// never reversed and repeats its point.
TEST(RoutChain, RoutElementsEnteredReversed) {
  const DrawingObject line = LineRout(1, 2, 3, 4, 0.3);
  DrawingObject l = line;
  std::swap(l.X1, l.X2), std::swap(l.Y1, l.Y2);
  EXPECT_EQ(routing::RoutElement(line, true), l);
  EXPECT_EQ(routing::RoutElement(line, false), line);

  const DrawingObject arc = ArcRout(0, 0, 1000, 0, 324000, 0.3);
  const DrawingObject a = routing::RoutElement(arc, true);
  EXPECT_EQ((std::array{a.X1, a.Y1, a.X2, a.Y2}), (std::array{arc.X2, arc.Y2, arc.X1, arc.Y1}));
  EXPECT_EQ((std::array{a.StartAngle, a.EndAngle, a.Radius, a.X3, a.Y3}),
            (std::array{arc.EndAngle, arc.StartAngle, arc.Radius, arc.X3, arc.Y3}));

  DrawingObject point = PointRout(7, 8, 0.3);
  point.X2 = 99;
  const DrawingObject p = routing::RoutElement(point, true);
  EXPECT_EQ((std::array{p.X1, p.Y1, p.X2, p.Y2}), (std::array{7, 8, 7, 8}));

  // A rotated parabola keeps its stored points, exchanged; its turned end is
  // the object's turned start.
  const DrawingObject rotated = RotatedSplineRout(0, 0, 2000, 1000, 4000, 0, 324000, 500, 500, 0.3);
  const DrawingObject r = routing::RoutElement(rotated, true);
  EXPECT_EQ((std::array{r.X1, r.Y1, r.X2, r.Y2, r.X3, r.Y3}), (std::array{4000, 0, 0, 0, 2000, 1000}));
  EXPECT_EQ(routing::EndOf(r), routing::StartOf(rotated));
  EXPECT_EQ(routing::StartOf(rotated), (routing::Point{500, 500}));
}

}  // namespace
}  // namespace nembrix::testing
