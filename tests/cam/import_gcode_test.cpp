// File > Import G-Code as a person uses it: the unsaved-changes guard first,
// the program read into a saved drawing of routs, then the report, which is
// always a text file opened as a local file.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

#include "model/NembrixAttributeClass.h"
#include "model/core/Records.h"
#include "tests/cam/cam_records.h"
#include "texts/MessageSlots.h"
#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

const char kAskSave[] = "Would you like to Save the Current Workspace?";
const char kAskReport[] = "Would you like to generate a report for the imported g-code file ?";
const char kNotSaved[] = "File not saved.";
const char kOverwrite[] = "File already exist.";

class ImportGCodeTest : public NembrixTest {
 protected:
  void SetUp() override {
    NembrixTest::SetUp();
    Main().varinitnewcadobjects();
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::permissions(dir.file("locked"), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    Main().varinitnewcadobjects();
    NembrixTest::TearDown();
  }
  // A drawing with one unsaved line.
  void changeDrawing() {
    ObjectArray[0] = LineRout(0, 0, 1000, 0, 0.4);
    Main().objnum = 1;
    ASSERT_TRUE(Main().drawingmodifiedfunc());
  }
  std::string program(const std::string& name, const std::string& text) {
    const std::string path = dir.file(name);
    writeFile(path, text);
    return path;
  }
  TempDir dir;
};

constexpr char kSquare[] =
    "G21 G90\n"
    "G0 Z5\n"
    "G0 X0 Y0\n"
    "G1 Z-2\n"
    "G1 X10\n"
    "Y10\n"
    "G2 X0 Y0 R10 (a quarter back to the start)\n"
    "G1 X10 Y0\n";

TEST_F(ImportGCodeTest, ProgramBecomesASavedDrawingOfRoutsWithItsReport) {
  TForm_Nembrix& m = Main();
  const std::string path = program("square.nc", kSquare);
  Ui().ExpectOpenDialog(path);
  Ui().ExpectMessageBox(IDYES, kAskReport);
  Ui().ExpectSaveDialog(dir.file("square report"));
  Ui().ExpectShellOpen();
  m.ImportGCode1->Click();

  ASSERT_EQ(m.objnum, 3);
  ASSERT_EQ(m.tracecnt, 3);
  for (int32_t k = 0; k < 3; ++k) {
    EXPECT_EQ(RoutNumbers[k], k);
    EXPECT_EQ(InRoutFlags[k], 1);
    EXPECT_NEAR(RoutArray[k].Depth, 0.7, 1e-4);
    EXPECT_EQ(RoutArray[k].DrillDiameter, m.DrillDiameter);
  }
  EXPECT_EQ(ObjectArray[1], RoutArray[1]);
  // The clockwise arc is routed the way it was cut, its object stored counter-clockwise.
  EXPECT_EQ(RoutArray[2].X1, 5669);
  EXPECT_EQ(RoutArray[2].Y1, 5669);
  EXPECT_GT(RoutArray[2].StartAngle, RoutArray[2].EndAngle);
  EXPECT_EQ(ObjectArray[2].X2, 5669);
  EXPECT_LT(ObjectArray[2].StartAngle, ObjectArray[2].EndAngle);
  EXPECT_EQ(m.Caption(), "Nembrix : " + path);
  EXPECT_TRUE(m.CurrentFileName.empty());
  EXPECT_FALSE(m.drawingmodifiedfunc());
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(m.UndoObjectCounts[k], 3);
    EXPECT_EQ(UndoRoutArrays[k][2], RoutArray[2]);
  }

  // The report got its .txt and was opened as that local file.
  const std::string report = dir.file("square report.txt");
  ASSERT_EQ(Ui().CallsOf(vcl::UiCall::ShellOpen).size(), 1u);
  EXPECT_EQ(Ui().CallsOf(vcl::UiCall::ShellOpen)[0].fileName, report);
  const std::string text = readFile(report);
  EXPECT_NE(text.find("Report for Imported G-Code file :\n" + path + "\n\n"), std::string::npos);
  EXPECT_NE(text.find("\n------- G1 Z-2\nLINEAR  G1 X10\nLINEAR  Y10\nARC CW  G2 X0 Y0 R10 (a quarter back to the "
                      "start)\n****LIN G1 X10 Y0\n"),
            std::string::npos);
}

namespace fs = std::filesystem;
const fs::path GoldenDir = fs::path(NEMBRIX_FIXTURES_DIR).parent_path() / "cam" / "golden";

// Compares with the golden file; a missing or different one gets the actual
// output written beside it.
void ExpectGolden(const std::string& file, const std::string& actual) {
  const fs::path golden = GoldenDir / file;
  const fs::path written = GoldenDir / (file + ".actual");
  if (fs::exists(golden) && readFile(golden.string()) == actual) {
    fs::remove(written);
    return;
  }
  std::ofstream(written, std::ios::binary) << actual;
  ADD_FAILURE() << file << " differs from its golden copy (or has none); the output is in " << written;
}

// The objects, their rout elements and links, one line each.
std::string DrawingText(const TForm_Nembrix& m) {
  std::string out = "objects " + std::to_string(m.objnum) + " routs " + std::to_string(m.tracecnt) + "\n";
  auto put = [&](const char* kind, const DrawingObject& o) {
    char line[256];
    std::snprintf(line, sizeof line, "%s type %d ends %d %d %d %d centre %d %d radius %d angles %d %d depth %.9f drill %.6f\n",
                  kind, int(o.Type), o.X1, o.Y1, o.X2, o.Y2, o.X3, o.Y3, o.Radius, o.StartAngle, o.EndAngle, o.Depth,
                  o.DrillDiameter);
    out += line;
  };
  for (int32_t k = 0; k < m.objnum; ++k) {
    out += std::to_string(k) + " rout " + std::to_string(RoutNumbers[k]) + " in " + std::to_string(InRoutFlags[k]) + "\n";
    put("  object", std::as_const(ObjectArray)[k]);
  }
  for (int32_t k = 0; k < m.tracecnt; ++k) put("  rout", std::as_const(RoutArray)[k]);
  return out;
}

// A program of another CAM tool that uses only what the import follows
// (program number, comments of both kinds, line numbers, tool and spindle
// words, arcs by centre and by radius, a full circle, incremental and inch
// stretches, a second deeper pass, drilling cycles) imports as it always has:
// the same drawing, the same report, and no box but the report's question.
TEST_F(ImportGCodeTest, FollowedOnlyProgramImportsAsItAlwaysHas) {
  TForm_Nembrix& m = Main();
  const std::string path = program("followed.nc", readFile((GoldenDir / "import_followed_only.nc").string()));
  Ui().ExpectOpenDialog(path);
  Ui().ExpectMessageBox(IDYES, kAskReport);
  Ui().ExpectSaveDialog(dir.file("followed.txt"));
  Ui().ExpectShellOpen();
  m.ImportGCode1->Click();
  EXPECT_EQ(Ui().CallsOf(vcl::UiCall::MessageBox).size(), 1u);
  ExpectGolden("import_followed_only.drawing.txt", DrawingText(m));
  std::string report = readFile(dir.file("followed.txt"));
  const size_t at = report.find(path);
  ASSERT_NE(at, std::string::npos);
  report.replace(at, path.size(), "followed.nc");
  ExpectGolden("import_followed_only.report.txt", report);
}

