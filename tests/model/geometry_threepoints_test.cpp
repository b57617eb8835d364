// Arcs and parabolas built through three points: the records they append,
// and their refusals with the message a user sees.
#include "tests/model/geometry_records.h"

namespace nembrix::testing {
namespace {

using ThreePointsTest = GeometryTest;

// Inputs are the first, second and third points in call order. Expected values are the centre, the
// radius, the start and end angles in degrees × 3600 (as ArcRec builds them), and the start and
// end points.
struct ArcCase {
  const char* name;
  double x1, y1, x2, y2, x3, y3;
  int32_t cx, cy, radius, start, end, sx, sy, ex, ey;
};

class ArcThroughPoints : public GeometryTest, public ::testing::WithParamInterface<ArcCase> {};

TEST_P(ArcThroughPoints, AppendsTheArcWithGrowingAnglesThroughTheMiddlePoint) {
  const ArcCase& c = GetParam();
  DrawObject.ArcUsing3Points(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, 1);
  ASSERT_EQ(Main().objnum, 1);
  EXPECT_EQ(ArcFailed, 0);
  const DrawingObject& a = ObjectArray[0];
  EXPECT_EQ(a.Type, ObjectType::Circle);
  EXPECT_EQ(a.X3, c.cx);
  EXPECT_EQ(a.Y3, c.cy);
  EXPECT_EQ(a.Radius, c.radius);
  EXPECT_EQ(a.StartAngle, c.start);
  EXPECT_EQ(a.EndAngle, c.end);
  EXPECT_EQ(a.X1, c.sx);
  EXPECT_EQ(a.Y1, c.sy);
  EXPECT_EQ(a.X2, c.ex);
  EXPECT_EQ(a.Y2, c.ey);
}

// LongWay runs 0 to 972000 (270°) through (-1000, 0). FirstChordLevel runs -648000 to 324000, that
// is -180° to 90°, passing 0° at (2000, 0).
INSTANTIATE_TEST_SUITE_P(
    Cases, ArcThroughPoints,
    ::testing::Values(
        // The ends exchange so that the angles grow through (1000, 1000).
        ArcCase{"Below", 0, 0, 1000, 1000, 2000, 0, 1000, 0, 1000, 0, 648000, 2000, 0, 0, 0},
        ArcCase{"Above", 0, 0, 1000, -1000, 2000, 0, 1000, 0, 1000, -648000, 0, 0, 0, 2000, 0},
        ArcCase{"Reversed", 2000, 0, 1000, 1000, 0, 0, 1000, 0, 1000, 0, 648000, 2000, 0, 0, 0},
        // A three-quarter arc: the sweep runs the long way through the middle point.
        ArcCase{"LongWay", 1000, 0, -1000, 0, 0, -1000, 0, 0, 1000, 0, 972000, 1000, 0, 0, -1000},
        ArcCase{"FirstChordLevel", 0, 0, 2000, 0, 1000, 1000, 1000, 0, 1000, -648000, 324000, 0, 0, 1000, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThreePointsTest, ArcInTheUserUnitIsConvertedToMachineUnits) {
  // One user unit becomes 5669 machine units. X1 at two units is 11339, not 2 × 5669 = 11338, so
  // each coordinate is converted and rounded on its own.
  DrawObject.ArcUsing3Points(0, 0, 1, 1, 2, 0, 0);
  ASSERT_EQ(Main().objnum, 1);
  const DrawingObject& a = ObjectArray[0];
  EXPECT_EQ(a.X3, 5669);
  EXPECT_EQ(a.Radius, 5669);
  EXPECT_EQ(a.EndAngle, 648000);
  EXPECT_EQ(a.X1, 11339);
}

struct RefusedArc {
  const char* name;
  double x1, y1, x2, y2, x3, y3;
};

class ArcRefusal : public GeometryTest, public ::testing::WithParamInterface<RefusedArc> {};

TEST_P(ArcRefusal, SaysInvalidCirclePointsAndAppendsNothing) {
  const RefusedArc& c = GetParam();
  Ui().ExpectMessageBox(IDOK, "Invalid circle points.");
  DrawObject.ArcUsing3Points(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, 1);
  EXPECT_EQ(Main().objnum, 0);
  EXPECT_EQ(ArcFailed, 1);
  EXPECT_EQ(FocusReturnRequest, 1);
  // No record is appended, so slot 0 keeps the Hidden type it had after SetUp.
  EXPECT_EQ(ObjectArray[0].Type, ObjectType::Hidden);
  ASSERT_EQ(Ui().Calls().size(), 1u);
  EXPECT_EQ(Ui().Calls()[0].caption, "      Warning !");
}

INSTANTIATE_TEST_SUITE_P(Cases, ArcRefusal,
                         ::testing::Values(RefusedArc{"Collinear", 0, 0, 1000, 1000, 2000, 2000},
                                           RefusedArc{"SameX", 500, 0, 500, 1000, 500, 2000},
                                           RefusedArc{"SameY", 0, 70, 1000, 70, 2000, 70},
                                           RefusedArc{"FirstTwoCoincide", 0, 0, 0, 0, 2000, 1000},
                                           RefusedArc{"LastTwoCoincide", 0, 0, 2000, 1000, 2000, 1000},
                                           RefusedArc{"EndsCoincide", 0, 0, 1000, 1000, 0, 0},
                                           // The rounded centre of a very flat arc misplaces its ends.
                                           RefusedArc{"VeryFlat", 0, 0, 100000, 10, 200000, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// During a copy preview the refusal still sets ArcFailed and appends nothing, but no message box
// is shown.
TEST_F(ThreePointsTest, ArcRefusedDuringALivePreviewShowsNoBox) {
  Main().CopyPreviewActive = 1;
  DrawObject.ArcUsing3Points(0, 0, 1000, 1000, 2000, 2000, 1);
  Main().CopyPreviewActive = 0;
  EXPECT_EQ(ArcFailed, 1);
  EXPECT_EQ(Main().objnum, 0);
  EXPECT_TRUE(Ui().Calls().empty());
}

TEST_F(ThreePointsTest, ParabolaThroughThreePointsIsStoredLeftToRight) {
  // The points are given right to left. The trailing 1, 0 are the unit flag and a non-horizontal
  // parabola. The record is stored with X1 = 0 < X2 = 2000, and y = -0.001 x² + 2 x gives 1000 at
  // x = 1000.
  DrawObject.SpineUsing3Points(2000, 0, 1000, 1000, 0, 0, 1, 0);
  ASSERT_EQ(Main().objnum, 1);
  EXPECT_EQ(SpineFailed, 0);
  const DrawingObject& p = ObjectArray[0];
  EXPECT_EQ(p.Type, ObjectType::Spline);
  EXPECT_EQ(p.X1, 0);
  EXPECT_EQ(p.X3, 1000);
  EXPECT_EQ(p.Y3, 1000);
  EXPECT_EQ(p.X2, 2000);
  EXPECT_NEAR(p.CoefA, -0.001, 1e-12);
  EXPECT_NEAR(p.CoefB, 2.0, 1e-9);
  EXPECT_NEAR(p.CoefC, 0.0, 1e-6);
}

TEST_F(ThreePointsTest, HorizontalParabolaTurnsAboutItsVertex) {
  // The points describe x as a function of y with its vertex at (1000, 1000). The stored local
  // frame is y = -0.001 x², and it checks out: -0.001 × 1000² = -1000 at x = ±1000, matching the
  // stored end points.
  DrawObject.SpineUsing3Points(0, 0, 1000, 1000, 0, 2000, 1, 1);
  ASSERT_EQ(Main().objnum, 1);
  const DrawingObject& p = ObjectArray[0];
  EXPECT_EQ(p.Type, ObjectType::RotatedSpline);
  EXPECT_EQ(p.Radius, -324000);     // rotation angle
  EXPECT_EQ(p.StartAngle, 1000);    // pivot x
  EXPECT_EQ(p.EndAngle, 1000);      // pivot y
  EXPECT_EQ(p.X1, -1000);
  EXPECT_EQ(p.Y1, -1000);
  EXPECT_EQ(p.X3, 0);
  EXPECT_EQ(p.Y3, 0);
  EXPECT_EQ(p.X2, 1000);
  EXPECT_EQ(p.Y2, -1000);
  EXPECT_NEAR(p.CoefA, -0.001, 1e-12);
  EXPECT_NEAR(p.CoefB, 0.0, 1e-9);
  EXPECT_NEAR(p.CoefC, 0.0, 1e-6);
}

struct RefusedParabola {
  const char* name;
  double x1, y1, x2, y2, x3, y3;
  // Passed as the last argument of SpineUsing3Points.
  uint8_t horizontal;
  bool written;  // the record was written (with type 0) before the refusal
};

class ParabolaRefusal : public GeometryTest, public ::testing::WithParamInterface<RefusedParabola> {};

TEST_P(ParabolaRefusal, SaysInvalidParabolicPointsAndAppendsNothing) {
  const RefusedParabola& c = GetParam();
  DrawingObject before = BlankRecord;
  // The sentinel type 77 tells apart refusals made before slot 0 is written from those made after,
  // which leave it Hidden.
  before.Type = 77;  // what the caller left in the free slot
  ObjectArray[0] = before;
  Ui().ExpectMessageBox(IDOK, "Invalid parabolic points.");
  DrawObject.SpineUsing3Points(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, 1, c.horizontal);
  EXPECT_EQ(Main().objnum, 0);
  EXPECT_EQ(SpineFailed, 1);
  EXPECT_EQ(FocusReturnRequest, 1);
  EXPECT_EQ(ObjectArray[0].Type, c.written ? ObjectType::Hidden : 77);
  ASSERT_EQ(Ui().Calls().size(), 1u);
  EXPECT_EQ(Ui().Calls()[0].caption, "      Warning !");
}

// Equal x values, or equal y values when horizontal, are refused before the slot is written. Level
// or collinear points are refused after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParabolaRefusal,
    ::testing::Values(RefusedParabola{"TwoEqualX", 0, 0, 0, 1000, 2000, 0, 0, false},
                      RefusedParabola{"EqualY", 0, 50, 1000, 50, 2000, 50, 0, true},
                      // Three points on a slope make a line, not a parabola.
                      RefusedParabola{"Collinear", 0, 0, 1000, 1000, 2000, 2000, 0, true},
                      // Horizontal and collinear: no vertex to turn about.
                      RefusedParabola{"HorizontalCollinear", 0, 0, 1000, 500, 2000, 1000, 1, true},
                      RefusedParabola{"HorizontalTwoEqualY", 0, 0, 1000, 0, 2000, 500, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike the arc refusal during a copy preview, two equal x values still raise the box during a
// merge preview.
TEST_F(ThreePointsTest, TwoEqualXAreRefusedEvenDuringAPreview) {
  Main().MergePreviewActive = 1;
  Ui().ExpectMessageBox(IDOK, "Invalid parabolic points.");
  DrawObject.SpineUsing3Points(0, 0, 0, 1000, 2000, 0, 1, 0);
  Main().MergePreviewActive = 0;
  EXPECT_EQ(SpineFailed, 1);
}

TEST_F(ThreePointsTest, RoutParabolaKeepsTheDirectionItWasGiven) {
  // The rout variant appends to RoutArray and counts in tracecnt, leaving objnum at 0. It keeps X1
  // = 2000 and X2 = 0 in the given order rather than sorting them left to right.
  DrawObject.RoutSpineUsing3Points(2000, 0, 1000, 1000, 0, 0, 1, 0);
  ASSERT_EQ(Main().tracecnt, 1);
  EXPECT_EQ(Main().objnum, 0);
  EXPECT_EQ(RoutSpineFailed, 0);
  const DrawingObject& r = RoutArray[0];
  EXPECT_EQ(r.Type, ObjectType::Spline);
  EXPECT_EQ(r.X1, 2000);
  EXPECT_EQ(r.X2, 0);
  EXPECT_EQ(r.X3, 1000);
  EXPECT_NEAR(r.CoefA, -0.001, 1e-12);
}

TEST_F(ThreePointsTest, RoutParabolaWithTwoEqualXIsRefused) {
  Ui().ExpectMessageBox(IDOK, "Invalid parabolic points.");
  DrawObject.RoutSpineUsing3Points(0, 0, 0, 1000, 2000, 0, 1, 0);
  // The refused rout parabola adds nothing, so tracecnt stays 0 and RoutArray[0] keeps its Hidden
  // type.
  EXPECT_EQ(Main().tracecnt, 0);
  EXPECT_EQ(RoutSpineFailed, 1);
  EXPECT_EQ(RoutArray[0].Type, ObjectType::Hidden);
}

TEST_F(ThreePointsTest, FullTableTakesNoArc) {
  // With the table at Capacity the arc is refused with a "drawing is full" box, ArcFailed is set
  // and objnum does not move.
  Main().objnum = Capacity;
  Ui().ExpectMessageBox(IDOK, "drawing is full");
  DrawObject.ArcUsing3Points(0, 0, 1000, 1000, 2000, 0, 1);
  EXPECT_EQ(Main().objnum, Capacity);
  EXPECT_EQ(ArcFailed, 1);
  Main().objnum = 0;
}

}  // namespace
}  // namespace nembrix::testing
