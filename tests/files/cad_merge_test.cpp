// The part of another drawing file on its way into the open drawing: the
// scale and offset of a library piece for every kind of record, the checks
// that refuse a part whole, and the insertion in front or after.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "files/core/cad_merge.h"
#include "model/core/Records.h"
#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

using cadfile::CadDrawing;

DrawingObject Record(int32_t type, std::vector<int32_t> v) {
  DrawingObject r = BlankRecord;
  r.Type = type;
  v.resize(9, 0);
  r.X1 = v[0], r.Y1 = v[1], r.X2 = v[2], r.Y2 = v[3], r.X3 = v[4], r.Y3 = v[5];
  r.Radius = v[6], r.StartAngle = v[7], r.EndAngle = v[8];
  return r;
}

DrawingObject WithCoefficients(DrawingObject r, double a, double b, double c) {
  r.CoefA = a, r.CoefB = b, r.CoefC = c;
  return r;
}

// One record through ChangePiece; the expected record has the new drill and depth.
struct ChangeCase {
  const char* name;
  DrawingObject in;
  double percent;
  int32_t dx, dy;
  DrawingObject out;
};

// y = -0.01 x^2 + 2 x through (0, 0), (100, 100), (200, 0).
const DrawingObject kParabola = WithCoefficients(Record(Spline, {0, 0, 200, 0, 100, 100}), -0.01, 2, 0);
// y = 0.005 x^2 in its own frame, turned by -90 degrees about (1000, 2000).
const DrawingObject kTurned =
    WithCoefficients(Record(RotatedSpline, {-100, 50, 100, 50, 0, 0, -324000, 1000, 2000}), 0.005, 0, 0);

DrawingObject Tapped(DrawingObject r, int32_t tap) {
  r.ThreadType = tap;
  return r;
}

const ChangeCase kChangeCases[] = {
    {"PointAt200PercentWithOffset", Tapped(Record(Point, {100, 200, 100, 200}), 7), 200, 10, -20,
     Tapped(Record(Point, {210, 380, 210, 380}), 7)},
    // 0.5 x 3 = 1.5 becomes 2, -1.5 becomes -2, 2.5 becomes 3, 0.5 becomes 1.
    {"LineRoundsHalfAwayFromZeroAt50Percent", Record(Line, {3, -3, 5, 1}), 50, 0, 0, Record(Line, {2, -2, 3, 1})},
    {"NegativeHalvesRoundAwayFromZero", Record(Line, {-1, -5, 1, 0}), 50, 0, 0, Record(Line, {-1, -3, 1, 0})},
    {"ArcAt25PercentKeepsItsAngles", Record(Circle, {1400, 800, 400, 1800, 400, 800, 1000, 0, 324000}), 25, 100, 200,
     Record(Circle, {450, 400, 200, 650, 200, 400, 250, 0, 324000})},
    {"ParabolaIsFittedAgainThroughItsChangedPoints", kParabola, 200, 1000, -500,
     WithCoefficients(Record(Spline, {1000, -500, 1400, -500, 1200, -300}), -0.005, 12, -7500)},
    {"TurnedParabolaScalesInItsFrameAndMovesWithItsPivot", kTurned, 200, 10, 20,
     WithCoefficients(Record(RotatedSpline, {-200, 100, 200, 100, 0, 0, -324000, 2010, 4020}), 0.0025, 0, 0)},
    {"AsStoredAt100Percent", Record(Line, {-7, 9, 123456, -654321}), 100, 0, 0,
     Record(Line, {-7, 9, 123456, -654321})},
};

class ChangePieceTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangePieceTest, RecordLandsWhereComputed) {
  const ChangeCase& c = GetParam();
  CadDrawing part;
  DrawingObject in = c.in;
  in.DrillDiameter = 0.9, in.Depth = 2.0;
  part.Objects = {in};
  part.Routs = {in};  // rout elements change the same way
  ASSERT_TRUE(cadfile::ChangePiece(part, {c.percent, c.dx, c.dy, 0.47625, 0.25}));
  for (const DrawingObject& got : {part.Objects[0], part.Routs[0]}) {
    DrawingObject want = c.out;
    want.DrillDiameter = 0.47625, want.Depth = 0.25;
    DrawingObject coords = got;
    coords.CoefA = want.CoefA, coords.CoefB = want.CoefB, coords.CoefC = want.CoefC;
    EXPECT_EQ(coords, want);
    EXPECT_NEAR(got.CoefA, want.CoefA, 1e-12);
    EXPECT_NEAR(got.CoefB, want.CoefB, 1e-9);
    EXPECT_NEAR(got.CoefC, want.CoefC, 1e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ChangePieceTest, ::testing::ValuesIn(kChangeCases),
                         [](const ::testing::TestParamInfo<ChangeCase>& i) { return std::string(i.param.name); });

// A parabola shrunk until its points share a column keeps its curve, scaled.
TEST(ChangePiece, ParabolaTooSmallToFitKeepsItsScaledCurve) {
  CadDrawing part;
  part.Objects = {kParabola};
  ASSERT_TRUE(cadfile::ChangePiece(part, {0.1, 0, 0, 0.3175, 0.4}));
  const DrawingObject& p = part.Objects[0];
  EXPECT_EQ(p.X1, 0);
  EXPECT_EQ(p.X3, 0);  // 0.1 rounds to 0: no fit through the points
  EXPECT_NEAR(p.CoefA, -10.0, 1e-9);
  EXPECT_NEAR(p.CoefB, 2.0, 1e-12);
  EXPECT_TRUE(std::isfinite(p.CoefC));
}

// Nothing of the part changes when one coordinate would leave the 32-bit
// range, or the scale is no number above zero.
TEST(ChangePiece, RefusedChangesLeaveThePart) {
  struct Refused {
    const char* name;
    double percent;
    int32_t dx;
  };
  const Refused cases[] = {{"past the range when scaled", 200, 0},
                           {"past the range when moved", 100, std::numeric_limits<int32_t>::max()},
                           {"zero scale", 0, 0},
                           {"negative scale", -100, 0},
                           {"no number", std::nan(""), 0}};
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    CadDrawing part;
    part.Objects = {Record(Line, {0, 0, 10, 10}), Record(Point, {1500000000, 5, 1500000000, 5})};
    if (c.percent == 100) part.Objects[1] = Record(Point, {1, 5, 1, 5});
    const CadDrawing before = part;
    EXPECT_FALSE(cadfile::ChangePiece(part, {c.percent, c.dx, 0, 0.3175, 0.4}));
    EXPECT_EQ(part.Objects, before.Objects);
  }
}

// A part whose links would break the drawing's rout check is refused.
TEST(PartLinksSound, OnlyLinksTheWriterCanProduce) {
  const DrawingObject line = Record(Line, {0, 0, 10, 0}), arc = Record(Circle, {1, 0, 1, 0, 0, 0, 1, 0, 1296000});
  struct Case {
    const char* name;
    std::vector<DrawingObject> objects, routs;
    std::vector<int32_t> links;
    bool sound;
  };
  const Case cases[] = {
      {"two routed, one not", {line, arc, line}, {arc, line}, {1, 0, -1}, true},
      {"no routs, values outside the rout numbers", {line, line}, {}, {-5, 100000}, true},
      {"fewer link lines than objects", {line, arc}, {line}, {0}, true},
      {"link past the part's routs", {line, line}, {line}, {0, 1}, false},
      {"rout element of another kind", {line}, {arc}, {0}, false},
      {"rout element no object names", {line, line}, {line, line}, {0, -1}, false},
      {"more rout elements than objects", {line}, {line, line}, {1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CadDrawing part;
    part.Objects = c.objects, part.Routs = c.routs, part.Links = c.links;
    EXPECT_EQ(cadfile::PartLinksSound(part), c.sound);
  }
}

TEST(PartFits, CountsAndTheParabolaSlot) {
  CadDrawing part;
  part.Objects = {Record(Line, {}), Record(Line, {})};
  part.Routs = {Record(Line, {})};
  EXPECT_TRUE(cadfile::PartFits(part, Capacity - 2, Capacity - 1));
  EXPECT_FALSE(cadfile::PartFits(part, Capacity - 1, 0));
  EXPECT_FALSE(cadfile::PartFits(part, 0, Capacity));
  // Moving a parabola rebuilds it past the last record.
  part.Objects[1] = kParabola;
  EXPECT_FALSE(cadfile::PartFits(part, Capacity - 2, 0));
  EXPECT_TRUE(cadfile::PartFits(part, Capacity - 3, Capacity - 1));
}

}  // namespace
}  // namespace nembrix::testing
