// Distances from a point to a point, line, circle or arc and parabola, and
// the arc sweep test.
#include "model/core/geometry_distance.h"

#include <cmath>
#include <cstdlib>

namespace geometry {

namespace {

constexpr double AngleToRad = 0.017453292519944444;

double Dist(double ax, double ay, double bx, double by) { return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by)); }

// Angle in degrees of (x, y) seen from (cx, cy), in [0, 360); the start angle
// when the point is the centre.
double AngleAround(double cx, double cy, double x, double y, double atCentre) {
  // DistanceToCircle passes the start angle here, so a query at the centre lands at relative angle
  // 0 and counts as inside the sweep.
  if (x == cx && y == cy) return atCentre;
  if (x == cx) return y > cy ? 90.0 : 270.0;
  if (y == cy) return x > cx ? 0.0 : 180.0;
  // t is the angle in [0, 90) taken from the absolute ratio, then placed by quadrant: for centre
  // (0, 0) and point (-1, -1), t is 45 and the result is 225.
  double t = std::atan(std::fabs((y - cy) / (x - cx))) * RadToDeg;
  if (x > cx && y > cy) return t;
  if (x < cx && y > cy) return 180.0 - t;
  if (x < cx && y < cy) return 180.0 + t;
  return 360.0 - t;
}

struct FramePoint {
  double x, y;
};

// The parabola frame, with points as values.
struct Frame {
  ParabolaFrame f;
  explicit Frame(const DrawingObject& r) : f(r) {}
  FramePoint In(double x, double y) const {
    FramePoint p;
    f.In(x, y, p.x, p.y);
    return p;
  }
  FramePoint Out(double x, double y) const {
    FramePoint p;
    f.Out(x, y, p.x, p.y);
    return p;
  }
};

struct Sampling {
  double s[5];
  double d[5];
  int best = 0, second = 0;
};

// Five samples over [lo, hi] with the best and the second-best index.
void Sample(Sampling& sm, double lo, double hi, const ParabolaCoefficients& p, FramePoint q) {
  sm.s[0] = lo;
  sm.s[4] = hi;
  sm.s[2] = (lo + hi) / 2.0;
  sm.s[1] = (lo + sm.s[2]) / 2.0;
  sm.s[3] = (sm.s[2] + hi) / 2.0;
  // The strict comparison keeps the earliest index on ties, and a distance not below NoVertex is
  // never taken, which leaves index 0.
  double bestD = NoVertex;
  sm.best = 0;
  for (int k = 0; k < 5; ++k) {
    double fy = p.A * sm.s[k] * sm.s[k] + p.B * sm.s[k] + p.C;
    sm.d[k] = Dist(sm.s[k], fy, q.x, q.y);
    if (sm.d[k] < bestD) {
      bestD = sm.d[k];
      sm.best = k;
    }
  }
  double secondD = NoVertex;
  sm.second = 0;
  // When every other distance is at least NoVertex, second stays 0 and can equal best;
  // SecondDistance reports that case as NoVertex.
  for (int k = 0; k < 5; ++k) {
    if (k == sm.best) continue;
    if (sm.d[k] < secondD) {
      secondD = sm.d[k];
      sm.second = k;
    }
  }
}

double SecondDistance(const Sampling& sm) { return sm.second == sm.best ? NoVertex : sm.d[sm.second]; }

}  // namespace

double DistanceToPoint(const DrawingObject& r, int32_t x, int32_t y) { return Dist(x, y, r.X1, r.Y1); }

LineDistanceResult DistanceToAxisLine(const DrawingObject& r, int32_t x, int32_t y, bool limitToSegment) {
  LineDistanceResult out;
  if (r.X1 == r.X2 && r.Y1 == r.Y2) {
    // A line of no length measures as its one point.
    out.Distance = Dist(x, y, r.X1, r.Y1);
    out.ClosestX = out.FootX = r.X1;
    out.ClosestY = out.FootY = r.Y1;
    return out;
  }
  // This is only reached with X1 == X2 or Y1 == Y2, so a line that is not vertical is taken as
  // horizontal at Y1.
  bool vertical = r.X1 == r.X2;
  // Along the line: v is the query's coordinate, a and b the ends'.
  int32_t v = vertical ? y : x;
  int32_t a = vertical ? r.Y1 : r.X1;
  int32_t b = vertical ? r.Y2 : r.X2;
  // Example: for line (0, 0)–(0, 10) and query (3, 12), the distance is 3 and the foot is (0, 12);
  // with limitToSegment, 12 lies past b = 10, so the closest point becomes (0, 10) at about 3.61.
  out.Distance = vertical ? std::fabs(double(x) - r.X1) : std::fabs(double(y) - r.Y1);
  out.ClosestX = out.FootX = vertical ? r.X1 : x;
  out.ClosestY = out.FootY = vertical ? y : r.Y1;
  if (!limitToSegment) return out;
  if ((b > a && v < a) || (b < a && v > a)) {
    out.ClosestX = r.X1;
    out.ClosestY = r.Y1;
    out.Distance = Dist(x, y, r.X1, r.Y1);
  } else if ((b > a && v > b) || (b < a && v < b)) {
    out.ClosestX = r.X2;
    out.ClosestY = r.Y2;
    out.Distance = Dist(x, y, r.X2, r.Y2);
  }
  return out;
}

