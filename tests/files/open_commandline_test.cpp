// Starting with a drawing named on the command line: what the window, the
// tables and the undo ring hold afterwards, and the boxes for refused files.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <functional>

#include "files/cad_tables.h"
#include "files/core/cad_format.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/convcl.h"
#include "settings/DesignAttributes.h"
#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

// Tests opening a drawing named on the command line, either through opencommandlinefunc or through
// the whole start-up. Each test sets CommandLine and runs the open. It then checks the object and
// rout tables, the link arrays, the saved copies, the ten undo slots, the caption, the material
// attributes, the work-area menu ticks and the smoothing option. Names that point nowhere,
// unreadable files and corrupted files must raise a box and leave a drawing already in the window
// untouched. The fixture starts every test from an empty drawing captioned "Nembrix". It puts
// metric units back on teardown, because the unit setting outlives a test.
const std::string Fixtures = NEMBRIX_FIXTURES_DIR;
// Header fields as the material and work-area tests read them: material type 4 ("Other"),
// thickness 0.635, colour -1 (none), a 38.1 by 22.2 work area and smoothing 0 (off).
const std::string Header = "4 0.635000 -1 38.100000 22.200000 0 111216 -1\r\n";

// Writes lines 1 to 8 and appends the checksum the text sums to.
void writeDrawing(const std::string& path, const std::string& lines) {
  // The checksum is the last text in the file with no line end after it, so dropping everything
  // after the final newline removes exactly the checksum. A sound checksum lets a test fault only
  // the content it means to.
  writeFile(path, lines + std::to_string(cadfile::CadChecksum(lines)));
}

// Three objects, two rout elements, links 0, -1, 1.
std::string ThreeObjects(const std::string& header = Header) {
  // Markers 1111111, 7777777, 8888888 and 9999999 open the objects, the routs and the links, and
  // end the file. The header parameter lets a test vary only the header.
  return header +
         "1111111 \r\n"
         "3 0 0 5669 0 0.317500 0.400000\r\n"
         "6 100 200 0.476250 0.635000 4\r\n"
         "4 0 0 500 0 500 0 500 0 1296000 0.317500 0.200000\r\n"
         "7777777 \r\n"
         "3 0 0 5669 0 0.317500 0.400000\r\n"
         "4 0 0 500 0 500 0 500 0 1296000 0.317500 0.200000\r\n"
         "8888888 \r\n0 \r\n-1 \r\n1 \r\n9999999 \r\n";
}

class OpenCommandLineTest : public NembrixTest {
 protected:
  void SetUp() override {
    NembrixTest::SetUp();
    startClean();
  }
  // An empty drawing in a window that has opened nothing yet.
  void startClean() {
    // Resets the tables, the counts and the caption between the loop passes, so each check sees
    // only the open that just ran.
    Main().varinitnewcadobjects();
    Main().SetCaption("Nembrix");
    // Cleared so that expectUnchanged can tell that a refused open set it to 1.
    FocusReturnRequest = 0;
  }
  void TearDown() override {
    // Cleared so that a later start-up in the same process does not reopen this test's file.
    CommandLine.clear();
    // Units are global state and one test switches to inches, so metric is restored for the tests
    // that follow.
    if (!Converter.MetricUnits) Main().metricfunc();
    NembrixTest::TearDown();
  }
  // Runs the same handler that start-up uses, with the line exactly as given, including quotes and
  // spaces.
  void open(const std::string& commandLine) {
    CommandLine = commandLine;
    Main().opencommandlinefunc();
  }
  // A drawing already in the window, to show that a refused file changes nothing.
  void holdOneObject() {
    // A recognisable record: if X1 is no longer 77 after a refused open, the open overwrote the
    // tables.
    ObjectArray[0].Type = Point;
    ObjectArray[0].X1 = 77;
    Main().objnum = 1;
  }
  void expectUnchanged() {
    EXPECT_EQ(Main().objnum, 1);
    EXPECT_EQ(ObjectArray[0].X1, 77);
    EXPECT_EQ(Main().Caption(), "Nembrix");
    EXPECT_EQ(Main().CurrentFileName, "");
    EXPECT_EQ(FocusReturnRequest, 1);
  }
  TempDir dir;
};

