// Whole rout scripts and G-code programs compared byte for byte with golden
// copies kept in tests/cam/golden (a mismatch writes <name>.actual beside the
// golden file), then replayed to check that the cuts follow the routs.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "cam/core/gcode_writer.h"
#include "cam/core/rout_script.h"
#include "tests/cam/cam_records.h"
#include "tests/cam/gcode_replay.h"

namespace nembrix::testing {
namespace {

namespace fs = std::filesystem;
// The golden copies sit in cam/golden beside the fixtures directory, found from the
// NEMBRIX_FIXTURES_DIR the build defines, so each test reads and writes there whatever the working
// directory.
const fs::path GoldenDir = fs::path(NEMBRIX_FIXTURES_DIR).parent_path() / "cam" / "golden";

// Drawing units per inch: RoutExpectation's default cmPerUnit is 1 / 5669.29..., that is 2.54 /
// 14400, so one Inch is 2.54 cm and shows as X25.400000 in a metric program.
constexpr int32_t Inch = 14400;

// The mill settings every mill case starts from; Clearance 0.5 also becomes the checked work
// surface at Z -0.5 cm, since no base case sets ZOriginAtSurface.
cam::GCodeSettings MillBase() {
  cam::GCodeSettings g;
  g.Metric = true;
  g.IssueG61G64 = 0;
  g.IssueFeedRate = 1;
  g.RapidMoveRate = 100, g.CuttingMoveRate = 50, g.DownCutRate = 20;
  g.Clearance = 0.5;
  g.FirstRoutLocation = 3;
  g.SpindleRpm = 12000;
  return g;
}

// The lathe base issues G61 and no feed rates, so its programs carry no F words unless a case
// turns them on.
cam::GCodeSettings LatheBase() {
  cam::GCodeSettings g;
  g.Metric = true;
  g.IssueG61G64 = 1;
  g.IssueFeedRate = 0;
  g.FirstRoutLocation = 3;
  g.SpindleRpm = 1000;
  return g;
}

// The three depths go straight into PassSettings; the default of 0.4 for each exceeds the 0.2 cm
// depth of the line cases.
cam::PassSettings Passes(double singleCut = 0.4, double finishStep = 0.4, double finishLimit = 0.4) {
  cam::PassSettings p;
  p.DepthOfSingleCut = singleCut;
  p.DepthOfSingleCutFinish = finishStep;
  p.FinishDepthOfCut = finishLimit;
  return p;
}

struct GoldenCase {
  std::string name;
  std::vector<DrawingObject> routs;
  cam::Machine machine = cam::Machine::Mill;
  cam::GCodeSettings gcode = MillBase();
  cam::PassSettings passes = Passes();
  // Chain tolerance handed to ComputeChainCodes; it is not the replay check's tolerance, which
  // keeps RoutExpectation's 0.0001 cm.
  double tolerance = 0.5;
};

// Four one-inch lines running corner to corner, each starting where the last ends, so the path
// closes on itself.
std::vector<DrawingObject> Square(double depth) {
  return {LineRout(0, 0, Inch, 0, depth), LineRout(Inch, 0, Inch, Inch, depth), LineRout(Inch, Inch, 0, Inch, depth),
          LineRout(0, Inch, 0, 0, depth)};
}

// c comes by value, so a variant never changes the case it was made from and variants can be
// chained, as arc is made from line.
template <typename F>
GoldenCase With(GoldenCase c, std::string name, F change) {
  c.name = std::move(name);
  change(c);
  return c;
}

// Each name becomes both a test name and the stem of two golden files, so names must be unique and
// hold only letters, digits and underscores.
std::vector<GoldenCase> Cases() {
  std::vector<GoldenCase> cases;
  // ---- milling G-code: a single line at 0.2 cm and its variants
  const GoldenCase line{"mill_line", {LineRout(0, 0, Inch, 0, 0.2)}};
  cases.push_back(line);
  cases.push_back(With(line, "mill_line_numbers", [](GoldenCase& c) { c.gcode.IssueLineNumbers = true; }));
  cases.push_back(With(line, "mill_line_feed_same_line", [](GoldenCase& c) { c.gcode.FeedOnSameLine = true; }));
  cases.push_back(With(line, "mill_line_z_origin_surface", [](GoldenCase& c) { c.gcode.ZOriginAtSurface = 1; }));
  cases.push_back(With(line, "mill_line_imperial", [](GoldenCase& c) { c.gcode.Metric = false; }));
  cases.push_back(With(line, "mill_line_short_style", [](GoldenCase& c) { c.gcode.ShortGCodeStyle = 1; }));
  cases.push_back(With(line, "mill_line_no_feed", [](GoldenCase& c) { c.gcode.IssueFeedRate = 0; }));
  cases.push_back(With(line, "mill_line_rates_zero", [](GoldenCase& c) {
    c.gcode.RapidMoveRate = c.gcode.CuttingMoveRate = c.gcode.DownCutRate = 0;
  }));
  cases.push_back(With(line, "mill_spindle_reverse", [](GoldenCase& c) { c.gcode.SpindleRpm = -8000; }));
  // The routs start away from the origin; the cut check shifts them by the first rout's start when
  // FirstRoutLocation is 1.
  cases.push_back(With(line, "mill_first_rout_location", [](GoldenCase& c) {
    c.routs = {LineRout(Inch, 2 * Inch, Inch, 3 * Inch, 0.2), LineRout(2 * Inch, 2 * Inch, 3 * Inch, 2 * Inch, 0.2)};
    c.gcode.FirstRoutLocation = 1;
  }));
  cases.push_back(With(line, "mill_two_lines_same_depth", [](GoldenCase& c) {
    c.routs = {LineRout(0, 0, Inch, 0, 0.2), LineRout(Inch, 0, Inch, Inch, 0.2)};
  }));
  // An empty drawing must still give a script and a program, and the replay then has no element to
  // follow.
  cases.push_back(With(line, "mill_no_routs", [](GoldenCase& c) { c.routs.clear(); }));
  cases.push_back(With(line, "mill_closed_contour_replay", [](GoldenCase& c) { c.routs = Square(0.5); }));
  // A cut at the surface right after a move runs at the cutting feed, not the rapid one.
  cases.push_back(With(line, "mill_surface_cut_after_move", [](GoldenCase& c) { c.routs = {LineRout(0, 0, Inch, 0, 0.0)}; }));
  cases.push_back(With(line, "mill_surface_cut_after_move_same_line", [](GoldenCase& c) {
    c.routs = {LineRout(0, 0, Inch, 0, 0.0)};
    c.gcode.FeedOnSameLine = true;
  }));
  // Arcs: 0 to 90 degrees and back, with and without exchanged axes.
  const GoldenCase arc = With(line, "mill_arc", [](GoldenCase& c) { c.routs = {ArcRout(Inch, Inch, Inch, 0, 324000, 0.2)}; });
  // With 3600 angle units per degree, as RoutPaths reads them, 324000 is 90 degrees.
  cases.push_back(arc);
  cases.push_back(With(arc, "mill_arc_reversed", [](GoldenCase& c) { c.routs = {ArcRout(Inch, Inch, Inch, 324000, 0, 0.2)}; }));
  cases.push_back(With(arc, "mill_arc_invert_xy", [](GoldenCase& c) { c.gcode.InvertXY = 1; }));
  cases.push_back(With(arc, "mill_arc_reversed_invert_xy", [](GoldenCase& c) {
    c.routs = {ArcRout(Inch, Inch, Inch, 324000, 0, 0.2)};
    c.gcode.InvertXY = 1;
  }));
  // Every kind of element in one drawing, on a controller with numbered short blocks.
  cases.push_back(With(line, "mill_mixed", [](GoldenCase& c) {
    // 972000 to 1296000 is 270 to 360 degrees and 648000 to 324000 runs from 180 back to 90, so
    // both arc directions appear; between them the routs cover every element kind RoutPaths
    // handles.
    c.routs = {LineRout(0, 0, Inch, 0, 0.5),
               ArcRout(Inch, Inch, Inch, 972000, 1296000, 0.5),
               ArcRout(3 * Inch, Inch, Inch, 648000, 324000, 0.5),
               LineRout(3 * Inch, 2 * Inch, 3 * Inch, 2 * Inch + 500, 0.5),
               SplineRout(4 * Inch, 0, 5 * Inch, 3600, 6 * Inch, 0, 0.3),
               RotatedSplineRout(0, 0, 7200, 1800, Inch, 0, 324000, 6 * Inch, Inch, 0.3),
               PointRout(2 * Inch, 3 * Inch, 0.6)};
    c.gcode.IssueG61G64 = 1;
    c.gcode.IssueLineNumbers = true;
    c.gcode.ShortGCodeStyle = 1;
    c.gcode.FirstRoutLocation = 1;
    c.gcode.InvertXY = 1;
    c.gcode.Metric = false;
    // The larger chain tolerance lets elements whose ends do not quite meet still chain.
    c.tolerance = 5;
  }));

  // ---- rout scripts: passes and chain codes
  GoldenCase square{"rs_square", Square(0.5)};
  // A rough step of 0.4 cm and a finish step of 0.1 cm, so the 0.5 cm square is cut in two passes,
  // as rs_square.rs shows.
  square.passes = Passes(0.4, 0.1, 0.0);
  square.tolerance = 5;
  square.gcode.IssueG61G64 = 1;
  cases.push_back(square);
  cases.push_back(With(square, "rs_square_peck", [](GoldenCase& c) { c.passes.PeckDrilling = true; }));
  cases.push_back(With(square, "rs_square_chain", [](GoldenCase& c) { c.tolerance = 100; }));
  cases.push_back(With(square, "rs_contour_finish_limit_0", [](GoldenCase& c) { c.routs = Square(1.0); }));
  cases.push_back(With(square, "rs_contour_finish_limit_1", [](GoldenCase& c) {
    c.routs = Square(1.0);
    c.passes.FinishDepthOfCut = 1.0;
  }));
  cases.push_back(With(square, "rs_point", [](GoldenCase& c) { c.routs = {PointRout(Inch, Inch, 0.3)}; }));
  cases.push_back(With(square, "rs_two_points", [](GoldenCase& c) {
    // 2835 units is about 0.5 cm, under the 1.0 cm hold distance, so RoutPaths adds a connecting
    // cut between the two points.
    c.routs = {PointRout(Inch, Inch, 1.0), PointRout(Inch + 2835, Inch, 1.0)};
    c.passes.HoldZDistance = 1.0;
  }));
  cases.push_back(With(square, "rs_depths_differ", [](GoldenCase& c) {
    // Depths 0.5 and 0.51 cm round to different script depths, so the two lines cannot share one
    // pass.
    c.routs = {LineRout(0, 0, Inch, 0, 0.5), LineRout(Inch, 0, 2 * Inch, 0, 0.51)};
  }));
  cases.push_back(With(square, "rs_never_continuous", [](GoldenCase& c) {
    c.routs = {LineRout(0, 0, Inch, 0, 0.3), LineRout(Inch, 0, 2 * Inch, 0, 0.3)};
    // A negative chain tolerance joins no elements, even where one ends exactly where the next
    // starts.
    c.tolerance = -1;
  }));
  cases.push_back(With(square, "rs_arc_then_line", [](GoldenCase& c) {
    c.routs = {ArcRout(Inch, Inch, Inch, 0, 324000, 0.3), LineRout(Inch, 2 * Inch, 0, 2 * Inch, 0.3)};
  }));
  cases.push_back(With(square, "rs_shallow_group", [](GoldenCase& c) {
    c.routs = {LineRout(0, 0, Inch, 0, 0.2), LineRout(Inch, 0, Inch, Inch, 0.3)};
  }));

  // ---- lathe
  GoldenCase lathe{"lathe_line", {LineRout(0, 0, Inch, 0, 0.7)}, cam::Machine::Lathe, LatheBase()};
  cases.push_back(lathe);
  cases.push_back(With(lathe, "lathe_no_routs", [](GoldenCase& c) { c.routs.clear(); }));
  cases.push_back(With(lathe, "lathe_line_invert_xy", [](GoldenCase& c) { c.gcode.InvertXY = 1; }));
  cases.push_back(With(lathe, "lathe_line_feeds", [](GoldenCase& c) {
    c.gcode.IssueFeedRate = 1;
    c.gcode.RapidMoveRate = 100, c.gcode.CuttingMoveRate = 50;
  }));
  cases.push_back(With(lathe, "lathe_two_lines_feeds", [](GoldenCase& c) {
    c.routs = {LineRout(0, 0, Inch, 0, 0.7), LineRout(Inch, 0, Inch, Inch, 0.7)};
    c.gcode.IssueFeedRate = 1;
    c.gcode.RapidMoveRate = 100, c.gcode.CuttingMoveRate = 50;
  }));
  cases.push_back(With(lathe, "lathe_line_numbers", [](GoldenCase& c) { c.gcode.IssueLineNumbers = true; }));
  cases.push_back(With(lathe, "lathe_gaps", [](GoldenCase& c) {
    // Gaps of exactly 900 and 901 units; RoutPaths bridges a gap only when it is at most
    // holdUnits, so these two sit on the edge of that test.
    c.routs = {LineRout(0, 0, Inch, 0, 0.7), LineRout(Inch, 0, Inch, Inch, 0.7),
               LineRout(Inch + 900, Inch, 2 * Inch, Inch, 0.7), LineRout(2 * Inch + 901, Inch, 3 * Inch, Inch, 0.7)};
  }));
  cases.push_back(With(lathe, "lathe_gaps_no_hold", [](GoldenCase& c) {
    c.routs = {LineRout(0, 0, Inch, 0, 0.7), LineRout(Inch + 900, 0, 2 * Inch, 0, 0.7)};
    // A negative hold gives negative holdUnits, so no gap is bridged and every element must be
    // reached by a rapid move.
    c.passes.HoldZDistance = -1;
  }));
  cases.push_back(With(lathe, "lathe_point", [](GoldenCase& c) { c.routs = {PointRout(Inch, Inch, 0.7)}; }));
  cases.push_back(With(lathe, "lathe_spindle_reverse", [](GoldenCase& c) { c.gcode.SpindleRpm = -1200; }));
  const GoldenCase latheArc =
      With(lathe, "lathe_arc", [](GoldenCase& c) { c.routs = {ArcRout(Inch, Inch, Inch, 0, 324000, 0.7)}; });
  cases.push_back(latheArc);
  cases.push_back(With(latheArc, "lathe_arc_reversed", [](GoldenCase& c) { c.routs = {ArcRout(Inch, Inch, Inch, 324000, 0, 0.7)}; }));
  cases.push_back(With(latheArc, "lathe_arc_invert_xy", [](GoldenCase& c) { c.gcode.InvertXY = 1; }));
  cases.push_back(With(latheArc, "lathe_arc_reversed_invert_xy", [](GoldenCase& c) {
    c.routs = {ArcRout(Inch, Inch, Inch, 324000, 0, 0.7)};
    c.gcode.InvertXY = 1;
  }));
  cases.push_back(With(lathe, "lathe_mixed", [](GoldenCase& c) {
    c.routs = {LineRout(0, 0, Inch, 0, 0.5), ArcRout(Inch, Inch, Inch, 972000, 1296000, 0.5),
               SplineRout(2 * Inch, Inch, 3 * Inch, 4000, 4 * Inch, Inch, 0.5), PointRout(5 * Inch, Inch, 0.5)};
    c.gcode.FirstRoutLocation = 1;
    c.gcode.IssueFeedRate = 1;
    c.gcode.FeedOnSameLine = true;
    c.gcode.CuttingMoveRate = 30;
    c.gcode.Metric = false;
  }));
  return cases;
}

struct Output {
  std::string script, program;
};

// Chain codes are computed first, one per rout, because both script writers take them; only the
// mill writer reports an error, and the lathe writer uses only the hold distance from the passes.
Output Export(const GoldenCase& c) {
  std::vector<int32_t> codes(c.routs.size());
  cam::ComputeChainCodes(c.routs, c.tolerance, codes);
  Output out;
  if (c.machine == cam::Machine::Mill) {
    cam::ScriptResult r = cam::MillingRoutScript(c.routs, codes, c.passes);
    EXPECT_EQ(r.Error, cam::ScriptError::None);
    out.script = r.Text;
  } else {
    // The lathe script gets only the hold distance; depths come out as 0, as lathe_line.rs shows.
    out.script = cam::LatheRoutScript(c.routs, codes, c.passes.HoldZDistance);
  }
  out.program = cam::TranslateRoutScript(out.script, c.gcode, c.machine);
  return out;
}

// Binary mode keeps line endings as written, so the comparison really is byte for byte.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Compares with the golden file; a missing or different one gets the actual
// output written beside it.
void ExpectGolden(const std::string& file, const std::string& actual) {
  const fs::path golden = GoldenDir / file;
  const fs::path written = GoldenDir / (file + ".actual");
  // A match removes any .actual left by an earlier failing run, so only current mismatches leave
  // files behind.
  if (fs::exists(golden) && ReadText(golden) == actual) {
    fs::remove(written);
    return;
  }
  std::ofstream(written, std::ios::binary) << actual;
  // ADD_FAILURE does not stop the test, so a failing .rs still lets the .nc be compared and
  // written.
  ADD_FAILURE() << file << " differs from its golden copy (or has none); the output is in " << written;
}

// Lets gtest print a parameter by its name alone instead of dumping its bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class GoldenFiles : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenFiles, ScriptAndProgramByteForByte) {
  const GoldenCase& c = GetParam();
  // Export runs again in each test, so the cut check does not depend on the byte comparison
  // passing.
  const Output out = Export(c);
  ExpectGolden(c.name + ".rs", out.script);
  ExpectGolden(c.name + ".nc", out.program);
}

// Guards against arcs turning the wrong way, cuts below the asked depth, rapid
// moves through the work and drift between the elements.
TEST_P(GoldenFiles, CutsFollowEveryRoutAndStayWithinItsDepth) {
  const GoldenCase& c = GetParam();
  const Output out = Export(c);
  const bool lathe = c.machine == cam::Machine::Lathe;
  RoutExpectation e;
  e.routs = c.routs;
  e.cmPerUnit = c.gcode.CmPerUnit;
  e.lathe = lathe;
  // HoldZDistance is in cm; multiplying by ScriptUnitsPerCm gives the unit gap RoutPaths compares
  // against.
  e.holdUnits = c.passes.HoldZDistance * cam::ScriptUnitsPerCm;
  // With the Z origin at the clearance height the surface lies Clearance below it: 0.5 gives -0.5
  // cm, the Z-5.000000 mm in mill_line.nc.
  e.surfaceZ = c.gcode.ZOriginAtSurface != 0 ? 0.0 : -c.gcode.Clearance;
  if (c.gcode.FirstRoutLocation == 1 && !c.routs.empty()) {
    const cam::ScriptPoint s = cam::RoutStart(c.routs[0]);
    // Subtracting the first rout's start brings the routs to where the program puts them, starting
    // at the origin.
    e.shiftX = -s.x, e.shiftY = -s.y;
  }
  const ReplayResult replay = ReplayProgram(out.program, lathe, c.gcode.InvertXY);
  // On failure the whole program is printed, so the offending block can be found from the reported
  // point.
  EXPECT_EQ(CheckCuts(replay, e), "") << out.program;
}

// The name generator gives each instance its case name instead of an index.
INSTANTIATE_TEST_SUITE_P(Exports, GoldenFiles, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) { return info.param.name; });

