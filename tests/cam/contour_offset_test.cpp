// The offset engine and the joining of offset segments, called directly on a
// table of their own: rectangles and slots both ways, concave and sharp
// corners, arcs on one circle, two-object contours, degenerate sources, and
// the chain kept sound while the sources are removed.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "cam/core/contour_offset.h"
#include "cam/core/gcode_writer.h"
#include "cam/core/offset_join.h"
#include "cam/core/offset_walk.h"
#include "cam/core/rout_script.h"
#include "tests/cam/cam_records.h"
#include "tests/cam/gcode_replay.h"

namespace nembrix::testing {
namespace {

using offset::ChainState;
using offset::JoinOutcome;
using offset::OffsetOutcome;
using offset::OffsetSettings;

constexpr int32_t Deg = 3600;  // angles in 1/3600 degree
constexpr double Pi = 3.14159265359;

DrawingObject L(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { return LineRout(x1, y1, x2, y2, 0.4); }
DrawingObject A(int32_t cx, int32_t cy, int32_t r, int32_t start, int32_t end) {
  return ArcRout(cx, cy, r, start, end, 0.4);
}

// A drill of 0.635 cm: an offset of exactly 1800 machine units (1/8 inch).
OffsetSettings Drill(double cm = 0.635) {
  OffsetSettings s;
  s.DrillDiameter = cm;
  return s;
}

class ContourOffset : public ::testing::Test {
 protected:
  ContourOffset() : storage_(new DrawingObject[Capacity]), table_(storage_.get()) { table_.Clear(); }

  void Draw(const std::vector<DrawingObject>& objects) {
    for (const DrawingObject& o : objects) table_[objnum_++] = o;
  }
  // Offsets object i to the side of (x, y); with `removeSource` the source is
  // then removed as Duplicate off does.
  offset::OffsetResult Offset(int32_t i, double x, double y, bool removeSource = false) {
    offset::OffsetResult r = offset::OffsetObject(table_, objnum_, i, x, y, false, settings_, chain_);
    if (removeSource && r.Outcome == OffsetOutcome::Appended) {
      table_.RemoveAt(i, objnum_);
      --objnum_;
      offset::ObjectRemoved(chain_, i);
    }
    return r;
  }
  const DrawingObject& At(int32_t i) const { return static_cast<const RecordTable&>(table_)[i]; }

  std::unique_ptr<DrawingObject[]> storage_;
  RecordTable table_;
  int32_t objnum_ = 0;
  OffsetSettings settings_ = Drill();
  ChainState chain_;
};

void ExpectLine(const DrawingObject& o, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int tol = 0) {
  EXPECT_EQ(o.Type, Line);
  EXPECT_NEAR(o.X1, x1, tol);
  EXPECT_NEAR(o.Y1, y1, tol);
  EXPECT_NEAR(o.X2, x2, tol);
  EXPECT_NEAR(o.Y2, y2, tol);
}

void ExpectArc(const DrawingObject& o, int32_t cx, int32_t cy, int32_t r, double startDeg, double endDeg,
               int angleTol = 0) {
  EXPECT_EQ(o.Type, Circle);
  EXPECT_EQ(o.X3, cx);
  EXPECT_EQ(o.Y3, cy);
  EXPECT_EQ(o.Radius, r);
  EXPECT_NEAR(o.StartAngle, startDeg * Deg, angleTol);
  EXPECT_NEAR(o.EndAngle, endDeg * Deg, angleTol);
}

// The arc's stored ends lie on its circle at its angles (within `tol`).
void ExpectEndsOnArc(const DrawingObject& o, int tol) {
  const double k = Pi / 180.0 / Deg;
  EXPECT_NEAR(o.X1, o.X3 + o.Radius * std::cos(o.StartAngle * k), tol);
  EXPECT_NEAR(o.Y1, o.Y3 + o.Radius * std::sin(o.StartAngle * k), tol);
  EXPECT_NEAR(o.X2, o.X3 + o.Radius * std::cos(o.EndAngle * k), tol);
  EXPECT_NEAR(o.Y2, o.Y3 + o.Radius * std::sin(o.EndAngle * k), tol);
}

// A 4 x 3 cm rectangle, counter-clockwise from the origin.
constexpr int32_t W = 22677, H = 17008, R = 1800;

std::vector<DrawingObject> Rectangle() { return {L(0, 0, W, 0), L(W, 0, W, H), L(W, H, 0, H), L(0, H, 0, 0)}; }

TEST_F(ContourOffset, RectangleOutsideAndInside) {
  struct Case {
    const char* what;
    double side;  // where the side points lie: -1 outside, +1 inside
    int32_t d;    // where the offset contour runs: its corners at -d and W + d
  } cases[] = {{"outside", -1, R}, {"inside", +1, -R}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    table_.Clear();
    objnum_ = 0;
    chain_ = {};
    Draw(Rectangle());
    const double s = 1000 * c.side;
    Offset(0, W / 2, s);
    Offset(1, W - s, H / 2);
    Offset(2, W / 2, H - s);
    offset::OffsetResult last = Offset(3, s, H / 2);
    EXPECT_TRUE(last.Closed);
    EXPECT_EQ(chain_.ToolFirstStepDone, 0);
    ASSERT_EQ(objnum_, 8);
    const int32_t d = c.d;
    ExpectLine(At(4), -d, -d, W + d, -d);
    ExpectLine(At(5), W + d, -d, W + d, H + d);
    ExpectLine(At(6), W + d, H + d, -d, H + d);
    ExpectLine(At(7), -d, H + d, -d, -d);
    for (int i = 4; i < 8; ++i) EXPECT_EQ(At(i).Depth, 0.4);
    // The sources stay (Duplicate is the caller's) and nothing past the count was written.
    EXPECT_EQ(At(0), Rectangle()[0]);
    EXPECT_EQ(At(8), BlankRecord);
  }
}

// A slot: two lines and two half circles, counter-clockwise.
constexpr int32_t SlotL = 20000, SlotR = 5000;
std::vector<DrawingObject> Slot() {
  return {L(0, -SlotR, SlotL, -SlotR), A(SlotL, 0, SlotR, -90 * Deg, 90 * Deg), L(SlotL, SlotR, 0, SlotR),
          A(0, 0, SlotR, 90 * Deg, 270 * Deg)};
}

TEST_F(ContourOffset, SlotOfLinesAndArcsBothWays) {
  for (int32_t k : {+1, -1}) {
    SCOPED_TRACE(k > 0 ? "outside" : "inside");
    table_.Clear();
    objnum_ = 0;
    chain_ = {};
    Draw(Slot());
    const int32_t q = SlotR + k * 3000;  // side points 3000 units past or short of the slot's edge
    Offset(0, SlotL / 2, -q);
    Offset(1, SlotL + q, 0);
    Offset(2, SlotL / 2, q);
    EXPECT_TRUE(Offset(3, -q, 0).Closed);
    ASSERT_EQ(objnum_, 8);
    const int32_t e = SlotR + k * R;
    ExpectLine(At(4), 0, -e, SlotL, -e);
    ExpectArc(At(5), SlotL, 0, e, -90, 90);
    ExpectLine(At(6), SlotL, e, 0, e);
    ExpectArc(At(7), 0, 0, e, 90, 270);
    ExpectEndsOnArc(At(5), 1);
    ExpectEndsOnArc(At(7), 1);
  }
}

TEST_F(ContourOffset, LineThenArcTakesTheCrossingNearerTheCorner) {
  // The line turns right into an arc about (13000, 4000); offset on the line's
  // left, which is the arc's inside: the offset line is lengthened to the
  // nearer of its two crossings with the smaller circle.
  const int32_t start = RoundHalfAway(std::atan2(-4000.0, -3000.0) * 180 / Pi * Deg);
  DrawingObject arc = A(13000, 4000, 5000, start, 0);
  arc.X1 = 10000, arc.Y1 = 0;
  Draw({L(0, 0, 10000, 0), arc});
  Offset(0, 5000, 1000);
  Offset(1, 13000, 4000);
  const double x = 13000 - std::sqrt(3200.0 * 3200 - 2200.0 * 2200);
  ExpectLine(At(2), 0, 1800, RoundHalfAway(x), 1800, 1);
  const DrawingObject& a = At(3);
  EXPECT_EQ(a.Radius, 3200);
  EXPECT_NEAR(a.X1, x, 1);
  EXPECT_EQ(a.Y1, 1800);
  EXPECT_NEAR(a.StartAngle, std::atan2(-2200.0, x - 13000) * 180 / Pi * Deg, 40);
  EXPECT_EQ(a.EndAngle, 0);
  ExpectEndsOnArc(a, 2);
}

TEST_F(ContourOffset, CornersBetweenTwoLines) {
  struct Case {
    const char* what;
    DrawingObject first, second;
    double x1, y1, x2, y2;  // side points
    DrawingObject joinedFirst, joinedSecond;
  } cases[] = {
      // The overlapping ends are cut back to the crossing.
      {"concave corner", L(0, 0, 10000, 0), L(10000, 0, 10000, 10000), 5000, 1000, 9000, 5000,
       L(0, 1800, 8200, 1800), L(8200, 1800, 8200, 10000)},
      // The gap is closed: both lengthened to meet.
      {"convex corner", L(0, 0, 10000, 0), L(10000, 0, 10000, 10000), 5000, -1000, 11000, 5000,
       L(0, -1800, 11800, -1800), L(11800, -1800, 11800, 10000)},
      // The second line stored the other way: joined at its end.
      {"second stored reversed", L(0, 0, 10000, 0), L(10000, 10000, 10000, 0), 5000, -1000, 11000, 5000,
       L(0, -1800, 11800, -1800), L(11800, 10000, 11800, -1800)},
      // Parallel offsets never cross: they already meet and stay as made.
      {"collinear", L(0, 0, 10000, 0), L(10000, 0, 20000, 0), 5000, 1000, 15000, 1000, L(0, 1800, 10000, 1800),
       L(10000, 1800, 20000, 1800)},
      // 5 degrees between the lines: the crossing lies past ten tool
      // diameters of lengthening, so both keep their full length.
      {"sharp corner out of reach", L(0, 0, 10000, 0), L(10000, 0, 38, 872), 5000, -1000, 5000, 2000,
       L(0, -1800, 10000, -1800), DrawingObject{}},
      // Sources that share no end: no join.
      {"apart", L(0, 0, 10000, 0), L(10001, 0, 10001, 10000), 5000, -1000, 11000, 5000, L(0, -1800, 10000, -1800),
       L(11801, 0, 11801, 10000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    table_.Clear();
    objnum_ = 0;
    chain_ = {};
    Draw({c.first, c.second});
    Offset(0, c.x1, c.y1);
    Offset(1, c.x2, c.y2);
    const DrawingObject& f = At(2);
    ExpectLine(f, c.joinedFirst.X1, c.joinedFirst.Y1, c.joinedFirst.X2, c.joinedFirst.Y2);
    if (c.joinedSecond.Type == Line)
      ExpectLine(At(3), c.joinedSecond.X1, c.joinedSecond.Y1, c.joinedSecond.X2, c.joinedSecond.Y2);
    EXPECT_EQ(chain_.ToolFirstStepDone, 1);
    EXPECT_EQ(chain_.OffsetChainCount, 1);
  }
}

TEST_F(ContourOffset, SharpCornerKeepsTheSecondLineWhole) {
  Draw({L(0, 0, 10000, 0), L(10000, 0, 38, 872)});
  Offset(0, 5000, -1000);
  Offset(1, 5000, 2000);
  // The second offset is the source moved by 1800 to its side, unshortened.
  const double a = std::atan2(872.0, 38.0 - 10000.0);
  const double vx = 1800 * std::sin(a), vy = -1800 * std::cos(a);
  ExpectLine(At(3), RoundHalfAway(10000 + vx), RoundHalfAway(vy), RoundHalfAway(38 + vx), RoundHalfAway(872 + vy));
}

TEST_F(ContourOffset, LensOfTwoArcsClosesAtBothCorners) {
  // Two quarter circles bounding a lens; both share both ends, so the second
  // offset joins one corner and closes the contour at the other in one call.
  Draw({A(0, 0, 10000, 0, 90 * Deg), A(10000, 10000, 10000, 180 * Deg, 270 * Deg)});
  Offset(0, 20000, 20000);
  offset::OffsetResult r = Offset(1, -5000, -5000);
  EXPECT_TRUE(r.Closed);
  EXPECT_EQ(chain_.ToolFirstStepDone, 0);
  // The offset circles (radius 11800) cross on x + y = 10000.
  const double t = (10000 + std::sqrt(1e8 + 4 * 19620000.0)) / 2;
  const double b = std::atan2(10000 - t, t) * 180 / Pi;  // below 0
  const DrawingObject &p = At(2), &q = At(3);
  ExpectArc(p, 0, 0, 11800, b, 90 - b, 40);
  ExpectArc(q, 10000, 10000, 11800, 180 + b, 270 - b, 40);
  EXPECT_NEAR(p.X1, t, 2);
  EXPECT_NEAR(p.Y1, 10000 - t, 2);
  EXPECT_NEAR(p.X2, 10000 - t, 2);
  EXPECT_NEAR(p.Y2, t, 2);
  // The two arcs meet exactly at both corners.
  EXPECT_EQ(p.X1, q.X2);
  EXPECT_EQ(p.Y1, q.Y2);
  EXPECT_EQ(p.X2, q.X1);
  EXPECT_EQ(p.Y2, q.Y1);
}

TEST_F(ContourOffset, LineAndArcSharingBothEndsClose) {
  // A half disc: the diameter from (-R, 0) to (R, 0), the arc back over the top.
  const int32_t r = 10000;
  Draw({L(-r, 0, r, 0), A(0, 0, r, 0, 180 * Deg)});
  Offset(0, 0, -1000);
  EXPECT_TRUE(Offset(1, 0, 20000).Closed);
  const double s = std::sqrt(11800.0 * 11800 - 1800.0 * 1800);
  const double d = std::asin(1800.0 / 11800) * 180 / Pi;
  ExpectLine(At(2), RoundHalfAway(-s), -1800, RoundHalfAway(s), -1800, 1);
  ExpectArc(At(3), 0, 0, 11800, -d, 180 + d, 40);
  EXPECT_EQ(At(3).X1, At(2).X2);
  EXPECT_EQ(At(3).X2, At(2).X1);
}

TEST_F(ContourOffset, ArcsOnOneCircleAndConcentricArcs) {
  // A quarter continued by a quarter on the same circle: the previous arc
  // stays, the new one starts where it ends.
  Draw({A(0, 0, 10000, 0, 90 * Deg), A(0, 0, 10000, 90 * Deg, 180 * Deg)});
  Offset(0, 20000, 0);
  Offset(1, 0, 20000);
  ExpectArc(At(2), 0, 0, 11800, 0, 90);
  ExpectArc(At(3), 0, 0, 11800, 90, 180);
  EXPECT_EQ(At(3).X1, At(2).X2);
  EXPECT_EQ(At(3).Y1, At(2).Y2);

  // The second quarter offset inwards: concentric arcs of other radii never
  // join, and both stay as made.
  table_.Clear();
  objnum_ = 0;
  chain_ = {};
  Draw({A(0, 0, 10000, 0, 90 * Deg), A(0, 0, 10000, 90 * Deg, 180 * Deg)});
  Offset(0, 20000, 0);
  Offset(1, -100, 100);
  ExpectArc(At(2), 0, 0, 11800, 0, 90);
  ExpectArc(At(3), 0, 0, 8200, 90, 180);
  ExpectEndsOnArc(At(3), 1);
}

TEST_F(ContourOffset, InwardPastTheRadiusIsRefusedAndChangesNothing) {
  // A tool radius of 1800 against arcs of radius 1000 and exactly 1800.
  for (int32_t radius : {1000, 1800}) {
    SCOPED_TRACE(radius);
    table_.Clear();
    objnum_ = 0;
    chain_ = {};
    Draw({L(-5000, 0, 0, 0), A(radius, 0, radius, 180 * Deg, 360 * Deg)});
    Offset(0, -2000, 1000);
    const ChainState before = chain_;
    EXPECT_EQ(Offset(1, radius, 10).Outcome, OffsetOutcome::NegativeRadius);
    EXPECT_EQ(objnum_, 3);
    EXPECT_EQ(At(3), BlankRecord);
    EXPECT_EQ(chain_.PrevOffsetSegment, before.PrevOffsetSegment);
    EXPECT_EQ(chain_.OffsetChainCount, before.OffsetChainCount);
    EXPECT_EQ(chain_.OffsetFlag, before.OffsetFlag);
    // The same arc offset outwards is an arc of radius + 1800.
    EXPECT_EQ(Offset(1, radius, 5 * radius + 5000).Outcome, OffsetOutcome::Appended);
    EXPECT_EQ(At(3).Radius, radius + 1800);
  }
}

TEST_F(ContourOffset, SideChoiceOfALine) {
  settings_ = Drill(0.3175);  // 900 units
  Draw({L(0, 0, 10000, 0), L(0, 0, 0, 10000), L(0, 0, 0, -10000)});
  // The plus start (0, -900) is farther from (5000, 1000) than the minus start.
  Offset(0, 5000, 1000);
  EXPECT_EQ(chain_.OffsetSide, 0);
  ExpectLine(At(3), 0, 900, 10000, 900);
  // A side point on the line itself is a tie: the plus side.
  chain_.ToolFirstStepDone = 0;
  Offset(0, 5000, 0);
  EXPECT_EQ(chain_.OffsetSide, 1);
  ExpectLine(At(4), 0, -900, 10000, -900);
  // Vertical lines take exactly 90 or -90 degrees: no rounding sideways.
  chain_.ToolFirstStepDone = 0;
  Offset(1, 500, 5000);
  ExpectLine(At(5), 900, 0, 900, 10000);
  chain_.ToolFirstStepDone = 0;
  Offset(2, 500, -5000);
  ExpectLine(At(6), 900, 0, 900, -10000);
}

TEST_F(ContourOffset, DepthOfAnOffsetOfAKeptOutSource) {
  struct Case {
    const char* what;
    double sourceDepth;
    bool keepOut;
    double depth;
  } cases[] = {{"routed source", 0.7, false, 0.7},
               {"kept out, Keep Out off", -1000000, false, 1.25},
               {"kept out at -1, Keep Out off", -1, false, 1.25},
               {"kept out, Keep Out on", -1000000, true, -1000000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings_.DepthOfCut = 1.25;
    settings_.KeepOutOn = c.keepOut;
    for (ObjectType type : {Line, Circle}) {
      table_.Clear();
      objnum_ = 0;
      DrawingObject o = type == Line ? L(0, 0, 10000, 0) : A(0, 0, 5000, 0, 90 * Deg);
      o.Depth = c.sourceDepth;
      o.ThreadType = 3;
      Draw({o});
      Offset(0, 0, 20000);
      EXPECT_EQ(At(1).Depth, c.depth);
      EXPECT_EQ(At(1).ThreadType, type == Line ? 0 : 3);
    }
  }
}

TEST_F(ContourOffset, PointsAndParabolasAreNotOffset) {
  Draw({PointRout(100, 100, 0.4), SplineRout(0, 0, 500, 300, 1000, 0, 0.4), L(0, 0, 1000, 0)});
  chain_.OffsetSide = 1;
  for (int32_t i : {0, 1}) {
    EXPECT_EQ(Offset(i, 0, 0).Outcome, OffsetOutcome::NotOffsetType);
    EXPECT_EQ(objnum_, 3);
    EXPECT_EQ(chain_.OffsetFlag, 1);
  }
  // Indices that name no object change nothing.
  for (int32_t i : {-1, 3, Capacity}) EXPECT_EQ(Offset(i, 0, 0).Outcome, OffsetOutcome::BadIndex);
  EXPECT_EQ(objnum_, 3);
}

TEST_F(ContourOffset, FullTableIsRefusedBeforeAnything) {
  objnum_ = Capacity;
  table_[Capacity - 1] = L(0, 0, 1000, 0);
  EXPECT_EQ(Offset(Capacity - 1, 0, 500).Outcome, OffsetOutcome::TableFull);
  EXPECT_EQ(objnum_, Capacity);
  EXPECT_EQ(chain_.ToolFirstStepDone, 0);
  objnum_ = Capacity - 1;
  EXPECT_EQ(Offset(Capacity - 2, 0, 500).Outcome, OffsetOutcome::NotOffsetType);
  table_[Capacity - 2] = L(0, 0, 1000, 0);
  EXPECT_EQ(Offset(Capacity - 2, 0, 500).Outcome, OffsetOutcome::Appended);
  EXPECT_EQ(objnum_, Capacity);
}

TEST_F(ContourOffset, DegenerateSourcesStayFinite) {
  // A line of no length, a line of one unit and an arc of radius 0 inside a
  // chain: every record stays finite and within reach of the drawing.
  Draw({L(0, 0, 10000, 0), L(10000, 0, 10000, 0), L(10000, 0, 10001, 0), L(10001, 0, 10001, 10000),
        A(10001, 10000, 0, 0, 90 * Deg)});
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(Offset(i, 5000, -3000).Outcome, OffsetOutcome::Appended);
  ASSERT_EQ(objnum_, 10);
  for (int32_t i = 5; i < 10; ++i) {
    const DrawingObject& o = At(i);
    for (int32_t v : {o.X1, o.Y1, o.X2, o.Y2, o.X3, o.Y3, o.Radius})
      EXPECT_LT(std::abs(int64_t(v)), 200000) << i;
    EXPECT_LT(std::abs(int64_t(o.StartAngle)), 3 * 1296000) << i;
  }
  // The zero-length line took the fixed heading -90: moved sideways along x.
  EXPECT_EQ(At(6).Y1, At(6).Y2);
  EXPECT_EQ(At(9).Radius, 1800);
}

TEST_F(ContourOffset, RemovedSourcesKeepTheChainSound) {
  // Duplicate off: each source goes after its offset. The chain's indices
  // follow, the contour still closes, and the first offset is the one trimmed.
  Draw({L(-50000, -50000, -40000, -50000)});  // an unrelated object before the rectangle
  Draw(Rectangle());
  Offset(1, W / 2, -1000, true);
  Offset(1, W + 1000, H / 2, true);
  Offset(1, W / 2, H + 1000, true);
  EXPECT_TRUE(Offset(1, -1000, H / 2, true).Closed);
  ASSERT_EQ(objnum_, 5);
  EXPECT_EQ(At(0), L(-50000, -50000, -40000, -50000));
  ExpectLine(At(1), -R, -R, W + R, -R);
  ExpectLine(At(2), W + R, -R, W + R, H + R);
  ExpectLine(At(3), W + R, H + R, -R, H + R);
  ExpectLine(At(4), -R, H + R, -R, -R);
  EXPECT_EQ(chain_.PrevOffsetIndex, 4);
}

TEST_F(ContourOffset, NewChainAfterAClosedContour) {
  Draw({L(0, 0, 10000, 0), L(10000, 0, 5000, 8000), L(5000, 8000, 0, 0), L(20000, 0, 30000, 0)});
  Offset(0, 5000, -1000);
  Offset(1, 9000, 6000);
  EXPECT_TRUE(Offset(2, 1000, 6000).Closed);
  Offset(3, 25000, 1000);
  EXPECT_EQ(chain_.OffsetChainCount, 0);
  EXPECT_EQ(chain_.OffsetChainFirstSegment, 7);
  EXPECT_EQ(chain_.ToolFirstStepDone, 1);
  // The triangle's offsets meet at all three corners.
  for (int32_t i = 4; i < 7; ++i) {
    const DrawingObject &a = At(i), &b = At(i == 6 ? 4 : i + 1);
    EXPECT_EQ(a.X2, b.X1);
    EXPECT_EQ(a.Y2, b.Y1);
  }
}

// The window offset's walk: from the focus object along the joints, each side
// point on the same side of the contour whichever way a side is stored; a
// contour no joint reaches starts a chain of its own, object 0 included.
TEST_F(ContourOffset, WalkKeepsOneSideWhicheverWayTheSidesAreStored) {
  Draw({L(100000, 0, 110000, 0),  // a lone line, apart from the rectangle
        L(0, 0, W, 0), L(W, H, W, 0), L(W, H, 0, H), L(0, 0, 0, H)});
  std::vector<uint8_t> selected(5, 1), visited(5, 0);
  offset::WalkState walk;
  walk.ClickX = W / 2, walk.ClickY = -1000;
  Offset(1, walk.ClickX, walk.ClickY);
  visited[1] = 1;
  walk.Current = 1;
  std::vector<int32_t> order;
  offset::WalkChains(table_, 5, selected.data(), visited.data(), R, chain_, walk, [&](double x, double y, int32_t i) {
    order.push_back(i);
    offset::OffsetObject(table_, objnum_, i, x, y, false, settings_, chain_);
  });
  EXPECT_EQ(order, (std::vector<int32_t>{2, 3, 4, 0}));
  ASSERT_EQ(objnum_, 10);
  ExpectLine(At(5), -R, -R, W + R, -R);
  ExpectLine(At(6), W + R, H + R, W + R, -R);
  ExpectLine(At(7), W + R, H + R, -R, H + R);
  ExpectLine(At(8), -R, -R, -R, H + R);
  EXPECT_EQ(std::abs(At(9).Y1), R);
  EXPECT_EQ(walk.Current, 0);
}

TEST(OffsetWalk, SidePointsOfArcsAndOfObjectsWithoutOne) {
  const double r = 1000;
  double heading = 12.0, x = 0, y = 0;
  // An arc joined at its start (C's end on K's start): the tangent there, S + 90.
  DrawingObject arc = A(0, 0, 10000, 0, 90 * Deg);
  offset::Joints es;
  es.ES = true;
  offset::SidePoint(arc, es, 1, r, heading, x, y);
  EXPECT_DOUBLE_EQ(heading, 90.0);
  EXPECT_NEAR(x, 10000 + r, 1e-6);
  EXPECT_NEAR(y, 0, 1e-6);
  // Joined at its end to C's end: E - 90, from its end point, minus side.
  offset::Joints ee;
  ee.EE = true;
  offset::SidePoint(arc, ee, 0, r, heading, x, y);
  EXPECT_DOUBLE_EQ(heading, 0.0);
  EXPECT_NEAR(x, 0, 1e-6);
  EXPECT_NEAR(y, 10000 + r, 1e-6);
  // A parabola or a point keeps the heading it was given: a defined point.
  for (const DrawingObject& o : {SplineRout(0, 0, 500, 300, 1000, 0, 0.4), PointRout(700, 700, 0.4)}) {
    heading = 0.0;
    offset::SidePoint(o, es, 1, r, heading, x, y);
    EXPECT_DOUBLE_EQ(heading, 0.0);
    EXPECT_NEAR(x, o.X1, 1e-9);
    EXPECT_NEAR(y, o.Y1 - r, 1e-9);
  }
}

// The offset slot, routed in order and exported, replays through a G-code
// reader along the offset path at its depth.
TEST_F(ContourOffset, OffsetSlotReplaysAlongItsPath) {
  Draw(Slot());
  const int32_t q = SlotR + 3000;
  Offset(0, SlotL / 2, -q);
  Offset(1, SlotL + q, 0);
  Offset(2, SlotL / 2, q);
  Offset(3, -q, 0);
  std::vector<DrawingObject> routs;
  for (int32_t i = 4; i < 8; ++i) routs.push_back(At(i));
  std::vector<int32_t> codes(routs.size() + 2);
  cam::ComputeChainCodes(routs, 5, codes);
  EXPECT_EQ(codes[0], 1);
  EXPECT_EQ(codes[3], 3);
  const cam::ScriptResult script = cam::MillingRoutScript(routs, codes, cam::PassSettings{});
  ASSERT_EQ(script.Error, cam::ScriptError::None);
  cam::GCodeSettings g;
  g.Clearance = 0.5;
  const std::string program = cam::TranslateRoutScript(script.Text, g, cam::Machine::Mill);
  RoutExpectation e;
  e.routs = routs;
  e.surfaceZ = -0.5;
  EXPECT_EQ(CheckCuts(ReplayProgram(program, false, 0), e), "") << program;
}

TEST(OffsetJoin, HeadingRule) {
  struct Case {
    double dx, dy, heading;
  } cases[] = {{0, 5, 90}, {0, -5, -90}, {0, 0, -90}, {5, 0, 0}, {-5, 0, 180}, {1e-7, 3, 90}, {1, 1, 45},
               {-1, -1, -135}};
  for (const Case& c : cases) EXPECT_NEAR(offset::Heading(c.dx, c.dy), c.heading, 1e-9) << c.dx << ", " << c.dy;
}

TEST(OffsetJoin, TwoWayToggleAndFullCircleMargin) {
  offset::JoinSettings js{0.635 * 5669.29133858, {}};
  // Sources sharing both ends the same way round: start corner first, then end.
  DrawingObject srcA = L(0, 0, 10000, 0), srcB = A(5000, 0, 5000, 180 * Deg, 360 * Deg);
  srcB.X1 = 0, srcB.Y1 = 0, srcB.X2 = 10000, srcB.Y2 = 0;
  uint8_t toggle = 0;
  DrawingObject prev = L(0, -1800, 10000, -1800), next = A(5000, 0, 6800, 180 * Deg, 360 * Deg);
  offset::JoinResult r = offset::JoinSegments(next, srcB, 6800, prev, srcA, toggle, js);
  EXPECT_EQ(r.Outcome, JoinOutcome::Joined);
  EXPECT_EQ(toggle, 1);
  EXPECT_LT(r.CrossingX, 5000);
  DrawingObject prev2 = L(0, -1800, 10000, -1800), next2 = A(5000, 0, 6800, 180 * Deg, 360 * Deg);
  r = offset::JoinSegments(next2, srcB, 6800, prev2, srcA, toggle, js);
  EXPECT_EQ(toggle, 0);
  EXPECT_GT(r.CrossingX, 5000);

  // A previous full circle gets no margin: its angles stay whole turns apart.
  DrawingObject circleSrc = A(0, 0, 5000, 0, 360 * Deg), lineSrc = L(5000, 0, 15000, 0);
  DrawingObject circle = A(0, 0, 6800, 0, 360 * Deg), line = L(5000, 1800, 15000, 1800);
  toggle = 0;
  r = offset::JoinSegments(line, lineSrc, 0, circle, circleSrc, toggle, js);
  ASSERT_EQ(r.Outcome, JoinOutcome::Joined);
  EXPECT_LE(circle.EndAngle - circle.StartAngle, 1296000);
}

}  // namespace
}  // namespace nembrix::testing
