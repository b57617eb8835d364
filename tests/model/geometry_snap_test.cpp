// The intersection snap: the crossing of the object under the cursor with
// the next-nearest object, nearest to the click.
#include "tests/model/geometry_records.h"

namespace nembrix::testing {
namespace {

class IntersectionSnap : public GeometryTest {
 protected:
  // The last mouse move found object `index` under the cursor.
  double Snap(int32_t index, double x, double y) {
    Main().NearestObjectIndex = index;
    return ComputeObject.FindIntersectionConsideringAllObjects(x, y);
  }
};

TEST_F(IntersectionSnap, OneObjectHasNoIntersection) {
  Add(LineRec(0, 0, 1000, 1000));
  Main().IntersectionPointX = Main().SecondIntersectionX = 5;
  EXPECT_DOUBLE_EQ(Snap(0, 500, 500), 1e9);
  EXPECT_EQ(Main().IntersectionPointX, 5);
  EXPECT_EQ(Main().SecondIntersectionX, 5);
}

TEST_F(IntersectionSnap, PointObjectsCrossNothing) {
  Add(LineRec(0, 0, 1000, 1000));
  Add(PointRec(520, 500));
  EXPECT_DOUBLE_EQ(Snap(0, 500, 500), 1e9);
}

TEST_F(IntersectionSnap, LinesApartHaveNoIntersection) {
  Add(LineRec(0, 0, 100, 100));
  Add(LineRec(300, 0, 400, -100));
  EXPECT_DOUBLE_EQ(Snap(0, 100, 50), 1e9);
}

TEST_F(IntersectionSnap, LineThroughCircleGivesTheCrossingNearerTheClick) {
  Add(LineRec(-2000, 0, 2000, 0));
  Add(ArcRec(0, 0, 1000, 0, 360));
  EXPECT_NEAR(Snap(0, -900, 30), std::hypot(100, 30), 1e-9);
  EXPECT_EQ(Main().IntersectionPointX, -1000);
  EXPECT_EQ(Main().IntersectionPointY, 0);
  EXPECT_EQ(Main().IntersectFirstObjectIndex, 0);
  EXPECT_EQ(Main().IntersectSecondObjectIndex, 1);
  // The snap leaves the object under the cursor as it found it.
  EXPECT_EQ(Main().NearestObjectIndex, 0);
  EXPECT_EQ(ObjectArray[0].Type, ObjectType::Line);
}

TEST_F(IntersectionSnap, ParabolaClickedFirstRunsTheArcQuery) {
  Add(ParabolaRec(0.001, 0, -500, -1500, 0, 1500));
  Add(ArcRec(0, 0, 1000, 0, 360));
  double d = Snap(0, 900, 400);
  EXPECT_NEAR(d, std::hypot(31, 34), 3.0);
  EXPECT_NEAR(Main().IntersectionPointX, 931, 3);
  EXPECT_NEAR(Main().IntersectionPointY, 366, 3);
  EXPECT_EQ(ObjectArray[0].Type, ObjectType::Spline);
}

TEST_F(IntersectionSnap, LinesCrossingGiveTheirCrossing) {
  Add(LineRec(0, 0, 1000, 1000));
  Add(LineRec(0, 1000, 1000, 0));
  EXPECT_NEAR(Snap(1, 520, 500), 20.0, 1e-9);
  EXPECT_EQ(Main().IntersectionPointX, 500);
  EXPECT_EQ(Main().IntersectionPointY, 500);
  EXPECT_EQ(Main().NearestObjectIndex, 1);
}

// Nothing else within reach: the arc is never paired with itself, which would
// answer one of its own points as a crossing.
TEST_F(IntersectionSnap, NoSecondObjectMeansNoIntersection) {
  Add(ArcRec(0, 0, 1000, 0, 360));
  Add(PointRec(2000000, 2000000));
  EXPECT_DOUBLE_EQ(Snap(0, 1000, 0), 1e9);
  EXPECT_EQ(Main().NearestObjectIndex, 0);
  EXPECT_EQ(ObjectArray[0].Type, ObjectType::Circle);
}

TEST_F(IntersectionSnap, SecondObjectTheCommandMayNotPickIsPassedOver) {
  Add(ArcRec(0, 0, 1000, 0, 360));
  Add(LineRec(-2000, 0, 2000, 0));
  InRoutFlags[1] = 1;
  Main().routprof = 1;
  double d = Snap(0, 1000, 0);
  Main().routprof = 0;
  EXPECT_DOUBLE_EQ(d, 1e9);
}

}  // namespace
}  // namespace nembrix::testing