// One path with spaces in both the folder and the file name, given four ways: quoted, bare, quoted
// with a trailing blank, and with leading blanks. Each form must open the file without any dialog.
TEST_F(OpenCommandLineTest, CommandLinesThatNameTheDrawing) {
  std::string path = dir.file("my drawings/one line.cad");
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir.file("my drawings"))));
  writeFile(path, readFile(Fixtures + "/one_line.cad"));
  const std::string lines[] = {"\"" + path + "\"", path, "\"" + path + "\" ", "  " + path};
  for (const std::string& line : lines) {
    startClean();
    open(line);
    EXPECT_EQ(Main().Caption(), "Nembrix : " + path) << line;
    EXPECT_EQ(Main().CurrentFileName, path) << line;
    EXPECT_EQ(Main().objnum, 1) << line;
    EXPECT_EQ(Main().tracecnt, 1) << line;
    EXPECT_EQ(ObjectArray[0].X2, 5669) << line;
    EXPECT_EQ(InRoutFlags[0], 1) << line;
    EXPECT_EQ(RoutNumbers[0], 0) << line;
    EXPECT_TRUE(Ui().Calls().empty()) << line;
  }
}

// The whole start-up, as the program runs it on its first show.
TEST_F(OpenCommandLineTest, StartingTheProgramWithAQuotedPathOpensTheDrawing) {
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir.file("two words"))));
  std::string path = dir.file("two words/three objects.cad");
  writeDrawing(path, ThreeObjects());
  CommandLine = "\"" + path + "\"";
  // Initialize reads the global CommandLine itself; UndoObjectCounts[9] checks that the last of
  // the ten undo slots got the three objects.
  Main().Initialize(nullptr);
  EXPECT_EQ(Main().Caption(), "Nembrix : " + path);
  EXPECT_EQ(Main().objnum, 3);
  EXPECT_EQ(Main().tracecnt, 2);
  EXPECT_EQ(Main().UndoObjectCounts[9], 3);
  EXPECT_TRUE(Ui().CallsOf(vcl::UiCall::MessageBox).empty());
}

// Start-up draws the empty work area before it opens the drawing; the first
// paint of the shown window draws the drawing, without waiting for the timer.
TEST_F(OpenCommandLineTest, FirstPaintOfTheShownWindowShowsTheOpenedDrawing) {
  std::string path = dir.file("three objects.cad");
  writeDrawing(path, ThreeObjects());
  CommandLine = path;
  TForm_Nembrix& m = Main();
  // With the timer off, only the first paint event can draw the drawing, so a timer tick cannot
  // make the test pass.
  m.Timer1->SetEnabled(false);
  QImage started;
  std::function<void(vcl::TObject*)> show = m.OnShow;
  // Wraps the show handler to copy the canvas as it stands when the original handler returns,
  // before any paint is processed.
  m.OnShow = [&](vcl::TObject* s) {
    show(s);
    started = m.Canvas()->Image().copy();
  };
  m.ShowForm();
  // Delivers the pending first paint of the shown window.
  QApplication::processEvents();
  const QImage painted = m.Canvas()->Image().copy();
  // A full repaint draws the opened drawing afresh; equality with the first paint shows that the
  // first paint was already complete.
  m.fullRepaint();
  EXPECT_TRUE(painted == m.Canvas()->Image()) << "the first paint showed the drawing";
  EXPECT_FALSE(painted == started) << "the drawing differs from the empty work area";
  // The main form is shared by every test, so the handler and the timer are put back.
  m.Hide();
  m.OnShow = show;
  m.Timer1->SetEnabled(true);
}

// An empty line, a lone quote and blanks name no file once quotes and blanks are stripped: no box
// appears, and the drawing and caption stay.
TEST_F(OpenCommandLineTest, CommandLinesThatNameNothingDoNothing) {
  holdOneObject();
  for (const char* line : {"", "\"", "   "}) {
    open(line);
    EXPECT_EQ(Main().objnum, 1) << line;
    EXPECT_EQ(Main().Caption(), "Nembrix") << line;
  }
  EXPECT_TRUE(Ui().Calls().empty());
}