LineDistanceResult DistanceToLine(const DrawingObject& r, int32_t x, int32_t y) {
  // Axis-parallel lines go to DistanceToAxisLine because the slope form below divides by both dx
  // and dy.
  if (r.X1 == r.X2 || r.Y1 == r.Y2) return DistanceToAxisLine(r, x, y, true);
  double dx = double(r.X2) - r.X1, dy = double(r.Y2) - r.Y1;
  // xf solves the line y = dy/dx (X − X1) + Y1 against the perpendicular through the query: for
  // line (0, 0)–(10, 10) and query (0, 10) it gives 5, so the foot is (5, 5) at a distance of
  // about 7.07.
  double xf = (dx * x / dy + dy * r.X1 / dx + y - r.Y1) / (dy / dx + dx / dy);
  double yf = dy * (xf - r.X1) / dx + r.Y1;
  LineDistanceResult out;
  out.FootX = out.ClosestX = Round(xf);
  out.FootY = out.ClosestY = Round(yf);
  // Only x decides whether the foot falls beyond an end, and the sign of dx makes the test work
  // for either stored order.
  if ((dx > 0 && xf < r.X1) || (dx < 0 && xf > r.X1)) {
    out.ClosestX = r.X1;
    out.ClosestY = r.Y1;
    out.Distance = Dist(x, y, r.X1, r.Y1);
  } else if ((dx > 0 && xf > r.X2) || (dx < 0 && xf < r.X2)) {
    out.ClosestX = r.X2;
    out.ClosestY = r.Y2;
    out.Distance = Dist(x, y, r.X2, r.Y2);
  } else {
    out.Distance = Dist(x, y, xf, yf);
  }
  return out;
}

CircleDistanceBlock DistanceToCircle(const DrawingObject& r, int32_t x, int32_t y) {
  double cx = r.X3, cy = r.Y3, rad = r.Radius;
  double s = r.StartAngle / 3600.0, e = r.EndAngle / 3600.0;
  double theta = AngleAround(cx, cy, x, y, s);
  double sx = cx + rad * std::cos(s * AngleToRad), sy = cy + rad * std::sin(s * AngleToRad);
  double ex = cx + rad * std::cos(e * AngleToRad), ey = cy + rad * std::sin(e * AngleToRad);
  if (s < 0) s += 360.0;
  if (e < 0) e += 360.0;
  // rel and span are both measured counterclockwise from the start in [0, 360): start -90 and end
  // 90 give span 180, and a query at 0 degrees has rel 90, so it counts as inside.
  double rel = theta - s;
  if (rel < 0) rel += 360.0;
  double span = e - s;
  if (span < 0) span += 360.0;
  double dc = Dist(x, y, cx, cy);
  double d, nx, ny;
  if (rel <= span) {
    d = std::fabs(dc - rad);
    nx = cx + rad * std::cos(theta * AngleToRad);
    ny = cy + rad * std::sin(theta * AngleToRad);
  } else {
    double dS = Dist(x, y, sx, sy), dE = Dist(x, y, ex, ey);
    if (dS < dE) {
      d = dS, nx = sx, ny = sy;
    } else {
      d = dE, nx = ex, ny = ey;
    }
  }
  // Near the centre the circle measures its distance to the centre.
  if (dc < d) d = dc;
  CircleDistanceBlock out;
  out.ArcDistance = d;
  out.ArcNearestX = Round(nx);
  out.ArcNearestY = Round(ny);
  out.ArcStartX = Round(sx);
  out.ArcStartY = Round(sy);
  out.ArcEndX = Round(ex);
  out.ArcEndY = Round(ey);
  return out;
}

ParabolaCoefficients FitParabola(double x1, double y1, double x3, double y3, double x2, double y2) {
  ParabolaCoefficients p;
  // det is zero exactly when two of the x values are equal; otherwise the coefficients below come
  // from Cramer's rule.
  double det = x1 * x1 * (x3 - x2) - x1 * (x3 * x3 - x2 * x2) + x3 * x3 * x2 - x2 * x2 * x3;
  if (!(std::fabs(det) > 1e-6)) return p;
  // Example: the points (0, 0), (1, 1), (2, 4) give det −2 and A 1, B 0, C 0, that is y = x².
  p.A = ((x3 - x2) * y1 - (x1 - x2) * y3 + (x1 - x3) * y2) / det;
  p.B = ((x1 * x1 - x2 * x2) * y3 - (x3 * x3 - x2 * x2) * y1 - (x1 * x1 - x3 * x3) * y2) / det;
  p.C = ((x3 * x3 * x2 - x2 * x2 * x3) * y1 - (x1 * x1 * x2 - x2 * x2 * x1) * y3 + (x1 * x1 * x3 - x3 * x3 * x1) * y2) /
        det;
  p.Valid = true;
  return p;
}

