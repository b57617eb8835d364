// The Machine menu tells the settings in force: the entry ticked in each group
// after start-up, opening a drawing, APPLY, a language and a unit switch; one
// choice changes a setting once; captions keep one form whatever wrote them
// last; the depth of one pass is shown, not chosen.
#include <QAction>
#include <functional>
#include <string>
#include <vector>

#include "commands/Form_InputParameter.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/convcl.h"
#include "settings/DesignAttributes.h"
#include "settings/Form_DesignSelect.h"
#include "settings/Form_ConfigPanel.h"
#include "settings/core/config_file.h"
#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

using F = TForm_Nembrix;

std::string Shipped(const char* name) {
  return readFile(std::string(NEMBRIX_FIXTURES_DIR) + "/../../resources/data/" + name);
}

// The shipped config.txt with some lines replaced.
std::string ConfigWith(std::initializer_list<std::pair<int, std::string>> changes) {
  return withLines(Shipped("config.txt"), changes);
}

// The entry ticked in each group as a person sees it in the menu; -1 when no
// entry or more than one is ticked.
struct Ticks {
  int work;    // 0 Work : 40.0cmx24.1cm, 1 Work : 60.6cmx40.3cm, 2 Work : Custom
  int drill;   // 0 the 0.3175 cm drill, 1 the 0.4763 cm drill, 2 Custom
  int depth;   // 0 Depth of Cut : 0.40cm, 1 Custom
  int thread;  // 0 none, n Tap #n
  int smooth;  // 1 Smooth Rough Edges and Clean ticked
  bool operator==(const Ticks&) const = default;
};

void PrintTo(const Ticks& t, std::ostream* os) {
  *os << "{work " << t.work << ", drill " << t.drill << ", depth " << t.depth << ", thread " << t.thread
      << ", smooth " << t.smooth << "}";
}

// The tick Qt draws, which must be the item's own.
bool Shows(TMenuItem* item) {
  EXPECT_EQ(item->Action()->isChecked(), item->Checked()) << item->Caption();
  return item->Action()->isChecked();
}

int TickedOf(const std::vector<TMenuItem*>& group) {
  int found = -1, count = 0;
  for (int i = 0; i < int(group.size()); ++i)
    if (Shows(group[i])) found = i, ++count;
  return count == 1 ? found : -1;
}

Ticks Shown() {
  TForm_Nembrix& m = Main();
  std::vector<TMenuItem*> threads = {m.none1};
  for (TMenuItem* tap : m.TapItems) threads.push_back(tap);
  return {TickedOf({m.Work12x16, m.Work24x32, m.WorkCustom2}),
          TickedOf({m.BiteDremel181, m.DrillDiameter04763cm1, m.DrillCustom1}),
          TickedOf({m.DepthofCut500cm1, m.DepthofCut1}), TickedOf(threads), Shows(m.SmoothEdges1) ? 1 : 0};
}

// Every Machine tick turned over, as a menu left behind by an older state.
void ScrambleTicks() {
  TForm_Nembrix& m = Main();
  std::vector<TMenuItem*> items = {m.Work12x16, m.Work24x32, m.WorkCustom2, m.BiteDremel181,
                                   m.DrillDiameter04763cm1, m.DrillCustom1, m.DepthofCut500cm1, m.DepthofCut1,
                                   m.none1, m.SmoothEdges1};
  for (TMenuItem* tap : m.TapItems) items.push_back(tap);
  for (TMenuItem* item : items) item->SetChecked(!item->Checked());
}

class MachineMenuStateTest : public NembrixTest {
 public:
  void SetUp() override {
    NembrixTest::SetUp();
    TForm_Nembrix& m = Main();
    savedFolder_ = m.InstallFolder;
    m.InstallFolder = dir_.path();
    writeFile(dir_.file("cost.txt"), Shipped("cost.txt"));
    CurrentDesignAttributes = DesignAttributes{};
    m.FinishCycleNoticeShown = 1;
  }
  void TearDown() override {
    TForm_Nembrix& m = Main();
    Form_InputParameter->Hide();
    Form_ConfigPanel->Hide();
    m.SetEnabled(true);
    m.InstallFolder = savedFolder_;
    m.metricfunc();
    m.englishfunc();
    NembrixTest::TearDown();
  }
  // Start-up with this config.txt and the shipped prices.
  void Start(const std::string& config) {
    writeFile(dir_.file("config.txt"), config);
    ScrambleTicks();
    TForm_Nembrix& m = Main();
    static_cast<SettingFields&>(m) = SettingFields{};
    m.SmoothEdgesOn = 1;
    m.WorkWidth = 58.7;
    m.WorkHeight = 38.4;
    Converter.MetricUnits = 1;
    Converter.ImperialUnits = 0;
    m.Initialize(&m);
    ASSERT_TRUE(Ui().Calls().empty()) << "start-up is quiet";
  }
  // Types into the open Input Parameters box and presses Continue.
  static void Continue(const std::string& first, const std::string& second = "") {
    TForm_InputParameter& box = *Form_InputParameter;
    box.Edit_X1->SetText(first);
    if (box.Edit_X2->Enabled()) box.Edit_X2->SetText(second);
    box.Butn_Continue->Click();
  }
  // A menu entry chosen as a person chooses it.
  static void Choose(TMenuItem* item) { item->Action()->trigger(); }

