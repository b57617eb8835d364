// Distances from a point to each kind of object, the points they leave for
// the snaps, and the arc sweep test.
#include <cmath>

#include "tests/model/geometry_records.h"

namespace nembrix::testing {
namespace {

// One row of the segment table: the segment, a query point in units, the expected distance, the
// expected nearest point on the segment and the expected foot of the perpendicular. The foot lies
// on the line through the segment, so it may fall beyond either end.
struct LineCase {
  const char* name;
  DrawingObject line;
  int32_t x, y;
  double distance;
  int32_t closestX, closestY, footX, footY;
};

class LineDistance : public GeometryTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineDistance, GivesDistanceNearestPointAndFoot) {
  const LineCase& c = GetParam();
  // Every unit-space query in this file passes 1 as the last argument. The pixel test below passes
  // 0 and expects the point to be converted.
  EXPECT_NEAR(ComputeObject.MinimumDistanceToLine(c.line, c.x, c.y, 1), c.distance, 0.01);
  // The nearest point and the foot are not returned. They are read back from fields of Main() that
  // the call just wrote.
  EXPECT_EQ(Main().LineClosestPointX, c.closestX);
  EXPECT_EQ(Main().LineClosestPointY, c.closestY);
  EXPECT_EQ(Main().PerpendicularFootX, c.footX);
  EXPECT_EQ(Main().PerpendicularFootY, c.footY);
}

// Worked example for FootOnSegment: projecting (1500, 0) onto (0, 0)-(1000, 1000) gives t =
// 1,500,000 / 2,000,000 = 0.75, so the foot is (750, 750) and the distance is 750√2 ≈ 1060.66. For
// FootBeforeStart, t = −800,000 / 2,000,000 = −0.4, so the foot is (−400, −400). That is before
// the start, so the distance is measured to (0, 0): √(300² + 500²) ≈ 583.10. FootPastEnd reverses
// the segment and expects the same numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineDistance,
    ::testing::Values(
        LineCase{"FootOnSegment", GeometryTest::LineRec(0, 0, 1000, 1000), 1500, 0, 750 * std::sqrt(2.0), 750, 750,
                 750, 750},
        // The foot lies before the start: the start is nearest, the foot stays.
        LineCase{"FootBeforeStart", GeometryTest::LineRec(0, 0, 1000, 1000), -300, -500, 583.10, 0, 0, -400, -400},
        LineCase{"FootPastEnd", GeometryTest::LineRec(1000, 1000, 0, 0), -300, -500, 583.10, 0, 0, -400, -400},
        LineCase{"VerticalPastEnd", GeometryTest::LineRec(100, 0, 100, 500), 130, 700, 202.24, 100, 500, 100, 700},
        LineCase{"VerticalBeside", GeometryTest::LineRec(100, 500, 100, 0), 130, 200, 30, 100, 200, 100, 200},
        LineCase{"HorizontalBeforeStart", GeometryTest::LineRec(0, 50, 400, 50), -30, 90, 50, 0, 50, -30, 50},
        // A line of no length measures as its point.
        LineCase{"NoLength", GeometryTest::LineRec(50, 50, 50, 50), 80, 90, 50, 50, 50, 50, 50}),
    [](const auto& info) { return std::string(info.param.name); });

// Compare this with the row VerticalPastEnd, which uses the same segment and point and expects
// 202.24. Here the expected result is 30 at (100, 700). That point lies past the segment's end at
// y 500, so this call measures to the whole line x = 100.
TEST_F(GeometryTest, AxisLineUnboundedMeasuresTheWholeSupportingLine) {
  EXPECT_DOUBLE_EQ(ComputeObject.DistanceToPerpendicularLine(LineRec(100, 0, 100, 500), 130, 700, 0), 30.0);
  EXPECT_EQ(Main().LineClosestPointX, 100);
  EXPECT_EQ(Main().LineClosestPointY, 700);
}

// One row of the arc table: the arc, a query point, the expected distance and the expected nearest
// point.
struct CircleCase {
  const char* name;
  DrawingObject arc;
  int32_t x, y;
  double distance;
  int32_t nearestX, nearestY;
};

class CircleDistance : public GeometryTest, public ::testing::WithParamInterface<CircleCase> {};

TEST_P(CircleDistance, GivesDistanceAndNearestPoint) {
  const CircleCase& c = GetParam();
  // The call's return value is not checked. Every result is read from the CircleDistanceResults
  // block in Main().
  ComputeObject.MinimumDistanceToCircle(c.arc, c.x, c.y, 1);
  const CircleDistanceBlock& r = Main().CircleDistanceResults;
  EXPECT_NEAR(r.ArcDistance, c.distance, 0.01);
  EXPECT_EQ(r.ArcNearestX, c.nearestX);
  EXPECT_EQ(r.ArcNearestY, c.nearestY);
  // The block also repeats the arc's end points exactly as they are stored in X1, Y1, X2 and Y2.
  EXPECT_EQ(r.ArcStartX, c.arc.X1);
  EXPECT_EQ(r.ArcStartY, c.arc.Y1);
  EXPECT_EQ(r.ArcEndX, c.arc.X2);
  EXPECT_EQ(r.ArcEndY, c.arc.Y2);
}