// The replay turns arcs as a control does, worked out by hand here and not
// from any writer: a mill (G17) seen from +Z has X right and Y up, a lathe
// (G18) seen from +Y has Z right and X up, and G03 turns from the first of
// these axes toward the second. So the quarter circle about the origin from
// X10 Y0 to X0 Y10 (mill) or from Z10 X0 to Z0 X10 (lathe) is the short way
// round with G03 and the long way with G02, whichever words carry the
// drawing's x and y.
TEST(GCodeReplay, ArcsTurnAsTheControlsTurnThem) {
  struct Case {
    const char* program;
    bool lathe;
  } cases[] = {
      {"G21\nG90\nG00 X10 Y0\nG0%d X0 Y10 I-10 J0\n", false},
      {"G21\nG90\nG00 X0 Z10\nG0%d X10 Z0 I0 K-10\n", true},
  };
  for (const Case& c : cases) {
    for (int g : {2, 3}) {
      for (int invert : {0, 1}) {
        // 96 bytes holds the longer format once %d becomes one digit.
        char program[96];
        std::snprintf(program, sizeof program, c.program, g);
        SCOPED_TRACE(std::string(program) + " InvertXY " + std::to_string(invert));
        const ReplayResult r = ReplayProgram(program, c.lathe, invert);
        ASSERT_EQ(r.error, "");
        // G21 and G90 carry no axis words and make no move, so only the G00 and the arc remain.
        ASSERT_EQ(r.moves.size(), 2u);
        const ToolMove& arc = r.moves[1];
        // The start X10 Y0 plus I-10 J0 (or Z10 X0 plus K-10) puts the centre at the origin.
        EXPECT_NEAR(arc.cx, 0.0, 1e-12);
        EXPECT_NEAR(arc.cy, 0.0, 1e-12);
        // On the drawing's axes the short way runs counter-clockwise from
        // (1, 0) cm to (0, 1) cm, or clockwise when the axes are exchanged.
        const bool exchanged = invert == 1;
        // 10 mm times 0.1 is 1 cm; with the axes exchanged the drawing's x is the Y (or X) word,
        // which is 0 at the start.
        EXPECT_DOUBLE_EQ(arc.x0, exchanged ? 0.0 : 1.0);
        EXPECT_DOUBLE_EQ(arc.y1, exchanged ? 0.0 : 1.0);
        EXPECT_EQ(arc.counterClockwise, (g == 3) != exchanged);
      }
    }
  }
}

