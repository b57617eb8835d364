// Escape and the function keys: a command in progress steps back (a copy loses
// its working copy), keys toggle the snap, the status lines and the panel.
#include "commands/Form_Pocket.h"
#include "model/DrawObjectClass.h"
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {
namespace {

struct EscapeCase {
  const char* name;
  void (*arrange)(TForm_Nembrix& m);
  void (*check)(const TForm_Nembrix& m);
  const char* tip;  // nullptr: the tip is left as it was
};

class EscapeRules : public EngineTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeRules, StepBackAsTheRulesSay) {
  TForm_Nembrix& m = Main();
  m.StaticText4->SetCaption("before");
  GetParam().arrange(m);
  key(27);
  GetParam().check(m);
  EXPECT_EQ(Tip(), GetParam().tip ? GetParam().tip : "before");
  EXPECT_EQ(m.Tag, 2);
  EXPECT_EQ(m.PropertiesObjectIndex, -1);
}

// clang-format off
const EscapeCase kEscapeCases[] = {
  {"NothingArmed", [](TForm_Nembrix& m) { m.PropertiesObjectIndex = 3; },
   [](const TForm_Nembrix& m) { for (auto flag : kCommandBytes) EXPECT_EQ(m.*flag, 0); }, nullptr},
  // A line chain returns to its first point and stays armed.
  {"MidLine", [](TForm_Nembrix& m) { m.drawline = m.oriset = 1; },
   [](const TForm_Nembrix& m) { EXPECT_EQ(m.drawline, 1); EXPECT_EQ(m.oriset, 0); },
   "TIP : 'click to locate FIRST point of LINE'"},
  // A selection window loses its first corner; erase stays armed.
  {"MidEraseWindow", [](TForm_Nembrix& m) { m.winchk = m.eraseseg = m.winoriset = 1; },
   [](const TForm_Nembrix& m) { EXPECT_EQ(m.eraseseg, 1); EXPECT_EQ(m.winoriset, 0); },
   "TIP : 'click to place FIRST point of  ERASE WINDOW'"},
  {"MidArcSecondPoint", [](TForm_Nembrix& m) { m.drawarc = m.oriset = m.pt2set = 1; m.Marker1X = 5.0; },
   [](const TForm_Nembrix& m) { EXPECT_EQ(m.pt2set, 0); EXPECT_EQ(m.oriset, 0); EXPECT_EQ(m.Marker1X, -1.0); },
   "TIP : 'click to locate FIRST point of ARC'"},
  {"MirrorPickKeepsTheMarks", [](TForm_Nembrix& m) { m.mirrorseg = m.mirrorsegsel = 1; SelectedFlags[0] = 1; m.objnum = 1; },
   [](const TForm_Nembrix& m) { EXPECT_EQ(m.mirrorsegsel, 0); EXPECT_EQ(SelectedFlags[0], 1); },
   "TIP : 'click on OBJECT to MIRROR'"},
  // Rout Automatically is disarmed.
  {"RoutAutomatically", [](TForm_Nembrix& m) { m.routprof = 1; },
   [](const TForm_Nembrix& m) { EXPECT_EQ(m.routprof, 0); }, "TIP : 'select a MENU Command'"},
  // A merge placement is given up, and the drawing as it stands is pushed.
  {"MergePlacement", [](TForm_Nembrix& m) { m.mergesel = m.copyseg = m.drawline = m.oriset = 1; },
   [](const TForm_Nembrix& m) { EXPECT_EQ(m.mergesel + m.copyseg + m.drawline + m.oriset, 0); EXPECT_EQ(m.UndoSlot, 1); },
   "TIP : 'select a MENU Command'"},
  {"ProtrusionBackToItsFocus", [](TForm_Nembrix& m) { m.protrusion = 1; m.copysegsel = 1; m.Marker1X = 3.0; },
   [](const TForm_Nembrix& m) {
     EXPECT_EQ(m.drawline + m.oriset + m.copyseg, 3); EXPECT_EQ(m.copysegsel, 0); EXPECT_EQ(m.Marker1X, -1.0); },
   "TIP : 'click to locate FOCUS of PROTRUSION'"},
  {"EllipseBackToItsFirstCorner",
   [](TForm_Nembrix& m) { m.offsetauto = m.ToolFirstStepDone = 1; Form_Pocket->WizardClickMode = 5; },
   [](const TForm_Nembrix& m) { EXPECT_EQ(m.offsetauto, 1); EXPECT_EQ(m.ToolFirstStepDone, 0); },
   "TIP : 'click to locate FIRST point of ELLIPSE box'"},
  {"OffsetWindowBackToItsFocus", [](TForm_Nembrix& m) { m.offsetauto = m.winchk = m.copysegsel = 1; },
   [](const TForm_Nembrix& m) { EXPECT_EQ(m.copyseg + m.drawline + m.oriset, 3); EXPECT_EQ(m.copysegsel, 0); },
   "TIP : 'click on one of the sides of the FIRST OBJECT to be AUTOMATICALLY OFFSET'"},
  // A zoom window begun during a line chain drops only its corner.
  {"ZoomWindowDuringALine",
   [](TForm_Nembrix& m) { m.ZoomSavedFlags[9] = 1; m.zoomwin = m.oriset = m.winoriset = 1; },
   [](const TForm_Nembrix& m) { EXPECT_EQ(m.zoomwin, 1); EXPECT_EQ(m.oriset, 1); EXPECT_EQ(m.winoriset, 0); },
   "TIP : 'click to place FIRST point of  ZOOM WINDOW'"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rules, EscapeRules, ::testing::ValuesIn(kEscapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

class EscapeTest : public EngineTest {
 public:
  // One line drawn and pushed, then the pick of a copy: its working copy is
  // appended and selected.
  static void CopyPicked(byte byWindow) {
    TForm_Nembrix& m = Main();
    AddLine(100, 100, 300, 100);
    DrawObject.Undo();
    m.winchk = byWindow;
    m.Copy1->Click();
    ObjectArray[1] = ObjectArray[0];
    SelectedFlags[1] = 1;
    m.objnum = 2;
    m.copysegsel = m.oriset = m.drawline = 1;
  }
};

TEST_F(EscapeTest, ACopyInProgressLosesItsWorkingCopy) {
  CopyPicked(0);
  rightClickAt(500, 500);
  TForm_Nembrix& m = Main();
  EXPECT_EQ(m.objnum, 1);
  EXPECT_EQ(ObjectArray[1].Type, 0);
  EXPECT_EQ(SelectedFlags[1], 0);
  EXPECT_EQ(m.copyseg, 1);
  EXPECT_EQ(m.copysegsel + m.drawline, 0);
  EXPECT_EQ(m.UndoSlot, 1);
  EXPECT_EQ(Tip(), "TIP : 'click on OBJECT to COPY'");
}

TEST_F(EscapeTest, APasteWaitingForItsPointLosesItsWorkingCopies) {
  CopyPicked(1);
  Main().pasteseg = 1;
  key(27);
  EXPECT_EQ(Main().objnum, 1);
  EXPECT_EQ(Main().pasteseg, 0);
  EXPECT_EQ(Tip(), "TIP : 'click to place FIRST point of COPY WINDOW'");
}

// The snap line's caption: its text and the 34 blanks after it. Appended, not
// "text" + std::string(34, ' '): GCC 12 warns falsely on that sum at -O3.
std::string SnapCaption(const char* text) { return std::string(text).append(34, ' '); }

TEST_F(EscapeTest, F3TogglesTheSnapAndItsBoxes) {
  TForm_Nembrix& m = Main();
  key(114);
  EXPECT_EQ(m.snapon, 1);
  EXPECT_EQ(m.StaticText3->Caption(), SnapCaption("Snap (F3) : ON"));
  EXPECT_TRUE(m.Intersection->Enabled());
  EXPECT_EQ(m.StaticText2->Width(), 216);
  key(114);
  EXPECT_EQ(m.snapon, 0);
  EXPECT_EQ(m.StaticText3->Caption(), SnapCaption("Snap (F3) : OFF"));
  EXPECT_FALSE(m.Nearest->Enabled());
}

TEST_F(EscapeTest, F5AndF7HideAndShowTheStatusLinesAndThePanel) {
  TForm_Nembrix& m = Main();
  key(116);
  EXPECT_FALSE(m.StaticText4->Visible());
  EXPECT_FALSE(m.Shape2->Visible());
  key(116);
  EXPECT_TRUE(m.StaticText4->Visible());
  key(118);
  EXPECT_FALSE(m.Panel1->Visible());
  key(118);
  EXPECT_TRUE(m.Panel1->Visible());
}

TEST_F(EscapeTest, F9WithNothingToRepeat) {
  Ui().ExpectMessage("Nothing to Redo !");
  key(120);
  EXPECT_EQ(Ui().Beeps(), 1);
  EXPECT_EQ(FocusReturnRequest, 1);
}

// The developer keys do nothing while tracing is off, as it is after
// start-up; with tracing on, T switches the state dumps on and off.
TEST_F(EscapeTest, TheStateDumpKeyWorksOnlyWithTracingOn) {
  const uint8_t tracing = TraceOff;
  TraceOff = 1;
  key(84);
  EXPECT_EQ(StateDumpOn, 0);
  EXPECT_EQ(Ui().Beeps(), 0);
  TraceOff = 0;
  key(84);
  EXPECT_EQ(StateDumpOn, 1);
  EXPECT_EQ(Ui().Beeps(), 10);
  key(84);
  EXPECT_EQ(StateDumpOn, 0);
  EXPECT_EQ(Ui().Beeps(), 11);
  TraceOff = tracing;
}

}  // namespace
}  // namespace nembrix::testing