  TempDir dir_;
  std::string savedFolder_;
};

struct MomentCase {
  const char* name;
  std::function<void(MachineMenuStateTest&)> run;
  Ticks expected;
};

// Whatever the menu showed before, each of these moments leaves it ticking the
// settings in force: with the shipped settings the 0.40 cm depth, no thread
// hole and smoothing were left unticked at start-up, and a language or unit
// switch, APPLY or an opened drawing kept ticks that no longer held.
TEST_F(MachineMenuStateTest, EveryGroupTicksTheEntryInForce) {
  TForm_Nembrix& m = Main();
  const MomentCase cases[] = {
      {"start-up with the shipped settings", [](MachineMenuStateTest& t) { t.Start(Shipped("config.txt")); },
       {1, 0, 0, 0, 1}},
      {"start-up in inches with the small area, a custom drill and depth",
       [](MachineMenuStateTest& t) {
         t.Start(ConfigWith({{1, "1"}, {29, "15.0"}, {30, "8.75"}, {4, "0.25"}, {6, "0.2"}}));
       },
       {0, 2, 1, 0, 1}},
      {"start-up with a custom work area",
       [](MachineMenuStateTest& t) { t.Start(ConfigWith({{29, "50"}, {30, "30"}, {4, "0.47625"}})); },
       {2, 1, 0, 0, 1}},
      {"opening a drawing saved with the small area and no smoothing",
       [&m](MachineMenuStateTest& t) {
         t.Start(Shipped("config.txt"));
         Choose(m.Work12x16);
         Choose(m.SmoothEdges1);
         ASSERT_TRUE(m.writecadfilefunc(t.dir_.file("small.cad")));
         Choose(m.Work24x32);
         Choose(m.SmoothEdges1);
         m.markDrawingSaved();
         ScrambleTicks();
         Ui().ExpectOpenDialog(t.dir_.file("small.cad"));
         Choose(m.Open1);
       },
       {0, 0, 0, 0, 0}},
      {"APPLY of a custom drill and depth of cut",
       [&m](MachineMenuStateTest& t) {
         t.Start(Shipped("config.txt"));
         Choose(m.Configuration2);
         TForm_ConfigPanel& w = *Form_ConfigPanel;
         w.RadioButton8->SetChecked(true);
         w.Edit3->SetText("0.635");
         w.CheckBox2->SetChecked(false);
         w.Edit4->SetText("0.8");
         ScrambleTicks();
         w.Button2->Click();
         w.Close();
       },
       {1, 2, 1, 0, 1}},
      {"APPLY of the default work area after the small one",
       [&m](MachineMenuStateTest& t) {
         t.Start(ConfigWith({{29, "38.1"}, {30, "22.2"}}));
         Choose(m.Configuration2);
         TForm_ConfigPanel& w = *Form_ConfigPanel;
         w.CheckBox6->SetChecked(true);
         w.CheckBox7->SetChecked(true);
         ScrambleTicks();
         w.Button2->Click();
         w.Close();
       },
       {1, 0, 0, 0, 1}},
      {"a language switch",
       [&m](MachineMenuStateTest& t) {
         t.Start(Shipped("config.txt"));
         Ui().ExpectMessage();  // the advice that comes with the larger drill
         Choose(m.DrillDiameter04763cm1);
         Choose(m.TapItems[4]);
         ScrambleTicks();
         Choose(m.French1);
       },
       {1, 1, 0, 5, 1}},
      {"a unit switch",
       [&m](MachineMenuStateTest& t) {
         t.Start(Shipped("config.txt"));
         Choose(m.DepthofCut1);
         Continue("0.5", "0.1");
         Choose(m.SmoothEdges1);
         ScrambleTicks();
         Choose(m.Imperial1);
       },
       {1, 0, 1, 0, 0}},
  };
  for (const MomentCase& c : cases) {
    SCOPED_TRACE(c.name);
    Ui().Reset();
    c.run(*this);
    EXPECT_TRUE(Ui().AllAnswered());
    EXPECT_EQ(Shown(), c.expected);
  }
}