TEST_F(OpenCommandLineTest, FileThatCannotBeOpenedIsReported) {
  holdOneObject();
  // The quoted name is built by appending: GCC 12 warns falsely on a literal
  // put in front of a string at -O3.
  std::string quoted = "\"";
  quoted += dir.file("missing.cad");
  // A missing file given bare, the same file after an unclosed quote, and a directory, which
  // exists but cannot be read as a drawing. Each gets "File not open."
  const std::string lines[] = {dir.file("missing.cad"), quoted, dir.path()};
  for (const std::string& line : lines) {
    Ui().ExpectMessageBox(IDOK, "File not open.");
    open(line);
  }
  // Every box carries the same warning caption, and the refusal makes no beep.
  for (const auto& call : Ui().CallsOf(vcl::UiCall::MessageBox)) EXPECT_EQ(call.caption, "      Warning !");
  EXPECT_EQ(Ui().Beeps(), 0);
  expectUnchanged();
}

// Each of these is refused whole with the path in the box.
TEST_F(OpenCommandLineTest, CorruptedFilesLeaveTheDrawingAsItWas) {
  holdOneObject();
  std::string good = readFile(Fixtures + "/one_line.cad");
  // Each case writes one faulty file: an edited link with the old checksum, a missing checksum, a
  // record cut short, a zero thickness, an oversized work area, or plain text. Several keep a
  // sound checksum, which shows that the reader checks content as well as the sum.
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
  } cases[] = {
      {"link edited", [&](auto& p) { writeFile(p, good.substr(0, good.find("0 \r\n9999999")) + "1" +
                                                      good.substr(good.find(" \r\n9999999"))); }},
      {"checksum removed", [&](auto& p) { writeFile(p, good.substr(0, good.rfind('\n') + 1)); }},
      {"short record, sound checksum", [&](auto& p) { writeDrawing(p, Header + "1111111 \r\n3 0 0 5669\r\n9999999 \r\n"); }},
      {"thickness zero, sound checksum",
       [&](auto& p) { writeDrawing(p, "4 0.0 -1 38.1 22.2 0 111216 -1\r\n1111111 \r\n9999999 \r\n"); }},
      {"work area too large to show",
       [&](auto& p) { writeDrawing(p, "4 0.6 -1 200000000 22.2 0 111216 -1\r\n1111111 \r\n9999999 \r\n"); }},
      {"not a drawing at all", [&](auto& p) { writeFile(p, "hello, world\n"); }},
  };
  for (const Case& c : cases) {
    std::string path = dir.file(std::string(c.what) + ".cad");
    c.make(path);
    // The corrupted box names the full path, unlike the "File not open." box.
    Ui().ExpectMessageBox(IDOK, "File Corrupted !  " + path);
    open(path);
    expectUnchanged();
  }
  EXPECT_EQ(Ui().Beeps(), 0);
}

// Worked example: links 0, -1, 1 give flags 1, 0, 1, and the numbers are copied as is, -1 meaning
// no rout. The point record "6 100 200 ... 4" puts 200 in Y2 and 4 in ThreadType. The second rout
// keeps its 1296000 end angle.
TEST_F(OpenCommandLineTest, RoutLinksFollowTheObjectOrder) {
  std::string path = dir.file("three.cad");
  writeDrawing(path, ThreeObjects());
  open(path);
  EXPECT_EQ(Main().objnum, 3);
  EXPECT_EQ(Main().tracecnt, 2);
  EXPECT_EQ((std::vector<int>{InRoutFlags[0], InRoutFlags[1], InRoutFlags[2]}), (std::vector<int>{1, 0, 1}));
  EXPECT_EQ((std::vector<int>{RoutNumbers[0], RoutNumbers[1], RoutNumbers[2]}), (std::vector<int>{0, -1, 1}));
  EXPECT_EQ(ObjectArray[1].Type, Point);
  EXPECT_EQ(ObjectArray[1].Y2, 200);
  EXPECT_EQ(ObjectArray[1].ThreadType, 4);
  EXPECT_EQ(RoutArray[1].EndAngle, 1296000);
}