// The program of another CAM tool: an arc, then a full circle that starts
// where the arc ends. The circle came out as an arc of no length (start
// angle = end angle): the tool was left at the arc's end as computed from its
// angle, a hair off the programmed end that the circle's block repeats.
TEST_F(ImportGCodeTest, FullCircleAfterAnArcImportsAsTheCircleItCuts) {
  TForm_Nembrix& m = Main();
  const std::string circle =
      "G21 G90 G17\n"
      "G0 Z5\n"
      "G0 X36.817108 Y-8.797959\n"
      "G1 Z-1 F100\n"
      "G2 X36.334746 Y-5.134057 I-1 J1.732051\n"
      "G3 X36.334746 Y-5.134057 I1.931852 J0.517638\n"
      "G0 Z5\n"
      "M2\n";
  Ui().ExpectOpenDialog(program("circle.nc", circle));
  Ui().ExpectMessageBox(IDYES, kAskReport);
  Ui().ExpectSaveDialog(dir.file("circle.txt"));
  Ui().ExpectShellOpen();
  m.ImportGCode1->Click();

  ASSERT_EQ(m.objnum, 2);
  ASSERT_EQ(m.tracecnt, 2);
  const DrawingObject arc = std::as_const(ObjectArray)[0], full = std::as_const(ObjectArray)[1];
  const int32_t endX = 20599, endY = -2911;  // (36.334746, -5.134057) mm
  // The arc: 225 degrees clockwise about (35.817108, -7.065908) mm.
  EXPECT_EQ(arc.Type, Circle);
  EXPECT_EQ(arc.Radius, 1134);
  EXPECT_NEAR(arc.EndAngle - arc.StartAngle, 225 * 3600, 2);
  EXPECT_EQ(std::as_const(RoutArray)[0].X2, endX);
  EXPECT_EQ(std::as_const(RoutArray)[0].Y2, endY);
  // The circle: once round from the arc's end, about (38.266598, -4.616419) mm.
  EXPECT_EQ(full.Type, Circle);
  EXPECT_EQ(full.Radius, 1134);
  EXPECT_EQ(full.X3, 21694);
  EXPECT_EQ(full.Y3, -2617);
  EXPECT_EQ(full.EndAngle - full.StartAngle, 360 * 3600);
  EXPECT_EQ(full.X1, endX);
  EXPECT_EQ(full.Y1, endY);
  EXPECT_EQ(full.X2, endX);
  EXPECT_EQ(full.Y2, endY);
  EXPECT_NE(readFile(dir.file("circle.txt")).find("\nARC CW  G2 X36.334746 Y-5.134057 I-1 J1.732051\n"
                                                  "ARC CCW G3 X36.334746 Y-5.134057 I1.931852 J0.517638\n"),
            std::string::npos);

  // The same block alone from the same point imports as the same circle.
  Ui().ExpectOpenDialog(program("alone.nc",
                                "G21 G90 G17\nG0 Z5\nG0 X36.334746 Y-5.134057\nG1 Z-1 F100\n"
                                "G3 X36.334746 Y-5.134057 I1.931852 J0.517638\n"));
  Ui().ExpectMessageBox(IDNO, kAskReport);
  m.ImportGCode1->Click();
  ASSERT_EQ(m.objnum, 1);
  EXPECT_EQ(std::as_const(ObjectArray)[0], full);
}

// One short program a kind of what the import does not follow: the closing
// box names the kind with its count of lines and its first line, and the
// report marks the lines that made nothing apart from a comment. These
// programs used to import without a word, their unread lines marked as
// comments.
struct NotFollowedCase {
  std::string name;
  std::string program;
  std::string kindLine;  // the kind's line in the box
  std::string marked;    // the report's lines, each behind its mark
  int32_t objects;
};

void PrintTo(const NotFollowedCase& c, std::ostream* os) { *os << c.name; }

std::vector<NotFollowedCase> NotFollowedCases() {
  return {
      {"Variables", "G21 G90\n#1=5\nG1 X#1 Y0\nG1 X10 Y0\n", "variables (#): 2 lines, the first at line 2",
       "------- G21 G90\nUNREAD  #1=5\nUNREAD  G1 X#1 Y0\nLINEAR  G1 X10 Y0\n", 1},
      {"Expressions", "G21 G90\nG1 X[2*5] Y0\nG1 X10 Y0\n", "expressions in brackets ([ ]): 1 line (line 2)",
       "------- G21 G90\nUNREAD  G1 X[2*5] Y0\nLINEAR  G1 X10 Y0\n", 1},
      {"Subroutines", "G21 G90 G1 X10\nO100 sub\nG1 Y10\nO100 endsub\nO100 call\nM98 P200\n",
       "subroutines and loops (O-words, M98, M99, G65, G66): 4 lines, the first at line 2",
       "LINEAR  G21 G90 G1 X10\nUNREAD  O100 sub\nLINEAR  G1 Y10\nUNREAD  O100 endsub\nUNREAD  O100 call\n"
       "UNREAD  M98 P200\n",
       2},
      {"CutterCompensation", "G21 G90\nG41 D1\nG1 X10\nG40\n", "cutter compensation (G41, G42): 1 line (line 2)",
       "------- G21 G90\nUNREAD  G41 D1\nLINEAR  G1 X10\n------- G40\n", 1},
      {"OtherPlaneArcs", "G21 G90 G1 X10\nG18\nG2 X20 Z0 I5 K0\nG17\nG1 Y10\n",
       "arcs in the XZ or YZ plane (G18, G19): 1 line (line 3)",
       "LINEAR  G21 G90 G1 X10\n------- G18\nUNREAD  G2 X20 Z0 I5 K0\n------- G17\nLINEAR  G1 Y10\n", 2},
      {"OtherCycles", "G21 G90 G1 X10\nG71 U1 R1\nG1 Y10\n",
       "canned cycles other than drilling (G70, G71, G72, G74, G75, G76): 1 line (line 2)",
       "LINEAR  G21 G90 G1 X10\nUNREAD  G71 U1 R1\nLINEAR  G1 Y10\n", 2},
      {"RepeatCounts", "G21 G91 G1 X10 L3\nG1 Y10\n", "repeat counts (L, K): 1 line (line 1)",
       "LINEAR  G21 G91 G1 X10 L3\nLINEAR  G1 Y10\n", 2},
      {"Polar", "G21 G90 G1 X10\nG16\nG0 Z5\nG1 X10 Y45\nG15\nG1 Y10\n",
       "polar coordinates (G16, @, ^): 2 lines, the first at line 2",
       "LINEAR  G21 G90 G1 X10\nUNREAD  G16\n------- G0 Z5\nLINEAR  G1 X10 Y45\n------- G15\nLINEAR  G1 Y10\n", 3},
      {"CoordinateOffsets", "G21 G90 G1 X10\nG55\nG1 X5\n",
       "coordinate offsets (G52, G10, a change of work system: G54 to G59, G54.1 P): 1 line (line 2)",
       "LINEAR  G21 G90 G1 X10\nUNREAD  G55\nLINEAR  G1 X5\n", 2},
      {"ArcsWithoutCircle", "G21 G90 G1 X10\nG2 X20 Y0 R2\n", "arcs whose circle cannot be found (I, J, R): 1 line (line 2)",
       "LINEAR  G21 G90 G1 X10\nUNREAD  G2 X20 Y0 R2\n", 1},
      {"ArcEndsOffCircle", "G21 G90 G1 X10\nG3 X20 Y5 I5 J0\n", "arcs whose end is not on their circle: 1 line (line 2)",
       "LINEAR  G21 G90 G1 X10\nARC CCW G3 X20 Y5 I5 J0\n", 2},
      {"OutOfRange", "G21 G90 G1 X10\nG1 X4000000\n", "coordinates larger than a drawing can hold: 1 line (line 2)",
       "LINEAR  G21 G90 G1 X10\nUNREAD  G1 X4000000\n", 1},
      {"Unreadable", "G21 G90 G1 X10\nG1 X Y5\n(a comment)\n", "lines that are not G-code the import reads: 1 line (line 2)",
       "LINEAR  G21 G90 G1 X10\nUNREAD  G1 X Y5\n------- (a comment)\n", 1},
  };
}

