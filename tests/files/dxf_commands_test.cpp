// File > Import .DXF and File > Export .DXF from the menu, as a person uses
// them: what lands in the drawing, what the boxes say, what the file holds,
// and that a refused file or a failed save leaves everything as it was.
#include <QApplication>
#include <algorithm>

#include "files/core/dxf_format.h"
#include "model/core/Records.h"
#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

using vcl::UiCall;

const std::string kLineFile =
    "0\nSECTION\n2\nHEADER\n9\n$MEASUREMENT\n70\n1\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n10\n0\n20\n0\n11\n10\n21\n0\n0\nENDSEC\n0\nEOF\n";

class DxfCommandsTest : public NembrixTest {
 protected:
  void SetUp() override {
    NembrixTest::SetUp();
    Main().varinitnewcadobjects();
  }
  // One circle in the drawing, counted as saved.
  void OneCircle() {
    DrawingObject c = BlankRecord;
    c.Type = Circle, c.X3 = c.Y3 = 20000, c.Radius = 3000, c.EndAngle = 1296000;
    c.X1 = c.X2 = 23000, c.Y1 = c.Y2 = 20000;
    ObjectArray[0] = c;
    Main().objnum = 1;
    Main().markDrawingSaved();
  }
  TempDir dir;
};

TEST_F(DxfCommandsTest, ImportReplacesTheDrawingAndCountsItSaved) {
  TForm_Nembrix& m = Main();
  OneCircle();
  m.DrillDiameter = 0.5, m.DepthOfCut = 0.7, m.ThreadType = 3;
  std::string path = dir.file("line.dxf");
  writeFile(path, kLineFile);
  Ui().ExpectOpenDialog(path);
  Ui().ExpectMessageBox(IDOK, "You may have to zoom out several times");
  m.Import1->Click();
  ASSERT_EQ(m.objnum, 1);
  const DrawingObject& l = std::as_const(ObjectArray)[0];
  EXPECT_EQ(l.Type, Line);
  EXPECT_EQ(l.X2 - l.X1, 5669);  // 10 mm
  EXPECT_EQ(l.DrillDiameter, 0.5);
  EXPECT_EQ(l.Depth, 0.7);
  EXPECT_EQ(l.ThreadType, 3);
  EXPECT_EQ(m.Caption(), "Nembrix : " + path);
  EXPECT_TRUE(m.CurrentFileName.empty());
  EXPECT_EQ(std::as_const(SavedObjectArray)[0], l);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(m.UndoObjectCounts[k], 1);
  const vcl::testing::UiRecord dialog = Ui().CallsOf(UiCall::OpenDialog).at(0);
  EXPECT_EQ(dialog.caption, "Open dxf Format File");
}

// A changed drawing is offered for saving before the import replaces it; Cancel
// keeps it and asks for no file.
TEST_F(DxfCommandsTest, ImportOffersToSaveAChangedDrawing) {
  TForm_Nembrix& m = Main();
  OneCircle();
  ObjectArray[0].Radius = 4000;
  Ui().ExpectMessageBox(IDCANCEL, "Would you like to Save the Current Workspace?");
  m.Import1->Click();
  EXPECT_EQ(m.objnum, 1);
  EXPECT_EQ(std::as_const(ObjectArray)[0].Radius, 4000);
  EXPECT_TRUE(Ui().CallsOf(UiCall::OpenDialog).empty());
}

// A refused file says why and leaves the drawing, the caption and the saved state alone.
TEST_F(DxfCommandsTest, RefusedFilesKeepTheDrawing) {
  TForm_Nembrix& m = Main();
  struct Case {
    const char* name;
    std::string content;
    const char* says;
  };
  const Case cases[] = {
      {"empty.dxf", "", "not a DXF text file"},
      {"binary.dxf", std::string("\x00\x01\xff\xfe\x1a", 5), "not a DXF text file"},
      {"header only.dxf", "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nEOF\n", "no ENTITIES section"},
      {"truncated.dxf", kLineFile.substr(0, kLineFile.find("11\n")), "incomplete"},
      {"huge.dxf", "0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n1e30\n20\n0\n0\nENDSEC\n", "too large"},
  };
  for (const Case& c : cases) {
    OneCircle();
    const std::string caption = m.Caption();
    const DrawingObject before = std::as_const(ObjectArray)[0];
    std::string path = dir.file(c.name);
    writeFile(path, c.content);
    Ui().ExpectOpenDialog(path);
    Ui().ExpectMessageBox(IDOK, c.says);
    m.Import1->Click();
    EXPECT_EQ(m.objnum, 1) << c.name;
    EXPECT_EQ(std::as_const(ObjectArray)[0], before) << c.name;
    EXPECT_EQ(m.Caption(), caption) << c.name;
  }
  // A file that cannot be read, and a cancelled dialog, change nothing either.
  Ui().ExpectOpenDialog(dir.file("missing.dxf"));
  Ui().ExpectMessageBox(IDOK, "File not open.");
  m.Import1->Click();
  Ui().ExpectOpenDialog("");
  m.Import1->Click();
  EXPECT_EQ(m.objnum, 1);
}

