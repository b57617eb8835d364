// The nearest-object search with its filters, point preference and
// next-nearest pass, and the nearest grid node.
#include "model/core/geometry_nearest.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "model/core/geometry_distance.h"
#include "model/core/geometry_nearest_index.h"

namespace geometry {

namespace {

bool Considered(const NearestFilter& f, int32_t i) {
  if (f.routAutomatic && f.inRout && f.inRout[i]) return false;
  if (f.semiAutoWindow && f.selected && !f.selected[i]) return false;
  if (f.previewActive && f.selected && f.selected[i]) return false;
  return true;
}

void TakePoints(NearestResult& out, const QueryPoints& p) {
  out.NearestPointX = p.LineX;
  out.NearestPointY = p.LineY;
  out.Candidate1X = p.SplineX;
  out.Candidate1Y = p.SplineY;
  out.Candidate3X = p.CurveX;
  out.Candidate3Y = p.CurveY;
}

// A point object within the tolerance of the nearest distance wins.
void PreferPoint(NearestResult& out, const NearestSearch& s, int32_t pointIndex, double pointDistance) {
  if (pointIndex < 0 || !(s.zoom > 0.0)) return;
  if (std::fabs(out.Distance - pointDistance) < s.pointTolerance / s.zoom) {
    out.Distance = pointDistance;
    out.Index = pointIndex;
    out.Found = true;
  }
}

}  // namespace

bool MeasureObject(const DrawingObject& r, int32_t x, int32_t y, QueryPoints& points, double& distance) {
  switch (r.Type) {
    case Spline:
    case RotatedSpline: {
      SplineDistanceResult d = DistanceToSpline(r, x, y);
      points.SplineX = d.ClosestX;
      points.SplineY = d.ClosestY;
      points.CurveX = d.VertexX;
      points.CurveY = d.VertexY;
      distance = d.Distance;
      return true;
    }
    case Line: {
      LineDistanceResult d = DistanceToLine(r, x, y);
      points.LineX = d.ClosestX;
      points.LineY = d.ClosestY;
      points.FootX = d.FootX;
      points.FootY = d.FootY;
      distance = d.Distance;
      return true;
    }
    case Circle:
      points.Circle = DistanceToCircle(r, x, y);
      distance = points.Circle.ArcDistance;
      return true;
    case Point:
      distance = DistanceToPoint(r, x, y);
      return true;
    default:
      return false;
  }
}

namespace {
// One sweep over the considered objects (leaving out `skip`): the nearest one
// into `best`, the nearest point object into `point`/`pointIndex`, and the
// distance of the last object measured into `lastDistance`.
void Sweep(const NearestSearch& s, int32_t count, int32_t x, int32_t y, int32_t skip, QueryPoints& points,
           NearestResult& best, double& lastDistance, double& point, int32_t& pointIndex) {
  double d = 0.0;
  for (int32_t i = 0; i < count; ++i) {
    if (i == skip || !Considered(s.filter, i) || !MeasureObject(s.records[i], x, y, points, d)) continue;
    lastDistance = d;
    if (d < best.Distance) {
      TakePoints(best, points);
      best.NearestCircle = points.Circle;
      best.Distance = d;
      best.Index = i;
      best.Found = true;
    }
    if (s.records[i].Type == Point && d < point) {
      point = d;
      pointIndex = i;
    }
  }
}
}  // namespace

namespace {
// ---- the indexed search: the same answer as the sweeps above.

// The nearest of the records a tree holds that the search considers, but
// `skip`: the smallest distance, the lowest index among equals, below `best`.
struct Nearest {
  double distance = NearestNone;
  int32_t index = -1;
  void Offer(double d, int32_t i) {
    if (d < distance || (d == distance && index >= 0 && i < index)) distance = d, index = i;
  }
};

class TreeSearch {
 public:
  // `left`: when given, the records flagged in it are passed over.
  TreeSearch(const NearestSearch& s, const NearestIndex::Tree& tree, const uint8_t* left, int32_t x, int32_t y,
             int32_t skip)
      : s_(s), tree_(tree), left_(left), x_(x), y_(y), skip_(skip) {}
  void Run(Nearest& best) {
    if (!tree_.nodes.empty()) visit(int32_t(tree_.nodes.size()) - 1, best);
  }

