// Closed contours cut in several passes, drawn and routed as a person does it
// and exported for milling from the menu: every pass of the written program
// comes back exactly to where it began, so the tool does not walk from one
// pass to the next.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "commands/Form_CircleParameters.h"
#include "commands/Form_InputParameter.h"
#include "tests/cam/export_fixture.h"
#include "tests/cam/gcode_replay.h"

namespace nembrix::testing {
namespace {

// A "%f" word in millionths, read from its digits (no rounding on the way).
int64_t Millionths(const std::string& word) {
  const bool negative = word[1] == '-';
  const size_t point = word.find('.');
  const std::string whole = word.substr(negative ? 2 : 1, point - (negative ? 2 : 1));
  std::string fraction = point == std::string::npos ? "" : word.substr(point + 1);
  fraction.resize(6, '0');
  const int64_t v = std::atoll(whole.c_str()) * 1000000 + std::atoll(fraction.c_str());
  return negative ? -v : v;
}

struct Travel {
  int64_t x = 0, y = 0;
  bool operator==(const Travel&) const = default;
};

// What each pass moves in all, in millionths of the program's unit: the X and
// Y words added up exactly, from one plunge to the next (a pass starts with
// its plunge) and from the last plunge to the next G90.
std::vector<Travel> PassTravels(const std::string& program) {
  std::vector<Travel> passes;
  std::istringstream in(program);
  std::string line;
  bool incremental = false;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string w;
    bool plunge = false, g90 = false;
    Travel move;
    while (words >> w) {
      if (w == "G90") g90 = true;
      if (w == "G91") incremental = true;
      if (w[0] == 'Z' && (line.rfind("G01 Z", 0) == 0 || line.rfind("G1 Z", 0) == 0)) plunge = true;
      if (w[0] == 'X') move.x = Millionths(w);
      if (w[0] == 'Y') move.y = Millionths(w);
    }
    if (g90) incremental = false;
    if (!incremental) continue;
    if (plunge) passes.push_back({});
    if (!passes.empty()) passes.back().x += move.x, passes.back().y += move.y;
  }
  return passes;
}

struct Dialect {
  const char* name;
  bool metric, shortStyle;
};
const Dialect kDialects[] = {
    {"millimetres, long words", true, false},
    {"millimetres, short words", true, true},
    {"inches, long words", false, false},
    {"inches, short words", false, true},
};

class ClosedContourTest : public RoutedExportTest {
 protected:
  void SetUp() override {
    RoutedExportTest::SetUp();
    // Passes of 0.2 cm down to 0.6 cm: three passes of every contour.
    Main().MaterialSingleCutDepths[3] = 0.2;
    Main().FinishDepthOfCut = 0.6;
    Main().DepthOfCut = 0.6;
  }
  void TearDown() override {
    Form_CircleParameters->ChkBox_UseMouse->SetChecked(false);
    Form_CircleParameters->Hide();
    if (!Converter.MetricUnits) Main().Metric1->Click();
    RoutedExportTest::TearDown();
  }
  // Draw > Circle, Arc, by mouse: the centre or three points.
  static void ArmArc(bool threePoints) {
    TForm_CircleParameters& w = *Form_CircleParameters;
    Main().Arc1->Click();
    (threePoints ? w.RadBut_3Points : w.RadBut_CenterPointRadius)->SetChecked(true);
    if (!w.ChkBox_UseMouse->Checked()) w.ChkBox_UseMouse->SetChecked(true);
    w.Butn_Continue->Click();
  }
  // A line at the current depth of cut, as the line tool draws it.
  static void AddCutLine(int x1, int y1, int x2, int y2) { ObjectArray[AddLine(x1, y1, x2, y2)].Depth = Main().DepthOfCut; }
  // Machine > Rout Automatically from a click on the contour.
  static void RoutFrom(int x, int y) {
    Main().Rout1->Click();
    clickAt(x, y);
  }
  // The program of every dialect, each checked pass by pass and replayed
  // along the rout.
  void ExpectEveryPassCloses(int32_t elements) {
    ASSERT_EQ(Main().tracecnt, elements);
    for (const Dialect& d : kDialects) {
      SCOPED_TRACE(d.name);
      if (bool(Converter.MetricUnits) != d.metric) (d.metric ? Main().Metric1 : Main().Imperial1)->Click();
      Main().ShortGCodeStyle = d.shortStyle;
      const std::string nc = ExportMilling();
      std::filesystem::remove(dir.file("part.rs")), std::filesystem::remove(dir.file("part.nc"));
      const std::vector<Travel> passes = PassTravels(nc);
      ASSERT_EQ(passes.size(), 3u) << nc;
      for (size_t k = 0; k < passes.size(); ++k) EXPECT_EQ(passes[k], Travel{}) << "pass " << k + 1 << "\n" << nc;
      RoutExpectation e = CurrentRout();
      e.toleranceCm = 0.0003;
      EXPECT_EQ(CheckCuts(ReplayProgram(nc, false, 0), e), "") << nc;
    }
  }
};

// Full circles cut in three passes, each pass one arc block that ends where
// it starts: typed in the Circle Parameters window (centre (7.3, 6.1) cm,
// radius 1.25 cm, 0 to 360 degrees: its start lies 7086 units right of its
// centre, its radius is 7087, and each pass ended a unit, 0.0018 mm, short of
// its start), and drawn by its centre and a point of it.
TEST_F(ClosedContourTest, CirclesInThreePasses) {
  TForm_CircleParameters& w = *Form_CircleParameters;
  Main().Arc1->Click();
  if (w.ChkBox_UseMouse->Checked()) w.ChkBox_UseMouse->SetChecked(false);
  w.RadBut_CenterPointRadius->SetChecked(true);
  w.Edit_XCenter->SetText("7.3");
  w.Edit_YCenter->SetText("6.1");
  w.Edit_Radius->SetText("1.25");
  w.Edit_BeginAngle->SetText("0");
  w.Edit_EndAngle->SetText("360");
  w.Butn_Continue->Click();
  ASSERT_EQ(Main().objnum, 1);
  ASSERT_EQ(ObjectArray[0].X1 - ObjectArray[0].X3, 7086);
  ASSERT_EQ(ObjectArray[0].Radius, 7087);
  RoutFrom(int(std::lround(ObjectArray[0].X1 * Converter.PixelsPerUnit)), 122);
  ExpectEveryPassCloses(1);

  Main().varinitnewcadobjects();
  ArmArc(false);
  clickAt(300, 300);
  moveTo(413, 347);
  clickAt(413, 347);
  ASSERT_EQ(Main().objnum, 1);
  RoutFrom(300 + int(ObjectArray[0].Radius * Converter.PixelsPerUnit), 300);
  ExpectEveryPassCloses(1);
}

// Closed chains of lines and arcs drawn through three points, each routed
// from one click and cut in three passes that close exactly: a lens (a line
// and an arc whose ends lie at odd angles about its centre, where the point
// its end angle gives is not the point clicked), a slot (two lines joined by
// half circles), and a rectangle whose corners the fillet tool rounds.
TEST_F(ClosedContourTest, ChainsOfLinesAndArcsInThreePasses) {
  AddCutLine(150, 300, 350, 300);
  ArmArc(true);
  clickAt(350, 300);
  clickAt(262, 213);
  clickAt(150, 300);
  ASSERT_EQ(Main().objnum, 2);
  RoutFrom(250, 300);
  ExpectEveryPassCloses(2);

  Main().varinitnewcadobjects();
  ArmArc(true);
  clickAt(200, 200);
  clickAt(163, 237);
  clickAt(200, 274);
  ArmArc(true);
  clickAt(400, 274);
  clickAt(437, 237);
  clickAt(400, 200);
  AddCutLine(200, 200, 400, 200);
  AddCutLine(200, 274, 400, 274);
  ASSERT_EQ(Main().objnum, 4);
  RoutFrom(300, 200);
  ExpectEveryPassCloses(4);

  Main().varinitnewcadobjects();
  AddCutLine(100, 100, 300, 100);
  AddCutLine(300, 100, 300, 250);
  AddCutLine(300, 250, 100, 250);
  AddCutLine(100, 250, 100, 100);
  Main().Fillet1->Click();
  Form_InputParameter->Edit_X1->SetText("0.77");
  Form_InputParameter->Butn_Continue->Click();
  clickAt(292, 102);
  clickAt(298, 242);
  clickAt(108, 248);
  clickAt(102, 108);
  ASSERT_EQ(Main().objnum, 8);
  key(27);
  RoutFrom(200, 100);
  ExpectEveryPassCloses(8);
}

}  // namespace
}  // namespace nembrix::testing