// One choice of Smooth Rough Edges and Clean switches smoothing once, and the
// tick shows it; a custom depth chosen again stays ticked.
TEST_F(MachineMenuStateTest, OneChoiceChangesTheSettingOnce) {
  Start(Shipped("config.txt"));
  TForm_Nembrix& m = Main();
  for (int expected : {0, 1, 0}) {
    Choose(m.SmoothEdges1);
    EXPECT_EQ(m.SmoothEdgesOn, expected);
    EXPECT_EQ(Shown().smooth, expected);
  }
  Choose(m.DepthofCut1);
  Continue("0.5", "0.1");
  EXPECT_EQ(Shown().depth, 1);
  Choose(m.DepthofCut1);
  Continue("0.6", "0.1");
  EXPECT_EQ(m.DepthOfCut, 0.6);
  EXPECT_EQ(Shown().depth, 1);
  Choose(m.DepthofCut1);
  Form_InputParameter->CloseWindowClickedfunc();
  EXPECT_EQ(Shown().depth, 1);
  EXPECT_EQ(m.DepthofCut1->Caption(), "Depth of Cut : Custom 0.60cm");
  Choose(m.DepthofCut500cm1);
  EXPECT_EQ(Shown().depth, 0);
  EXPECT_EQ(m.DepthofCut1->Caption(), "Depth of &Cut : Custom");
}

// The unit-bearing and custom captions of the Machine menu, top to bottom.
std::vector<std::string> MachineCaptions() {
  TForm_Nembrix& m = Main();
  std::vector<std::string> out;
  for (TMenuItem* item : {m.Work12x16, m.Work24x32, m.WorkCustom2, m.BiteDremel181, m.DrillDiameter04763cm1,
                          m.DrillCustom1, m.DepthofCut500cm1, m.DepthofCut1})
    out.push_back(item->Caption());
  return out;
}

struct CaptionCase {
  const char* name;
  const char* language;
  const char* unit;
  bool custom;  // a custom work area, drill and depth in force
  std::vector<std::string> expected;
};

// Start-up, a switch to another language and back, and a unit switch there and
// back all write the same captions: the custom entries read "Custom : " at
// start-up and "Work : Custom" after a switch, and the French work presets
// had two forms.
TEST_F(MachineMenuStateTest, CaptionsKeepOneFormWhateverWroteThemLast) {
  const CaptionCase cases[] = {
      {"English presets", "0", "0", false,
       {"Work : 40.0cmx24.1cm", "Work : 60.6cmx40.3cm", "Work : Custom", "Drill Diameter : 0.3175cm",
        "Drill Diameter : 0.4763cm", "Drill Diameter : Custom", "&Depth of Cut : 0.40cm", "Depth of &Cut : Custom"}},
      {"French presets", "1", "0", false,
       {"Aire de Machinage : 40.0cmx24.1cm", "Aire de Machinage : 60.6cmx40.3cm", "Aire de machinage sur mesure",
        "Diamètre Mèche : 0.3175cm", "Diamètre Mèche : 0.4763cm", "Diamètre de la mèche : Personnaliser",
        "&Profondeur de Coupe : 0.40cm", "Profondeur de &coupe sur mesure"}},
      {"Spanish presets in inches", "2", "1", false,
       {"Plano : 15.750\"x9.500\"", "Plano : 23.875\"x15.875\"", "Plano : A medida",
        "Diámetro de Taladro : 0.125\"", "Diámetro de Taladro : 0.1875\"", "Diámetro del Taladro : A Medida",
        "&Profundidad de Corte : 0.157\"", "&Profundidad de Corte : A Medida"}},
      {"English custom values", "0", "0", true,
       {"Work : 40.0cmx24.1cm", "Work : 60.6cmx40.3cm", "Custom : 50.0cmx30.0cm", "Drill Diameter : 0.3175cm",
        "Drill Diameter : 0.4763cm", "Drill Diameter : Custom 0.6350cm", "&Depth of Cut : 0.40cm",
        "Depth of Cut : Custom 0.50cm"}},
      {"French custom values in inches", "1", "1", true,
       {"Aire de Machinage : 15.750\"x9.500\"", "Aire de Machinage : 23.875\"x15.875\"",
        "Utilisateur : 50.000\"x30.000\"", "Diamètre Mèche : 0.125\"", "Diamètre Mèche : 0.1875\"",
        "Diamètre Mèche : Utilisateur 0.250\"", "&Profondeur de Coupe : 0.157\"",
        "Profondeur de Coupe : Utilisateur 0.197\""}},
  };
  TForm_Nembrix& m = Main();
  TMenuItem* languages[3] = {m.English1, m.French1, m.Spanish1};
  for (const CaptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Lengths of the file are in its unit: the shipped drill line reads 0.3175 (cm).
    const bool inches = c.unit[0] == '1';
    if (c.custom)
      Start(ConfigWith({{0, c.language}, {1, c.unit}, {29, "50"}, {30, "30"}, {4, inches ? "0.25" : "0.635"},
                        {6, inches ? "0.19685039" : "0.5"}}));
    else
      Start(ConfigWith({{0, c.language}, {1, c.unit}, {4, inches ? "0.125" : "0.3175"}}));
    EXPECT_EQ(MachineCaptions(), c.expected) << "at start-up";
    const int language = c.language[0] - '0';
    Choose(languages[(language + 1) % 3]);
    Choose(languages[language]);
    EXPECT_EQ(MachineCaptions(), c.expected) << "after a language switch";
    const bool imperial = c.unit[0] == '1';
    Choose(imperial ? m.Metric1 : m.Imperial1);
    Choose(imperial ? m.Imperial1 : m.Metric1);
    EXPECT_EQ(MachineCaptions(), c.expected) << "after a unit switch";
  }
}

