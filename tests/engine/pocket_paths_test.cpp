// The pocket geometry as data: how many passes clear a band and how wide the
// last one is, the zig-zag path over a window, and where a tab cuts a line.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/pockets.h"

namespace nembrix::testing {
namespace {

// The offsets (in tool diameters' halves, cm) of the passes a plan makes.
std::vector<double> Offsets(double band, double drill) {
  pocket::PassPlan plan(band, drill);
  std::vector<double> at;
  double offset = 0;
  for (int32_t pass = 0; plan.Makes(pass); ++pass) {
    offset += plan.DrillFor(pass) / 2;
    at.push_back(offset);
    plan.Made(pass);
  }
  return at;
}

TEST(PocketPassPlan, BandsClearedToTheirWidth) {
  // 2 cm with a 1/8 inch tool: twelve passes half a tool apart, the last one
  // narrowed to end half a tool short of the band.
  std::vector<double> at = Offsets(2.0, 0.3175);
  ASSERT_EQ(at.size(), 12u);
  for (size_t i = 0; i + 1 < at.size(); ++i) EXPECT_NEAR(at[i], 0.15875 * double(i + 1), 1e-9);
  EXPECT_NEAR(at.back(), 2.0 - 0.15875, 1e-9);
  // A band no wider than the tool: one pass in its middle.
  at = Offsets(0.2, 0.3175);
  ASSERT_EQ(at.size(), 1u);
  EXPECT_NEAR(at[0], 0.1, 1e-12);
  // A band of exactly two tools: the last pass lands at the band's inner edge.
  at = Offsets(0.635, 0.3175);
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at.back(), 0.635 - 0.15875, 1e-9);
  // No band: passes go on until the pocket's own limits, at most a thousand.
  EXPECT_EQ(Offsets(-1.0, 0.3175).size(), size_t(pocket::PassPlan::MaxPasses));
  // A tool of no size clears nothing (and never loops for ever).
  EXPECT_LE(Offsets(1.0, 0.0).size(), 1u);
}

struct ZigZagCase {
  const char* name;
  int32_t width, height, r;
  std::vector<pocket::Move> path;  // from a window at (0, 0)
};

// clang-format off
const ZigZagCase kZigZag[] = {
  // 9.5 r wide: strokes at r .. 8r, a last connector r/2 long, back at right - r.
  {"NineAndAHalfRadii", 950, 400, 100, {
    {100, 100, 100, 300}, {100, 300, 200, 300}, {200, 300, 200, 100}, {200, 100, 300, 100},
    {300, 100, 300, 300}, {300, 300, 400, 300}, {400, 300, 400, 100}, {400, 100, 500, 100},
    {500, 100, 500, 300}, {500, 300, 600, 300}, {600, 300, 600, 100}, {600, 100, 700, 100},
    {700, 100, 700, 300}, {700, 300, 800, 300}, {800, 300, 800, 100}, {800, 100, 850, 100},
    {850, 100, 850, 300}}},
  // Width minus 2r a multiple of r: the closing stroke runs back over the last.
  {"WholeRadii", 500, 300, 100, {
    {100, 100, 100, 200}, {100, 200, 200, 200}, {200, 200, 200, 100}, {200, 100, 300, 100},
    {300, 100, 300, 200}, {300, 200, 400, 200}, {400, 200, 400, 100}, {400, 100, 400, 200}}},
  {"ExactlyOneTool", 200, 300, 100, {{100, 100, 100, 200}, {100, 200, 100, 100}}},
  {"NarrowerThanTheTool", 199, 300, 100, {}},
  {"LowerThanTheTool", 500, 199, 100, {}},
  {"NoRadius", 500, 300, 0, {}},
};
// clang-format on

class ZigZag : public ::testing::TestWithParam<ZigZagCase> {};

TEST_P(ZigZag, StrokesOneRadiusApart) {
  const ZigZagCase& c = GetParam();
  EXPECT_EQ(pocket::ZigZagPath(0, 0, c.width, c.height, c.r), c.path);
  // Moved anywhere, the same path moved.
  std::vector<pocket::Move> moved = c.path;
  for (pocket::Move& m : moved) m.x1 += 7000, m.x2 += 7000, m.y1 -= 300, m.y2 -= 300;
  EXPECT_EQ(pocket::ZigZagPath(7000, -300, 7000 + c.width, c.height - 300, c.r), moved);
}

INSTANTIATE_TEST_SUITE_P(Windows, ZigZag, ::testing::ValuesIn(kZigZag),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ZigZagPath, WindowAtTheEdgeOfTheCoordinatesStaysInside) {
  const int32_t top = 2147483647 - 1000;
  const std::vector<pocket::Move> path = pocket::ZigZagPath(top - 500, top - 500, top, top, 100);
  ASSERT_FALSE(path.empty());
  for (const pocket::Move& m : path) {
    EXPECT_GE(m.x1, top - 400);
    EXPECT_LE(m.x2, top - 100);
  }
}

DrawingObject LineFrom(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  DrawingObject o = BlankRecord;
  o.Type = Line;
  o.X1 = x1, o.Y1 = y1, o.X2 = x2, o.Y2 = y2;
  return o;
}

// How far out the last pass of a band lies, and none for no band.
TEST(PocketPassPlan, LastPassDistance) {
  EXPECT_NEAR(pocket::LastPassDistance(2.0, 0.3175), 2.0 - 0.15875, 1e-9);
  EXPECT_NEAR(pocket::LastPassDistance(0.2, 0.3175), 0.1, 1e-12);
  EXPECT_EQ(pocket::LastPassDistance(-1.0, 0.3175), -1.0);
  EXPECT_EQ(pocket::LastPassDistance(0.0, 0.3175), -1.0);
}

// The box of an arc holds its ends and the points where it turns past an
// axis, and no more: the rest of its circle may lie outside.
TEST(ArcExtent, EndsAndTheQuarterTurnsPassed) {
  constexpr int32_t kDegree = 3600;
  const struct {
    const char* what;
    int32_t start, end;
    bool full;
    pocket::Extent box;  // about (0, 0), radius 10
  } cases[] = {
      {"the first quarter", 0, 90 * kDegree, false, {0, 0, 10, 10}},
      {"across 0 degrees", -45 * kDegree, 45 * kDegree, false, {7.0710678, -7.0710678, 10, 7.0710678}},
      {"a half from 90 to 270", 90 * kDegree, 270 * kDegree, false, {-10, -10, 0, 10}},
      {"from 270 round to 90", 270 * kDegree, 90 * kDegree, false, {0, -10, 10, 10}},
      {"a full circle", 0, 360 * kDegree, false, {-10, -10, 10, 10}},
      {"a circle stored with equal ends", 0, 0, true, {-10, -10, 10, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const pocket::Extent b = pocket::ArcExtent(0, 0, 10, c.start, c.end, c.full);
    EXPECT_NEAR(b.left, c.box.left, 1e-6);
    EXPECT_NEAR(b.top, c.box.top, 1e-6);
    EXPECT_NEAR(b.right, c.box.right, 1e-6);
    EXPECT_NEAR(b.bottom, c.box.bottom, 1e-6);
  }
}

TEST(TabCut, CrossingsOrderedFromTheLinesStart) {
  struct Case {
    const char* what;
    DrawingObject line;
    int32_t px, py, h;
    pocket::TabOutcome outcome;
    int32_t ax, ay, bx, by;
  } cases[] = {
      {"along x", LineFrom(0, 0, 10000, 0), 5000, 0, 1800, pocket::TabOutcome::Cut, 3200, 0, 6800, 0},
      {"backwards", LineFrom(10000, 0, 0, 0), 5000, 0, 1800, pocket::TabOutcome::Cut, 6800, 0, 3200, 0},
      {"slanted", LineFrom(0, 0, 8000, 6000), 4000, 3000, 1000, pocket::TabOutcome::Cut, 3200, 2400, 4800, 3600},
      {"vertical", LineFrom(50, 9000, 50, 1000), 50, 5000, 500, pocket::TabOutcome::Cut, 50, 5500, 50, 4500},
      {"past the end", LineFrom(0, 0, 10000, 0), 9000, 0, 1800, pocket::TabOutcome::PastAnEnd, 0, 0, 0, 0},
      {"past the start", LineFrom(0, 0, 10000, 0), 1000, 0, 1800, pocket::TabOutcome::PastAnEnd, 0, 0, 0, 0},
      {"near the end", LineFrom(0, 0, 10000, 0), 8195, 0, 1800, pocket::TabOutcome::NearAnEnd, 6395, 0, 9995, 0},
      {"off the line", LineFrom(0, 0, 10000, 0), 5000, 3000, 1800, pocket::TabOutcome::NoCrossing, 0, 0, 0, 0},
      {"no length", LineFrom(0, 0, 10000, 0), 5000, 0, 0, pocket::TabOutcome::NoCrossing, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const pocket::TabCut cut = pocket::CutForTab(c.line, c.px, c.py, c.h, c.px + 3.0, c.py + 1.0, 100000.0);
    EXPECT_EQ(cut.Outcome, c.outcome);
    if (c.outcome != pocket::TabOutcome::Cut && c.outcome != pocket::TabOutcome::NearAnEnd) continue;
    EXPECT_EQ(cut.Ax, c.ax);
    EXPECT_EQ(cut.Ay, c.ay);
    EXPECT_EQ(cut.Bx, c.bx);
    EXPECT_EQ(cut.By, c.by);
  }
  DrawingObject arc = LineFrom(0, 0, 10, 0);
  arc.Type = Circle;
  EXPECT_EQ(pocket::CutForTab(arc, 0, 0, 100, 0, 0, 100000.0).Outcome, pocket::TabOutcome::NotALine);
}

}  // namespace
}  // namespace nembrix::testing