 private:
  bool worthIt(const NearestIndex::Box& b, const Nearest& best) const {
    return b.DistanceTo(x_, y_) - NearestIndex::kSlack <= best.distance;
  }
  void visit(int32_t n, Nearest& best) {
    const NearestIndex::Node& node = tree_.nodes[n];
    if (node.leaf) {
      QueryPoints scratch;
      for (int32_t k = node.first; k < node.first + node.count; ++k) {
        const int32_t i = tree_.items[k];
        if (i == NearestIndex::kGone || i == skip_ || (left_ && left_[i]) || !worthIt(tree_.boxes[k], best) || !Considered(s_.filter, i))
          continue;
        double d = 0.0;
        if (MeasureObject(s_.records[i], x_, y_, scratch, d)) best.Offer(d, i);
      }
      return;
    }
    // Nearer children first, so the far ones are passed over.
    std::pair<double, int32_t> order[16];
    int32_t m = 0;
    for (int32_t c = node.first; c < node.first + node.count; ++c)
      order[m++] = {tree_.nodes[c].box.DistanceTo(x_, y_), c};
    std::sort(order, order + m);
    for (int32_t k = 0; k < m; ++k)
      if (order[k].first - NearestIndex::kSlack <= best.distance) visit(order[k].second, best);
  }