TEST_F(DxfCommandsTest, ImportStopsAtCapacityAndSaysSo) {
  std::string body = "0\nSECTION\n2\nENTITIES\n";
  for (int i = 0; i <= Capacity; ++i) body += "0\nPOINT\n10\n1\n20\n1\n";
  body += "0\nENDSEC\n0\nEOF\n";
  std::string path = dir.file("full.dxf");
  writeFile(path, body);
  Ui().ExpectOpenDialog(path);
  Ui().ExpectMessageBox(IDOK, "the import stopped at 100000 objects");
  Main().Import1->Click();
  EXPECT_EQ(Main().objnum, Capacity);
}

// While a box waits for its answer the timer ticks on and the events waiting
// are handled, as they are while a person reads it; notes how many boxes were
// up at the deepest.
class BoxesOverBoxesUi : public vcl::testing::ScriptedUi {
 public:
  int MessageBox(const std::string& text, const std::string& caption, int buttons) override {
    const Up up(*this);
    return ScriptedUi::MessageBox(text, caption, buttons);
  }
  void ShowMessage(const std::string& text) override {
    const Up up(*this);
    ScriptedUi::ShowMessage(text);
  }
  int deepest = 0;

 private:
  struct Up {
    explicit Up(BoxesOverBoxesUi& ui) : ui_(ui) {
      ui_.deepest = std::max(ui_.deepest, ++ui_.up_);
      tick(2);
      QApplication::processEvents();
    }
    ~Up() { --ui_.up_; }
    BoxesOverBoxesUi& ui_;
  };
  int up_ = 0;
};

// A drawing imported near capacity: the capacity warning comes once the
// import's closing box is answered. It came up on top of that box and hid it.
TEST_F(DxfCommandsTest, CapacityWarningWaitsForTheImportsClosingBox) {
  std::string body = "0\nSECTION\n2\nENTITIES\n";
  for (int i = 0; i < 90001; ++i) body += "0\nPOINT\n10\n1\n20\n1\n";
  body += "0\nENDSEC\n0\nEOF\n";
  std::string path = dir.file("large.dxf");
  writeFile(path, body);
  BoxesOverBoxesUi ui;
  vcl::SetUserInterface(&ui);
  ui.ExpectOpenDialog(path);
  ui.ExpectMessageBox(IDOK, "There is no $MEASUREMENT header variable");
  ui.ExpectMessage("Project exceeded 90% memory capacity.");
  Main().Import1->Click();
  EXPECT_EQ(Main().objnum, 90001);
  QApplication::processEvents();  // the warning, once the handler is over
  vcl::SetUserInterface(&Ui());
  EXPECT_TRUE(ui.AllAnswered());
  const auto calls = ui.Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[1].kind, UiCall::MessageBox);
  EXPECT_EQ(calls[2].kind, UiCall::Message);
  EXPECT_EQ(ui.deepest, 1) << "a box came up over another one";
}

TEST_F(DxfCommandsTest, ExportWritesTheDrawingAndChecksTheSave) {
  TForm_Nembrix& m = Main();
  OneCircle();
  std::string path = dir.file("out.dxf");
  Ui().ExpectSaveDialog(path);
  m.ExportDXF1->Click();
  std::string text = readFile(path);
  EXPECT_NE(text.find("\r\nCIRCLE\r\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 7), "\r\nEOF\r\n");
  EXPECT_EQ(Ui().CallsOf(UiCall::SaveDialog).at(0).caption, "Save to dxf Format");

  // An existing file is kept when the answer is No.
  writeFile(path, "keep");
  Ui().ExpectSaveDialog(path);
  Ui().ExpectMessageBox(IDNO, "File already exist.");
  m.ExportDXF1->Click();
  EXPECT_EQ(readFile(path), "keep");

  // A save that cannot be made is reported, and a cancelled dialog too.
  Ui().ExpectSaveDialog(dir.file("no such folder/out.dxf"));
  Ui().ExpectMessageBox(IDOK, "File not saved.");
  m.ExportDXF1->Click();
  Ui().ExpectSaveDialog("");
  Ui().ExpectMessageBox(IDOK, "File not saved.");
  m.ExportDXF1->Click();
  EXPECT_EQ(m.objnum, 1);
}

// What was exported comes back in place through the menu.
TEST_F(DxfCommandsTest, ExportThenImportThroughTheMenu) {
  TForm_Nembrix& m = Main();
  OneCircle();
  const DrawingObject circle = std::as_const(ObjectArray)[0];
  std::string path = dir.file("round.dxf");
  Ui().ExpectSaveDialog(path);
  m.ExportDXF1->Click();
  Ui().ExpectOpenDialog(path);
  Ui().ExpectMessageBox(IDOK, "You may have to zoom out");
  m.Import1->Click();
  ASSERT_EQ(m.objnum, 1);
  const DrawingObject& back = std::as_const(ObjectArray)[0];
  EXPECT_NEAR(back.X3, circle.X3, 1);
  EXPECT_NEAR(back.Y3, circle.Y3, 1);
  EXPECT_NEAR(back.Radius, circle.Radius, 1);
}

}  // namespace
}  // namespace nembrix::testing
