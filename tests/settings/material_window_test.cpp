// Machine > Material Selection and its colour window as a person uses them:
// the record shown, edited live, kept by Done and put back by the close box.
#include <string>

#include "model/NembrixAttributeClass.h"
#include "model/core/convcl.h"
#include "settings/DesignAttributes.h"
#include "settings/Form_ColourSelect.h"
#include "settings/Form_DesignSelect.h"
#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

DesignAttributes Material(int32_t kind, double thickness, int32_t colourIndex = -1) {
  DesignAttributes d;
  d.MaterialType = kind;
  d.MaterialThickness = thickness;
  d.ColourIndex = colourIndex;
  d.ThicknessTextCm = "kept cm";
  d.ThicknessTextInch = "kept inch";
  return d;
}

class MaterialWindowTest : public NembrixTest {
 protected:
  void SetUp() override {
    NembrixTest::SetUp();
    Main().metricfunc();
    Main().DepthofCut1->SetChecked(false);
    Main().DepthofCut500cm1->SetChecked(true);
  }
  void TearDown() override {
    if (w().Visible()) w().Hide();
    if (Form_ColourSelect->Visible()) Form_ColourSelect->Hide();
    Main().SetEnabled(true);
    w().SetEnabled(true);
    Main().metricfunc();
    NembrixTest::TearDown();
  }
  static TForm_DesignSelect& w() { return *Form_DesignSelect; }
  static void Open(const DesignAttributes& d) {
    CurrentDesignAttributes = d;
    Main().MaterialSelection1->Click();
  }
  static void PickThickness(int item) {
    w().Thickness->SetItemIndex(item);
    w().Thickness->OnChange(w().Thickness);
  }
  static std::vector<std::string> ThicknessItems() { return w().Thickness->Items(); }
};