class ImportNotFollowed : public ImportGCodeTest, public ::testing::WithParamInterface<NotFollowedCase> {};

TEST_P(ImportNotFollowed, BoxNamesTheKindAndTheReportMarksItsLines) {
  const NotFollowedCase& c = GetParam();
  Ui().ExpectOpenDialog(program("part.nc", c.program));
  Ui().ExpectMessageBox(IDOK, "The import did not follow");
  Ui().ExpectMessageBox(IDYES, kAskReport);
  Ui().ExpectSaveDialog(dir.file("part.txt"));
  Ui().ExpectShellOpen();
  Main().ImportGCode1->Click();
  EXPECT_EQ(Main().objnum, c.objects);

  std::string box =
      "The import did not follow these lines of the program; the drawing may differ from what a machine would "
      "cut:\n- " +
      c.kindLine;
  if (c.name == "CutterCompensation")
    box += "\n\nThe program turns cutter compensation on (G41, G42): the imported path is the programmed one, not "
           "the path of the tool's centre.";
  const auto boxes = Ui().CallsOf(vcl::UiCall::MessageBox);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, box);
  EXPECT_EQ(boxes[0].caption, "      Warning !");
  EXPECT_EQ(boxes[0].buttons, MB_OK);

  const std::string report = readFile(dir.file("part.txt"));
  const std::string legend =
      "UNREAD   =  This g-code block holds what the import does not follow; it does not translate into a "
      "construction element.\n\n";
  const size_t body = report.find("\n\n", report.find("***ACCW  =")) + 2;
  ASSERT_NE(body, std::string::npos + 2);
  EXPECT_EQ(report.substr(body), c.marked);
  EXPECT_EQ(report.find(legend) != std::string::npos, c.marked.find("UNREAD") != std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ImportNotFollowed, ::testing::ValuesIn(NotFollowedCases()),
                         [](const auto& info) { return info.param.name; });

// ---- every word followed as a control follows it, or named

int32_t Mm(double mm) { return RoundHalfAway(mm * 14400 / 25.4); }
constexpr int32_t Deg90 = 324000;

std::string NotFollowedBox(std::initializer_list<std::string> lines) {
  std::string box =
      "The import did not follow these lines of the program; the drawing may differ from what a machine would cut:";
  for (const std::string& line : lines) box += "\n- " + line;
  return box;
}

std::string EndsBox(int line) {
  return "The program ends at line " + std::to_string(line) +
         ": the lines after it, which hold moves, were not read.";
}

// A program in the style of a mill post of a CAM program that uses every word
// the import passes over because it changes no path.
constexpr char kCamPost[] =
    "%\n"
    "O1000 (PART 12)\n"
    "(T1 D=6. CR=0. - ZMIN=-1. - FLAT END MILL)\n"
    "N10 G90 G94 G17 G91.1\n"
    "N15 G21\n"
    "N20 G28 G91 Z0.\n"
    "N25 G90\n"
    "N30 T1 M6\n"
    "N35 S8000 M3\n"
    "N40 G54\n"
    "N45 M8\n"
    "N50 G0 X0. Y0.\n"
    "N55 G43 Z15. H1\n"
    "N60 G0 Z5.\n"
    "N65 G64 P0.01 Q0.01\n"
    "N70 G1 Z-1. F300.\n"
    "N75 G1 X40. F800.\n"
    "N80 G3 X50. Y10. I0. J10.\n"
    "N85 G1 Y20. ; side\n"
    "/N90 M0\n"
    "N95 G61\n"
    "N100 G0 Z15.\n"
    "N105 G98 G81 X20. Y40. Z-4. R2. F200.\n"
    "N110 G99 G83 X30. Z-6. R2. Q1. P0.5 K1\n"
    "N115 G80\n"
    "N120 G4 P1.\n"
    "N125 M9\n"
    "N130 M5\n"
    "N135 G49\n"
    "N140 G40\n"
    "N145 G28 G91 Z0.\n"
    "N150 G28 X0. Y0.\n"
    "N155 G90\n"
    "N160 M1\n"
    "N165 M30\n"
    "%\n";

struct WordCase {
  std::string name;
  std::string program;
  std::string box;  // the closing box, or empty for none
  std::vector<DrawingObject> routs;
};

void PrintTo(const WordCase& c, std::ostream* os) { *os << c.name; }

