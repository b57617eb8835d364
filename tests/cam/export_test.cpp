// Machine > Export for milling and for a lathe, from the menu through the save
// dialogs to the files, with the questions and failures a person meets.
#include <cmath>
#include <filesystem>
#include <span>
#include <vector>

#include "model/core/Records.h"
#include "model/core/convcl.h"
#include "settings/DesignAttributes.h"
#include "settings/Form_ConfigPanel.h"
#include "tests/cam/cam_records.h"
#include "tests/cam/export_fixture.h"
#include "tests/cam/gcode_replay.h"
#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

namespace fs = std::filesystem;
const fs::path GoldenDir = fs::path(NEMBRIX_FIXTURES_DIR).parent_path() / "cam" / "golden";

constexpr int32_t Inch = 14400;
const char* const NotSaved = "File not saved.";

class ExportTest : public NembrixTest {
 protected:
  void SetUp() override {
    NembrixTest::SetUp();
    saved_ = Main();
    savedMaterial_ = CurrentDesignAttributes;
    UsePlainMetricView();
    TForm_Nembrix& f = Main();
    // The settings of the worked example: one pass of 0.4 cm, feeds in blocks.
    UsePlainMilling(f);
    f.RapidMoveRate = 100, f.CuttingMoveRate = 50, f.DownCutRate = 20;
    f.ThroughCutWarningShown = 0;
  }
  void TearDown() override {
    Route({});
    static_cast<NembrixFields&>(Main()) = saved_;
    CurrentDesignAttributes = savedMaterial_;
    NembrixTest::TearDown();
  }

  // The drawing: each object routed as itself, in order.
  static void Route(const std::vector<DrawingObject>& objects) {
    TForm_Nembrix& f = Main();
    for (int32_t i = 0; i < std::max<int32_t>(f.objnum, int32_t(objects.size())); ++i) {
      InRoutFlags[i] = 0;
      RoutNumbers[i] = -1;
    }
    ObjectArray.Clear();
    RoutArray.Clear();
    for (size_t i = 0; i < objects.size(); ++i) {
      ObjectArray[int32_t(i)] = RoutArray[int32_t(i)] = objects[i];
      InRoutFlags[i] = 1;
      RoutNumbers[i] = int32_t(i);
    }
    f.objnum = f.tracecnt = int32_t(objects.size());
  }

  static std::string Golden(const std::string& name) { return readFile((GoldenDir / name).string()); }

  TempDir dir;
  const std::string script = dir.file("part.rs");
  const std::string program = dir.file("part.nc");

 private:
  NembrixFields saved_;
  DesignAttributes savedMaterial_;
};

TEST_F(ExportTest, MillingFromTheMenuWritesBothFiles) {
  Route({LineRout(0, 0, Inch, 0, 0.2)});
  Ui().ExpectMessageBox(IDOK, "Prior to creating your rout script");
  Ui().ExpectSaveDialog(script);
  Ui().ExpectSaveDialog(program);
  Main().Export1->Click();
  EXPECT_EQ(readFile(script), Golden("mill_line.rs"));
  EXPECT_EQ(readFile(program), Golden("mill_line.nc"));
  // The pass depth follows the material.
  EXPECT_DOUBLE_EQ(Main().DepthOfSingleCut, 0.4);
  auto dialogs = Ui().CallsOf(vcl::UiCall::SaveDialog);
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[0].caption, "Save to rs Format");
  EXPECT_EQ(dialogs[1].caption, "Save to nc Format");
}

TEST_F(ExportTest, LatheFromTheMenuWritesBothFiles) {
  Route({LineRout(0, 0, Inch, 0, 0.7)});
  Main().IssueG61G64 = 1, Main().IssueFeedRate = 0, Main().SpindleRpm = 1000;
  Ui().ExpectMessageBox(IDOK, "you must rout your objects.\n\n");
  Ui().ExpectSaveDialog(script);
  Ui().ExpectSaveDialog(program);
  Main().Export2->Click();
  EXPECT_EQ(readFile(script), Golden("lathe_line.rs"));
  EXPECT_EQ(readFile(program), Golden("lathe_line.nc"));
}