// OutsideSweepNearStart: (1200, −100) lies below the 0..90 sweep, so the distance is to the start
// (1000, 0): √(200² + 100²) ≈ 223.61. InsideSweep: (1200, 1200) lies on the 45° ray, 1697.06 from
// the centre, so the distance is 697.06 at (707, 707). InsideNearCentre: (400, 0) is 600 from the
// circle but only 400 from the centre. The centre's 400 is reported while the nearest point stays
// at (1000, 0). AtCentre gives 0 with the start (866, 500) at 30°.
INSTANTIATE_TEST_SUITE_P(
    Cases, CircleDistance,
    ::testing::Values(
        CircleCase{"OutsideSweepNearStart", GeometryTest::ArcRec(0, 0, 1000, 0, 90), 1200, -100, 223.61, 1000, 0},
        // Nearer to the centre than to the arc: the centre's distance, the end point kept.
        CircleCase{"CentreRule", GeometryTest::ArcRec(0, 0, 1000, 0, 90), 0, -100, 100, 1000, 0},
        CircleCase{"OutsideSweepBetweenEnds", GeometryTest::ArcRec(0, 0, 1000, 300, 350), 0, -1500, 807.42, 500,
                   -866},
        CircleCase{"InsideSweep", GeometryTest::ArcRec(0, 0, 1000, 0, 90), 1200, 1200, 697.06, 707, 707},
        CircleCase{"InsideNearCentre", GeometryTest::ArcRec(0, 0, 1000, 0, 360), 400, 0, 400, 1000, 0},
        CircleCase{"AtCentre", GeometryTest::ArcRec(0, 0, 1000, 30, 120), 0, 0, 0, 866, 500}),
    [](const auto& info) { return std::string(info.param.name); });

// One row of the sweep test: a direction from the centre, and whether the point the test places
// there counts as inside the arc's sweep.
struct SweepCase {
  const char* name;
  double degrees;  // direction from the centre; NAN for the centre itself
  bool within;
};

class ArcSweep : public GeometryTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(ArcSweep, AdmitsTheSweepAndATenthOfADegreePastItsEnd) {
  const SweepCase& c = GetParam();
  // The arc is centred on (500, 500) with radius 1000 and sweeps 0 to 90 degrees. Each query point
  // is placed on the circle at the row's direction.
  DrawingObject arc = ArcRec(500, 500, 1000, 0, 90);
  double x = 500, y = 500;
  // For a NaN direction the point stays at the centre (500, 500).
  if (!std::isnan(c.degrees)) {
    x += 1000 * std::cos(c.degrees * M_PI / 180);
    y += 1000 * std::sin(c.degrees * M_PI / 180);
  }
  EXPECT_EQ(ComputeObject.PointWithinArcAngularRange(arc, x, y), c.within);
}

