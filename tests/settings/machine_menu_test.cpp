// The Machine menu settings as a person chooses them: each entry sets its
// field, its group's ticks and, where it says something, its message.
#include <string>
#include <vector>

#include "commands/Form_InputParameter.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Records.h"
#include "model/core/convcl.h"
#include "settings/DesignAttributes.h"
#include "settings/core/materials.h"
#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

using vcl::UiCall;

class MachineMenuTest : public NembrixTest {
 protected:
  void SetUp() override {
    NembrixTest::SetUp();
    TForm_Nembrix& m = Main();
    m.metricfunc();
    m.BiteDremel181Click(nullptr);
    m.DepthofCut500cm1->SetChecked(true);
    m.DepthofCut1->SetChecked(false);
    m.none1Click(nullptr);
    m.FinishCycleNoticeShown = 1;
    CurrentDesignAttributes = DesignAttributes{};
    Ui().Reset();
  }
  void TearDown() override {
    Form_InputParameter->Hide();
    Main().SetEnabled(true);
    Main().metricfunc();
    NembrixTest::TearDown();
  }
  // Types into the open Input Parameters box and presses Continue.
  static void Continue(const std::string& first, const std::string& second = "") {
    TForm_InputParameter& box = *Form_InputParameter;
    box.Edit_X1->SetText(first);
    if (box.Edit_X2->Enabled()) box.Edit_X2->SetText(second);
    box.Butn_Continue->Click();
  }
  static std::string Slot(int slot) { return AttributeObject.MessageTable[slot]; }
};

// Each work preset in each unit: the area, its size in pixels at zoom 1, the
// ticks of the group and the custom entry's caption put back.
TEST_F(MachineMenuTest, WorkAreaPresetsInEitherUnit) {
  struct Case {
    const char* what;
    bool imperial;
    TMenuItem* TForm_Nembrix::*item;
    double width, height;
    int32_t widthPixels, heightPixels;
  };
  const Case cases[] = {
      {"small, cm", false, &TForm_Nembrix::Work12x16, 38.1, 22.2, 762, 444},
      {"large, cm", false, &TForm_Nembrix::Work24x32, 58.7, 38.4, 1174, 768},
      // 8.75 x 2.54 x 19.685... = 437.5, truncated.
      {"small, inch", true, &TForm_Nembrix::Work12x16, 15.0, 8.75, 750, 437},
      {"large, inch", true, &TForm_Nembrix::Work24x32, 23.125, 15.125, 1156, 756},
  };
  TForm_Nembrix& m = Main();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.imperial) m.imperialfunc();
    else m.metricfunc();
    m.WorkCustom2->SetChecked(true);
    m.WorkCustom2->SetCaption("Custom : 1.0cmx1.0cm");
    (m.*c.item)->Click();
    EXPECT_DOUBLE_EQ(m.WorkWidth, c.width);
    EXPECT_DOUBLE_EQ(m.WorkHeight, c.height);
    EXPECT_EQ(m.WorkWidthPixels, c.widthPixels);
    EXPECT_EQ(m.WorkHeightPixels, c.heightPixels);
    EXPECT_EQ(m.Work12x16->Checked(), c.item == &TForm_Nembrix::Work12x16);
    EXPECT_EQ(m.Work24x32->Checked(), c.item == &TForm_Nembrix::Work24x32);
    EXPECT_FALSE(m.WorkCustom2->Checked());
    EXPECT_EQ(m.WorkCustom2->Caption(), "Work : Custom");
  }
}

// The drill presets: the diameter, the odd rout pen width, the ticks, and the
// advice that always comes with the larger drill, even when it is ticked.
TEST_F(MachineMenuTest, DrillPresetsSetDiameterPenAndTicks) {
  struct Case {
    TMenuItem* TForm_Nembrix::*item;
    double drill;
    int32_t pen;
    bool advice;
  };
  const Case cases[] = {
      {&TForm_Nembrix::DrillDiameter04763cm1, 0.47625, 9, true},
      {&TForm_Nembrix::DrillDiameter04763cm1, 0.47625, 9, true},
      {&TForm_Nembrix::BiteDremel181, 0.3175, 5, false},
  };
  TForm_Nembrix& m = Main();
  m.DrillCustom1->SetChecked(true);
  m.DrillCustom1->SetCaption("Drill : Custom 0.5000cm");
  for (const Case& c : cases) {
    Ui().Reset();
    if (c.advice) Ui().ExpectMessage(Slot(476));
    (m.*c.item)->Click();
    EXPECT_EQ(m.DrillDiameter, c.drill);
    EXPECT_EQ(m.RoutPenWidth, c.pen);
    EXPECT_EQ(m.BiteDremel181->Checked(), !c.advice);
    EXPECT_EQ(m.DrillDiameter04763cm1->Checked(), c.advice);
    EXPECT_FALSE(m.DrillCustom1->Checked());
    EXPECT_EQ(m.DrillCustom1->Caption(), "Drill Diameter : Custom");
    EXPECT_EQ(Ui().Beeps(), c.advice ? 1 : 0);
  }
}

