// The electrical symbol, hatch and 3-D windows: laid out as their menu items
// are (never visible, or a note instead), and what their buttons do when the
// windows are shown all the same.
#include <filesystem>

#include "commands/Form_3DRendering.h"
#include "commands/Form_ElecSymb.h"
#include "commands/Form_Hatch.h"
#include "files/core/cad_format.h"
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {
namespace {

const char kInvalidScale[] = "The Scale Factor you have enter is invalid.";
const char kNotOpen[] = "File not open.";

class SymbolWindowsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TForm_ElecSymb& w = *Form_ElecSymb;
    for (TBevel* frame : w.Frames) frame->SetStyle(TBevelStyle::bsLowered);
    w.NotRouted->SetChecked(true);
    w.ScaleEdit->SetText("100");
    w.ShowForm();
    Main().SetEnabled(false);
  }
  void TearDown() override {
    for (TForm* f : {static_cast<TForm*>(Form_ElecSymb), static_cast<TForm*>(Form_Hatch),
                     static_cast<TForm*>(Form_3DRendering)})
      f->Hide();
    EngineTest::TearDown();
  }
  static size_t SymbolObjects(const char* file) {
    const cadfile::CadReadResult read =
        cadfile::ReadCadFile(Main().InstallFolder + "/library/electrical_symbol/" + file);
    EXPECT_EQ(read.Error, cadfile::CadError::None);
    return read.Drawing.Objects.size();
  }
};

// Nothing leads to the three windows: the symbol entry shows its note, the
// other two items are laid out invisible.
TEST_F(SymbolWindowsTest, NoMenuItemReachesTheWindows) {
  EXPECT_FALSE(Main().Hatch1->Visible());
  EXPECT_FALSE(Main().N3DRendering1->Visible());
  Form_ElecSymb->Hide();
  Ui().ExpectMessage("To insert an eletrical symbol go to [File]->[Merge]");
  Main().ElectricalSymbol1->Click();
  EXPECT_FALSE(Form_ElecSymb->Visible());

  TForm_ElecSymb& e = *Form_ElecSymb;
  EXPECT_EQ(e.Caption(), "Electrical Symbol Wizard");
  EXPECT_EQ(e.HeightLabel->Caption(), "Height (cm) : 1");
  EXPECT_EQ(e.PageControl1->PageCount(), 3);
  EXPECT_EQ(e.Pages[2]->Caption(), "Semiconductor");
  EXPECT_FALSE(e.InsertBeforeFirstRout->Enabled());
  EXPECT_FALSE(e.Image1->Picture.Empty());
  TForm_Hatch& h = *Form_Hatch;
  EXPECT_EQ(h.Caption(), "Hatch Wizard");
  EXPECT_EQ(h.Labels[2]->Caption(), "Hatch Patern Dim. 3  (cm) : ");
  EXPECT_EQ(h.Edits[1]->Text(), "4.386");
  EXPECT_EQ(h.PageControl1->PageCount(), 6);
  EXPECT_EQ(h.Pages[5]->Caption(), "~ Sign Pattern");
  TForm_3DRendering& r = *Form_3DRendering;
  EXPECT_EQ(r.Caption(), "3D Rendering");
  EXPECT_EQ(r.Buttons[2]->Hint(), "Hold Down Left Mouse Button and Move Mouse to Rotate.");
}

struct SymbolCase {
  const char* name;
  int picture;  // 0 none, 1 resistor, 2 battery
  const char* scale;
  const char* message;  // a plain message, or a box, or none
  bool boxed;
  const char* file;     // the symbol appended, or nullptr
  bool windowOpen;
};

// clang-format off
const SymbolCase kSymbolCases[] = {
  {"Resistor", 1, "100", nullptr, false, "resistor1.cad", false},
  {"BatteryAtLargestScale", 2, "10000", nullptr, false, "battery.cad", false},
  {"NoSymbolChosen", 0, "100", kNotOpen, true, nullptr, false},
  {"ScaleBelowOne", 1, "0.5", kInvalidScale, false, nullptr, true},
  {"ScaleEmpty", 1, "", kInvalidScale, false, nullptr, true},
  {"ScaleNotANumber", 2, "1O0", kInvalidScale, false, nullptr, true},
};
// clang-format on

