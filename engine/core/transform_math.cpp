// Reflection, line direction, scaling about a focus and their range checks.
#include "engine/core/transform_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/core/convcl.h"

namespace transform {

namespace {

constexpr double kPi = 3.14159265359;

bool fits(double v) {
  return std::isfinite(v) && v >= double(std::numeric_limits<int32_t>::min()) &&
         v <= double(std::numeric_limits<int32_t>::max());
}

// s v rounded half away from zero, as a double so that nothing overflows.
double scaledRounded(double s, double v) { return std::round(s * v); }

}  // namespace

namespace {

// n / d rounded half away from zero, d > 0.
__int128 roundedQuotient(__int128 n, __int128 d) {
  __int128 q = n / d;
  const __int128 r = n % d;
  if (2 * (r < 0 ? -r : r) >= d) q += n < 0 ? -1 : 1;
  return q;
}

}  // namespace

std::optional<IntPoint> Reflect(const DrawingObject& line, int32_t px, int32_t py) {
  // P' = 2 F - P with F = A + t d the foot on the line through A along d,
  // t = (P - A) . d / d . d: in whole numbers over d . d, rounded once, so a
  // point that reflects onto a whole point lands on it exactly.
  const int64_t dx = int64_t(line.X2) - line.X1, dy = int64_t(line.Y2) - line.Y1;
  const __int128 dd = __int128(dx) * dx + __int128(dy) * dy;
  if (dd == 0) return IntPoint{px, py};
  const __int128 dot = __int128(int64_t(px) - line.X1) * dx + __int128(int64_t(py) - line.Y1) * dy;
  const int64_t x0 = 2 * int64_t(line.X1) - px, y0 = 2 * int64_t(line.Y1) - py;
  const __int128 x = roundedQuotient(__int128(x0) * dd + 2 * dot * dx, dd);
  const __int128 y = roundedQuotient(__int128(y0) * dd + 2 * dot * dy, dd);
  if (x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max() ||
      y < std::numeric_limits<int32_t>::min() || y > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return IntPoint{int32_t(x), int32_t(y)};
}

void SetArcAngles(DrawingObject& arc, int64_t start, int64_t end) {
  int64_t within = (start + 647999) % 1296000;
  if (within < 0) within += 1296000;
  const int64_t shift = within - 647999 - start;
  arc.StartAngle = int32_t(start + shift);
  arc.EndAngle = int32_t(std::clamp<int64_t>(end + shift, std::numeric_limits<int32_t>::min(),
                                             std::numeric_limits<int32_t>::max()));
}

double LineDirection(const DrawingObject& line) {
  const double dx = double(line.X2) - line.X1, dy = double(line.Y2) - line.Y1;
  double phi = 0.0;
  if (std::fabs(dx) < 1e-6) {
    phi = line.Y1 > line.Y2 ? -90.0 : 90.0;
  } else if (std::fabs(dy) < 1e-6) {
    phi = line.X1 > line.X2 ? 180.0 : 0.0;
  } else {
    const double a = std::atan(std::fabs(dy) / std::fabs(dx)) * 57.29577951307855;
    if (dx > 0) phi = dy > 0 ? a : -a;
    else phi = dy > 0 ? 180.0 - a : a - 180.0;
  }
  return WithinOneTurn(phi * 3600.0);
}

double WithinOneTurn(double tenths) {
  double t = std::fmod(tenths, 1296000.0);
  if (t > 648000.0) t -= 1296000.0;
  if (t < -648000.0) t += 1296000.0;
  return t;
}

RealPoint PlacedPoint(const DrawingObject& rotated, double x, double y) {
  const double a = rotated.Radius / 3600.0 * kPi / 180.0;
  return {rotated.StartAngle + x * std::cos(a) - y * std::sin(a), rotated.EndAngle + x * std::sin(a) + y * std::cos(a)};
}

int32_t Scaling::X(int32_t x) const { return RoundHalfAway(fx + scaledRounded(s, x) - scaledRounded(s, fx)); }
int32_t Scaling::Y(int32_t y) const { return RoundHalfAway(fy + scaledRounded(s, y) - scaledRounded(s, fy)); }

bool ScaledFits(const DrawingObject& o, const Scaling& k) {
  auto intX = [&](double x) { return fits(k.fx + scaledRounded(k.s, x) - scaledRounded(k.s, k.fx)); };
  auto intY = [&](double y) { return fits(k.fy + scaledRounded(k.s, y) - scaledRounded(k.s, k.fy)); };
  switch (o.Type) {
    case ObjectType::Point:
      return intX(o.X1) && intY(o.Y1);
    case ObjectType::Line:
      return intX(o.X1) && intY(o.Y1) && intX(o.X2) && intY(o.Y2);
    case ObjectType::Circle:
      return intX(o.X1) && intY(o.Y1) && intX(o.X2) && intY(o.Y2) && intX(o.X3) && intY(o.Y3) &&
             fits(scaledRounded(k.s, o.Radius));
    case ObjectType::Spline:
      return fits(std::round(k.RealX(o.X1))) && fits(std::round(k.RealY(o.Y1))) && fits(std::round(k.RealX(o.X2))) &&
             fits(std::round(k.RealY(o.Y2))) && fits(std::round(k.RealX(o.X3))) && fits(std::round(k.RealY(o.Y3)));
    case ObjectType::RotatedSpline:
      // The offsets from the pivot scale with s; the pivot moves with the focus.
      return fits(std::round(k.RealX(o.StartAngle))) && fits(std::round(k.RealY(o.EndAngle))) &&
             fits(std::round(k.s * o.X1)) && fits(std::round(k.s * o.Y1)) && fits(std::round(k.s * o.X2)) &&
             fits(std::round(k.s * o.Y2)) && fits(std::round(k.s * o.X3)) && fits(std::round(k.s * o.Y3));
    default:
      return true;
  }
}

bool ReflectedFits(const DrawingObject& o, const DrawingObject& line) {
  auto ok = [&](double x, double y) {
    return fits(std::round(x)) && fits(std::round(y)) &&
           Reflect(line, RoundHalfAway(x), RoundHalfAway(y)).has_value();
  };
  switch (o.Type) {
    case ObjectType::Point:
      return ok(o.X1, o.Y1);
    case ObjectType::Line:
      return ok(o.X1, o.Y1) && ok(o.X2, o.Y2);
    case ObjectType::Circle: {
      // The full circle's start lies a radius right of its centre.
      const std::optional<IntPoint> c = Reflect(line, o.X3, o.Y3);
      return ok(o.X1, o.Y1) && ok(o.X2, o.Y2) && c && fits(double(c->x) + o.Radius);
    }
    case ObjectType::Spline:
      return ok(o.X1, o.Y1) && ok(o.X2, o.Y2) && ok(o.X3, o.Y3);
    case ObjectType::RotatedSpline: {
      const RealPoint s = PlacedPoint(o, o.X1, o.Y1), m = PlacedPoint(o, o.X3, o.Y3), e = PlacedPoint(o, o.X2, o.Y2);
      return ok(s.x, s.y) && ok(m.x, m.y) && ok(e.x, e.y) && ok(o.StartAngle, o.EndAngle);
    }
    default:
      return true;
  }
}

}  // namespace transform