// A refused overwrite and a cancelled dialog leave every file as it was.
TEST_F(ExportTest, RefusedOverwriteAndCancelStopTheExport) {
  Route({LineRout(0, 0, Inch, 0, 0.2)});
  writeFile(script, "old script\n");
  Ui().ExpectMessageBox(IDOK, "Prior to creating");
  Ui().ExpectSaveDialog(script);
  Ui().ExpectMessageBox(IDNO, "File already exist.");
  Main().Export1Click(nullptr);
  EXPECT_EQ(readFile(script), "old script\n");

  Ui().ExpectMessageBox(IDOK, "Prior to creating");
  Ui().ExpectSaveDialog(script);
  Ui().ExpectMessageBox(IDYES, "File already exist.");
  Ui().ExpectSaveDialog("");
  Ui().ExpectMessageBox(IDOK, NotSaved);
  Main().Export1Click(nullptr);
  EXPECT_EQ(readFile(script), Golden("mill_line.rs"));
  EXPECT_FALSE(fs::exists(program));
}

// Writes that fail say so and leave no file, not even a part of one.
TEST_F(ExportTest, FailedWritesLeaveNoFile) {
  Route({LineRout(0, 0, Inch, 0, 0.2)});
  const std::string readOnly = dir.file("read-only");
  fs::create_directory(readOnly);
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
  fs::create_directory(dir.file("taken.nc"));
  struct Case {
    const char* what;
    std::string target;
    bool fails;
  } cases[] = {
      // The administrator may write into a read-only folder: then it is no failure.
      {"a read-only folder", readOnly + "/part.nc", ::geteuid() != 0},
      {"a folder that does not exist", dir.file("missing/part.nc"), true},
      {"a folder where the file would go", dir.file("taken.nc"), true},
  };
  for (const Case& c : cases) {
    if (!c.fails) continue;
    Ui().ExpectMessageBox(IDOK, "Prior to creating");
    Ui().ExpectSaveDialog(script);
    if (fs::exists(script)) Ui().ExpectMessageBox(IDYES, "File already exist.");
    Ui().ExpectSaveDialog(c.target);
    if (fs::is_regular_file(c.target)) Ui().ExpectMessageBox(IDYES, "File already exist.");
    Ui().ExpectMessageBox(IDOK, NotSaved);
    Main().Export1Click(nullptr);
    EXPECT_TRUE(Ui().AllAnswered()) << c.what;
    EXPECT_EQ(readFile(script), Golden("mill_line.rs")) << c.what;
    const fs::path folder = fs::path(c.target).parent_path();
    if (fs::exists(folder)) {
      for (const auto& e : fs::directory_iterator(folder))
        EXPECT_TRUE(e.path() == script || e.path().filename() == "read-only" || e.path().filename() == "taken.nc")
            << c.what << ": " << e.path();
    }
  }
  EXPECT_TRUE(fs::is_empty(readOnly));
  fs::permissions(readOnly, fs::perms::owner_all);
  // The rout script's own write failing ends the export before the G-code.
  Ui().ExpectMessageBox(IDOK, "Prior to creating");
  Ui().ExpectSaveDialog(dir.file("missing/part.rs"));
  Ui().ExpectMessageBox(IDOK, NotSaved);
  Main().Export1Click(nullptr);
}

// Too deep for the pass bound: refused with a message, and nothing written.
TEST_F(ExportTest, MoreThanAThousandPassesIsRefused) {
  Route({LineRout(0, 0, Inch, 0, 0.2), LineRout(3 * Inch, 0, 4 * Inch, 0, 500.0)});
  Ui().ExpectMessageBox(IDOK, "Prior to creating");
  Ui().ExpectSaveDialog(script);
  Ui().ExpectMessageBox(IDOK, "rout element 2 need more than 1000 passes");
  Main().Export1Click(nullptr);
  EXPECT_FALSE(fs::exists(script));
  EXPECT_DOUBLE_EQ(Main().DepthOfSingleCut, 1.0);
}

