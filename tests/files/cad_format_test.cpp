// The drawing file as a file sees it: bytes written, checksum verification,
// round trips of every record kind, and files the reader must refuse whole.
#include <cmath>
#include <functional>
#include <limits>
#include <random>

#include "files/core/cad_format.h"
#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

using cadfile::CadDrawing;
using cadfile::CadError;

const std::string Fixtures = NEMBRIX_FIXTURES_DIR;

// Starting from BlankRecord makes every field a test leaves unset compare equal to the blank value
// after a round trip.
DrawingObject Rec(int32_t type) {
  DrawingObject r = BlankRecord;
  r.Type = type;
  return r;
}

// These defaults are BlankRecord's own drill and depth: a Rec(Point) with neither set is written
// with 0.317500 and 0.400000 in RecordOfNoKindGivesNoLine.
DrawingObject LineRec(int32_t x1, int32_t y1, int32_t x2, int32_t y2, double drill = 0.3175, double depth = 0.4) {
  DrawingObject r = Rec(Line);
  r.X1 = x1, r.Y1 = y1, r.X2 = x2, r.Y2 = y2, r.DrillDiameter = drill, r.Depth = depth;
  return r;
}

// The one routed line of the reference drawing: material 4, 0.635 cm, no
// colour, 38.1 x 22.2 cm, smoothing off, no cost file.
CadDrawing OneLineDrawing() {
  CadDrawing d;
  d.Header = {4, 0.635, -1, 38.1, 22.2, 0, cadfile::FileVersionStamp, -1};
  d.Objects = {LineRec(0, 0, 5669, 0)};
  d.Routs = {LineRec(0, 0, 5669, 0)};
  // One link per object: 0 ties the only object to rout 0, and -1 leaves an object unrouted.
  d.Links = {0};
  return d;
}

// Only the first match is replaced, and text without a match comes back unchanged, so a case whose
// pattern is absent would test the unedited text.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
  size_t at = s.find(from);
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a replacement that contains `from` again is not
  // rescanned; "\r\n" to "\n" moves on one character each time.
  for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
  return s;
}

class CadFormatTest : public NembrixTest {
 protected:
  TempDir dir;
};

TEST_F(CadFormatTest, ReferenceDrawingIsWrittenByteForByte) {
  std::string path = dir.file("one line.cad");
  ASSERT_EQ(cadfile::WriteCadFile(path, OneLineDrawing()), CadError::None);
  std::string expected = readFile(Fixtures + "/one_line.cad");
  ASSERT_FALSE(expected.empty()) << "fixture missing";
  EXPECT_EQ(readFile(path), expected) << "actual output kept at " << path;
  // 27900399 traced: header and markers give 27889053.935, the line "3 0 0 5669 0 0.3175 0.4" adds
  // 5672.7175 in the objects and again in the routs, and link 0 adds nothing, giving 27900399.37,
  // truncated.
  EXPECT_EQ(cadfile::CadChecksum(expected), 27900399);
}

TEST_F(CadFormatTest, EmptyDrawingIsHeaderMarkersAndChecksum) {
  CadDrawing d;
  d.Header = {4, 0.635, -1, 38.1, 22.2, 0, cadfile::FileVersionStamp, -1};
  std::string path = dir.file("empty.cad");
  ASSERT_EQ(cadfile::WriteCadFile(path, d), CadError::None);
  // The checksum is the integer part of the sum of every number, end marker included: header
  // 111278.935 plus markers 27777775 is 27889053.935.
  EXPECT_EQ(readFile(path),
            "4 0.635000 -1 38.100000 22.200000 0 111216 -1\r\n1111111 \r\n7777777 \r\n8888888 \r\n9999999 \r\n"
            "27889053");
}

