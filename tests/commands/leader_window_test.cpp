// The leader window as a person uses it: what it shows when opened (in
// either unit), the dimensions Insert Leader reads from each page and the
// tool it arms, the refusals, the labels that follow the page and the
// identifier, and the arrow scale linked to A and B.
#include <QTabWidget>

#include "commands/Form_Leader.h"
#include "commands/wizard_tools.h"
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {
namespace {

constexpr int32_t kNotArmed = -99;
const char kInvalid[] = "One of the value entered for the \"Leader Dimensions\" is Invalid or Out of Range.";
const char kNeedsSegment[] = "Before creating a leader, you must have:\n|Select| -> |Segment| checked in the main menu.";

class LeaderWindowTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TForm_Leader& w = *Form_Leader;
    w.Hide();
    w.LeaderScale = 100.0, w.ArrowWidthBase = w.ArrowHeightBase = 1.0;
    w.Cdim = 2.0, w.Ddim = 1.0, w.Edim = 1.0;
    const double dims[5] = {1.0, 1.0, 2.0, 1.0, 1.0};
    std::copy(dims, dims + 5, w.LeaderDims);
    w.RadioButton1->SetChecked(true);
    w.PageControl1->SetActivePageIndex(TForm_Leader::MeasurementPage);
    w.ScaleEdit->OnEnter(w.ScaleEdit);
    w.ScaleEdit->SetText("100");
  }
  void TearDown() override {
    Form_Leader->Hide();
    if (Main().winchk) Main().Segment1->Click();
    Converter.MetricUnits = 1;
    EngineTest::TearDown();
  }
  // A page chosen by a person: the page control tells of the change.
  static void ChoosePage(int page) {
    static_cast<QTabWidget*>(Form_Leader->PageControl1->Widget())->setCurrentIndex(page);
  }
  static std::vector<std::string> Edits() {
    std::vector<std::string> out;
    for (TEdit* e : Form_Leader->DimEdits) out.push_back(e->Text());
    return out;
  }
  static std::vector<std::string> Labels() {
    std::vector<std::string> out;
    for (TLabel* l : Form_Leader->DimLabels) out.push_back(l->Caption());
    return out;
  }
  // The person clicks into an edit and types a new text.
  static void TypeInto(TEdit* edit, const std::string& text) {
    edit->OnClick(edit);
    edit->SetText(text);
  }
};

TEST_F(LeaderWindowTest, OpensWithTheMeasurementLabelsAndTheKeptValuesInTheUsersUnit) {
  TForm_Nembrix& m = Main();
  TForm_Leader& w = *Form_Leader;
  EXPECT_EQ(w.Caption(), "Leader Wizard");
  m.Leader1->Click();
  EXPECT_TRUE(w.Visible());
  EXPECT_FALSE(m.Enabled());
  EXPECT_EQ(Labels(), (std::vector<std::string>{"A:Leader Arrow Width (cm)", "B:Leader Arrow Height (cm)",
                                                "C:Leader Spacing (cm) ", "D:Leader Vertical Height (cm)",
                                                "E:Leader Clearance (cm)"}));
  EXPECT_EQ(Edits(), (std::vector<std::string>{"1.000", "1.000", "2.000", "1.000", "1.000"}));
  EXPECT_EQ(w.ScaleLabel->Caption(), "Leader Arrow Scaling (%) ");
  EXPECT_FALSE(w.Pages[TForm_Leader::RadiusPage]->TabVisible());
  EXPECT_FALSE(w.Pages[TForm_Leader::DiameterPage]->TabVisible());
  EXPECT_FALSE(w.Routed->Visible());
  // The pictures are ours, drawn at build time.
  EXPECT_FALSE(w.ReferencePicture->Picture.Bitmap.Empty());
  EXPECT_FALSE(w.MeasurementPicture->Picture.Bitmap.Empty());
  w.ExitButton->Click();
  EXPECT_FALSE(w.Visible());
  EXPECT_TRUE(m.Enabled());
  EXPECT_EQ(FocusReturnRequest, 1);

  Converter.MetricUnits = 0;
  m.Leader1->Click();
  EXPECT_EQ(Labels(), (std::vector<std::string>{"A:Leader Arrow Width (in)", "B:Leader Arrow Height (in)",
                                                "C:Leader Spacing (in) ", "D:Leader Vertical Height (in)",
                                                "E:Leader Clearance (in)"}));
  EXPECT_EQ(Edits(), (std::vector<std::string>{"0.394", "0.394", "0.787", "0.394", "0.394"}));
  // The redisplay in inches did not replace the kept values.
  EXPECT_DOUBLE_EQ(w.Cdim, 2.0);
  EXPECT_DOUBLE_EQ(w.Ddim, 1.0);
}

