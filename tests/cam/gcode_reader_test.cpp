// The G-code reader: our own golden programs read back into the routs they
// came from, lines in other programs' styles, duplicates and depths, and
// hostile input that must give a clear report and never crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <tuple>
#include <vector>

#include "cam/core/gcode_reader.h"
#include "cam/core/gcode_words.h"
#include "model/core/convcl.h"
#include "tests/cam/cam_records.h"
#include "texts/GCodeImportTexts.h"

namespace nembrix::testing {
namespace {

namespace fs = std::filesystem;
using cam::LineMark;
const fs::path GoldenDir = fs::path(NEMBRIX_FIXTURES_DIR).parent_path() / "cam" / "golden";

constexpr int32_t Inch = 14400;
constexpr int32_t Deg90 = 324000;

cam::GCodeImport Read(const std::string& program, int32_t maxObjects = Capacity) {
  return cam::ReadGCodeProgram(program, {0.3175, maxObjects});
}

std::string GoldenProgram(const std::string& name) {
  std::ifstream in(GoldenDir / (name + ".nc"), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Positions within a machine unit of rounding, angles within two
// 1/3600 degree, depths within two units.
void ExpectSameElements(const std::vector<DrawingObject>& actual, const std::vector<DrawingObject>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t k = 0; k < actual.size(); ++k) {
    const DrawingObject &a = actual[k], &e = expected[k];
    SCOPED_TRACE("element " + std::to_string(k));
    EXPECT_EQ(a.Type, e.Type);
    for (auto f : {&DrawingObject::X1, &DrawingObject::Y1, &DrawingObject::X2, &DrawingObject::Y2})
      EXPECT_LE(std::abs(a.*f - e.*f), 1) << a.*f << " vs " << e.*f;
    if (e.Type == Circle) {
      for (auto f : {&DrawingObject::X3, &DrawingObject::Y3, &DrawingObject::Radius})
        EXPECT_LE(std::abs(a.*f - e.*f), 1) << a.*f << " vs " << e.*f;
      EXPECT_LE(std::abs(a.StartAngle - e.StartAngle), 2) << a.StartAngle << " vs " << e.StartAngle;
      EXPECT_LE(std::abs(a.EndAngle - e.EndAngle), 2) << a.EndAngle << " vs " << e.EndAngle;
    }
    EXPECT_NEAR(a.Depth, e.Depth, 2 / 5669.29) ;
  }
}

// The object of a rout element: an arc entered clockwise has its ends and
// angles exchanged back, so every stored arc runs counter-clockwise.
DrawingObject ObjectOf(DrawingObject r) {
  if (r.Type == Circle && r.StartAngle > r.EndAngle) {
    std::swap(r.X1, r.X2), std::swap(r.Y1, r.Y2);
    std::swap(r.StartAngle, r.EndAngle);
  }
  return r;
}

struct RoundTrip {
  std::string name;
  std::vector<DrawingObject> routs;  // as the program's rout elements, moved and turned as written
};

std::vector<DrawingObject> Square(double depth) {
  return {LineRout(0, 0, Inch, 0, depth), LineRout(Inch, 0, Inch, Inch, depth), LineRout(Inch, Inch, 0, Inch, depth),
          LineRout(0, Inch, 0, 0, depth)};
}

// The routs of the golden programs (tests/cam/golden_test.cpp builds them
// from the same elements). Passes of a multi-pass cut come back as one
// element at the deepest pass.
std::vector<RoundTrip> RoundTrips() {
  const std::vector<DrawingObject> line = {LineRout(0, 0, Inch, 0, 0.2)};
  return {
      {"mill_line", line},
      {"mill_line_numbers", line},
      {"mill_line_feed_same_line", line},
      {"mill_line_z_origin_surface", line},
      {"mill_line_imperial", line},
      {"mill_line_short_style", line},
      {"mill_line_no_feed", line},
      {"mill_line_rates_zero", line},
      {"mill_spindle_reverse", line},
      {"mill_surface_cut_after_move", {LineRout(0, 0, Inch, 0, 0.0)}},
      {"mill_two_lines_same_depth", {LineRout(0, 0, Inch, 0, 0.2), LineRout(Inch, 0, Inch, Inch, 0.2)}},
      {"mill_closed_contour_replay", Square(0.5)},
      {"mill_first_rout_location", {LineRout(0, 0, 0, Inch, 0.2), LineRout(Inch, 0, 2 * Inch, 0, 0.2)}},
      {"mill_arc", {ArcRout(Inch, Inch, Inch, 0, Deg90, 0.2)}},
      {"mill_arc_reversed", {ArcRout(Inch, Inch, Inch, Deg90, 0, 0.2)}},
      // Exchanged axes mirror the arc about x = y, which reverses its turn.
      {"mill_arc_invert_xy", {ArcRout(Inch, Inch, Inch, Deg90, 0, 0.2)}},
      {"mill_arc_reversed_invert_xy", {ArcRout(Inch, Inch, Inch, 0, Deg90, 0.2)}},
      {"rs_square", Square(0.5)},
      {"rs_square_peck", Square(0.5)},
      {"rs_square_chain", Square(0.5)},
      {"rs_contour_finish_limit_0", Square(1.0)},
      {"rs_contour_finish_limit_1", Square(1.0)},
      {"rs_depths_differ", {LineRout(0, 0, Inch, 0, 0.5), LineRout(Inch, 0, 2 * Inch, 0, 0.51)}},
      {"rs_never_continuous", {LineRout(0, 0, Inch, 0, 0.3), LineRout(Inch, 0, 2 * Inch, 0, 0.3)}},
      {"rs_arc_then_line", {ArcRout(Inch, Inch, Inch, 0, Deg90, 0.3), LineRout(Inch, 2 * Inch, 0, 2 * Inch, 0.3)}},
      {"rs_shallow_group", {LineRout(0, 0, Inch, 0, 0.2), LineRout(Inch, 0, Inch, Inch, 0.3)}},
  };
}

void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.name; }

class GoldenReadBack : public ::testing::TestWithParam<RoundTrip> {};

// Guards against a reader that drops words of our own style ("G0 Z5", modal
// blocks), turns arcs the wrong way or loses depth across passes.
TEST_P(GoldenReadBack, GivesBackTheRoutElements) {
  const RoundTrip& c = GetParam();
  const std::string program = GoldenProgram(c.name);
  ASSERT_FALSE(program.empty()) << c.name << ".nc is missing";
  const cam::GCodeImport read = Read(program);
  EXPECT_FALSE(read.Full);
  ExpectSameElements(read.Routs, c.routs);
  std::vector<DrawingObject> objects;
  for (const DrawingObject& r : c.routs) objects.push_back(ObjectOf(r));
  ExpectSameElements(read.Objects, objects);
}

INSTANTIATE_TEST_SUITE_P(OurPrograms, GoldenReadBack, ::testing::ValuesIn(RoundTrips()),
                         [](const auto& info) { return info.param.name; });

// ---- other programs' styles

constexpr int32_t Mm10 = 5669, Mm5 = 2835;

struct StyleCase {
  std::string name;
  std::string program;
  std::vector<DrawingObject> routs;
};

void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.name; }

std::vector<StyleCase> StyleCases() {
  return {
      {"CompactWords", "G90\nG1X10Y0\n", {LineRout(0, 0, Mm10, 0, 0)}},
      {"LowerCaseZeroPadded", "g90\ng01 x10 y5\n", {LineRout(0, 0, Mm10, Mm5, 0)}},
      {"LineNumbersAndProgramMarks", "%\nO1000\nN10 G90 G00 X0 Y0\nN20 G01 X10 Y0 F500\nM30\n%\n",
       {LineRout(0, 0, Mm10, 0, 0)}},
      {"CommentsOfBothKinds", "G90 (cut to X99 Y99)\nG1 X10 ; then Y50\n(G1 X99) G1 Y10\n",
       {LineRout(0, 0, Mm10, 0, 0), LineRout(Mm10, 0, Mm10, Mm10, 0)}},
      // A comment left open ends with its line, as controls read it: the
      // next line is a block again.
      {"OpenCommentEndsWithItsLine", "G90 G1 X10 (to the corner\nG1 Y10\n(no close either\nX0\n",
       {LineRout(0, 0, Mm10, 0, 0), LineRout(Mm10, 0, Mm10, Mm10, 0), LineRout(Mm10, Mm10, 0, Mm10, 0)}},
      {"ModalLinearMotion", "G90 G1 X10\nY10\nX0\n",
       {LineRout(0, 0, Mm10, 0, 0), LineRout(Mm10, 0, Mm10, Mm10, 0), LineRout(Mm10, Mm10, 0, Mm10, 0)}},
      // A program starts in absolute mode, as controls start: without G90 the
      // same target twice is one line.
      {"AbsoluteFromTheStart", "G01 X10 Y0\nG01 X10 Y0\n", {LineRout(0, 0, Mm10, 0, 0)}},
      {"IncrementalAfterG91", "G91\nG01 X10 Y0\nG01 X10 Y0\n",
       {LineRout(0, 0, Mm10, 0, 0), LineRout(Mm10, 0, 11339, 0, 0)}},
      {"InchMode", "G20 G90\nG1 X1 Y0\n", {LineRout(0, 0, Inch, 0, 0)}},
      {"DepthFromLastRapidZ", "G90\nG0 Z5\nG1 Z-1\nG1 X10\n", {LineRout(0, 0, Mm10, 0, 0.6)}},
      {"PlungeDeepensLaterCuts", "G1 Z-2\nG1 X10\n", {LineRout(0, 0, Mm10, 0, 1134 / 5669.29)}},
      {"ArcCounterClockwiseIJ", "G90 G0 X10 Y0\nG3 X0 Y10 I-10 J0\n", {ArcRout(0, 0, Mm10, 0, Deg90, 0)}},
      {"ArcClockwiseIJ", "G90 G0 X0 Y10\nG2 X10 Y0 I0 J-10\n", {ArcRout(0, 0, Mm10, Deg90, 0, 0)}},
      {"ArcR", "G90 G0 X10 Y0\nG03 X0 Y10 R10\n", {ArcRout(0, 0, Mm10, 0, Deg90, 0)}},
      {"ArcRLongWay", "G90 G0 X10 Y0\nG3 X0 Y10 R-10\n", {ArcRout(Mm10, Mm10, Mm10, -Deg90, 2 * Deg90, 0)}},
      {"ArcRHalfCircle", "G2 X10 Y0 R5\n", {ArcRout(Mm5, 0, Mm5, 2 * Deg90, 0, 0)}},
      {"ModalArcs", "G90 G0 X10 Y0\nG3 X0 Y10 I-10 J0\nX-10 Y0 I0 J-10\n",
       {ArcRout(0, 0, Mm10, 0, Deg90, 0), ArcRout(0, 0, Mm10, Deg90, 2 * Deg90, 0)}},
      {"FullCircle", "G90 G0 X10 Y0\nG2 I-10 J0\n", {ArcRout(0, 0, Mm10, 0, -4 * Deg90, 0)}},
      {"IncrementalArcThenLine", "G91\nG2 X10 Y0 I5 J0\nG1 X0 Y10\n",
       {ArcRout(Mm5, 0, Mm5, 2 * Deg90, 0, 0), LineRout(Mm10, 0, Mm10, Mm10, 0)}},
      {"SpacedWordsAndSigns", "G 90\nG 01 X +10 Y -5.\n", {LineRout(0, 0, Mm10, -Mm5, 0)}},
      {"SetPositionIsNotAMove", "G90 G1 X10\nG92 X0 Y0\nY10\n", {LineRout(0, 0, Mm10, 0, 0), LineRout(Mm10, 0, Mm10, Mm10, 0)}},
  };
}

class OtherStyles : public ::testing::TestWithParam<StyleCase> {};

TEST_P(OtherStyles, ReadIntoTheirElements) {
  const cam::GCodeImport read = Read(GetParam().program);
  ExpectSameElements(read.Routs, GetParam().routs);
}

INSTANTIATE_TEST_SUITE_P(Lines, OtherStyles, ::testing::ValuesIn(StyleCases()),
                         [](const auto& info) { return info.param.name; });

// ---- what the report says of each line

TEST(GCodeReader, MarksNewAndDuplicateCutsAndKeepsTheDeeperOne) {
  const cam::GCodeImport read = Read(
      "G90 G0 Z0\n"
      "G1 Z-1\n"
      "G1 X10\n"
      "G0 Z0\nG0 X0\nG1 Z-2\n"
      "G1 X10\n"
      "G0 X0 Y10\nG2 X10 Y0 I0 J-10\nG0 X0 Y10\nG2 X10 Y0 I0 J-10\n"
      "G0 X20 Y0\nG3 X10 Y10 I-10 J0\nG0 X20 Y0\nG3 X10 Y10 I-10 J0\n");
  ASSERT_EQ(read.Objects.size(), 3u);
  EXPECT_NEAR(read.Objects[0].Depth, 0.2, 1e-3);
  EXPECT_NEAR(read.Routs[0].Depth, 0.2, 1e-3);
  const std::vector<LineMark> marks = {
      LineMark::Nothing, LineMark::Nothing, LineMark::Linear, LineMark::Nothing, LineMark::Nothing,
      LineMark::Nothing, LineMark::DuplicateLinear, LineMark::Nothing, LineMark::ArcClockwise, LineMark::Nothing,
      LineMark::DuplicateArcClockwise, LineMark::Nothing, LineMark::ArcCounterClockwise, LineMark::Nothing,
      LineMark::DuplicateArcCounterClockwise};
  EXPECT_EQ(read.Marks, marks);
  // The clockwise arc is stored counter-clockwise from 0 to 90 degrees.
  EXPECT_EQ(read.Objects[1].StartAngle, 0);
  EXPECT_EQ(read.Objects[1].EndAngle, Deg90);
}

// Drilling cycles were read as cuts from hole to hole. Each block of a cycle
// is one hole at the cycle's Z (a point), R and Z carry to the next block,
// incremental R counts from the starting height and Z from R, the same hole
// deeper deepens the first, and G80 or a motion word ends the cycle.
TEST(GCodeReader, DrillingCyclesMakeHolesAndCutNothingBetween) {
  const cam::GCodeImport read = Read(
      "G21 G90 G0 Z5\n"
      "G0 X0 Y0\n"
      "G83 X10 Y0 Z-2 R1 Q1\n"     // hole at depth 0.7 cm below Z5
      "X20 G99\n"                  // same depth
      "X10 Z-4\n"                  // the first hole again, deeper
      "G80\n"
      "X50\n"                      // no motion after G80: nothing
      "G91 G81 X5 Y5 Z-6 R-4\n"    // from (10, 0) at Z1 (G99 left the tool at R): R at -3, bottom -9
      "G73 X5\n"                   // another cycle: same R and Z, 5 further
      "G90 G1 X0 Y0\n");           // a motion ends the cycle and cuts
  using M = LineMark;
  EXPECT_EQ(read.Marks, (std::vector<M>{M::Nothing, M::Nothing, M::Hole, M::Hole, M::DuplicateHole, M::Nothing,
                                        M::Nothing, M::Hole, M::Hole, M::Linear}));
  ASSERT_EQ(read.Objects.size(), 5u);
  const int32_t Mm15 = 8504, Mm20 = 11339;
  struct Hole {
    int32_t x, y;
    double depth;
  };
  const Hole holes[] = {{Mm10, 0, 0.9}, {Mm20, 0, 0.7}, {Mm15, Mm5, 1.4}, {Mm20, Mm5, 1.4}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const DrawingObject& p = read.Objects[size_t(k)];
    EXPECT_EQ(p.Type, Point);
    EXPECT_EQ(p.X1, holes[k].x);
    EXPECT_EQ(p.Y1, holes[k].y);
    EXPECT_EQ(p.X2, p.X1);
    EXPECT_EQ(p.Y2, p.Y1);
    EXPECT_NEAR(p.Depth, holes[k].depth, 1e-4);
    EXPECT_EQ(read.Routs[size_t(k)], p);
  }
  ExpectSameElements({read.Routs[4]}, {LineRout(Mm20, Mm5, 0, 0, 0.8)});  // cut at the R height, Z-3
}

TEST(GCodeReader, ReportRepeatsEveryLineBehindItsMarking) {
  const std::string program = "G90\r\nG1 X10\r\nG1 X10\rG1 X0\n(bin\x01" "ary)";
  const cam::GCodeImport read = Read(program);
  const std::string report = cam::GCodeImportReport("/tmp/part.nc", program, read);
  const std::string expected =
      "Nembrix Report for Imported G-Code file :\n/tmp/part.nc\n\n"
      "A marking is placed before each g-code line. The meaning of the marking is as follow:\n\n"
      "------   =  This g-code block do not translate into a construction element.\n"
      "LINEAR   =  This linear interpolation g-code block translates into a linear construction element.\n"
      "ARC CW   =  This clock wise interpolation g-code block translates into an arc construction element.\n"
      "ARC CCW  =  This counter clock wise interpolation g-code block translates into an arc construction element.\n"
      "****LIN  =  This duplicate linear interpolation g-code block do not translate into a construction element.\n"
      "****ACW  =  This duplicate clock wise interpolation g-code block do not translate into a construction "
      "element.\n"
      "***ACCW  =  This duplicate counter clock wise interpolation g-code block do not translate into a "
      "construction element.\n\n"
      "------- G90\n"
      "LINEAR  G1 X10\n"
      "------- G1 X10\n"
      "LINEAR  G1 X0\n"
      "------- (bin?ary)\n";
  EXPECT_EQ(report, expected);
}

// ---- what the reader does not follow

using cam::Unfollowed;

// Words the reader follows, or that change nothing of the drawing, are not
// counted: a program number, the modes the reader assumes, the first work
// system chosen before any move, an origin named where the tool already is,
// a plane with no arc in it, a repeat count of one, words in comments.
TEST(GCodeReader, WhatChangesNothingIsNotCounted) {
  const char* programs[] = {
      "%\nO1234 (PART)\nG17 G40 G49 G80 G90 G94 G15\nG1 X10\n%\n",
      "G54\nG1 X10\nG54\nG1 Y10\n",
      "G55 G90\nG1 X10\n",
      "G92 X0 Y0 Z0\nG1 X10\nG92 X10 Y0\nG1 Y10\n",
      "G52 X0 Y0\nG1 X10\n",
      "G18\nG1 X10 Z-1\nG17\nG2 X0 Y0 R5\n",
      "G10 L1 P1 R3\nG10 L10 P1 Z5\nG1 X10 L1\n",
      "G81 X10 Y10 Z-2 R1 K1\nG80\n",
      "M3 S1000\nG1 X10 (#1 [x] O100 sub)\nG1 Y10 ; #1 [x] @5\nM5\nM30\n",
  };
  for (const char* program : programs) {
    SCOPED_TRACE(program);
    const cam::GCodeImport read = Read(program);
    EXPECT_TRUE(read.FollowedAll());
    EXPECT_TRUE(read.UnreadLines.empty());
    EXPECT_FALSE(read.Objects.empty());
  }
}

// Each kind counts its lines and keeps its first one (counted from 1); a
// line that made nothing is an unread line, a line that made an object is
// not.
TEST(GCodeReader, CountsWhatItDoesNotFollowByKindWithTheFirstLine) {
  const cam::GCodeImport read = Read(
      "G90 G1 X10\n"           // 1
      "G55\n"                  // 2 another work system after a move
      "G92 X5\n"               // 3 names the tool's known place: followed, not counted
      "G10 L2 P1 X0 Y0\n"      // 4 sets a work system's origin
      "G52 X5\n"               // 5 a local offset
      "G54.1 P2\n"             // 6 another work system again
      "G41.1 D3 G1 X20\n"      // 7 compensation, on a cut
      "G1 X@5 ^30\n"           // 8 polar words
      "G19 G3 Y5 Z0 J2.5 K0\n"  // 9 an arc in the YZ plane
      "G17 G81 X30 Y0 Z-1 R1 K3\n"  // 10 holes repeated
      "G80\n"
      "M98 P200\n"             // 12 a subprogram's call
      "O<square> call\n"       // 13 a named subroutine
      "G1 X40 L2\n");          // 14 repeated cut
  auto expect = [&](Unfollowed kind, int64_t lines, size_t first) {
    SCOPED_TRACE(int(kind));
    EXPECT_EQ(read.Of(kind).Lines, lines);
    EXPECT_EQ(read.Of(kind).FirstLine, first);
  };
  expect(Unfollowed::CoordinateOffsets, 4, 2);
  expect(Unfollowed::CutterCompensation, 1, 7);
  expect(Unfollowed::Polar, 1, 8);
  expect(Unfollowed::OtherPlaneArcs, 1, 9);
  expect(Unfollowed::RepeatCounts, 2, 10);
  expect(Unfollowed::Subroutines, 2, 12);
  for (Unfollowed kind : {Unfollowed::Variables, Unfollowed::Expressions, Unfollowed::OtherCycles,
                          Unfollowed::ArcsWithoutCircle, Unfollowed::ArcEndsOffCircle, Unfollowed::OutOfRange,
                          Unfollowed::AxisWordsWithoutMotion, Unfollowed::TwoOnOneLine, Unfollowed::ArcTurns,
                          Unfollowed::TooLong, Unfollowed::Unreadable})
    expect(kind, 0, 0);
  // Every word of the program belongs to a kind: none is named on its own.
  EXPECT_TRUE(read.Words.empty());
  EXPECT_EQ(read.UnreadLines, (std::vector<size_t>{1, 3, 4, 5, 7, 8, 11, 12}));
  using M = LineMark;
  EXPECT_EQ(read.Marks, (std::vector<M>{M::Linear, M::Nothing, M::Nothing, M::Nothing, M::Nothing, M::Nothing,
                                        M::Linear, M::Nothing, M::Nothing, M::Hole, M::Nothing, M::Nothing, M::Nothing,
                                        M::Linear}));
  EXPECT_FALSE(read.FollowedAll());
  const std::string report = cam::GCodeImportReport("p.nc", "G90 G1 X10\nG55\n", Read("G90 G1 X10\nG1 X1\nG55\n"));
  EXPECT_NE(report.find("\nLINEAR  G90 G1 X10\nLINEAR  G55\n"), std::string::npos);
}

// Words drawn at random from the codes and letters on neither of the
// reader's tables, one to three a line on lines that cut: each is named by
// the word, with its count of lines and its first line, in the order of
// first lines, and the cuts are made as if the words were not there (a G
// code on no table leaves the tool where it was; the letters on the line of
// such a code are its own, and only the code is named). The known codes are
// listed here apart from the reader's tables, so that a code the tables
// lose or gain by mistake shows.
TEST(GCodeReader, EveryWordOnNoTableIsNamed) {
  const std::set<int> knownG = {0,   10,  20,  30,  40,  70,  80,  100, 150, 160, 170, 180, 190, 200, 210, 280,
                                281, 300, 301, 400, 410, 411, 420, 421, 430, 490, 520, 530, 540, 541, 550, 560,
                                570, 580, 590, 591, 592, 593, 610, 611, 640, 650, 660, 670, 690, 700, 710, 720,
                                730, 740, 750, 760, 800, 810, 820, 830, 840, 850, 860, 870, 880, 890, 900, 901,
                                910, 911, 920, 921, 922, 923, 930, 940, 950, 960, 970, 980, 990};
  const std::set<int> knownM = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 30, 98, 99};
  const std::string knownLetters = "GMNFSTHDOXYZIJKRPQL";
  std::mt19937 random(4217);
  auto pick = [&](int below) { return int(random() % unsigned(below)); };
  // A word on no table, as written, and its name in the box.
  auto draw = [&]() -> std::pair<std::string, std::string> {
    switch (pick(4)) {
      case 0: {  // a G code in tenths, written with or without leading zeros
        int t;
        do t = pick(10000);
        while (t < 1000 && knownG.count(t));
        const std::string whole = std::to_string(t / 10), tenth = std::to_string(t % 10);
        const std::string name = "G" + whole + (t % 10 ? "." + tenth : "");
        return {(pick(2) ? "g0" : "G") + whole + (t % 10 ? "." + tenth : pick(2) ? ".0" : ""), name};
      }
      case 1: {  // an M code
        int c;
        do c = pick(1000);
        while (knownM.count(c));
        return {"M" + std::string(pick(2) ? "0" : "") + std::to_string(c), "M" + std::to_string(c)};
      }
      case 2: {  // a code with hundredths, which no control has
        const int c = pick(100), h = 1 + pick(9);
        const std::string name = std::string(pick(2) ? "G" : "M") + std::to_string(c) + ".0" + std::to_string(h);
        return {name, name};
      }
      default: {  // a letter on no table, in either case
        char letter;
        do letter = char('A' + pick(26));
        while (knownLetters.find(letter) != std::string::npos);
        const std::string value = std::to_string(pick(200) - 100) + "." + std::to_string(pick(10));
        return {std::string(1, pick(2) ? letter : char(letter | 0x20)) + value, std::string(1, letter)};
      }
    }
  };
  std::string program = "G90 G0 X0 Y0\nG1 Z-1\n";
  std::map<std::string, std::pair<int64_t, size_t>> expected;  // name: lines, first line
  std::vector<DrawingObject> routs;
  int32_t x = 0;
  for (size_t line = 3; line <= 402; ++line) {
    std::set<std::string> names;
    std::string words;
    bool codeG = false, code = false;
    for (int k = 0, n = 1 + pick(3); k < n; ++k) {
      const auto [word, name] = draw();
      words += " " + word;
      names.insert(name);
      codeG |= name[0] == 'G' && name.size() > 1;
      code |= name.size() > 1;
    }
    if (code) std::erase_if(names, [](const std::string& name) { return name.size() == 1; });
    program += "G1 X" + std::to_string(line) + words + "\n";
    if (!codeG) {
      routs.push_back(LineRout(x, 0, RoundHalfAway(line * 14400 / 25.4), 0, 0.1));
      x = routs.back().X2;
    }
    for (const std::string& name : names) {
      auto [at, added] = expected.try_emplace(name, 0, line);
      ++at->second.first;
    }
  }
  const cam::GCodeImport read = Read(program);
  ExpectSameElements(read.Routs, routs);
  for (const cam::UnfollowedLines& kind : read.NotFollowed) EXPECT_EQ(kind.Lines, 0);
  ASSERT_EQ(read.Words.size(), expected.size());
  size_t previous = 0;
  for (const cam::UnfollowedWord& w : read.Words) {
    SCOPED_TRACE(w.Word);
    ASSERT_TRUE(expected.count(w.Word));
    EXPECT_EQ(w.Lines, expected[w.Word].first);
    EXPECT_EQ(w.FirstLine, expected[w.Word].second);
    EXPECT_GE(w.FirstLine, previous);
    previous = w.FirstLine;
  }
  // The box names the first words one by one and counts the others together.
  std::vector<GCodeWordLines> words;
  for (const cam::UnfollowedWord& w : read.Words) words.push_back({w.Word, w.Lines, w.FirstLine});
  ASSERT_GT(words.size(), GCodeWordsNamed);
  const std::string box = GCodeImportClosingText(false, {}, {words, 0}, false, 0);
  size_t named = 0;
  for (size_t at = box.find("\n- the word "); at != std::string::npos; at = box.find("\n- the word ", at + 1)) ++named;
  EXPECT_EQ(named, GCodeWordsNamed);
  EXPECT_NE(box.find("\n- " + std::to_string(words.size() - GCodeWordsNamed) + " other words, the first at line " +
                     std::to_string(words[GCodeWordsNamed].FirstLine)),
            std::string::npos)
      << box;
}