// Edits made outside the program: which of them the checksum notices.
TEST_F(CadFormatTest, VerificationOfEditedFiles) {
  // Each edit is made on the fixture text, so each case differs from the good file by one change
  // only.
  const std::string good = readFile(Fixtures + "/one_line.cad");
  struct Case {
    const char* what;
    std::string text;
    bool verifies;
  } cases[] = {
      {"as written", good, true},
      {"depth changed below the integer part of the sum", Replace(good, "0.400000", "0.500000"), true},
      {"link changed from 0 to 1", Replace(good, "\r\n0 \r\n", "\r\n1 \r\n"), false},
      {"checksum line removed", Replace(good, "27900399", ""), false},
      {"checksum off by one", Replace(good, "27900399", "27900400"), false},
      {"cut short before the end marker", good.substr(0, good.find("9999999")), false},
      {"read with LF line breaks", ReplaceAll(good, "\r\n", "\n"), true},
      {"sum 0 and no checksum line", "-9999999 \r\n9999999 \r\n", true},
      {"a word before the end marker", Replace(good, "1111111", "objects"), false},
      {"nan before the end marker", Replace(good, "0.635000", "nan"), false},
      {"inf before the end marker", Replace(good, "0.635000", "inf"), false},
      {"a hexadecimal number", Replace(good, "5669", "0x1625"), false},
      {"empty file", "", false},
  };
  // The depth edit adds 0.1 to a sum ending in .37, so the integer part holds; the link edit adds
  // 1 and fails.
  for (const Case& c : cases) EXPECT_EQ(cadfile::VerifyCadText(c.text), c.verifies) << c.what;
}

TEST_F(CadFormatTest, UnreadableTokenGivesMinusOneWithoutLooping) {
  // A token that is no number gives -1, as does text that ends before the end marker.
  EXPECT_EQ(cadfile::CadChecksum("4 0.6 x 1 2\r\n9999999 \r\n"), -1);
  EXPECT_EQ(cadfile::CadChecksum("4 0.6 1 2\r\n"), -1);  // no end marker
}

// A coordinate equal to the end marker ends the summed part early, on saving
// and on verifying alike.
TEST_F(CadFormatTest, CoordinateEqualToEndMarkerStillVerifies) {
  CadDrawing d = OneLineDrawing();
  d.Objects[0].X2 = 9999999;
  std::string path = dir.file("marker.cad");
  ASSERT_EQ(cadfile::WriteCadFile(path, d), CadError::None);
  cadfile::CadReadResult r = cadfile::ReadCadFile(path);
  ASSERT_EQ(r.Error, CadError::None);
  // The 9999999 that is meant as a coordinate still comes back as a coordinate after the file
  // verifies.
  EXPECT_EQ(r.Drawing.Objects.at(0).X2, 9999999);
}

// 27889053.935 for header and markers, plus two lines at 2e9 with their links.
TEST_F(CadFormatTest, SumBeyondInt32WrapsAndVerifies) {
  CadDrawing d = OneLineDrawing();
  d.Objects = {LineRec(2000000000, 0, 0, 0), LineRec(2000000000, 0, 0, 0)};
  d.Routs.clear();
  d.Links = {-1, -1};
  std::string path = dir.file("wrap.cad");
  ASSERT_EQ(cadfile::WriteCadFile(path, d), CadError::None);
  std::string text = readFile(path);
  EXPECT_TRUE(text.ends_with("\r\n-267078237")) << text.substr(text.size() - 20);
  EXPECT_TRUE(cadfile::VerifyCadText(text));
}

// The checksum the writer sums while writing equals the one taken from the
// finished text, for values of every size and the sign of zero.
TEST_F(CadFormatTest, WrittenChecksumIsTheSumOfTheText) {
  // A fixed seed keeps every round the same from run to run.
  std::mt19937_64 random(27);
  std::uniform_real_distribution<double> spread(-1e3, 1e3);
  std::uniform_int_distribution<int> exponent(-70, 70);
  std::uniform_int_distribution<int32_t> coordinate(-2000000000, 2000000000);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    CadDrawing d = OneLineDrawing();
    d.Objects.clear();
    for (int32_t kind : {Point, Line, Circle, Spline}) {
      for (int i = 0; i < 25; ++i) {
        DrawingObject r = Rec(kind);
        r.X1 = coordinate(random), r.Y1 = coordinate(random), r.X2 = coordinate(random), r.Y3 = i;
        r.Radius = coordinate(random), r.StartAngle = i * 3600;
        // ldexp spreads values over many magnitudes, and every fifth CoefB is -0.0 so the sign of
        // zero is written too.
        r.CoefA = std::ldexp(spread(random), exponent(random)), r.CoefB = i % 5 == 0 ? -0.0 : spread(random);
        r.CoefC = std::ldexp(spread(random), exponent(random) / 4);
        r.DrillDiameter = std::ldexp(spread(random), exponent(random) / 8), r.Depth = -1e-7 * i;
        d.Objects.push_back(r);
      }
    }
    d.Routs = d.Objects;
    d.Links.resize(d.Objects.size());
    for (size_t i = 0; i < d.Links.size(); ++i) d.Links[i] = static_cast<int32_t>(i);
    std::string lines, file;
    ASSERT_EQ(cadfile::FormatCadLines(d, lines), CadError::None);
    bool checksumWritten = false;
    // FormatCadLines gives the text without the checksum line; FormatCadFile gives the whole file
    // and reports whether a checksum was appended.
    ASSERT_EQ(cadfile::FormatCadFile(d, file, checksumWritten), CadError::None);
    const int32_t sum = cadfile::CadChecksum(lines);
    // No checksum is appended exactly when the sum of the lines is -1.
    ASSERT_EQ(checksumWritten, sum != -1);
    if (checksumWritten) {
      EXPECT_EQ(file, lines + std::to_string(sum));
    }
  }
}