std::vector<WordCase> WordCases() {
  const int32_t m10 = Mm(10), m20 = Mm(20), m30 = Mm(30), m40 = Mm(40), m50 = Mm(50);
  std::string oneLine;
  for (int k = 0; oneLine.size() < (2 << 20); ++k)
    oneLine += "G0 X0 Y0 G1 Z-1 G1 X" + std::to_string(k % 50) + " Y" + std::to_string(k % 7) + " ";
  return {
      {"CamPostWithEveryHarmlessWord", kCamPost, "",
       {LineRout(0, 0, m40, 0, 0), ArcRout(m40, m10, m10, -Deg90, 0, 0), LineRout(m50, m10, m50, m20, 0),
        PointRout(m20, m40, 0), PointRout(m30, m40, 0)}},
      // Centres as positions after G90.1, from the start point again after G91.1.
      {"AbsoluteArcCentresAreFollowed", "G21 G90 G90.1\nG0 X10 Y0\nG3 X0 Y10 I0 J0\nG91.1\nG3 X-10 Y0 I0 J-10\n", "",
       {ArcRout(0, 0, m10, 0, Deg90, 0), ArcRout(0, 0, m10, Deg90, 2 * Deg90, 0)}},
      // X is a diameter after G7: the tool moves half of it.
      {"LatheDiameterModeIsFollowed", "G21 G18 G7 G90\nG0 X20 Z1\nG1 Z-1\nG1 X40\nG8\nG1 X30\n", "",
       {LineRout(m10, 0, m20, 0, 0), LineRout(m20, 0, m30, 0, 0)}},
      {"HomeBeforeACutIsNamed", "G21 G90 G0 X10 Y10\nG1 Z-1\nG91 G28 X0 Y0\nG90\nG1 X20 Y20\n",
       NotFollowedBox({"the word G28: 1 line (line 3)"}), {LineRout(m10, m10, m20, m20, 0)}},
      {"MachineCoordinatesBeforeACutAreNamed", "G21 G0 X0 Y0 Z5\nG53 G0 Z0\nG1 X10\n",
       NotFollowedBox({"the word G53: 1 line (line 2)"}), {LineRout(0, 0, m10, 0, 0)}},
      {"OtherAxesAreNamed", "G21 G1 X10 A90\nG1 Y10 B5 W2\nG1 X0 c1 U3 V4\n",
       NotFollowedBox({"the word A: 1 line (line 1)", "the word B: 1 line (line 2)", "the word W: 1 line (line 2)",
                       "the word C: 1 line (line 3)", "the word U: 1 line (line 3)", "the word V: 1 line (line 3)"}),
       {LineRout(0, 0, m10, 0, 0), LineRout(m10, 0, m10, m10, 0), LineRout(m10, m10, 0, m10, 0)}},
      // The axis words of a spline or a rotation are no move.
      {"SplinesAndRotationAreNamed", "G21 G1 X10\nG5 I5 J5 P5 Q-5 X20 Y10\nG5.1 I3 J3 X30 Y10\nG68 X5 Y5 R45\nG1 Y10\n",
       NotFollowedBox({"the word G5: 1 line (line 2)", "the word G5.1: 1 line (line 3)", "the word G68: 1 line (line 4)"}),
       {LineRout(0, 0, m10, 0, 0), LineRout(m10, 0, m10, m10, 0)}},
      {"ArcWithACountOfTurnsIsNamed", "G21 G0 X10 Y0\nG3 X0 Y10 I-10 J0 P2\nG3 X-10 Y0 I0 J-10 P1\n",
       NotFollowedBox({"arcs with a count of turns (G2, G3 with P): 1 line (line 2)"}),
       {ArcRout(0, 0, m10, 0, Deg90, 0), ArcRout(0, 0, m10, Deg90, 2 * Deg90, 0)}},
      {"AxisWordsWithoutMotionAreNamed", "G21 X10 Y10\nG1 X20\nG81 X5 Y5 Z-1 R1\nG80\nX10 Y10\n",
       NotFollowedBox({"axis words with no motion in force (X, Y, Z before the first G0 to G3, or after G80): 2 lines, "
                       "the first at line 1"}),
       {LineRout(0, 0, m20, 0, 0), PointRout(Mm(5), Mm(5), 0)}},
      {"TwoMotionWordsOnOneLineAreNamed", "G21 G1 X30 Y0G1 X30 Y20\n",
       NotFollowedBox({"two motion words, or an axis word given twice, on one line: 1 line (line 1)"}),
       {LineRout(0, 0, m30, 0, 0)}},
      // The rapid on the line of G80 is made and G0 stays in force: the cut
      // after it starts where the machine's does.
      {"MoveOnTheLineOfG80IsMade", "G21 G0 Z5\nG81 X10 Y10 Z-2 R1\nG80 G0 Z20.\nX30 Y30\nG1 Z-2\nG1 X40\n", "",
       {PointRout(m10, m10, 0), LineRout(m30, m30, m40, m30, 0)}},
      {"ProgramEndsAtM30", "G21 G1 X10\nM30\nO2000\nG1 Y10\nM99\n", EndsBox(2), {LineRout(0, 0, m10, 0, 0)}},
      {"ProgramEndsAtTheSecondPercent", "%\nG21 G1 X10\n%\nG1 Y10\n", EndsBox(3), {LineRout(0, 0, m10, 0, 0)}},
      {"NothingToSayAfterTheEnd", "G21 G1 X10\nM2\n(end)\n\n%\n", "", {LineRout(0, 0, m10, 0, 0)}},
      {"M99ClosingAMainProgramIsNoSubroutine", "G21 G0 X0 Y0\nG1 X10\nG0 Z5\nM99\n%\n", "", {LineRout(0, 0, m10, 0, 0)}},
      {"WorkOffsetSetBeforeTheFirstMove", "G21 G10 L2 P1 X100 Y50 Z0\nG54\nG0 X0 Y0\nG1 X10\n", "",
       {LineRout(0, 0, m10, 0, 0)}},
      {"PositionNamedBeforeTheFirstMove", "G21 G92 X10 Y10\nG1 X20\n", "", {LineRout(m10, m10, m20, m10, 0)}},
      {"UnknownMCodesAreNamedWithTheirParameters", "G21 M62 P1\nG1 X10\nM47\n",
       NotFollowedBox({"the word M62: 1 line (line 1)", "the word M47: 1 line (line 3)"}), {LineRout(0, 0, m10, 0, 0)}},
      {"LettersNoCodeTakesAreNamed", "G21 G1 X10 R5\nG0 Y10 I2 Q1\nG1 Y20 E3\n",
       NotFollowedBox({"the word R: 1 line (line 1)", "the word I: 1 line (line 2)", "the word Q: 1 line (line 2)",
                       "the word E: 1 line (line 3)"}),
       {LineRout(0, 0, m10, 0, 0), LineRout(m10, m10, m10, m20, 0)}},
      // Text that is no program is unreadable, not variables, polar words or
      // subroutines.
      {"GarbageIsUnreadable", "G21 G1 X10\nThe tool #1 is @ home, O-ring sub.\n#!/bin/sh\n",
       NotFollowedBox({"lines that are not G-code the import reads: 2 lines, the first at line 2"}),
       {LineRout(0, 0, m10, 0, 0)}},
      {"WholeProgramOnOneLineIsTooLong", oneLine,
       "The program made no object: the drawing is empty.\n\n" +
           NotFollowedBox({"lines longer than 256 characters, which the import does not read: 1 line (line 1)"}),
       {}},

      // ---- the words that move the frame the program is read in
      // G92 before the first move names where the tool stands; G92.1 takes
      // the program back to the work system, whose distance from that place
      // the program does not give: the second plate cannot be drawn beside
      // the first. It was drawn in the first plate's frame.
      {"ClearedOriginOffsetBeforeACutIsNamed",
       "G21 G90\nG92 X0 Y0 Z0\nG0 Z5\nG0 X0 Y0\nG1 Z-1\nG1 X10\nG1 Y10\nG0 Z5\nG92.1\nG0 X100 Y0\nG1 Z-1\n"
       "G1 X110\nG0 Z5\nM30\n",
       NotFollowedBox({"the word G92.1: 1 line (line 9)"}),
       {LineRout(0, 0, m10, 0, 0), LineRout(m10, 0, m10, m10, 0), LineRout(Mm(100), 0, Mm(110), 0, 0)}},
      // G92.2 suspends the offset (named once a cut follows), G92.3 brings
      // back the frame of the first cut, which is followed again.
      {"SuspendedOriginOffsetIsNamedAndItsReturnFollowed",
       "G21 G90\nG92 X0 Y0 Z0\nG1 Z-1\nG1 X10\nG0 Z5\nG92.2\nG0 X50 Y0\nG1 Z-1\nG1 X60\nG0 Z5\nG92.3\n"
       "G0 X20 Y0\nG1 Z-1\nG1 X30\n",
       NotFollowedBox({"the word G92.2: 1 line (line 6)"}),
       {LineRout(0, 0, m10, 0, 0), LineRout(m50, 0, Mm(60), 0, 0), LineRout(m20, 0, m30, 0, 0)}},
      // While no offset is in force G92.1 changes nothing; at the end with
      // no cut after it, it changes nothing the drawing holds.
      {"OriginOffsetClearedAtTheTopOfAPost", "%\nG21 G90 G17 G40 G49 G80 G92.1\nG0 X0 Y0 Z5\nG1 Z-1\nG1 X10\nM30\n%\n",
       "", {LineRout(0, 0, m10, 0, 0)}},
      {"OriginOffsetClearedAtTheEnd", "G21 G90\nG92 X0 Y0 Z0\nG1 Z-1\nG1 X10\nG0 Z5\nG92.1\nG0 X0 Y0\nM30\n", "",
       {LineRout(0, 0, m10, 0, 0)}},
      // Where the reader knows the tool's place, G92 moves the frame by the
      // difference, as the control does.
      {"OriginNamedAtAKnownPlaceIsFollowed", "G21 G90\nG0 X0 Y0\nG1 X10\nG92 X0\nG1 X5\n", "",
       {LineRout(0, 0, m10, 0, 0), LineRout(m10, 0, Mm(15), 0, 0)}},
      // After G28 the reader cannot know where G92 names the place of.
      {"OriginNamedAfterHomeIsNamed", "G21 G90\nG0 X0 Y0 Z5\nG1 Z-1\nG1 X10\nG0 Z5\nG28\nG92 X0 Y0 Z0\nG0 X5 Y5\nG1 Z-1\nG1 X15\n",
       NotFollowedBox({"the word G92: 1 line (line 7)"}),
       {LineRout(0, 0, m10, 0, 0), LineRout(Mm(5), Mm(5), Mm(15), Mm(5), 0)}},
      // A work system is its code and its P: G54.1 P1 to P2 is a change, as
      // G54 to G55 is. Chosen alone before the first move, it is where the
      // drawing lies.
      {"ExtendedWorkSystemChangeIsNamed",
       "G21 G90 G54.1 P1\nG0 X0 Y0 Z5\nG1 Z-1\nG1 X10\nG0 Z5\nG54.1 P2\nG0 X0 Y0\nG1 Z-1\nG1 X10 Y5\n",
       NotFollowedBox({"coordinate offsets (G52, G10, a change of work system: G54 to G59, G54.1 P): 1 line (line 6)"}),
       {LineRout(0, 0, m10, 0, 0), LineRout(0, 0, m10, Mm(5), 0)}},
      {"ExtendedWorkSystemAloneIsWhereTheDrawingLies", "G21 G90 G54.1 P1\nG0 X0 Y0 Z5\nG1 Z-1\nG1 X10\nG54.1 P1\nG1 Y10\n",
       "", {LineRout(0, 0, m10, 0, 0), LineRout(m10, 0, m10, m10, 0)}},
      // G43 reads Z as the tool's tip, G49 as the spindle's end: a cut after
      // G49 lies a tool's length from the cuts before it. A tool change with
      // G43 for each tool keeps one frame.
      {"ToolLengthCancelledBeforeACutIsNamed", "G21 G90\nG0 X0 Y0\nG43 Z15 H1\nG0 Z5\nG1 Z-1\nG1 X10\nG49\nG0 Z5\nG1 Z-1\nG1 X20\n",
       NotFollowedBox({"the word G49: 1 line (line 7)"}), {LineRout(0, 0, m10, 0, 0), LineRout(m10, 0, m20, 0, 0)}},
      {"ToolLengthOfEachToolIsOneFrame",
       "G21 G90 G49\nT1 M6\nG0 X0 Y0\nG43 Z15 H1\nG0 Z5\nG1 Z-1\nG1 X10\nG0 Z15\nG49\nT2 M6\nG0 X20 Y0\nG43 Z15 H2\n"
       "G0 Z5\nG1 Z-1\nG1 X30\nG0 Z15\nG49 G28 G91 Z0\nM30\n",
       "", {LineRout(0, 0, m10, 0, 0), LineRout(m20, 0, m30, 0, 0)}},
      // M6 takes the spindle where the machine changes tools.
      {"ToolChangeBeforeAnIncrementalCutIsNamed", "G21 G90\nG0 X0 Y0 Z5\nG1 Z-1\nG1 X10\nT2 M6\nG91 G1 X10\n",
       NotFollowedBox({"the word M6: 1 line (line 5)"}), {LineRout(0, 0, m10, 0, 0), LineRout(m10, 0, m20, 0, 0)}},

      // ---- holes plunged by moves
      // Four spots drilled by hand, then an outline: each spot is a point,
      // as the same holes in a G81 cycle are. They were left out.
      {"HolesPlungedByHandArePoints",
       "G21 G90\nG0 Z5.\nG0 X10. Y10.\nG1 Z-1.5 F100.\nG0 Z5.\nG0 X30. Y10.\nG1 Z-1.5 F100.\nG4 P0.5\nG0 Z5.\n"
       "G0 X30. Y30.\nG1 Z-1.5 F100.\nG1 Z5.\nG0 X10. Y30.\nG1 Z-1.5 F100.\nG28 G91 Z0.\nG90\nG0 X0 Y0\nG1 Z-1.5\n"
       "G1 X40\nG1 Y40\nG1 X0\nG1 Y0\nG0 Z5.\nM30\n",
       "",
       {PointRout(m10, m10, 0), PointRout(m30, m10, 0), PointRout(m30, m30, 0), PointRout(m10, m30, 0),
        LineRout(0, 0, m40, 0, 0), LineRout(m40, 0, m40, m40, 0), LineRout(m40, m40, 0, m40, 0),
        LineRout(0, m40, 0, 0, 0)}},
      // A zero move between the plunge and the way up is no cut: the milling
      // export writes a drawn point so.
      {"PlungeWithAZeroMoveIsAPoint", "G21 G90\nG0 X5 Y5 Z5\nG91\nG1 Z-6\nG1 X0 Y0\nG90\nG0 Z5\n", "",
       {PointRout(Mm(5), Mm(5), 0)}},
      // A plunge followed by a cut is the start of that cut.
      {"PlungeFollowedByACutIsNoPoint", "G21 G90\nG0 X0 Y0 Z5\nG1 Z-1\nG1 Z-2\nG1 X10\nG0 Z5\n", "",
       {LineRout(0, 0, m10, 0, 0)}},

      // ---- what the reader assumes
      // A program that cuts before it names its unit is read in millimetres,
      // and says so: an inch program would come in 25.4 times too small.
      {"UnitAssumedBeforeTheFirstCutIsSaid", "G90\nG0 X0 Y0\nG1 X1\nG1 Y1\n",
       "No unit was given before the first cut (line 3): the program was read in millimetres. G20 (inches) or G21 "
       "(millimetres) before that line gives its unit.",
       {LineRout(0, 0, Mm(1), 0, 0), LineRout(Mm(1), 0, Mm(1), Mm(1), 0)}},
      {"UnitGivenAfterTheFirstCutIsSaid", "G90 G0 X0 Y0\nG1 X10\nG20\nG1 X1\n",
       "No unit was given before the first cut (line 2): the program was read in millimetres. G20 (inches) or G21 "
       "(millimetres) before that line gives its unit.",
       {LineRout(0, 0, m10, 0, 0), LineRout(m10, 0, 14400, 0, 0)}},
      {"UnitGivenBeforeTheFirstCutIsNotSaid", "G90 G0 X0 Y0 Z5\nG20\nG1 Z-0.1\nG1 X1\n", "", {LineRout(0, 0, 14400, 0, 0)}},

      // The letters of a code named by the word are that code's own.
      {"LettersOfANamedCodeAreItsOwn", "G21 G90\nG1 X10\nM66 P0 L3 Q5\nG1 Y10\n",
       NotFollowedBox({"the word M66: 1 line (line 3)"}), {LineRout(0, 0, m10, 0, 0), LineRout(m10, 0, m10, m10, 0)}},
  };
}

