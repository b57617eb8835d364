// Measurement and reference leaders by clicks, as a person places them: armed
// from the leader window, three clicks with snaps, the figure's records with
// the current drill and depth, one undo step, the drawing saved and opened
// again, the refusal of coinciding points and Escape back to the first point.
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <vector>

#include "commands/Form_Leader.h"
#include "commands/wizard_tools.h"
#include "files/core/cad_format.h"
#include "render/DrawSupport.h"
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {
namespace {

using Seg = std::vector<int32_t>;

const char kCoincide[] =
    "The leader measuremnent could not be created\nbecause the two points you enter coincide.\n"
    "After entering the 1st point, click on a\ndifferent location for the 2nd point.";

class LeadersByClicks : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Main().Canvas()->SetSize(1000, 700, draw::Background());
    TForm_Leader& w = *Form_Leader;
    w.LeaderScale = 100.0, w.ArrowWidthBase = w.ArrowHeightBase = 1.0;
    w.Cdim = 2.0, w.Ddim = 1.0, w.Edim = 1.0;
    w.RadioButton1->SetChecked(true);
  }
  void TearDown() override {
    Form_Leader->Hide();
    if (Main().snapon) key(114);
    if (Main().KeepOutOn) Main().KeepOut1->Click();
    EngineTest::TearDown();
  }
  // Wizard > Leader, the page (and identifier) chosen, Insert Leader.
  static void Arm(int page, bool circular = false) {
    Main().Leader1->Click();
    static_cast<QTabWidget*>(Form_Leader->PageControl1->Widget())->setCurrentIndex(page);
    (circular ? Form_Leader->RadioButton2 : Form_Leader->RadioButton1)->SetChecked(true);
    Form_Leader->InsertButton->Click();
  }
  static Seg Ends(int32_t i) {
    const DrawingObject& o = ObjectArray[i];
    return {o.X1, o.Y1, o.X2, o.Y2};
  }
};

// 5 cm apart on the plain view: (100, 300) and (200, 300) are 28346 and
// 56693 units from the origin, y 85039; the dimensions 1, 1, 2, 1, 1 cm.
TEST_F(LeadersByClicks, AMeasurementLeaderStandsOnTheClickedSideInOneUndoStep) {
  TForm_Nembrix& m = Main();
  Arm(TForm_Leader::MeasurementPage);
  EXPECT_EQ(Tip(), "TIP : 'click to locate FIRST point of LEADER MEASUREMENT'");
  const int32_t slotBefore = m.UndoSlot;
  clickAt(100, 300);
  EXPECT_EQ(Tip(), "TIP : 'click to locate SECOND point of LEADER MEASUREMENT'");
  EXPECT_DOUBLE_EQ(m.Marker1X, 28346 * Converter.PixelsPerUnit);
  clickAt(200, 300);
  EXPECT_EQ(Tip(), "TIP : 'click to SELECT on which side to create the LEADER MEASUREMENT'");
  EXPECT_EQ(m.objnum, 0);
  EXPECT_EQ(m.UndoSlot, slotBefore);
  clickAt(150, 250);
  EXPECT_EQ(Tip(), "TIP : 'click to locate FIRST point of LEADER MEASUREMENT'");
  ASSERT_GE(m.objnum, 10);
  EXPECT_EQ(m.UndoSlot, slotBefore + 1);
  EXPECT_EQ(m.Marker1X, -1.0);
  EXPECT_EQ(m.Marker2X, -1.0);
  // Above the line: the extension lines rise from E' above each point, the
  // arrow tips sit on them at E' + D/2.
  EXPECT_EQ(Ends(0), (Seg{28346, 79370, 28346, 73701}));
  EXPECT_EQ(Ends(1), (Seg{34015, 79370, 28346, 76535}));
  EXPECT_EQ(Ends(5), (Seg{56693, 79370, 56693, 73701}));
  EXPECT_EQ(Ends(6), (Seg{51024, 79370, 56693, 76535}));
  for (int32_t i = 0; i < m.objnum; ++i) {
    EXPECT_EQ(ObjectArray[i].Type, ObjectType::Line) << i;
    EXPECT_EQ(ObjectArray[i].DrillDiameter, m.DrillDiameter) << i;
    EXPECT_EQ(ObjectArray[i].Depth, m.DepthOfCut) << i;
    EXPECT_EQ(ObjectArray[i].ThreadType, 0) << i;
  }
  // The figure shows: the first extension line in red over the background.
  EXPECT_NE(m.Canvas()->Pixel(100, 270), m.Canvas()->Pixel(120, 200));

  // Saved and opened again, the figure is the same record for record.
  const Drawing figure = Current();
  TempDir dir;
  ASSERT_TRUE(m.writecadfilefunc(dir.file("leader.cad")));
  m.Undo2->Click();
  EXPECT_EQ(m.objnum, 0);
  ASSERT_TRUE(m.readcadfilefunc(dir.file("leader.cad")));
  ASSERT_EQ(m.objnum, int32_t(figure.objects.size()));
  for (int32_t i = 0; i < m.objnum; ++i)
    EXPECT_EQ(ObjectArray[i], figure.objects[size_t(i)]) << i;
}