// The read-out names its unit in the new language as soon as the language is
// chosen, without waiting for the mouse to move.
TEST_F(MachineMenuStateTest, TheReadOutTakesTheNewLanguageAtOnce) {
  TForm_Nembrix& m = Main();
  UsePlainMetricView();
  moveTo(100, 50);
  EXPECT_EQ(m.StaticText2->Caption().rfind("METRIC [cm]: X: 5.0000", 0), 0u) << m.StaticText2->Caption();
  Choose(m.French1);
  EXPECT_EQ(m.StaticText2->Caption().rfind("M\xC3\x89TRIQUE [cm]: X: 5.0000", 0), 0u) << m.StaticText2->Caption();
  Choose(m.Imperial1);
  Choose(m.Spanish1);
  const std::string shown = m.StaticText2->Caption();
  moveTo(0, 0);
  moveTo(100, 50);
  EXPECT_EQ(shown, m.StaticText2->Caption());
}

// "Depth of Single Cut" shows the depth of one pass the export takes for the
// material in force, and cannot be chosen: it chose nothing.
TEST_F(MachineMenuStateTest, TheDepthOfSingleCutIsShownNotChosen) {
  Start(Shipped("config.txt"));
  TForm_Nembrix& m = Main();
  EXPECT_FALSE(m.DepthofSingleCutcm->Enabled());
  EXPECT_FALSE(m.DepthofSingleCutcm->Action()->isEnabled());
  struct Case {
    TRadioButton* TForm_DesignSelect::*material;
    const char* caption;
  };
  // The depths each material links to with the shipped settings, the material
  // chosen in Machine > Material Selection.
  const Case cases[] = {{&TForm_DesignSelect::Plastic, "0.40cm"},
                        {&TForm_DesignSelect::Aluminium, "0.20cm"},
                        {&TForm_DesignSelect::Wood, "2.54cm"},
                        {&TForm_DesignSelect::Other, "6.00cm"},
                        {&TForm_DesignSelect::Aluminium, "0.20cm"}};
  for (const Case& c : cases) {
    Choose(m.MaterialSelection1);
    (Form_DesignSelect->*c.material)->SetChecked(true);
    Form_DesignSelect->Button1->Click();
    tick();
    EXPECT_EQ(m.DepthofSingleCutcm->Caption(), std::string("Depth of Single Cut : ") + c.caption);
  }
  Choose(m.DepthofCut1);
  Continue("0.5", "0.1");
  tick();
  EXPECT_EQ(m.DepthofSingleCutcm->Caption(), "Depth of Single Cut : 0.10cm");
}

}  // namespace
}  // namespace nembrix::testing
