// The nearest-object search with its filters, point preference and
// next-nearest pass, and the nearest grid node.
#include "model/geometry_nearest.h"

#include <cmath>

#include "model/geometry_distance.h"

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

NearestResult FindNearestObject(const NearestSearch& s, int32_t x, int32_t y, QueryPoints& points) {
  NearestResult out;
  out.Index = s.currentIndex;
  int32_t count = s.count < 0 ? 0 : (s.count > Capacity ? Capacity : s.count);
  double bestPoint = NearestNone;
  int32_t bestPointIndex = -1;
  Sweep(s, count, x, y, -1, points, out, out.LastDistance, bestPoint, bestPointIndex);
  PreferPoint(out, s, bestPointIndex, bestPoint);
  if (!s.secondNearest) return out;

  // The next-nearest object: every object but the one just found.
  NearestResult second;
  double secondPoint = NearestNone;
  int32_t secondPointIndex = -1;
  Sweep(s, count, x, y, out.Index, points, second, out.LastDistance, secondPoint, secondPointIndex);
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
