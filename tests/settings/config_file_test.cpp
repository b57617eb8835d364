// config.txt read line by line, written in its exact format, and read back.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "settings/core/config_file.h"
#include "settings/core/leading_number.h"
#include "tests/support/harness.h"

namespace {

using settingsfile::ConfigReadOutcome;
using settingsfile::DrillChoice;
using settingsfile::ReadConfigText;
using settingsfile::UnitFlags;
using settingsfile::WriteConfigText;

// The shipped defaults file, found from the fixtures folder the build passes in; the two
// ConfigFileShipped tests and the check test read it.
const std::string kShippedConfig = std::string(NEMBRIX_FIXTURES_DIR) + "/../../resources/data/config.txt";

// Reads in binary so CR LF pairs stay byte for byte for the exact comparison. A missing file gives
// an empty string, which ReadingItGivesTheDefaults asserts against.
std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Splits text with limits of 1000 lines and 100000 characters per line, far above the config
// file's own, so no written line is cut or dropped here.
std::vector<std::string> Lines(const std::string& text) {
  std::istringstream in(text);
  return settingsfile::ReadTextLines(in, 1000, 100000);
}

// Puts CR LF after every line, the last one included, so the joined text reads like the writer's
// output.
std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

// The shipped defaults with some lines replaced.
std::string DefaultsWith(std::initializer_list<std::pair<int, std::string>> changes) {
  // Starts from the writer's output for default settings, so every line not replaced holds its
  // default. Indexes are 0-based: index 1 is the unit line and index 4 the drill line. Each index
  // must be below the 36 lines the writer gives.
  std::vector<std::string> lines = Lines(WriteConfigText(NembrixFields{}, UnitFlags{}));
  // A later pair for the same index wins, because the changes are applied in order.
  for (const auto& [line, text] : changes) lines[line] = text;
  return Join(lines);
}

using Field = double (*)(const NembrixFields&);

// One table row per rule: `line` is the 0-based line replaced with `text`, and `field` picks the
// setting that must then equal `expected` exactly. That is why single-precision results are
// written as double(x f) or as their full digits.
struct LineCase {
  const char* what;
  bool inches;  // line 1 selects the inch
  int line;
  const char* text;
  Field field;
  double expected;
};

// Each accessor widens one setting to double, so whole-number and real settings share the single
// Field type of the table.
double Tolerance(const NembrixFields& f) { return f.ContinuousRoutingTolerance; }
double Hold(const NembrixFields& f) { return f.HoldZDistance; }
double Drill(const NembrixFields& f) { return f.DrillDiameter; }
double PenWidth(const NembrixFields& f) { return f.RoutPenWidth; }
double SingleCut(const NembrixFields& f) { return f.DepthOfSingleCut; }
double Plywood(const NembrixFields& f) { return f.MaterialSingleCutDepths[2]; }
double LinkSingleCut(const NembrixFields& f) { return f.LinkSingleCutToMaterial; }
double Depth(const NembrixFields& f) { return f.DepthOfCut; }
double Clearance(const NembrixFields& f) { return f.Clearance; }
double FirstRout(const NembrixFields& f) { return f.FirstRoutLocation; }
double Rapid(const NembrixFields& f) { return f.RapidMoveRate; }
double DownCut(const NembrixFields& f) { return f.DownCutRate; }
double Invert(const NembrixFields& f) { return f.InvertXY; }
double G61(const NembrixFields& f) { return f.IssueG61G64; }
double LineNumbers(const NembrixFields& f) { return f.IssueLineNumbers; }
double Spindle(const NembrixFields& f) { return f.SpindleRpm; }
double FeedSameLine(const NembrixFields& f) { return f.FeedOnSameLine; }
double Ellipse(const NembrixFields& f) { return f.EllipseDeltaDegrees; }
double Wheel(const NembrixFields& f) { return f.WheelScrollIncrement; }
double PrintColour(const NembrixFields& f) { return f.PrintColor; }
double Parabola(const NembrixFields& f) { return f.ParabolaDeltaX; }
double CanvasTrace(const NembrixFields& f) { return f.CanvasTraceWidthCoefficient; }
double Arrow(const NembrixFields& f) { return f.ArrowLength; }
double Width(const NembrixFields& f) { return f.WorkWidth; }
double Height(const NembrixFields& f) { return f.WorkHeight; }
double DefaultWidth(const NembrixFields& f) { return f.DefaultWorkWidth; }
double FileName(const NembrixFields& f) { return f.PrintFileName; }
double Background(const NembrixFields& f) { return f.CanvasBackgroundColor; }
double FinishDepth(const NembrixFields& f) { return f.FinishDepthOfCut; }
double LinkFinish(const NembrixFields& f) { return f.LinkFinishDepthToMaterial; }

// clang-format off
const LineCase kLineCases[] = {
  {"tolerance below 10 is taken", false, 2, "9.5", Tolerance, 9.5},
  {"tolerance of 10 is refused", false, 2, "10", Tolerance, 0.5},
  {"tolerance -1 means never continuous", false, 2, "-1.000000", Tolerance, -1.0},
  // Mended: a negative tolerance other than -1 is out of range.
  {"tolerance -5 is refused", false, 2, "-5", Tolerance, 0.5},
  {"hold 3.0 cm is refused", false, 3, "3.0", Hold, 0.15875},
  {"hold 2.54 cm is taken as single precision", false, 3, "2.54", Hold, 2.5399999618530273},
  {"hold 1 inch is taken the same way", true, 3, "1", Hold, 2.5399999618530273},
  {"hold 2.55 cm is refused", false, 3, "2.55", Hold, 0.15875},
  {"hold -1 means never", true, 3, "-1.000000", Hold, -1.0},
  // Mended: a negative hold distance other than -1 is out of range.
  {"hold -0.5 is refused", false, 3, "-0.5", Hold, 0.15875},
  {"drill 0.125 inch is the small preset", true, 4, "0.125000", Drill, 0.3175},
  {"drill 0.125 inch draws 5 pixels wide", true, 4, "0.125000", PenWidth, 5},
  {"drill 0.4763 cm is the large preset", false, 4, "0.4763", Drill, 0.47625},
  {"drill 0.47625 cm draws 9 pixels wide", false, 4, "0.47625", PenWidth, 9},
  {"drill 30 cm is refused", false, 4, "30", Drill, 0.3175},
  {"drill 25.4 cm is a custom drill", false, 4, "25.4", Drill, double(25.4f)},
  {"drill 0.00254 cm is a custom drill", false, 4, "0.00254", Drill, double(0.00254f)},
  // Mended: the smallest drill still draws one pixel wide.
  {"drill 0.001 inch draws 1 pixel wide", true, 4, "0.001", PenWidth, 1},
  {"single cut 0.3 cm goes to every material", false, 5, "0.3", Plywood, double(0.3f)},
  {"single cut 0.1 inch in cm", true, 5, "0.1", SingleCut, double(0.1f) * 2.54},
  {"single cut -1 links to material", false, 5, "-1", LinkSingleCut, 1},
  {"depth 0.4 is single precision", false, 6, "0.4", Depth, 0.4000000059604645},
  {"clearance -2 is 0", false, 7, "-2", Clearance, 0.0},
  {"clearance 0.5 inch in cm", true, 7, "0.5", Clearance, 1.27},
  {"first rout 2 is the rout location", false, 8, "2", FirstRout, 3},
  {"first rout 1 is machine home", false, 8, "1", FirstRout, 1},
  {"rapid rate -1 metric", false, 9, "-1.000000", Rapid, -1.0},
  {"rapid rate -0.393701 imperial", true, 9, "-0.393701", Rapid, -1.0},
  {"down cut rate 10 inch per minute", true, 11, "10", DownCut, 25.4},
  {"invert 2 is 0", false, 12, "2", Invert, 0},
  {"G61 7 is 0", false, 14, "7", G61, 0},
  {"line numbers 5 are on", false, 17, "5", LineNumbers, 1},
  {"spindle takes any value", false, 18, "-12000", Spindle, -12000},
  {"spindle past 32 bits stops at the end", false, 18, "99999999999", Spindle, 2147483647},
  {"feed on same line 5 is off", false, 19, "5", FeedSameLine, 0},
  {"ellipse step 0.05 is raised", false, 22, "0.05", Ellipse, 0.10000000149011612},
  {"ellipse step -3 is 5", false, 22, "-3", Ellipse, 5.0},
  {"ellipse step without a number is raised", false, 22, "abc", Ellipse, 0.10000000149011612},
  {"wheel 250 is lowered", false, 23, "250", Wheel, 100},
  {"wheel 0 is 10", false, 23, "0", Wheel, 10},
  {"print colour 5 is 0", false, 24, "5", PrintColour, 0},
  {"parabola step 5 is raised", false, 25, "5", Parabola, 10},
  {"parabola step 0 is 100", false, 25, "0", Parabola, 100},
  {"parabola step 100000 stays", false, 25, "100000", Parabola, 100000},
  {"trace 1.5 is taken", false, 26, "1.5", CanvasTrace, 1.5},
  {"trace 1.6 is 1", false, 26, "1.6", CanvasTrace, 1.0},
  {"trace too large for a number is 1", false, 26, "1e400", CanvasTrace, 1.0},
  {"arrow 21 is 8", false, 28, "21", Arrow, 8},
  {"arrow without a number is 8", false, 28, "", Arrow, 8},
  {"width -1 keeps 58.7 cm", false, 29, "-1", Width, 58.7},
  {"width -1 is the default width", false, 29, "-1", DefaultWidth, 1},
  {"width 24 inches stays inches", true, 29, "24", Width, 24.0},
  {"width 58.700000 is exact", false, 29, "58.700000", Width, 58.7},
  {"height 38.400000 is exact", false, 30, "38.400000", Height, 38.4},
  {"print file name 7 is on", false, 31, "7", FileName, 1},
  {"background 4 is 0", false, 33, "4", Background, 0},
  {"finish depth 0.2 inch in cm", true, 35, "0.2", FinishDepth, double(0.2f) * 2.54},
  {"finish depth -1 links to material", false, 35, "-1", LinkFinish, 1},
};
// clang-format on

TEST(ConfigFileRead, EachLineFollowsItsRule) {
  // Each case reads a fresh file, with only the unit line and its own line changed. A refused
  // value leaves the default in place: "10" for the tolerance keeps 0.5. A taken value may come
  // back rounded to single precision: 1 inch of hold becomes double(2.54f), 2.5399999618530273 cm.
  for (const LineCase& c : kLineCases) {
    SCOPED_TRACE(c.what);
    NembrixFields f;
    UnitFlags units;
    // The unit line is set before the case's line so that inch values are converted. For "drill
    // 0.125 inch", 0.125 × 2.54 gives the 0.3175 cm small preset.
    ReadConfigText(DefaultsWith({{1, c.inches ? "1" : "0"}, {c.line, c.text}}), f, units);
    EXPECT_EQ(c.field(f), c.expected);
  }
}

// The drill line's text and the menu tick the read must report in ConfigReadOutcome.
struct DrillCase {
  bool inches;
  const char* text;
  DrillChoice tick;
};

// Preset sizes tick Small or Large under either unit (0.125 inch and 0.3175 cm are the same
// drill). 0.635 cm matches no preset, so it ticks Custom. The refused 30 and 0 report Unchanged.
TEST(ConfigFileRead, DrillLineChoosesTheMenuTick) {
  const DrillCase cases[] = {
      {true, "0.125000", DrillChoice::Small},  {false, "0.317500", DrillChoice::Small},
      {true, "0.1875", DrillChoice::Large},    {false, "0.635", DrillChoice::Custom},
      {false, "30", DrillChoice::Unchanged},   {false, "0", DrillChoice::Unchanged},
  };
  for (const DrillCase& c : cases) {
    SCOPED_TRACE(c.text);
    NembrixFields f;
    UnitFlags units;
    ConfigReadOutcome out = ReadConfigText(DefaultsWith({{1, c.inches ? "1" : "0"}, {4, c.text}}), f, units);
    EXPECT_EQ(out.Drill, c.tick);
  }
}

TEST(ConfigFileRead, UnitLineSetsTheFlagsOrLeavesThem) {
  // Pairs are {MetricUnits, ImperialUnits}. "0" selects cm and "1" inches. "2" and "x" must leave
  // the fresh flags, which the cases expect to be metric.
  const std::pair<const char*, UnitFlags> cases[] = {{"0", {1, 0}}, {"1", {0, 1}}, {"2", {1, 0}}, {"x", {1, 0}}};
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    NembrixFields f;
    UnitFlags units;
    ReadConfigText(DefaultsWith({{1, text}}), f, units);
    EXPECT_EQ(units.MetricUnits, expected.MetricUnits);
    EXPECT_EQ(units.ImperialUnits, expected.ImperialUnits);
  }
}