struct InsertCase {
  const char* name;
  int page;
  bool circular;
  bool imperial;
  bool byWindow;
  const char* edits[5];
  const char* message;  // nullptr: none
  int32_t armed;        // the kind armed, or kNotArmed
  double dims[5];       // LeaderDims afterwards (cm)
  bool windowOpen;
};

constexpr int kRef = TForm_Leader::ReferencePage, kMeas = TForm_Leader::MeasurementPage;

// Before every insert LeaderDims holds 1, 1, 2, 1, 1.
// clang-format off
const InsertCase kInsertCases[] = {
  {"Measurement", kMeas, false, false, false, {"0.5", "0.25", "3", "1.5", "0.75"}, nullptr, 7, {0.5, 0.25, 3, 1.5, 0.75}, false},
  {"MeasurementAtTheBounds", kMeas, false, false, false, {"0", "10000", "0", "10000", "0"}, nullptr, 7, {0, 10000, 0, 10000, 0}, false},
  {"MeasurementInches", kMeas, false, true, false, {"1", "0.5", "2", "1", "0"}, nullptr, 7, {2.54, 1.27, 5.08, 2.54, 0}, false},
  // The values read before the bad one stay.
  {"MeasurementNegative", kMeas, false, false, false, {"0.5", "0.25", "-1", "1.5", "0.75"}, kInvalid, kNotArmed, {0.5, 0.25, 2, 1, 1}, true},
  {"MeasurementTooLarge", kMeas, false, false, false, {"0.5", "0.25", "3", "1.5", "10000.5"}, kInvalid, kNotArmed, {0.5, 0.25, 3, 1.5, 1}, true},
  {"MeasurementEmpty", kMeas, false, false, false, {"", "0.25", "3", "1.5", "0.75"}, kInvalid, kNotArmed, {1, 1, 2, 1, 1}, true},
  {"MeasurementNotANumber", kMeas, false, false, false, {"0.5", "abc", "3", "1.5", "0.75"}, kInvalid, kNotArmed, {0.5, 1, 2, 1, 1}, true},
  // The radius and diameter pages read all five and arm the measurement leader too.
  {"Radius", TForm_Leader::RadiusPage, false, false, false, {"0.5", "0.25", "3", "1.5", "0.75"}, nullptr, 7, {0.5, 0.25, 3, 1.5, 0.75}, false},
  {"Diameter", TForm_Leader::DiameterPage, false, false, false, {"0.5", "0.25", "3", "1.5", "0.75"}, nullptr, 7, {0.5, 0.25, 3, 1.5, 0.75}, false},
  // The reference page never reads E; the circle reads neither D nor E.
  {"ReferenceRectangle", kRef, false, false, false, {"0.5", "0.25", "3", "1.5", ""}, nullptr, 8, {0.5, 0.25, 3, 1.5, 1}, false},
  {"ReferenceCircle", kRef, true, false, false, {"0.5", "0.25", "3", "", ""}, nullptr, 8, {0.5, 0.25, 3, 1, 1}, false},
  {"ReferenceBadD", kRef, false, false, false, {"0.5", "0.25", "3", "-2", ""}, kInvalid, kNotArmed, {0.5, 0.25, 3, 1, 1}, true},
  {"ByWindow", kMeas, false, false, true, {"0.5", "0.25", "3", "1.5", "0.75"}, kNeedsSegment, kNotArmed, {1, 1, 2, 1, 1}, false},
};
// clang-format on

class LeaderInsert : public LeaderWindowTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(LeaderInsert, ReadsThePagesDimensionsAndArmsItsTool) {
  TForm_Nembrix& m = Main();
  TForm_Leader& w = *Form_Leader;
  const InsertCase& c = GetParam();
  if (c.byWindow) m.Window1->Click();
  Converter.MetricUnits = c.imperial ? 0 : 1;
  m.Rotate1->Click();
  const std::string rotateTip = Tip();
  m.Leader1->Click();
  ChoosePage(c.page);
  if (c.circular) w.RadioButton2->SetChecked(true);
  for (int i = 0; i < 5; ++i) w.DimEdits[i]->SetText(c.edits[i]);
  if (c.message) Ui().ExpectMessage(c.message);
  w.InsertButton->Click();

