// The slope a clicked object gives a two-points-and-tangent parabola at its
// first end, and the middle point of the parabola with that slope.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/core/geometry_parabola_tangent.h"

namespace nembrix::testing {
namespace {

using geometry::ParabolaEnd;

DrawingObject Rec(int32_t type, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3 = 0, int32_t y3 = 0) {
  DrawingObject o = BlankRecord;
  o.Type = type;
  o.X1 = x1, o.Y1 = y1, o.X2 = x2, o.Y2 = y2, o.X3 = x3, o.Y3 = y3;
  return o;
}

// y = -0.001 x² + 2 x from x = 0 to 2000.
DrawingObject Parabola() {
  DrawingObject o = Rec(ObjectType::Spline, 0, 0, 2000, 0, 1000, 1000);
  o.CoefA = -0.001, o.CoefB = 2.0, o.CoefC = 0.0;
  return o;
}

// x = -0.001 y² + 2 y from (0, 0) to (0, 2000), stored as the parabola's own
// frame turned by -90 degrees about (1000, 1000): its stored start is the
// drawing's (0, 2000), its stored end the drawing's (0, 0).
DrawingObject Sideways() {
  DrawingObject o = Rec(ObjectType::RotatedSpline, -1000, -1000, 1000, -1000, 0, 0);
  o.CoefA = -0.001;
  o.Radius = -324000, o.StartAngle = 1000, o.EndAngle = 1000;
  return o;
}

struct SlopeCase {
  std::string name;
  DrawingObject k;
  ParabolaEnd end;
  double ax, ay;
  bool sideways;
  std::optional<double> slope;  // none: refused
};

class TangentSlope : public ::testing::TestWithParam<SlopeCase> {};

TEST_P(TangentSlope, IsTheObjectsSlopeInTheParabolasFrame) {
  const SlopeCase& c = GetParam();
  const std::optional<double> m = geometry::TangentSlopeAt(c.k, c.end, c.ax, c.ay, c.sideways);
  ASSERT_EQ(m.has_value(), c.slope.has_value());
  if (m) {
    EXPECT_NEAR(*m, *c.slope, 1e-9);
  }
}

const SlopeCase kSlopeCases[] = {
    {"SlopingLine", Rec(ObjectType::Line, 0, 0, 400, 100), ParabolaEnd::None, 50, 50, false, 0.25},
    {"SlopingLineSideways", Rec(ObjectType::Line, 0, 0, 400, 100), ParabolaEnd::None, 50, 50, true, 4.0},
    {"LevelLine", Rec(ObjectType::Line, 0, 100, 400, 100), ParabolaEnd::None, 50, 50, false, std::nullopt},
    {"PlumbLine", Rec(ObjectType::Line, 100, 0, 100, 400), ParabolaEnd::None, 50, 50, false, std::nullopt},
    {"PlumbLineSideways", Rec(ObjectType::Line, 100, 0, 100, 400), ParabolaEnd::None, 50, 50, true, std::nullopt},
    // A at (300, 400) on the circle about the origin: the tangent there.
    {"Circle", Rec(ObjectType::Circle, 500, 0, 500, 0, 0, 0), ParabolaEnd::None, 300, 400, false, -0.75},
    {"CircleSideways", Rec(ObjectType::Circle, 500, 0, 500, 0, 0, 0), ParabolaEnd::None, 300, 400, true,
     -4.0 / 3.0},
    {"CircleLevelWithCentre", Rec(ObjectType::Circle, 500, 0, 500, 0, 0, 0), ParabolaEnd::None, 500, 0, false,
     std::nullopt},
    {"CirclePlumbAboveCentre", Rec(ObjectType::Circle, 500, 0, 500, 0, 0, 0), ParabolaEnd::None, 0, 500, false,
     std::nullopt},
    // The slope at A's abscissa, also when A is not on the parabola.
    {"Parabola", Parabola(), ParabolaEnd::None, 500, -70, false, 1.0},
    {"ParabolaSideways", Parabola(), ParabolaEnd::Start, 250, -70, true, 1.0 / 1.5},
    {"ParabolaAtItsVertex", Parabola(), ParabolaEnd::None, 1000, 1000, false, std::nullopt},
    {"RotatedParabolaStart", Sideways(), ParabolaEnd::Start, 0, 2000, false, -0.5},
    {"RotatedParabolaEnd", Sideways(), ParabolaEnd::End, 0, 0, false, 0.5},
    {"RotatedParabolaEndSideways", Sideways(), ParabolaEnd::End, 0, 0, true, 2.0},
    {"RotatedParabolaElsewhere", Sideways(), ParabolaEnd::None, 0, 0, false, std::nullopt},
    {"PointObject", Rec(ObjectType::Point, 10, 10, 10, 10), ParabolaEnd::None, 0, 0, false, std::nullopt},
};
INSTANTIATE_TEST_SUITE_P(Objects, TangentSlope, ::testing::ValuesIn(kSlopeCases),
                         [](const ::testing::TestParamInfo<SlopeCase>& i) { return i.param.name; });

// The parabola through A and B with slope m at A, as y = a x² + b x + c.
struct Fit {
  double a, b, c;
};
Fit FitThrough(double ax, double ay, double bx, double by, double m) {
  const double a = (by - ay - m * (bx - ax)) / ((bx - ax) * (bx - ax));
  const double b = m - 2 * a * ax;
  return {a, b, ay - a * ax * ax - b * ax};
}

TEST(TangentParabolaMiddle, LiesOnTheParabolaAtTheMeanAbscissa) {
  const Fit f = FitThrough(100, 200, 900, 500, 2.0);
  const std::optional<geometry::PlanePoint> mid = geometry::TangentParabolaMiddle(100, 200, 900, 500, 2.0, false);
  ASSERT_TRUE(mid);
  EXPECT_DOUBLE_EQ(mid->x, 500);
  EXPECT_NEAR(mid->y, f.a * 500 * 500 + f.b * 500 + f.c, 1e-6);
  // The same in the exchanged frame: x as a function of y.
  const Fit g = FitThrough(200, 100, 500, 900, 2.0);
  const std::optional<geometry::PlanePoint> side = geometry::TangentParabolaMiddle(100, 200, 900, 500, 2.0, true);
  ASSERT_TRUE(side);
  EXPECT_DOUBLE_EQ(side->y, 350);
  EXPECT_NEAR(side->x, g.a * 350 * 350 + g.b * 350 + g.c, 1e-6);
}

TEST(TangentParabolaMiddle, IsRefusedWithoutAParabola) {
  // Both ends on one vertical line, or on one horizontal line when sideways.
  EXPECT_FALSE(geometry::TangentParabolaMiddle(100, 200, 100, 500, 2.0, false));
  EXPECT_FALSE(geometry::TangentParabolaMiddle(100, 200, 600, 200, 2.0, true));
  // A slope so steep the middle point leaves the coordinate range.
  EXPECT_FALSE(geometry::TangentParabolaMiddle(0, 0, 100000, 0, 1e12, false));
}

}  // namespace
}  // namespace nembrix::testing