TEST_F(LeadersByClicks, AClickBelowMirrorsTheFigureAndTheToolStaysArmed) {
  TForm_Nembrix& m = Main();
  Arm(TForm_Leader::MeasurementPage);
  clickAt(100, 300);
  clickAt(200, 300);
  clickAt(150, 350);
  ASSERT_GE(m.objnum, 10);
  EXPECT_EQ(Ends(0), (Seg{28346, 90708, 28346, 96377}));
  const int32_t first = m.objnum;
  // The next three clicks make the next leader, here a vertical one.
  clickAt(400, 100);
  clickAt(400, 200);
  clickAt(450, 150);
  ASSERT_GE(m.objnum, first + 10);
  EXPECT_EQ(Ends(first), (Seg{113386 + 5669, 28346, 113386 + 11338, 28346}));
}

TEST_F(LeadersByClicks, CoincidingPointsAreRefusedAndTheToolStartsAgain) {
  TForm_Nembrix& m = Main();
  Arm(TForm_Leader::MeasurementPage);
  const int32_t slotBefore = m.UndoSlot;
  clickAt(100, 300);
  clickAt(100, 300);
  Ui().ExpectMessage(kCoincide);
  clickAt(150, 250);
  EXPECT_EQ(Ui().Beeps(), 0);
  EXPECT_EQ(m.objnum, 0);
  EXPECT_EQ(m.UndoSlot, slotBefore);
  EXPECT_EQ(Tip(), "TIP : 'click to locate FIRST point of LEADER MEASUREMENT'");
  EXPECT_EQ(m.ToolFirstStepDone, 0);
  EXPECT_EQ(Form_Leader->LeaderStepDone, 0);
}

// The measured points snap like every wizard tool's: to a line's end points here.
TEST_F(LeadersByClicks, TheMeasuredPointsSnapToObjects) {
  TForm_Nembrix& m = Main();
  const int32_t line = AddLine(100, 300, 300, 300);
  OnlySnapSwitches({&TForm_Nembrix::snapendpoint});
  key(114);
  Arm(TForm_Leader::MeasurementPage);
  clickAt(104, 302);
  clickAt(296, 297);
  key(114);
  clickAt(200, 250);
  ASSERT_GE(m.objnum, line + 11);
  EXPECT_EQ(Ends(line + 1)[0], ObjectArray[line].X1);
  EXPECT_EQ(Ends(line + 6)[0], ObjectArray[line].X2);
}

TEST_F(LeadersByClicks, KeepOutKeepsEveryRecordOutOfRouting) {
  TForm_Nembrix& m = Main();
  m.KeepOut1->Click();
  Arm(TForm_Leader::MeasurementPage);
  clickAt(100, 300);
  clickAt(200, 300);
  clickAt(150, 250);
  ASSERT_GE(m.objnum, 10);
  for (int32_t i = 0; i < m.objnum; ++i) EXPECT_EQ(ObjectArray[i].Depth, -1000000.0) << i;
}

TEST_F(LeadersByClicks, EscapeGoesBackToTheFirstPoint) {
  TForm_Nembrix& m = Main();
  Arm(TForm_Leader::ReferencePage);
  clickAt(100, 300);
  clickAt(200, 300);
  key(27);
  EXPECT_EQ(Tip(), "TIP : 'click to locate the point of LEADER REFERENCE'");
  EXPECT_EQ(m.ToolFirstStepDone, 0);
  EXPECT_EQ(Form_Leader->LeaderStepDone, 0);
  EXPECT_EQ(m.offsetauto, 1);
  clickAt(300, 300);
  EXPECT_EQ(Tip(), "TIP : 'click to locate ELBOW point of LEADER REFERENCE'");
  EXPECT_EQ(m.objnum, 0);
}

// Identifier about (100, 300), elbow (200, 300), arrow point (300, 300).
TEST_F(LeadersByClicks, AReferenceLeaderWithEitherIdentifier) {
  TForm_Nembrix& m = Main();
  for (bool circular : {false, true}) {
    m.varinitnewcadobjects();
    Arm(TForm_Leader::ReferencePage, circular);
    const int32_t slotBefore = m.UndoSlot;
    clickAt(100, 300);
    EXPECT_EQ(Tip(), "TIP : 'click to locate ELBOW point of LEADER REFERENCE'");
    clickAt(200, 300);
    EXPECT_EQ(Tip(), "TIP : 'click to LOCATE the ARROW point of LEADER REFERENCE'");
    clickAt(300, 300);
    EXPECT_EQ(Tip(), "TIP : 'click to locate the point of LEADER REFERENCE'");
    EXPECT_EQ(m.UndoSlot, slotBefore + 1);
    const int identifier = circular ? 1 : 4;
    ASSERT_EQ(m.objnum, identifier + 1 + 1 + 3);
    if (circular) {
      EXPECT_EQ(ObjectArray[0].Type, ObjectType::Circle);
      EXPECT_EQ(ObjectArray[0].Radius, 5669);
      EXPECT_EQ((Seg{ObjectArray[0].X3, ObjectArray[0].Y3}), (Seg{28346, 85039}));
    } else {
      EXPECT_EQ(Ends(0), (Seg{22677, 82204, 34015, 82204}));
    }
    // Connector from the identifier's right, the leader line cut A' before the
    // arrow point, the arrow head's back across it.
    EXPECT_EQ(Ends(identifier), (Seg{34015, 85039, 56693, 85039}));
    EXPECT_EQ(Ends(identifier + 1), (Seg{56693, 85039, 85039 - 5669, 85039}));
    EXPECT_EQ(Ends(identifier + 2), (Seg{79370, 82204, 79370, 87874}));
    for (int32_t i = 0; i < m.objnum; ++i) EXPECT_EQ(ObjectArray[i].Depth, m.DepthOfCut) << i;
    m.Undo2->Click();
    EXPECT_EQ(m.objnum, 0);
    key(27);
  }
}