class InsertSymbolTest : public SymbolWindowsTest, public ::testing::WithParamInterface<SymbolCase> {};

// Insert Symbol appends the chosen symbol and starts its placement; a missing
// choice is the append's "File not open." and starts nothing.
TEST_P(InsertSymbolTest, ChosenSymbolIsAppendedAndPlaced) {
  const SymbolCase& c = GetParam();
  TForm_ElecSymb& w = *Form_ElecSymb;
  if (c.picture == 1) w.Image1->OnClick(w.Image1);
  if (c.picture == 2) w.Image2->OnClick(w.Image2);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(w.Frames[i]->Style() == TBevelStyle::bsRaised, i + 1 == c.picture) << i;
  w.ScaleEdit->SetText(c.scale);
  if (c.message && c.boxed) Ui().ExpectMessageBox(IDOK, c.message);
  if (c.message && !c.boxed) Ui().ExpectMessage(c.message);
  w.InsertButton->Click();
  EXPECT_EQ(size_t(Main().objnum), c.file ? SymbolObjects(c.file) : 0u);
  EXPECT_EQ(Main().mergesel, c.file ? 1 : 0);
  EXPECT_EQ(w.Visible(), c.windowOpen);
  EXPECT_EQ(Main().Enabled(), !c.windowOpen);
}

INSTANTIATE_TEST_SUITE_P(Symbols, InsertSymbolTest, ::testing::ValuesIn(kSymbolCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Routed left to right and inserted before the first routed object, the
// symbol's objects go in front of the drawing's.
TEST_F(SymbolWindowsTest, SymbolInsertedBeforeTheFirstRout) {
  TForm_ElecSymb& w = *Form_ElecSymb;
  const int32_t existing = AddLine(10, 10, 60, 10);
  Route(existing);
  const DrawingObject line = ObjectArray[existing];
  w.Image1->OnClick(w.Image1);
  w.RoutLeftToRight->SetChecked(true);
  ASSERT_TRUE(w.InsertBeforeFirstRout->Enabled());
  w.InsertBeforeFirstRout->SetChecked(true);
  w.InsertButton->Click();
  const int32_t symbol = int32_t(SymbolObjects("resistor1.cad"));
  ASSERT_EQ(Main().objnum, symbol + 1);
  EXPECT_EQ(ObjectArray[symbol], line);
  EXPECT_EQ(SelectedFlags[0], 1);
  EXPECT_EQ(SelectedFlags[symbol], 0);
  w.NotRouted->SetChecked(true);
  EXPECT_FALSE(w.InsertBeforeFirstRout->Checked());
  EXPECT_FALSE(w.InsertBeforeFirstRout->Enabled());
}

// The hatch entry shows its window in front of a disabled main window; the
// 3-D entry only shows its own. Exit and closing give the main window back.
TEST_F(SymbolWindowsTest, HatchAndRenderingEntriesShowTheirWindows) {
  Form_ElecSymb->ExitButton->Click();
  EXPECT_FALSE(Form_ElecSymb->Visible());
  EXPECT_TRUE(Main().Enabled());
  Main().Hatch1->Click();
  EXPECT_TRUE(Form_Hatch->Visible());
  EXPECT_FALSE(Main().Enabled());
  Form_Hatch->InsertButton->Click();
  EXPECT_EQ(Main().objnum, 0);
  Form_Hatch->ExitButton->Click();
  EXPECT_FALSE(Form_Hatch->Visible());
  EXPECT_TRUE(Main().Enabled());
  Main().N3DRendering1->Click();
  EXPECT_TRUE(Form_3DRendering->Visible());
  EXPECT_TRUE(Main().Enabled());
}

}  // namespace
}  // namespace nembrix::testing