// A drill preset holds a custom depth of cut to what the material and drill
// allow; the 0.40 cm preset is never clamped. The custom entry names the
// depth in force.
TEST_F(MachineMenuTest, DrillPresetClampsCustomDepthToMaterial) {
  struct Case {
    const char* what;
    int32_t material;
    double depth, expected;
    const char* caption;
    bool clamped;
  };
  const Case cases[] = {
      {"plywood with the small drill", 3, 3.0, 2.54, "Depth of Cut : Custom 2.54cm", true},
      {"plastic within its limit", 1, 1.2, 1.2, "Depth of Cut : Custom 1.20cm", false},
      {"plastic at its limit", 1, 1.4, 1.4, "Depth of Cut : Custom 1.40cm", false},
      {"aluminium 2024-T3", 5, 1.5, 1.0, "Depth of Cut : Custom 1.00cm", true},
      {"other material", 4, 7.0, 6.0, "Depth of Cut : Custom 6.00cm", true},
      {"preset depth ticked", 3, 0.4, 0.4, "Depth of &Cut : Custom", false},
  };
  TForm_Nembrix& m = Main();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ui().Reset();
    CurrentDesignAttributes.MaterialType = c.material;
    m.DepthOfCut = c.depth;
    m.showMachineSettings();
    if (c.clamped) Ui().ExpectMessage(Slot(480));
    m.BiteDremel181->Click();
    EXPECT_DOUBLE_EQ(m.DepthOfCut, c.expected);
    EXPECT_EQ(m.DepthofCut1->Caption(), c.caption);
    EXPECT_EQ(m.DepthofCut1->Checked(), c.expected != 0.4);
    EXPECT_EQ(m.DrillDiameter, 0.3175);
  }
}

TEST_F(MachineMenuTest, ClampedDepthCaptionInInches) {
  TForm_Nembrix& m = Main();
  m.imperialfunc();
  CurrentDesignAttributes.MaterialType = 2;
  m.DepthOfCut = 2.0;
  Ui().ExpectMessage(Slot(480));
  m.BiteDremel181->Click();
  EXPECT_EQ(m.DepthofCut1->Caption(), "Depth of Cut : Custom 0.394\"");
}

// Wood, a custom depth of 2 cm and the notice not yet shown in this run; then
// the 0.40 cm preset chosen from the menu, which shows the notice.
void ChooseTheDepthPresetThatShowsTheNotice(TForm_Nembrix& m) {
  CurrentDesignAttributes.MaterialType = 3;
  m.FinishCycleNoticeShown = 0;
  m.DepthOfCut = 2.0;
  m.MaterialSingleCutDepths[2] = 1.0;
  m.DepthofCut1->SetChecked(true);
  m.DepthofCut500cm1->SetChecked(false);
  Ui().ExpectMessageBox(IDOK, "no finish cycle");
  m.DepthofCut500cm1->Click();
  EXPECT_EQ(Ui().Calls().back().caption, "Take Notice !");
}

// The finish-cycle notice leaves the keyboard focus where the person had it:
// a menu entry does not ask for it, and the notice does not either.
TEST_F(MachineMenuTest, TheFinishCycleNoticeLeavesTheFocusAlone) {
  FocusReturnRequest = 0;
  ChooseTheDepthPresetThatShowsTheNotice(Main());
  EXPECT_EQ(FocusReturnRequest, 0);
}