// The rout-link warning leaves the keyboard focus where the person had it: it
// does not ask the timer to give it to the drawing.
TEST_F(ExportTest, TheRoutLinkWarningLeavesTheFocusAlone) {
  Route({LineRout(0, 0, Inch, 0, 0.2)});
  RoutNumbers[0] = -1;
  FocusReturnRequest = 0;
  Ui().ExpectMessageBox(IDOK, "An error in the integrity of the routed elements");
  Main().Export1->Click();
  EXPECT_EQ(FocusReturnRequest, 0);
}

TEST_F(ExportTest, UnsoundRoutLinksEndTheExport) {
  Route({LineRout(0, 0, Inch, 0, 0.2)});
  RoutNumbers[0] = -1;
  Ui().ExpectMessageBox(IDOK, "An error in the integrity of the routed elements");
  Main().Export1Click(nullptr);
  EXPECT_EQ(Main().tracecnt, 0);
  Route({LineRout(0, 0, Inch, 0, 0.2)});
  RoutNumbers[0] = -1;
  Ui().ExpectMessageBox(IDOK, "An error in the integrity of the routed elements");
  Main().Export2Click(nullptr);
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

// A cut reaching within 0.01 cm of the thickness is warned of once a run.
TEST_F(ExportTest, ThroughCutWarningOnce) {
  Route({LineRout(0, 0, Inch, 0, 0.63)});
  for (int run = 0; run < 2; ++run) {
    Ui().ExpectMessageBox(IDOK, "Prior to creating");
    Ui().ExpectSaveDialog(script);
    if (run > 0) Ui().ExpectMessageBox(IDYES, "File already exist.");
    Ui().ExpectSaveDialog(program);
    if (run > 0) Ui().ExpectMessageBox(IDYES, "File already exist.");
    if (run == 0) Ui().ExpectMessageBox(IDOK, "exceeds the material thickness");
    Main().Export1Click(nullptr);
  }
  // The lathe has no such warning.
  Ui().ExpectMessageBox(IDOK, "Prior to creating");
  Ui().ExpectSaveDialog(dir.file("lathe.rs"));
  Ui().ExpectSaveDialog(dir.file("lathe.nc"));
  Main().ThroughCutWarningShown = 0;
  Main().Export2Click(nullptr);
}

// The frame the README and the manual describe. By default the program's X
// is the drawing's x, growing to the right of the screen, and Y its y,
// growing toward the bottom of the screen. With Invert X with Y the part is
// turned a quarter turn, not mirrored: seen from above with X to the right
// and Y away from you, a move to the right on the screen runs along +Y and a
// move down the screen along +X (right goes to up and down goes to right: both
// a quarter turn counter-clockwise). On a lathe the drawing's x is Z and its
// y is X, exchanged by the same setting.
TEST_F(ExportTest, ProgramFrameAsDocumented) {
  Route({LineRout(0, 0, Inch, 0, 0.2), LineRout(Inch, 0, Inch, Inch, 0.2)});
  struct Case {
    bool lathe;
    int invert;
    const char *right, *down;
  } cases[] = {
      {false, 0, "G01 X25.400000 Y0.000000\n", "G01 X0.000000 Y25.400000\n"},
      {false, 1, "G01 X0.000000 Y25.400000\n", "G01 X25.400000 Y0.000000\n"},
      {true, 0, "G01 X0.000000 Z25.400000\n", "G01 X25.400000 Z0.000000\n"},
      {true, 1, "G01 X25.400000 Z0.000000\n", "G01 X0.000000 Z25.400000\n"},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lathe ? "lathe" : "mill") + ", InvertXY " + std::to_string(c.invert));
    Main().InvertXY = c.invert;
    const std::string nc = dir.file("frame" + std::to_string(++run) + ".nc");
    Ui().ExpectMessageBox(IDOK, "Prior to creating");
    Ui().ExpectSaveDialog(dir.file("frame" + std::to_string(run) + ".rs"));
    Ui().ExpectSaveDialog(nc);
    (c.lathe ? Main().Export2 : Main().Export1)->Click();
    const std::string text = readFile(nc);
    const size_t right = text.find(c.right), down = text.find(c.down, right + 1);
    EXPECT_NE(right, std::string::npos) << text;
    EXPECT_NE(down, std::string::npos) << text;
  }
}