TEST(ConfigFileRead, LanguageLineRunsTheSwitchFirst) {
  // The callback must run once with a language index of 0, 1 or 2. For 5, which names no language,
  // it must not run at all.
  const std::pair<const char*, std::vector<int>> cases[] = {{"0", {0}}, {"1", {1}}, {"2", {2}}, {"5", {}}};
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    NembrixFields f;
    UnitFlags units;
    std::vector<int> calls;
    double drillSeen = 0;
    ReadConfigText(DefaultsWith({{0, text}, {4, "0.635"}}), f, units, [&](int i) {
      calls.push_back(i);
      drillSeen = f.DrillDiameter;
    });
    EXPECT_EQ(calls, expected);
    if (!calls.empty()) {
      EXPECT_EQ(drillSeen, 0.3175);  // before the drill line
    }
  }
}

TEST(ConfigFileRead, ShortFileLeavesTheRestAtDefaults) {
  std::vector<std::string> lines = Lines(WriteConfigText(NembrixFields{}, UnitFlags{}));
  lines.resize(20);
  lines[18] = "900";
  lines[19] = "1";
  NembrixFields f;
  UnitFlags units;
  ConfigReadOutcome out = ReadConfigText(Join(lines), f, units);
  EXPECT_EQ(out.LinesRead, 20);
  EXPECT_EQ(f.SpindleRpm, 900);
  EXPECT_EQ(f.FeedOnSameLine, 1);
  EXPECT_EQ(f.PrintFileName, 1);
  EXPECT_EQ(f.ArrowLength, 8);
  EXPECT_EQ(f.FinishDepthOfCut, 0.4);
}

