// The unit switch: screen scale and converter, the work area both ways, and the
// Machine and Option menu captions in each language.
#include <string>

#include "model/NembrixAttributeClass.h"
#include "model/core/convcl.h"
#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

class UnitSwitchTest : public NembrixTest {
 protected:
  // Runs the harness reset first, then switches to metric so the values set next are read as
  // centimetres; the custom entries are unticked so a test sees only what its own switch ticks.
  void SetUp() override {
    NembrixTest::SetUp();
    TForm_Nembrix& m = Main();
    m.metricfunc();
    m.WorkWidth = 58.7;
    m.WorkHeight = 38.4;
    m.DrillDiameter = 0.3175;
    m.DepthOfCut = 0.4;
    m.GridSpacing = 10;
    m.LanguageIndex = 0;
    m.WorkCustom2->SetChecked(false);
    m.DrillCustom1->SetChecked(false);
    m.DepthofCut1->SetChecked(false);
  }
  // Leaves the form in English and metric before the harness tear-down, so a test that switched
  // language or unit passes neither on.
  void TearDown() override {
    Main().LanguageIndex = 0;
    Main().metricfunc();
    NembrixTest::TearDown();
  }
};

using Switch = void (TForm_Nembrix::*)();

struct ScaleCase {
  const char* what;
  Switch apply;
  // Metric shows 20 pixels per cm, so 0.05 cm per pixel; inch shows 50 pixels per inch, so 50 /
  // 2.54 = 19.685 pixels per cm and 0.0508 cm per pixel. Units per pixel is cm per pixel times
  // units per cm: 288 / 0.0508 is about 5669.29 units per cm, or 14400 per inch, and 0.05 ×
  // 5669.29 = 283.4646.
  double pixelsPerCm, cmPerPixel, unitsPerPixel, pixelsPerUnit;
  bool imperial;
};

TEST_F(UnitSwitchTest, ScreenScaleAndConverter) {
  const ScaleCase cases[] = {
      {"inch", &TForm_Nembrix::imperialfunc, 19.68503937007874, 0.0508, 288.0, 0.0034722, true},
      {"cm", &TForm_Nembrix::metricfunc, 20.0, 0.05, 283.4646, 0.0035278, false},
  };
  TForm_Nembrix& m = Main();
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.what);
    (m.*c.apply)();
    // An exact comparison: the switch must give these very doubles, not merely close ones.
    EXPECT_EQ(m.PixelsPerCm, c.pixelsPerCm);
    EXPECT_EQ(m.CmPerPixel, c.cmPerPixel);
    EXPECT_NEAR(Converter.UnitsPerPixel, c.unitsPerPixel, 0.0001);
    EXPECT_NEAR(Converter.PixelsPerUnit, c.pixelsPerUnit, 0.0000001);
    // The two converter flags are ints and opposite: one for the unit in force, zero for the
    // other.
    EXPECT_EQ(Converter.ImperialUnits, c.imperial ? 1 : 0);
    EXPECT_EQ(Converter.MetricUnits, c.imperial ? 0 : 1);
    EXPECT_EQ(m.Imperial1->Checked(), c.imperial);
    EXPECT_EQ(m.Metric1->Checked(), !c.imperial);
  }
}

TEST_F(UnitSwitchTest, WorkAreaConvertsOnlyWhenTheUnitChanges) {
  struct Step {
    Switch apply;
    double width, height, tolerance;
  };
  // Steps run in order on one form. Metric on metric leaves 58.7 × 38.4 exactly, so the tolerance
  // is zero. The first inch switch divides by 2.54, giving 23.110 × 15.118. A second inch switch
  // must not divide again. Back to metric multiplies to the first values within rounding.
  const Step steps[] = {
      {&TForm_Nembrix::metricfunc, 58.7, 38.4, 0.0},
      {&TForm_Nembrix::imperialfunc, 23.11023622047244, 15.118110236220472, 1e-12},
      {&TForm_Nembrix::imperialfunc, 23.11023622047244, 15.118110236220472, 1e-12},
      {&TForm_Nembrix::metricfunc, 58.7, 38.4, 1e-12},
  };
  TForm_Nembrix& m = Main();
  for (const Step& s : steps) {
    (m.*s.apply)();
    EXPECT_NEAR(m.WorkWidth, s.width, s.tolerance);
    EXPECT_NEAR(m.WorkHeight, s.height, s.tolerance);
  }
}

