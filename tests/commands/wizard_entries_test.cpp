// The Wizard menu: the drawing tools armed under offsetauto with their kind and
// tip, the selection-mode guard, the fillet's one-value Input Parameters box,
// the ellipse's one-time step note and the parts-library notes.
#include "commands/wizard_tools.h"
#include "model/core/convcl.h"
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {
namespace {

struct ToolCase {
  const char* name;
  TMenuItem* TForm_Nembrix::*item;
  int32_t kind;
  const char* tip;
  const char* refusal;  // what the guard names
};

// clang-format off
const ToolCase kTools[] = {
  {"Fillet", &TForm_Nembrix::Fillet1, 4, "TIP : 'Enter the FILLET RADIUS'", "Before creating a fillet, you must have:"},
  {"Ellipse", &TForm_Nembrix::Ellipse1, 5, "TIP : 'click to locate FIRST point of ELLIPSE box'",
   "Before creating an ellipse, you must have:"},
  {"SquareRectangle", &TForm_Nembrix::SquareRectangle1, 6, "TIP : 'click to locate FIRST point of SQUARE/RECTANGLE'",
   "Before creating a square/rect., you must have:"},
};
// clang-format on

class WizardTool : public EngineTest, public ::testing::WithParamInterface<ToolCase> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Main().EllipseStepNoteShown = 1;
  }
  void TearDown() override {
    Main().EllipseStepNoteShown = 0;
    EngineTest::TearDown();
  }
};

// Chosen while a circle is half drawn and an earlier rectangle had its first
// corner: only offsetauto is left, the chain and the first step start afresh.
TEST_P(WizardTool, ArmsOffsetautoWithItsKindAndTip) {
  TForm_Nembrix& m = Main();
  const ToolCase& c = GetParam();
  m.drawcircle = m.oriset = m.pt2set = m.pasteseg = m.copysegsel = m.winoriset = 1;
  m.ToolFirstStepDone = 1;
  m.OffsetRefusalWarned[0] = m.OffsetRefusalWarned[1] = m.OffsetRefusalWarned[2] = 1;
  m.PrevOffsetSource.Type = ObjectType::Line;
  m.PrevOffsetSegment.X1 = 77;
  (m.*c.item)->Click();
  for (auto flag : kCommandBytes) EXPECT_EQ(m.*flag, flag == &CommandFields::offsetauto ? 1 : 0);
  EXPECT_EQ(m.oriset + m.pasteseg + m.copysegsel + m.winoriset, 0);
  EXPECT_EQ(m.ToolFirstStepDone, 0);
  for (byte warned : m.OffsetRefusalWarned) EXPECT_EQ(warned, 0);
  EXPECT_TRUE(m.PrevOffsetSource == BlankRecord);
  EXPECT_TRUE(m.PrevOffsetSegment == BlankRecord);
  EXPECT_EQ(Form_Pocket->WizardClickMode, c.kind);
  EXPECT_EQ(Tip(), c.tip);
  EXPECT_EQ(Tip(), wizard::ArmingTip(c.kind));
}

// With Select > Window checked the entry beeps, says why and leaves the command
// in progress, its tip and the tool kind as they were.
TEST_P(WizardTool, WindowSelectionIsRefusedWithoutTouchingTheCommandInProgress) {
  TForm_Nembrix& m = Main();
  const ToolCase& c = GetParam();
  m.Rotate1->Click();
  m.Window1->Click();
  m.winoriset = 1;
  Form_Pocket->WizardClickMode = 2;
  const std::string tip = Tip();
  Ui().ExpectMessage(std::string(c.refusal) + "\n|Select| -> |Segment| checked in the main menu.");
  (m.*c.item)->Click();
  EXPECT_EQ(Ui().Beeps(), 1);
  EXPECT_EQ(m.rotateseg, 1);
  EXPECT_EQ(m.offsetauto, 0);
  EXPECT_EQ(m.winoriset, 1);
  EXPECT_EQ(Tip(), tip);
  EXPECT_EQ(Form_Pocket->WizardClickMode, 2);
  EXPECT_FALSE(Form_InputParameter->Visible());
  m.Segment1->Click();
}