TEST(ConfigFileRead, LinesPastThe36thAreNotRead) {
  // Four lines after the 36 written ones; the count read must stop at 36.
  std::string text = WriteConfigText(NembrixFields{}, UnitFlags{}) + "7\r\n8\r\n9\r\n10\r\n";
  NembrixFields f;
  UnitFlags units;
  EXPECT_EQ(ReadConfigText(text, f, units).LinesRead, 36);
}

// Mended: the tail of an over-long line used to be read as the next line and
// shift every setting after it.
TEST(ConfigFileRead, OverLongLineIsOneLine) {
  NembrixFields f;
  UnitFlags units;
  // A 300-character line at index 2 must be consumed whole. If its tail were read as the next
  // line, the hold line would not read 1.0 and the drill would move off its default.
  ReadConfigText(DefaultsWith({{2, "3" + std::string(299, '7')}, {3, "1.0"}}), f, units);
  EXPECT_EQ(f.HoldZDistance, 1.0);
  EXPECT_EQ(f.DrillDiameter, 0.3175);
}

// The text with blanks added at the end of a line (after its comment), so that
// one of its CRs is the last byte of the reader's first block of 4096 and the
// LF after it the first of the next.
std::string SplitAtBlockEnd(std::string text) {
  // Finds the last CR at or before index 4094. Inserting 4095 − cr blanks before it moves that CR
  // to index 4095, the last byte of the first 4096-byte block, with its LF at 4096. For example, a
  // CR at 4090 gets 5 blanks. The text must hold a CR before that point.
  const std::size_t cr = text.rfind('\r', 4094);
  text.insert(cr, 4095 - cr, ' ');
  return text;
}