// A lathe control cuts arcs in the plane of Z and X (G18), seen from +Y with
// Z to the right and X up. The arc centred (5.08, 5.08) cm with a radius of
// 2.54 cm from -90 to 90 degrees, routed either way and exported for the
// lathe with either axis setting, is cut along its own half of the circle,
// through (7.62, 5.08) cm: the other half, through (2.54, 5.08) cm, lies up to
// 3.58 cm from the drawing.
TEST_F(ExportTest, LatheArcsCutTheDrawnHalfOfTheCircle) {
  const DrawingObject arc = ArcRout(2 * Inch, 2 * Inch, Inch, -324000, 324000, 0.0);
  const DrawingObject reversed = ArcRout(2 * Inch, 2 * Inch, Inch, 324000, -324000, 0.0);
  int run = 0;
  for (const DrawingObject& rout : {arc, reversed}) {
    for (const int invert : {0, 1}) {
      SCOPED_TRACE("from " + std::to_string(rout.StartAngle / 3600) + " degrees, InvertXY " + std::to_string(invert));
      Route({rout});
      Main().InvertXY = invert;
      const std::string nc = dir.file("arc" + std::to_string(++run) + ".nc");
      Ui().ExpectMessageBox(IDOK, "you must rout your objects.\n\n");
      Ui().ExpectSaveDialog(dir.file("arc" + std::to_string(run) + ".rs"));
      Ui().ExpectSaveDialog(nc);
      Main().Export2->Click();
      const ReplayResult replay = ReplayProgram(readFile(nc), true, invert);
      ASSERT_EQ(replay.error, "");
      ASSERT_EQ(replay.moves.size(), 2u) << readFile(nc);
      const ToolMove& cut = replay.moves[1];
      ASSERT_EQ(cut.kind, ToolMove::Arc);
      // Half way round from the start, the tool stands at the drawn arc's
      // middle (7.62, 5.08) cm, not at (2.54, 5.08) cm.
      const double a0 = std::atan2(cut.y0 - cut.cy, cut.x0 - cut.cx) + (cut.counterClockwise ? 1 : -1) * M_PI / 2;
      EXPECT_NEAR(cut.cx + 2.54 * std::cos(a0), 7.62, 1e-4) << readFile(nc);
      EXPECT_NEAR(cut.cy + 2.54 * std::sin(a0), 5.08, 1e-4) << readFile(nc);
      RoutExpectation e;
      e.routs = std::span<const DrawingObject>(RoutArray.Data(), 1);
      e.lathe = true;
      EXPECT_EQ(CheckCuts(replay, e), "");
    }
  }
}

