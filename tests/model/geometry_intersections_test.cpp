// Pairwise intersections: a table of test vectors for every pair of kinds,
// and the skipping walk checked against the plain walk.
#include <cmath>

#include "model/core/geometry_intersections.h"
#include "tests/model/geometry_records.h"

namespace nembrix::testing {
namespace {

using Query = double (*)(const DrawingObject&, const DrawingObject&, double, double);

// Each wrapper gives one ComputeObject query the common Query signature, so a table row can name
// it. LineLine drops the reference point because its query takes none.
double LineLine(const DrawingObject& a, const DrawingObject& b, double, double) {
  return ComputeObject.FindIntersectionLineLine(a, b);
}
double LineArc(const DrawingObject& a, const DrawingObject& b, double x, double y) {
  return ComputeObject.FindIntersectionLineArc(a, b, x, y);
}
double LineSpline(const DrawingObject& a, const DrawingObject& b, double x, double y) {
  return ComputeObject.FindIntersectionLineSpline(a, b, x, y);
}
double LineRotated(const DrawingObject& a, const DrawingObject& b, double x, double y) {
  return ComputeObject.FindIntersectionLineRotatedSpline(a, b, x, y);
}
double ArcArc(const DrawingObject& a, const DrawingObject& b, double x, double y) {
  return ComputeObject.FindIntersectionArcArc(a, b, x, y);
}
double ArcSpline(const DrawingObject& a, const DrawingObject& b, double x, double y) {
  return ComputeObject.FindIntersectionArcSpline(a, b, x, y);
}
double ArcRotated(const DrawingObject& a, const DrawingObject& b, double x, double y) {
  return ComputeObject.FindIntersectionArcRotatedSpline(a, b, x, y);
}
double SplineSpline(const DrawingObject& a, const DrawingObject& b, double x, double y) {
  return ComputeObject.FindIntersectionSplineSpline(a, b, x, y);
}
double RotatedSpline(const DrawingObject& a, const DrawingObject& b, double x, double y) {
  return ComputeObject.FindIntersectionRotatedSplineSpline(a, b, x, y);
}
double RotatedRotated(const DrawingObject& a, const DrawingObject& b, double x, double y) {
  return ComputeObject.FindIntersectionRotatedSplineRotatedSpline(a, b, x, y);
}

using G = GeometryTest;
// The value expected in the second-crossing fields where a query leaves no second crossing. It is
// the default for rows that name no second crossing.
constexpr int32_t None = 10000000;

// The horizontal parabola through (0, 0), (1000, 1000), (0, 2000) as stored.
DrawingObject OpensLeft() { return G::RotatedRec(-0.001, 0, 0, -1000, 0, 1000, -90, 1000, 1000); }
// Its mirror x = 0.001 (y - 1000)², vertex (0, 1000).
DrawingObject OpensRight() { return G::RotatedRec(-0.001, 0, 0, -1000, 0, 1000, 90, 0, 1000); }
// A full circle of radius 1000 centred on the origin.
DrawingObject Circle1000() { return G::ArcRec(0, 0, 1000, 0, 360); }

// One test vector: a query, the pair of objects, a reference point (rx, ry) that picks among the
// crossings, and the expected crossing or miss.
struct Vector {
  const char* name;
  Query query;
  DrawingObject first, second;
  double rx, ry;
  bool found;
  int32_t x, y;           // the chosen crossing
  int32_t tolerance;      // walked crossings land within a few units
  int32_t secondX = None, secondY = None;
  // The scratch fields are compared only when a row sets this.
  bool checkScratch = false;
  int32_t scratchX = 0, scratchY = 0;
};

class PairwiseIntersection : public GeometryTest, public ::testing::WithParamInterface<Vector> {};

TEST_P(PairwiseIntersection, FindsTheCrossingNearestTheReference) {
  const Vector& v = GetParam();
  double result = v.query(v.first, v.second, v.rx, v.ry);
  if (!v.found) {
    // A miss returns 1e9, and nothing else is checked.
    EXPECT_DOUBLE_EQ(result, 1000000000.0);
    return;
  }
  // ASSERT stops the test here on a miss, because the point fields that follow would be
  // meaningless.
  ASSERT_DOUBLE_EQ(result, 0.0);
  EXPECT_NEAR(Main().IntersectionPointX, v.x, v.tolerance);
  EXPECT_NEAR(Main().IntersectionPointY, v.y, v.tolerance);
  // Only LineLine skips the second-crossing fields. Every other query is checked against secondX
  // and secondY, or None by default.
  if (v.query != LineLine) {
    EXPECT_NEAR(Main().SecondIntersectionX, v.secondX, v.tolerance);
    EXPECT_NEAR(Main().SecondIntersectionY, v.secondY, v.tolerance);
  }
  if (v.checkScratch) {
    EXPECT_NEAR(Main().IntersectionScratchX, v.scratchX, v.tolerance);
    EXPECT_NEAR(Main().IntersectionScratchY, v.scratchY, v.tolerance);
  }
}

// Worked examples. LinesCross: the two diagonals meet at (500, 500). HorizontalTwice: 0.001x² =
// 250 gives x = ±500; the reference (400, 0) picks (500, 250), and (−500, 250) is the second
// crossing. ObliqueLineSpline: y = 0.5x meets 0.001x² at x = 0 and x = 500. LineAcrossOpensLeft: x
// = 1000 − 0.001(y − 1000)² = 750 gives y = 500 or 1500. CirclesNear: the circles centred at 0 and
// 1200 meet at (600, ±800). SameSide: y = −955, x = ±296. OpensLeftOpensRight: (y − 1000)² =
// 500,000 gives (500, 1707).
INSTANTIATE_TEST_SUITE_P(
    Vectors, PairwiseIntersection,
    ::testing::Values(
        // line / line
        Vector{"LinesCross", LineLine, G::LineRec(0, 0, 1000, 1000), G::LineRec(0, 1000, 1000, 0), 0, 0, true, 500,
               500, 0},
        Vector{"LinesShareAnEnd", LineLine, G::LineRec(0, 0, 1000, 1000), G::LineRec(2000, 0, 1000, 1000), 0, 0,
               true, 1000, 1000, 0},
        Vector{"LinesCollinear", LineLine, G::LineRec(0, 0, 1000, 1000), G::LineRec(500, 500, 1500, 1500), 0, 0,
               false, 0, 0, 0},
        // The extensions cross, the segments do not.
        Vector{"LinesApart", LineLine, G::LineRec(0, 0, 100, 100), G::LineRec(300, 0, 400, -100), 0, 0, false, 0, 0,
               0},
        Vector{"VerticalHorizontal", LineLine, G::LineRec(500, -1000, 500, 1000), G::LineRec(0, 0, 1000, 0), 0, 0,
               true, 500, 0, 0},
        Vector{"VerticalOblique", LineLine, G::LineRec(500, 1000, 500, -1000), G::LineRec(0, 0, 1000, 1000), 0, 0,
               true, 500, 500, 0},
        Vector{"HorizontalOblique", LineLine, G::LineRec(1000, 300, 0, 300), G::LineRec(0, 0, 1000, 1000), 0, 0,
               true, 300, 300, 0},
        Vector{"BothVertical", LineLine, G::LineRec(0, 0, 0, 1000), G::LineRec(0, 500, 0, 1500), 0, 0, false, 0, 0,
               0},
        // line / arc
        Vector{"VerticalThroughCentreUpper", LineArc, G::LineRec(0, -2000, 0, 2000), Circle1000(), 0, 900, true, 0,
               1000, 0, 0, -1000},
        Vector{"VerticalThroughCentreLower", LineArc, G::LineRec(0, -2000, 0, 2000), Circle1000(), 0, -900, true, 0,
               -1000, 0, 0, -1000},
        Vector{"ObliqueTwice", LineArc, G::LineRec(-2000, -2000, 2000, 2000), Circle1000(), 1000, 1000, true, 707,
               707, 0, -707, -707},
        Vector{"LineTouchesCircle", LineArc, G::LineRec(-2000, 1000, 2000, 1000), Circle1000(), 0, 900, true, 0,
               1000, 0, 0, 1000},
        Vector{"LineMissesCircle", LineArc, G::LineRec(-2000, 1500, 2000, 1500), Circle1000(), 0, 0, false, 0, 0, 0},
        Vector{"OnlyOneOnTheArc", LineArc, G::LineRec(-2000, 0, 2000, 0), G::ArcRec(0, 0, 1000, -90, 90), -1000, 0,
               true, 1000, 0, 0, None, None},
        // line / parabola y = 0.001 x²
        Vector{"HorizontalTwice", LineSpline, G::LineRec(-1000, 250, 1000, 250),
               G::ParabolaRec(0.001, 0, 0, -1000, 0, 1000), 400, 0, true, 500, 250, 0, -500, 250},
        // A root 10 units past the range still counts; 11 units past it does not.
        Vector{"RootTenPastRange", LineSpline, G::LineRec(-1000, 250, 1000, 250),
               G::ParabolaRec(0.001, 0, 0, -1000, 0, 490), 400, 0, true, 500, 250, 0, -500, 250},
        Vector{"RootElevenPastRange", LineSpline, G::LineRec(-1000, 250, 1000, 250),
               G::ParabolaRec(0.001, 0, 0, -1000, 0, 489), 400, 0, true, -500, 250, 0, -500, 250},
        Vector{"VerticalLineSpline", LineSpline, G::LineRec(300, -1000, 300, 1000),
               G::ParabolaRec(0.001, 0, 0, -1000, 0, 1000), 0, 0, true, 300, 90, 0, 300, 90},
        Vector{"ObliqueLineSpline", LineSpline, G::LineRec(-100, -50, 1000, 500),
               G::ParabolaRec(0.001, 0, 0, -1000, 0, 1000), 450, 200, true, 500, 250, 0, 0, 0},
        Vector{"LineBelowSpline", LineSpline, G::LineRec(-1000, -100, 1000, -100),
               G::ParabolaRec(0.001, 0, 0, -1000, 0, 1000), 0, 0, false, 0, 0, 0},
        // A parabola without its square term is solved as a line.
        Vector{"StraightSplineHorizontalLine", LineSpline, G::LineRec(-1000, 300, 1000, 300),
               G::ParabolaRec(0, 0.5, 100, -1000, 0, 1000), 0, 0, true, 400, 300, 0, 400, 300},
        Vector{"StraightSplineObliqueLine", LineSpline, G::LineRec(-1000, -1000, 1000, 1000),
               G::ParabolaRec(0, 0.5, 100, -1000, 0, 1000), 0, 0, true, 200, 200, 0, 200, 200},
        // line / rotated parabola
        Vector{"LineAcrossOpensLeft", LineRotated, G::LineRec(750, -500, 750, 2500), OpensLeft(), 700, 400, true, 750,
               500, 0, 750, 500, true, 500, -250},
        // arc / arc: side one (above the first centre) is walked first
        Vector{"CirclesNearSideOne", ArcArc, Circle1000(), G::ArcRec(1200, 0, 1000, 0, 360), 600, -900, true, 600,
               -800, 3},
        Vector{"CirclesNearSideTwo", ArcArc, Circle1000(), G::ArcRec(1200, 0, 1000, 0, 360), 600, 900, true, 600, 800,
               3},
        // Two crossings on the same side of the first circle.
        Vector{"SameSideLeft", ArcArc, Circle1000(), G::ArcRec(0, -1000, 300, 0, 360), -300, -950, true, -296, -955,
               3},
        Vector{"SameSideRight", ArcArc, Circle1000(), G::ArcRec(0, -1000, 300, 0, 360), 300, -950, true, 296, -955,
               3},
        Vector{"CirclesTouch", ArcArc, Circle1000(), G::ArcRec(2000, 0, 1000, 0, 360), 1000, 0, true, 1000, 0, 3},
        Vector{"CirclesApart", ArcArc, Circle1000(), G::ArcRec(5000, 0, 1000, 0, 360), 0, 0, false, 0, 0, 0},
        // arc / parabola y = 0.001 x² - 500
        Vector{"CircleParabola", ArcSpline, Circle1000(), G::ParabolaRec(0.001, 0, -500, -1500, 0, 1500), 900, 400,
               true, 931, 366, 3},
        Vector{"CircleAboveParabola", ArcSpline, Circle1000(), G::ParabolaRec(0.001, 0, 2000, -1500, 0, 1500), 0, 0,
               false, 0, 0, 0},
        Vector{"CircleOpensLeft", ArcRotated, G::ArcRec(1000, 1000, 500, 0, 360), OpensLeft(), 800, 1500, true, 793,
               1455, 3, None, None, true, -455, -207},
        // parabola / parabola
        Vector{"ParabolasRight", SplineSpline, G::ParabolaRec(0.001, 0, 0, -1000, 0, 1000),
               G::ParabolaRec(-0.001, 0, 500, -1000, 0, 1000), 400, 200, true, 500, 250, 3},
        Vector{"ParabolasLeft", SplineSpline, G::ParabolaRec(0.001, 0, 0, -1000, 0, 1000),
               G::ParabolaRec(-0.001, 0, 500, -1000, 0, 1000), -400, 200, true, -500, 250, 3},
        Vector{"ParabolasApart", SplineSpline, G::ParabolaRec(0.001, 0, 0, -1000, 0, 1000),
               G::ParabolaRec(0.001, 0, 500, -1000, 0, 1000), 0, 0, false, 0, 0, 0},
        Vector{"OpensLeftAcrossLevel", RotatedSpline, OpensLeft(), G::ParabolaRec(0, 0, 1000, 0, 1000, 2000), 900,
               1000, true, 1000, 1000, 3, None, None, true, 0, 0},
        Vector{"OpensLeftOpensRight", RotatedRotated, OpensLeft(), OpensRight(), 500, 1700, true, 500, 1707, 3, None,
               None, true, 707, -500}),
    [](const auto& info) { return std::string(info.param.name); });

// A line passing just outside a circle (discriminant between -100,000 and 0)
// still touches it: two candidates placed symmetrically.
TEST_F(GeometryTest, NearlyTouchingLineStillCrosses) {
  // With c² = (8,000,000 + 50,000) / 4, substituting y = x + c into x² + y² = 1,000,000 gives 2x²
  // + 2cx + c² − 1,000,000 = 0. Its discriminant is 8,000,000 − 4c² = −50,000. Since c ≈ 1418.6,
  // the line passes about 3 units outside the circle.
  double c = std::sqrt((8e6 + 50000) / 4);
  // The end points are rounded because records hold integer coordinates.
  DrawingObject line = LineRec(-2000, RoundHalfAway(-2000 + c), 2000, RoundHalfAway(2000 + c));
  ASSERT_DOUBLE_EQ(ComputeObject.FindIntersectionLineArc(line, Circle1000(), -700, 700), 0.0);
  // A second candidate is written rather than left as None.
  EXPECT_NE(Main().SecondIntersectionX, None);
  // The line runs through (0, 1419): roots 116.5 apart in x.
  EXPECT_NEAR(std::abs(Main().SecondIntersectionX - Main().IntersectionPointX), 117, 1);
}

TEST_F(GeometryTest, FailedWalkLeavesNoCrossing) {
  // Presetting 5 shows that a miss overwrites both fields instead of leaving the values from an
  // earlier query.
  Main().IntersectionPointX = Main().SecondIntersectionX = 5;
  // The centres are 5000 apart and each radius is 1000, so the circles never meet and the result
  // is 1e9.
  EXPECT_DOUBLE_EQ(ComputeObject.FindIntersectionArcArc(Circle1000(), ArcRec(5000, 0, 1000, 0, 360), 0, 0), 1e9);
  EXPECT_GT(Main().IntersectionPointX, 1000000);
  EXPECT_GT(Main().SecondIntersectionX, 1000000);
}

// The skipping walk passes over steps far from the other object; it must
// give exactly the plain walk's answers.
struct WalkCase {
  // One row of the walk comparison: the arc that is walked, the other object, and the reference
  // point.
  const char* name;
  DrawingObject arc, other;
  double rx, ry;
};

// This suite uses no GeometryTest fixture. It calls the geometry functions directly, and they hand
// back an IntersectionResult instead of writing Main().
class SkippingWalk : public ::testing::TestWithParam<WalkCase> {};

// The comparison is exact and has no tolerance, because the skipping walk must reproduce the plain
// walk's answer field for field.
void ExpectSame(const geometry::IntersectionResult& a, const geometry::IntersectionResult& b) {
  EXPECT_EQ(a.Result, b.Result);
  EXPECT_EQ(a.PointX, b.PointX);
  EXPECT_EQ(a.PointY, b.PointY);
  EXPECT_EQ(a.ScratchX, b.ScratchX);
  EXPECT_EQ(a.ScratchY, b.ScratchY);
}

TEST_P(SkippingWalk, GivesThePlainWalksAnswer) {
  const WalkCase& c = GetParam();
  using geometry::WalkMode;
  // For two circles, the arc-arc call takes `other` first and the walked arc second. The spline
  // calls take the arc first.
  if (c.other.Type == ObjectType::Circle) {
    ExpectSame(geometry::IntersectArcArc(c.other, c.arc, c.rx, c.ry, WalkMode::Plain),
               geometry::IntersectArcArc(c.other, c.arc, c.rx, c.ry, WalkMode::Skipping));
  } else if (c.other.Type == ObjectType::Spline) {
    ExpectSame(geometry::IntersectArcSpline(c.arc, c.other, c.rx, c.ry, WalkMode::Plain),
               geometry::IntersectArcSpline(c.arc, c.other, c.rx, c.ry, WalkMode::Skipping));
  } else {
    ExpectSame(geometry::IntersectArcRotatedSpline(c.arc, c.other, c.rx, c.ry, WalkMode::Plain),
               geometry::IntersectArcRotatedSpline(c.arc, c.other, c.rx, c.ry, WalkMode::Skipping));
  }
}

// The rows cover two crossings, a tangent with one shallow dip, a walk starting on a crossing,
// identical circles, circles far apart, a very large arc with a small circle, a negative radius,
// shallow, steep and grazing parabolas, and full and partial arcs against the left-opening
// parabola.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkippingWalk,
    ::testing::Values(
        WalkCase{"TwoCrossings", G::ArcRec(1200, 0, 1000, 0, 360), Circle1000(), 600, 900},
        WalkCase{"SameSideTwice", G::ArcRec(0, -1000, 300, 0, 360), Circle1000(), 300, -950},
        // Touching from outside: one shallow dip.
        WalkCase{"Tangent", G::ArcRec(2005, 0, 1000, 0, 360), Circle1000(), 1000, 0},
        // The walk starts inside a dip.
        WalkCase{"StartsOnTheCrossing", G::ArcRec(1200, 0, 1000, 126.87, 300), Circle1000(), 600, 800},
        // The same circle twice: the distance never rises above 10.
        WalkCase{"SameCircle", Circle1000(), Circle1000(), 0, 1000},
        WalkCase{"Apart", G::ArcRec(5000, 0, 1000, 0, 360), Circle1000(), 0, 0},
        WalkCase{"BigAndSmall", G::ArcRec(50000, 0, 49500, -10, 200), G::ArcRec(0, 0, 600, 0, 360), 0, 0},
        // A negative radius still moves the walk point.
        WalkCase{"NegativeRadius", G::ArcRec(1200, 0, -1000, 0, 360), Circle1000(), 600, 900},
        WalkCase{"ArcParabola", Circle1000(), G::ParabolaRec(0.001, 0, -500, -1500, 0, 1500), 900, 400},
        WalkCase{"ArcSteepParabola", Circle1000(), G::ParabolaRec(0.05, 0, -900, -300, 0, 300), -100, -400},
        WalkCase{"ArcGrazingParabola", Circle1000(), G::ParabolaRec(0.001, 0, 995, -1500, 0, 1500), 0, 1000},
        WalkCase{"ArcOpensLeft", G::ArcRec(1000, 1000, 500, 0, 360), OpensLeft(), 800, 1500},
        WalkCase{"PartialArcOpensLeft", G::ArcRec(1000, 1000, 500, 30, 200), OpensLeft(), 800, 1500}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nembrix::testing