  const NearestSearch& s_;
  const NearestIndex::Tree& tree_;
  const uint8_t* left_;
  int32_t x_, y_, skip_;
};

// The main tree without the records that moved since it was built, and the
// tree of those that moved: between them every bounded record once.
Nearest IndexedNearest(const NearestSearch& s, bool pointsOnly, int32_t x, int32_t y, int32_t skip) {
  Nearest best;
  QueryPoints scratch;
  for (int32_t i : s.index->Unbounded()) {
    if (i == skip || (pointsOnly && s.records[i].Type != Point) || !Considered(s.filter, i)) continue;
    double d = 0.0;
    if (MeasureObject(s.records[i], x, y, scratch, d)) best.Offer(d, i);
  }
  const NearestIndex& index = *s.index;
  TreeSearch(s, pointsOnly ? index.Points() : index.All(), index.Moved(), x, y, skip).Run(best);
  TreeSearch(s, pointsOnly ? index.MovedPoints() : index.MovedAll(), nullptr, x, y, skip).Run(best);
  return best;
}

// The last record of a list at or before `last`, considered, not `skip`; -1 if none.
int32_t LastOf(const NearestSearch& s, const std::vector<int32_t>& list, int32_t last, int32_t skip) {
  auto it = std::upper_bound(list.begin(), list.end(), last);
  while (it != list.begin()) {
    const int32_t i = *--it;
    if (i != skip && Considered(s.filter, i)) return i;
  }
  return -1;
}

// The query points as a sweep leaves them once it measured the records up to
// `last` (but `skip`), starting from `points`.
void PointsUpTo(const NearestSearch& s, int32_t last, int32_t skip, int32_t x, int32_t y, QueryPoints& points) {
  double d = 0.0;
  QueryPoints measured;
  if (int32_t i = LastOf(s, s.index->Lines(), last, skip); i >= 0) {
    MeasureObject(s.records[i], x, y, measured, d);
    points.LineX = measured.LineX, points.LineY = measured.LineY;
    points.FootX = measured.FootX, points.FootY = measured.FootY;
  }
  if (int32_t i = LastOf(s, s.index->Parabolas(), last, skip); i >= 0) {
    MeasureObject(s.records[i], x, y, measured, d);
    points.SplineX = measured.SplineX, points.SplineY = measured.SplineY;
    points.CurveX = measured.CurveX, points.CurveY = measured.CurveY;
  }
  if (int32_t i = LastOf(s, s.index->Arcs(), last, skip); i >= 0) {
    MeasureObject(s.records[i], x, y, measured, d);
    points.Circle = measured.Circle;
  }
}

// One sweep's outcome from the index: the winner with the query points as the
// sweep held them when it took it, the nearest point object, the distance of
// the last record measured, and the query points left at the end.
void IndexedSweep(const NearestSearch& s, int32_t count, int32_t x, int32_t y, int32_t skip, QueryPoints& points,
                  NearestResult& best, double& lastDistance, double& point, int32_t& pointIndex) {
  const Nearest found = IndexedNearest(s, false, x, y, skip);
  const Nearest nearestPoint = IndexedNearest(s, true, x, y, skip);
  if (found.index >= 0) {
    QueryPoints atWinner = points;
    PointsUpTo(s, found.index, skip, x, y, atWinner);
    TakePoints(best, atWinner);
    best.NearestCircle = atWinner.Circle;
    best.Distance = found.distance;
    best.Index = found.index;
    best.Found = true;
  }
  if (nearestPoint.index >= 0) {
    point = nearestPoint.distance;
    pointIndex = nearestPoint.index;
  }
  if (int32_t i = LastOf(s, s.index->Measured(), count - 1, skip); i >= 0) {
    QueryPoints scratch;
    MeasureObject(s.records[i], x, y, scratch, lastDistance);
  }
  PointsUpTo(s, count - 1, skip, x, y, points);
}

using SweepFunction = void (*)(const NearestSearch&, int32_t, int32_t, int32_t, int32_t, QueryPoints&, NearestResult&,
                               double&, double&, int32_t&);
}  // namespace

NearestResult FindNearestObject(const NearestSearch& s, int32_t x, int32_t y, QueryPoints& points) {
  NearestResult out;
  out.Index = s.currentIndex;
  int32_t count = s.count < 0 ? 0 : (s.count > Capacity ? Capacity : s.count);
  const SweepFunction sweep = s.index && s.index->BuiltFor(s.records, count) ? IndexedSweep : Sweep;
  double bestPoint = NearestNone;
  int32_t bestPointIndex = -1;
  sweep(s, count, x, y, -1, points, out, out.LastDistance, bestPoint, bestPointIndex);
  PreferPoint(out, s, bestPointIndex, bestPoint);
  if (!s.secondNearest) return out;

  // The next-nearest object: every object but the one just found.
  NearestResult second;
  double secondPoint = NearestNone;
  int32_t secondPointIndex = -1;
  sweep(s, count, x, y, out.Index, points, second, out.LastDistance, secondPoint, secondPointIndex);
  if (second.Found) {
    second.LastDistance = out.LastDistance;
    second.SecondCircle = second.NearestCircle;
    second.SecondCircleWritten = true;
    out = second;
  }
  PreferPoint(out, s, secondPointIndex, secondPoint);
  return out;
}

GridNode ClosestGridNode(int32_t x, int32_t y, int32_t spacing, double zoom, double originX, double originY,
                         int32_t scrollX, int32_t scrollY) {
  GridNode node;
  if (spacing <= 0 || !(zoom > 0.0) || !std::isfinite(zoom) || !std::isfinite(originX) || !std::isfinite(originY))
    return node;
  // First node of each axis, where the grid drawing puts it.
  auto offset = [&](double origin) {
    int64_t o = static_cast<int64_t>(std::fabs(origin) < 4e18 ? std::trunc(origin) : 0.0);
    int64_t q = o / spacing, r = o % spacing;
    return r != 0 ? ((q + 1) * static_cast<double>(spacing) - origin) * zoom : 0.0;
  };
  double offX = offset(originX), offY = offset(originY);
  double step = spacing * zoom;
  double cx = double(x) + scrollX, cy = double(y) + scrollY;
  // Cell of the cursor counted from the first node, so the four corners
  // around it are real nodes whatever the pan.
  double fx = std::floor((cx - offX) / step), fy = std::floor((cy - offY) / step);
  const double cand[4][2] = {{fx, fy}, {fx, fy + 1}, {fx + 1, fy + 1}, {fx + 1, fy}};
  double bestX = 0, bestY = 0, best = 0;
  for (int k = 0; k < 4; ++k) {
    double nx = cand[k][0] * step + offX, ny = cand[k][1] * step + offY;
    double dist = std::sqrt((cx - nx) * (cx - nx) + (cy - ny) * (cy - ny));
    if (k == 0 || dist < best) {
      best = dist;
      bestX = nx;
      bestY = ny;
    }
  }
  auto pixel = [](double v) {
    double t = std::trunc(v);
    if (v - t >= 0.5) t += 1.0;
    return t;
  };
  node.PixelX = Truncate(pixel(bestX) - scrollX);
  node.PixelY = Truncate(pixel(bestY) - scrollY);
  node.X = bestX - scrollX;
  node.Y = bestY - scrollY;
  node.Valid = true;
  return node;
}

}  // namespace geometry
