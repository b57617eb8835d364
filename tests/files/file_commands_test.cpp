// The File menu's drawing commands as a person uses them: Save and Save As,
// Open, New, Exit and closing the window, and the unsaved-changes guard that
// keeps every path from losing unsaved work.
#include <QImage>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "files/core/cad_format.h"
#include "files/core/safe_save.h"
#include "model/core/Records.h"
#include "model/core/convcl.h"
#include "settings/DesignAttributes.h"
#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

constexpr int kNo = IDNO, kYes = IDYES, kCancel = IDCANCEL;
const char kAskSave[] = "Would you like to Save the Current Workspace?";
const char kNotSaved[] = "File not saved.";
const char kOverwrite[] = "File already exist.";

// A folder no file can be created in, whoever runs the test.
std::string ReadOnlyFolder(const TempDir& dir) {
  std::string folder = dir.file("locked");
  std::filesystem::create_directory(folder);
  ::chmod(folder.c_str(), 0555);
  // Privileges that ignore the mode: use a folder of the kernel's instead.
  if (::access(folder.c_str(), W_OK) == 0) return "/proc";
  return folder;
}

class FileCommandsTest : public NembrixTest {
 protected:
  void SetUp() override {
    NembrixTest::SetUp();
    Converter.MetricUnits = 1;
    Converter.ImperialUnits = 0;
    CurrentDesignAttributes = DesignAttributes{};
    workWidth = Main().WorkWidth, workHeight = Main().WorkHeight, smoothEdges = Main().SmoothEdgesOn;
    Main().varinitnewcadobjects();
    Main().SetCaption("Nembrix");
  }
  void TearDown() override {
    safesave::SetInterruptHookForTests({});
    std::error_code ignored;
    std::filesystem::permissions(dir.file("locked"), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    CurrentDesignAttributes = DesignAttributes{};
    Main().WorkWidth = workWidth, Main().WorkHeight = workHeight, Main().SmoothEdgesOn = smoothEdges;
    Main().varinitnewcadobjects();
    NembrixTest::TearDown();
  }

  // `objects` lines and circles; the first `routs` of them routed in order.
  void build(int32_t objects, int32_t routs) {
    TForm_Nembrix& m = Main();
    const double depths[] = {0.1, 0.2, 0.25, 0.4, 0.635};
    for (int32_t i = 0; i < objects; ++i) {
      // Only fields the file carries, with values it writes exactly.
      DrawingObject r = BlankRecord;
      r.X1 = i, r.Y1 = 2 * i, r.X2 = i + 100, r.Y2 = 7;
      r.Type = Line;
      if (i % 2) r.Type = Circle, r.X3 = 50, r.Y3 = 60, r.Radius = 40, r.EndAngle = 1296000;
      r.Depth = depths[i % 5];
      ObjectArray[i] = r;
      if (i < routs) {
        RoutArray[i] = r;
        InRoutFlags[i] = 1;
        RoutNumbers[i] = i;
      }
    }
    m.objnum = objects;
    m.tracecnt = routs;
  }

  void saveAs(const std::string& path) {
    Ui().ExpectSaveDialog(path);
    Main().Save1->Click();
  }

  double workWidth = 0, workHeight = 0;
  byte smoothEdges = 0;
  TempDir dir;
};

// The guard looks at everything the file carries, however deep in the tables.
TEST_F(FileCommandsTest, GuardSeesEveryChangeAndCancelKeepsTheDrawing) {
  struct Change {
    const char* what;
    std::function<void(TForm_Nembrix&)> apply;
  };
  const Change changes[] = {
      {"object deep in the table", [](TForm_Nembrix&) { ObjectArray[45000].X2 += 1; }},
      {"last object", [](TForm_Nembrix& m) { ObjectArray[m.objnum - 1].Depth = 0.9; }},
      {"rout element", [](TForm_Nembrix&) { RoutArray[29999].Y1 -= 1; }},
      {"rout link", [](TForm_Nembrix&) { RoutNumbers[1000] = 1002, RoutNumbers[1002] = 1000; }},
      {"object taken off the routs", [](TForm_Nembrix&) { InRoutFlags[100] = 0; }},
      {"object count", [](TForm_Nembrix& m) { m.objnum -= 1; }},
      {"material", [](TForm_Nembrix&) { CurrentDesignAttributes.MaterialThickness = 1.2; }},
      {"work area", [](TForm_Nembrix& m) { m.WorkWidth += 1.0; }},
      {"smoothing", [](TForm_Nembrix& m) { m.SmoothEdgesOn = !m.SmoothEdgesOn; }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    const std::string path = dir.file(std::string(c.what) + ".cad");
    Main().varinitnewcadobjects();
    CurrentDesignAttributes = DesignAttributes{};
    build(50000, 30000);
    saveAs(path);
    ASSERT_FALSE(Main().drawingmodifiedfunc());

    c.apply(Main());
    const DrawingObject deep = ObjectArray[45000];
    const int32_t count = Main().objnum;
    Ui().ExpectMessageBox(kCancel, kAskSave);
    Main().New1->Click();
    EXPECT_TRUE(Ui().AllAnswered());
    EXPECT_EQ(Main().objnum, count);
    EXPECT_TRUE(ObjectArray[45000] == deep);
    EXPECT_EQ(Main().Caption(), "Nembrix : " + path);
    EXPECT_EQ(Main().CurrentFileName, path);
    Ui().Reset();
  }
}

TEST_F(FileCommandsTest, UnchangedDrawingIsLeftWithoutAQuestion) {
  build(3, 1);
  saveAs(dir.file("plain.cad"));
  Main().New1->Click();  // no box expected
  EXPECT_EQ(Main().objnum, 0);
  EXPECT_EQ(Main().Caption(), "Nembrix");
  EXPECT_EQ(Main().CurrentFileName, "");
  Ui().ExpectExit(0);
  Main().Exit1->Click();
}

// Save then Open gives back the records, routs, links and header; the title
// shows the path; the opened drawing counts as saved and fills the undo ring.
TEST_F(FileCommandsTest, SaveThenOpenGivesTheSameDrawing) {
  build(500, 200);
  RoutNumbers[150] = -1, InRoutFlags[150] = 0;  // one object left off the routs
  CurrentDesignAttributes.MaterialType = 3;
  CurrentDesignAttributes.MaterialThickness = 1.27;
  Main().WorkWidth = 40.0, Main().WorkHeight = 24.1;
  Main().SmoothEdgesOn = 1;
  std::string path = dir.file("round trip");
  saveAs(path);
  path += ".cad";  // a name typed without an extension
  ASSERT_TRUE(FileExists(path));
  EXPECT_EQ(Main().Caption(), "Nembrix : " + path);

  const std::vector<DrawingObject> objects(&ObjectArray[0], &ObjectArray[0] + 500);
  const std::vector<DrawingObject> routs(&RoutArray[0], &RoutArray[0] + 200);
  const std::vector<uint8_t> flags(InRoutFlags, InRoutFlags + 500);
  const std::vector<int32_t> numbers(RoutNumbers, RoutNumbers + 500);

  Ui().ExpectMessageBox(kNo, kAskSave);  // Open discards the three objects below
  CurrentDesignAttributes = DesignAttributes{};
  Main().WorkWidth = 58.7, Main().WorkHeight = 38.4;
  Main().varinitnewcadobjects();
  Main().SetCaption("Nembrix");
  build(3, 0);
  Main().RedoRotate = 1, LastEditFlags[1] = 1, RedoResultFlags[2] = 1;
  Ui().ExpectOpenDialog(path);
  Main().Open1->Click();

  TForm_Nembrix& m = Main();
  ASSERT_EQ(m.objnum, 500);
  ASSERT_EQ(m.tracecnt, 200);
  for (int32_t i = 0; i < 500; ++i) {
    ASSERT_TRUE(ObjectArray[i] == objects[i]) << "object " << i;
    ASSERT_EQ(InRoutFlags[i], flags[i]) << "object " << i;
    ASSERT_EQ(RoutNumbers[i], flags[i] ? numbers[i] : -1) << "object " << i;
  }
  for (int32_t i = 0; i < 200; ++i) ASSERT_TRUE(RoutArray[i] == routs[i]) << "rout element " << i;
  EXPECT_EQ(CurrentDesignAttributes.MaterialType, 3);
  EXPECT_DOUBLE_EQ(CurrentDesignAttributes.MaterialThickness, 1.27);
  EXPECT_DOUBLE_EQ(m.WorkWidth, 40.0);
  EXPECT_DOUBLE_EQ(m.WorkHeight, 24.1);
  EXPECT_EQ(m.SmoothEdgesOn, 1);
  EXPECT_EQ(m.Caption(), "Nembrix : " + path);
  EXPECT_EQ(m.CurrentFileName, path);
  EXPECT_EQ(m.StaticText4->Caption(), "TIP : 'select a MENU Command'");
  EXPECT_FALSE(m.drawingmodifiedfunc());
  EXPECT_EQ(m.UndoObjectCounts[9], 500);
  EXPECT_TRUE(UndoRoutArrays[9][199] == routs[199]);
  // Redo can replay nothing of the previous drawing.
  EXPECT_EQ(m.RedoRotate, 0);
  EXPECT_EQ(LastEditFlags[1], 0);
  EXPECT_EQ(RedoResultFlags[2], 0);

  // File > Save now writes back to the opened file, with no dialog.
  ObjectArray[10].X1 = 4242;
  m.Save2->Click();
  EXPECT_FALSE(m.drawingmodifiedfunc());
  cadfile::CadReadResult back = cadfile::ReadCadFile(path);
  ASSERT_EQ(back.Error, cadfile::CadError::None);
  EXPECT_EQ(back.Drawing.Objects[10].X1, 4242);
}

// File > Open puts the opened drawing on the screen, in either unit (the
// open switches to it again with the header, without painting the tables it
// empties on the way): the picture a full repaint of it gives.
TEST_F(FileCommandsTest, OpenShowsTheOpenedDrawing) {
  TForm_Nembrix& m = Main();
  m.SetClientWidth(1024);
  m.SetClientHeight(700);
  m.LayoutStatusAndPanels();
  m.Canvas()->SetSize(m.ClientWidth(), m.ClientHeight());
  const std::string path = dir.file("shown.cad");
  for (int32_t i = 0; i < 40; ++i) {
    DrawingObject r = BlankRecord;
    r.Type = Line;
    r.X1 = 2000 * i, r.Y1 = 5000, r.X2 = 2000 * i + 30000, r.Y2 = 40000 + 500 * i;
    ObjectArray[i] = r;
  }
  m.objnum = 40;
  saveAs(path);
  for (bool inches : {false, true}) {
    SCOPED_TRACE(inches ? "inches" : "cm");
    m.varinitnewcadobjects();
    build(3, 0);
    if (inches) m.imperialfunc();
    m.fullRepaint();
    const QImage other = m.Canvas()->Image().copy();
    Ui().ExpectMessageBox(kNo, kAskSave);
    Ui().ExpectOpenDialog(path);
    m.Open1->Click();
    ASSERT_EQ(m.objnum, 40);
    const QImage opened = m.Canvas()->Image().copy();
    m.fullRepaint();
    EXPECT_TRUE(opened == m.Canvas()->Image());
    EXPECT_FALSE(opened == other);
  }
  m.metricfunc();
}

TEST_F(FileCommandsTest, SaveAsCancelledOrDeclinedWritesNothing) {
  build(2, 0);
  std::string existing = dir.file("there.cad");
  writeFile(existing, "someone's drawing");

  Ui().ExpectSaveDialog("");
  Ui().ExpectMessageBox(IDOK, kNotSaved);
  Main().Save1->Click();

  Ui().ExpectSaveDialog(existing);
  Ui().ExpectMessageBox(kNo, kOverwrite);
  Main().Save1->Click();  // No: nothing written, nothing said

  EXPECT_EQ(readFile(existing), "someone's drawing");
  EXPECT_EQ(Main().Caption(), "Nembrix");
  EXPECT_EQ(Main().CurrentFileName, "");
  EXPECT_TRUE(Main().drawingmodifiedfunc());

  Ui().ExpectSaveDialog(existing);
  Ui().ExpectMessageBox(kYes, kOverwrite);
  Main().Save1->Click();
  EXPECT_EQ(cadfile::ReadCadFile(existing).Drawing.Objects.size(), 2u);
  EXPECT_EQ(Main().CurrentFileName, existing);
}

// A save that fails changes neither the title nor the current file, and the
// guard then keeps the drawing instead of going on.
TEST_F(FileCommandsTest, SaveIntoAReadOnlyFolderKeepsTheDrawing) {
  build(5, 2);
  const std::string locked = ReadOnlyFolder(dir) + "/drawing.cad";
  Ui().ExpectSaveDialog(locked);
  Ui().ExpectMessageBox(IDOK, kNotSaved);
  Main().Save1->Click();
  EXPECT_EQ(Main().Caption(), "Nembrix");
  EXPECT_EQ(Main().CurrentFileName, "");
  EXPECT_TRUE(Main().drawingmodifiedfunc());

  // New, Open and Exit: Yes, the save fails, the drawing stays.
  struct Caller {
    const char* what;
    TMenuItem* TForm_Nembrix::*item;
  };
  for (const Caller& c : {Caller{"new", &TForm_Nembrix::New1}, Caller{"open", &TForm_Nembrix::Open1},
                          Caller{"exit", &TForm_Nembrix::Exit1}}) {
    SCOPED_TRACE(c.what);
    Ui().ExpectMessageBox(kYes, kAskSave);
    Ui().ExpectSaveDialog(locked);
    Ui().ExpectMessageBox(IDOK, kNotSaved);
    (Main().*c.item)->Click();  // no open dialog, no exit
    EXPECT_TRUE(Ui().AllAnswered());
    EXPECT_EQ(Main().objnum, 5);
    EXPECT_EQ(Main().tracecnt, 2);
    EXPECT_TRUE(Main().drawingmodifiedfunc());
  }
  EXPECT_TRUE(Ui().CallsOf(vcl::UiCall::Exit).empty());
}

TEST_F(FileCommandsTest, ExitAnswers) {
  build(4, 1);
  // Yes, then the dialog cancelled: the program runs on with the drawing.
  Ui().ExpectMessageBox(kYes, "No to Exit without Save");
  Ui().ExpectSaveDialog("");
  Ui().ExpectMessageBox(IDOK, kNotSaved);
  Main().Exit1->Click();
  // Yes, then No to overwriting another file: back to the drawing as well.
  std::string other = dir.file("other.cad");
  writeFile(other, "keep");
  Ui().ExpectMessageBox(kYes, kAskSave);
  Ui().ExpectSaveDialog(other);
  Ui().ExpectMessageBox(kNo, kOverwrite);
  Main().Exit1->Click();
  // Cancel: nothing happens.
  Ui().ExpectMessageBox(kCancel, kAskSave);
  Main().Exit1->Click();
  EXPECT_TRUE(Ui().CallsOf(vcl::UiCall::Exit).empty());
  EXPECT_EQ(readFile(other), "keep");
  EXPECT_EQ(Main().objnum, 4);

  // Yes and a good name: saved, then the program ends with code 0.
  std::string path = dir.file("last.cad");
  Ui().ExpectMessageBox(kYes, kAskSave);
  Ui().ExpectSaveDialog(path);
  Ui().ExpectExit(0);
  Main().Exit1->Click();
  EXPECT_EQ(cadfile::ReadCadFile(path).Drawing.Objects.size(), 4u);

  // No: the program ends without saving.
  ObjectArray[0].X1 += 5;
  Ui().ExpectMessageBox(kNo, kAskSave);
  Ui().ExpectExit(0);
  Main().Exit1->Click();
}

// Closing the window by its title bar runs Exit's steps; where Exit would go
// on running the close is refused.
TEST_F(FileCommandsTest, ClosingTheWindowGoesThroughTheGuard) {
  build(4, 1);
  TCloseAction action = TCloseAction::caHide;
  Ui().ExpectMessageBox(kCancel, "No to Exit without Save");
  Main().OnClose(&Main(), action);
  EXPECT_EQ(action, TCloseAction::caNone);
  EXPECT_TRUE(Ui().CallsOf(vcl::UiCall::Exit).empty());

  // The window system's close reaches the same handler.
  Ui().ExpectMessageBox(kNo, kAskSave);
  Ui().ExpectExit(0);
  Main().Close();
  EXPECT_TRUE(Ui().AllAnswered());
}

// The process killed between writing the new file and renaming it over the
// old one: the old file is whole and the drawing still counts as unsaved.
TEST_F(FileCommandsTest, SaveInterruptedBeforeTheRenameLeavesTheOldFile) {
  build(10, 3);
  std::string path = dir.file("kept.cad");
  saveAs(path);
  const std::string before = readFile(path);

  ObjectArray[9].X1 = 999;
  safesave::SetInterruptHookForTests([](const std::string&, const std::string&) { return true; });
  Ui().ExpectMessageBox(IDOK, kNotSaved);
  Main().Save2->Click();
  EXPECT_EQ(readFile(path), before);
  EXPECT_EQ(cadfile::ReadCadFile(path).Error, cadfile::CadError::None);
  EXPECT_TRUE(Main().drawingmodifiedfunc());
}

}  // namespace
}  // namespace nembrix::testing