// With no clearance every rapid move between the cuts runs at the surface of
// the work (shipped settings: clearance 0, Z origin at the clearance height).
// The export says so before anything is written: No writes nothing, Yes
// writes the program as the settings give it. With a clearance, or nothing to
// cut, nothing is asked; the lathe has no Z and is not asked either. The box
// speaks the language of the program.
TEST_F(ExportTest, RapidMovesAtTheSurfaceAreWarnedOfFirst) {
  TForm_Nembrix& m = Main();
  Route({LineRout(0, 0, Inch, 0, 0.2), LineRout(2 * Inch, 0, 3 * Inch, 0, 0.2)});
  m.Clearance = 0;
  const char* const warning = "The rapid moves between the cuts will travel at the surface of the material";
  for (const int origin : {0, 1}) {
    SCOPED_TRACE("ZOriginAtSurface " + std::to_string(origin));
    m.ZOriginAtSurface = origin;
    Ui().ExpectMessageBox(IDOK, "Prior to creating");
    Ui().ExpectMessageBox(IDNO, warning);
    m.Export1->Click();
    EXPECT_TRUE(Ui().AllAnswered());
    const auto& box = Ui().Calls().back();
    EXPECT_EQ(box.caption, "      Warning !");
    EXPECT_EQ(box.buttons, MB_YESNO);
    EXPECT_FALSE(fs::exists(script));
    EXPECT_FALSE(fs::exists(program));

    Ui().ExpectMessageBox(IDOK, "Prior to creating");
    Ui().ExpectMessageBox(IDYES, warning);
    Ui().ExpectSaveDialog(script);
    Ui().ExpectSaveDialog(program);
    m.Export1->Click();
    EXPECT_TRUE(Ui().AllAnswered());
    // The program is written as set: the move between the two lines runs at Z0.
    EXPECT_NE(readFile(program).find(origin ? "G00 Z0.000000\nG00 X50.800000 Y0.000000\nG00 Z0.0\n"
                                            : "G00 Z0.0\nG00 X50.800000 Y0.000000\nG00 Z0.000000\n"),
              std::string::npos)
        << readFile(program);
    fs::remove(script), fs::remove(program);
  }

  m.Clearance = 0.00000004;  // written as Z0.000000: still the surface
  Ui().ExpectMessageBox(IDOK, "Prior to creating");
  Ui().ExpectMessageBox(IDNO, warning);
  m.Export1->Click();

  m.French1->Click();
  Ui().ExpectMessageBox(IDOK, "");
  Ui().ExpectMessageBox(IDNO, "Les déplacements rapides entre les coupes se feront à la surface du matériau");
  m.Export1->Click();
  EXPECT_EQ(Ui().Calls().back().caption, "      Attention !");
  m.Spanish1->Click();
  Ui().ExpectMessageBox(IDOK, "");
  Ui().ExpectMessageBox(IDNO, "Los movimientos rápidos entre los cortes se harán sobre la superficie del material");
  m.Export1->Click();
  EXPECT_EQ(Ui().Calls().back().caption, "¡Precaución!");
  m.English1->Click();
  EXPECT_FALSE(fs::exists(script));

  // The lathe, and a mill program with nothing to cut, ask nothing.
  Ui().ExpectMessageBox(IDOK, "Prior to creating");
  Ui().ExpectSaveDialog(script);
  Ui().ExpectSaveDialog(program);
  m.Export2->Click();
  fs::remove(script), fs::remove(program);
  Route({});
  Ui().ExpectMessageBox(IDOK, "Prior to creating");
  Ui().ExpectSaveDialog(script);
  Ui().ExpectSaveDialog(program);
  m.Export1->Click();
  EXPECT_TRUE(Ui().AllAnswered());
}

// Rates are kept in cm per minute: set in inches, 40, 20 and 8 in/min come
// back from cm a hair short (39.99999999999999), and were written F39.999999,
// F19.999999, F7.999999. The feed words carry the values set, in blocks of
// their own and on the motion blocks.
TEST_F(ExportTest, FeedsSetInInchesAreWrittenAsSet) {
  TForm_Nembrix& m = Main();
  Route({LineRout(0, 0, Inch, 0, 0.2)});
  m.Imperial1->Click();
  m.Configuration2->Click();
  TForm_ConfigPanel& w = *Form_ConfigPanel;
  ASSERT_TRUE(w.RadioButton4->Checked()) << "the window shows inches";
  w.CheckBox13->SetChecked(false);
  w.Edit8->SetText("40");
  w.CheckBox14->SetChecked(false);
  w.Edit9->SetText("20");
  w.CheckBox15->SetChecked(false);
  w.Edit10->SetText("8");
  w.Button2->Click();
  w.Hide();
  m.SetEnabled(true);
  ASSERT_TRUE(w.Applied());
  for (const bool sameLine : {false, true}) {
    SCOPED_TRACE(sameLine ? "feed on the motion blocks" : "feed blocks");
    m.FeedOnSameLine = sameLine;
    Ui().ExpectMessageBox(IDOK, "Prior to creating");
    Ui().ExpectSaveDialog(script);
    if (fs::exists(script)) Ui().ExpectMessageBox(IDYES, "File already exist.");
    Ui().ExpectSaveDialog(program);
    if (fs::exists(program)) Ui().ExpectMessageBox(IDYES, "File already exist.");
    m.Export1->Click();
    const std::string nc = readFile(program);
    for (const char* feed : {"F40", "F20", "F8"}) {
      const std::string word = sameLine ? std::string(" ") + feed + "\n" : std::string("\n") + feed + ".000000\n";
      EXPECT_NE(nc.find(word), std::string::npos) << word << " in\n" << nc;
    }
    EXPECT_EQ(nc.find("9.999999"), std::string::npos) << nc;
  }
  m.Metric1->Click();
}

}  // namespace
}  // namespace nembrix::testing