// The worked examples, block by block, so the golden copies cannot drift from them.
TEST(GoldenFiles, WorkedExamplesAsWritten) {
  // 0.2 cm is round(0.2 * 14400 / 2.54) = 1134 units, and 1134 * 25.4 / 14400 gives the Z-2.000250
  // mm plunge below the -5 mm surface; the rates 100, 50 and 20 show as F1000, F500 and F200.
  EXPECT_EQ(ReadText(GoldenDir / "mill_line.rs"), "0 0 m\n14400 0 r 0 1134\n");
  EXPECT_EQ(ReadText(GoldenDir / "mill_line.nc"),
            "G21\nG90\nF1000.000000\nG00 Z0.0\nM03 S12000\nG04 P2.0\nG00 X0.000000 Y0.000000\nG00 Z-5.000000\nG91\n"
            "F200.000000\nG01 Z-2.000250\nF500.000000\nG01 X25.400000 Y0.000000\nG90\nF1000.000000\nG00 Z0.0\nM05\n"
            "M02\n");
  // 2268 units is 0.4 cm and 2835 is 0.5 cm, so the square is walked once at each depth.
  EXPECT_EQ(ReadText(GoldenDir / "rs_square.rs"),
            "0 0 m\n14400 0 r 0 2268\n0 14400 r 0 2268\n-14400 0 r 0 2268\n0 -14400 r 0 2268\n"
            "14400 0 r 0 2835\n0 14400 r 0 2835\n-14400 0 r 0 2835\n0 -14400 r 0 2835\n");
  EXPECT_EQ(ReadText(GoldenDir / "lathe_line.rs"), "0 0 m\n14400 0 r 0 0\n");
  // On a lathe Z carries the drawing's x, so the one-inch line runs as Z25.400000 with no plunge.
  EXPECT_EQ(ReadText(GoldenDir / "lathe_line.nc"),
            "G21\nG61\nG90\nM03 S1000\nG04 P2.0\nG00 X0.000000 Z0.000000\nG91\nG01 X0.000000 Z25.400000\nG90\nM05\n"
            "M02\n");
}

}  // namespace
}  // namespace nembrix::testing
