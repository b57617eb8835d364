// The leader figures as records: the ten lines of a measurement leader laid
// out, turned and mirrored to the clicked side; the reference leader's
// identifier, connector, cut leader line and arrow head; the measured value's
// text and the letters fitted into the gap.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/fitted_text.h"
#include "engine/core/leader_figures.h"

namespace nembrix::testing {
namespace {

constexpr double kUnitsPerCm = 5669.29133858;
constexpr double kUnitsPerInch = 14400.0;

using leader::Point;
using Seg = std::vector<int32_t>;

std::vector<Seg> segments(const leader::MeasurementFigure& m) {
  std::vector<Seg> out;
  for (int i = 0; i < 10; ++i) out.push_back({m.starts[i].x, m.starts[i].y, m.ends[i].x, m.ends[i].y});
  return out;
}

std::vector<Seg> segments(const leader::ReferenceFigure& r) {
  std::vector<Seg> out;
  for (int i = 0; i < r.count; ++i) out.push_back({r.records[i].X1, r.records[i].Y1, r.records[i].X2, r.records[i].Y2});
  return out;
}

// 5 cm along x with the default dimensions (1, 1, 2, 1, 1 cm): A' 5669,
// B/2 2835, C/2 5669, D' 5669, D/2 2835 (from the unrounded half), E' 5669.
const std::vector<Seg> kHorizontal = {
    {10000, 44331, 10000, 38662}, {15669, 44331, 10000, 41496}, {10000, 41496, 15669, 38661},
    {15669, 38661, 15669, 44331}, {15669, 41496, 18504, 41496}, {38346, 44331, 38346, 38662},
    {32677, 44331, 38346, 41496}, {38346, 41496, 32677, 38661}, {32677, 38661, 32677, 44331},
    {32677, 41496, 29842, 41496}};

TEST(MeasurementLeader, StandsAboveAHorizontalLineOrMirroredBelowItByTheSideClick) {
  const Point p1{10000, 50000}, p2{38346, 50000};
  const leader::Dims d;
  // A click above the line keeps the figure as built, in either click order.
  for (const auto& [a, b] : {std::pair{p1, p2}, std::pair{p2, p1}}) {
    const leader::MeasurementFigure m = leader::Measurement(a, b, d, 20000.0, 30000.0, 0.3175, kUnitsPerCm);
    EXPECT_EQ(segments(m), kHorizontal);
    EXPECT_DOUBLE_EQ(m.theta, 0.0);
    EXPECT_DOUBLE_EQ(m.length, 28346.0);
    EXPECT_NEAR(m.gapX, 24173.0, 1e-6);
    EXPECT_NEAR(m.gapY, 41496.0, 1e-6);
  }
  // Below the line: every point mirrored across y = 50000, the gap with them.
  const leader::MeasurementFigure below = leader::Measurement(p1, p2, d, 20000.0, 60000.0, 0.3175, kUnitsPerCm);
  std::vector<Seg> mirrored = kHorizontal;
  for (Seg& s : mirrored) s[1] = 100000 - s[1], s[3] = 100000 - s[3];
  EXPECT_EQ(segments(below), mirrored);
  EXPECT_NEAR(below.gapY, 58504.0, 1e-6);
}

// A click on the line itself is a tie and keeps the built side; so does any
// click with a drill of 0, where both side points are the first point.
TEST(MeasurementLeader, TiesAndAZeroDrillKeepTheBuiltSide) {
  const Point p1{10000, 50000}, p2{38346, 50000};
  EXPECT_EQ(segments(leader::Measurement(p1, p2, {}, 20000.0, 50000.0, 0.3175, kUnitsPerCm)), kHorizontal);
  EXPECT_EQ(segments(leader::Measurement(p1, p2, {}, 20000.0, 90000.0, 0.0, kUnitsPerCm)), kHorizontal);
}

// Equal x keeps the click order: 90 degrees downwards, -90 upwards; the
// figure turns about the first point and stands to the right or the left.
TEST(MeasurementLeader, AVerticalMeasurementTurnsAboutTheFirstClick) {
  const leader::MeasurementFigure down =
      leader::Measurement({50000, 10000}, {50000, 38346}, {}, 90000.0, 20000.0, 0.3175, kUnitsPerCm);
  EXPECT_DOUBLE_EQ(down.theta, 90.0);
  // The first extension line runs from E' to E' + D' right of the first point.
  EXPECT_EQ(segments(down)[0], (Seg{55669, 10000, 61338, 10000}));
  EXPECT_NEAR(down.gapX, 58504.0, 1e-6);
  EXPECT_NEAR(down.gapY, 24173.0, 1e-6);
  const leader::MeasurementFigure up =
      leader::Measurement({50000, 38346}, {50000, 10000}, {}, 10000.0, 20000.0, 0.3175, kUnitsPerCm);
  EXPECT_DOUBLE_EQ(up.theta, -90.0);
  EXPECT_EQ(segments(up)[0], (Seg{44331, 38346, 38662, 38346}));
}

// Any direction: the figure is the horizontal one turned by theta, with the
// dimension line parallel to the measured line at E' + D/2 from it.
TEST(MeasurementLeader, AnObliqueFigureIsParallelToTheMeasuredLine) {
  const Point p1{0, 0}, p2{30000, 40000};
  const leader::MeasurementFigure m = leader::Measurement(p1, p2, {}, 40000.0, 0.0, 0.3175, kUnitsPerCm);
  EXPECT_NEAR(m.theta, std::atan(4.0 / 3.0) * 180.0 / 3.14159265359, 1e-9);
  EXPECT_DOUBLE_EQ(m.length, 50000.0);
  // The dimension line's first half lies E' + D/2 = 8504 from the measured line.
  for (const Point& p : {m.starts[4], m.ends[4]}) EXPECT_NEAR((4.0 * p.x - 3.0 * p.y) / 5.0, 8504.0, 1.0);
  // The gap is on the perpendicular through the measured line's middle.
  EXPECT_NEAR((3.0 * m.gapX + 4.0 * m.gapY) / 5.0, 25000.0, 1.0);
}

struct CoincideCase {
  const char* name;
  Point second;
  bool coincide;
};

class Coincidence : public ::testing::TestWithParam<CoincideCase> {};

TEST_P(Coincidence, PointsTenUnitsApartAreOne) {
  EXPECT_EQ(leader::PointsCoincide({1000, 1000}, GetParam().second), GetParam().coincide);
}

INSTANTIATE_TEST_SUITE_P(Cases, Coincidence,
                         ::testing::Values(CoincideCase{"Same", {1000, 1000}, true},
                                           CoincideCase{"TenInBoth", {990, 1010}, true},
                                           CoincideCase{"ElevenInX", {1011, 1000}, false},
                                           CoincideCase{"ElevenInY", {1000, 989}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DirectionCase {
  const char* name;
  double x2, y2, degrees;
};

class Direction : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(Direction, IsTheVectorsAngle) {
  EXPECT_NEAR(leader::DirectionDegrees(100.0, 100.0, GetParam().x2, GetParam().y2), GetParam().degrees, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, Direction,
                         ::testing::Values(DirectionCase{"None", 100.0, 100.0, 0.0},
                                           DirectionCase{"Down", 100.0, 200.0, 90.0},
                                           DirectionCase{"Up", 100.0, 0.0, -90.0},
                                           DirectionCase{"Right", 200.0, 100.0, 0.0},
                                           DirectionCase{"Left", 0.0, 100.0, 180.0},
                                           DirectionCase{"RightDown", 200.0, 200.0, 45.0},
                                           DirectionCase{"LeftDown", 0.0, 200.0, 135.0},
                                           DirectionCase{"LeftUp", 0.0, 0.0, -135.0}),
                         [](const auto& info) { return std::string(info.param.name); });

const geometry::IntersectionTolerances kTolerances{};
const Point kCentre{100000, 100000};

// The rectangle about (100000, 100000) with C/2 5669 and D/2 2835.
const std::vector<Seg> kRectangle = {{94331, 97165, 105669, 97165},
                                     {105669, 97165, 105669, 102835},
                                     {105669, 102835, 94331, 102835},
                                     {94331, 102835, 94331, 97165}};

struct ConnectorCase {
  const char* name;
  bool rectangular;
  Point elbow;
  bool connector;
  Point from;
};

class Connector : public ::testing::TestWithParam<ConnectorCase> {};

// The arrow point lies far to the right so that every figure has its arrow head.
TEST_P(Connector, LeavesTheIdentifierOnTheSideFacingTheElbow) {
  const ConnectorCase& c = GetParam();
  const Point arrow{c.elbow.x + 50000, c.elbow.y};
  const leader::ReferenceFigure r = leader::Reference(kCentre, c.elbow, arrow, arrow.x, arrow.y, {}, c.rectangular,
                                                      kUnitsPerCm, kTolerances);
  const int identifier = c.rectangular ? 4 : 1;
  ASSERT_EQ(r.count, identifier + (c.connector ? 1 : 0) + 1 + 3);
  EXPECT_TRUE(r.arrowHead);
  if (c.rectangular) {
    const std::vector<Seg> all = segments(r);
    EXPECT_EQ(std::vector<Seg>(all.begin(), all.begin() + 4), kRectangle);
  } else {
    const DrawingObject& circle = r.records[0];
    EXPECT_EQ(circle.Type, ObjectType::Circle);
    EXPECT_EQ((Seg{circle.X1, circle.Y1, circle.X2, circle.Y2, circle.X3, circle.Y3, circle.Radius, circle.StartAngle,
                   circle.EndAngle}),
              (Seg{105669, 100000, 105669, 100000, 100000, 100000, 5669, 0, 1296000}));
    EXPECT_FALSE(r.drawNow[0]);
  }
  if (c.connector) {
    EXPECT_EQ(segments(r)[identifier], (Seg{c.from.x, c.from.y, c.elbow.x, c.elbow.y}));
  }
  // The leader line starts at the elbow.
  const DrawingObject& line = r.records[identifier + (c.connector ? 1 : 0)];
  EXPECT_EQ((Seg{line.X1, line.Y1}), (Seg{c.elbow.x, c.elbow.y}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, Connector, ::testing::Values(
    ConnectorCase{"LeftEdgeExactly", true, {94331, 120000}, true, {94331, 100000}},
    ConnectorCase{"Right", true, {110000, 50000}, true, {105669, 100000}},
    ConnectorCase{"Below", true, {101000, 110000}, true, {100000, 102835}},
    ConnectorCase{"BelowOnTheEdge", true, {99000, 102835}, true, {100000, 102835}},
    ConnectorCase{"Above", true, {99000, 90000}, true, {100000, 97165}},
    ConnectorCase{"InsideTheBox", true, {101000, 101000}, false, {}},
    ConnectorCase{"CircleBelow", false, {101000, 106000}, true, {100000, 105669}},
    ConnectorCase{"CircleInsideItsBox", false, {104000, 104000}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The leader line stops where it enters the circle of radius A' about the
// arrow point; the head's back is B wide across it, its sides meet at the point.
TEST(ReferenceLeader, TheArrowHeadClosesOnTheArrowPoint) {
  struct Case {
    Point elbow, arrow;
    std::vector<Seg> tail;  // the cut leader line and the three lines of the head
  };
  const Case cases[] = {
      {{120000, 100000}, {140000, 100000},
       {{120000, 100000, 134331, 100000}, {134331, 97165, 134331, 102835}, {134331, 97165, 140000, 100000},
        {134331, 102835, 140000, 100000}}},
      // Downwards phi is 90: the back runs along x, each corner rounded on its own.
      {{120000, 100000}, {120000, 130000},
       {{120000, 100000, 120000, 124331}, {122835, 124331, 117165, 124331}, {122835, 124331, 120000, 130000},
        {117165, 124331, 120000, 130000}}},
  };
  for (const Case& c : cases) {
    const leader::ReferenceFigure r =
        leader::Reference(kCentre, c.elbow, c.arrow, c.arrow.x, c.arrow.y, {}, true, kUnitsPerCm, kTolerances);
    ASSERT_EQ(r.count, 9);
    const std::vector<Seg> all = segments(r);
    EXPECT_EQ(std::vector<Seg>(all.begin() + 5, all.end()), c.tail);
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(r.drawNow[i]) << i;
  }
}

TEST(ReferenceLeader, AnArrowPointNearerThanTheArrowLengthGivesNoHead) {
  const leader::ReferenceFigure r =
      leader::Reference(kCentre, {120000, 100000}, {122000, 100000}, 122000.0, 100000.0, {}, true, kUnitsPerCm,
                        kTolerances);
  ASSERT_EQ(r.count, 6);
  EXPECT_FALSE(r.arrowHead);
  EXPECT_EQ(segments(r)[5], (Seg{120000, 100000, 122000, 100000}));
  EXPECT_FALSE(r.drawNow[5]);
}

TEST(MeasuredValue, HasThreeDecimalsInTheCurrentUnit) {
  EXPECT_EQ(leader::MeasuredValueText(28346.0, true, kUnitsPerCm, kUnitsPerInch), "5.000");
  EXPECT_EQ(leader::MeasuredValueText(28346.0, false, kUnitsPerCm, kUnitsPerInch), "1.968");
  EXPECT_EQ(leader::MeasuredValueText(14400.0 * 12.5, false, kUnitsPerCm, kUnitsPerInch), "12.500");
  EXPECT_EQ(leader::MeasuredValueText(11.0, true, kUnitsPerCm, kUnitsPerInch), "0.002");
}

DrawingObject line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  DrawingObject o = BlankRecord;
  o.Type = ObjectType::Line;
  o.X1 = x1, o.Y1 = y1, o.X2 = x2, o.Y2 = y2;
  return o;
}

// Two letters, each a stroke from its origin up and right, side by side by
// their advance: 2200 wide and 2000 high together.
std::vector<fittedtext::Letter> twoStrokes() {
  fittedtext::Letter l;
  l.Objects = {line(0, 0, 1000, -2000)};
  l.Advance = 1200.0;
  return {l, l};
}

TEST(FittedText, ScalesToTheTighterSideCentredAndTurnedWithTheBox) {
  fittedtext::Box box{5000.0, 5000.0, 1100.0, 10000.0, 0.0};
  // Half size: 1100 wide, 1000 high about (5000, 5000).
  std::vector<DrawingObject> out = fittedtext::FitIntoBox(twoStrokes(), box);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ((Seg{out[0].X1, out[0].Y1, out[0].X2, out[0].Y2}), (Seg{4450, 5500, 4950, 4500}));
  EXPECT_EQ((Seg{out[1].X1, out[1].Y1, out[1].X2, out[1].Y2}), (Seg{5050, 5500, 5550, 4500}));
  EXPECT_EQ(out[0].Type, ObjectType::Line);

  // Limited by the height this time, and turned a quarter: x runs down.
  box = {5000.0, 5000.0, 100000.0, 500.0, 90.0};
  out = fittedtext::FitIntoBox(twoStrokes(), box);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ((Seg{out[0].X1, out[0].Y1, out[0].X2, out[0].Y2}), (Seg{4750, 4725, 5250, 4975}));
}

TEST(FittedText, NothingToDrawOrNoRoomGivesNoRecords) {
  EXPECT_TRUE(fittedtext::FitIntoBox({}, {0.0, 0.0, 1000.0, 1000.0, 0.0}).empty());
  EXPECT_TRUE(fittedtext::FitIntoBox(twoStrokes(), {0.0, 0.0, 0.0, 1000.0, 0.0}).empty());
  EXPECT_TRUE(fittedtext::FitIntoBox(twoStrokes(), {0.0, 0.0, 1000.0, 0.0, 0.0}).empty());
  // A blank alone (an advance and no strokes) draws nothing.
  fittedtext::Letter blank;
  blank.Advance = 500.0;
  EXPECT_TRUE(fittedtext::FitIntoBox({blank}, {0.0, 0.0, 1000.0, 1000.0, 0.0}).empty());
}

}  // namespace
}  // namespace nembrix::testing
