// A drawing routed by Machine > Rout Automatically and exported for milling:
// the G-code cuts along every drawn object, each at its depth, in the order
// and direction the rout gives.
#include <set>

#include "engine/core/rout_chain.h"
#include "tests/cam/cam_records.h"
#include "tests/cam/export_fixture.h"
#include "tests/cam/gcode_replay.h"

namespace nembrix::testing {
namespace {

// A square of lines drawn every which way, an arc and a parabola hanging off
// its corners (one entered at its far end), a hole (point) on a corner and a
// separate line: everything routed from one click, and every cut of the
// program lies on a rout element, which follows its drawn object.
TEST_F(RoutedExportTest, AutomaticRoutsExportCutsAlongEveryObject) {
  AddLine(100, 100, 300, 100);
  AddLine(300, 300, 300, 100);
  AddLine(300, 300, 100, 300);
  AddLine(100, 100, 100, 300);
  const auto u = Units;
  ObjectArray[Main().objnum++] = ArcRout(u(400), u(300), u(100), 648000, 1296000, 0.3);  // (300,300) to (500,300)
  ObjectArray[Main().objnum++] = SplineRout(u(20), u(80), u(60), u(160), u(100), u(100), 0.2);  // ends on A
  Add(ObjectType::Point, 300, 100, 300, 100);
  AddLine(700, 500, 800, 450);
  const int32_t drawn = Main().objnum;

  Main().Rout1->Click();
  clickAt(300, 290);
  ASSERT_EQ(Main().tracecnt, drawn);
  std::set<int32_t> routed;
  for (int32_t i = 0; i < drawn; ++i) {
    ASSERT_EQ(InRoutFlags[i], 1) << i;
    const DrawingObject& e = RoutArray[RoutNumbers[i]];
    EXPECT_TRUE(e == routing::RoutElement(ObjectArray[i], false) || e == routing::RoutElement(ObjectArray[i], true));
    routed.insert(RoutNumbers[i]);
  }
  EXPECT_EQ(int32_t(routed.size()), drawn);
  int reversed = 0;
  for (int32_t i = 0; i < drawn; ++i) reversed += !(RoutArray[RoutNumbers[i]] == ObjectArray[i]);
  EXPECT_GE(reversed, 3);

  const std::string nc = ExportMilling();
  const RoutExpectation e = CurrentRout();
  const ReplayResult replay = ReplayProgram(nc, false, Main().InvertXY);
  ASSERT_EQ(replay.error, "");
  EXPECT_EQ(CheckCuts(replay, e), "") << nc;
}

}  // namespace
}  // namespace nembrix::testing
