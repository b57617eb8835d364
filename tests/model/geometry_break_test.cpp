// Breaking an arc, a parabola or a rotated parabola where another object
// crosses it: the pieces appended, or the refusal that changes nothing.
#include "tests/model/geometry_records.h"

namespace nembrix::testing {
namespace {

class BreakTest : public GeometryTest {
 protected:
  // A line before the broken object, so that deleting it moves the line's
  // successors down; the broken object at index 1, a point after it.
  void Drawing(const DrawingObject& broken) {
    Add(LineRec(0, 0, 10, 10));
    DrawingObject b = broken;
    b.DrillDiameter = 0.5;
    b.Depth = 0.25;
    b.ThreadType = 3;
    Add(b);
    Add(PointRec(7, 7));
    Main().BreakObjectIndex = 1;
  }
  void ExpectUnchanged(const DrawingObject& broken) {
    EXPECT_EQ(Main().objnum, 3);
    EXPECT_EQ(ObjectArray[1].Type, broken.Type);
    EXPECT_EQ(ObjectArray[1].X1, broken.X1);
  }
  const DrawingObject& Piece(int k) { return ObjectArray[Main().objnum - 2 + k]; }
};

TEST_F(BreakTest, FullCircleAtNinetyDegrees) {
  Drawing(ArcRec(0, 0, 1000, 0, 360));
  ASSERT_TRUE(DrawObject.ArcsFromIntersection(0, 1000));
  EXPECT_EQ(Main().objnum, 4);
  EXPECT_EQ(ObjectArray[1].Type, ObjectType::Point);  // moved down one place
  EXPECT_EQ(Piece(0).StartAngle, 0);
  EXPECT_EQ(Piece(0).EndAngle, 324000);
  EXPECT_EQ(Piece(0).X2, 0);
  EXPECT_EQ(Piece(0).Y2, 1000);
  EXPECT_EQ(Piece(1).StartAngle, 324000);
  EXPECT_EQ(Piece(1).EndAngle, 1296000);
  EXPECT_EQ(Piece(1).X1, 0);
  EXPECT_EQ(Piece(1).Y1, 1000);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(Piece(k).Type, ObjectType::Circle);
    EXPECT_EQ(Piece(k).Radius, 1000);
    EXPECT_DOUBLE_EQ(Piece(k).DrillDiameter, 0.5);
    EXPECT_DOUBLE_EQ(Piece(k).Depth, 0.25);
    EXPECT_EQ(Piece(k).ThreadType, 0);
  }
}

// 170 to 190 degrees broken at 185: the crossing's angle, -175, moves by a turn.
TEST_F(BreakTest, ArcAcrossTheHalfTurn) {
  Drawing(ArcRec(0, 0, 1000000, 170, 190));
  int32_t x = RoundHalfAway(1e6 * std::cos(185 * M_PI / 180)), y = RoundHalfAway(1e6 * std::sin(185 * M_PI / 180));
  ASSERT_TRUE(DrawObject.ArcsFromIntersection(x, y));
  EXPECT_EQ(Piece(0).StartAngle, 612000);
  EXPECT_EQ(Piece(0).EndAngle, 666000);
  EXPECT_EQ(Piece(1).StartAngle, 666000);
  EXPECT_EQ(Piece(1).EndAngle, 684000);
}

// Near the start (1000, 0) of an arc: within 10 units in x and y is refused.
struct EndCase {
  const char* name;
  double degrees;
  bool split;
};

class BreakNearEnd : public BreakTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(BreakNearEnd, RefusesACrossingWithinTenUnitsOfAnEnd) {
  DrawingObject arc = ArcRec(0, 0, 1000, 0, 90);
  Drawing(arc);
  double a = GetParam().degrees * M_PI / 180;
  EXPECT_EQ(DrawObject.ArcsFromIntersection(RoundHalfAway(1000 * std::cos(a)), RoundHalfAway(1000 * std::sin(a))),
            GetParam().split);
  if (!GetParam().split) ExpectUnchanged(arc);
}

INSTANTIATE_TEST_SUITE_P(Cases, BreakNearEnd,
                         ::testing::Values(EndCase{"NineUnits", 0.5, false}, EndCase{"ElevenUnits", 0.6, true},
                                           EndCase{"NearTheEnd", 89.5, false}, EndCase{"Middle", 45, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BreakTest, ParabolaAtItsVertex) {
  Drawing(ParabolaRec(0.001, 0, 0, -1000, 300, 1000));
  ASSERT_TRUE(DrawObject.SplinesFromIntersection(0, 0));
  EXPECT_EQ(Main().objnum, 4);
  EXPECT_EQ(Piece(0).X1, -1000);
  EXPECT_EQ(Piece(0).X3, -500);
  EXPECT_EQ(Piece(0).Y3, 250);
  EXPECT_EQ(Piece(0).X2, 0);
  EXPECT_EQ(Piece(1).X1, 0);
  EXPECT_EQ(Piece(1).X3, 500);
  EXPECT_EQ(Piece(1).Y3, 250);
  EXPECT_EQ(Piece(1).X2, 1000);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(Piece(k).Type, ObjectType::Spline);
    EXPECT_DOUBLE_EQ(Piece(k).CoefA, 0.001);
    EXPECT_DOUBLE_EQ(Piece(k).Depth, 0.25);
  }
}

// A piece whose middle rounds to the y of both its ends would be a flat line.
TEST_F(BreakTest, FlatParabolaPieceIsRefused) {
  DrawingObject flat = ParabolaRec(0.0000001, 0, 0, -1000, 300, 1000);
  Drawing(flat);
  EXPECT_FALSE(DrawObject.SplinesFromIntersection(0, 0));
  ExpectUnchanged(flat);
}

TEST_F(BreakTest, ParabolaCrossedNearItsEndIsRefused) {
  DrawingObject p = ParabolaRec(0.001, 0, 0, -1000, 300, 1000);
  Drawing(p);
  EXPECT_FALSE(DrawObject.SplinesFromIntersection(995, 992));
  ExpectUnchanged(p);
}

TEST_F(BreakTest, RotatedParabolaSplitsInItsFrame) {
  DrawingObject p = RotatedRec(-0.001, 0, 0, -1000, 0, 1000, -90, 1000, 1000);
  Drawing(p);
  ASSERT_TRUE(DrawObject.RotatedSplinesFromIntersection(0, 0));
  EXPECT_EQ(Main().objnum, 4);
  EXPECT_EQ(Piece(0).X1, -1000);
  EXPECT_EQ(Piece(0).X2, 0);
  EXPECT_EQ(Piece(0).X3, -500);
  EXPECT_EQ(Piece(0).Y3, -250);
  EXPECT_EQ(Piece(1).X1, 0);
  EXPECT_EQ(Piece(1).X3, 500);
  EXPECT_EQ(Piece(1).X2, 1000);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(Piece(k).Type, ObjectType::RotatedSpline);
    EXPECT_EQ(Piece(k).Radius, -324000);
    EXPECT_EQ(Piece(k).StartAngle, 1000);
    EXPECT_EQ(Piece(k).ThreadType, 3);  // the whole record is carried
  }
}

TEST_F(BreakTest, IndexThatIsNoArcChangesNothing) {
  DrawingObject arc = ArcRec(0, 0, 1000, 0, 360);
  Drawing(arc);
  Main().BreakObjectIndex = 2;  // the point
  EXPECT_FALSE(DrawObject.ArcsFromIntersection(0, 1000));
  Main().BreakObjectIndex = 3;  // past the count
  EXPECT_FALSE(DrawObject.ArcsFromIntersection(0, 1000));
  ExpectUnchanged(arc);
}

}  // namespace
}  // namespace nembrix::testing
