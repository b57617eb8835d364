// The slope a clicked object gives a new parabola at its first end, and the
// middle point of the parabola through both ends with that slope.
#include "model/core/geometry_parabola_tangent.h"

#include <cmath>
#include <utility>

#include "model/core/geometry_types.h"

namespace geometry {

namespace {

constexpr double kTiny = 1e-6;

// A point of the drawing in the new parabola's frame, or back.
void Frame(double& x, double& y, bool sideways) {
  if (sideways) std::swap(x, y);
}

// The slope in the drawing of a rotated parabola at one of its stored ends:
// its own slope there, turned by its rotation angle.
double RotatedEndSlope(const DrawingObject& k, ParabolaEnd end) {
  const double ex = end == ParabolaEnd::Start ? k.X1 : k.X2;
  const double ownSlope = 2.0 * k.CoefA * ex + k.CoefB;
  return std::tan(std::atan(ownSlope) + (k.Radius / 3600.0) * DegToRad);
}

}  // namespace

std::optional<double> TangentSlopeAt(const DrawingObject& k, ParabolaEnd end, double ax, double ay, bool sideways) {
  const double drawingAx = ax;
  Frame(ax, ay, sideways);
  switch (k.Type) {
    case ObjectType::Line: {
      double x1 = k.X1, y1 = k.Y1, x2 = k.X2, y2 = k.Y2;
      Frame(x1, y1, sideways);
      Frame(x2, y2, sideways);
      if (std::fabs(x2 - x1) < kTiny || std::fabs(y2 - y1) < kTiny) return std::nullopt;
      return (y2 - y1) / (x2 - x1);
    }
    case ObjectType::Circle: {
      double cx = k.X3, cy = k.Y3;
      Frame(cx, cy, sideways);
      if (std::fabs(cx - ax) < kTiny || std::fabs(ay - cy) < kTiny) return std::nullopt;
      return (cx - ax) / (ay - cy);
    }
    case ObjectType::Spline:
    case ObjectType::RotatedSpline: {
      double m = 0.0;
      if (k.Type == ObjectType::Spline)
        m = 2.0 * k.CoefA * drawingAx + k.CoefB;
      else if (end != ParabolaEnd::None)
        m = RotatedEndSlope(k, end);
      if (!std::isfinite(m) || std::fabs(m) < kTiny) return std::nullopt;
      return sideways ? 1.0 / m : m;
    }
    default:
      return std::nullopt;
  }
}

std::optional<PlanePoint> TangentParabolaMiddle(double ax, double ay, double bx, double by, double m, bool sideways) {
  Frame(ax, ay, sideways);
  Frame(bx, by, sideways);
  const double d = ax * ax - bx * bx - 2.0 * ax * (ax - bx);
  if (!std::isfinite(m) || std::fabs(d) < kTiny) return std::nullopt;
  const double a = ((ay - by) - m * (ax - bx)) / d;
  const double b = m - 2.0 * a * ax;
  const double c = ay - a * ax * ax - b * ax;
  PlanePoint mid;
  mid.x = (ax + bx) * 0.5;
  mid.y = a * mid.x * mid.x + b * mid.x + c;
  const double det = ax * ax * (mid.x - bx) - (mid.x * mid.x - bx * bx) * ax + mid.x * mid.x * bx - bx * bx * mid.x;
  if (!(std::fabs(det) > kTiny)) return std::nullopt;
  Frame(mid.x, mid.y, sideways);
  // A slope that steep puts the middle point beyond any coordinate.
  constexpr double kLimit = 2147483647.0;
  if (!(std::fabs(mid.x) <= kLimit && std::fabs(mid.y) <= kLimit)) return std::nullopt;
  return mid;
}

}  // namespace geometry