// A line that names a word and still cuts made its object: it is no unread
// line (the letter was named before the cut was made, and the line was kept
// among the unread ones).
TEST(GCodeReader, LineThatCutsIsNoUnreadLineForTheWordItNames) {
  const cam::GCodeImport read = Read("G1 X10 P5\nG68 X5 Y5 R45\nG1 Y10 A3\n");
  EXPECT_EQ(read.Marks, (std::vector<LineMark>{LineMark::Linear, LineMark::Nothing, LineMark::Linear}));
  EXPECT_EQ(read.UnreadLines, (std::vector<size_t>{1}));
  ASSERT_EQ(read.Words.size(), 3u);
  EXPECT_EQ(read.Words[0].Word, "P");
  EXPECT_EQ(read.Words[1].Word, "G68");
  EXPECT_EQ(read.Words[2].Word, "A");
}

// The programmed end of a move is where the next one starts. An arc whose
// end is written a hair off its circle (to a few decimals) ends at its
// programmed end; one whose end is far off ends on its circle at the end's
// heading, is counted, and the next move still starts at the programmed end,
// as a control goes on from there. A block that goes back to its own start
// is a full circle, also when its end is a hair from it.
TEST(GCodeReader, MovesStartWhereTheLastOneWasProgrammedToEnd) {
  // I3.535: the end is 0.8 machine units off the circle.
  const cam::GCodeImport hair = Read("G0 X60.123 Y5.456\nG3 X67.195 Y12.528 I3.535 J3.536\nG1 X80\n");
  ASSERT_EQ(hair.Routs.size(), 2u);
  EXPECT_EQ(hair.Routs[0].X2, 38095);
  EXPECT_EQ(hair.Routs[0].Y2, 7102);
  EXPECT_EQ(hair.Routs[1].X1, 38095);
  EXPECT_EQ(hair.Routs[1].Y1, 7102);
  EXPECT_EQ(hair.Routs[1].Y2, 7102);
  EXPECT_TRUE(hair.FollowedAll());

  const cam::GCodeImport far = Read("G90 G1 X10\nG3 X20 Y5 I5 J0\nG1 X30\n");
  ASSERT_EQ(far.Routs.size(), 3u);
  EXPECT_EQ(far.Of(Unfollowed::ArcEndsOffCircle).Lines, 1);
  EXPECT_EQ(far.Of(Unfollowed::ArcEndsOffCircle).FirstLine, 2u);
  // On the circle of radius 5 mm about (15, 0), at 45 degrees.
  ExpectSameElements({far.Routs[1]}, {ArcRout(8504, 0, Mm5, -2 * Deg90, Deg90 / 2, 0)});
  ExpectSameElements({far.Routs[2]}, {LineRout(11339, Mm5, 17008, Mm5, 0)});

  const cam::GCodeImport incremental = Read("G91 G3 X-10 Y10 I-10 J0\nG1 X0.0001 Y5\nG2 X0.0001 I0 J-5\n");
  ASSERT_EQ(incremental.Routs.size(), 3u);
  EXPECT_EQ(incremental.Routs[1].X1, -Mm10);
  EXPECT_EQ(incremental.Routs[1].Y1, Mm10);
  const DrawingObject& circle = incremental.Routs[2];
  EXPECT_EQ(circle.StartAngle - circle.EndAngle, 4 * Deg90);
  EXPECT_EQ(circle.X1, circle.X2);
  EXPECT_EQ(circle.Y1, circle.Y2);
  EXPECT_TRUE(incremental.FollowedAll());
}

