// The nearest-object searches (filters, point preference, Shift's
// next-nearest pass) and the nearest grid node.
#include "tests/model/geometry_records.h"

namespace nembrix::testing {
namespace {

using NearestTest = GeometryTest;

double Filtered(int32_t x, int32_t y) { return ComputeObject.MinimumDistanceConsideringAllObjects(x, y, 1); }
double All(int32_t x, int32_t y) { return ComputeObject.MinimumDistanceConsideringAllObjectsInclRout(x, y, 1); }

// A point 400 units from the cursor beside a line 300 units away: the point
// wins while the difference is under 600 / zoom.
struct PreferenceCase {
  // One case per zoom. The point is 100 units further than the line, so at zoom 1 the tolerance is
  // 600 / 1 = 600 and the point (index 1) wins at 400. At zoom 8 the tolerance is 600 / 8 = 75, so
  // the line (index 0) wins at 300.
  const char* name;
  double zoom;
  int32_t winner;
  double distance;
};

class PointPreference : public GeometryTest, public ::testing::WithParamInterface<PreferenceCase> {};

TEST_P(PointPreference, PointWinsWithinTheZoomedTolerance) {
  Add(LineRec(-1000, 300, 1000, 300));
  Add(PointRec(0, 400));
  Main().ZoomFactor = GetParam().zoom;
  // The returned distance is the winner's distance, not always the geometric minimum, and
  // EraseObjectIndex is set to the same winner.
  EXPECT_DOUBLE_EQ(Filtered(0, 0), GetParam().distance);
  EXPECT_EQ(Main().NearestObjectIndex, GetParam().winner);
  EXPECT_EQ(Main().EraseObjectIndex, GetParam().winner);
  // The candidate point stays the geometrically nearest one's.
  EXPECT_EQ(Main().NearestPointX, 0);
  EXPECT_EQ(Main().NearestPointY, 300);
}

INSTANTIATE_TEST_SUITE_P(Zooms, PointPreference,
                         ::testing::Values(PreferenceCase{"AtZoomOne", 1.0, 1, 400.0},
                                           PreferenceCase{"AtZoomEight", 8.0, 0, 300.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both lines are 300 from the cursor. The plain pass keeps index 0. With NearestSearchFlag set,
// the next pass returns the other line, and NearestPointY moves to that line's y of -300.
TEST_F(NearestTest, TieGoesToTheLowerIndexAndShiftGivesTheOther) {
  Add(LineRec(-1000, 300, 1000, 300));
  Add(LineRec(-1000, -300, 1000, -300));
  EXPECT_DOUBLE_EQ(Filtered(0, 0), 300.0);
  EXPECT_EQ(Main().NearestObjectIndex, 0);
  Main().NearestSearchFlag = 1;
  EXPECT_DOUBLE_EQ(Filtered(0, 0), 300.0);
  EXPECT_EQ(Main().NearestObjectIndex, 1);
  EXPECT_EQ(Main().NearestPointY, -300);
}

// With nothing else to fall back on, the next-nearest pass returns the only object. Its distance
// is 1500 - 1000 = 500 and its nearest arc point is at x = 1000.
TEST_F(NearestTest, ShiftWithOneObjectGivesThatObject) {
  Add(ArcRec(0, 0, 1000, 0, 360));
  Main().NearestSearchFlag = 1;
  EXPECT_NEAR(Filtered(1500, 0), 500.0, 1e-9);
  EXPECT_EQ(Main().NearestObjectIndex, 0);
  EXPECT_EQ(Main().NearestCircleDistanceResults.ArcNearestX, 1000);
}

TEST_F(NearestTest, NothingInTheDrawingLeavesTheIndexAndClearsTheCandidates) {
  // Both indices are preset to 7 so the test can see that an empty drawing leaves them untouched.
  // Meanwhile, the distance and every candidate coordinate come back as 1000000.
  Main().NearestObjectIndex = Main().EraseObjectIndex = 7;
  EXPECT_DOUBLE_EQ(Filtered(0, 0), 1000000.0);
  EXPECT_EQ(Main().NearestObjectIndex, 7);
  EXPECT_EQ(Main().NearestPointX, 1000000);
  EXPECT_EQ(Main().NearestCandidate1X, 1000000);
  EXPECT_EQ(Main().NearestCandidate3Y, 1000000);
}

// A point 2,000,000 away lies beyond the 1000000 starting distance, so it never becomes the winner
// and the preset index 3 survives.
TEST_F(NearestTest, FarObjectsAreNotFound) {
  Add(PointRec(2000000, 0));
  Main().NearestObjectIndex = 3;
  EXPECT_DOUBLE_EQ(Filtered(0, 0), 1000000.0);
  EXPECT_EQ(Main().NearestObjectIndex, 3);
}

// Which object each search picks under an armed command: the routed line 0
// lies under the cursor, line 1 a little further.
struct FilterCase {
  const char* name;
  // Pointer to the command flag the case sets to 1, or nullptr for no command.
  uint8_t TForm_Nembrix::*flag;
  // These bytes are copied into InRoutFlags[0], SelectedFlags[0] and SelectedFlags[1].
  uint8_t routed, selected0, selected1;
  int32_t filteredWinner;
};

class SearchFilters : public GeometryTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(SearchFilters, FilteredSearchSkipsWhatTheCommandMayNotPick) {
  const FilterCase& c = GetParam();
  Add(LineRec(-1000, 100, 1000, 100));
  Add(LineRec(-1000, 200, 1000, 200));
  InRoutFlags[0] = c.routed;
  SelectedFlags[0] = c.selected0;
  SelectedFlags[1] = c.selected1;
  if (c.flag) Main().*c.flag = 1;
  Main().winchk = 1;
  All(0, 0);
  EXPECT_EQ(Main().NearestObjectIndex, 0);
  Filtered(0, 0);
  EXPECT_EQ(Main().NearestObjectIndex, c.filteredWinner);
  if (c.flag) Main().*c.flag = 0;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SearchFilters,
    ::testing::Values(FilterCase{"NoCommand", nullptr, 1, 1, 0, 0},
                      FilterCase{"RoutAutomatically", &TForm_Nembrix::routprof, 1, 0, 0, 1},
                      FilterCase{"SemiAutomaticByWindow", &TForm_Nembrix::routprofsemiauto, 0, 0, 1, 1},
                      FilterCase{"MovePreview", &TForm_Nembrix::CopyPreviewActive, 0, 1, 0, 1},
                      FilterCase{"MergePreview", &TForm_Nembrix::MergePreviewActive, 0, 1, 0, 1},
                      FilterCase{"RotatePreview", &TForm_Nembrix::RotatePreviewActive, 0, 1, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The parabola is y = 0.001 x² with its vertex at the origin, and the cursor sits 100 below it.
// The line is about 5000 away. Candidates 1 and 3 both land on the vertex (0, 0).
TEST_F(NearestTest, CandidateFieldsFollowTheWinnerOfEachKind) {
  Add(ParabolaRec(0.001, 0, 0, -1000, 0, 1000));
  Add(LineRec(5000, 0, 6000, 0));
  Filtered(0, -100);
  EXPECT_EQ(Main().NearestObjectIndex, 0);
  EXPECT_EQ(Main().NearestCandidate1X, 0);
  EXPECT_EQ(Main().NearestCandidate1Y, 0);
  EXPECT_EQ(Main().NearestCandidate3X, 0);
  EXPECT_EQ(Main().NearestCandidate3Y, 0);
}

// The Hidden record sits exactly at the cursor but is skipped, so the point at 500 wins with index
// 1.
TEST_F(NearestTest, HiddenObjectsGetNoDistance) {
  DrawingObject hidden = PointRec(0, 0);
  hidden.Type = ObjectType::Hidden;
  Add(hidden);
  Add(PointRec(500, 0));
  EXPECT_DOUBLE_EQ(Filtered(0, 0), 500.0);
  EXPECT_EQ(Main().NearestObjectIndex, 1);
}

struct GridCase {
  const char* name;
  // The cursor position, then the grid spacing in drawing units.
  int32_t x, y, spacing;
  double zoom, originX, originY;
  int32_t scrollX, scrollY;
  // The expected node. Both the pixel and the drawing-coordinate outputs are checked against these
  // same values.
  int32_t nodeX, nodeY;
};

class GridNode : public GeometryTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridNode, IsTheNearestNodeOfTheDrawnGrid) {
  const GridCase& c = GetParam();
  Main().ZoomFactor = c.zoom;
  Main().ViewOriginX = c.originX;
  Main().ViewOriginY = c.originY;
  Main().ScrollX = c.scrollX;
  Main().ScrollY = c.scrollY;
  ComputeObject.ClosestGridPoint(c.x, c.y, c.spacing);
  EXPECT_EQ(Main().GridNodePixelX, c.nodeX);
  EXPECT_EQ(Main().GridNodePixelY, c.nodeY);
  EXPECT_DOUBLE_EQ(Main().GridNodeX, c.nodeX);
  EXPECT_DOUBLE_EQ(Main().GridNodeY, c.nodeY);
}

// Plain: 14 rounds to 10 and 26 to 30. Zoomed: the spacing on screen is 10 × 2 = 20, so 33 goes to
// 40 (7 away, against 13 to 20), and 7 goes to 0. PanNotMultipleFar: the nodes lie at 8, 18, 28,
// so 27 goes to 28 and 16 goes to 18.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridNode,
    ::testing::Values(GridCase{"Plain", 14, 26, 10, 1.0, 0, 0, 0, 0, 10, 30},
                      // Exactly between two nodes: the earlier candidate (fx, fy).
                      GridCase{"Tie", 15, 20, 10, 1.0, 0, 0, 0, 0, 10, 20},
                      GridCase{"Scrolled", 14, 26, 10, 1.0, 0, 0, 100, 200, 10, 30},
                      GridCase{"Zoomed", 33, 7, 10, 2.0, 0, 0, 0, 0, 40, 0},
                      // A pan by a whole number of spacings changes nothing.
                      GridCase{"PanMultiple", 14, 26, 10, 1.0, 20, 30, 0, 0, 10, 30},
                      // Panned by 2: the nodes lie at 8, 18, ...; (11, 11) is nearest to (8, 8).
                      GridCase{"PanNotMultiple", 11, 11, 10, 1.0, 2, 2, 0, 0, 8, 8},
                      GridCase{"PanNotMultipleFar", 27, 16, 10, 1.0, 2, 2, 0, 0, 28, 18}),
    [](const auto& info) { return std::string(info.param.name); });

// A spacing of 0 writes no node, so the preset pixel x of 5 stays.
TEST_F(NearestTest, GridOfNoSpacingLeavesTheNode) {
  Main().GridNodePixelX = 5;
  ComputeObject.ClosestGridPoint(14, 26, 0);
  EXPECT_EQ(Main().GridNodePixelX, 5);
}

}  // namespace
}  // namespace nembrix::testing
