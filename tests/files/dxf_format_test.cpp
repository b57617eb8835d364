// The DXF reader and writer as files see them: a corpus written by ezdxf (the
// field's reference library) read back against geometry computed here, our
// files read and audited by ezdxf, round trips, small inline files for the
// reader's rules, and hostile files that must be refused whole.
#include <cmath>
#include <cstdio>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "files/core/dxf_format.h"
#include "tests/support/harness.h"
#include "texts/ImportTexts.h"

namespace nembrix::testing {
namespace {

using dxf::DxfReadError;

constexpr double kMm = 566.929133858;  // machine units per millimetre
constexpr double kInch = 14400.0;
constexpr double kPi = 3.14159265358979323846;

const std::string Script = std::string(NEMBRIX_SOURCE_DIR) + "/tests/files/dxf_corpus.py";

// Runs the corpus script with the system's python; its exit code, output in `out`.
int RunScript(const std::string& args, std::string& out) {
  std::string command = "/usr/bin/python3 '" + Script + "' " + args + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return -1;
  char buf[4096];
  out.clear();
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
  int status = ::pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool EzdxfMissing() {
  std::string out;
  return RunScript("check /nonexistent", out) == 3 || ::access("/usr/bin/python3", X_OK) != 0;
}

dxf::DxfReadResult Read(const std::string& text, bool metric = true) {
  dxf::DxfReadOptions o;
  o.MetricUnits = metric;
  o.Template.ThreadType = 7;
  return dxf::ParseDxfText(text, o);
}

// A minimal file: a header with $MEASUREMENT (when `measurement` >= 0) and an
// ENTITIES section holding `entities` (group-code and value lines).
std::string File(const std::string& entities, int measurement = 1) {
  std::string s = "0\nSECTION\n2\nHEADER\n";
  if (measurement >= 0) s += "9\n$MEASUREMENT\n70\n" + std::to_string(measurement) + "\n";
  return s + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

// A point of the file in machine units after the mirror about height h (units).
struct Expect {
  double f, h;
  double X(double x) const { return x * f; }
  double Y(double y) const { return 2 * h - y * f; }
};

#define NEAR_UNITS(a, b) EXPECT_NEAR(double(a), double(b), 2.0)

void ExpectPoint(const DrawingObject& r, const Expect& e, double x, double y) {
  EXPECT_EQ(r.Type, Point);
  NEAR_UNITS(r.X1, e.X(x));
  NEAR_UNITS(r.Y1, e.Y(y));
}

void ExpectLine(const DrawingObject& r, const Expect& e, double x1, double y1, double x2, double y2) {
  ASSERT_EQ(r.Type, Line);
  NEAR_UNITS(r.X1, e.X(x1));
  NEAR_UNITS(r.Y1, e.Y(y1));
  NEAR_UNITS(r.X2, e.X(x2));
  NEAR_UNITS(r.Y2, e.Y(y2));
}

void ExpectCircle(const DrawingObject& r, const Expect& e, double cx, double cy, double radius) {
  ASSERT_EQ(r.Type, Circle);
  EXPECT_EQ(r.EndAngle - r.StartAngle, 1296000);
  NEAR_UNITS(r.X3, e.X(cx));
  NEAR_UNITS(r.Y3, e.Y(cy));
  NEAR_UNITS(r.Radius, radius * e.f);
}

// An arc of the file, counter-clockwise from s to e degrees: same centre,
// radius and sweep, its ends, and the middle of the stored sweep on the
// middle of the file's arc (so it runs the right way round).
void ExpectArc(const DrawingObject& r, const Expect& e, double cx, double cy, double radius, double s, double end) {
  ASSERT_EQ(r.Type, Circle);
  if (end < s) end += 360;
  NEAR_UNITS(r.X3, e.X(cx));
  NEAR_UNITS(r.Y3, e.Y(cy));
  NEAR_UNITS(r.Radius, radius * e.f);
  EXPECT_NEAR((r.EndAngle - r.StartAngle) / 3600.0, end - s, 0.01);
  auto at = [&](double deg, double& x, double& y) {
    x = e.X(cx + radius * std::cos(deg * kPi / 180));
    y = e.Y(cy + radius * std::sin(deg * kPi / 180));
  };
  double sx, sy, ex, ey, mx, my;
  at(s, sx, sy), at(end, ex, ey), at((s + end) / 2, mx, my);
  bool sameOrder = std::fabs(r.X1 - sx) + std::fabs(r.Y1 - sy) < 4;
  NEAR_UNITS(r.X1, sameOrder ? sx : ex);
  NEAR_UNITS(r.Y1, sameOrder ? sy : ey);
  NEAR_UNITS(r.X2, sameOrder ? ex : sx);
  NEAR_UNITS(r.Y2, sameOrder ? ey : sy);
  double m = (r.StartAngle + r.EndAngle) / 7200.0 * kPi / 180;
  NEAR_UNITS(r.X3 + r.Radius * std::cos(m), mx);
  NEAR_UNITS(r.Y3 + r.Radius * std::sin(m), my);
}

class DxfCorpusTest : public NembrixTest {
 protected:
  void SetUp() override {
    NembrixTest::SetUp();
    if (EzdxfMissing()) GTEST_SKIP() << "python3-ezdxf is not installed";
    std::string out;
    ASSERT_EQ(RunScript("make '" + dir.path() + "'", out), 0) << out;
  }
  dxf::DxfReadResult ReadCorpus(const std::string& name, bool metric) {
    return Read(readFile(dir.file(name)), metric);
  }
  TempDir dir;
};

// The figures both corpus versions share; the last entity is a point at y = 100.
void ExpectShapes(const std::vector<DrawingObject>& o, const Expect& e) {
  ExpectLine(o[0], e, 0, 0, 10, 0);
  ExpectCircle(o[1], e, 20, 20, 5);
  ExpectArc(o[2], e, 40, 20, 10, 0, 90);
  ExpectArc(o[3], e, 60, 20, 10, 300, 30);
  ExpectPoint(o[4], e, 3, 4);
  ExpectPoint(o.back(), e, 0, 100);
}

// R12 has no $MEASUREMENT: the program's unit is the file's. Blocks are not drawn.
TEST_F(DxfCorpusTest, R12IsReadInTheProgramsUnit) {
  for (bool metric : {true, false}) {
    SCOPED_TRACE(metric ? "metric" : "imperial");
    dxf::DxfReadResult r = ReadCorpus("r12.dxf", metric);
    ASSERT_EQ(r.Error, DxfReadError::None);
    EXPECT_FALSE(r.MeasurementSeen);
    ASSERT_EQ(r.Objects.size(), 6u);
    double f = metric ? kMm : kInch;
    ExpectShapes(r.Objects, {f, std::round(100 * f)});
    for (const DrawingObject& o : r.Objects) EXPECT_EQ(o.ThreadType, 7);
  }
}

// R2000 in millimetres and in inches, whatever the program's unit: polylines
// open, closed (flag 1 and 129), with a bulge and widths; ellipse arcs (one
// whose end parameter is below its start); an arc, a circle and a polyline
// seen from below (extrusion 0,0,-1); XLINE, TEXT and the block insert give
// nothing.
TEST_F(DxfCorpusTest, R2000IsReadInItsOwnUnit) {
  for (auto [name, f] : {std::pair{"r2000_mm.dxf", kMm}, std::pair{"r2000_inch.dxf", kInch}}) {
    SCOPED_TRACE(name);
    dxf::DxfReadResult r = ReadCorpus(name, f == kInch);
    ASSERT_EQ(r.Error, DxfReadError::None);
    EXPECT_TRUE(r.MeasurementSeen);
    const std::vector<DrawingObject>& o = r.Objects;
    ASSERT_EQ(o.size(), 65u);
    Expect e{f, std::round(100 * f)};
    ExpectShapes(o, e);
    ExpectLine(o[5], e, 0, 50, 10, 50);
    ExpectLine(o[6], e, 10, 50, 10, 60);
    ExpectLine(o[10], e, 20, 60, 20, 50);  // the closing line
    ExpectLine(o[13], e, 50, 60, 40, 50);  // flag 129 is closed too
    ExpectArc(o[14], e, 70, 50, 10, 180, 360);  // bulge 1: a half circle below the chord
    ExpectLine(o[15], e, 80, 50, 80, 60);       // the vertex after the widths is read
    // Half an ellipse in 36 lines of 5 degrees.
    ExpectLine(o[16], e, 30, 80, 20 + 10 * std::cos(5 * kPi / 180), 80 + 5 * std::sin(5 * kPi / 180));
    NEAR_UNITS(o[51].X2, e.X(10));
    NEAR_UNITS(o[51].Y2, e.Y(80));
    // From 6.0 to 0.5 + a turn: 9 lines along the upright ellipse.
    NEAR_UNITS(o[52].X1, e.X(50 - 5 * std::sin(6.0)));
    NEAR_UNITS(o[52].Y1, e.Y(80 + 10 * std::cos(6.0)));
    NEAR_UNITS(o[60].X2, e.X(50 - 5 * std::sin(0.5)));
    NEAR_UNITS(o[60].Y2, e.Y(80 + 10 * std::cos(0.5)));
    ExpectArc(o[61], e, -90, 20, 5, 90, 180);
    ExpectCircle(o[62], e, -90, 40, 4);
    ExpectLine(o[63], e, -90, 60, -95, 60);
  }
}

// An R12 file holds its polylines in the older form (POLYLINE, VERTEX,
// SEQEND), which was dropped without a word: the triangle must come in as
// three lines beside the line, and the closing box must name what the import
// passed over, in the language in force.
TEST_F(DxfCorpusTest, R12PolylineImportsFromTheFileMenuAndNamesWhatWasPassedOver) {
  TForm_Nembrix& m = Main();
  const std::string path = dir.file("r12_polyline.dxf");
  struct Case {
    int language;
    const char* says;
  };
  const Case cases[] = {
      {0, "These entities of the file were passed over and not imported: 1 TEXT, 1 INSERT."},
      {1, "Ces entités du fichier ont été ignorées et non importées : 1 TEXT, 1 INSERT."},
      {2, "Estas entidades del archivo se omitieron y no se importaron: 1 TEXT, 1 INSERT."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    if (c.language == 1) m.frenchfunc();
    if (c.language == 2) m.spanishfunc();
    Ui().ExpectOpenDialog(path);
    Ui().ExpectMessageBox(IDOK, c.says);
    m.Import1->Click();
    ASSERT_EQ(m.objnum, 4);
    // R12 has no $MEASUREMENT: millimetres in a metric program. The highest
    // point is the triangle's top at y = 40.
    const Expect e{kMm, std::round(40 * kMm)};
    ExpectLine(std::as_const(ObjectArray)[0], e, 0, 0, 30, 0);
    ExpectLine(std::as_const(ObjectArray)[1], e, 30, 0, 0, 40);
    ExpectLine(std::as_const(ObjectArray)[2], e, 0, 40, 0, 0);  // the closing line
    ExpectLine(std::as_const(ObjectArray)[3], e, 50, 0, 50, 40);
  }
  m.englishfunc();
}

// What ezdxf makes of a file of ours: the audit's error count and one line per entity.
std::vector<std::string> EzdxfView(const std::string& path, std::string& errors) {
  std::string out;
  EXPECT_EQ(RunScript("check '" + path + "'", out), 0) << out;
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  errors = lines.empty() ? "" : lines.front();
  if (!lines.empty()) lines.erase(lines.begin());
  return lines;
}

DrawingObject Rec(int32_t type) {
  DrawingObject r = BlankRecord;
  r.Type = type;
  return r;
}

// One object of each kind, in machine units, inside the work area.
std::vector<DrawingObject> EveryKind() {
  std::vector<DrawingObject> v;
  DrawingObject p = Rec(Point);
  p.X1 = p.X2 = 14400, p.Y1 = p.Y2 = 28800;
  v.push_back(p);
  DrawingObject l = Rec(Line);
  l.X1 = 0, l.Y1 = 0, l.X2 = 5669, l.Y2 = 11339;
  v.push_back(l);
  DrawingObject c = Rec(Circle);
  c.X3 = 28800, c.Y3 = 28800, c.Radius = 7200, c.StartAngle = 0, c.EndAngle = 1296000;
  c.X1 = c.X2 = 36000, c.Y1 = c.Y2 = 28800;
  v.push_back(c);
  DrawingObject a = c;
  a.StartAngle = 0, a.EndAngle = 324000;
  a.X1 = 36000, a.Y1 = 28800, a.X2 = 28800, a.Y2 = 36000;
  v.push_back(a);
  v.push_back(Rec(Hidden));
  DrawingObject s = Rec(Spline);  // y = x^2 / 10000 + 1000 from x = 0 to 1000
  s.X1 = 0, s.Y1 = 1000, s.X3 = 500, s.Y3 = 1025, s.X2 = 1000, s.Y2 = 1100;
  s.CoefA = 1e-4, s.CoefB = 0, s.CoefC = 1000;
  v.push_back(s);
  DrawingObject back = s;  // the same parabola stored from its larger x
  std::swap(back.X1, back.X2), std::swap(back.Y1, back.Y2);
  v.push_back(back);
  return v;
}

std::string Written(const std::vector<DrawingObject>& objects, bool metric, int32_t step = 100) {
  dxf::DxfWriteOptions o;
  o.MetricUnits = metric;
  o.WorkWidth = metric ? 58.7 : 23.125, o.WorkHeight = metric ? 38.4 : 15.125;
  o.ParabolaStep = step;
  std::string out;
  EXPECT_EQ(dxf::FormatDxfText(objects, o, out), dxf::DxfWriteError::None);
  return out;
}

TEST_F(DxfCorpusTest, EzdxfReadsOurFilesWithoutAuditErrors) {
  for (bool metric : {true, false}) {
    SCOPED_TRACE(metric ? "metric" : "imperial");
    std::string path = dir.file(metric ? "ours_mm.dxf" : "ours_inch.dxf");
    writeFile(path, Written(EveryKind(), metric));
    std::string errors;
    std::vector<std::string> view = EzdxfView(path, errors);
    EXPECT_EQ(errors, "errors 0");
    ASSERT_EQ(view.size(), 6u);
    double f = metric ? 25.4 : 1.0;  // one inch, 14400 units
    auto v = [&](double inches) {
      char b[32];
      std::snprintf(b, sizeof b, "%.6f", inches * f + 0.0);
      return std::string(b);
    };
    EXPECT_EQ(view[0], "POINT " + v(1) + " " + v(-2));
    EXPECT_EQ(view[1], std::string("LINE 0.000000 0.000000 ") + (metric ? "9.999486 -20.000736" : "0.393681 -0.787431"));
    EXPECT_EQ(view[2], "CIRCLE " + v(2) + " " + v(-2) + " " + v(0.5));
    EXPECT_EQ(view[3], "ARC " + v(2) + " " + v(-2) + " " + v(0.5) + " -90.000000 0.000000");
    // x = 0, 100, ..., 900 and the end: 11 vertices, from the smaller x either way.
    EXPECT_EQ(view[4].rfind("LWPOLYLINE 11 0.000000 ", 0), 0u) << view[4];
    EXPECT_EQ(view[5], view[4]);
  }
}

// Export then import gives the drawing back: every y of a drawing in the
// work area is written at or below 0, so the import's mirror restores it.
TEST_F(DxfCorpusTest, ExportThenImportGivesTheDrawingBack) {
  for (bool metric : {true, false}) {
    SCOPED_TRACE(metric ? "metric" : "imperial");
    std::vector<DrawingObject> objects = EveryKind();
    dxf::DxfReadResult r = Read(Written(objects, metric), !metric);
    ASSERT_EQ(r.Error, DxfReadError::None);
    EXPECT_TRUE(r.MeasurementSeen);
    ASSERT_EQ(r.Objects.size(), 4u + 10 + 10);  // each parabola comes back as 10 lines
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      const DrawingObject &a = objects[i], &b = r.Objects[i];
      EXPECT_EQ(a.Type, b.Type);
      for (auto [x, y] : {std::pair{a.X1, b.X1}, {a.Y1, b.Y1}, {a.X2, b.X2}, {a.Y2, b.Y2}}) EXPECT_NEAR(x, y, 1);
      if (a.Type == Circle) {
        EXPECT_NEAR(a.X3, b.X3, 1);
        EXPECT_NEAR(a.Y3, b.Y3, 1);
        EXPECT_NEAR(a.Radius, b.Radius, 1);
        EXPECT_EQ(a.StartAngle, b.StartAngle);
        EXPECT_EQ(a.EndAngle, b.EndAngle);
      }
    }
    const DrawingObject& first = r.Objects[4];
    EXPECT_EQ(first.Type, Line);
    EXPECT_NEAR(first.X1, 0, 1);
    EXPECT_NEAR(first.Y1, 1000, 1);
    EXPECT_NEAR(r.Objects[13].X2, 1000, 1);
    EXPECT_NEAR(r.Objects[13].Y2, 1100, 1);
  }
}

// ---- the reader's rules on small inline files

TEST(DxfReaderRules, UnitsComeFromMeasurementOrTheProgram) {
  const std::string line = "0\nLINE\n10\n0\n20\n0\n11\n10\n21\n0\n";
  struct Case {
    int measurement;
    bool metric;
    int32_t length;
    bool seen;
  };
  for (Case c : {Case{1, false, 5669, true}, Case{0, true, 144000, true}, Case{-1, true, 5669, false},
                 Case{-1, false, 144000, false}, Case{2, false, 5669, true}}) {
    dxf::DxfReadResult r = Read(File(line, c.measurement), c.metric);
    ASSERT_EQ(r.Error, DxfReadError::None);
    ASSERT_EQ(r.Objects.size(), 1u);
    EXPECT_EQ(r.Objects[0].X2 - r.Objects[0].X1, c.length) << c.measurement;
    EXPECT_EQ(r.MeasurementSeen, c.seen);
  }
}

TEST(DxfReaderRules, NamesAreMatchedWhole) {
  // Only "line" (any case) is a line; the others are passed over.
  const std::string body = "0\nMLINESTYLE\n10\n1\n20\n1\n11\n2\n21\n2\n0\nXLINE\n10\n1\n20\n1\n11\n2\n21\n2\n"
                           "0\nLINEX\n10\n1\n20\n1\n0\nline\n10\n1\n20\n2\n11\n3\n21\n4\n0\nPOLYLINE\n70\n1\n";
  dxf::DxfReadResult r = Read(File(body));
  ASSERT_EQ(r.Error, DxfReadError::None);
  ASSERT_EQ(r.Objects.size(), 1u);
  EXPECT_EQ(r.Objects[0].Type, Line);
}

TEST(DxfReaderRules, PolylineFlagsAndSingleVertex) {
  auto poly = [](int flags, int vertices) {
    std::string s = "0\nLWPOLYLINE\n90\n" + std::to_string(vertices) + "\n70\n" + std::to_string(flags) + "\n";
    for (int i = 0; i < vertices; ++i) s += "10\n" + std::to_string(i * 10) + "\n20\n" + std::to_string(i % 2) + "\n";
    return s;
  };
  struct Case {
    int flags, vertices;
    size_t lines;
  };
  for (Case c : {Case{1, 4, 4}, Case{129, 4, 4}, Case{128, 4, 3}, Case{0, 4, 3}, Case{1, 1, 0}, Case{1, 2, 2}}) {
    dxf::DxfReadResult r = Read(File(poly(c.flags, c.vertices)));
    ASSERT_EQ(r.Error, DxfReadError::None);
    EXPECT_EQ(r.Objects.size(), c.lines) << c.flags << " " << c.vertices;
  }
}

// The older polyline: its own point is only an elevation; each VERTEX gives a
// point and the bulge of the segment after it; the closed flag adds the
// segment back to the first vertex; a spline's control points lie off the
// curve; a 3D polyline is read in world coordinates; a mesh is passed over
// with its vertices; a missing SEQEND ends the polyline at the next entity.
TEST(DxfReaderRules, OlderPolylineVerticesBulgesAndFlags) {
  auto vertex = [](double x, double y, double bulge = 0, int flags = 0) {
    std::string s = "0\nVERTEX\n8\n0\n10\n" + std::to_string(x) + "\n20\n" + std::to_string(y) + "\n";
    if (bulge != 0) s += "42\n" + std::to_string(bulge) + "\n";
    return s + "70\n" + std::to_string(flags) + "\n";
  };
  auto polyline = [](int flags, const std::string& extra = "") {
    return "0\nPOLYLINE\n66\n1\n10\n0\n20\n0\n30\n5\n70\n" + std::to_string(flags) + "\n" + extra;
  };
  const std::string seqend = "0\nSEQEND\n";
  const Expect e{kMm, 0};
  {
    SCOPED_TRACE("open, with a bulge of 1 from (60, 50) to (80, 50)");
    dxf::DxfReadResult r = Read(File(polyline(0) + vertex(60, 50, 1) + vertex(80, 50) + vertex(80, 60) + seqend +
                                     "0\nPOINT\n10\n0\n20\n100\n"));
    ASSERT_EQ(r.Error, DxfReadError::None);
    ASSERT_EQ(r.Objects.size(), 3u);
    const Expect top{kMm, std::round(100 * kMm)};
    ExpectArc(r.Objects[0], top, 70, 50, 10, 180, 360);  // below the chord, as in a LWPOLYLINE
    ExpectLine(r.Objects[1], top, 80, 50, 80, 60);
    EXPECT_TRUE(r.PassedOver.empty());
  }
  {
    SCOPED_TRACE("closed, control points skipped, no SEQEND before the next entity");
    dxf::DxfReadResult r =
        Read(File(polyline(1 | 4) + vertex(0, 0, 0, 8) + vertex(99, 99, 0, 16) + vertex(10, 0, 0, 8) +
                  vertex(10, 10, 0, 8) + "0\nLINE\n10\n0\n20\n-10\n11\n10\n21\n-10\n"));
    ASSERT_EQ(r.Error, DxfReadError::None);
    ASSERT_EQ(r.Objects.size(), 4u);
    const Expect low{kMm, std::round(10 * kMm)};  // the triangle's last line reaches y = 10
    ExpectLine(r.Objects[0], low, 0, 0, 10, 0);
    ExpectLine(r.Objects[2], low, 10, 10, 0, 0);
    ExpectLine(r.Objects[3], low, 0, -10, 10, -10);
  }
  {
    SCOPED_TRACE("3D polyline seen from below: world coordinates; meshes passed over");
    dxf::DxfReadResult r = Read(File(polyline(8, "210\n0\n220\n0\n230\n-1\n") + vertex(0, 0, 0, 32) +
                                     vertex(10, 0, 0, 32) + seqend + polyline(16) + vertex(1, 1, 0, 64) +
                                     vertex(2, 2, 0, 64) + seqend + polyline(64) + vertex(1, 1, 0, 192) + seqend +
                                     "0\nSPLINE\n10\n1\n20\n1\n0\nSPLINE\n10\n1\n20\n1\n"));
    ASSERT_EQ(r.Error, DxfReadError::None);
    ASSERT_EQ(r.Objects.size(), 1u);
    ExpectLine(r.Objects[0], e, 0, 0, 10, 0);
    using Count = std::pair<std::string, int64_t>;
    EXPECT_EQ(r.PassedOver, (std::vector<Count>{{"POLYLINE", 2}, {"SPLINE", 2}}));
  }
}

// What a file holds beyond the subset is counted by kind, in the order met,
// names in capitals with only printable characters; past twelve kinds the
// rest are counted together.
TEST(DxfReaderRules, PassedOverEntitiesAreCountedByKind) {
  std::string body = "0\ntext\n1\nA\n0\nHATCH\n0\nTEXT\n1\nB\n0\nLINE\n10\n0\n20\n0\n11\n1\n21\n0\n";
  body += "0\nK\x01\xff\n";
  for (int k = 0; k < 14; ++k) body += "0\nKIND" + std::to_string(k) + "\n";
  dxf::DxfReadResult r = Read(File(body));
  ASSERT_EQ(r.Error, DxfReadError::None);
  ASSERT_EQ(r.Objects.size(), 1u);
  ASSERT_EQ(r.PassedOver.size(), 13u);
  using Count = std::pair<std::string, int64_t>;
  EXPECT_EQ(r.PassedOver[0], (Count{"TEXT", 2}));
  EXPECT_EQ(r.PassedOver[1], (Count{"HATCH", 1}));
  EXPECT_EQ(r.PassedOver[2], (Count{"K??", 1}));
  EXPECT_EQ(r.PassedOver[11], (Count{"KIND8", 1}));
  EXPECT_EQ(r.PassedOver[12], (Count{"", 5}));
  EXPECT_EQ(DxfPassedOverText({{"SPLINE", 2}, {"", 3}}, 0),
            "\n\nThese entities of the file were passed over and not imported: 2 SPLINE, 3 of other kinds.");
  EXPECT_EQ(DxfPassedOverText({}, 1), "");
}

TEST(DxfReaderRules, EllipseStepAndTurns) {
  auto ellipse = [](double t0, double t1) {
    char b[200];
    std::snprintf(b, sizeof b, "0\nELLIPSE\n10\n0\n20\n0\n11\n10\n21\n0\n40\n0.5\n41\n%.15g\n42\n%.15g\n", t0, t1);
    return std::string(b);
  };
  dxf::DxfReadOptions o;
  o.EllipseStepDegrees = 10;
  EXPECT_EQ(dxf::ParseDxfText(File(ellipse(0, 6.283185307179586)), o).Objects.size(), 36u);
  EXPECT_EQ(dxf::ParseDxfText(File(ellipse(0, 0.1)), o).Objects.size(), 1u);
  // An end below the start goes on through the next turn: 6.0 to 0.5 is 45 degrees.
  EXPECT_EQ(dxf::ParseDxfText(File(ellipse(6.0, 0.5)), o).Objects.size(), 5u);
  for (double step : {0.0, -5.0, std::nan("")}) {
    o.EllipseStepDegrees = step;
    dxf::DxfReadResult r = dxf::ParseDxfText(File(ellipse(0, 1)), o);
    EXPECT_EQ(r.Error, DxfReadError::BadEllipseStep);
    EXPECT_TRUE(r.Objects.empty());
  }
}

TEST(DxfReaderRules, ArcAnglesAndMirrorHeight) {
  // 300 to 30 degrees is stored as a 90 degree sweep; a lone point below y = 0
  // leaves the mirror at 0, so its y turns positive.
  dxf::DxfReadResult r = Read(File("0\nARC\n10\n0\n20\n0\n40\n10\n50\n300\n51\n30\n"));
  ASSERT_EQ(r.Objects.size(), 1u);
  EXPECT_EQ(r.Objects[0].EndAngle - r.Objects[0].StartAngle, 324000);
  r = Read(File("0\nPOINT\n10\n1\n20\n-5\n"));
  ASSERT_EQ(r.Objects.size(), 1u);
  EXPECT_EQ(r.Objects[0].Y1, 2835);  // 5 mm
}

TEST(DxfReaderRules, StopsAtCapacityAndSaysSo) {
  std::string body;
  for (int i = 0; i < 30; ++i) body += "0\nPOINT\n10\n" + std::to_string(i) + "\n20\n1\n";
  dxf::DxfReadOptions o;
  o.MaxObjects = 20;
  dxf::DxfReadResult r = dxf::ParseDxfText(File(body), o);
  EXPECT_EQ(r.Error, DxfReadError::None);
  EXPECT_TRUE(r.CapacityReached);
  EXPECT_EQ(r.Objects.size(), 20u);
  o.MaxObjects = 30;
  r = dxf::ParseDxfText(File(body), o);
  EXPECT_FALSE(r.CapacityReached);
  EXPECT_EQ(r.Objects.size(), 30u);
}

// Hostile files: each is refused whole with its own reason, nothing made.
TEST(DxfReaderRules, HostileFilesAreRefusedWhole) {
  std::string binary = "AutoCAD Binary DXF\r\n\x1a";
  binary += std::string("\0\x01\x02\xff\xfe", 5);
  std::string good = File("0\nLINE\n10\n0\n20\n0\n11\n10\n21\n0\n");
  struct Case {
    const char* name;
    std::string text;
    DxfReadError error;
  };
  const Case cases[] = {
      {"empty", "", DxfReadError::NotDxf},
      {"binary", binary, DxfReadError::NotDxf},
      {"plain text", "hello\nworld\n", DxfReadError::NotDxf},
      {"no entities", "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nEOF\n", DxfReadError::NoEntities},
      {"truncated mid entity", good.substr(0, good.find("11\n")), DxfReadError::Truncated},
      {"truncated after a code", good.substr(0, good.find("11\n") + 3), DxfReadError::Corrupted},
      {"10 MB single line", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n" + std::string(10 << 20, '7') + "\n",
       DxfReadError::Corrupted},
      {"10 MB code line", std::string(10 << 20, '0') + "x\n", DxfReadError::NotDxf},
      {"huge number", File("0\nLINE\n10\n1e300\n20\n0\n11\n0\n21\n0\n"), DxfReadError::OutOfRange},
      {"past int32", File("0\nPOINT\n10\n3800000\n20\n0\n"), DxfReadError::OutOfRange},
      {"mirror past int32", File("0\nPOINT\n10\n0\n20\n3000000\n0\nPOINT\n10\n0\n20\n-3000000\n"),
       DxfReadError::OutOfRange},
      {"not a number", File("0\nCIRCLE\n10\nabc\n20\n0\n40\n1\n"), DxfReadError::Corrupted},
      {"infinite", File("0\nCIRCLE\n10\ninf\n20\n0\n40\n1\n"), DxfReadError::Corrupted},
      {"code not a number", File("0\nLINE\nten\n0\n"), DxfReadError::Corrupted},
  };
  for (const Case& c : cases) {
    dxf::DxfReadResult r = Read(c.text);
    EXPECT_EQ(r.Error, c.error) << c.name;
    EXPECT_TRUE(r.Objects.empty()) << c.name;
  }
}

TEST(DxfWriterRules, HeaderHandlesAndNumbers) {
  std::string empty = Written({}, true);
  EXPECT_NE(empty.find("$LIMMIN\r\n10\r\n1763.888889\r\n20\r\n1763.888889\r\n9\r\n$LIMMAX\r\n10\r\n-1763.888889\r\n"), std::string::npos);
  EXPECT_NE(empty.find("$HANDSEED\r\n5\r\n100\r\n"), std::string::npos);
  EXPECT_NE(empty.find("$MEASUREMENT\r\n70\r\n1\r\n0\r\nENDSEC\r\n"), std::string::npos);
  EXPECT_EQ(empty.substr(empty.size() - 29), "ENTITIES\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n");
  std::vector<DrawingObject> three(3, Rec(Point));
  std::string text = Written(three, false);
  for (const char* handle : {"5\r\n100\r\n", "5\r\n102\r\n", "5\r\n104\r\n", "$HANDSEED\r\n5\r\n106\r\n"})
    EXPECT_NE(text.find(handle), std::string::npos) << handle;
  EXPECT_NE(text.find("$MEASUREMENT\r\n70\r\n0\r\n"), std::string::npos);
}

TEST(DxfWriterRules, ParabolaStepIsCheckedAndCircleSpanDecidesTheName) {
  std::vector<DrawingObject> parabola = {EveryKind()[5]};
  dxf::DxfWriteOptions o;
  std::string out;
  for (int32_t step : {0, -10}) {
    o.ParabolaStep = step;
    EXPECT_EQ(dxf::FormatDxfText(parabola, o, out), dxf::DxfWriteError::BadParabolaStep);
    EXPECT_TRUE(out.empty());
  }
  parabola[0].X2 = 2000000000;
  o.ParabolaStep = 10;
  EXPECT_EQ(dxf::FormatDxfText(parabola, o, out), dxf::DxfWriteError::TooManyVertices);
  DrawingObject c = EveryKind()[2];
  c.StartAngle = 1000, c.EndAngle = 1000 + 1296000;
  EXPECT_NE(Written({c}, true).find("\r\nCIRCLE\r\n"), std::string::npos);
  c.EndAngle -= 1;
  EXPECT_NE(Written({c}, true).find("\r\nARC\r\n"), std::string::npos);
}

}  // namespace
}  // namespace nembrix::testing