// A drawing opened over a larger one, whose records the tables, the saved
// copy and an undo slot still hold: nothing of the larger one is left in any
// of them. Guards against records past the opened drawing read back.
TEST_F(OpenCommandLineTest, ADrawingOpenedOverALargerOneLeavesNothingOfIt) {
  std::string path = dir.file("three.cad");
  writeDrawing(path, ThreeObjects());
  // Eight records fill the tables, the saved copy (through markDrawingSaved) and undo slot 3, so
  // leftovers past the three-object drawing would show in every copy.
  DrawingObject big = BlankRecord;
  big.Type = Line, big.X2 = 999;
  for (int32_t i = 0; i < 8; ++i) ObjectArray[i] = big, RoutArray[i] = big, InRoutFlags[i] = 1, RoutNumbers[i] = i;
  Main().objnum = Main().tracecnt = 8;
  Main().markDrawingSaved();
  CopyDrawingToUndoSlot(3, 8, true);
  open(path);
  ASSERT_EQ(Main().objnum, 3);
  for (const RecordTable* t : {&ObjectArray, &SavedObjectArray, &UndoObjectArrays[3]}) {
    // Rows 3 to 7 must be blank, and the high-water mark must fall to the loaded count, 3 objects
    // and 2 routs.
    for (int32_t i = 3; i < 8; ++i) EXPECT_EQ(std::as_const(*t)[i], BlankRecord) << i;
    EXPECT_EQ(t->HighWater(), 3);
  }
  for (const RecordTable* t : {&RoutArray, &SavedRoutArray, &UndoRoutArrays[3]}) {
    for (int32_t i = 2; i < 8; ++i) EXPECT_EQ(std::as_const(*t)[i], BlankRecord) << i;
    EXPECT_EQ(t->HighWater(), 2);
  }
  // Leftover links are reset to 0 and -1 in both the live arrays and undo slot 3.
  for (int32_t i = 3; i < 8; ++i) {
    EXPECT_EQ(InRoutFlags[i], 0) << i;
    EXPECT_EQ(RoutNumbers[i], -1) << i;
    EXPECT_EQ(UndoInRoutFlags[3][i], 0) << i;
    EXPECT_EQ(UndoRoutNumbers[3][i], -1) << i;
  }
}

TEST_F(OpenCommandLineTest, SavedCopiesAndAllTenUndoSlotsHoldTheLoadedDrawing) {
  std::string path = dir.file("three.cad");
  writeDrawing(path, ThreeObjects());
  // A nonzero slot shows that opening fills all ten slots without moving the current slot index.
  Main().UndoSlot = 4;
  open(path);
  EXPECT_EQ(SavedObjectArray[2], ObjectArray[2]);
  EXPECT_EQ(SavedRoutArray[1], RoutArray[1]);
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(Main().UndoObjectCounts[k], 3) << k;
    EXPECT_EQ(Main().UndoRoutCounts[k], 2) << k;
    EXPECT_EQ(UndoObjectArrays[k][2], ObjectArray[2]) << k;
    EXPECT_EQ(UndoRoutArrays[k][1], RoutArray[1]) << k;
    EXPECT_EQ(UndoInRoutFlags[k][2], 1) << k;
    EXPECT_EQ(UndoRoutNumbers[k][2], 1) << k;
  }
  EXPECT_EQ(Main().UndoSlot, 4);
}

