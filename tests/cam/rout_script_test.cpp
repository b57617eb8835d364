// The rout script's chain codes, its pass bound, its line reader, and the
// replay check itself (it must fail on a wrong program).
#include <gtest/gtest.h>

#include <vector>

#include "cam/core/gcode_writer.h"
#include "cam/core/rout_script.h"
#include "tests/cam/cam_records.h"
#include "tests/cam/gcode_replay.h"

namespace nembrix::testing {
namespace {

constexpr int32_t Inch = 14400;

std::vector<int32_t> Codes(const std::vector<DrawingObject>& routs, double tolerance) {
  std::vector<int32_t> codes(routs.size() + 2, 7);
  cam::ComputeChainCodes(routs, tolerance, codes);
  return codes;
}

TEST(ChainCodes, JointsAndHeadings) {
  struct Case {
    const char* what;
    std::vector<DrawingObject> routs;
    double tolerance;
    std::vector<int32_t> codes;  // with the two entries past the routs cleared
  } cases[] = {
      // Headings 179 and -179 differ by 358 > 360 - 5: continuous.
      {"across 180 degrees", {LineRout(0, 0, -Inch, 251, 0.4), LineRout(-Inch, 251, -2 * Inch, 0, 0.4)}, 5, {1, 3, 0, 0}},
      {"a sharp corner", {LineRout(0, 0, Inch, 0, 0.4), LineRout(Inch, 0, Inch, Inch, 0.4)}, 5, {0, 0, 0, 0}},
      {"never continuous", {LineRout(0, 0, Inch, 0, 0.4), LineRout(Inch, 0, 2 * Inch, 0, 0.4)}, -1, {0, 0, 0, 0}},
      {"depths differ", {LineRout(0, 0, Inch, 0, 0.4), LineRout(Inch, 0, 2 * Inch, 0, 0.41)}, 5, {0, 0, 0, 0}},
      {"ends apart by one unit", {LineRout(0, 0, Inch, 0, 0.4), LineRout(Inch + 1, 0, 2 * Inch, 0, 0.4)}, 5, {0, 0, 0, 0}},
      {"a point breaks the chain",
       {LineRout(0, 0, Inch, 0, 0.4), LineRout(Inch, 0, 2 * Inch, 0, 0.4), PointRout(2 * Inch, 0, 0.4),
        LineRout(2 * Inch, 0, 3 * Inch, 0, 0.4)},
       5,
       {1, 3, 0, 0, 0, 0}},
      // The arc's exit heading is its end angle plus 90 (growing angles): 180 at 90 degrees.
      {"arc then line", {ArcRout(Inch, Inch, Inch, 0, 324000, 0.4), LineRout(Inch, 2 * Inch, 0, 2 * Inch, 0.4)}, 5, {1, 3, 0, 0}},
      // Run backwards the exit heading is the end angle minus 90: -90 at 0 degrees.
      {"reversed arc then line",
       {ArcRout(Inch, Inch, Inch, 324000, 0, 0.4), LineRout(2 * Inch, Inch, 2 * Inch, 0, 0.4)}, 5, {1, 3, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(Codes(c.routs, c.tolerance), c.codes) << c.what;
}

// A group needing more than 1000 replayed passes is refused whole: no line of
// the script is made, rather than a cut left shallower than asked.
TEST(RoutScript, PassBoundRefusesTheExport) {
  cam::PassSettings s;
  s.DepthOfSingleCut = 9.5 / cam::ScriptUnitsPerCm;  // roughing step 10 units
  s.FinishDepthOfCut = 100;                          // roughing steps all the way
  auto script = [&](int32_t deepest) {
    std::vector<DrawingObject> routs = {LineRout(0, 0, Inch, 0, 0.1),
                                        LineRout(5 * Inch, 0, 6 * Inch, 0, deepest / cam::ScriptUnitsPerCm)};
    std::vector<int32_t> codes(routs.size());
    return cam::MillingRoutScript(routs, codes, s);
  };
  const cam::ScriptResult fits = script(10 + 1000 * 10);
  EXPECT_EQ(fits.Error, cam::ScriptError::None);
  EXPECT_NE(fits.Text.find("14400 0 r 0 10010\n"), std::string::npos);
  const cam::ScriptResult refused = script(10 + 1000 * 10 + 1);
  EXPECT_EQ(refused.Error, cam::ScriptError::TooManyPasses);
  EXPECT_EQ(refused.Group, 1);
  EXPECT_EQ(refused.Text, "");
  // A step that can never reach the depth is refused as well.
  s.DepthOfSingleCut = -1;
  EXPECT_EQ(script(2000).Error, cam::ScriptError::TooManyPasses);
}

TEST(RoutScript, ReaderTakesOnlyCommandLines) {
  struct Case {
    const char* line;
    bool command;
    char letter;
    std::vector<int32_t> numbers;
  } cases[] = {
      {"14400 -28800 m", true, 'm', {14400, -28800}},
      {"5 6 r 1 2268", true, 'r', {5, 6, 1, 2268}},
      {"1 2 c 3 4 5 6 7", true, 'c', {1, 2, 3, 4, 5, 6, 7}},
      {"1 2 q 3 4 5 6 7 8 9", true, 'q', {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"-120 x", true, 'x', {-120}},
      {"300 y", true, 'y', {300}},
      {"G21", false, 0, {}},
      {"", false, 0, {}},
      {"1 2 z 3 4", false, 0, {}},
      {"1 2 r 3", false, 0, {}},   // a field missing
      {"99999999999 0 m", true, 'm', {2147483647, 0}},
  };
  for (const Case& c : cases) {
    cam::ScriptLine l;
    EXPECT_EQ(cam::ParseScriptLine(c.line, l), c.command) << c.line;
    if (!c.command) continue;
    EXPECT_EQ(l.Letter, c.letter) << c.line;
    EXPECT_EQ(std::vector<int32_t>(l.N, l.N + l.Count), c.numbers) << c.line;
  }
  // Lines the translator does not understand, and x and y lines, write nothing.
  cam::GCodeSettings g;
  EXPECT_EQ(cam::TranslateRoutScript("0 0 m\n5 x\n# note\n7 y\n1 2 z 3 4\n14400 0 r 0 1134\n", g, cam::Machine::Mill),
            cam::TranslateRoutScript("0 0 m\n14400 0 r 0 1134\n", g, cam::Machine::Mill));
}

// Degenerate elements: an arc without sweep would cut a whole circle as an arc
// block, and three points with two equal x have no parabola through them.
TEST(GCode, DegenerateElementsCutStraight) {
  cam::GCodeSettings g;
  g.IssueG61G64 = 0;
  const std::string arc = cam::TranslateRoutScript("0 0 m\n14400 0 c 14400 0 0 0 0\n", g, cam::Machine::Mill);
  EXPECT_EQ(arc.find("G02"), std::string::npos);
  EXPECT_EQ(arc.find("G03"), std::string::npos);
  EXPECT_NE(arc.find("G01 X0.000000 Y0.000000\n"), std::string::npos) << arc;
  const std::string parabola =
      cam::TranslateRoutScript("0 0 m\n0 0 p 0 14400 14400 0 0 0\n", g, cam::Machine::Mill);
  EXPECT_NE(parabola.find("G01 X0.000000 Y25.400000\nG01 X25.400000 Y-25.400000\n"), std::string::npos)
      << parabola;
}

// The replay check is only worth something if it fails on a wrong program.
TEST(ReplayCheck, CatchesWrongPrograms) {
  const std::vector<DrawingObject> routs = {ArcRout(Inch, Inch, Inch, 0, 324000, 0.2)};
  RoutExpectation e;
  e.routs = routs;
  e.surfaceZ = -5 * 0.1;
  const std::string head = "G21\nG90\nG00 Z0.0\nG00 X50.800000 Y25.400000\nG00 Z-5.000000\nG91\n";
  const std::string tail = "G90\nG00 Z0.0\nM02\n";
  auto check = [&](const std::string& body) { return CheckCuts(ReplayProgram(head + body + tail, false, 0), e); };
  EXPECT_EQ(check("G01 Z-2.000250\nG03 X-25.400000 Y25.400000 I-25.400000 J0.000000\n"), "");
  // The complementary arc.
  EXPECT_NE(check("G01 Z-2.000250\nG02 X-25.400000 Y25.400000 I-25.400000 J0.000000\n"), "");
  // Deeper than asked.
  EXPECT_NE(check("G01 Z-2.100000\nG03 X-25.400000 Y25.400000 I-25.400000 J0.000000\n"), "");
  // Not deep enough: the element is never followed at its depth.
  EXPECT_NE(check("G01 Z-1.000000\nG03 X-25.400000 Y25.400000 I-25.400000 J0.000000\n"), "");
  // Ending 0.002 mm off.
  EXPECT_NE(check("G01 Z-2.000250\nG03 X-25.400000 Y25.402000 I-25.400000 J0.000000\n"), "");
  // A rapid move through the work.
  EXPECT_NE(check("G01 Z-2.000250\nG00 X-25.400000 Y25.400000\n"), "");
}

}  // namespace
}  // namespace nembrix::testing
