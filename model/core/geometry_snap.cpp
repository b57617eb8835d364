// The object snap rule as pure geometry: candidate choice, tangent points to
// arcs and parabolas, and the drawn points of a rotated parabola.
#include "model/core/geometry_snap.h"

#include <cmath>

#include "model/core/geometry_types.h"

namespace geometry {

int ChooseSnapCandidate(const SnapCandidate* candidates, int count) {
  int chosen = -1;
  double best = SnapReach;
  for (int i = 0; i < count; ++i) {
    const SnapCandidate& c = candidates[i];
    if (!c.enabled) continue;
    if (i == 0 || c.distance < best) {
      chosen = i;
      best = c.distance;
    }
  }
  return chosen;
}

namespace {

constexpr double kEps = 1e-6;
constexpr int32_t kTurn = 1296000;
constexpr int32_t kHalfTurn = 648000;

// An angle in 1/3600 degree brought into -half turn .. +half turn.
double Normalised(double a) {
  if (a > kHalfTurn) return a - kTurn;
  if (a < -kHalfTurn) return a + kTurn;
  return a;
}

// The angle of (dx, dy) seen from the centre, in 1/3600 degree.
double AngleFromCentre(double dx, double dy) {
  double degrees;
  if (std::fabs(dx) < kEps) {
    degrees = dy < 0 ? -90.0 : (dy > 0 ? 90.0 : 0.0);
  } else if (std::fabs(dy) < kEps) {
    degrees = dx < 0 ? 180.0 : 0.0;
  } else {
    const double t = std::atan(std::fabs(dy) / std::fabs(dx)) * RadToDeg;
    if (dx > 0 && dy > 0)
      degrees = t;
    else if (dx < 0 && dy > 0)
      degrees = 180.0 - t;
    else if (dx < 0)
      degrees = t - 180.0;
    else
      degrees = -t;
  }
  return Normalised(degrees * 3600.0);
}

// True when the point at `angle` (1/3600 degree) lies on the arc. An angle
// before the start is counted a full turn on, so a circle whose start is not
// at 0 still has every point on it.
bool OnArc(const DrawingObject& arc, double angle) {
  const double start = Normalised(arc.StartAngle);
  double delta = angle - start;
  if (delta < 0) delta += kTurn;
  return delta <= static_cast<double>(arc.EndAngle) - static_cast<double>(arc.StartAngle);
}

struct Exact {
  bool found = false;
  double x = 0.0, y = 0.0;
};

// Which of two exact points is nearer to the click (the first on a tie), or
// -1 when neither was found; `distance` takes its distance.
int Nearer(const Exact (&p)[2], double cx, double cy, double& distance) {
  const double d0 = p[0].found ? std::hypot(p[0].x - cx, p[0].y - cy) : INFINITY;
  const double d1 = p[1].found ? std::hypot(p[1].x - cx, p[1].y - cy) : INFINITY;
  if (!p[0].found && !p[1].found) return -1;
  const int i = d1 < d0 ? 1 : 0;
  distance = i ? d1 : d0;
  return i;
}

}  // namespace

TangentPoint ArcTangentFrom(const DrawingObject& arc, double qx, double qy, double cx, double cy) {
  const double Cx = arc.X3, Cy = arc.Y3, r = arc.Radius;
  if (!(std::fabs(Cy - qy) > kEps) || !(std::hypot(qx - Cx, qy - Cy) > r)) return {};
  // The chord of contact y = m x + b crossed with the circle.
  const double m = -(Cx - qx) / (Cy - qy);
  const double b = (Cx * Cx + Cy * Cy - r * r - Cy * qy - Cx * qx) / (Cy - qy);
  const double A = m * m + 1.0;
  const double B = 2.0 * m * (b - Cy) - 2.0 * Cx;
  const double K = (b - Cy) * (b - Cy) + Cx * Cx - r * r;
  const double D = B * B - 4.0 * A * K;
  if (!(D > kEps)) return {};
  const double roots[2] = {(std::sqrt(D) - B) / (2.0 * A), (-std::sqrt(D) - B) / (2.0 * A)};
  if (roots[0] < 0 && roots[1] < 0) return {};
  Exact points[2];
  for (int i = 0; i < 2; ++i) {
    const double x = roots[i];
    if (!(x >= 0)) continue;
    const double h = r * r - (x - Cx) * (x - Cx);
    if (!(h > kEps)) continue;
    const double up = Cy + std::sqrt(h), down = Cy - std::sqrt(h);
    if (std::fabs(up - Cy) <= kEps || std::fabs(qx - x) <= kEps) continue;
    // The half of the circle where the radius is square to the line from Q:
    // the upper one unless the lower one fits better.
    auto misfit = [&](double y) { return std::fabs((x - Cx) * (x - qx) + (y - Cy) * (y - qy)); };
    const double y = misfit(down) < misfit(up) ? down : up;
    if (!OnArc(arc, AngleFromCentre(x - Cx, y - Cy))) continue;
    points[i] = {true, x, y};
  }
  TangentPoint t;
  const int i = Nearer(points, cx, cy, t.distance);
  if (i < 0) return t;
  t.found = true;
  t.x = Round(points[i].x);
  t.y = Round(points[i].y);
  return t;
}

TangentPoint ParabolaTangentFrom(const DrawingObject& p, double qx, double qy, double cx, double cy) {
  const ParabolaFrame frame(p);
  double fqx, fqy, fcx, fcy;
  frame.In(qx, qy, fqx, fqy);
  frame.In(cx, cy, fcx, fcy);
  const double a = p.CoefA, b = p.CoefB, c = p.CoefC;
  if (a == 0.0 || !std::isfinite(a)) return {};
  const double B = -2.0 * a * fqx;
  const double K = -b * fqx - c + fqy;
  const double D = B * B - 4.0 * a * K;
  if (!(D > kEps)) return {};
  const double roots[2] = {(std::sqrt(D) - B) / (2.0 * a), (-B - std::sqrt(D)) / (2.0 * a)};
  const double x1 = p.X1, xm = p.X3, x2 = p.X2;
  Exact points[2];
  for (int i = 0; i < 2; ++i) {
    const double x = roots[i];
    const double n = Round(x);
    const bool within = (xm >= x1 && x1 <= n && n <= xm) || (xm <= x1 && xm <= n && n <= x1) ||
                        (x2 >= xm && xm <= n && n <= x2) || (x2 <= xm && x2 <= n && n <= xm);
    if (within) points[i] = {true, x, a * x * x + b * x + c};
  }
  // Nearer to the click in the parabola's frame: turning the frame keeps
  // every distance.
  TangentPoint t;
  const int i = Nearer(points, fcx, fcy, t.distance);
  if (i < 0) return t;
  double dx, dy;
  frame.Out(points[i].x, points[i].y, dx, dy);
  t.found = true;
  t.x = Round(dx);
  t.y = Round(dy);
  return t;
}

void DrawnParabolaPoint(const DrawingObject& p, int32_t x, int32_t y, int32_t& outX, int32_t& outY) {
  if (p.Type != RotatedSpline) {
    outX = x, outY = y;
    return;
  }
  const ParabolaFrame frame(p);
  double dx, dy;
  frame.Out(x, y, dx, dy);
  outX = Round(dx);
  outY = Round(dy);
}

}  // namespace geometry
