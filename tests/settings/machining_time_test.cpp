// The machining-time simulation: the moves the walk makes for small rout
// tables, its seconds against the axis model worked out on its own, and the
// bound of the chain buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/core/Records.h"
#include "settings/core/machining_time.h"

namespace {

using machining::AxisMove;
using machining::SimulateMachining;
using machining::TimeError;
using machining::TimeInput;

constexpr int32_t Cm = 5669;  // whole machine units in a cm, as the tests place points
constexpr int32_t Clearance = 787;  // Z steps of the 0.5 cm clearance

DrawingObject LineRout(int32_t x1, int32_t y1, int32_t x2, int32_t y2, double depth) {
  DrawingObject o = BlankRecord;
  o.Type = Line;
  o.X1 = x1, o.Y1 = y1, o.X2 = x2, o.Y2 = y2;
  o.Depth = depth;
  return o;
}

DrawingObject PointRout(int32_t x, int32_t y, double depth) {
  DrawingObject o = LineRout(x, y, x, y, depth);
  o.Type = Point;
  return o;
}

int32_t DepthUnits(double cm) { return int32_t(std::lround(cm * 14400 / 2.54)); }

// A move as the tests write it: 'r' rapid, 'c' cut, 'z' Z, with its length.
struct Expected {
  template <class Number>
  Expected(char k, Number l) : kind(k), length(double(l)) {}
  char kind;
  double length;
};

std::string Describe(const std::vector<AxisMove>& moves) {
  std::string text;
  // Appended piece by piece: GCC 12 warns falsely on a literal put in front
  // of a string at -O3.
  for (const AxisMove& m : moves) {
    text += m.Z ? "z" : m.Rapid ? "r" : "c";
    text += std::to_string(m.Length) + " ";
  }
  return text;
}

void ExpectMoves(const std::vector<DrawingObject>& routs, const std::vector<Expected>& expected,
                 double hold = 0.15875, int32_t material = 1) {
  TimeInput in;
  in.Routs = routs;
  in.MaterialType = material;
  in.DepthOfSingleCut = 0.4;
  in.HoldZDistance = hold;
  std::vector<AxisMove> moves;
  ASSERT_EQ(SimulateMachining(in, &moves).Error, TimeError::None);
  ASSERT_EQ(moves.size(), expected.size()) << Describe(moves);
  for (size_t i = 0; i < moves.size(); ++i) {
    const char kind = moves[i].Z ? 'z' : moves[i].Rapid ? 'r' : 'c';
    EXPECT_EQ(kind, expected[i].kind) << "move " << i << ": " << Describe(moves);
    EXPECT_NEAR(moves[i].Length, expected[i].length, 0.01) << "move " << i << ": " << Describe(moves);
  }
}

// One pass is trunc(0.4 cm in units) + 1 deep.
const int32_t Step = int32_t(0.4 * 14400 / 2.54) + 1;

TEST(MachiningWalk, OneLineWithinOnePass) {
  const int32_t d = DepthUnits(0.2);
  // From the origin to the start, plunge, the 1 cm cut, retract, home.
  ExpectMoves({LineRout(2 * Cm, Cm, 3 * Cm, Cm, 0.2)},
              {{'r', 2 * Cm}, {'z', d + Clearance}, {'c', Cm}, {'z', d + Clearance}, {'r', 3 * Cm}});
}

TEST(MachiningWalk, ClosedSquareDeeperThanOneStepChangesDepthInPlace) {
  const int32_t s = 2 * Cm, d = DepthUnits(1.0);
  const std::vector<DrawingObject> square = {LineRout(0, 0, s, 0, 1.0), LineRout(s, 0, s, s, 1.0),
                                             LineRout(s, s, 0, s, 1.0), LineRout(0, s, 0, 0, 1.0)};
  // Passes at one step, two steps and the full depth: no move between them,
  // only the step down at the chain's start.
  ExpectMoves(square, {{'r', 0.001},
                       {'z', Step + Clearance}, {'c', s}, {'c', s}, {'c', s}, {'c', s},
                       {'z', Step}, {'c', s}, {'c', s}, {'c', s}, {'c', s},
                       {'z', d - 2 * Step}, {'c', s}, {'c', s}, {'c', s}, {'c', s},
                       {'z', d + Clearance}, {'r', 0.001}});
}

TEST(MachiningWalk, OpenChainRetractsAndReturnsEveryPass) {
  const int32_t s = Cm, d = DepthUnits(0.6);
  const std::vector<DrawingObject> corner = {LineRout(s, s, 2 * s, s, 0.6), LineRout(2 * s, s, 2 * s, 3 * s, 0.6)};
  ExpectMoves(corner, {{'r', s}, {'z', Step + Clearance}, {'c', s}, {'c', 2 * s},
                       {'z', Step + Clearance}, {'r', 2 * s}, {'z', d + Clearance}, {'c', s}, {'c', 2 * s},
                       {'z', d + Clearance}, {'r', 3 * s}});
}

// The hold distance decides whether a gap is bridged by a cut or the tool
// goes up and over it.
TEST(MachiningWalk, HoldDistanceJoinsOrSplitsChains) {
  const int32_t near = int32_t(0.05 * Cm), far = int32_t(0.2 * Cm), d = DepthUnits(0.2);
  ExpectMoves({LineRout(0, 0, Cm, 0, 0.2), LineRout(Cm + near, 0, 2 * Cm, 0, 0.2)},
              {{'r', 0.001}, {'z', d + Clearance}, {'c', Cm}, {'c', near}, {'c', Cm - near},
               {'z', d + Clearance}, {'r', 2 * Cm}},
              0.1);
  ExpectMoves({LineRout(0, 0, Cm, 0, 0.2), LineRout(Cm + far, 0, 2 * Cm, 0, 0.2)},
              {{'r', 0.001}, {'z', d + Clearance}, {'c', Cm},
               {'z', d + Clearance}, {'r', far}, {'z', d + Clearance}, {'c', Cm - far},
               {'z', d + Clearance}, {'r', 2 * Cm}},
              0.1);
}

TEST(MachiningWalk, PointRoutPlungesAndMovesAThousandth) {
  const int32_t d = DepthUnits(0.3);
  ExpectMoves({PointRout(Cm, 2 * Cm, 0.3)},
              {{'r', 2 * Cm}, {'z', d + Clearance}, {'c', 0.001}, {'z', d + Clearance}, {'r', 2 * Cm}});
}

// The time of one straight cut there and back at `depth` within one pass,
// worked out from the axis model: rapid moves, Z moves and cuts, each at the
// speed its length and acceleration allow.
double ExpectedSeconds(double lengthCm, double cutSpeed, double cutAccel, double zSpeed, double zAccel) {
  const double xyTick = 0.000167619, zTick = 0.000209524;
  auto ticks = [](double l, double v, double a) {
    const double peak = 5 * v * v / l > a ? std::sqrt(0.2 * a * l) : v;
    return l / peak * 1.2;
  };
  const double units = int32_t(lengthCm * Cm);
  const double v = cutSpeed * 5669.2915 * xyTick, a = cutAccel * 5669.2915 * xyTick * xyTick;
  const double rv = 8.0 * 5669.2915 * xyTick, ra = 16.0 * 5669.2915 * xyTick * xyTick;
  const double zv = zSpeed * 1574.8 * zTick, za = zAccel * 1574.8 * zTick * zTick;
  const double z = DepthUnits(0.2) + Clearance;
  const double xy = 2 * ticks(0.001, rv, ra) + 2 * ticks(units, v, a);
  return xy * xyTick + 2 * ticks(z, zv, za) * zTick;
}

double SimulatedSeconds(double lengthCm, int32_t material) {
  const int32_t l = int32_t(lengthCm * Cm);
  const std::vector<DrawingObject> routs = {LineRout(0, 0, l, 0, 0.2), LineRout(l, 0, 0, 0, 0.2)};
  TimeInput in;
  in.Routs = routs;
  in.MaterialType = material;
  return SimulateMachining(in).Seconds;
}

TEST(MachiningTime, SecondsFollowTheAxisModel) {
  struct Case {
    const char* what;
    int32_t material;
    double length, cutSpeed, cutAccel, zSpeed, zAccel;
  };
  const Case cases[] = {
      {"plastic, short", 1, 0.5, 1.0, 2.0, 0.5, 1.0},      {"plastic, long", 1, 10.0, 1.0, 2.0, 0.5, 1.0},
      {"aluminium 6061, long", 2, 10.0, 0.1, 0.2, 0.1, 0.5}, {"plywood", 3, 4.0, 0.5, 1.0, 0.5, 2.0},
      {"aluminium 2024", 5, 3.0, 0.2, 0.1, 0.1, 0.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double expected = ExpectedSeconds(c.length, c.cutSpeed, c.cutAccel, c.zSpeed, c.zAccel);
    EXPECT_NEAR(SimulatedSeconds(c.length, c.material), expected, expected * 1e-5);
  }
}

// Beyond 2.5 cm both materials cut at their top speed, so aluminium 6061-T6
// takes ten times as long as plastic; on short cuts plastic is held back by its
// acceleration and the ratio is smaller. The cut's time is what the two cuts
// add to the same walk with cuts of no length.
TEST(MachiningTime, AluminiumTakesTenTimesPlasticOnLongCuts) {
  auto cut = [](int32_t material, double length) {
    return (SimulatedSeconds(length, material) - SimulatedSeconds(0.0, material)) / 2;
  };
  EXPECT_NEAR(cut(2, 10.0) / cut(1, 10.0), 10.0, 0.01);
  EXPECT_NEAR(cut(2, 3.0) / cut(1, 3.0), 10.0, 0.01);
  EXPECT_LT(cut(2, 1.0) / cut(1, 1.0), 7.0);
}

// A chain may store as many commands as the chain buffer holds, never more:
// every element after the first adds a connecting cut and its own line.
TEST(MachiningTime, ChainPastTheBufferIsRefused) {
  auto run = [](int32_t lines) {
    std::vector<DrawingObject> routs;
    for (int32_t i = 0; i < lines; ++i) routs.push_back(LineRout(3 * i, 0, 3 * i + 2, 0, 0.2));
    TimeInput in;
    in.Routs = routs;
    return SimulateMachining(in);
  };
  const int32_t fits = (machining::ChainCapacity + 1) / 2;
  EXPECT_EQ(run(fits).Error, TimeError::None);
  const machining::TimeResult refused = run(fits + 1);
  EXPECT_EQ(refused.Error, TimeError::ChainTooLong);
  EXPECT_EQ(refused.ChainStart, 0);
}

// A zero-length arc and a parabola whose points share x take no time and
// never turn into infinity or NaN.
TEST(MachiningTime, DegenerateCurvesStayFinite) {
  DrawingObject arc = BlankRecord;
  arc.Type = Circle;
  arc.X1 = arc.X2 = 1000, arc.Radius = 1000, arc.StartAngle = arc.EndAngle = 3600, arc.Depth = 0.2;
  DrawingObject parabola = BlankRecord;
  parabola.Type = Spline;
  parabola.X1 = parabola.X3 = parabola.X2 = 1000, parabola.Y1 = 0, parabola.Y3 = 500, parabola.Y2 = 1000;
  parabola.Depth = 0.2;
  for (const DrawingObject& o : {arc, parabola}) {
    const std::vector<DrawingObject> routs = {o};
    TimeInput in;
    in.Routs = routs;
    const double seconds = SimulateMachining(in).Seconds;
    EXPECT_TRUE(std::isfinite(seconds));
    EXPECT_GT(seconds, 0.0);
  }
}

}  // namespace
