// The object snap rule as pure geometry: which candidate is chosen, and the
// tangent points from a point to an arc and to a parabola, plain and rotated.
#include <gtest/gtest.h>

#include <cmath>

#include "model/core/geometry_snap.h"

namespace nembrix::testing {
namespace {

using geometry::SnapCandidate;

TEST(SnapChoice, TheFirstIsTakenAtAnyDistanceAndOnlyStrictlyNearerOnesReplaceIt) {
  // The first candidate 5,000,000 away still counts when its switch is on,
  // and only a nearer one replaces it.
  const SnapCandidate far[] = {{true, 5e6, 1, 1}, {true, 6e6, 2, 2}};
  EXPECT_EQ(geometry::ChooseSnapCandidate(far, 2), 0);
  const SnapCandidate farThenNearer[] = {{true, 5e6, 1, 1}, {true, 2e6, 2, 2}};
  EXPECT_EQ(geometry::ChooseSnapCandidate(farThenNearer, 2), 1);
  // A later candidate beyond the reach is never chosen over nothing.
  const SnapCandidate firstOff[] = {{false, 0, 1, 1}, {true, 2e6, 2, 2}};
  EXPECT_EQ(geometry::ChooseSnapCandidate(firstOff, 2), -1);
  // A tie keeps the earlier candidate.
  const SnapCandidate tie[] = {{true, 30, 1, 1}, {true, 10, 2, 2}, {true, 10, 3, 3}};
  EXPECT_EQ(geometry::ChooseSnapCandidate(tie, 3), 1);
  const SnapCandidate none[] = {{false, 1, 1, 1}, {false, 1, 2, 2}};
  EXPECT_EQ(geometry::ChooseSnapCandidate(none, 2), -1);
}

DrawingObject Arc(int32_t cx, int32_t cy, int32_t r, double fromDeg, double toDeg) {
  DrawingObject o = BlankRecord;
  o.Type = ObjectType::Circle;
  o.X3 = cx, o.Y3 = cy, o.Radius = r;
  o.StartAngle = int32_t(std::lround(fromDeg * 3600)), o.EndAngle = int32_t(std::lround(toDeg * 3600));
  return o;
}

// From (0, -20000) to the circle of radius 10000 about (20000, 10000) the two
// tangent points, computed apart: the centre seen at angle phi, spread acos(r/d).
void ExpectedTangents(double out[2][2]) {
  const double cx = 20000, cy = 10000, r = 10000, qx = 0, qy = -20000;
  const double phi = std::atan2(qy - cy, qx - cx), spread = std::acos(r / std::hypot(qx - cx, qy - cy));
  for (int i = 0; i < 2; ++i) {
    const double a = phi + (i ? -spread : spread);
    out[i][0] = cx + r * std::cos(a), out[i][1] = cy + r * std::sin(a);
  }
}

TEST(ArcTangent, TheTangentPointNearerToTheClick) {
  double t[2][2];
  ExpectedTangents(t);
  const DrawingObject circle = Arc(20000, 10000, 10000, 0, 360);
  for (int i = 0; i < 2; ++i) {
    const geometry::TangentPoint p = geometry::ArcTangentFrom(circle, 0, -20000, t[i][0] + 50, t[i][1] + 50);
    ASSERT_TRUE(p.found) << i;
    EXPECT_EQ(p.x, std::lround(t[i][0])) << i;
    EXPECT_EQ(p.y, std::lround(t[i][1])) << i;
    EXPECT_NEAR(p.distance, std::hypot(50, 50), 1e-6);
  }
}

TEST(ArcTangent, NoTangentWhenDegenerateOrOffTheArc) {
  const DrawingObject circle = Arc(20000, 10000, 10000, 0, 360);
  // Level with the centre, inside the circle, on it.
  EXPECT_FALSE(geometry::ArcTangentFrom(circle, 0, 10000, 0, 0).found);
  EXPECT_FALSE(geometry::ArcTangentFrom(circle, 21000, 12000, 0, 0).found);
  EXPECT_FALSE(geometry::ArcTangentFrom(circle, 20000, 0, 0, 0).found);
  // The tangent points lie at about -50 and 162 degrees from the centre, so
  // the quarter arc from 0 to 90 degrees has neither.
  double t[2][2];
  ExpectedTangents(t);
  EXPECT_FALSE(geometry::ArcTangentFrom(Arc(20000, 10000, 10000, 0, 90), 0, -20000, t[0][0], t[0][1]).found);
  EXPECT_FALSE(geometry::ArcTangentFrom(Arc(20000, 10000, 10000, 0, 90), 0, -20000, t[1][0], t[1][1]).found);
  // A whole circle that starts at 180 degrees still has the point at 162.
  const geometry::TangentPoint p =
      geometry::ArcTangentFrom(Arc(20000, 10000, 10000, 180, 540), 0, -20000, t[1][0], t[1][1]);
  ASSERT_TRUE(p.found);
  EXPECT_EQ(p.x, std::lround(t[1][0]));
  EXPECT_EQ(p.y, std::lround(t[1][1]));
}

// y = 0.0001 x^2 over x -20000 .. 20000; from (0, -10000) the tangents touch
// at x = +-10000, y = 10000.
DrawingObject Parabola() {
  DrawingObject o = BlankRecord;
  o.Type = ObjectType::Spline;
  o.CoefA = 0.0001, o.CoefB = 0, o.CoefC = 0;
  o.X1 = -20000, o.Y1 = 40000, o.X3 = 0, o.Y3 = 0, o.X2 = 20000, o.Y2 = 40000;
  return o;
}

TEST(ParabolaTangent, TheTouchingPointNearerToTheClick) {
  const geometry::TangentPoint right = geometry::ParabolaTangentFrom(Parabola(), 0, -10000, 9000, 9000);
  ASSERT_TRUE(right.found);
  EXPECT_EQ(right.x, 10000);
  EXPECT_EQ(right.y, 10000);
  const geometry::TangentPoint left = geometry::ParabolaTangentFrom(Parabola(), 0, -10000, -9000, 9000);
  ASSERT_TRUE(left.found);
  EXPECT_EQ(left.x, -10000);
  // Beyond the curve's extent there is no tangent point.
  DrawingObject shortCurve = Parabola();
  shortCurve.X1 = -5000, shortCurve.X2 = 5000;
  EXPECT_FALSE(geometry::ParabolaTangentFrom(shortCurve, 0, -10000, 9000, 9000).found);
  // A flat "parabola" has no tangent and divides by nothing.
  DrawingObject flat = Parabola();
  flat.CoefA = 0;
  EXPECT_FALSE(geometry::ParabolaTangentFrom(flat, 0, -10000, 9000, 9000).found);
}

// The same parabola turned 90 degrees about (50000, 50000): its frame point
// (x, y) lies at (50000 - y, 50000 + x) in the drawing.
TEST(ParabolaTangent, ARotatedParabolaWorksInItsFrame) {
  DrawingObject o = Parabola();
  o.Type = ObjectType::RotatedSpline;
  o.Radius = 90 * 3600, o.StartAngle = 50000, o.EndAngle = 50000;
  const geometry::TangentPoint t = geometry::ParabolaTangentFrom(o, 60000, 50000, 41000, 59000);
  ASSERT_TRUE(t.found);
  EXPECT_EQ(t.x, 40000);
  EXPECT_EQ(t.y, 60000);
  int32_t x, y;
  geometry::DrawnParabolaPoint(o, o.X2, o.Y2, x, y);
  EXPECT_EQ(x, 10000);
  EXPECT_EQ(y, 70000);
}

}  // namespace
}  // namespace nembrix::testing