// A sum of -1.5 truncates to -1, which no file can carry: the old file stays.
TEST_F(CadFormatTest, DrawingWhoseSumIsMinusOneLeavesTheTargetUntouched) {
  CadDrawing d = OneLineDrawing();
  DrawingObject p = Rec(Point);
  p.X1 = p.X2 = -27889061;
  p.DrillDiameter = 0.065;
  p.Depth = 0.5;
  d.Objects = {p};
  d.Routs.clear();
  d.Links = {-1};
  std::string path = dir.file("minus.cad");
  writeFile(path, "previous drawing");
  // The sum is found before the target is opened, so the earlier content survives.
  EXPECT_EQ(cadfile::WriteCadFile(path, d), CadError::BadChecksum);
  EXPECT_EQ(readFile(path), "previous drawing");
}

TEST_F(CadFormatTest, NonFiniteValueIsRefusedBeforeTheFileIsTouched) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Each spoiler puts one non-finite value in an object, a rout or the header; the last one first
  // makes the record a spline so that its CoefB is written.
  std::function<void(CadDrawing&)> spoil[] = {
      [&](CadDrawing& d) { d.Objects[0].Depth = nan; },
      [&](CadDrawing& d) { d.Routs[0].DrillDiameter = inf; },
      [&](CadDrawing& d) { d.Header.MaterialThickness = nan; },
      [&](CadDrawing& d) { d.Header.WorkWidthCm = -inf; },
      [&](CadDrawing& d) {
        d.Objects[0].Type = Spline;
        d.Objects[0].CoefB = nan;
      },
  };
  std::string path = dir.file("kept.cad");
  for (auto& f : spoil) {
    // The target is rewritten before each case so that each refusal is checked on its own.
    writeFile(path, "previous drawing");
    CadDrawing d = OneLineDrawing();
    f(d);
    EXPECT_EQ(cadfile::WriteCadFile(path, d), CadError::NotFinite);
    EXPECT_EQ(readFile(path), "previous drawing");
  }
}

TEST_F(CadFormatTest, FailedWriteLeavesNoFileBehind) {
  // The folder does not exist, so the write cannot create its file.
  std::string path = dir.file("no such folder/x.cad");
  EXPECT_EQ(cadfile::WriteCadFile(path, OneLineDrawing()), CadError::CannotWrite);
  EXPECT_FALSE(FileExists(path));
}