SplineDistanceResult DistanceToSpline(const DrawingObject& r, int32_t x, int32_t y) {
  Frame frame(r);
  FramePoint q = frame.In(x, y);
  // Measured from the end with the smaller x, whichever order it was stored in.
  double x1 = r.X1, y1 = r.Y1, x2 = r.X2, y2 = r.Y2;
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  // The fit uses the stored order, not the swapped one; the swap only sets the sample range and
  // the end chosen below.
  ParabolaCoefficients p = FitParabola(r.X1, r.Y1, r.X3, r.Y3, r.X2, r.Y2);

  SplineDistanceResult out;
  double vx = NoVertex, vy = NoVertex;
  if (std::fabs(p.A) > 1e-12) {
    vx = -p.B / (2.0 * p.A);
    vy = p.A * vx * vx + p.B * vx + p.C;
  }
  FramePoint v = frame.Out(vx, vy);
  out.VertexX = Round(v.x);
  out.VertexY = Round(v.y);

  Sampling sm;
  Sample(sm, x1, x2, p, q);
  double nearX, nearY, dist;
  int32_t qx = Round(q.x);
  // A query whose rounded frame x lies outside the range takes the end on that side, without
  // comparing it to the other end.
  if (qx < x1 || qx > x2) {
    nearX = qx < x1 ? x1 : x2;
    nearY = qx < x1 ? y1 : y2;
    dist = Dist(q.x, q.y, nearX, nearY);
  } else {
    // Each pass narrows to the quarter between best and second when they are neighbours, so best
    // at s[1] and second at s[2] give the next range [s[1], s[2]]; the loop stops once their
    // distances differ by under 0.1, or after 51 passes.
    for (int pass = 0; pass < 51; ++pass) {
      double lo = sm.s[0], hi = sm.s[4];
      if (std::abs(sm.best - sm.second) == 1) {
        int k = std::min(sm.best, sm.second);
        lo = sm.s[k];
        hi = sm.s[k + 1];
      }
      Sample(sm, lo, hi, p, q);
      if (std::fabs(sm.d[sm.best] - SecondDistance(sm)) < 0.1) break;
    }
    nearX = sm.s[sm.best];
    nearY = p.A * nearX * nearX + p.B * nearX + p.C;
    dist = sm.d[sm.best];
  }
  FramePoint n = frame.Out(nearX, nearY);
  out.ClosestX = Round(n.x);
  out.ClosestY = Round(n.y);
  out.Distance = Truncate(dist);
  return out;
}

bool PointWithinArcAngularRange(const DrawingObject& r, double x, double y) {
  double cx = r.X3, cy = r.Y3;
  bool onVertical = std::fabs(x - cx) < 1e-6, onHorizontal = std::fabs(y - cy) < 1e-6;
  // The centre has no angle: it is in no sweep.
  if (onVertical && onHorizontal) return false;
  double theta;
  if (onVertical) {
    theta = cy > y ? -90.0 : 90.0;
  } else if (onHorizontal) {
    theta = cx > x ? 180.0 : 0.0;
  } else {
    double t = std::atan(std::fabs(y - cy) / std::fabs(x - cx)) * RadToDeg;
    if (x > cx && y > cy) theta = t;
    else if (x < cx && y > cy) theta = 180.0 - t;
    else if (x < cx && y < cy) theta = t - 180.0;
    else theta = -t;
  }
  // Degrees become 1/3600 units here, so 648000 is half a turn and 1296000 a full one; rel ends in
  // [0, 1296000).
  double a = theta * 3600.0;
  if (a > 648000.0) a -= 1296000.0;
  if (a < -648000.0) a += 1296000.0;
  double rel = a - r.StartAngle;
  if (rel > 1296000.0) rel -= 1296000.0;
  if (rel < -1296000.0) rel += 1296000.0;
  if (rel < 0) rel += 1296000.0;
  // Example: StartAngle 0 and EndAngle 324000 (90 degrees) accept a point at 45 degrees (rel
  // 162000) but not one at -1 degree, whose rel wraps to 1292400 and exceeds the limit 324360.
  return rel <= (double(r.EndAngle) - r.StartAngle) + 360.0;
}

}  // namespace geometry