class ImportWords : public ImportGCodeTest, public ::testing::WithParamInterface<WordCase> {};

// Through File > Import G-Code: the drawing the machine cuts, or a box that
// names what was not followed, by the word, its count of lines and its first
// line. Each of these programs used to import along a path no machine cuts,
// or named what changes nothing.
TEST_P(ImportWords, DrawingIsTheCutOrTheBoxNamesTheWord) {
  const WordCase& c = GetParam();
  Ui().ExpectOpenDialog(program("part.nc", c.program));
  if (!c.box.empty()) Ui().ExpectMessageBox(IDOK, "");
  Ui().ExpectMessageBox(IDNO, kAskReport);
  Main().ImportGCode1->Click();

  const auto boxes = Ui().CallsOf(vcl::UiCall::MessageBox);
  ASSERT_EQ(boxes.size(), c.box.empty() ? 1u : 2u) << boxes[0].text;
  if (!c.box.empty()) {
    EXPECT_EQ(boxes[0].text, c.box);
  }
  ASSERT_EQ(Main().tracecnt, int32_t(c.routs.size()));
  for (size_t k = 0; k < c.routs.size(); ++k) {
    SCOPED_TRACE("rout " + std::to_string(k));
    const DrawingObject &a = std::as_const(RoutArray)[int32_t(k)], &e = c.routs[k];
    EXPECT_EQ(a.Type, e.Type);
    for (auto f : {&DrawingObject::X1, &DrawingObject::Y1, &DrawingObject::X2, &DrawingObject::Y2})
      EXPECT_LE(std::abs(a.*f - e.*f), 1) << a.*f << " vs " << e.*f;
    if (e.Type != Circle) continue;
    for (auto f : {&DrawingObject::X3, &DrawingObject::Y3, &DrawingObject::Radius, &DrawingObject::StartAngle,
                   &DrawingObject::EndAngle})
      EXPECT_LE(std::abs(a.*f - e.*f), 2) << a.*f << " vs " << e.*f;
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, ImportWords, ::testing::ValuesIn(WordCases()),
                         [](const auto& info) { return info.param.name; });

// The report marks the lines after the end of the program apart, and the
// lines of words it does not follow that made nothing.
TEST_F(ImportGCodeTest, ReportMarksTheLinesAfterTheEnd) {
  Ui().ExpectOpenDialog(program("two.nc", "G1 X10\nG68 X5 Y5 R45\nM30\n(second program)\nO2000\nG1 Y10\n%\n"));
  Ui().ExpectMessageBox(IDOK, "the word G68");
  Ui().ExpectMessageBox(IDYES, kAskReport);
  Ui().ExpectSaveDialog(dir.file("two.txt"));
  Ui().ExpectShellOpen();
  Main().ImportGCode1->Click();
  const std::string report = readFile(dir.file("two.txt"));
  EXPECT_NE(report.find("SKIPPED  =  This g-code block comes after the end of the program (M2, M30, M99 or a second "
                        "%); it was not read.\n"),
            std::string::npos);
  EXPECT_NE(report.find("\nLINEAR  G1 X10\nUNREAD  G68 X5 Y5 R45\n------- M30\n------- (second program)\n"
                        "SKIPPED O2000\nSKIPPED G1 Y10\n------- %\n"),
            std::string::npos)
      << report;
}

// A program that makes nothing says so, with every kind it holds, and one
// that cuts before naming its unit says which unit it was read in, in the
// language of the menus.
TEST_F(ImportGCodeTest, ProgramThatMakesNothingSaysSoInEachLanguage) {
  TForm_Nembrix& m = Main();
  const std::string nothing =
      program("nothing.nc", "G18\nG2 X10 Z0 I5 K0\nG3 X0 Z0 I-5 K0\n#1=2\nG0 A5\nM30\nO2000\nG1 X5\n");
  const std::string noUnit = program("nounit.nc", "G90 G0 X0 Y0\nG1 X1\n");
  struct Said {
    TMenuItem* language;
    std::string nothing, noUnit;
  };
  const Said languages[] = {
      {m.English1,
       "The program made no object: the drawing is empty.\n\nThe import did not follow these lines of the program; "
       "the drawing may differ from what a machine would cut:\n- variables (#): 1 line (line 4)\n- arcs in the XZ or "
       "YZ plane (G18, G19): 2 lines, the first at line 2\n- the word A: 1 line (line 5)\n\nThe program ends at line 6: "
       "the lines after it, which hold moves, were not read.",
       "No unit was given before the first cut (line 2): the program was read in millimetres. G20 (inches) or G21 "
       "(millimetres) before that line gives its unit."},
      {m.French1,
       "Le programme n'a créé aucun objet : le dessin est vide.\n\nL'importation n'a pas suivi ces lignes du "
       "programme ; le dessin peut différer de ce qu'une machine couperait :\n- variables (#) : 1 ligne (ligne 4)\n"
       "- arcs dans le plan XZ ou YZ (G18, G19) : 2 lignes, la première à la ligne 2\n- le mot A : 1 ligne (ligne 5)\n\n"
       "Le programme se termine à la ligne 6 : les lignes qui la suivent, qui contiennent des mouvements, n'ont pas "
       "été lues.",
       "Aucune unité n'était donnée avant la première coupe (ligne 2) : le programme a été lu en millimètres. G20 "
       "(pouces) ou G21 (millimètres) avant cette ligne donne son unité."},
      {m.Spanish1,
       "El programa no creó ningún objeto: el dibujo está vacío.\n\nLa importación no siguió estas líneas del "
       "programa; el dibujo puede diferir de lo que cortaría una máquina:\n- variables (#): 1 línea (línea 4)\n"
       "- arcos en el plano XZ o YZ (G18, G19): 2 líneas, la primera en la línea 2\n- la palabra A: 1 línea (línea 5)"
       "\n\nEl programa termina en la línea 6: las líneas que la siguen, que contienen movimientos, no se leyeron.",
       "No se dio ninguna unidad antes del primer corte (línea 2): el programa se leyó en milímetros. G20 (pulgadas) "
       "o G21 (milímetros) antes de esa línea da su unidad."},
  };
  for (const Said& said : languages) {
    SCOPED_TRACE(said.language->Caption());
    said.language->Click();
    for (const auto& [path, text, objects] :
         {std::tuple{nothing, said.nothing, 0}, std::tuple{noUnit, said.noUnit, 1}}) {
      Ui().Reset();
      Ui().ExpectOpenDialog(path);
      Ui().ExpectMessageBox(IDOK, "");
      Ui().ExpectMessageBox(IDNO, "");
      m.ImportGCode1->Click();
      EXPECT_EQ(m.objnum, objects);
      const auto boxes = Ui().CallsOf(vcl::UiCall::MessageBox);
      ASSERT_EQ(boxes.size(), 2u);
      EXPECT_EQ(boxes[0].text, text);
      EXPECT_EQ(boxes[0].caption, AttributeObject.MessageTable[FileWarningCaption]);
    }
  }
  m.englishfunc();
}

// An import over an imported drawing: the first drawing's records, which the
// saved copy and every undo slot read in one shared block, are all let go;
// nothing of the square is left past the new drawing's one line, in the
// drawing, its saved copy or an undo step.
TEST_F(ImportGCodeTest, ImportOverAnImportKeepsNothingOfTheFirst) {
  TForm_Nembrix& m = Main();
  Ui().ExpectOpenDialog(program("square.nc", kSquare));
  Ui().ExpectMessageBox(IDNO, kAskReport);
  m.ImportGCode1->Click();
  ASSERT_EQ(m.objnum, 3);
  Ui().ExpectOpenDialog(program("line.nc", "G21 G90 G0 X0 Y0\nG1 Z-1\nG1 X0 Y20\n"));
  Ui().ExpectMessageBox(IDNO, kAskReport);
  m.ImportGCode1->Click();

  ASSERT_EQ(m.objnum, 1);
  ASSERT_EQ(m.tracecnt, 1);
  const DrawingObject line = std::as_const(RoutArray)[0];
  EXPECT_EQ(line.Y2, 11339);  // 20 mm
  EXPECT_FALSE(m.drawingmodifiedfunc());
  const RecordTable* tables[] = {&ObjectArray, &RoutArray, &SavedObjectArray, &SavedRoutArray};
  for (const RecordTable* t : tables) {
    EXPECT_EQ((*t)[0], line);
    for (int32_t k = 1; k < 3; ++k) EXPECT_EQ((*t)[k], BlankRecord) << k;
  }
  for (int u = 0; u < 10; ++u) {
    SCOPED_TRACE(u);
    EXPECT_EQ(m.UndoObjectCounts[u], 1);
    EXPECT_EQ(std::as_const(UndoObjectArrays[u])[0], line);
    EXPECT_EQ(std::as_const(UndoRoutArrays[u])[0], line);
    for (int32_t k = 1; k < 3; ++k) {
      EXPECT_EQ(std::as_const(UndoObjectArrays[u])[k], BlankRecord) << k;
      EXPECT_EQ(std::as_const(UndoRoutArrays[u])[k], BlankRecord) << k;
    }
  }
  // Undo has nothing of the square to go back to.
  m.Undo2->Click();
  EXPECT_EQ(m.objnum, 1);
  EXPECT_EQ(std::as_const(ObjectArray)[0], line);
  EXPECT_EQ(std::as_const(ObjectArray)[1], BlankRecord);
}

// A program of another tool that never writes G90 is read as a control reads
// it, in absolute mode from its first line, and a comment left open ends with
// its line: the square lands where the program puts it, every side of it.
TEST_F(ImportGCodeTest, ProgramWithoutG90LandsInPlace) {
  TForm_Nembrix& m = Main();
  const std::string path = program("other.nc",
                                   "G21\n"
                                   "G0 X20 Y20 (start at the corner\n"
                                   "G1 Z-1\n"
                                   "G1 X30 Y20\n"
                                   "G1 X30 Y30\n"
                                   "G1 X20 Y30\n"
                                   "G1 X20 Y20\n");
  Ui().ExpectOpenDialog(path);
  Ui().ExpectMessageBox(IDNO, kAskReport);
  m.ImportGCode1->Click();
  const int32_t a = 11339, b = 17008;  // 20 and 30 mm
  const DrawingObject sides[] = {LineRout(a, a, b, a, 0.1), LineRout(b, a, b, b, 0.1), LineRout(b, b, a, b, 0.1),
                                 LineRout(a, b, a, a, 0.1)};
  ASSERT_EQ(m.tracecnt, 4);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(RoutArray[k].X1, sides[k].X1);
    EXPECT_EQ(RoutArray[k].Y1, sides[k].Y1);
    EXPECT_EQ(RoutArray[k].X2, sides[k].X2);
    EXPECT_EQ(RoutArray[k].Y2, sides[k].Y2);
    EXPECT_NEAR(RoutArray[k].Depth, 0.1, 1e-4);
  }
}