// Every kind written and read back; fields the kind does not carry come back
// as BlankRecord's, a point's end equals its start, only points keep a tap.
TEST_F(CadFormatTest, EveryRecordKindRoundTrips) {
  DrawingObject point = Rec(Point);
  // The extremes of int32 go through unchanged; X2, Y2 and the tap of a point are set only to show
  // what reading does with them.
  point.X1 = -14400, point.Y1 = 2147483647, point.X2 = 5, point.Y2 = 6, point.ThreadType = 7;
  point.DrillDiameter = 0.47625, point.Depth = 1.27;
  DrawingObject line = LineRec(-2147483647 - 1, 3, 4, -5, 0.1, 0.2);
  line.Radius = 99, line.ThreadType = 3, line.CoefA = 1.5, line.X3 = 8;
  DrawingObject arc = Rec(Circle);
  arc.X3 = 1000, arc.Y3 = 2000, arc.X1 = 1500, arc.Y1 = 2000, arc.X2 = 1000, arc.Y2 = 2500, arc.Radius = 500;
  arc.StartAngle = 0, arc.EndAngle = 324000, arc.Depth = 0.635;
  DrawingObject full = arc;
  full.X2 = full.X1, full.Y2 = full.Y1, full.StartAngle = 0, full.EndAngle = 1296000;
  DrawingObject parabola = Rec(Spline);
  parabola.X1 = -100, parabola.Y1 = 50, parabola.X3 = 0, parabola.Y3 = 0, parabola.X2 = 100, parabola.Y2 = 50;
  parabola.CoefA = 0.005, parabola.CoefB = -0.125, parabola.CoefC = 3.0517578125e-05;
  DrawingObject rotated = parabola;
  rotated.Type = RotatedSpline, rotated.Radius = 162000, rotated.StartAngle = -300, rotated.EndAngle = 400;
  rotated.CoefA = -7.25;

  // The fields a line record drops: they come back blank after reading.
  auto blankOutside = [](DrawingObject r) {
    r.Radius = 0, r.ThreadType = 0, r.CoefA = 0, r.X3 = 0;
    return r;
  };
  DrawingObject pointRead = point;
  // A point is read with its end at its start, so X2 and Y2 come back as X1 and Y1.
  pointRead.X2 = point.X1, pointRead.Y2 = point.Y1;

  CadDrawing d;
  d.Header = {1, 1.2, 12, 58.7, 38.4, 1, cadfile::FileVersionStamp, 42};
  d.Objects = {point, line, arc, full, parabola, rotated};
  d.Routs = {rotated, point, line};
  // Object 0 goes to rout 1, object 1 to rout 2 and object 5 to rout 0; the rest stay unrouted.
  d.Links = {1, 2, -1, -1, -1, 0};
  std::string path = dir.file("kinds.cad");
  ASSERT_EQ(cadfile::WriteCadFile(path, d), CadError::None);
  cadfile::CadReadResult r = cadfile::ReadCadFile(path);
  ASSERT_EQ(r.Error, CadError::None) << "line " << r.Line;
  std::vector<DrawingObject> objects = {pointRead, blankOutside(line), arc, full, parabola, rotated};
  std::vector<DrawingObject> routs = {rotated, pointRead, blankOutside(line)};
  EXPECT_EQ(r.Drawing.Objects, objects);
  EXPECT_EQ(r.Drawing.Routs, routs);
  EXPECT_EQ(r.Drawing.Links, d.Links);
  const cadfile::CadHeader& h = r.Drawing.Header;
  EXPECT_EQ(h.MaterialType, 1);
  EXPECT_EQ(h.MaterialThickness, 1.2);
  EXPECT_EQ(h.ColourIndex, 12);
  EXPECT_EQ(h.WorkWidthCm, 58.7);
  EXPECT_EQ(h.WorkHeightCm, 38.4);
  EXPECT_EQ(h.SmoothEdges, 1);
}

TEST_F(CadFormatTest, RecordOfNoKindGivesNoLine) {
  EXPECT_EQ(cadfile::FormatCadRecord(Rec(Hidden)), "");
  // A Hidden record and type 1 give no line; the point shows the field order type, X1, Y1, drill,
  // depth, tap.
  EXPECT_EQ(cadfile::FormatCadRecord(Rec(1)), "");
  DrawingObject p = Rec(Point);
  p.X1 = 3, p.Y1 = -4, p.ThreadType = 11;
  EXPECT_EQ(cadfile::FormatCadRecord(p), "6 3 -4 0.317500 0.400000 11");
}

// The header line and the objects marker, so that a body starts in the object section.
const char* Head = "4 0.635000 -1 38.100000 22.200000 0 111216 -1\r\n1111111 \r\n";

// Text after the header and objects marker, parsed as Open parses it.
cadfile::CadReadResult ParseBody(const std::string& body) { return cadfile::ParseCadText(Head + body); }

TEST_F(CadFormatTest, LinkValuesOutsideTheRoutRangeLeaveObjectsUnrouted) {
  struct Case {
    const char* link;
    int32_t expected;
  } cases[] = {{"0", 0}, {"99999", 99999}, {"5", 5}, {"100000", -1}, {"-5", -1}, {"-1", -1},
               {"99999999999999999999", -1}};
  for (const Case& c : cases) {
    // One point, no routs, one link, the end marker and a checksum line of 1; the same trailing 1
    // passes for every link, so ParseCadText returns no error without matching the checksum.
    auto r = ParseBody(std::string("6 1 2 0.3 0.4 0\r\n7777777 \r\n8888888 \r\n") + c.link + " \r\n9999999 \r\n1\r\n");
    ASSERT_EQ(r.Error, CadError::None) << c.link;
    // Links from 0 to 99999 are kept even with no routs read; larger, negative or unparseable
    // values become -1.
    EXPECT_EQ(r.Drawing.Links, std::vector<int32_t>{c.expected}) << c.link;
  }
}