// ---- numbers, lines and duplicates at any size

// A number must read as the double nearest its decimal value, however many
// digits it is written with: a conversion one bit off moves an end that lies
// half a machine unit from a whole one to the other side. Each X below, in
// inches, is an odd multiple of 0.0003125 inch, which is an odd number of half
// units; the ends must round as the exact conversion of the same text rounds.
TEST(GCodeReader, NumbersReadAsTheirNearestDoubleInAnyForm) {
  std::vector<std::string> texts;
  for (int m = 1; m < 4000; m += 2) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.7f", m * 0.0003125);
    texts.push_back(digits);
  }
  // Forms past what a machine writes: more than 19 digits, more than 22
  // decimals, more than a double's 53 bits of digits, leading zeros, signs.
  for (const char* text : {"0.000312500000000000000000000", "0000000000000000000000.0003125", "+1.2496875",
                           "0.9007199254740993", "12.49687500000000001", "0.0003125000000000000000001", "1.", ".0009375",
                           "-0.0"})
    texts.push_back(text);
  std::string program = "G20 G90\n";
  for (const std::string& text : texts) program += "G1 X" + text + "\nG0 X0\n";
  const cam::GCodeImport read = Read(program);
  ASSERT_EQ(read.Marks.size(), 1 + 2 * texts.size());
  std::vector<int32_t> ends;  // of the lines made, in order
  for (size_t n = 0; n < texts.size(); ++n) {
    SCOPED_TRACE(texts[n]);
    double exact = 0;
    const std::string& text = texts[n];
    const size_t sign = text[0] == '+' || text[0] == '-' ? 1 : 0;
    ASSERT_EQ(std::from_chars(text.data() + sign, text.data() + text.size(), exact, std::chars_format::fixed).ec,
              std::errc());
    if (text[0] == '-') exact = -exact;
    const int32_t end = RoundHalfAway(exact * Inch);
    const bool seen = std::find(ends.begin(), ends.end(), end) != ends.end();
    // No line where the tool does not move.
    EXPECT_EQ(read.Marks[1 + 2 * n],
              end == 0 ? LineMark::Nothing : seen ? LineMark::DuplicateLinear : LineMark::Linear);
    if (end == 0 || seen) continue;
    ends.push_back(end);
    ASSERT_LE(ends.size(), read.Objects.size());
    EXPECT_EQ(read.Objects[ends.size() - 1].X2, end) << std::hexfloat << exact;
  }
  EXPECT_EQ(ends.size(), read.Objects.size());
}