// Letter files of our own in an installation folder of the test: each letter
// a number of strokes of its own, so the records tell which letters were written.
class LeaderValueText : public LeadersByClicks {
 protected:
  void SetUp() override {
    LeadersByClicks::SetUp();
    keptFolder_ = Main().InstallFolder;
    const std::string folder = dir_.file("library/Outline");
    std::filesystem::create_directories(folder);
    for (const auto& [c, strokes] : kStrokes) {
      cadfile::CadDrawing letter;
      for (int i = 0; i < strokes; ++i) {
        DrawingObject o = BlankRecord;
        o.Type = ObjectType::Line;
        o.X1 = 0, o.Y1 = -1000 * i, o.X2 = 4000, o.Y2 = -1000 * i - 3000;
        letter.Objects.push_back(o);
      }
      ASSERT_EQ(cadfile::WriteCadFile(folder + "/chr" + std::to_string(int(c)) + ".cad", letter),
                cadfile::CadError::None);
    }
    Main().InstallFolder = dir_.path();
  }
  void TearDown() override {
    Main().InstallFolder = keptFolder_;
    LeadersByClicks::TearDown();
  }
  static inline const std::map<char, int> kStrokes = {{'.', 1}, {'0', 2}, {'2', 4}, {'5', 5}};

  // The records after the ten lines of the figure lie in the gap of the
  // dimension line, C x 0.8 wide and D x 0.8 high about its middle, and
  // reach its edge on one side.
  static void ExpectInTheGap(int32_t first, int32_t count) {
    const double gapX = (ObjectArray[4].X2 + ObjectArray[9].X2) / 2.0, gapY = ObjectArray[4].Y2;
    const double halfW = 0.4 * 2.0 * Converter.UnitsPerCm, halfH = 0.4 * 1.0 * Converter.UnitsPerCm;
    double reachX = 0.0, reachY = 0.0;
    for (int32_t i = first; i < first + count; ++i) {
      const DrawingObject& o = ObjectArray[i];
      for (auto [x, y] : {std::pair{o.X1, o.Y1}, std::pair{o.X2, o.Y2}}) {
        EXPECT_LE(std::fabs(x - gapX), halfW + 1.0) << i;
        EXPECT_LE(std::fabs(y - gapY), halfH + 1.0) << i;
        reachX = std::max(reachX, std::fabs(x - gapX));
        reachY = std::max(reachY, std::fabs(y - gapY));
      }
    }
    EXPECT_TRUE(std::fabs(reachX - halfW) <= 3.0 || std::fabs(reachY - halfH) <= 3.0) << reachX << " " << reachY;
  }
  TempDir dir_;
  std::string keptFolder_;
};

// 5 cm apart: "5.000"; in inches 100 pixels are 2 inches: "2.000".
TEST_F(LeaderValueText, TheMeasuredValueIsWrittenInTheCurrentUnitFromTheLetterFiles) {
  TForm_Nembrix& m = Main();
  for (bool metric : {true, false}) {
    m.varinitnewcadobjects();
    if (!metric) m.imperialfunc();
    Arm(TForm_Leader::MeasurementPage);
    const int32_t slotBefore = m.UndoSlot;
    clickAt(100, 300);
    clickAt(200, 300);
    clickAt(150, 250);
    const char* value = metric ? "5.000" : "2.000";
    int strokes = 0;
    for (const char* c = value; *c; ++c) strokes += kStrokes.at(*c);
    ASSERT_EQ(m.objnum, 10 + strokes) << value;
    ExpectInTheGap(10, strokes);
    // The letters follow one another from left to right.
    const int first = kStrokes.at(value[0]);
    EXPECT_LT(ObjectArray[10].X1, ObjectArray[10 + first].X1);
    EXPECT_EQ(m.UndoSlot, slotBefore + 1);
    m.Undo2->Click();
    EXPECT_EQ(m.objnum, 0);
    key(27);
  }
  m.metricfunc();
}

}  // namespace
}  // namespace nembrix::testing