TEST_F(CadFormatTest, LinesOfNoKindArePassedOverInRecordSections) {
  // A blank line, a second objects marker and a whitespace line pass among the objects, and a type
  // 9 line among the routs; only the line and the point are kept.
  auto r = ParseBody("\r\n1111111 \r\n3 0 0 1 1 0.3 0.4\r\n  \r\n7777777 \r\n9 1 2\r\n6 5 5 0.3 0.4 2\r\n"
                     "8888888 \r\n0 \r\n9999999 \r\n");
  ASSERT_EQ(r.Error, CadError::None);
  EXPECT_EQ(r.Drawing.Objects.size(), 1u);
  EXPECT_EQ(r.Drawing.Routs.size(), 1u);
}

// Lines are read whole, whatever their length.
TEST_F(CadFormatTest, LineLongerThan254CharactersIsReadWhole) {
  // A drill of 0.3 followed by 300 zeros and a 1 parses as 0.3, and the depth after it is still
  // read from the same line.
  auto r = ParseBody("3 0 0 1 1 0.3" + std::string(300, '0') + "1 0.4\r\n7777777 \r\n");
  ASSERT_EQ(r.Error, CadError::None);
  ASSERT_EQ(r.Drawing.Objects.size(), 1u);
  EXPECT_EQ(r.Drawing.Objects[0].DrillDiameter, 0.3);
  EXPECT_EQ(r.Drawing.Objects[0].Depth, 0.4);
}

TEST_F(CadFormatTest, SecondLineIsPassedOverWhateverItHolds) {
  auto r = cadfile::ParseCadText(
      "4 0.635000 -1 38.100000 22.200000 0 111216 -1\n3 0 0 1 1 0.3 0.4\n3 5 5 6 6 0.3 0.4\n7777777 \n8888888 \n");
  ASSERT_EQ(r.Error, CadError::None);
  ASSERT_EQ(r.Drawing.Objects.size(), 1u);
  EXPECT_EQ(r.Drawing.Objects[0].X1, 5);
}

TEST_F(CadFormatTest, MergeSkipsTheHeaderUnread) {
  // With ReadHeader off, the first line is passed over without being parsed.
  auto r = cadfile::ParseCadText("not a header\r\n1111111 \r\n3 0 0 1 1 0.3 0.4\r\n", {.ReadHeader = false});
  ASSERT_EQ(r.Error, CadError::None);
  EXPECT_EQ(r.Drawing.Objects.size(), 1u);
}

