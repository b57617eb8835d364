// A drawing routed by Machine > Rout Automatically and exported for milling:
// the G-code cuts along every drawn object, each at its depth, in the order
// and direction the rout gives.
#include <algorithm>
#include <cmath>
#include <set>

#include "commands/Form_Text.h"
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

// A line of text from the text window, placed by two clicks, routed and
// exported: every cut follows a rout element of a letter, and the whole
// program cuts inside the text's bounding box.
TEST_F(RoutedExportTest, InsertedTextExportsCutsInsideItsBox) {
  Main().Text1->Click();
  Form_Text->Edit1->SetText("AB");
  Form_Text->InsertButton->Click();
  clickAt(400, 400);
  clickAt(500, 460);
  const int32_t drawn = Main().objnum;
  ASSERT_GT(drawn, 6);
  int32_t minX = INT32_MAX, maxX = INT32_MIN, minY = INT32_MAX, maxY = INT32_MIN;
  for (int32_t i = 0; i < drawn; ++i) {
    const DrawingObject& o = ObjectArray[i];
    minX = std::min({minX, o.X1, o.X2}), maxX = std::max({maxX, o.X1, o.X2});
    minY = std::min({minY, o.Y1, o.Y2}), maxY = std::max({maxY, o.Y1, o.Y2});
  }

  // A click on the first stroke of the "A" starts the rout.
  Main().Rout1->Click();
  const DrawingObject& stroke = ObjectArray[0];
  clickAt(int(std::lround((stroke.X1 + stroke.X2) / 2 * Converter.PixelsPerUnit)),
          int(std::lround((stroke.Y1 + stroke.Y2) / 2 * Converter.PixelsPerUnit)));
  ASSERT_EQ(Main().tracecnt, drawn);
  const std::string nc = ExportMilling();
  const RoutExpectation e = CurrentRout();
  const ReplayResult replay = ReplayProgram(nc, false, Main().InvertXY);
  ASSERT_EQ(replay.error, "");
  EXPECT_EQ(CheckCuts(replay, e), "") << nc;
  const double cm = e.cmPerUnit, tolerance = 0.0001;
  int cuts = 0;
  for (const ToolMove& m : replay.moves) {
    if (m.kind == ToolMove::Rapid) continue;
    ++cuts;
    for (const auto& [x, y] : {std::pair{m.x0, m.y0}, std::pair{m.x1, m.y1}}) {
      EXPECT_GE(x, minX * cm - tolerance);
      EXPECT_LE(x, maxX * cm + tolerance);
      EXPECT_GE(y, minY * cm - tolerance);
      EXPECT_LE(y, maxY * cm + tolerance);
    }
  }
  EXPECT_GE(cuts, drawn);
}

// A drawing of points and lines, exported for milling and imported back
// through File > Import G-Code: every routed object comes back where it was
// cut, at its depth. The points came back as nothing: the program drills
// each one by a plunge, a zero move and the way back up.
TEST_F(RoutedExportTest, PointsAndLinesComeBackFromTheirProgram) {
  AddLine(100, 100, 300, 100);
  AddLine(300, 100, 300, 250);
  Add(ObjectType::Point, 150, 150, 150, 150);
  Add(ObjectType::Point, 250, 200, 250, 200);
  AddLine(500, 400, 650, 420);
  Add(ObjectType::Point, 600, 100, 600, 100);
  for (int32_t i = 0; i < Main().objnum; ++i) ObjectArray[i].Depth = i % 2 ? 0.3 : 0.2;
  Main().Rout1->Click();
  clickAt(300, 180);
  ASSERT_EQ(Main().tracecnt, Main().objnum);
  const std::vector<DrawingObject> exported(RoutArray.Data(), RoutArray.Data() + Main().tracecnt);
  ExportMilling();

  Ui().ExpectMessageBox(IDNO, "Would you like to Save the Current Workspace?");
  Ui().ExpectOpenDialog(dir.file("part.nc"));
  Ui().ExpectMessageBox(IDNO, "Would you like to generate a report");
  Main().ImportGCode1->Click();
  ASSERT_EQ(Main().tracecnt, int32_t(exported.size()));
  for (size_t k = 0; k < exported.size(); ++k) {
    SCOPED_TRACE("rout " + std::to_string(k));
    const DrawingObject &a = std::as_const(RoutArray)[int32_t(k)], &e = exported[k];
    EXPECT_EQ(a.Type, e.Type);
    for (auto f : {&DrawingObject::X1, &DrawingObject::Y1, &DrawingObject::X2, &DrawingObject::Y2})
      EXPECT_LE(std::abs(a.*f - e.*f), 1) << a.*f << " vs " << e.*f;
    EXPECT_NEAR(a.Depth, e.Depth, 2 / 5669.29);
  }
}

}  // namespace
}  // namespace nembrix::testing