// What the show handler selects for the record it finds: the material, the
// list item of a listed thickness, none or the thickest for another, and the
// record's thickness left as it is until the person picks an item.
TEST_F(MaterialWindowTest, ShowingSelectsTheRecordsMaterialAndKeepsItsThickness) {
  struct Case {
    const char* what;
    DesignAttributes record;
    TRadioButton* TForm_DesignSelect::*button;
    int item, typeItem;
    bool pickColour;
  };
  const Case cases[] = {
      {"plastic 0.6 cm, red", Material(1, 0.6, 3), &TForm_DesignSelect::Plastic, 1, 0, true},
      {"plastic 0.45 cm shows the thickest sheet", Material(1, 0.45, 12), &TForm_DesignSelect::Plastic, 2, 0, false},
      {"plywood 2.0 cm selects no item", Material(3, 2.0), &TForm_DesignSelect::Wood, -1, 0, false},
      {"aluminium 2024-T3 keeps its type", Material(5, 0.3), &TForm_DesignSelect::Aluminium, 1, 1, false},
      {"aluminium 6061-T6", Material(2, 0.16), &TForm_DesignSelect::Aluminium, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(c.record);
    EXPECT_TRUE(w().Visible());
    EXPECT_FALSE(Main().Enabled());
    EXPECT_TRUE((w().*c.button)->Checked());
    EXPECT_EQ(w().Thickness->ItemIndex(), c.item);
    EXPECT_EQ(w().Type->ItemIndex(), c.typeItem);
    EXPECT_EQ(w().PickColour->Enabled(), c.pickColour);
    EXPECT_EQ(CurrentDesignAttributes.MaterialType, c.record.MaterialType);
    EXPECT_EQ(CurrentDesignAttributes.MaterialThickness, c.record.MaterialThickness);
    EXPECT_EQ(CurrentDesignAttributes.ThicknessTextCm, "kept cm");
    w().Button1->Click();
    EXPECT_FALSE(w().Visible());
    EXPECT_TRUE(Main().Enabled());
  }
}

TEST_F(MaterialWindowTest, ChoosingAMaterialPutsInItsFirstSheet) {
  struct Case {
    TRadioButton* TForm_DesignSelect::*button;
    int32_t kind, colourIndex;
    const char *name, *colourName;
    double thickness;
    const char *cm, *inch;
    std::vector<std::string> list;
  };
  const Case cases[] = {
      {&TForm_DesignSelect::Plastic, 1, 12, "Plastic", "White", 0.3, "0.3cm", "0.12\"", {"0.3cm", "0.6cm", "1.2cm"}},
      {&TForm_DesignSelect::Aluminium, 2, -1, "Aluminum 6061-T6", "N/A", 0.16, "0.16cm", "0.064\"",
       {"0.16cm", "0.30cm", "0.48cm"}},
      {&TForm_DesignSelect::Wood, 3, -1, "Plywood", "N/A", 1.11, "1.11cm", "0.438\"", {"1.11cm", "1.50cm"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(Material(c.kind == 1 ? 3 : 1, 0.6, 5));  // another material first
    (w().*c.button)->SetChecked(true);
    const DesignAttributes& d = CurrentDesignAttributes;
    EXPECT_EQ(d.MaterialType, c.kind);
    EXPECT_EQ(d.MaterialName, c.name);
    EXPECT_EQ(d.ColourIndex, c.colourIndex);
    EXPECT_EQ(d.ColourName, c.colourName);
    EXPECT_EQ(d.MaterialThickness, c.thickness);
    EXPECT_EQ(d.ThicknessTextCm, c.cm);
    EXPECT_EQ(d.ThicknessTextInch, c.inch);
    EXPECT_EQ(ThicknessItems(), c.list);
    EXPECT_EQ(w().Thickness->ItemIndex(), 0);
    w().Button1->Click();
  }
}

// The 1.2 cm plastic sheet comes in white only; a thinner sheet frees the
// colour button again but keeps white until another colour is picked.
TEST_F(MaterialWindowTest, ThickestPlasticIsWhiteOnly) {
  Open(Material(1, 0.3, 3));
  PickThickness(2);
  EXPECT_EQ(CurrentDesignAttributes.MaterialThickness, 1.2);
  EXPECT_EQ(CurrentDesignAttributes.ThicknessTextInch, "0.47\"");
  EXPECT_EQ(CurrentDesignAttributes.ColourIndex, 12);
  EXPECT_EQ(w().colour->Text(), "White");
  EXPECT_FALSE(w().PickColour->Enabled());
  PickThickness(0);
  EXPECT_TRUE(w().PickColour->Enabled());
  EXPECT_EQ(CurrentDesignAttributes.ColourIndex, 12);
  w().Button1->Click();
}

TEST_F(MaterialWindowTest, WoodThickSheetTextHasOneDecimal) {
  Open(Material(3, 1.11));
  PickThickness(1);
  EXPECT_EQ(CurrentDesignAttributes.MaterialThickness, 1.5);
  EXPECT_EQ(CurrentDesignAttributes.ThicknessTextCm, "1.5cm");
  w().Button1->Click();
}

// The list follows the unit system in force when the window is shown; the
// record's texts of both units stay as they were.
TEST_F(MaterialWindowTest, ThicknessListFollowsTheUnitSystem) {
  Main().imperialfunc();
  Open(Material(2, 0.3));
  EXPECT_EQ(ThicknessItems(), (std::vector<std::string>{"0.064", "0.120", "0.188"}));
  EXPECT_EQ(w().Thickness->ItemIndex(), 1);
  EXPECT_EQ(CurrentDesignAttributes.ThicknessTextCm, "kept cm");
  w().Button1->Click();
}

// Done limits a custom depth of cut to the material; the preset depth (0.4 cm)
// it leaves as it is.
TEST_F(MaterialWindowTest, DoneHoldsACustomDepthToTheMaterial) {
  struct Case {
    const char* what;
    DesignAttributes record;
    const char* typed;  // the thickness typed for Other, or nullptr
    bool customDepth;
    double depth, expected;
  };
  const Case cases[] = {
      {"plywood with the small drill", Material(3, 1.11), nullptr, true, 3.0, 2.54},
      {"other 7.5 cm thick", Material(4, 0.635), "7.5", true, 10.0, 8.5},
      {"other below 5 cm", Material(4, 0.635), "2", true, 10.0, 6.0},
      {"preset depth ticked", Material(3, 1.11), nullptr, false, 0.4, 0.4},
      {"plastic at its limit", Material(1, 0.3, 12), nullptr, true, 1.4, 1.4},
  };
  TForm_Nembrix& m = Main();
  m.DrillDiameter = 0.3175;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ui().Reset();
    m.DepthOfCut = c.depth;
    m.showMachineSettings();
    EXPECT_EQ(m.DepthofCut1->Checked(), c.customDepth);
    Open(c.record);
    if (c.typed) w().ThickMatEdit->SetText(c.typed);
    const bool clamped = c.expected != c.depth;
    if (clamped) Ui().ExpectMessage(AttributeObject.MessageTable[480]);
    w().Button1->Click();
    EXPECT_DOUBLE_EQ(m.DepthOfCut, c.expected);
    if (clamped) {
      EXPECT_EQ(m.DepthofCut1->Caption(),
                "Depth of Cut : Custom " + FloatToStrF(c.expected, TFloatFormat::ffFixed, 4, 2) + "cm");
    }
  }
}

// Other: the thickness typed in the unit in force, and both texts from it.
TEST_F(MaterialWindowTest, OtherTakesTheTypedThickness) {
  Main().imperialfunc();
  Open(Material(4, 0.635));
  EXPECT_EQ(w().ThickMatEdit->Text(), "0.25000");
  EXPECT_EQ(w().Label1->Caption(), "Thickness (in)");
  EXPECT_FALSE(w().Thickness->Visible());
  w().ThickMatEdit->SetText("0.5");
  w().Button1->Click();
  EXPECT_DOUBLE_EQ(CurrentDesignAttributes.MaterialThickness, 1.27);
  EXPECT_EQ(CurrentDesignAttributes.ThicknessTextCm, "1.270cm");
  EXPECT_EQ(CurrentDesignAttributes.ThicknessTextInch, "0.5000\"");
}

// A thickness of zero or less, or no number, is refused where it is typed:
// the window stays open and the record keeps its thickness and texts.
TEST_F(MaterialWindowTest, OtherRefusesAThicknessOfZeroOrLess) {
  for (const char* typed : {"0", "-1.5", "abc", "1e400"}) {
    SCOPED_TRACE(typed);
    Open(Material(4, 0.635));
    w().ThickMatEdit->SetText(typed);
    Ui().ExpectMessageBox(IDOK, "greater than 0");
    w().Button1->Click();
    EXPECT_TRUE(w().Visible());
    EXPECT_FALSE(Main().Enabled());
    EXPECT_EQ(CurrentDesignAttributes.MaterialThickness, 0.635);
    EXPECT_EQ(CurrentDesignAttributes.ThicknessTextCm, "kept cm");
    TCloseAction action = TCloseAction::caHide;
    w().CloseWindowClicked(nullptr, action);
  }
}

// The close box puts back every field as it was when the window was shown.
TEST_F(MaterialWindowTest, CloseBoxRestoresTheRecord) {
  DesignAttributes before = Material(1, 0.6, 3);
  before.ColourName = "Red";
  Open(before);
  w().Aluminium->SetChecked(true);
  PickThickness(2);
  w().Type->SetItemIndex(1);
  w().Type->OnChange(w().Type);
  EXPECT_EQ(CurrentDesignAttributes.MaterialType, 5);
  w().Close();
  const DesignAttributes& d = CurrentDesignAttributes;
  EXPECT_EQ(d.MaterialType, 1);
  EXPECT_EQ(d.MaterialThickness, 0.6);
  EXPECT_EQ(d.ColourIndex, 3);
  EXPECT_EQ(d.ColourName, "Red");
  EXPECT_EQ(d.ThicknessTextCm, "kept cm");
  EXPECT_FALSE(w().Visible());
  EXPECT_TRUE(Main().Enabled());
}

// A colour pick: index and name in the record, name and swatch in the
// material window, then back to it; the close box changes nothing.
TEST_F(MaterialWindowTest, ColourWindowPicksAndCloses) {
  struct Case {
    TButton* TForm_ColourSelect::*button;
    int32_t index;
    const char *name, *file;
  };
  const Case cases[] = {
      {&TForm_ColourSelect::Button3, 4, "Burgundy", "Purple.JPG"},
      {&TForm_ColourSelect::Button7, 10, "Grey", "LightGrey.JPG"},
  };
  Open(Material(1, 0.3, 12));
  TForm_ColourSelect& c = *Form_ColourSelect;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    w().PickColour->Click();
    EXPECT_TRUE(c.Visible());
    EXPECT_FALSE(w().Enabled());
    (c.*k.button)->Click();
    EXPECT_FALSE(c.Visible());
    EXPECT_TRUE(w().Enabled());
    EXPECT_EQ(CurrentDesignAttributes.ColourIndex, k.index);
    EXPECT_EQ(CurrentDesignAttributes.ColourName, k.name);
    EXPECT_EQ(w().colour->Text(), k.name);
    TBitmap expected;
    ASSERT_TRUE(expected.LoadFromFile(Main().InstallFilePath(k.file)));
    EXPECT_TRUE(w().Image1->Picture.Bitmap.Image() == expected.Image());
  }
  w().PickColour->Click();
  c.Close();
  EXPECT_EQ(CurrentDesignAttributes.ColourIndex, 10);
  EXPECT_EQ(w().colour->Text(), "Grey");
  EXPECT_TRUE(w().Enabled());
  // Colours 1, 6 and 9 are not offered.
  for (TButton* hidden : {c.DarkBlue, c.Button4, c.Button6}) EXPECT_FALSE(hidden->Visible());
  w().Button1->Click();
}

// Reopening shows a colour that only a drawing file can give.
TEST_F(MaterialWindowTest, ShowingPlasticShowsTheRecordsColour) {
  DesignAttributes orange = Material(1, 0.3, 6);
  Open(orange);
  EXPECT_EQ(w().colour->Text(), "Orange");
  EXPECT_EQ(CurrentDesignAttributes.ColourIndex, 6);
  w().Button1->Click();
}

}  // namespace
}  // namespace nembrix::testing