// The 0.40 cm preset: depths, the material's depth per pass, the finish depth
// from the deepest object, and the notice only the first time in a run.
TEST_F(MachineMenuTest, DepthPresetSetsFinishDepthAndNoticeOnce) {
  TForm_Nembrix& m = Main();
  ChooseTheDepthPresetThatShowsTheNotice(m);
  EXPECT_EQ(m.DepthOfCut, 0.4);
  EXPECT_EQ(m.DepthOfSingleCut, 0.4);
  EXPECT_EQ(m.MaterialSingleCutDepths[2], 0.4);
  EXPECT_EQ(m.DepthOfSingleCutFinish, 0.4);
  EXPECT_EQ(m.FinishDepthOfCut, 0.4);
  EXPECT_EQ(m.LinkSingleCutFinishToMaterial, 0);
  EXPECT_EQ(m.LinkFinishDepthToMaterial, 0);
  EXPECT_TRUE(m.DepthofCut500cm1->Checked());
  EXPECT_FALSE(m.DepthofCut1->Checked());
  EXPECT_EQ(m.DepthofCut1->Caption(), "Depth of &Cut : Custom");

  DrawingObject deep = BlankRecord;
  deep.Type = Line;
  deep.Depth = 1.0;
  ObjectArray[m.objnum++] = deep;
  m.DepthofCut500cm1->Click();  // no second notice: the script holds no answer
  EXPECT_EQ(m.FinishDepthOfCut, 1.0);
}

// Thread holes: which taps the large drill and wood refuse, with their
// messages in order; a refused tap keeps the one in force.
TEST_F(MachineMenuTest, ThreadHoleRefusalsKeepThePreviousTap) {
  struct Case {
    const char* what;
    double drill;
    int32_t material;
    int tap;
    int expected;
    std::vector<int> messageSlots;
  };
  const Case cases[] = {
      {"small drill, plastic", 0.3175, 1, 3, 3, {}},
      {"large drill, fine tap", 0.47625, 1, 3, 7, {492}},
      {"large drill, coarse tap", 0.47625, 1, 5, 5, {}},
      {"custom 0.48 cm, within 0.01", 0.48, 1, 3, 7, {492}},
      {"custom 0.49 cm", 0.49, 1, 3, 3, {}},
      {"large drill, tap 12", 0.47625, 1, 12, 7, {492}},
      {"large drill, tap 13", 0.47625, 1, 13, 13, {}},
      {"wood", 0.3175, 3, 18, 7, {474}},
      {"wood and large drill", 0.47625, 3, 1, 7, {492, 474}},
  };
  TForm_Nembrix& m = Main();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CurrentDesignAttributes.MaterialType = 1;
    m.DrillDiameter = 0.3175;
    m.TapItems[6]->Click();
    Ui().Reset();
    m.DrillDiameter = c.drill;
    CurrentDesignAttributes.MaterialType = c.material;
    for (int slot : c.messageSlots) Ui().ExpectMessage(Slot(slot));
    m.TapItems[c.tap - 1]->Click();
    EXPECT_EQ(m.ThreadType, c.expected);
    for (int i = 0; i < 18; ++i) EXPECT_EQ(m.TapItems[i]->Checked(), i + 1 == c.expected) << i + 1;
    EXPECT_FALSE(m.none1->Checked());
    EXPECT_EQ(Ui().Beeps(), 0);
  }
  // None is never refused.
  m.none1->Click();
  EXPECT_EQ(m.ThreadType, 0);
  EXPECT_TRUE(m.none1->Checked());
  for (TMenuItem* tap : m.TapItems) EXPECT_FALSE(tap->Checked());
}

TEST_F(MachineMenuTest, SmoothEdgesToggles) {
  TForm_Nembrix& m = Main();
  m.SmoothEdges1->SetChecked(true);
  m.SmoothEdgesOn = 1;
  m.SmoothEdges1->Click();
  EXPECT_FALSE(m.SmoothEdges1->Checked());
  EXPECT_EQ(m.SmoothEdgesOn, 0);
  m.SmoothEdges1->Click();
  EXPECT_TRUE(m.SmoothEdges1->Checked());
  EXPECT_EQ(m.SmoothEdgesOn, 1);
}

