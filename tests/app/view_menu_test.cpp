// The View menu's toggles and Refresh, the commands armed from the Edit and
// Erase menus, and Machine > Work : Custom with its Input Parameters box.
#include "commands/Form_InputParameter.h"
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {
namespace {

using Item = TMenuItem* TForm_Nembrix::*;
using Field = byte TForm_Nembrix::*;

class ViewMenuTest : public EngineTest {};

struct ToggleCase {
  const char* name;
  Item item;
  const char* caption;
  Field field;
  Item ticked;    // the entry ticked to match the field (nullptr: none)
  Field cleared;  // the field the entry turns off too (nullptr: none)
  Item unticked;  // the entry it unticks (nullptr: none)
};

class ViewToggle : public ViewMenuTest, public ::testing::WithParamInterface<ToggleCase> {};

// Each entry flips its field and its tick, twice back to the start; Show Rout
// and Display Rout Arrow turn the other off both ways.
TEST_P(ViewToggle, FlipsItsFieldAndTick) {
  TForm_Nembrix& m = Main();
  const ToggleCase& c = GetParam();
  EXPECT_EQ((m.*c.item)->Caption(), c.caption);
  const byte start = m.*c.field;
  for (int round = 1; round <= 2; ++round) {
    if (c.cleared) m.*c.cleared = 1;
    if (c.unticked) (m.*c.unticked)->SetChecked(true);
    (m.*c.item)->Click();
    const byte now = round == 1 ? !start : start;
    EXPECT_EQ(m.*c.field, now) << "round " << round;
    if (c.ticked) {
      EXPECT_EQ((m.*c.ticked)->Checked(), bool(now));
    }
    if (c.cleared) {
      EXPECT_EQ(m.*c.cleared, 0);
    }
    if (c.unticked) {
      EXPECT_FALSE((m.*c.unticked)->Checked());
    }
  }
}

// clang-format off
const ToggleCase kToggles[] = {
  {"Tip", &TForm_Nembrix::Tip1, "&Tip          : F5", &TForm_Nembrix::StatusLinesVisible, nullptr, nullptr, nullptr},
  {"Options", &TForm_Nembrix::PropertiesF71, "&Options  : F7", &TForm_Nembrix::OptionPanelVisible, nullptr, nullptr,
   nullptr},
  {"ShowRout", &TForm_Nembrix::RoutElements1, "&Show Rout", &TForm_Nembrix::ShowRout, &TForm_Nembrix::RoutElements1,
   &TForm_Nembrix::ShowRoutArrow, &TForm_Nembrix::ShowRoutArrow1},
  {"DisplayRoutArrow", &TForm_Nembrix::ShowRoutArrow1, "Display Rout &Arrow", &TForm_Nembrix::ShowRoutArrow,
   &TForm_Nembrix::ShowRoutArrow1, &TForm_Nembrix::ShowRout, &TForm_Nembrix::RoutElements1},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Entries, ViewToggle, ::testing::ValuesIn(kToggles),
                         [](const auto& info) { return std::string(info.param.name); });

// Tip and Options show and hide what they name, as F5 and F7 do.
TEST_F(ViewMenuTest, TipAndOptionsShowAndHideTheirControls) {
  TForm_Nembrix& m = Main();
  m.Tip1->Click();
  for (TControl* c : {static_cast<TControl*>(m.StaticText2), static_cast<TControl*>(m.StaticText4),
                      static_cast<TControl*>(m.StaticText5), static_cast<TControl*>(m.Shape1)})
    EXPECT_FALSE(c->Visible());
  key(116);
  EXPECT_TRUE(m.StaticText4->Visible());
  m.PropertiesF71->Click();
  EXPECT_FALSE(m.Panel1->Visible());
  key(118);
  EXPECT_TRUE(m.Panel1->Visible());
}

// Refresh leaves nothing armed and hidden status lines hidden.
TEST_F(ViewMenuTest, RefreshDisarmsEverythingAndKeepsHiddenStatusLinesHidden) {
  TForm_Nembrix& m = Main();
  m.Tip1->Click();
  m.drawarc = m.oriset = m.zoomwin = m.winoriset = 1;
  m.Marker1X = 30.0;
  m.RotateObjectIndex = 4;
  m.Refresh2->Click();
  for (auto flag : kCommandBytes) EXPECT_EQ(m.*flag, 0);
  EXPECT_EQ(m.winoriset, 0);
  EXPECT_EQ(m.Marker1X, -1.0);
  EXPECT_EQ(m.RotateObjectIndex, -1);
  EXPECT_FALSE(m.StaticText4->Visible());
  EXPECT_EQ(Tip(), "TIP : 'select a MENU Command'");
  m.Tip1->Click();
  EXPECT_TRUE(m.StaticText4->Visible());
}

// Attributes and Erase Rout(s) arm their command with the tip of the selection
// mode; Erase Rout(s) with the routs hidden says where to show them and arms
// all the same.
TEST_F(ViewMenuTest, AttributesAndEraseRoutArmTheirCommand) {
  TForm_Nembrix& m = Main();
  m.drawline = 1;
  m.Attributes1->Click();
  EXPECT_EQ(m.modify, 1);
  EXPECT_EQ(m.drawline, 0);
  EXPECT_EQ(Tip(), "TIP : 'click on OBJECT to MODIFY ATTRIBUTES'");
  EXPECT_EQ(m.Attributes1->ShortCutCode(), ShortCut('A', scCtrl));

  m.winchk = 1;
  m.ShowRout = 0;
  Ui().ExpectMessageBox(IDOK, "Menu | View -> Show Rout");
  m.Routs1->Click();
  EXPECT_EQ(m.eraserout, 1);
  EXPECT_EQ(m.modify, 0);
  EXPECT_EQ(m.ShowRout, 0);
  EXPECT_EQ(Tip(), "TIP : 'click to place FIRST point of  WINDOW to ERASE ROUT'");
}

// Protrusion with smoothing off: the advice, then the hint, then the box asks
// for the factor with the main window waiting.
TEST_F(ViewMenuTest, ProtrusionAdvisesHintsAndAsksForTheFactor) {
  TForm_Nembrix& m = Main();
  m.SmoothEdgesOn = 0;
  Ui().ExpectMessage("Smooth Rough Edges and Clean");
  Ui().ExpectMessageBox(IDOK, "Note : Protrusion can be performed");
  m.Protrusion1->Click();
  const auto& calls = Ui().Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].caption, "Hint !");
  EXPECT_EQ(m.protrusion + m.copyseg + m.drawline + m.oriset, 4);
  EXPECT_EQ(m.CopySourceObject, -1);
  EXPECT_EQ(Tip(), Slot(155));
  TForm_InputParameter& box = *Form_InputParameter;
  EXPECT_TRUE(box.Visible());
  EXPECT_FALSE(m.Enabled());
  EXPECT_EQ(box.Label1->Caption(), "Factor(%):");
  EXPECT_FALSE(box.Edit_X2->Enabled());
  EXPECT_EQ(box.Edit_X1->Text(), "");
}

