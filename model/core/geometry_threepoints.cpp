// The circle and parabola fits behind the three-point builders.
#include "model/core/geometry_threepoints.h"

#include <cmath>
#include <utility>

#include "model/core/geometry_distance.h"
#include "model/core/geometry_types.h"

namespace geometry {

namespace {

// Gives the angle in degrees from the centre to (x, y), between -180 and 180. Points almost
// straight above or below the centre get exactly 90 or -90, and points almost level with it get 0
// or 180, so the ends the fit compares are not thrown off by atan2's rounding near the axes.
long double AngleOf(long double x, long double y, long double cx, long double cy) {
  if (std::fabs(x - cx) < 1e-6L) return y > cy ? 90.0L : -90.0L;
  if (std::fabs(y - cy) < 1e-6L) return x > cx ? 0.0L : 180.0L;
  return std::atan2(y - cy, x - cx) * (long double)RadToDeg;
}

bool Near(long double a, long double b) { return std::fabs(a - b) < 1e-6L; }

}  // namespace

ArcFit FitArcThrough3Points(long double x1, long double y1, long double x2, long double y2, long double x3,
                            long double y3) {
  ArcFit fit;
  // Three nearly equal x values, three nearly equal y values, or any two coinciding points leave
  // no circle, so the fit stays invalid.
  if (Near(x3, x2) && Near(x2, x1)) return fit;
  if (Near(y3, y2) && Near(y2, y1)) return fit;
  if ((Near(x1, x2) && Near(y1, y2)) || (Near(x2, x3) && Near(y2, y3)) || (Near(x1, x3) && Near(y1, y3))) return fit;

  long double cx, cy;
  // When points 1 and 2 are level, their perpendicular bisector is the vertical line x = (x1 + x2)
  // / 2. The centre is where that line meets the bisector of points 2 and 3, written as y = m x +
  // b.
  if (std::fabs(y2 - y1) < 1e-6L && std::fabs(y2 - y3) >= 1e-6L) {
    cx = (x1 + x2) / 2;
    cy = cx * (x3 - x2) / (y2 - y3) + (x2 * x2 - x3 * x3 + y2 * y2 - y3 * y3) / (2 * (y2 - y3));
  } else if (std::fabs(y2 - y3) < 1e-6L && std::fabs(y2 - y1) > 1e-6L) {
    cx = (x2 + x3) / 2;
    cy = cx * (x1 - x2) / (y2 - y1) + (x2 * x2 - x1 * x1 + y2 * y2 - y1 * y1) / (2 * (y2 - y1));
  } else {
    // Otherwise both bisectors are written as y = m x + b and crossed. Equal slopes mean the
    // bisectors are parallel, so there is no centre.
    long double m1 = (x1 - x2) / (y2 - y1), b1 = (x2 * x2 - x1 * x1 + y2 * y2 - y1 * y1) / (2 * (y2 - y1));
    long double m2 = (x3 - x2) / (y2 - y3), b2 = (x2 * x2 - x3 * x3 + y2 * y2 - y3 * y3) / (2 * (y2 - y3));
    if (std::fabs(m1 - m2) <= 1e-6L) return fit;  // collinear
    cx = (b2 - b1) / (m1 - m2);
    cy = m2 * cx + b2;
  }
  long double r2 = (x1 - cx) * (x1 - cx) + (y1 - cy) * (y1 - cy);
  if (!std::isfinite(r2) || r2 < 0 || std::fabs(r2) <= 1e-9L) return fit;

  long double a1 = AngleOf(x1, y1, cx, cy), a2 = AngleOf(x2, y2, cx, cy), a3 = AngleOf(x3, y3, cx, cy);
  // Orders the ends so that a1 <= a3, which makes the candidate arc run from a1 up to a3.
  if (a3 < a1) {
    std::swap(x1, x3);
    std::swap(y1, y3);
    std::swap(a1, a3);
  }
  // The sweep from point 1 to point 2. For example, with a1 = 0, a2 = -90 and a3 = 180, d becomes
  // 270. That is beyond a3 - a1 = 180, so the arc must run the other way round.
  long double d = a2 - a1;
  if (a1 >= 0 && a2 < 0) d += 360;
  if (d < 0 || d > a3 - a1) {
    // The second point is on the other way round: run from the old end.
    std::swap(x1, x3);
    std::swap(y1, y3);
    std::swap(a1, a3);
    // After the swap a1 is above a3, so one end is moved by a full turn. In the example, a1 = 180
    // becomes -180, giving an arc from -180 to 0 that passes through -90.
    if (a3 < 0) a3 += 360;
    else if (a1 > 0) a1 -= 360;
  }
  fit.Valid = true;
  fit.cx = cx;
  fit.cy = cy;
  fit.r = std::sqrt(r2);
  fit.x1 = x1;
  fit.y1 = y1;
  fit.x3 = x3;
  fit.y3 = y3;
  fit.a1 = a1;
  fit.a3 = a3;
  return fit;
}

// StartAngle and EndAngle are in 1/3600 degree. The ends are rebuilt from the centre and radius,
// rounded, and then each coordinate is compared with the stored one against the tolerance.
bool ArcEndsConsistent(const DrawingObject& r, int32_t tolerance) {
  constexpr double k = 3.14159265359 / 180.0;
  double s = r.StartAngle / 3600.0 * k, e = r.EndAngle / 3600.0 * k;
  int32_t sx = Round(r.X3 + r.Radius * std::cos(s)), sy = Round(r.Y3 + r.Radius * std::sin(s));
  int32_t ex = Round(r.X3 + r.Radius * std::cos(e)), ey = Round(r.Y3 + r.Radius * std::sin(e));
  auto off = [tolerance](int32_t a, int32_t b) { return std::fabs(double(a) - b) > tolerance; };
  return !(off(r.X1, sx) || off(r.Y1, sy) || off(r.X2, ex) || off(r.Y2, ey));
}

bool StoredPointsCollinear(const DrawingObject& r) {
  // The cross product of the offsets of points 3 and 2 from point 1 is zero exactly when the three
  // points lie on one line.
  int64_t ax = int64_t(r.X3) - r.X1, ay = int64_t(r.Y3) - r.Y1;
  int64_t bx = int64_t(r.X2) - r.X1, by = int64_t(r.Y2) - r.Y1;
  return ax * by - ay * bx == 0;
}

bool MakeHorizontalParabola(DrawingObject& r, int32_t vx, int32_t vy) {
  if (vx == Round(NoVertex) && vy == Round(NoVertex)) return false;
  // Maps each point to (vx - x, y - vy). For example, with the vertex at (100, 50), the point
  // (130, 70) becomes (-30, 20). X1 is then kept no greater than X2.
  auto turn = [vx, vy](int32_t& x, int32_t& y) {
    int32_t nx = Round(double(vx) - x), ny = Round(double(y) - vy);
    x = nx;
    y = ny;
  };
  turn(r.X1, r.Y1);
  turn(r.X3, r.Y3);
  turn(r.X2, r.Y2);
  if (r.X2 < r.X1) {
    std::swap(r.X1, r.X2);
    std::swap(r.Y1, r.Y2);
  }
  r.Radius = -324000;  // rotation angle: -90 degrees
  r.StartAngle = vy;   // pivot x
  r.EndAngle = vx;     // pivot y
  r.Type = RotatedSpline;
  return true;
}

bool StoreParabolaCoefficients(DrawingObject& r) {
  double x1 = r.X1, y1 = r.Y1, x3 = r.X3, y3 = r.Y3, x2 = r.X2, y2 = r.Y2;
  // d is zero when two x values meet. For example, (0,0), (1,1), (2,4) as points 1, 3, 2 give d =
  // -2, CoefA = 1, CoefB = 0 and CoefC = 0, which is y = x².
  double d = (x1 - x3) * (x1 - x2) * (x3 - x2);
  if (std::fabs(d) <= 1e-6) return false;
  r.CoefA = ((x3 - x2) * y1 - (x1 - x2) * y3 + (x1 - x3) * y2) / d;
  r.CoefB = ((x1 * x1 - x2 * x2) * y3 - (x3 * x3 - x2 * x2) * y1 - (x1 * x1 - x3 * x3) * y2) / d;
  r.CoefC = ((x3 * x3 * x2 - x2 * x2 * x3) * y1 - (x1 * x1 * x2 - x2 * x2 * x1) * y3 + (x1 * x1 * x3 - x3 * x3 * x1) * y2) / d;
  return true;
}

}  // namespace geometry