// Files that do not parse are refused whole: nothing of them comes back.
TEST_F(CadFormatTest, CorruptedFilesAreRefusedWhole) {
  const std::string tail = "7777777 \r\n8888888 \r\n9999999 \r\n";
  struct Case {
    const char* what;
    std::string text;
    CadError error;
  } cases[] = {
      {"line with a field missing", std::string(Head) + "3 0 0 5669 0 0.317500\r\n" + tail, CadError::BadRecord},
      {"field that is no number", std::string(Head) + "3 0 0 x 0 0.3 0.4\r\n" + tail, CadError::BadRecord},
      {"coordinate past int32", std::string(Head) + "3 0 0 2147483648 0 0.3 0.4\r\n" + tail, CadError::BadRecord},
      {"depth that is nan", std::string(Head) + "3 0 0 1 0 0.3 nan\r\n" + tail, CadError::BadRecord},
      {"drill that overflows", std::string(Head) + "6 0 0 1e999 0.4 0\r\n" + tail, CadError::BadRecord},
      {"short rout line", std::string(Head) + "7777777 \r\n6 0 0 0.3\r\n8888888 \r\n", CadError::BadRecord},
      {"link past the objects read", std::string(Head) + "6 0 0 0.3 0.4 0\r\n7777777 \r\n8888888 \r\n-1 \r\n-1 \r\n",
       CadError::BadLink},
      {"empty link line", std::string(Head) + "6 0 0 0.3 0.4 0\r\n7777777 \r\n8888888 \r\n\r\n", CadError::BadLink},
      {"short header", "4 0.635000 -1 38.1\r\n1111111 \r\n" + tail, CadError::BadHeader},
      {"thickness zero", "4 0 -1 38.1 22.2 0 111216 -1\r\n1111111 \r\n" + tail, CadError::BadHeader},
      {"work width negative", "4 0.6 -1 -38.1 22.2 0 111216 -1\r\n1111111 \r\n" + tail, CadError::BadHeader},
      // It would be saved as 0.000000 and then refused.
      {"thickness below the file's resolution", "4 0.0000001 -1 38.1 22.2 0 111216 -1\r\n1111111 \r\n" + tail,
       CadError::BadHeader},
      {"work height zero", "4 0.6 -1 38.1 0 0 111216 -1\r\n1111111 \r\n" + tail, CadError::BadHeader},
      {"material past int32", "4294967300 0.6 -1 38.1 22.2 0 0 0\r\n1111111 \r\n" + tail, CadError::BadHeader},
  };
  for (const Case& c : cases) {
    auto r = cadfile::ParseCadText(c.text);
    EXPECT_EQ(r.Error, c.error) << c.what;
    // Each refusal leaves objects, routs and links empty, not the records read before the error.
    EXPECT_TRUE(r.Drawing.Objects.empty() && r.Drawing.Routs.empty() && r.Drawing.Links.empty()) << c.what;
  }
}

TEST_F(CadFormatTest, MoreRecordsThanATableHoldsAreRefused) {
  std::string body;
  // Capacity + 1 records are refused; dropping the last leaves exactly Capacity, which is accepted
  // with no end marker.
  for (int i = 0; i <= Capacity; ++i) body += "6 1 1 0.3 0.4 0\n";
  EXPECT_EQ(ParseBody(body).Error, CadError::TooManyRecords);
  body.resize(body.size() - std::string("6 1 1 0.3 0.4 0\n").size());
  auto full = ParseBody(body);
  EXPECT_EQ(full.Error, CadError::None);
  EXPECT_EQ(full.Drawing.Objects.size(), static_cast<size_t>(Capacity));
}

TEST_F(CadFormatTest, FolderOrMissingFileCannotBeOpened) {
  EXPECT_EQ(cadfile::ReadCadFile(dir.path()).Error, CadError::CannotOpen);
  EXPECT_EQ(cadfile::ReadCadFile(dir.file("none.cad")).Error, CadError::CannotOpen);
  writeFile(dir.file("bad.cad"), Replace(readFile(Fixtures + "/one_line.cad"), "\r\n0 \r\n", "\r\n1 \r\n"));
  // Unlike ParseCadText, ReadCadFile checks the checksum, so the edited link gives BadChecksum.
  EXPECT_EQ(cadfile::ReadCadFile(dir.file("bad.cad")).Error, CadError::BadChecksum);
}

// A file is read whole and as it is, large ones in parts at once, into a text
// that held a longer or a shorter one before.
TEST_F(CadFormatTest, WholeFilesReadByteForByte) {
  std::mt19937 random(7);
  std::string text;
  // Sizes of zero, one and a thousand bytes, just under, at and just over 4 MiB, and 9 MiB.
  for (size_t size : {size_t(0), size_t(1), size_t(1000), (size_t(4) << 20) - 1, size_t(4) << 20,
                      (size_t(4) << 20) + 12345, size_t(9) << 20}) {
    SCOPED_TRACE(size);
    std::string content(size, '\0');
    // Random bytes include NUL and CR, so the text must come back with no conversion.
    for (char& c : content) c = static_cast<char>(random());
    writeFile(dir.file("whole.cad"), content);
    // A longer and a shorter previous content: the read must replace it, not add to it or leave
    // its tail.
    for (const std::string& before : {std::string(size_t(10) << 20, 'x'), std::string(3, 'y')}) {
      text = before;
      ASSERT_TRUE(cadfile::ReadWholeFile(dir.file("whole.cad"), text));
      EXPECT_TRUE(text == content);
    }
  }
  EXPECT_FALSE(cadfile::ReadWholeFile(dir.path(), text));
  // A failed read leaves the text empty, not holding what it held before.
  EXPECT_TRUE(text.empty());
}

}  // namespace
}  // namespace nembrix::testing