// Work : Custom offers the whole current size, takes a valid one into the work
// area and the menu, and refuses one past the limits, leaving the area.
TEST_F(ViewMenuTest, WorkCustomOffersTheSizeAndAppliesAValidOne) {
  TForm_Nembrix& m = Main();
  TForm_InputParameter& box = *Form_InputParameter;
  m.WorkWidth = 38.45;
  m.WorkHeight = 24.125;
  m.rotateseg = 1;
  const std::string tip = Tip();
  m.WorkCustom2->Click();
  EXPECT_EQ(box.Edit_X1->Text(), "38.45");
  EXPECT_EQ(box.Edit_X2->Text(), "24.125");
  EXPECT_EQ(box.Label1->Caption(), "X(cm):");
  EXPECT_EQ(box.Label2->Caption(), "Y(cm):");
  EXPECT_EQ(m.rotateseg, 0);
  EXPECT_EQ(Tip(), "TIP : 'Enter x and y Work dimensions in Input Parameter Box'");
  EXPECT_FALSE(m.Enabled());

  box.Edit_X1->SetText("50");
  box.Edit_X2->SetText("30.5");
  box.Butn_Continue->Click();
  EXPECT_EQ(m.WorkWidth, 50.0);
  EXPECT_EQ(m.WorkHeight, 30.5);
  EXPECT_EQ(m.WorkWidthPixels, 1000);
  EXPECT_EQ(m.WorkCustom2->Caption(), "Custom : 50.0cmx30.5cm");
  EXPECT_TRUE(m.WorkCustom2->Checked());
  EXPECT_FALSE(m.Work24x32->Checked());
  EXPECT_EQ(Tip(), tip);
  EXPECT_FALSE(box.Visible());
  EXPECT_TRUE(m.Enabled());
  EXPECT_EQ(m.InputWorkSizePending, 0);

  m.WorkCustom2->Click();
  box.Edit_X2->SetText("10001");
  Ui().ExpectMessageBox(IDOK, "Work dimensions outside limits or Entry Invalid.");
  const int beeps = Ui().Beeps();
  box.Butn_Continue->Click();
  EXPECT_EQ(Ui().Beeps(), beeps + 1);
  EXPECT_EQ(m.WorkHeight, 30.5);
  EXPECT_TRUE(m.Enabled());
}

}  // namespace
}  // namespace nembrix::testing