// Line ends at every place in a line, so that a scanner taking several
// characters at a time meets each kind of end (and "\r\n" split across its
// steps) at every position of a step.
TEST(GCodeReader, LinesEndAtEveryPlaceWithEveryKindOfEnd) {
  for (const std::string end : {"\n", "\r", "\r\n"})
    for (size_t pad = 0; pad < 40; ++pad) {
      SCOPED_TRACE("end " + std::to_string(end.size()) + " pad " + std::to_string(pad));
      const std::string blank(pad, ' ');
      const std::string program = blank + "G90 G1 X1" + end + blank + "X2" + end + end + blank + "X3";
      EXPECT_EQ(cam::CountProgramLines(program), 4u);
      EXPECT_EQ(cam::CountProgramLines(program + end), 4u);
      const cam::GCodeImport read = Read(program);
      EXPECT_EQ(read.Marks,
                (std::vector<LineMark>{LineMark::Linear, LineMark::Linear, LineMark::Nothing, LineMark::Linear}));
    }
}

// The count of lines made before reading, sixteen characters a step, is the
// count the lines are read by: the reader marks each line by it. Random runs
// of line ends and other characters, "\r\n" split at every place of a step.
TEST(GCodeReader, LineCountIsTheCountOfLinesRead) {
  std::mt19937 random(77);
  for (int k = 0; k < 2000; ++k) {
    std::string text(k % 100 == 0 ? 5000 + random() % 100 : random() % 70, 'x');  // some past 255 steps
    for (char& c : text) c = "\r\nx"[random() % 3];
    cam::ProgramLines lines(text);
    std::string_view line;
    size_t read = 0;
    while (lines.Next(line)) ++read;
    ASSERT_EQ(cam::CountProgramLines(text), read) << ::testing::PrintToString(text);
  }
}