struct CaptionCase {
  int language;
  Switch apply;
  // A pointer to a menu-item field of the form, so one table can name any item.
  TMenuItem* TForm_Nembrix::*item;
  const char* caption;
};

TEST_F(UnitSwitchTest, MachineCaptionsInEachLanguageAndUnit) {
  using F = TForm_Nembrix;
  // Imperial and metric captions agree by 2.54: 23.875" × 15.875" is 60.6 × 40.3 cm, a 0.40 cm
  // depth is 0.157", and a 0.4763 cm drill is 0.1875".
  const CaptionCase cases[] = {
      {0, &F::metricfunc, &F::Work12x16, "Work : 40.0cmx24.1cm"},
      {0, &F::imperialfunc, &F::Work24x32, "Work : 23.875\"x15.875\""},
      {0, &F::metricfunc, &F::DepthofCut500cm1, "&Depth of Cut : 0.40cm"},
      // The preset keeps its access key in either unit.
      {0, &F::imperialfunc, &F::DepthofCut500cm1, "&Depth of Cut : 0.157\""},
      {0, &F::metricfunc, &F::DrillDiameter04763cm1, "Drill Diameter : 0.4763cm"},
      {1, &F::metricfunc, &F::Work24x32, "Aire de Machinage : 60.6cmx40.3cm"},
      {1, &F::imperialfunc, &F::BiteDremel181, "Diamètre Mèche : 0.125\""},
      {1, &F::metricfunc, &F::DepthofCut500cm1, "&Profondeur de Coupe : 0.40cm"},
      {2, &F::metricfunc, &F::Work12x16, "Plano : 40.0cmx24.1cm"},
      {2, &F::imperialfunc, &F::DrillDiameter04763cm1, "Diámetro de Taladro : 0.1875\""},
      {2, &F::imperialfunc, &F::DepthofCut500cm1, "&Profundidad de Corte : 0.157\""},
  };
  TForm_Nembrix& m = Main();
  for (const CaptionCase& c : cases) {
    SCOPED_TRACE(c.caption);
    // Set before the switch, since captions are written while switching, in the language then
    // chosen.
    m.LanguageIndex = c.language;
    (m.*c.apply)();
    EXPECT_EQ((m.*c.item)->Caption(), c.caption);
  }
}

struct CustomCase {
  int language;
  Switch apply;
  const char* work;
  const char* drill;
  const char* depth;
};

// A custom work area, drill and depth in force are ticked and named in the
// unit switched to; the French custom work area reads "Utilisateur", as every
// other writer of that caption has it.
TEST_F(UnitSwitchTest, TickedCustomItemsShowTheirValues) {
  using F = TForm_Nembrix;
  const CustomCase cases[] = {
      {0, &F::metricfunc, "Custom : 50.0cmx30.0cm", "Drill Diameter : Custom 0.6350cm",
       "Depth of Cut : Custom 0.50cm"},
      {0, &F::imperialfunc, "Custom : 19.685\"x11.811\"", "Drill Diameter : Custom 0.250\"",
       "Depth of Cut : Custom 0.197\""},
      {2, &F::metricfunc, "A medida : 50.0cmx30.0cm", "Diámetro de Taladro    : 0.6350cm",
       "&Profundidad de Corte : 0.50cm"},
      {1, &F::imperialfunc, "Utilisateur : 19.685\"x11.811\"", "Diamètre Mèche : Utilisateur 0.250\"",
       "Profondeur de Coupe : Utilisateur 0.197\""},
  };
  TForm_Nembrix& m = Main();
  for (const CustomCase& c : cases) {
    SCOPED_TRACE(c.drill);
    // Restarts the fixture for each case, so every case meets an unticked, English, metric form
    // before its own values go in.
    SetUp();
    m.LanguageIndex = c.language;
    m.WorkWidth = 50.0;
    m.WorkHeight = 30.0;
    m.DrillDiameter = 0.635;
    // In inches 50 / 2.54 = 19.685, 30 / 2.54 = 11.811, 0.635 / 2.54 = 0.250 and 0.5 / 2.54 =
    // 0.197, as the imperial captions show.
    m.DepthOfCut = 0.5;
    (m.*c.apply)();
    EXPECT_TRUE(m.WorkCustom2->Checked());
    EXPECT_TRUE(m.DrillCustom1->Checked());
    EXPECT_TRUE(m.DepthofCut1->Checked());
    EXPECT_EQ(m.WorkCustom2->Caption(), c.work);
    EXPECT_EQ(m.DrillCustom1->Caption(), c.drill);
    EXPECT_EQ(m.DepthofCut1->Caption(), c.depth);
  }
}

