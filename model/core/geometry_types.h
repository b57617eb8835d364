// Shared pieces of the geometry queries: rounding to machine units, the
// circle-distance result block and the sentinels the queries answer with.
#pragma once
#include <cmath>
#include <cstdint>

#include "model/core/Records.h"
#include "model/core/convcl.h"

namespace geometry {

// Answer of a query that found nothing; callers test results against 1.0.
constexpr double NotFound = 1000000000.0;
// Coordinate written for "no crossing"; any x above NoneLimit reads as none.
constexpr int32_t NoPoint = 10000000;
constexpr int32_t NoneLimit = 1000000;
// Degrees to radians and back, as the drawing uses them.
constexpr double DegToRad = 3.14159265359 / 180.0;
constexpr double RadToDeg = 57.29577951307855;

// Rounds half away from zero, as the unit converter does.
inline int32_t Round(double v) { return RoundHalfAway(v); }

// Truncates towards zero to int32 with the same clamping.
inline int32_t Truncate(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int32_t>(v);
}

// The own frame of a rotated parabola (rotation and pivot); the identity for
// any other record.
struct ParabolaFrame {
  bool rotated = false;
  double cosT = 1.0, sinT = 0.0, px = 0.0, py = 0.0;

  explicit ParabolaFrame(const DrawingObject& r) {
    if (r.Type != RotatedSpline) return;
    rotated = true;
    double theta = (r.Radius / 3600.0) * DegToRad;
    cosT = std::cos(theta);
    sinT = std::sin(theta);
    px = r.StartAngle;
    py = r.EndAngle;
  }
  // A drawing point into the frame.
  void In(double x, double y, double& fx, double& fy) const {
    if (!rotated) {
      fx = x, fy = y;
      return;
    }
    double dx = x - px, dy = y - py;
    fx = dx * cosT + dy * sinT;
    fy = -dx * sinT + dy * cosT;
  }
  // A frame point back into the drawing.
  void Out(double fx, double fy, double& x, double& y) const {
    if (!rotated) {
      x = fx, y = fy;
      return;
    }
    x = px + fx * cosT - fy * sinT;
    y = py + fx * sinT + fy * cosT;
  }
};

}  // namespace geometry

// What the circle distance leaves: the distance, the nearest point of the
// circle or arc, and the arc's start and end points.
struct CircleDistanceBlock {
  double ArcDistance = 0.0;
  int32_t ArcNearestX = 0, ArcNearestY = 0;
  int32_t ArcStartX = 0, ArcStartY = 0;
  int32_t ArcEndX = 0, ArcEndY = 0;
};