INSTANTIATE_TEST_SUITE_P(Entries, WizardTool, ::testing::ValuesIn(kTools),
                         [](const auto& info) { return std::string(info.param.name); });

class WizardEntriesTest : public EngineTest {};

TEST_F(WizardEntriesTest, TheMenuListsItsEntriesInOrderWithHatchHidden) {
  std::vector<std::string> captions;
  for (const auto& item : Main().Wizard1->Items()) captions.push_back(item->Caption());
  const std::vector<std::string> expected = {"Pocket | Tab", "Text", "Leader", "Hatch", "Fillet", "Ellipse",
                                             "Square/Rectangle", "Electrical Symbol", "Mechanical Symbol",
                                             "Drafting Symbol", "Drawing Template"};
  EXPECT_EQ(captions, expected);
  EXPECT_FALSE(Main().Hatch1->Visible());
  EXPECT_FALSE(Main().N3DRendering1->Visible());
  EXPECT_EQ(Main().Pocket1->Hint(), "Create a Inner Pocket Bound by Keep Out Object(s)");
}

// The radius is asked in the box, prepared for one value in the user's unit.
TEST_F(WizardEntriesTest, FilletPreparesTheInputBoxForTheRadius) {
  for (const bool imperial : {false, true}) {
    SCOPED_TRACE(imperial ? "imperial" : "metric");
    Converter.MetricUnits = imperial ? 0 : 1;
    TForm_InputParameter& box = *Form_InputParameter;
    box.Edit_X1->SetText("12");
    box.Edit_X2->SetText("34");
    box.Label2->SetCaption("Y:");
    Main().Fillet1->Click();
    EXPECT_TRUE(box.Visible());
    EXPECT_FALSE(Main().Enabled());
    EXPECT_EQ(box.Label1->Caption(), imperial ? "Radius (in):" : "Radius (cm):");
    EXPECT_EQ(box.Label2->Caption(), "");
    EXPECT_EQ(box.Edit_X1->Text(), "");
    EXPECT_EQ(box.Edit_X2->Text(), "");
    EXPECT_FALSE(box.Edit_X2->Enabled());
    EXPECT_EQ(box.Edit_X2->Color(), clInactiveCaption);
    EXPECT_EQ(box.ActiveControl(), box.Edit_X1);
    box.Hide();
    Main().SetEnabled(true);
  }
  Converter.MetricUnits = 1;
}

// The box's Continue takes the radius for the fillet the entry armed.
TEST_F(WizardEntriesTest, FilletRadiusTypedInTheBoxIsKept) {
  TForm_Nembrix& m = Main();
  m.FilletRadius = 1.0;
  m.Fillet1->Click();
  Form_InputParameter->Edit_X1->SetText("0.5");
  Form_InputParameter->Butn_Continue->Click();
  EXPECT_DOUBLE_EQ(m.FilletRadius, 0.5);
  EXPECT_FALSE(Form_InputParameter->Visible());
  EXPECT_TRUE(m.Enabled());
  EXPECT_EQ(m.offsetauto, 1);
  EXPECT_EQ(Form_Pocket->WizardClickMode, 4);
  EXPECT_NE(Tip(), wizard::ArmingTip(wizard::Fillet));
  m.FilletRadius = 1.0;
}

// Choosing Ellipse while a rectangle is half drawn starts the ellipse at its first corner.
TEST_F(WizardEntriesTest, EllipseCancelsAHalfDrawnRectangle) {
  TForm_Nembrix& m = Main();
  m.EllipseStepNoteShown = 1;
  m.SquareRectangle1->Click();
  m.ToolFirstStepDone = 1;
  m.Ellipse1->Click();
  EXPECT_EQ(m.ToolFirstStepDone, 0);
  EXPECT_EQ(Form_Pocket->WizardClickMode, 5);
  EXPECT_EQ(Tip(), "TIP : 'click to locate FIRST point of ELLIPSE box'");
  m.EllipseStepNoteShown = 0;
}

struct StepNoteCase {
  const char* name;
  int32_t parabolaDeltaX;
  bool imperial;
  const char* start;
};