// Custom entries not in force name no value, whatever they said before; a
// language the tables do not have keeps every caption.
TEST_F(UnitSwitchTest, UntickedCustomItemsNameNoValueAndUnknownLanguagesKeepTheirCaptions) {
  TForm_Nembrix& m = Main();
  // Captions naming values are put in first, so only the switch can have made the plain captions
  // checked below.
  m.WorkCustom2->SetCaption("Custom : 1.0cmx1.0cm");
  m.DrillCustom1->SetCaption("Drill Diameter : Custom 0.6350cm");
  m.DepthofCut1->SetCaption("Depth of Cut : Custom 0.50cm");
  m.imperialfunc();
  EXPECT_FALSE(m.WorkCustom2->Checked());
  EXPECT_EQ(m.WorkCustom2->Caption(), "Work : Custom");
  EXPECT_EQ(m.DrillCustom1->Caption(), "Drill Diameter : Custom");
  EXPECT_EQ(m.DepthofCut1->Caption(), "Depth of &Cut : Custom");

  // Language 3 has no captions in the tables: the preset caption must stay as set, yet the unit
  // still switches, as the Metric1 tick shows.
  m.LanguageIndex = 3;
  m.Work12x16->SetCaption("preset kept");
  m.metricfunc();
  EXPECT_EQ(m.Work12x16->Caption(), "preset kept");
  EXPECT_TRUE(m.Metric1->Checked());
}

TEST_F(UnitSwitchTest, GridCaptionFollowsTheSpacing) {
  struct GridCase {
    int spacing;
    const char* metric;
    const char* imperial;
  };
  // The caption is the spacing in pixels times the length of a pixel: 25 × 0.05 cm = 1.25 cm, and
  // 1 × 0.0508 / 2.54 = 0.02". A spacing of 15 gets no caption, so the one put in stays.
  const GridCase cases[] = {
      {1, "Grid = 0.05cm", "Grid = 0.02\""},
      {10, "Grid = 0.5cm", "Grid = 0.2\""},
      {25, "Grid = 1.25cm", "Grid = 0.5\""},
      {50, "Grid = 2.5cm", "Grid = 1.0\""},
      {15, "kept", "kept"},
  };
  TForm_Nembrix& m = Main();
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.spacing);
    m.GridSpacing = c.spacing;
    // Reset before each switch, so a caption left from the other unit cannot pass as this one's.
    m.Grid1->SetCaption("kept");
    m.metricfunc();
    EXPECT_EQ(m.Grid1->Caption(), c.metric);
    m.Grid1->SetCaption("kept");
    m.imperialfunc();
    EXPECT_EQ(m.Grid1->Caption(), c.imperial);
  }
}

TEST_F(UnitSwitchTest, InchMarkIsSetAndThePropertiesFlagCleared) {
  TForm_Nembrix& m = Main();
  // Set first so the check below sees the switch clear it.
  m.PropertiesPanelVisible = 1;
  m.imperialfunc();
  EXPECT_EQ(AttributeObject.InchMarkText, "\"");
  EXPECT_EQ(m.PropertiesPanelVisible, 0);
}

}  // namespace
}  // namespace nembrix::testing