// A drilling cycle right after a cut was read as more cuts, (10, 0) to
// (20, 20) to (30, 20). The control only drills: the cut before the cycle
// stays a line, each hole becomes a routed point at the cycle's depth, and
// nothing joins the holes.
TEST_F(ImportGCodeTest, DrillingCycleImportsOneCutAndTwoPoints) {
  TForm_Nembrix& m = Main();
  const std::string path = program("holes.nc",
                                   "G21 G90\n"
                                   "G0 Z5\n"
                                   "G0 X0 Y0\n"
                                   "G1 Z-3 F100\n"
                                   "G1 X10\n"
                                   "G81 X20 Y20 Z-3 R2 F100\n"
                                   "X30\n"
                                   "G80\n");
  Ui().ExpectOpenDialog(path);
  Ui().ExpectMessageBox(IDYES, kAskReport);
  Ui().ExpectSaveDialog(dir.file("holes report.txt"));
  Ui().ExpectShellOpen();
  m.ImportGCode1->Click();

  ASSERT_EQ(m.objnum, 3);
  ASSERT_EQ(m.tracecnt, 3);
  EXPECT_EQ(ObjectArray[0].Type, Line);
  EXPECT_EQ(ObjectArray[0].X2, 5669);
  const int32_t holes[2][2] = {{11339, 11339}, {17008, 11339}};  // (20, 20) and (30, 20) mm
  for (int k = 0; k < 2; ++k) {
    const DrawingObject& p = std::as_const(ObjectArray)[k + 1];
    EXPECT_EQ(p.Type, Point);
    EXPECT_EQ(p.X1, holes[k][0]);
    EXPECT_EQ(p.Y1, holes[k][1]);
    EXPECT_EQ(p.X2, p.X1);
    EXPECT_EQ(p.Y2, p.Y1);
    EXPECT_NEAR(p.Depth, 0.8, 1e-4);  // Z-3 below the Z5 the cut started from
    EXPECT_EQ(std::as_const(RoutArray)[k + 1], p);
    EXPECT_EQ(InRoutFlags[k + 1], 1);
  }
  const std::string text = readFile(dir.file("holes report.txt"));
  EXPECT_NE(text.find("POINT    =  This drilling g-code block (a drilling cycle, or a plunge straight down and back up) "
                      "translates into a point construction element."),
            std::string::npos);
  EXPECT_NE(text.find("\nLINEAR  G1 X10\nPOINT   G81 X20 Y20 Z-3 R2 F100\nPOINT   X30\n------- G80\n"),
            std::string::npos);
}