// Drill Diameter : Custom offers the drill in force in the unit in force and
// takes a typed one within 0.0025 to 26 cm (0.001 to 10.1 inch): the drill,
// its odd pen width, the ticks and the caption with four decimals in cm,
// three in inches. A refused entry beeps, says so and leaves the preset; the
// custom entry then names no drill, as none of its own is in force.
TEST_F(MachineMenuTest, CustomDrillTakesATypedDiameterWithinLimits) {
  struct Case {
    const char* what;
    bool imperial;
    const char *offered, *typed;
    bool accepted;
    double drill;
    int32_t pen;
    const char* caption;
  };
  const Case cases[] = {
      {"a quarter inch in cm", false, "0.31750", "0.635", true, 0.635, 13, "Drill Diameter : Custom 0.6350cm"},
      {"the largest", false, "0.31750", "26", true, 26.0, 521, "Drill Diameter : Custom 26.0000cm"},
      {"past the largest", false, "0.31750", "26.001", false, 0.3175, 5, "Drill Diameter : Custom"},
      {"below the smallest", false, "0.31750", "0.002", false, 0.3175, 5, "Drill Diameter : Custom"},
      {"empty", false, "0.31750", "", false, 0.3175, 5, "Drill Diameter : Custom"},
      {"a quarter inch", true, "0.12500", "0.25", true, 0.635, 13, "Drill Diameter : Custom 0.250\""},
      {"past the largest inch", true, "0.12500", "10.2", false, 0.3175, 5, "Drill Diameter : Custom"},
  };
  TForm_Nembrix& m = Main();
  TForm_InputParameter& box = *Form_InputParameter;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.imperial) m.imperialfunc();
    else m.metricfunc();
    m.BiteDremel181Click(nullptr);
    m.StaticText4->SetCaption("TIP : 'before'");
    Ui().Reset();
    m.DrillCustom1->Click();
    EXPECT_EQ(m.StaticText4->Caption(), "TIP : 'Input Drill Diameter size'");
    EXPECT_EQ(box.Edit_X1->Text(), c.offered);
    EXPECT_EQ(box.Label1->Caption(), c.imperial ? "Diam.(in):" : "Diam.(cm):");
    EXPECT_FALSE(box.Edit_X2->Enabled());
    EXPECT_TRUE(box.Visible());
    EXPECT_FALSE(m.Enabled());
    EXPECT_EQ(m.InputDrillPending, 1);
    EXPECT_FALSE(m.DrillCustom1->Checked()) << "ticked only when a drill is taken";

    if (!c.accepted) Ui().ExpectMessageBox(IDOK, "Drill Diameter outside limits or Entry Invalid.");
    Continue(c.typed);
    EXPECT_DOUBLE_EQ(m.DrillDiameter, c.drill);
    EXPECT_EQ(m.RoutPenWidth, c.pen);
    EXPECT_EQ(m.DrillCustom1->Caption(), c.caption);
    EXPECT_EQ(m.DrillCustom1->Checked(), c.accepted);
    EXPECT_EQ(m.BiteDremel181->Checked(), !c.accepted);
    EXPECT_EQ(Ui().Beeps(), c.accepted ? 0 : 1);
    EXPECT_EQ(m.StaticText4->Caption(), "TIP : 'before'");
    EXPECT_EQ(m.InputDrillPending, 0);
    EXPECT_FALSE(box.Visible());
    EXPECT_TRUE(m.Enabled());
  }
}