// The step the ellipse really takes, turned from machine units into cm or
// inches (5669.29 units a cm, 14400 an inch), with four decimals in cm and five
// in inches, so that every whole number of units reads apart.
// clang-format off
const StepNoteCase kStepNotes[] = {
  {"DefaultMetric", 100, false, "The ellipse step size was set to : 0.0176cm\nto use"},
  {"MillimetreMetric", 567, false, "The ellipse step size was set to : 0.1000cm\nto use"},
  {"TenthInchImperial", 1440, true, "The ellipse step size was set to : 0.10000inch\nto use"},
};
// clang-format on

class EllipseStepNote : public EngineTest, public ::testing::WithParamInterface<StepNoteCase> {};

// The note shows on the first ellipse only, whatever changes afterwards.
TEST_P(EllipseStepNote, ShowsTheStepOnceARun) {
  TForm_Nembrix& m = Main();
  const StepNoteCase& c = GetParam();
  m.EllipseStepNoteShown = 0;
  m.ParabolaDeltaX = c.parabolaDeltaX;
  Converter.MetricUnits = c.imperial ? 0 : 1;
  Ui().ExpectMessage(c.start);
  m.Ellipse1->Click();
  m.ParabolaDeltaX = 4000;
  Converter.MetricUnits = 1;
  m.Ellipse1->Click();
  const auto notes = Ui().CallsOf(vcl::UiCall::Message);
  ASSERT_EQ(notes.size(), 1u);
  const std::string tail = c.imperial ? "of the [delta x increment] (2nd box from top)."
                                      : "of the [delta x increment](2nd box from top).";
  EXPECT_EQ(notes[0].text.rfind(c.start, 0), 0u);
  EXPECT_EQ(notes[0].text.substr(notes[0].text.size() - tail.size()), tail);
  EXPECT_EQ(m.EllipseStepNoteShown, 1);
  m.EllipseStepNoteShown = 0;
  m.ParabolaDeltaX = 100;
}

INSTANTIATE_TEST_SUITE_P(Cases, EllipseStepNote, ::testing::ValuesIn(kStepNotes),
                         [](const auto& info) { return std::string(info.param.name); });

struct NoteCase {
  const char* name;
  TMenuItem* TForm_Nembrix::*item;
  const char* opening;
  const char* folder;
};

// clang-format off
const NoteCase kNotes[] = {
  {"Electrical", &TForm_Nembrix::ElectricalSymbol1, "To insert an eletrical symbol", "/library/electrical_symbol"},
  {"Mechanical", &TForm_Nembrix::MechanicalSymbol1, "To insert a mechanical symbol", "/library/mechanical_symbol"},
  {"Drafting", &TForm_Nembrix::DraftingSymbol1, "To insert a drafting symbol", "/library/drafting_symbol"},
  {"Template", &TForm_Nembrix::DrawingTemplate1, "To insert a drawing template", "/library/drawing_template"},
};
// clang-format on

class LibraryNote : public EngineTest, public ::testing::WithParamInterface<NoteCase> {};

// The note names the library folder of the installation (alone when none is
// known) and changes nothing else.
TEST_P(LibraryNote, ShowsWhereTheLibraryLies) {
  TForm_Nembrix& m = Main();
  const NoteCase& c = GetParam();
  const std::string install = m.InstallFolder;
  m.Rotate1->Click();
  for (const std::string& folder : {install, std::string()}) {
    m.InstallFolder = folder;
    const std::string text = std::string(c.opening) +
                             " go to [File]->[Merge] then browse the parts library.\n\nThe path is :\n" + folder +
                             c.folder;
    Ui().ExpectMessage(text);
    (m.*c.item)->Click();
    EXPECT_EQ(Ui().CallsOf(vcl::UiCall::Message).back().text, text);
  }
  m.InstallFolder = install;
  EXPECT_EQ(m.rotateseg, 1);
  EXPECT_EQ(m.offsetauto, 0);
}

INSTANTIATE_TEST_SUITE_P(Entries, LibraryNote, ::testing::ValuesIn(kNotes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nembrix::testing