// A file with old Macintosh line ends (CR alone) was read as one line and its
// values replaced by the defaults; one with a UTF-8 byte-order mark had its
// first line taken as no number. Every line end and the mark read alike.
TEST(ConfigFileRead, EveryLineEndAndAByteOrderMarkReadAlike) {
  // Three non-default values, language 1, spindle 1234 and finish depth 0.25, so that a read which
  // fell back to defaults shows in each case.
  const std::string crlf = DefaultsWith({{0, "1"}, {18, "1234"}, {35, "0.25"}});
  auto ended = [&crlf](const std::string& end) { return nembrix::testing::withLineEnds(crlf, end); };
  const struct {
    const char* what;
    std::string text;
  } cases[] = {{"CR LF", crlf},
               {"LF", ended("\n")},
               {"CR", ended("\r")},
               {"a byte-order mark and CR LF", "\xEF\xBB\xBF" + crlf},
               {"a byte-order mark and CR", "\xEF\xBB\xBF" + ended("\r")},
               {"CR LF split between two blocks of the reading", SplitAtBlockEnd(crlf)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::istringstream in(c.text);
    const std::vector<std::string> lines =
        settingsfile::ReadTextLines(in, settingsfile::ConfigLineCount, settingsfile::ConfigLineLength);
    ASSERT_EQ(lines.size(), size_t(settingsfile::ConfigLineCount));
    EXPECT_EQ(settingsfile::FirstUnusableLine(lines).Line, 0);
    NembrixFields f;
    UnitFlags units;
    int language = -1;
    // The same text through the full reader must give all three changed values.
    ReadConfigText(c.text, f, units, [&language](int l) { language = l; });
    EXPECT_EQ(language, 1);
    EXPECT_EQ(f.SpindleRpm, 1234);
    EXPECT_EQ(f.FinishDepthOfCut, 0.25);
  }
}

// The default work area under inches is the same 58.7 x 38.4 cm table.
TEST(ConfigFileRead, DefaultWorkAreaUnderInchesIsHeldInInches) {
  // Inches selected and the default work area left on: the default 58.7 × 38.4 cm table must be
  // held as 58.7/2.54 by 38.4/2.54 inches.
  NembrixFields f;
  UnitFlags units;
  ReadConfigText(DefaultsWith({{1, "1"}}), f, units);
  EXPECT_NEAR(f.WorkWidth, 58.7 / 2.54, 1e-12);
  EXPECT_NEAR(f.WorkHeight, 38.4 / 2.54, 1e-12);
  EXPECT_EQ(f.DefaultWorkWidth, 1);
}

// Reading the shipped file must give the defaults field by field, including the linked flags and
// the default work width.
TEST(ConfigFileShipped, ReadingItGivesTheDefaults) {
  std::string shipped = ReadWhole(kShippedConfig);
  ASSERT_FALSE(shipped.empty()) << kShippedConfig;
  NembrixFields f;
  UnitFlags units;
  int language = -1;
  // The shipped file selects language 0, so the callback must be called with 0 rather than left at
  // −1.
  ConfigReadOutcome out = ReadConfigText(shipped, f, units, [&](int i) { language = i; });
  EXPECT_EQ(out.LinesRead, 36);
  EXPECT_EQ(language, 0);
  EXPECT_EQ(units.MetricUnits, 1);
  EXPECT_EQ(f.DrillDiameter, 0.3175);
  EXPECT_EQ(f.RoutPenWidth, 5);
  EXPECT_EQ(f.HoldZDistance, double(0.15875f));
  EXPECT_EQ(f.ContinuousRoutingTolerance, 0.5);
  EXPECT_EQ(f.DepthOfCut, 0.4);
  EXPECT_EQ(f.LinkDepthToMaterial, 1);
  EXPECT_EQ(f.LinkSingleCutToMaterial, 1);
  EXPECT_EQ(f.MaterialSingleCutDepths[1], 0.2);
  EXPECT_EQ(f.FirstRoutLocation, 3);
  EXPECT_EQ(f.RapidMoveRate, -1.0);
  EXPECT_EQ(f.IssueG61G64, 1);
  EXPECT_EQ(f.SpindleRpm, 600);
  EXPECT_EQ(f.WheelScrollIncrement, 10);
  EXPECT_EQ(f.WorkWidth, 58.7);
  EXPECT_EQ(f.WorkHeight, 38.4);
  EXPECT_EQ(f.DefaultWorkWidth, 1);
  EXPECT_EQ(f.PrintFileName, 1);
  EXPECT_EQ(f.LinkFinishDepthToMaterial, 1);
}

// Writing the default settings must reproduce the shipped file exactly.
TEST(ConfigFileShipped, WritingTheDefaultsGivesItByteForByte) {
  std::string written = WriteConfigText(NembrixFields{}, UnitFlags{});
  std::string shipped = ReadWhole(kShippedConfig);
  // On a mismatch the writer's text is saved as config.txt.actual beside the shipped file for
  // comparison. The expectation below still fails.
  if (written != shipped) {
    std::ofstream(kShippedConfig + ".actual", std::ios::binary) << written;
  }
  EXPECT_EQ(written, shipped);
}

// Settings away from every default, as the configuration window can leave them.
NembrixFields Customised() {
  // Booleans are flipped, links cleared, and the default work width and height are turned off, so
  // a write–read–write that lost any field would show.
  NembrixFields f;
  f.LanguageIndex = 2;
  f.ContinuousRoutingTolerance = 3.5;
  f.HoldZDistance = 0.5;
  f.DrillDiameter = 0.635;
  f.DepthOfSingleCut = 0.25;
  f.LinkSingleCutToMaterial = 0;
  f.DepthOfCut = 1.27;
  f.LinkDepthToMaterial = 0;
  f.Clearance = 0.3;
  f.FirstRoutLocation = 1;
  f.RapidMoveRate = 254.0;
  f.CuttingMoveRate = 60.0;
  f.InvertXY = 1;
  f.IssueFeedRate = 1;
  f.IssueG61G64 = 0;
  f.ShortGCodeStyle = 1;
  f.ZOriginAtSurface = 1;
  f.IssueLineNumbers = 0;
  f.SpindleRpm = -9000;
  f.FeedOnSameLine = 1;
  f.PeckDrilling = 1;
  f.EllipseDeltaDegrees = 2.5;
  f.WheelScrollIncrement = 40;
  f.PrintColor = 4;
  f.ParabolaDeltaX = 2000;
  f.CanvasTraceWidthCoefficient = 0.75;
  f.PrintTraceWidthCoefficient = 1.25;
  f.ArrowLength = 12;
  f.WorkWidth = 38.1;
  f.WorkHeight = 22.2;
  f.DefaultWorkWidth = f.DefaultWorkHeight = 0;
  f.PrintFileName = 0;
  f.CanvasDrawingColor = 5;
  f.CanvasBackgroundColor = 3;
  f.DepthOfSingleCutFinish = 0.1;
  f.LinkSingleCutFinishToMaterial = 0;
  f.FinishDepthOfCut = 0.2;
  f.LinkFinishDepthToMaterial = 0;
  return f;
}

// For each unit and each set of settings, writing, reading back and writing again must give
// identical bytes. Unit conversion on write and read must therefore cancel with no drift.
TEST(ConfigFileRoundTrip, WriteReadWriteGivesTheSameBytes) {
  const std::pair<const char*, NembrixFields> settings[] = {{"defaults", NembrixFields{}},
                                                            {"customised", Customised()}};
  for (const UnitFlags units : {UnitFlags{1, 0}, UnitFlags{0, 1}}) {
    for (const auto& [what, fields] : settings) {
      SCOPED_TRACE(std::string(what) + (units.Imperial() ? " in inches" : " in cm"));
      std::string first = WriteConfigText(fields, units);
      NembrixFields back;
      UnitFlags backUnits;
      // The reader reports the language only through the callback here, so the callback copies it
      // into `back` for the second write to carry.
      ReadConfigText(first, back, backUnits, [&back](int i) { back.LanguageIndex = i; });
      EXPECT_EQ(backUnits.ImperialUnits, units.ImperialUnits);
      EXPECT_EQ(WriteConfigText(back, backUnits), first);
    }
  }
}

// Mended: linked and default settings used to be saved as their current
// values, so a restart unlinked them and overwrote every material's depth.
TEST(ConfigFileRoundTrip, LinkedAndDefaultSettingsComeBackLinked) {
  // The material table's depth for index 3 is left at 5.0 while the links stay on. The writer must
  // save the linked state, not the current depth.
  NembrixFields f;
  f.MaterialSingleCutDepths[3] = 5.0;  // left by the material table
  std::string text = WriteConfigText(f, UnitFlags{});
  NembrixFields back;
  // `back` starts with the same 5.0, so index 3 still being 5.0 shows the read did not overwrite
  // any material depth.
  back.MaterialSingleCutDepths[3] = 5.0;
  UnitFlags units;
  ReadConfigText(text, back, units);
  EXPECT_EQ(back.LinkSingleCutToMaterial, 1);
  EXPECT_EQ(back.LinkDepthToMaterial, 1);
  // Material 0 comes back at 0.4 because the linked single-cut depth is applied to it when read.
  EXPECT_EQ(back.MaterialSingleCutDepths[0], 0.4);
  EXPECT_EQ(back.MaterialSingleCutDepths[3], 5.0);
  EXPECT_EQ(back.DefaultWorkWidth, 1);
}

// The same customised settings written in cm and in inches, compared line by line. The values are
// padded to fixed columns before their `//` comments.
TEST(ConfigFileWrite, LinesInTheSelectedUnit) {
  NembrixFields f = Customised();
  std::vector<std::string> cm = Lines(WriteConfigText(f, UnitFlags{1, 0}));
  std::vector<std::string> in = Lines(WriteConfigText(f, UnitFlags{0, 1}));
  ASSERT_EQ(cm.size(), 36u);
  ASSERT_EQ(in.size(), 36u);
  EXPECT_EQ(in[1].substr(0, 10), "1         ");
  // 0.635 cm of drill is written as 0.635000 under cm and as 0.250000 under inches, since
  // 0.635/2.54 = 0.25.
  EXPECT_EQ(cm[4].substr(0, 16), "0.635000      //");
  EXPECT_EQ(in[4].substr(0, 16), "0.250000      //");
  // A rapid rate of 254 cm/min is written as 100 inch/min.
  EXPECT_EQ(in[9].substr(0, 16), "100.000000      ");
  EXPECT_EQ(cm[8].substr(0, 1), "1");
  EXPECT_EQ(in[2].substr(0, 8), "3.500000");      // degrees, never converted
  EXPECT_EQ(in[29].substr(0, 9), "38.100000");    // already in the selected unit
  // The spindle speed is written as a whole number, sign kept, and padded like the other values.
  EXPECT_EQ(cm[18].substr(0, 11), "-9000      ");
  // The small drill and a controller-defined rate written under inches.
  std::vector<std::string> defaults = Lines(WriteConfigText(NembrixFields{}, UnitFlags{0, 1}));
  // The default small drill of 0.3175 cm is written as exactly 0.125 inch. The −1 rate, meaning
  // defined by the controller, stays −1 rather than being divided by 2.54.
  EXPECT_EQ(defaults[4].substr(0, 8), "0.125000");
  EXPECT_EQ(defaults[9].substr(0, 9), "-1.000000");
}

// The start-up's check: the first line the reader takes a value from whose
// value cannot be used, counted from 1, with what it holds. A line without a
// number would be read as 0; a number that cannot be held (1e300 for a rate:
// rate 0; 99999999999 rpm: 2147483647), one its setting cannot take, or one
// followed by more than a comment ("250,5" was read as 250) passed silently.
TEST(ConfigFileCheck, NamesTheFirstLineWhoseValueCannotBeUsed) {
  using settingsfile::ValueFault;
  // `line` counts from 1, and 0 with ValueFault::None means every line read was usable. `value` is
  // the line's text without leading blanks or its comment, as "  +1 x" reports "+1 x".
  const struct {
    const char* what;
    std::string text;
    int line;
    ValueFault fault;
    const char* value;
  } cases[] = {
      {"the writer's lines", WriteConfigText(NembrixFields{}, UnitFlags{}), 0, ValueFault::None, ""},
      {"the writer's lines in inches", WriteConfigText(NembrixFields{}, UnitFlags{0, 1}), 0, ValueFault::None, ""},
      {"the shipped file", ReadWhole(kShippedConfig), 0, ValueFault::None, ""},
      {"a word for the spindle speed", DefaultsWith({{18, "fast //cnc lathe spindle rpm"}}), 19, ValueFault::NoNumber,
       "fast"},
      {"the first of two", DefaultsWith({{10, "n/a"}, {18, "fast"}}), 11, ValueFault::NoNumber, "n/a"},
      {"an empty line", DefaultsWith({{5, ""}}), 6, ValueFault::NoNumber, ""},
      {"a sign alone", DefaultsWith({{0, "- 1"}}), 1, ValueFault::NoNumber, "- 1"},
      {"a point alone", DefaultsWith({{2, ". //tolerance"}}), 3, ValueFault::NoNumber, "."},
      {"a number too large to hold", DefaultsWith({{9, "1e999"}}), 10, ValueFault::Unusable, "1e999"},
      {"a rate past single precision", DefaultsWith({{10, "1e300      //Cutting Move Rate"}}), 11,
       ValueFault::Unusable, "1e300"},
      {"a depth of cut past single precision", DefaultsWith({{6, "1e300"}}), 7, ValueFault::Unusable, "1e300"},
      {"a spindle speed past 32 bits", DefaultsWith({{18, "99999999999"}}), 19, ValueFault::Unusable, "99999999999"},
      {"a spindle speed the window refuses", DefaultsWith({{18, "1000001"}}), 19, ValueFault::Unusable, "1000001"},
      {"a comma for the point", DefaultsWith({{10, "250,5//rate"}}), 11, ValueFault::Unusable, "250,5"},
      {"a unit after the number", DefaultsWith({{9, "-1.5e3cm"}}), 10, ValueFault::Unusable, "-1.5e3cm"},
      {"a real on a line of whole numbers", DefaultsWith({{17, "1.5"}}), 18, ValueFault::Unusable, "1.5"},
      {"a word after the number", DefaultsWith({{0, "  +1 x"}}), 1, ValueFault::Unusable, "+1 x"},
      {"a language that is none", DefaultsWith({{0, "7"}}), 1, ValueFault::Unusable, "7"},
      {"a negative rate other than -1", DefaultsWith({{10, "-0.5"}}), 11, ValueFault::Unusable, "-0.5"},
      {"a work width past the window's", DefaultsWith({{29, "1e301"}}), 30, ValueFault::Unusable, "1e301"},
      {"a drill past 26 cm", DefaultsWith({{4, "27"}}), 5, ValueFault::Unusable, "27"},
      {"a drill of 10 inches is 25.4 cm", DefaultsWith({{1, "1"}, {4, "10"}}), 0, ValueFault::None, ""},
      {"a drill of 11 inches", DefaultsWith({{1, "1"}, {4, "11"}}), 5, ValueFault::Unusable, "11"},
      {"numbers as the window takes them", DefaultsWith({{0, " +1\t//x"}, {2, ".5"}, {7, "-3"}, {29, "1e300"},
                                                         {28, "50"}, {26, "9"}}),
       0, ValueFault::None, ""},
      {"the line that is not read", DefaultsWith({{20, "reserved"}}), 0, ValueFault::None, ""},
      {"a short file", Join(std::vector<std::string>(20, "1")), 0, ValueFault::None, ""},
      {"past the 36th line", WriteConfigText(NembrixFields{}, UnitFlags{}) + "garbage\r\n", 0, ValueFault::None, ""},
  };
  // Each case is split with the reader's real line count and length limits before it is checked,
  // the same way the start-up reads the file.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::istringstream in(c.text);
    const settingsfile::LineProblem bad = settingsfile::FirstUnusableLine(
        settingsfile::ReadTextLines(in, settingsfile::ConfigLineCount, settingsfile::ConfigLineLength));
    EXPECT_EQ(bad.Line, c.line);
    EXPECT_EQ(bad.Fault, c.fault);
    EXPECT_EQ(bad.Text, c.value);
  }
}

// A work width of 1e300, which the window takes, was written back by SAVE as 0.
TEST(ConfigFileRoundTrip, TheWidestWorkAreaIsWrittenBackWhole) {
  // 1e300 is taken as a work width and must survive a write and a read back unchanged. A
  // fixed-point format that turned it into 0 would fail here.
  NembrixFields f;
  UnitFlags units;
  ReadConfigText(DefaultsWith({{29, "1e300"}}), f, units);
  ASSERT_EQ(f.WorkWidth, 1e300);
  NembrixFields back;
  ReadConfigText(WriteConfigText(f, units), back, units);
  EXPECT_EQ(back.WorkWidth, 1e300);
}

TEST(RoutPenWidth, OddAndAtLeastOnePixel) {
  // Pen widths are odd and never below one pixel: 0.3175 cm gives 5, 0.47625 cm gives 9, 0.635 cm
  // gives 13, and 0.02 cm and below give 1.
  const std::pair<double, int> cases[] = {{0.3175, 5}, {0.47625, 9}, {0.635, 13}, {0.02, 1}, {0.00254, 1}};
  for (const auto& [drill, width] : cases) EXPECT_EQ(settingsfile::RoutPenWidthForDrill(drill), width) << drill;
}

}  // namespace