// A program of thousands of objects cut again in passes that take them in
// order, backwards, by halves and mixed with new ones: each cut is new or a
// duplicate exactly as a plain list of the objects read so far says, and
// every object keeps the depth of its deepest cut.
TEST(GCodeReader, FindsDuplicatesAmongThousandsInAnyOrder) {
  constexpr int kSegments = 3000;
  // Segment s joins two points of a 60 x 60 grid of millimetres.
  auto segment = [](int s) {
    return std::tuple<int, int, int, int>{s % 60, (s / 60) % 60, (s * 7) % 60, (s * 13 + 1) % 60};
  };
  std::vector<std::vector<int>> passes(5);
  for (int s = 0; s < kSegments; ++s) passes[0].push_back(s);
  for (int s = kSegments - 1; s >= 0; --s) passes[1].push_back(s);
  for (int s = 0; s < kSegments; s += 2) passes[2].push_back(s);
  for (int s = 0; s < kSegments; ++s) passes[3].push_back((s * 7919) % (kSegments + 500));  // new ones too
  for (int s = kSegments + 499; s >= 0; s -= 3) passes[4].push_back(s);
  std::string program = "G21 G90 G0 Z0\n";
  std::map<std::tuple<int, int, int, int>, double> deepest;
  std::vector<LineMark> expected = {LineMark::Nothing};
  std::vector<std::tuple<int, int, int, int>> order;
  for (size_t p = 0; p < passes.size(); ++p) {
    const int depth = int(p % 3) + 1;  // 1, 2, 3, 1, 2 mm
    for (int s : passes[p]) {
      const auto [x1, y1, x2, y2] = segment(s);
      program += "G0 X" + std::to_string(x1) + " Y" + std::to_string(y1) + "\nG1 Z-" + std::to_string(depth) +
                 "\nG1 X" + std::to_string(x2) + " Y" + std::to_string(y2) + "\nG0 Z0\n";
      // A segment that starts where it ends is a plunge, a zero move and the
      // way back up: a hole, marked on the plunge.
      const bool hole = x1 == x2 && y1 == y2;
      const auto found = deepest.find(segment(s));
      const bool isNew = found == deepest.end();
      const LineMark made = hole ? (isNew ? LineMark::Hole : LineMark::DuplicateHole)
                                 : (isNew ? LineMark::Linear : LineMark::DuplicateLinear);
      if (hole) expected.insert(expected.end(), {LineMark::Nothing, made, LineMark::Nothing, LineMark::Nothing});
      else expected.insert(expected.end(), {LineMark::Nothing, LineMark::Nothing, made, LineMark::Nothing});
      if (found == deepest.end()) {
        deepest[segment(s)] = depth / 10.0;
        order.push_back(segment(s));
      } else {
        found->second = std::max(found->second, depth / 10.0);
      }
    }
  }
  const cam::GCodeImport read = Read(program);
  EXPECT_EQ(read.Marks, expected);
  ASSERT_EQ(read.Objects.size(), order.size());
  const double unitsPerMm = 14400 / 25.4;
  for (size_t k = 0; k < order.size(); ++k) {
    const auto [x1, y1, x2, y2] = order[k];
    const DrawingObject& o = read.Objects[k];
    ASSERT_EQ(o.Type, x1 == x2 && y1 == y2 ? Point : Line) << k;
    ASSERT_EQ(o.X1, RoundHalfAway(x1 * unitsPerMm)) << k;
    ASSERT_EQ(o.Y2, RoundHalfAway(y2 * unitsPerMm)) << k;
    ASSERT_NEAR(o.Depth, deepest[order[k]], 1e-9) << k;
    ASSERT_EQ(read.Routs[k], o) << k;
  }
}