// The allowance only extends past the end. At 90.05 the point is in and at 90.2 it is out. At
// 359.95, the same distance before the start, it is out.
INSTANTIATE_TEST_SUITE_P(Cases, ArcSweep,
                         ::testing::Values(SweepCase{"Middle", 45, true}, SweepCase{"Start", 0, true},
                                           SweepCase{"JustPastEnd", 90.05, true},
                                           SweepCase{"PastEndAllowance", 90.2, false},
                                           SweepCase{"JustBeforeStart", 359.95, false},
                                           SweepCase{"Opposite", 225, false},
                                           // The centre has no direction: outside.
                                           SweepCase{"Centre", NAN, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GeometryTest, ArcSweepAcrossZeroDegrees) {
  DrawingObject arc = ArcRec(0, 0, 1000, -45, 45);
  // The sweep −45..45 crosses 0°. (1000, 0) lies at 0°, and (1000, −900) lies at about −42°, so
  // both are inside. (−1000, 0) lies at 180°, outside.
  EXPECT_TRUE(ComputeObject.PointWithinArcAngularRange(arc, 1000, 0));
  EXPECT_TRUE(ComputeObject.PointWithinArcAngularRange(arc, 1000, -900));
  EXPECT_FALSE(ComputeObject.PointWithinArcAngularRange(arc, -1000, 0));
}

TEST_F(GeometryTest, PointDistanceIsEuclidean) {
  // From (100, 100) to (400, 500) the offsets are 300 and 400, so the distance is 500.
  EXPECT_DOUBLE_EQ(ComputeObject.MinimumDistanceToPoint(PointRec(100, 100), 400, 500, 1), 500.0);
}

// The query point in base pixels is turned into machine units first.
TEST_F(GeometryTest, QueryPointInPixelsIsConverted) {
  // The rounded scale must be above 1. If it were 1, a converted point and an unconverted one
  // would give the same answer.
  int32_t unitsPerPixel = RoundHalfAway(Converter.UnitsPerPixel);
  // With 0 as the last argument, the query (10, 0) in pixels becomes 10 × UnitsPerPixel units from
  // the origin.
  EXPECT_NEAR(ComputeObject.MinimumDistanceToPoint(PointRec(0, 0), 10, 0, 0), 10 * Converter.UnitsPerPixel, 1.0);
  EXPECT_GT(unitsPerPixel, 1);
}

// Brute-force distance from (x, y) to y = a t² + b t + c over [x1, x2].
double SampledDistance(double a, double b, double c, double x1, double x2, double x, double y) {
  // Stepping 0.01 across −1000..1000 takes about 200,000 samples. That makes the minimum a close
  // reference for the query under test.
  double best = 1e18;
  for (double t = x1; t <= x2; t += 0.01) best = std::min(best, std::hypot(t - x, a * t * t + b * t + c - y));
  return best;
}

struct SplineCase {
  const char* name;
  int32_t x, y;
};

class SplineDistance : public GeometryTest, public ::testing::WithParamInterface<SplineCase> {};

// The sampled refinement only narrows its first interval, so it settles within
// a few units of the true nearest point (the inside of the bowl lands on the
// sample at x 500, 2.5 units off).
TEST_P(SplineDistance, FindsTheNearestPointOfTheCurve) {
  const SplineCase& c = GetParam();
  // The parabola y = 0.001x², with its vertex at the origin.
  DrawingObject p = ParabolaRec(0.001, 0, 0, -1000, 0, 1000);
  int32_t d = ComputeObject.MinimumDistanceToSpline(p, c.x, c.y, 1);
  double expected = SampledDistance(0.001, 0, 0, -1000, 1000, c.x, c.y);
  // The tolerance of 3 covers the refinement's offset described above.
  EXPECT_NEAR(d, expected, 3.0);
  double cx = Main().SplineClosestPointX, cy = Main().SplineClosestPointY;
  // The reported closest point must lie on the curve to within a unit, and its distance must agree
  // with the sampled one.
  EXPECT_NEAR(cy, 0.001 * cx * cx, 1.0);
  EXPECT_NEAR(std::hypot(cx - c.x, cy - c.y), expected, 3.0);
  // The curve point is the parabola's vertex, which is (0, 0) for every row.
  EXPECT_EQ(Main().CurvePointX, 0);
  EXPECT_EQ(Main().CurvePointY, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplineDistance,
                         ::testing::Values(SplineCase{"BelowVertex", 0, -100}, SplineCase{"InsideBowl", 300, 500},
                                           SplineCase{"OutsideFlank", 600, 100}, SplineCase{"NearEnd", 990, 1100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GeometryTest, SplineQueryLeftOfStartMeasuresToTheStart) {
  DrawingObject p = ParabolaRec(0.001, 0, 0, -1000, 0, 1000);
  // From (−1300, 1400) to the start (−1000, 1000) the offsets are 300 and 400, so the distance is
  // 500.
  EXPECT_EQ(ComputeObject.MinimumDistanceToSpline(p, -1300, 1400, 1), 500);
  EXPECT_EQ(Main().SplineClosestPointX, -1000);
  EXPECT_EQ(Main().SplineClosestPointY, 1000);
}

TEST_F(GeometryTest, StraightSplineHasNoVertex) {
  DrawingObject p = ParabolaRec(0, 1, 0, 0, 500, 1000);
  // Zeroing both coefficients after construction leaves neither a square term nor a slope term, so
  // there is no vertex.
  p.CoefA = p.CoefB = 0;
  EXPECT_EQ(ComputeObject.MinimumDistanceToSpline(p, 500, 600, 1), 70);
  // With no vertex, the curve point holds 1,000,000,000 in both coordinates.
  EXPECT_EQ(Main().CurvePointX, 1000000000);
  EXPECT_EQ(Main().CurvePointY, 1000000000);
}

// The horizontal parabola through (0, 0), (1000, 1000), (0, 2000) as it is stored.
TEST_F(GeometryTest, RotatedSplineMeasuresInItsOwnFrame) {
  DrawingObject p = RotatedRec(-0.001, 0, 0, -1000, 0, 1000, -90, 1000, 1000);
  // (1200, 1000) lies on the axis of the horizontal parabola, 200 to the right of its vertex
  // (1000, 1000).
  EXPECT_EQ(ComputeObject.MinimumDistanceToSpline(p, 1200, 1000, 1), 200);
  EXPECT_EQ(Main().CurvePointX, 1000);
  EXPECT_EQ(Main().CurvePointY, 1000);
  EXPECT_EQ(Main().SplineClosestPointX, 1000);
  EXPECT_EQ(Main().SplineClosestPointY, 1000);
  // Beyond the frame's start (the drawing point (0, 2000)).
  EXPECT_NEAR(ComputeObject.MinimumDistanceToSpline(p, -300, 2400, 1), 500, 1);
  EXPECT_EQ(Main().SplineClosestPointX, 0);
  EXPECT_EQ(Main().SplineClosestPointY, 2000);
}

}  // namespace
}  // namespace nembrix::testing