  EXPECT_EQ(Ui().Beeps(), c.message ? 1 : 0);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(w.LeaderDims[i], c.dims[i], 1e-12) << "dimension " << i;
  EXPECT_EQ(w.Visible(), c.windowOpen);
  EXPECT_EQ(m.Enabled(), !c.windowOpen);
  if (c.armed == kNotArmed) {
    // Nothing armed: the rotation stays with its tip.
    EXPECT_EQ(m.rotateseg, 1);
    EXPECT_EQ(m.offsetauto, 0);
    EXPECT_EQ(Tip(), rotateTip);
  } else {
    EXPECT_EQ(m.offsetauto, 1);
    EXPECT_EQ(m.rotateseg, 0);
    EXPECT_EQ(Form_Pocket->WizardClickMode, c.armed);
    EXPECT_EQ(m.ToolFirstStepDone, 0);
    EXPECT_EQ(w.LeaderStepDone, 0);
    EXPECT_EQ(Tip(), wizard::ArmingTip(c.armed));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, LeaderInsert, ::testing::ValuesIn(kInsertCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeaderWindowTest, TheReferencePageNamesAndShowsTheIdentifiersDimensions) {
  TForm_Leader& w = *Form_Leader;
  Main().Leader1->Click();
  ChoosePage(kRef);
  EXPECT_EQ(w.DimLabels[2]->Caption(), "C:Reference Lenght (cm) ");
  EXPECT_EQ(w.DimLabels[3]->Caption(), "D:Reference Height (cm)");
  EXPECT_TRUE(w.DimEdits[3]->Visible());
  EXPECT_FALSE(w.DimEdits[4]->Visible());
  EXPECT_FALSE(w.DimLabels[4]->Visible());

  w.RadioButton2->SetChecked(true);
  EXPECT_EQ(w.DimLabels[2]->Caption(), "C:Reference Diam. (cm) ");
  EXPECT_FALSE(w.DimEdits[3]->Visible());
  EXPECT_FALSE(w.DimEdits[4]->Visible());

  // Opened again on the reference page, in inches, the page keeps its wording.
  w.ExitButton->Click();
  Converter.MetricUnits = 0;
  Main().Leader1->Click();
  EXPECT_EQ(w.DimLabels[2]->Caption(), "C:Reference Diam. (in) ");
  EXPECT_FALSE(w.DimEdits[3]->Visible());

  ChoosePage(kMeas);
  EXPECT_EQ(Labels()[2], "C:Leader Spacing (in) ");
  EXPECT_EQ(Labels()[3], "D:Leader Vertical Height (in)");
  EXPECT_EQ(Labels()[4], "E:Leader Clearance (in)");
  for (int dim : {3, 4}) EXPECT_TRUE(w.DimEdits[dim]->Visible());
}

TEST_F(LeaderWindowTest, TheArrowScaleShowsAAndBAndATypedBBecomesTheBase) {
  TForm_Leader& w = *Form_Leader;
  Main().Leader1->Click();
  TypeInto(w.ScaleEdit, "50");
  EXPECT_DOUBLE_EQ(w.LeaderScale, 50.0);
  EXPECT_EQ(w.DimEdits[0]->Text(), "0.500");
  EXPECT_EQ(w.DimEdits[1]->Text(), "0.500");
  // Shown values never became bases.
  EXPECT_DOUBLE_EQ(w.ArrowWidthBase, 1.0);
  EXPECT_DOUBLE_EQ(w.ArrowHeightBase, 1.0);

  TypeInto(w.DimEdits[1], "2");
  EXPECT_DOUBLE_EQ(w.ArrowHeightBase, 2.0);
  EXPECT_DOUBLE_EQ(w.LeaderScale, 50.0);
  // Beyond a hundred times the base a typed A is not taken.
  TypeInto(w.DimEdits[0], "101");
  EXPECT_DOUBLE_EQ(w.ArrowWidthBase, 1.0);
  // An out-of-range scale is kept but shows nothing.
  TypeInto(w.ScaleEdit, "20000");
  EXPECT_DOUBLE_EQ(w.LeaderScale, 20000.0);
  EXPECT_EQ(w.DimEdits[1]->Text(), "2");

  // Opened again while B was the active edit: B shows base x scale, 2 x 50 %.
  TypeInto(w.ScaleEdit, "50");
  w.DimEdits[1]->OnEnter(w.DimEdits[1]);
  w.ExitButton->Click();
  Main().Leader1->Click();
  EXPECT_EQ(w.DimEdits[1]->Text(), "1.000");
  EXPECT_DOUBLE_EQ(w.ArrowHeightBase, 2.0);
}

TEST_F(LeaderWindowTest, CDAndEKeepTheirValuesAcrossOpeningsAndEmptyEdits) {
  TForm_Leader& w = *Form_Leader;
  Converter.MetricUnits = 0;
  Main().Leader1->Click();
  w.DimEdits[3]->SetText("1");
  EXPECT_DOUBLE_EQ(w.Ddim, 2.54);
  w.DimEdits[2]->SetText("");
  EXPECT_DOUBLE_EQ(w.Cdim, 2.0);
  w.DimEdits[4]->SetText("-3");
  EXPECT_DOUBLE_EQ(w.Edim, 1.0);
  w.ExitButton->Click();
  Main().Leader1->Click();
  EXPECT_EQ(Edits()[2], "0.787");
  EXPECT_EQ(Edits()[3], "1.000");
  EXPECT_DOUBLE_EQ(w.Ddim, 2.54);
  EXPECT_DOUBLE_EQ(w.Cdim, 2.0);
}

}  // namespace
}  // namespace nembrix::testing