// Depth of Cut : Custom: the depth from 0 to the greatest depth for the
// material and drill, then the depth per pass. A depth past the greatest is
// held to it and the message names the depth applied; a refused depth per
// pass leaves the accepted depth of cut in force.
TEST_F(MachineMenuTest, CustomDepthTakesDepthAndDepthPerPass) {
  struct Case {
    const char* what;
    bool imperial;
    int32_t material;
    const char *depth, *single;
    double expectedDepth, expectedSingle;
    const char* caption;
    const char* message;  // nullptr: accepted without a word
  };
  const Case cases[] = {
      {"plastic within limits", false, 1, "1.2", "0.3", 1.2, 0.3, "Depth of Cut : Custom 1.20cm", nullptr},
      {"plywood and small drill too deep", false, 3, "3", "0.5", 2.54, 0.4, "Depth of Cut : Custom 2.54cm",
       "the greatest depth for this material and drill, 2.54cm, was applied"},
      // A refused depth per pass leaves plastic's own, 0.25 cm below.
      {"empty depth per pass", false, 1, "1.2", "", 1.2, 0.25, "Depth of Cut : Custom 1.20cm",
       "Depth of Cut outside limits or Entry Invalid."},
      {"depth per pass too deep", false, 1, "1.0", "1.5", 1.0, 0.25, "Depth of Cut : Custom 1.00cm",
       "Depth of Cut outside limits or Entry Invalid."},
      // The 0.40 cm depth stays in force: its entry stays ticked.
      {"negative depth", false, 1, "-1", "0.3", 0.4, 0.25, "Depth of &Cut : Custom",
       "Depth of Cut outside limits or Entry Invalid."},
      {"other material", false, 4, "50", "2", 50.0, 2.0, "Depth of Cut : Custom 50.00cm", nullptr},
      {"inches within limits", true, 1, "0.5", "0.1", 1.27, 0.254, "Depth of Cut : Custom 0.500\"", nullptr},
      {"inches too deep", true, 1, "1", "0.1", 1.4, 0.25, "Depth of Cut : Custom 0.551\"", "0.551\", was applied"},
  };
  TForm_Nembrix& m = Main();
  TForm_InputParameter& box = *Form_InputParameter;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.imperial) m.imperialfunc();
    else m.metricfunc();
    CurrentDesignAttributes.MaterialType = c.material;
    m.DepthofCut500cm1Click(nullptr);
    m.MaterialSingleCutDepths[0] = 0.25;
    m.StaticText4->SetCaption("TIP : 'before'");
    Ui().Reset();
    m.DepthofCut1->Click();
    // The ticks stay with the depth in force until Continue takes another.
    EXPECT_FALSE(m.DepthofCut1->Checked());
    EXPECT_TRUE(m.DepthofCut500cm1->Checked());
    EXPECT_EQ(m.StaticText4->Caption(), "TIP : 'Input DEPTH of CUT'");
    EXPECT_EQ(box.Edit_X1->Text(), c.imperial ? "0.15748" : "0.40000");
    EXPECT_EQ(box.Label2->Caption(), c.imperial ? "Single DOC(in):" : "Single DOC(cm):");
    if (c.material == 1) {
      EXPECT_EQ(box.Edit_X2->Text(), c.imperial ? "0.09843" : "0.25000");
    }
    EXPECT_TRUE(box.Edit_X2->Enabled());
    EXPECT_TRUE(box.Edit_X2->Visible());
    EXPECT_EQ(m.InputDepthPending, 1);

    if (c.message) Ui().ExpectMessageBox(IDOK, c.message);
    Continue(c.depth, c.single);
    EXPECT_NEAR(m.DepthOfCut, c.expectedDepth, 1e-12);
    EXPECT_NEAR(m.DepthOfSingleCut, c.expectedSingle, 1e-12);
    EXPECT_EQ(m.DepthofCut1->Caption(), c.caption);
    EXPECT_EQ(m.DepthofCut1->Checked(), c.expectedDepth != 0.4);
    EXPECT_EQ(m.DepthofCut500cm1->Checked(), c.expectedDepth == 0.4);
    if (!c.message) {
      EXPECT_NEAR(m.MaterialSingleCutDepths[materials::SingleCutIndex(c.material)], c.expectedSingle, 1e-12);
      EXPECT_NEAR(m.DepthOfSingleCutFinish, c.expectedSingle, 1e-12);
      EXPECT_NEAR(m.FinishDepthOfCut, c.expectedDepth, 1e-12) << "no object is deeper than the depth of cut";
    }
    EXPECT_EQ(m.StaticText4->Caption(), "TIP : 'before'");
    EXPECT_EQ(m.InputDepthPending, 0);
    EXPECT_TRUE(m.Enabled());
  }
}

// Closing the box changes no setting: the tip comes back, and the ticks and
// captions stay with the settings in force (the 0.3175 cm drill, the 0.40 cm
// depth).
TEST_F(MachineMenuTest, ClosingTheBoxKeepsTheSettings) {
  TForm_Nembrix& m = Main();
  TForm_InputParameter& box = *Form_InputParameter;
  m.StaticText4->SetCaption("TIP : 'before'");
  m.DrillCustom1->Click();
  box.Edit_X1->SetText("1");
  box.CloseWindowClickedfunc();
  EXPECT_EQ(m.DrillDiameter, 0.3175);
  EXPECT_FALSE(m.DrillCustom1->Checked());
  EXPECT_EQ(m.InputDrillPending, 0);
  EXPECT_EQ(m.StaticText4->Caption(), "TIP : 'before'");

  m.DepthofCut1->Click();
  box.Edit_X1->SetText("1");
  char escape = 27;
  box.OnKeyPress(&box, escape);
  EXPECT_EQ(m.DepthOfCut, 0.4);
  EXPECT_FALSE(m.DepthofCut1->Checked());
  EXPECT_TRUE(m.DepthofCut500cm1->Checked());
  EXPECT_EQ(m.DepthofCut1->Caption(), "Depth of &Cut : Custom");
  EXPECT_EQ(m.InputDepthPending, 0);
  EXPECT_EQ(m.StaticText4->Caption(), "TIP : 'before'");
  EXPECT_FALSE(box.Visible());
  EXPECT_TRUE(m.Enabled());
}

}  // namespace
}  // namespace nembrix::testing