// ---- hostile input

struct HostileLine {
  std::string name, line;
};

void PrintTo(const HostileLine& c, std::ostream* os) { *os << c.name; }

class HostileLines : public ::testing::TestWithParam<HostileLine> {};

// Each line makes nothing and leaves the tool where it was: the next cut
// still starts at the origin.
TEST_P(HostileLines, MakeNothingAndMoveNothing) {
  const cam::GCodeImport read = Read("G90 G1\n" + GetParam().line + "\nG1 X1 Y0\n");
  ASSERT_EQ(read.Marks.size(), 3u);
  EXPECT_EQ(read.Marks[1], LineMark::Nothing);
  ExpectSameElements(read.Routs, {LineRout(0, 0, 567, 0, 0)});
}

INSTANTIATE_TEST_SUITE_P(
    Lines, HostileLines,
    ::testing::Values(HostileLine{"LetterWithoutNumber", "G1 X Y5"}, HostileLine{"NaNText", "G1 Xnan Y5"},
                      HostileLine{"Infinity", "G1 X-inf Y5"}, HostileLine{"ExponentForm", "G1 X1e5 Y5"},
                      HostileLine{"PastInt32", "G1 X4000000 Y5"}, HostileLine{"PastDouble", "G1 X" + std::string(400, '9')},
                      HostileLine{"Variables", "G1 X#1 Y5"}, HostileLine{"TwoPoints", "G1 X1.2.3"},
                      HostileLine{"ArcWithoutCentre", "G2 X10 Y5 I0 J0"}, HostileLine{"ArcEndAtCentre", "G2 X10 Y0 I10 J0"},
                      HostileLine{"ArcRadiusTooShort", "G2 X10 Y0 R2"}, HostileLine{"ArcCentrePastInt32", "G2 X1 Y0 I4000000 J0"},
                      HostileLine{"ControlBytes", std::string("G1 X5\0Y5", 8)}),
    [](const auto& info) { return info.param.name; });