// Material type 1 is Plastic, and only Plastic shows a colour name: 3 gives Red, 12 gives White.
// Colour -1 keeps the previous name, and other materials show "N/A" even with a colour index.
TEST_F(OpenCommandLineTest, MaterialNamesComeFromTheHeader) {
  struct Case {
    const char* header;
    const char* material;
    const char* colour;
  } cases[] = {
      {"1 0.6 3 38.1 22.2 0 111216 -1\r\n", "Plastic", "Red"},
      {"1 0.6 -1 38.1 22.2 0 111216 -1\r\n", "Plastic", "Red"},  // no colour: the previous name stays
      {"1 1.2 12 38.1 22.2 0 111216 -1\r\n", "Plastic", "White"},
      {"2 0.16 -1 38.1 22.2 0 111216 -1\r\n", "Aluminum 6061-T6", "N/A"},
      {"3 1.9 5 38.1 22.2 0 111216 -1\r\n", "Plywood", "N/A"},
      {"5 0.3 -1 38.1 22.2 0 111216 -1\r\n", "Aluminum 2024-T3", "N/A"},
      {"4 0.635 -1 38.1 22.2 0 111216 -1\r\n", "Other", "N/A"},
  };
  for (const Case& c : cases) {
    std::string path = dir.file("material.cad");
    writeDrawing(path, ThreeObjects(c.header));
    open(path);
    EXPECT_EQ(CurrentDesignAttributes.MaterialName, c.material) << c.header;
    EXPECT_EQ(CurrentDesignAttributes.ColourName, c.colour) << c.header;
  }
  // The loop ends on the type 4 header, so these fields come from it: 0.635 cm is shown as 0.2500
  // inch.
  EXPECT_EQ(CurrentDesignAttributes.MaterialType, 4);
  EXPECT_EQ(CurrentDesignAttributes.MaterialThickness, 0.635);
  EXPECT_EQ(CurrentDesignAttributes.ThicknessTextCm, "0.635cm");
  EXPECT_EQ(CurrentDesignAttributes.ThicknessTextInch, "0.2500\"");
}

// 58.7000005 still matches the 24x32 preset while 58.7002 falls to the custom item, so the match
// tolerance lies between those two. The pixels run 20 a centimetre (38.1 gives 762, 40.0 gives
// 800). Smoothing field 2 turns smoothing off: only 1 turns it on.
TEST_F(OpenCommandLineTest, WorkAreaPresetAndSmoothingFromTheHeader) {
  struct Case {
    const char* header;
    TMenuItem* ticked;
    double width, height;
    int32_t widthPixels;
    byte smooth;
  } cases[] = {
      {"4 0.6 -1 38.100000 22.200000 1 111216 -1\r\n", Main().Work12x16, 38.1, 22.2, 762, 1},
      {"4 0.6 -1 58.7000005 38.400000 0 111216 -1\r\n", Main().Work24x32, 58.7000005, 38.4, 1174, 0},
      {"4 0.6 -1 58.7002 38.4 2 111216 -1\r\n", Main().WorkCustom2, 58.7002, 38.4, 1174, 0},
      {"4 0.6 -1 40.0 24.1 1 111216 -1\r\n", Main().WorkCustom2, 40.0, 24.1, 800, 1},
  };
  for (const Case& c : cases) {
    std::string path = dir.file("area.cad");
    writeDrawing(path, ThreeObjects(c.header));
    open(path);
    for (TMenuItem* item : {Main().Work12x16, Main().Work24x32, Main().WorkCustom2})
      EXPECT_EQ(item->Checked(), item == c.ticked) << c.header << item->Caption();
    EXPECT_EQ(Main().WorkWidth, c.width) << c.header;
    EXPECT_EQ(Main().WorkHeight, c.height) << c.header;
    EXPECT_EQ(Main().WorkWidthPixels, c.widthPixels) << c.header;
    EXPECT_EQ(Main().SmoothEdgesOn, c.smooth) << c.header;
    EXPECT_EQ(Main().SmoothEdges1->Checked(), c.smooth == 1) << c.header;
  }
}

// 58.7 cm / 2.54 = 23.1102 in, and 23.1102 × 50 = 1155.5 is cut down to 1155, not rounded. The
// preset still matches while the unit is inches.
TEST_F(OpenCommandLineTest, InchUnitHoldsTheWorkAreaInInches) {
  Main().imperialfunc();
  std::string path = dir.file("inch.cad");
  writeDrawing(path, ThreeObjects("4 0.6 -1 58.7 38.4 0 111216 -1\r\n"));
  open(path);
  EXPECT_TRUE(Main().Work24x32->Checked());
  EXPECT_TRUE(Main().Imperial1->Checked());
  EXPECT_NEAR(Main().WorkWidth, 23.110236220472441, 1e-12);
  EXPECT_NEAR(Main().WorkHeight, 15.118110236220472, 1e-12);
  EXPECT_EQ(Main().WorkWidthPixels, 1155);  // 50 pixels an inch
}

