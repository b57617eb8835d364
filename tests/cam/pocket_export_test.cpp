// Pockets and tabs made by clicks and exported for milling: the replayed
// program follows every pass of the pocket at its depth and never cuts
// outside the pocket's outline less half a tool; a tab is cut to its depth.
#include <cmath>

#include "tests/cam/export_fixture.h"
#include "tests/cam/gcode_replay.h"

namespace nembrix::testing {
namespace {

class PocketExportTest : public RoutedExportTest {
 protected:
  void SetUp() override {
    RoutedExportTest::SetUp();
    ResetPocketWindow();
    Main().DrillDiameter = 0.3175;
    Main().DepthOfCut = 0.4;
  }
  void TearDown() override {
    LeavePocketWindow();
    RoutedExportTest::TearDown();
  }
  // Replays the exported program; every cutting move must start and end
  // where `inside` (cm) says, and follow the rout.
  void ExpectCutsInside(bool (*inside)(double x, double y)) {
    const std::string nc = ExportMilling();
    const ReplayResult replay = ReplayProgram(nc, false, Main().InvertXY);
    ASSERT_EQ(replay.error, "");
    EXPECT_EQ(CheckCuts(replay, CurrentRout()), "") << nc;
    int cuts = 0;
    for (const ToolMove& m : replay.moves) {
      if (m.kind == ToolMove::Rapid || std::max(m.z0, m.z1) >= -Main().Clearance) continue;
      ++cuts;
      EXPECT_TRUE(inside(m.x0, m.y0) && inside(m.x1, m.y1))
          << "cut from (" << m.x0 << ", " << m.y0 << ") to (" << m.x1 << ", " << m.y1 << ")";
    }
    EXPECT_GT(cuts, 0);
  }
};

constexpr double kTool = 0.3175, kSlack = 1e-3;

// A circle of radius 5 cm at (15, 15) cm, pocketed 2 cm wide from inside.
TEST_F(PocketExportTest, CircularPocketCutsInsideTheCircle) {
  Add(ObjectType::Circle, 300, 300, 400, 300);
  CreateFromPocketWindow(TForm_Pocket::CircularPage, "2");
  clickAt(397, 300);
  ASSERT_EQ(Main().tracecnt, 12);
  ExpectCutsInside([](double x, double y) {
    const double d = std::hypot(x - 15.0, y - 15.0);
    return d <= 5.0 - kTool / 2 + kSlack && d >= 5.0 - 2.0 + kTool / 2 - kSlack;
  });
}

// A rectangle from (5, 5) to (15, 12.5) cm, pocketed 1 cm wide inside.
TEST_F(PocketExportTest, ContourPocketCutsInsideTheRectangle) {
  AddLine(100, 100, 300, 100);
  AddLine(300, 100, 300, 250);
  AddLine(300, 250, 100, 250);
  AddLine(100, 250, 100, 100);
  CreateFromPocketWindow(TForm_Pocket::ContourPage);
  clickAt(120, 102);
  ASSERT_GT(Main().tracecnt, 8);
  ExpectCutsInside([](double x, double y) {
    const double in = kTool / 2 - kSlack;
    return x >= 5.0 + in && x <= 15.0 - in && y >= 5.0 + in && y <= 12.5 - in;
  });
}

// A zig-zag window from (5, 5) to (15, 8) cm.
TEST_F(PocketExportTest, ZigZagCutsInsideTheWindow) {
  Main().Window1->Click();
  CreateFromPocketWindow(TForm_Pocket::ZigZagPage);
  clickAt(100, 100);
  clickAt(300, 160);
  ASSERT_GT(Main().tracecnt, 100);
  ExpectCutsInside([](double x, double y) {
    const double in = kTool / 2 - kSlack;
    return x >= 5.0 + in && x <= 15.0 - in && y >= 5.0 + in && y <= 8.0 - in;
  });
}

// A tab on a routed line: the program cuts the line at its depth and the
// tab's length at the tab depth only.
TEST_F(PocketExportTest, TabIsCutToItsDepth) {
  const int32_t line = AddLine(100, 300, 400, 300);
  ObjectArray[line].DrillDiameter = kTool;
  ObjectArray[line].Depth = 0.6;
  Route(line);
  CreateFromPocketWindow(TForm_Pocket::TabPage);
  clickAt(250, 300);
  ASSERT_EQ(Main().tracecnt, 3);
  const std::string nc = ExportMilling();
  const ReplayResult replay = ReplayProgram(nc, false, Main().InvertXY);
  ASSERT_EQ(replay.error, "");
  EXPECT_EQ(CheckCuts(replay, CurrentRout()), "") << nc;
  // Over the tab (12.5 cm, half a tab each side) no cut goes below the tab depth.
  const double tabLow = -Main().Clearance - 0.2 - kSlack;
  for (const ToolMove& m : replay.moves) {
    if (m.kind == ToolMove::Rapid) continue;
    const double lo = std::min(m.x0, m.x1), hi = std::max(m.x0, m.x1);
    if (hi <= 12.5 - 0.3175 + kSlack || lo >= 12.5 + 0.3175 - kSlack) continue;
    EXPECT_GE(std::min(m.z0, m.z1), tabLow) << "over the tab from " << lo << " to " << hi;
  }
}

}  // namespace
}  // namespace nembrix::testing