TEST(GCodeReader, BinaryFileGivesAReportOfUnreadLines) {
  std::string binary;
  std::srand(29);
  for (int k = 0; k < 200000; ++k) binary += char(std::rand() & 0xff);
  const cam::GCodeImport read = Read(binary);
  const std::string report = cam::GCodeImportReport("x.nc", binary, read);
  EXPECT_EQ(read.Marks.size(), cam::CountProgramLines(binary));
  EXPECT_NE(report.find("\n------- "), std::string::npos);
  for (char c : report) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t');
}

// A line of any length is one line; past what a control takes it is not
// read but named as too long, whatever it holds (a whole program written on
// one line made nothing and said no more than that).
TEST(GCodeReader, TenMegabyteLineIsOneLine) {
  std::string program = "G90 G1 X1 Y0 (" + std::string(10 << 20, 'x') + ")\nG1 X" + std::string(10 << 20, '7') + "\n";
  const cam::GCodeImport read = Read(program);
  EXPECT_EQ(read.Marks, (std::vector<LineMark>{LineMark::Nothing, LineMark::Nothing}));
  EXPECT_TRUE(read.Objects.empty());
  EXPECT_EQ(read.Of(Unfollowed::TooLong).Lines, 2);
  EXPECT_EQ(read.Of(Unfollowed::TooLong).FirstLine, 1u);
  EXPECT_EQ(read.UnreadLines, (std::vector<size_t>{0, 1}));
  // The longest line read is read.
  const std::string longest = "G1 X1 Y0 (" + std::string(cam::gcode::LongestLine - 11, 'x') + ")";
  ASSERT_EQ(longest.size(), cam::gcode::LongestLine);
  EXPECT_EQ(Read(longest + "\n" + longest + "x\n").Marks, (std::vector<LineMark>{LineMark::Linear, LineMark::Nothing}));
}

TEST(GCodeReader, StopsAtCapacityAndSaysWhere) {
  std::string program = "G90\n";
  for (int k = 1; k <= 12; ++k) program += "G1 X" + std::to_string(k) + "\n";
  const cam::GCodeImport read = Read(program, 10);
  EXPECT_EQ(read.Objects.size(), 10u);
  EXPECT_EQ(read.Routs.size(), 10u);
  EXPECT_TRUE(read.Full);
  EXPECT_EQ(read.FullAtLine, 11u);
  EXPECT_EQ(read.Marks[10], LineMark::Linear);
  EXPECT_EQ(read.Marks[11], LineMark::Nothing);
  EXPECT_EQ(read.Marks[12], LineMark::Nothing);
}

TEST(GCodeReader, EmptyProgramGivesNothing) {
  const cam::GCodeImport read = Read("");
  EXPECT_TRUE(read.Objects.empty());
  EXPECT_TRUE(read.Marks.empty());
  EXPECT_FALSE(read.Full);
}

}  // namespace
}  // namespace nembrix::testing