// Guards against a report name that the desktop would run instead of show.
TEST_F(ImportGCodeTest, ReportIsAlwaysATextFile) {
  const std::string path = program("part.nc", "G21 G90 G1 X1\n");
  writeFile(dir.file("run.sh.txt"), "old");
  Ui().ExpectOpenDialog(path);
  Ui().ExpectMessageBox(IDYES, kAskReport);
  Ui().ExpectSaveDialog(dir.file("run.sh"));
  Ui().ExpectMessageBox(IDYES, kOverwrite);
  Ui().ExpectShellOpen();
  Main().ImportGCode1->Click();
  EXPECT_FALSE(std::filesystem::exists(dir.file("run.sh")));
  EXPECT_NE(readFile(dir.file("run.sh.txt")).find("LINEAR  G21 G90 G1 X1"), std::string::npos);
  EXPECT_EQ(Ui().CallsOf(vcl::UiCall::ShellOpen)[0].fileName, dir.file("run.sh.txt"));
}

TEST_F(ImportGCodeTest, ReportDeclinedOrUnwritableLeavesTheImport) {
  const std::string path = program("part.nc", "G21 G90 G1 X1\n");
  Ui().ExpectOpenDialog(path);
  Ui().ExpectMessageBox(IDNO, kAskReport);
  Main().ImportGCode1->Click();
  EXPECT_EQ(Main().objnum, 1);

  std::string locked = dir.file("locked");
  std::filesystem::create_directory(locked);
  ::chmod(locked.c_str(), 0555);
  if (::access(locked.c_str(), W_OK) == 0) locked = "/proc";
  Ui().ExpectOpenDialog(path);
  Ui().ExpectMessageBox(IDYES, kAskReport);
  Ui().ExpectSaveDialog(locked + "/report.txt");
  Ui().ExpectMessageBox(IDOK, kNotSaved);
  Main().ImportGCode1->Click();
  EXPECT_EQ(Main().objnum, 1);
  EXPECT_TRUE(Ui().CallsOf(vcl::UiCall::ShellOpen).empty());
}