// A drawing written from the tables and opened again gives back every record,
// link, material field, work area and the smoothing option.
TEST_F(OpenCommandLineTest, DrawingWrittenFromTheWindowOpensUnchanged) {
  // Five records, one of each kind, with the routs stored in reverse order. Even objects link to
  // rout 4 - i and odd objects to none, so a read that ignores order or links would not compare
  // equal.
  const int32_t kinds[] = {Point, Line, Circle, Spline, RotatedSpline};
  const double depths[] = {0.1, 0.2, 0.3, 0.4, 0.5};  // values the file holds exactly
  for (int32_t i = 0; i < 5; ++i) {
    DrawingObject r = BlankRecord;
    r.Type = kinds[i];
    r.X1 = 100 * i - 7, r.Y1 = -3 * i, r.X2 = r.Type == Point ? r.X1 : 9 * i, r.Y2 = r.Type == Point ? r.Y1 : 4;
    if (r.Type != Point && r.Type != Line) r.X3 = 11 * i, r.Y3 = -5;
    if (r.Type == Circle || r.Type == RotatedSpline) r.Radius = 300 + i, r.StartAngle = -20, r.EndAngle = 3600 * i;
    if (r.Type == Spline || r.Type == RotatedSpline) r.CoefA = 0.25 * i, r.CoefB = -1.0 / 1024, r.CoefC = 12.5;
    if (r.Type == Point) r.ThreadType = 9;
    r.DrillDiameter = 0.47625, r.Depth = depths[i];
    ObjectArray[i] = r;
    RoutArray[4 - i] = r;
    InRoutFlags[i] = i % 2 == 0;
    RoutNumbers[i] = i % 2 == 0 ? 4 - i : -1;
  }
  Main().objnum = 5;
  Main().tracecnt = 5;
  DesignAttributes material;
  // Type 1 with colour 7 must come back as Plastic and Green.
  material.MaterialType = 1, material.MaterialThickness = 0.6, material.ColourIndex = 7;
  std::string path = dir.file("from window.cad");
  auto header = cadfile::CadHeaderOf(material, 40.0, 24.1, true, true, 17);
  cadfile::CadDrawing written = cadfile::CadDrawingFromTables(header, 5, 5);
  ASSERT_EQ(cadfile::WriteCadFile(path, written), cadfile::CadError::None);

  // Clears the tables, so the comparison can pass only if the open restored them.
  startClean();
  open(path);
  // Each side is rebuilt from the tables with the same header, so only the records and links are
  // compared.
  EXPECT_EQ(cadfile::CadDrawingFromTables(header, Main().objnum, Main().tracecnt).Objects, written.Objects);
  EXPECT_EQ(cadfile::CadDrawingFromTables(header, Main().objnum, Main().tracecnt).Routs, written.Routs);
  EXPECT_EQ(cadfile::CadDrawingFromTables(header, Main().objnum, Main().tracecnt).Links, written.Links);
  EXPECT_EQ(CurrentDesignAttributes.MaterialName, "Plastic");
  EXPECT_EQ(CurrentDesignAttributes.ColourName, "Green");
  EXPECT_EQ(CurrentDesignAttributes.MaterialThickness, 0.6);
  EXPECT_EQ(Main().WorkWidth, 40.0);
  EXPECT_EQ(Main().WorkHeight, 24.1);
  EXPECT_EQ(Main().SmoothEdgesOn, 1);
}

// Without the 1111111 marker, the first object line is taken in the marker's place and lost, so
// only the second object, with X1 5, is loaded.
TEST_F(OpenCommandLineTest, SecondLineIsLostWhenItIsAnObject) {
  std::string path = dir.file("no marker.cad");
  writeDrawing(path, Header + "3 0 0 1 1 0.3 0.4\r\n3 5 5 6 6 0.3 0.4\r\n7777777 \r\n8888888 \r\n9999999 \r\n");
  open(path);
  EXPECT_EQ(Main().objnum, 1);
  EXPECT_EQ(ObjectArray[0].X1, 5);
}

}  // namespace
}  // namespace nembrix::testing
