// Which objects a selection window takes, and removing many objects in one
// pass with their rout elements.
#include <random>
#include <vector>

#include "model/ComputeClass.h"
#include "model/core/geometry_window.h"
#include "tests/model/geometry_records.h"

namespace nembrix::testing {
namespace {

DrawingObject record(int32_t type, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  DrawingObject o = BlankRecord;
  o.Type = type;
  o.X1 = x1, o.Y1 = y1, o.X2 = x2, o.Y2 = y2;
  return o;
}

// A parabola whose stored points lie far outside, turned by 90 degrees about
// (1000, 1000) so that its start (100, 0) lands at (1000, 1100).
DrawingObject turnedParabola() {
  DrawingObject o = record(ObjectType::RotatedSpline, 100, 0, 5000, 5000);
  o.Radius = 90 * 3600;
  o.StartAngle = 1000;
  o.EndAngle = 1000;
  return o;
}

// An arc about a centre inside the window whose two ends lie outside.
DrawingObject arcAroundInside() {
  DrawingObject o = record(ObjectType::Circle, 3000, 1000, 1000, 3000);
  o.X3 = o.Y3 = 1000;
  o.Radius = 2000;
  return o;
}

struct InclusionCase {
  const char* name;
  DrawingObject object;
  bool inside;
};

class WindowInclusion : public ::testing::TestWithParam<InclusionCase> {};

// The window spans 0 .. 2000 in x and 500 .. 1500 in y, bounds included.
TEST_P(WindowInclusion, TakesAnObjectByItsStartOrEndPoint) {
  const geometry::Window w = geometry::WindowFromCorners(2000, 1500, 0, 500);
  EXPECT_EQ(geometry::InWindow(GetParam().object, w), GetParam().inside);
}

// clang-format off
const InclusionCase kInclusion[] = {
  {"LineWhollyInside", record(ObjectType::Line, 100, 600, 1900, 1400), true},
  {"LineWithOnlyItsEndInside", record(ObjectType::Line, -500, 0, 100, 600), true},
  {"LineCrossingWithBothEndsOutside", record(ObjectType::Line, -100, 1000, 2100, 1000), false},
  {"PointOnTheCorner", record(ObjectType::Point, 2000, 1500, 2000, 1500), true},
  {"PointJustPastTheBorder", record(ObjectType::Point, 2001, 1500, 2001, 1500), false},
  {"ArcWithOnlyItsCentreInside", arcAroundInside(), false},
  {"ParabolaByItsTurnedStart", turnedParabola(), true},
  {"HiddenObject", record(ObjectType::Hidden, 100, 600, 100, 600), false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Objects, WindowInclusion, ::testing::ValuesIn(kInclusion),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowCorners, AnyOrderGivesTheSameWindow) {
  const geometry::Window a = geometry::WindowFromCorners(10, 20, 30, 40);
  const geometry::Window b = geometry::WindowFromCorners(30, 40, 10, 20);
  const geometry::Window c = geometry::WindowFromCorners(30, 20, 10, 40);
  for (const geometry::Window& w : {b, c}) {
    EXPECT_EQ(w.left, a.left);
    EXPECT_EQ(w.top, a.top);
    EXPECT_EQ(w.right, a.right);
    EXPECT_EQ(w.bottom, a.bottom);
  }
}

class RemoveObjectsTest : public GeometryTest {
 protected:
  struct State {
    std::vector<DrawingObject> objects, routs;
    std::vector<int> side;  // every side array entry, in turn, past the count too
    int32_t objnum, tracecnt;
    bool operator==(const State&) const = default;
  };
  static State Take(int32_t extra) {
    const TForm_Nembrix& f = Main();
    State s{{}, {}, {}, f.objnum, f.tracecnt};
    for (int i = 0; i < f.objnum + extra; ++i) s.objects.push_back(std::as_const(ObjectArray)[i]);
    for (int i = 0; i < f.tracecnt + extra; ++i) s.routs.push_back(std::as_const(RoutArray)[i]);
    for (int i = 0; i < f.objnum + extra; ++i)
      for (int v : {int(SelectedFlags[i]), int(MarkedFlags[i]), int(LastEditFlags[i]), int(RedoResultFlags[i]),
                    int(InRoutFlags[i]), int(RoutNumbers[i])})
        s.side.push_back(v);
    return s;
  }
  static void Put(const State& s) {
    TForm_Nembrix& f = Main();
    f.objnum = s.objnum;
    f.tracecnt = s.tracecnt;
    for (size_t i = 0; i < s.objects.size(); ++i) ObjectArray[int32_t(i)] = s.objects[i];
    for (size_t i = 0; i < s.routs.size(); ++i) RoutArray[int32_t(i)] = s.routs[i];
    for (size_t i = 0; i < s.side.size() / 6; ++i) {
      const int* v = &s.side[6 * i];
      SelectedFlags[i] = uint8_t(v[0]), MarkedFlags[i] = uint8_t(v[1]), LastEditFlags[i] = uint8_t(v[2]);
      RedoResultFlags[i] = uint8_t(v[3]), InRoutFlags[i] = uint8_t(v[4]), RoutNumbers[i] = v[5];
    }
  }
};

// Removing the marked objects in one pass leaves exactly what removing them
// one at a time, in ascending order, leaves: records, side arrays, rout
// elements and every rout number; the links stay sound.
TEST_F(RemoveObjectsTest, OnePassEqualsOneAtATime) {
  std::mt19937 random(7);
  TForm_Nembrix& f = Main();
  const int32_t n = 300;
  for (int32_t i = 0; i < n; ++i) {
    ObjectArray[i] = record(ObjectType::Line + int32_t(random() % 2), i, 2 * i, i + 7, 3 * i);
    SelectedFlags[i] = uint8_t(random() % 2);
    MarkedFlags[i] = uint8_t(random() % 2);
    LastEditFlags[i] = uint8_t(random() % 2);
    RedoResultFlags[i] = uint8_t(random() % 2);
    RoutNumbers[i] = -1;
  }
  f.objnum = n;
  // Every third object routed, in a shuffled order.
  std::vector<int32_t> routed;
  for (int32_t i = 0; i < n; i += 3) routed.push_back(i);
  std::shuffle(routed.begin(), routed.end(), random);
  for (int32_t i : routed) {
    RoutArray[f.tracecnt] = ObjectArray[i];
    InRoutFlags[i] = 1;
    RoutNumbers[i] = f.tracecnt++;
  }
  std::vector<uint8_t> remove(n);
  for (auto& r : remove) r = random() % 4 == 0;
  const State start = Take(3);

  int32_t shift = 0;
  for (int32_t i = 0; i < n; ++i)
    if (remove[i]) ComputeObject.RemoveObject(i - shift++);
  const State oneAtATime = Take(3);
  ASSERT_EQ(ComputeObject.integritycheck(), 0);

  Put(start);
  EXPECT_EQ(ComputeObject.RemoveObjects(remove.data()), shift);
  EXPECT_EQ(Take(3), oneAtATime);
  EXPECT_EQ(ComputeObject.integritycheck(), 0);
}

}  // namespace
}  // namespace nembrix::testing