// A cancelled or failed save in the guard must not let the import discard the drawing.
TEST_F(ImportGCodeTest, GuardThatDoesNotSaveAbandonsTheImport) {
  TForm_Nembrix& m = Main();
  changeDrawing();
  Ui().ExpectMessageBox(IDCANCEL, kAskSave);
  m.ImportGCode1->Click();
  EXPECT_EQ(m.objnum, 1);

  Ui().ExpectMessageBox(IDYES, kAskSave);
  Ui().ExpectSaveDialog("");
  Ui().ExpectMessageBox(IDOK, kNotSaved);
  m.ImportGCode1->Click();
  EXPECT_EQ(m.objnum, 1);
  EXPECT_EQ(ObjectArray[0].X2, 1000);
  EXPECT_TRUE(Ui().CallsOf(vcl::UiCall::OpenDialog).empty());

  // No discards it: the program replaces the drawing.
  Ui().ExpectMessageBox(IDNO, kAskSave);
  Ui().ExpectOpenDialog(program("part.nc", "G21 G90 G1 X1\n"));
  Ui().ExpectMessageBox(IDNO, kAskReport);
  m.ImportGCode1->Click();
  EXPECT_EQ(m.objnum, 1);
  EXPECT_EQ(ObjectArray[0].X2, 567);
}

TEST_F(ImportGCodeTest, MissingFileOrCancelledDialogChangesNothing) {
  TForm_Nembrix& m = Main();
  m.SetCaption("Nembrix");
  Ui().ExpectOpenDialog("");
  m.ImportGCode1->Click();
  Ui().ExpectOpenDialog(dir.file("none.nc"));
  Ui().ExpectMessageBox(IDOK, "File not open.");
  m.ImportGCode1->Click();
  EXPECT_EQ(m.objnum, 0);
  EXPECT_EQ(m.Caption(), "Nembrix");
}

// Hostile files end in an empty drawing and a report of unread lines.
TEST_F(ImportGCodeTest, BinaryFileGivesAnEmptyDrawingAndAClearReport) {
  std::string binary = "G1 X";
  for (int k = 0; k < 4096; ++k) binary += char((k * 131) & 0xff);
  binary += "\nG1 Xnan\nG1 X99999999999999999999\n";
  Ui().ExpectOpenDialog(program("binary.nc", binary));
  Ui().ExpectMessageBox(IDOK, "The program made no object: the drawing is empty.");
  Ui().ExpectMessageBox(IDYES, kAskReport);
  Ui().ExpectSaveDialog(dir.file("binary.txt"));
  Ui().ExpectShellOpen();
  Main().ImportGCode1->Click();
  EXPECT_EQ(Main().objnum, 0);
  const std::string box = Ui().CallsOf(vcl::UiCall::MessageBox)[0].text;
  EXPECT_NE(box.find("\n- coordinates larger than a drawing can hold: 1 line (line "), std::string::npos) << box;
  EXPECT_NE(box.find("\n- lines that are not G-code the import reads: "), std::string::npos) << box;
  const std::string report = readFile(dir.file("binary.txt"));
  EXPECT_NE(report.find("\nUNREAD  G1 Xnan\nUNREAD  G1 X99999999999999999999\n"), std::string::npos);
}

TEST_F(ImportGCodeTest, ProgramPastCapacityStopsThereAndSaysSo) {
  std::string text = "G21 G90\n";
  for (int32_t k = 1; k <= Capacity + 5; ++k) text += "G1 X" + std::to_string(k % 2 ? k : -k) + "\n";
  Ui().ExpectOpenDialog(program("big.nc", text));
  Ui().ExpectMessageBox(IDOK, "The drawing is full");
  Ui().ExpectMessageBox(IDNO, kAskReport);
  Main().ImportGCode1->Click();
  EXPECT_EQ(Main().objnum, Capacity);
  EXPECT_EQ(Main().tracecnt, Capacity);
  EXPECT_EQ(RoutNumbers[Capacity - 1], Capacity - 1);
  EXPECT_FALSE(Main().drawingmodifiedfunc());
}

}  // namespace
}  // namespace nembrix::testing
