// The Wizard menu: the drawing tools armed under offsetauto with their kind and
// tip, the selection-mode guard, the fillet's one-value Input Parameters box,
// the ellipse's one-time step note, the parts-library notes, and every row of
// the wizard tools armed as it says through the menu and the windows.
#include <QTabWidget>
#include <algorithm>

#include "commands/Form_Leader.h"
#include "commands/wizard_tools.h"
#include "model/core/convcl.h"
#include "tests/engine/engine_fixture.h"

// A row in a failure message: its kind.
namespace wizard {
void PrintTo(const Tool& tool, std::ostream* out) { *out << "the row of kind " << tool.kind; }
}  // namespace wizard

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

// What a person sees once an entry has armed its tool, for each thing a row
// can ask for: the Input Parameters box with its first label, or a note.
struct AskSeen {
  wizard::Ask ask;
  const char* boxLabel;  // nullptr: the box stays hidden
  const char* note;      // nullptr: no message
};

// clang-format off
const AskSeen kAsksSeen[] = {
  {nullptr, nullptr, nullptr},
  {wizard::AskFilletRadius, "Radius (cm):", nullptr},
  {wizard::NoteEllipseStep, nullptr, "The ellipse step size was set to : "},
};
// clang-format on

// The window that arms tools from its pages, the entry that opens it and the
// button that arms the tool of the page shown.
struct WindowSeen {
  wizard::Window window;
  TMenuItem* TForm_Nembrix::*entry;
  TForm* (*form)();
  TPageControl* (*pages)();
  TButton* (*arm)();
};

// clang-format off
const WindowSeen kWindowsSeen[] = {
  {wizard::Window::Pocket, &TForm_Nembrix::Pocket1, []() -> TForm* { return Form_Pocket; },
   [] { return Form_Pocket->PageControl1; }, [] { return Form_Pocket->CreateButton; }},
  {wizard::Window::Leader, &TForm_Nembrix::Leader1, []() -> TForm* { return Form_Leader; },
   [] { return Form_Leader->PageControl1; }, [] { return Form_Leader->InsertButton; }},
};
// clang-format on

// The rows something in the Wizard menu arms: by their own entry or from a
// window's pages.
std::vector<wizard::Tool> RowsArmedFromTheMenu() {
  std::vector<wizard::Tool> rows;
  for (const wizard::Tool& tool : wizard::kTools)
    if (tool.armedBy.entry || tool.armedBy.window != wizard::Window::None) rows.push_back(tool);
  return rows;
}

class WizardRow : public EngineTest, public ::testing::WithParamInterface<wizard::Tool> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetPocketWindow();
    Form_Leader->Hide();
    for (TEdit* edit : Form_Leader->DimEdits) edit->SetText("1");
    Main().EllipseStepNoteShown = 0;
  }
  void TearDown() override {
    LeavePocketWindow();
    Form_Leader->Hide();
    Main().EllipseStepNoteShown = 0;
    EngineTest::TearDown();
  }
  // Chosen while a rotation is in progress: the row's kind armed under
  // offsetauto alone, with the row's tip.
  static void ExpectArmed(const wizard::Tool& row) {
    TForm_Nembrix& m = Main();
    EXPECT_EQ(m.offsetauto, 1);
    EXPECT_EQ(m.rotateseg, 0);
    EXPECT_EQ(wizard::Armed, row.kind);
    EXPECT_EQ(Tip(), row.tip);
  }
};

// An entry that finds no row, a page that arms the wrong kind, or an ask left
// out or run for the wrong entry shows here, row by row.
TEST_P(WizardRow, ItsEntryOrItsWindowsPagesArmItsKindWithItsTipAndAskWhatItSays) {
  TForm_Nembrix& m = Main();
  const wizard::Tool& row = GetParam();
  const wizard::ArmedBy& by = row.armedBy;
  if (by.entry) {
    const auto& entries = m.Wizard1->Items();
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.get() == m.*by.entry; }))
        << "its entry stands in the Wizard menu";
    const auto seen = std::find_if(std::begin(kAsksSeen), std::end(kAsksSeen),
                                   [&](const AskSeen& a) { return a.ask == by.ask; });
    ASSERT_NE(seen, std::end(kAsksSeen)) << "what the row asks for has no expectation here";
    if (seen->note) Ui().ExpectMessage(seen->note);
    m.Rotate1->Click();
    (m.*by.entry)->Click();
    ExpectArmed(row);
    EXPECT_EQ(Ui().CallsOf(vcl::UiCall::Message).size(), seen->note ? 1u : 0u);
    EXPECT_EQ(Form_InputParameter->Visible(), seen->boxLabel != nullptr);
    if (seen->boxLabel) {
      EXPECT_EQ(Form_InputParameter->Label1->Caption(), seen->boxLabel);
    }
    return;
  }
  const auto window = std::find_if(std::begin(kWindowsSeen), std::end(kWindowsSeen),
                                   [&](const WindowSeen& w) { return w.window == by.window; });
  ASSERT_NE(window, std::end(kWindowsSeen)) << "the window of the row has no way in here";
  EXPECT_NE(by.pages, 0u);
  // A tool with a click by window is armed with Select > Window checked.
  if (row.byWindow) m.Window1->Click();
  for (int page = 0; page < 32; ++page) {
    if (!(by.pages >> page & 1u)) continue;
    SCOPED_TRACE("page " + std::to_string(page));
    m.Rotate1->Click();
    (m.*window->entry)->Click();
    ASSERT_TRUE(window->form()->Visible());
    static_cast<QTabWidget*>(window->pages()->Widget())->setCurrentIndex(page);
    window->arm()->Click();
    EXPECT_FALSE(window->form()->Visible());
    ExpectArmed(row);
    EXPECT_TRUE(Ui().Calls().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, WizardRow, ::testing::ValuesIn(RowsArmedFromTheMenu()),
                         [](const auto& info) { return "Kind" + std::to_string(info.param.kind); });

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
