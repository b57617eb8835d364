// The configuration window as a person uses it: opening shows the current
// settings, presets fill the rate and G-code pages, APPLY takes all valid
// entries or nothing, SAVE writes the user's own config.txt and a restart reads
// it back; the installed files are never written.
#include <QKeySequence>
#include <QTabWidget>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "app/Form_ManualPageSetup.h"
#include "commands/Form_CircleParameters.h"
#include "commands/Form_InputParameter.h"
#include "commands/Form_LineParameters.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/convcl.h"
#include "settings/DesignAttributes.h"
#include "settings/Form_ConfigPanel.h"
#include "settings/core/config_file.h"
#include "tests/support/harness.h"
#include "tests/support/unprivileged.h"

namespace nembrix::testing {
namespace {

const char* const kCost = "7 0.001 0.002 0.003 0.04 1 2 3 1.1 2.2 3.3 4.4 5.5\r\n";

// Every file under a folder with its content: what an installation holds.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
    files[e.path().string()] = e.is_regular_file() ? readFile(e.path().string()) : "(folder)";
  return files;
}

// A folder tree without write permission for anyone while it lives, as an
// installation in a system prefix is for a normal user.
class ReadOnlyTree {
 public:
  explicit ReadOnlyTree(std::string folder) : folder_(std::move(folder)) { Set(false); }
  ~ReadOnlyTree() { Set(true); }

 private:
  void Set(bool writable) {
    namespace fs = std::filesystem;
    const fs::perms write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    const fs::perm_options how = writable ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(folder_, write, how);
    for (const auto& e : fs::recursive_directory_iterator(folder_)) fs::permissions(e.path(), write, how);
  }
  std::string folder_;
};
const char* const kImperialNotice = "converted to Imperial Unit (in)";

class ConfigPanelTest : public NembrixTest {
 protected:
  void SetUp() override {
    NembrixTest::SetUp();
    TForm_Nembrix& m = Main();
    savedFolder_ = m.InstallFolder;
    m.InstallFolder = dir_.path();
    // The user's own folder, not made yet: the first SAVE makes it.
    m.UserFolder = dir_.file("home/.config/nembrix");
    static_cast<SettingFields&>(m) = SettingFields{};
    static_cast<AppearanceFields&>(m) = AppearanceFields{};
    // Plastic: the linked depth per pass is 0.4 cm, the one the finish depths
    // of these tests are checked against.
    CurrentDesignAttributes.MaterialType = 1;
    m.ZoomFactor = 1.0;
    Converter.MetricUnits = 1;
    Converter.ImperialUnits = 0;
    m.englishfunc();
    m.Work24x32func();
    m.metricfunc();
    W().PageControl1->SetActivePageIndex(0);
    // The window lives across tests: a preset another test ticked and did not
    // apply would stay ticked, and ticking it again would fill nothing.
    W().clearquicksetting();
    W().savesettingtext(true);
    for (const auto& entry : std::filesystem::directory_iterator(savedFolder_))
      if (entry.path().filename().string().rfind("config_", 0) == 0)
        std::filesystem::copy_file(entry.path(), dir_.file(entry.path().filename().string()));
  }
  void TearDown() override {
    if (W().Visible()) W().Hide();
    Main().SetEnabled(true);
    Main().InstallFolder = savedFolder_;
    Converter.MetricUnits = 1;
    Converter.ImperialUnits = 0;
    Main().metricfunc();
    NembrixTest::TearDown();
  }
  static TForm_ConfigPanel& W() { return *Form_ConfigPanel; }
  void Open() { Main().Configuration2->Click(); }
  // The window switched to inches by its radio, as a person clicks it.
  void ShowInches() {
    Ui().ExpectMessage(kImperialNotice);
    W().RadioButton4->SetChecked(true);
  }
  // The settings file SAVE wrote for the user.
  static std::string SavedFile() { return readFile(Main().UserFilePath("config.txt")); }
  std::string SettingsText() const {
    return settingsfile::WriteConfigText(Main(), {Converter.MetricUnits, Converter.ImperialUnits});
  }

  TempDir dir_;
  std::string savedFolder_;
};

TEST_F(ConfigPanelTest, OpeningShowsTheDefaultsAndDisablesTheMainWindow) {
  Open();
  TForm_ConfigPanel& w = W();
  EXPECT_TRUE(w.Visible());
  EXPECT_FALSE(Main().Enabled());
  EXPECT_EQ(w.Caption(), "Configuration");
  EXPECT_TRUE(w.RadioButton1->Checked());
  EXPECT_TRUE(w.RadioButton5->Checked());
  EXPECT_EQ(w.EditWidth->Text(), "58.7");
  EXPECT_EQ(w.EditHeight->Text(), "38.4");
  EXPECT_FALSE(w.EditWidth->Enabled());
  EXPECT_EQ(w.EditWidth->Color(), clInactiveCaption);
  for (TCheckBox* box : {w.CheckBox6, w.CheckBox7, w.CheckBox1, w.CheckBox2, w.CheckBox3, w.CheckBox8, w.CheckBox13,
                         w.CheckBox14, w.CheckBox15})
    EXPECT_TRUE(box->Checked()) << box->Caption();
  for (TEdit* e : {w.Edit2, w.Edit4, w.Edit5, w.Edit6}) EXPECT_EQ(e->Text(), "0.4");
  for (TEdit* e : {w.Edit8, w.Edit9, w.Edit10}) EXPECT_EQ(e->Text(), "");
  EXPECT_TRUE(w.RadioButton7->Checked());
  EXPECT_EQ(w.Edit11->Text(), "600");
  EXPECT_EQ(w.Edit17->Text(), "0.0176");  // the 100 machine units of the parabola step
  EXPECT_EQ(w.Edit12->Text(), "5");
  EXPECT_EQ(w.Label2->Caption(), "Width   (cm):");
  EXPECT_EQ(w.Label18->Caption(), "Rate   (cm/min):");
  EXPECT_EQ(w.Label34->Caption(), "(Settings are current.)");
  EXPECT_EQ(w.TabSheet7->Caption(), "Quick Setting");

  // Typing marks the window not applied; closing enables the main window.
  w.Edit11->SetText("700");
  EXPECT_EQ(w.Label34->Caption(), "(Settings will be applied and made current.)");
  w.Close();
  EXPECT_FALSE(w.Visible());
  EXPECT_TRUE(Main().Enabled());
  EXPECT_EQ(Main().SpindleRpm, 600);
}

// The page tabs read as written: the ampersand of the rate page is shown,
// not taken as the mark of an access key (it showed "Rapid, Cutting, _Down
// Move Rate").
TEST_F(ConfigPanelTest, ThePageTabsShowTheirCaptionsWithoutAccessKeys) {
  Open();
  auto* tabs = qobject_cast<QTabWidget*>(W().PageControl1->Widget());
  ASSERT_NE(tabs, nullptr);
  const char* const shown[] = {"Language, Unit",   "Work Area, Depth of Cut, Tool Size",
                               "Rapid, Cutting, & Down Move Rate", "G-Code Options", "Tolerance",
                               "Canvas/Print Color", "Quick Setting"};
  ASSERT_EQ(tabs->count(), 7);
  for (int i = 0; i < 7; ++i) {
    const QString text = tabs->tabText(i);
    EXPECT_TRUE(QKeySequence::mnemonic(text).isEmpty()) << text.toStdString();
    EXPECT_EQ(QString(text).replace("&&", "&").toStdString(), shown[i]);
  }
}

// ---------------------------------------------------------------- presets

struct PresetCase {
  const char* name;
  TRadioButton* TForm_ConfigPanel::*radio;
  TEdit* TForm_ConfigPanel::*edit;  // the rate it fills
  const char* cm;                   // the rate shown in cm/min
  const char* inch;                 // and in inch/min
  const char* rpm;                  // the spindle speed, or nullptr
};
using P = TForm_ConfigPanel;
const PresetCase kPresets[] = {
    {"SoftPlastic", &P::RadioButton15, &P::Edit9, "75.000", "29.528", "24000"},
    {"HardPlastic", &P::RadioButton16, &P::Edit9, "45.000", "17.717", "16500"},
    {"ParticleBoard", &P::RadioButton18, &P::Edit9, "60.000", "23.622", "24000"},
    {"HardWood", &P::RadioButton55, &P::Edit9, "45.000", "17.717", "18000"},
    {"Aluminum", &P::RadioButton17, &P::Edit9, "6.000", "2.362", "7500"},
    {"Steel", &P::RadioButton23, &P::Edit9, "6.000", "2.362", "3500"},
    {"SoftPlasticDown", &P::RadioButton15, &P::Edit10, "30.000", "11.811", nullptr},
    {"HardPlasticDown", &P::RadioButton16, &P::Edit10, "24.000", "9.449", nullptr},
    {"ParticleBoardDown", &P::RadioButton18, &P::Edit10, "30.000", "11.811", nullptr},
    {"HardWoodDown", &P::RadioButton55, &P::Edit10, "21.000", "8.268", nullptr},
    {"AluminumDown", &P::RadioButton17, &P::Edit10, "12.000", "4.724", nullptr},
    {"SteelDown", &P::RadioButton23, &P::Edit10, "3.000", "1.181", nullptr},
    {"StepperXYZ", &P::RadioButton24, &P::Edit8, "90.000", "35.433", nullptr},
    {"StepperXYServoZ", &P::RadioButton43, &P::Edit8, "90.000", "35.433", nullptr},
    {"ServoXYStepperZ", &P::RadioButton25, &P::Edit8, "90.000", "35.433", nullptr},
    {"ServoXYZ", &P::RadioButton44, &P::Edit8, "240.000", "94.488", nullptr},
};

class PresetTest : public ConfigPanelTest, public ::testing::WithParamInterface<std::tuple<PresetCase, bool>> {};

TEST_P(PresetTest, FillsItsRateInTheWindowsUnitAndAppliesNothing) {
  const auto& [c, inches] = GetParam();
  Open();
  if (inches) ShowInches();
  W().PageControl1->SetActivePageIndex(6);
  const std::string before = SettingsText();
  (W().*c.radio)->SetChecked(true);
  TEdit* edit = W().*c.edit;
  EXPECT_EQ(edit->Text(), inches ? c.inch : c.cm);
  EXPECT_TRUE(edit->Enabled());
  if (c.rpm) {
    EXPECT_EQ(W().Edit11->Text(), c.rpm);
  }
  EXPECT_FALSE(W().Applied());
  EXPECT_FALSE(W().Image1->Picture.Empty() && W().Image2->Picture.Empty());
  // Nothing reaches the settings before APPLY.
  EXPECT_EQ(SettingsText(), before);
}

INSTANTIATE_TEST_SUITE_P(Presets, PresetTest, ::testing::Combine(::testing::ValuesIn(kPresets), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_Inch" : "_Cm");
                         });

struct ControllerCase {
  const char* name;
  TRadioButton* TForm_ConfigPanel::*radio;
  bool inController, invert, feed, g61, shortStyle, numbers, sameLine;
  bool picture;
};
const ControllerCase kControllers[] = {
    {"EMC2", &P::RadioButton12, false, true, true, true, true, false, false, true},
    {"MAXNC", &P::RadioButton49, false, true, true, false, true, true, true, true},
    {"Elu860", &P::RadioButton47, true, true, false, true, false, false, false, true},
    {"Mach3", &P::RadioButton11, false, true, true, true, false, true, true, true},
    {"Mach4", &P::RadioButton48, false, true, true, true, false, true, true, true},
    {"Fanuc", &P::RadioButton14, false, true, true, true, false, true, true, true},
    {"Haas", &P::RadioButton45, false, true, true, true, false, true, true, true},
    {"Mazak", &P::RadioButton52, false, true, true, true, false, true, true, true},
    {"TorchMate", &P::RadioButton13, false, true, true, false, false, false, false, false},
    {"FlashCut", &P::RadioButton50, false, true, true, true, false, true, true, false},
    {"DeskCNC", &P::RadioButton53, false, true, true, false, true, true, false, false},
    {"TurboCNC", &P::RadioButton54, false, true, true, false, false, false, false, false},
    {"USBCNC", &P::RadioButton51, false, true, true, true, true, true, false, false},
};

class ControllerTest : public ConfigPanelTest, public ::testing::WithParamInterface<ControllerCase> {};

TEST_P(ControllerTest, SetsTheGCodeOptionsOfItsRow) {
  const ControllerCase& c = GetParam();
  Open();
  W().PageControl1->SetActivePageIndex(6);
  (W().*c.radio)->SetChecked(true);
  TForm_ConfigPanel& w = W();
  for (TCheckBox* box : {w.CheckBox13, w.CheckBox14, w.CheckBox15}) EXPECT_EQ(box->Checked(), c.inController);
  EXPECT_EQ(w.Edit9->Enabled(), !c.inController);
  EXPECT_EQ(w.CheckBox4->Checked(), c.invert);
  EXPECT_EQ(w.CheckBox5->Checked(), c.feed);
  EXPECT_EQ(w.CheckBox12->Checked(), c.g61);
  EXPECT_EQ(w.RadioButton19->Checked(), c.shortStyle);
  EXPECT_EQ(w.RadioButton20->Checked(), !c.shortStyle);
  EXPECT_EQ(w.CheckBox9->Checked(), c.numbers);
  EXPECT_EQ(w.CheckBox10->Checked(), c.sameLine);
  EXPECT_EQ(w.Image3->Picture.Empty(), !c.picture);
  EXPECT_TRUE((w.*c.radio)->Checked());
  EXPECT_FALSE(w.Applied());
}

INSTANTIATE_TEST_SUITE_P(Controllers, ControllerTest, ::testing::ValuesIn(kControllers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigPanelTest, Elu860SwitchesAnInchWindowToCentimetres) {
  Open();
  ShowInches();
  W().PageControl1->SetActivePageIndex(6);
  Ui().ExpectMessage("converted to Metric SI Unit (cm)");
  W().RadioButton47->SetChecked(true);
  EXPECT_TRUE(W().RadioButton5->Checked());
  EXPECT_EQ(W().Label18->Caption(), "Rate   (cm/min):");
  EXPECT_EQ(W().Edit8->Text(), "");
  EXPECT_FALSE(W().Edit8->Enabled());
}

TEST_F(ConfigPanelTest, AMissingPictureLeavesAnEmptyFrameAndThePresetStillApplies) {
  std::filesystem::remove(dir_.file("config_mat_steel.bmp"));
  Open();
  W().PageControl1->SetActivePageIndex(6);
  W().RadioButton23->SetChecked(true);
  EXPECT_TRUE(W().Image1->Picture.Empty());
  EXPECT_EQ(W().Edit9->Text(), "6.000");
  EXPECT_EQ(W().Edit11->Text(), "3500");
}

TEST_F(ConfigPanelTest, EditingAnotherPageClearsThePresetsButKeepsTheirValues) {
  Open();
  W().PageControl1->SetActivePageIndex(6);
  W().RadioButton15->SetChecked(true);
  W().RadioButton44->SetChecked(true);
  W().PageControl1->SetActivePageIndex(2);
  W().Edit7->SetText("1.5");
  EXPECT_FALSE(W().RadioButton15->Checked());
  EXPECT_FALSE(W().RadioButton44->Checked());
  EXPECT_TRUE(W().Image1->Picture.Empty());
  EXPECT_TRUE(W().Image2->Picture.Empty());
  EXPECT_EQ(W().Edit9->Text(), "75.000");
  EXPECT_EQ(W().Edit8->Text(), "240.000");
}

// ---------------------------------------------------------------- APPLY

struct InvalidCase {
  const char* name;
  TEdit* TForm_ConfigPanel::*edit;
  const char* text;
  bool finishMessage;
};
const InvalidCase kInvalid[] = {
    {"EmptyHeight", &P::EditHeight, "", false},
    {"SpindleTooFast", &P::Edit11, "2000000", false},
    {"NotANumber", &P::Edit12, "abc", false},
    {"ParabolaStepTooSmall", &P::Edit17, "0.005", false},
    {"FinishBelowRoughing", &P::Edit2, "0.2", true},
    {"DrillTooWide", &P::Edit3, "30", false},
    {"EmptyRate", &P::Edit9, "", false},
    {"WheelStepZero", &P::Edit13, "0", false},
};

class InvalidApplyTest : public ConfigPanelTest, public ::testing::WithParamInterface<InvalidCase> {};

// A half-applied configuration was possible when APPLY stopped at the first
// bad entry; now one bad entry keeps every setting.
TEST_P(InvalidApplyTest, ChangesNoSettingAndMarksTheField) {
  const InvalidCase& c = GetParam();
  Open();
  TForm_ConfigPanel& w = W();
  // Valid changes elsewhere that must not be taken either.
  w.RadioButton2->SetChecked(true);
  w.CheckBox6->SetChecked(false);
  w.CheckBox7->SetChecked(false);
  w.EditWidth->SetText("40");
  w.CheckBox1->SetChecked(false);
  w.CheckBox8->SetChecked(false);
  w.Edit6->SetText("0.3");
  w.RadioButton8->SetChecked(true);
  w.CheckBox14->SetChecked(false);
  w.Edit9->SetText("100");
  w.Edit16->SetText("12");
  w.RadioButton34->SetChecked(true);
  w.CheckBox4->SetChecked(true);
  (w.*c.edit)->SetText(c.text);

  const std::string before = SettingsText();
  const int width = Main().WorkWidthPixels;
  if (c.finishMessage) Ui().ExpectMessageBox(IDOK, "must be greater");
  Ui().ExpectMessageBox(IDOK, "invalid entry or out of range value");
  w.Button2->Click();

  EXPECT_EQ(SettingsText(), before);
  EXPECT_EQ(Main().LanguageIndex, 0);
  EXPECT_EQ(Main().WorkWidthPixels, width);
  EXPECT_EQ((w.*c.edit)->Color(), clRed);
  EXPECT_EQ(w.Edit16->Color(), clWindow);
  EXPECT_FALSE(w.Applied());
  EXPECT_TRUE(w.Saved());
}

INSTANTIATE_TEST_SUITE_P(Entries, InvalidApplyTest, ::testing::ValuesIn(kInvalid),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigPanelTest, ApplyWithAllValidEntriesReachesTheMainWindow) {
  Open();
  TForm_ConfigPanel& w = W();
  w.CheckBox6->SetChecked(false);
  w.CheckBox7->SetChecked(false);
  w.EditWidth->SetText("100");
  w.EditHeight->SetText("50");
  w.CheckBox3->SetChecked(false);
  w.Edit5->SetText("0.2");
  w.CheckBox2->SetChecked(false);
  w.Edit4->SetText("0.8");
  w.CheckBox8->SetChecked(false);
  w.Edit6->SetText("0.1");
  w.CheckBox1->SetChecked(false);
  w.Edit2->SetText("0.6");
  w.RadioButton8->SetChecked(true);
  w.Edit3->SetText("0.635");
  w.RadioButton6->SetChecked(true);
  w.Edit7->SetText("1.5");
  w.Edit11->SetText("150.9");
  w.RadioButton22->SetChecked(true);
  w.CheckBox13->SetChecked(false);
  w.Edit8->SetText("240");
  w.CheckBox14->SetChecked(false);
  w.Edit9->SetText("75");
  w.CheckBox15->SetChecked(false);
  w.Edit10->SetText("30");
  for (TCheckBox* box : {w.CheckBox4, w.CheckBox5, w.CheckBox10, w.CheckBox11}) box->SetChecked(true);
  w.CheckBox12->SetChecked(false);
  w.CheckBox9->SetChecked(false);
  w.RadioButton19->SetChecked(true);
  w.Edit12->SetText("0.05");
  w.Edit17->SetText("0.1");
  w.Edit14->SetText("3");
  w.Edit15->SetText("1.2");
  w.Edit16->SetText("25");
  w.Edit13->SetText("250");
  w.RadioButton37->SetChecked(true);
  w.RadioButton41->SetChecked(true);
  w.RadioButton28->SetChecked(true);
  w.RadioButton32->SetChecked(true);
  w.Button2->Click();

  TForm_Nembrix& m = Main();
  EXPECT_TRUE(w.Applied());
  EXPECT_FALSE(w.Saved());
  EXPECT_EQ(m.WorkWidth, 100);
  EXPECT_EQ(m.WorkHeight, 50);
  EXPECT_EQ(m.WorkWidthPixels, 2000);
  EXPECT_TRUE(m.WorkCustom2->Checked());
  EXPECT_EQ(m.WorkCustom2->Caption(), "Custom : 100.0cmx50.0cm");
  EXPECT_EQ(m.DepthOfSingleCut, 0.2);
  EXPECT_EQ(m.MaterialSingleCutDepths[3], 0.2);
  EXPECT_EQ(m.DepthOfCut, 0.8);
  EXPECT_TRUE(m.DepthofCut1->Checked());
  EXPECT_EQ(m.DepthofCut1->Caption(), "Depth of Cut : Custom 0.80cm");
  EXPECT_EQ(m.DepthOfSingleCutFinish, 0.1);
  EXPECT_EQ(m.FinishDepthOfCut, 0.6);
  EXPECT_EQ(m.DrillDiameter, 0.635);
  EXPECT_TRUE(m.DrillCustom1->Checked());
  EXPECT_EQ(m.RoutPenWidth, 13);
  EXPECT_EQ(m.FirstRoutLocation, 1);
  EXPECT_EQ(m.Clearance, 1.5);
  EXPECT_EQ(m.SpindleRpm, 150);
  EXPECT_EQ(m.ZOriginAtSurface, 1);
  EXPECT_EQ(m.RapidMoveRate, 240);
  EXPECT_EQ(m.CuttingMoveRate, 75);
  EXPECT_EQ(m.DownCutRate, 30);
  EXPECT_EQ(m.InvertXY, 1);
  EXPECT_EQ(m.IssueFeedRate, 1);
  EXPECT_EQ(m.IssueG61G64, 0);
  EXPECT_EQ(m.ShortGCodeStyle, 1);
  EXPECT_EQ(m.IssueLineNumbers, 0);
  EXPECT_EQ(m.FeedOnSameLine, 1);
  EXPECT_EQ(m.PeckDrilling, 1);
  EXPECT_EQ(m.EllipseDeltaDegrees, 0.1);
  EXPECT_EQ(w.Edit12->Text(), "0.1");
  EXPECT_EQ(m.ParabolaDeltaX, 567);  // 0.1 cm in machine units
  EXPECT_EQ(m.CanvasTraceWidthCoefficient, 1.0);
  EXPECT_EQ(w.Edit14->Text(), "1.0");
  EXPECT_EQ(m.PrintTraceWidthCoefficient, 1.2);
  EXPECT_EQ(m.ArrowLength, 8);
  EXPECT_EQ(m.WheelScrollIncrement, 100);
  EXPECT_EQ(w.Edit13->Text(), "100");
  EXPECT_EQ(m.CanvasDrawingColor, 4);
  EXPECT_EQ(m.CanvasBackgroundColor, 3);
  EXPECT_EQ(m.PrintColor, 3);
  EXPECT_EQ(m.PrintFileName, 0);
  for (TEdit* e : {w.EditWidth, w.Edit3, w.Edit11}) EXPECT_EQ(e->Color(), clWindow);
}

TEST_F(ConfigPanelTest, ApplyInInchesSwitchesTheProgramAndTakesTypedInches) {
  Open();
  ShowInches();
  TForm_ConfigPanel& w = W();
  EXPECT_EQ(w.EditWidth->Text(), "23.1");
  EXPECT_TRUE(Converter.MetricUnits == 1);
  w.PageControl1->SetActivePageIndex(6);
  w.RadioButton15->SetChecked(true);
  w.Button2->Click();
  TForm_Nembrix& m = Main();
  EXPECT_EQ(Converter.ImperialUnits, 1);
  EXPECT_TRUE(m.Imperial1->Checked());
  EXPECT_NEAR(m.CuttingMoveRate, 29.528 * 2.54, 1e-9);
  // Both defaults ticked: the large preset in inches, drawn at its size in cm.
  EXPECT_EQ(m.WorkWidth, 23.125);
  EXPECT_EQ(m.WorkHeight, 15.125);
  EXPECT_EQ(m.WorkWidthPixels, int(23.125 * 2.54 * m.PixelsPerCm));
  EXPECT_TRUE(m.Work24x32->Checked());
}

// The ellipse step reads the same in the ellipse note and in the window's box
// the note points to: the step the ellipse is drawn with, in the user's unit,
// and APPLY with the box untouched keeps it to the machine unit. For the 100
// units in force (0.0176 cm) the note said 0.0180 cm and the box 0.0500.
TEST_F(ConfigPanelTest, TheEllipseStepReadsTheSameInTheNoteAndTheBox) {
  TForm_Nembrix& m = Main();
  const struct {
    int32_t units;
    bool imperial;
    const char* shown;
  } cases[] = {{100, false, "0.0176"}, {101, false, "0.0178"}, {567, false, "0.1000"},
               {100, true, "0.00694"}, {101, true, "0.00701"}, {1440, true, "0.10000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.units) + (c.imperial ? " in inches" : " in cm"));
    if (c.imperial) m.imperialfunc();
    else m.metricfunc();
    m.ParabolaDeltaX = c.units;
    m.EllipseStepNoteShown = 0;
    Ui().ExpectMessage(std::string("The ellipse step size was set to : ") + c.shown + (c.imperial ? "inch" : "cm"));
    m.Ellipse1->Click();
    int escape = 27;
    m.EscKeyPressfunc(escape);
    Open();
    EXPECT_EQ(W().Edit17->Text(), c.shown);
    W().Button2->Click();
    EXPECT_EQ(m.ParabolaDeltaX, c.units);
    W().Hide();
    m.SetEnabled(true);
  }
  m.EllipseStepNoteShown = 0;
}

// ---------------------------------------------------------------- SAVE and restart

TEST_F(ConfigPanelTest, SaveThenRestartReadsTheSameSettings) {
  writeFile(dir_.file("cost.txt"), kCost);
  // An unchanged configuration is written byte for byte as the writer gives it,
  // and written again identically after a restart.
  Open();
  W().Button1->Click();
  EXPECT_FALSE(W().Visible());
  EXPECT_TRUE(W().Saved());
  const std::string first = SavedFile();
  EXPECT_EQ(first, SettingsText());
  Main().Initialize(&Main());
  Open();
  W().Button1->Click();
  EXPECT_EQ(SavedFile(), first);

  // Changed settings, in inches, come back after a restart.
  Open();
  ShowInches();
  W().CheckBox2->SetChecked(false);
  W().Edit4->SetText("0.25");
  W().RadioButton9->SetChecked(true);
  W().Edit11->SetText("-24000");
  W().CheckBox14->SetChecked(false);
  W().Edit9->SetText("10");
  W().Button2->Click();
  W().Button1->Click();
  const std::string saved = SavedFile();
  const SettingFields applied = Main();
  // A fresh start: the constructor's settings and work area, in cm.
  static_cast<SettingFields&>(Main()) = SettingFields{};
  Main().WorkWidth = 58.7;
  Main().WorkHeight = 38.4;
  Converter.MetricUnits = 1;
  Converter.ImperialUnits = 0;
  Main().Initialize(&Main());
  TForm_Nembrix& m = Main();
  EXPECT_EQ(Converter.ImperialUnits, 1);
  EXPECT_NEAR(m.DepthOfCut, applied.DepthOfCut, 1e-6);
  EXPECT_EQ(m.DrillDiameter, 0.47625);
  EXPECT_EQ(m.SpindleRpm, -24000);
  EXPECT_NEAR(m.CuttingMoveRate, 25.4, 1e-5);
  EXPECT_EQ(m.LinkDepthToMaterial, 0);
  EXPECT_EQ(m.DefaultWorkWidth, 1);
  EXPECT_NEAR(m.WorkWidth, 58.7 / 2.54, 1e-9);
  Open();
  W().Button1->Click();
  EXPECT_EQ(SavedFile(), saved);
}

// SAVE closes the window at once, so the file it named was never seen, and
// the window opened again said only "(Current settings were saved.)". Now the
// main window's status line says where the settings went, and the window
// opened again names that file on its saved-state line while it says saved.
TEST_F(ConfigPanelTest, SaveSaysWhereOnTheStatusLineAndTheWindowOpenedAgainNamesTheFile) {
  writeFile(dir_.file("cost.txt"), kCost);
  const std::string file = Main().UserFilePath("config.txt");
  const std::pair<void (TForm_Nembrix::*)(), const char*> languages[] = {
      {&TForm_Nembrix::englishfunc, "Settings saved to "},
      {&TForm_Nembrix::frenchfunc, "Réglages enregistrés dans "},
      {&TForm_Nembrix::spanishfunc, "Ajustes guardados en "}};
  for (const auto& [language, saidBefore] : languages) {
    SCOPED_TRACE(saidBefore);
    (Main().*language)();
    Open();
    W().Button1->Click();
    EXPECT_FALSE(W().Visible());
    EXPECT_EQ(Main().StaticText4->Caption(), saidBefore + file);
    EXPECT_EQ(SavedFile(), SettingsText());

    Open();
    EXPECT_TRUE(W().Saved());
    const std::string line = W().Label35->Caption();
    EXPECT_EQ(line.rfind("(Current settings were saved.)  ", 0), 0u) << line;
    // The file whole where the line has room for it, else its end.
    EXPECT_EQ(file.substr(file.size() - 10), "config.txt");
    EXPECT_EQ(line.substr(line.size() - 10), "config.txt");
    EXPECT_NE(file.find(line.substr(line.find("  ") + 2).substr(3)), std::string::npos) << line;
    EXPECT_EQ(W().Label35->Hint(), file);
    W().Close();
  }
  Main().englishfunc();
}

// The saved state said "(Current settings were saved.)" after a change made
// through the Machine menu or the Input Parameters box (or the Units or
// Language menu), though the settings file held the old value and a restart
// lost the change. It now says saved
// only when the settings in force are those the next start reads: the
// installed defaults, then the user's own file once SAVE has written it. Each
// change from a start, then SAVE, then a restart; a change taken back is saved.
TEST_F(ConfigPanelTest, TheSavedStateSaysSavedOnlyWhenTheNextStartReadsTheSettingsInForce) {
  TForm_Nembrix& m = Main();
  writeFile(dir_.file("cost.txt"), kCost);
  writeFile(dir_.file("config.txt"), readFile(savedFolder_ + "/config.txt"));
  const byte noticeShown = m.FinishCycleNoticeShown;
  m.FinishCycleNoticeShown = 1;
  auto type = [](const char* first, const char* second) {
    TForm_InputParameter& box = *Form_InputParameter;
    box.Edit_X1->SetText(first);
    if (box.Edit_X2->Enabled()) box.Edit_X2->SetText(second);
    box.Butn_Continue->Click();
  };
  auto restart = [&m] {
    static_cast<SettingFields&>(m) = SettingFields{};
    m.WorkWidth = 58.7;
    m.WorkHeight = 38.4;
    Converter.MetricUnits = 1;
    Converter.ImperialUnits = 0;
    m.Initialize(&m);
  };
  // The saved state as the opened window shows it.
  auto savedShown = [this] {
    Open();
    const bool saved = W().Saved();
    // Saved, the line names the file the next start reads after the state.
    if (saved) {
      EXPECT_EQ(W().Label35->Caption().rfind("(Current settings were saved.)  ", 0), 0u) << W().Label35->Caption();
    } else {
      EXPECT_EQ(W().Label35->Caption(), "(Current settings will be saved and applied when the program is started.)");
    }
    W().Close();
    return saved;
  };
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"Machine > the larger drill",
       [&m] {
         Ui().ExpectMessage();  // the advice that comes with the larger drill
         m.DrillDiameter04763cm1->Click();
       }},
      {"Machine > the smaller work area", [&m] { m.Work12x16->Click(); }},
      {"a custom drill in the Input Parameters box", [&] { m.DrillCustom1->Click(), type("0.25", ""); }},
      {"a custom depth of cut in the Input Parameters box", [&] { m.DepthofCut1->Click(), type("0.3", "0.1"); }},
      {"a custom work area in the Input Parameters box", [&] { m.WorkCustom2->Click(), type("50", "30"); }},
      {"Units > Imperial", [&m] { m.Imperial1->Click(); }},
      {"Language > French", [&m] { m.French1->Click(); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(m.UserFilePath("config.txt"));
    restart();
    EXPECT_TRUE(savedShown()) << "a start from the installed settings";
    c.make();
    EXPECT_FALSE(savedShown()) << "changed since the start";
    const std::string inForce = SettingsText();
    Open();
    W().Button1->Click();
    EXPECT_EQ(SavedFile(), inForce);
    EXPECT_TRUE(savedShown()) << "after SAVE";
    restart();
    EXPECT_EQ(SettingsText(), inForce);
    EXPECT_TRUE(savedShown()) << "after a restart";
  }
  // Taken back to what the file holds, the settings are saved again.
  Ui().ExpectMessage();
  m.DrillDiameter04763cm1->Click();
  EXPECT_FALSE(savedShown());
  m.BiteDremel181->Click();
  EXPECT_TRUE(savedShown());
  m.FinishCycleNoticeShown = noticeShown;
  m.englishfunc();
}

// SAVE wrote into the installation folder: after an install to a system prefix
// a normal user could not save, and one user's settings changed everyone's.
// Now a person using an installed copy (read-only, as `cmake --install` leaves
// it) saves into their own folder, which the save makes, and finds the
// settings at the next start; another user still starts from the defaults.
TEST_F(ConfigPanelTest, AnInstalledCopySavesIntoTheUsersOwnFolderAndReadsItAtTheNextStart) {
  namespace fs = std::filesystem;
  const std::string installed = dir_.file("prefix/share/nembrix");
  fs::create_directories(installed);
  fs::copy(savedFolder_, installed, fs::copy_options::recursive);
  ReadOnlyTree readOnly(dir_.file("prefix"));
  const auto before = Snapshot(installed);
  ASSERT_EQ(before.count(installed + "/config.txt"), 1u);
  TForm_Nembrix& m = Main();
  m.InstallFolder = installed;
  m.Initialize(&m);
  EXPECT_TRUE(Ui().Calls().empty());
  EXPECT_EQ(m.SpindleRpm, 600);

  Open();
  W().Edit11->SetText("18000");
  W().Button2->Click();
  W().Button1->Click();
  EXPECT_TRUE(Ui().Calls().empty());
  EXPECT_TRUE(W().Saved());
  EXPECT_EQ(SavedFile(), SettingsText());
  EXPECT_EQ(Snapshot(installed), before);

  static_cast<SettingFields&>(m) = SettingFields{};
  m.Initialize(&m);
  EXPECT_EQ(m.SpindleRpm, 18000);

  m.UserFolder = dir_.file("other/.config/nembrix");
  static_cast<SettingFields&>(m) = SettingFields{};
  m.Initialize(&m);
  EXPECT_EQ(m.SpindleRpm, 600);
  EXPECT_EQ(Snapshot(installed), before);
}

// The language chosen in the window is switched to by APPLY, written by SAVE
// and switched to again by the next start.
TEST_F(ConfigPanelTest, TheLanguageChosenComesBackAfterARestart) {
  writeFile(dir_.file("cost.txt"), kCost);
  // The tip a started window shows; the tip line is translated, not reset, by
  // the language switch, and another test may have left a command's tip there.
  Main().StaticText4->SetCaption("TIP : 'select a MENU Command'");
  Open();
  W().RadioButton3->SetChecked(true);
  W().Button2->Click();
  EXPECT_EQ(Main().LanguageIndex, 2);
  EXPECT_EQ(Main().File1->Caption(), "&Archivo");
  W().Button1->Click();
  const std::string saved = SavedFile();
  EXPECT_EQ(saved.substr(0, saved.find_first_of(" \r")), "2");
  Main().englishfunc();
  Main().Initialize(&Main());
  EXPECT_EQ(Main().LanguageIndex, 2);
  EXPECT_EQ(Main().File1->Caption(), "&Archivo");
  EXPECT_EQ(Main().StaticText4->Caption(), "CONSEJO : 'seleccione una orden de MEN\xC3\x9A'");
  Main().englishfunc();
}

// The user's folder cannot be made (a file stands where it would go): the
// failure is reported, naming the file and why, the window closes, and
// nothing goes elsewhere instead.
TEST_F(ConfigPanelTest, AFailedSaveIsReportedAndTheWindowCloses) {
  writeFile(dir_.file("home"), "not a folder");
  Open();
  Ui().ExpectMessageBox(IDOK, "The settings were not saved to " + dir_.file("home/.config/nembrix/config.txt") +
                                  ": a file stands where one of its folders should be.\nA settings file already "
                                  "there is unchanged.");
  W().Button1->Click();
  EXPECT_FALSE(W().Visible());
  EXPECT_TRUE(Main().Enabled());
  EXPECT_EQ(readFile(dir_.file("home")), "not a folder");
  EXPECT_FALSE(std::filesystem::exists(dir_.file("config.txt")));
}

// A SAVE into a folder the user cannot write, or over a folder, said "File
// config.txt not found." although the file was there. Now the box says that
// the settings were not saved and why, naming the file; the old file stays
// whole, nothing is left beside it, and the window still shows the settings
// as not saved. Saved as a user whom the permission bits stop.
TEST_F(ConfigPanelTest, AFailedSaveSaysWhyAndNamesTheFile) {
  namespace fs = std::filesystem;
  const struct {
    const char* what;
    bool readOnlyFolder;  // else a folder stands in the file's place
    const char* why;
  } cases[] = {{"a folder the user cannot write", true, "the folder cannot be written"},
               {"a folder named like the file", false, "a folder has that name"}};
  const std::string folder = Main().UserFolder, file = folder + "/config.txt";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_.file("home"));
    fs::create_directories(folder);
    for (const std::string& f : {dir_.path(), dir_.file("home"), dir_.file("home/.config"), folder})
      GiveToUser(f, 0755);
    if (!PermissionBitsRefuse(folder)) GTEST_SKIP() << "this machine cannot act as an ordinary user";
    const std::string before = "the settings saved before\r\n";
    if (c.readOnlyFolder) {
      writeFile(file, before);
      GiveToUser(file, 0644);
      GiveToUser(folder, 0555);
    } else {
      fs::create_directory(file);
      writeFile(file + "/inside", before);
    }
    Open();
    W().Edit11->SetText("18000");
    W().Button2->Click();
    const std::string says = "The settings were not saved to " + file + ": " + c.why +
                             ".\nA settings file already there is unchanged.";
    Ui().ExpectMessageBox(IDOK, says);
    {
      AsUnprivilegedUser asUser;
      W().Button1->Click();
    }
    const auto boxes = Ui().CallsOf(vcl::UiCall::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, says);
    EXPECT_EQ(boxes[0].caption, "      Warning !");
    EXPECT_EQ(Ui().Beeps(), 1);
    EXPECT_FALSE(W().Visible());
    EXPECT_FALSE(W().Saved());
    EXPECT_EQ(W().Label35->Caption(), "(Current settings will be saved and applied when the program is started.)");
    EXPECT_EQ(readFile(c.readOnlyFolder ? file : file + "/inside"), before);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"config.txt"});
    GiveToUser(folder, 0755);
    Ui().Reset();
  }
}

// The box of a failed SAVE is in the language in force, as its caption is.
TEST_F(ConfigPanelTest, AFailedSaveSaysWhyInTheLanguageInForce) {
  namespace fs = std::filesystem;
  const std::string file = Main().UserFolder + "/config.txt";
  fs::create_directories(file);
  const struct {
    void (TForm_Nembrix::*language)();
    std::string says, caption;
  } cases[] = {
      {&TForm_Nembrix::frenchfunc,
       "Les r\xC3\xA9glages n'ont pas \xC3\xA9t\xC3\xA9 enregistr\xC3\xA9s dans " + file +
           " : un dossier porte ce nom.\nUn fichier de configuration d\xC3\xA9j\xC3\xA0 pr\xC3\xA9sent reste "
           "inchang\xC3\xA9.",
       "      Attention !"},
      {&TForm_Nembrix::spanishfunc,
       "Los ajustes no se guardaron en " + file +
           ": una carpeta tiene ese nombre.\nUn archivo de configuraci\xC3\xB3n ya presente queda sin cambios.",
       "Precauci\xC3\xB3n!"},
  };
  for (const auto& c : cases) {
    (Main().*c.language)();
    Open();
    Ui().ExpectMessageBox(IDOK, c.says);
    W().Button1->Click();
    const auto boxes = Ui().CallsOf(vcl::UiCall::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.says);
    EXPECT_EQ(boxes[0].caption, c.caption);
    Ui().Reset();
  }
  Main().englishfunc();
}

// A user's settings file of mode 000 was passed over silently at the start,
// and SAVE gave the new file the same mode 000, so the next start lost the
// settings again. Now the start says so, SAVE writes a file its owner can read
// and names it, and the next start reads it back without a word.
TEST_F(ConfigPanelTest, ASettingsFileItsOwnerCannotReadIsSavedReadableAndReadAtTheNextStart) {
  namespace fs = std::filesystem;
  writeFile(dir_.file("cost.txt"), kCost);
  TForm_Nembrix& m = Main();
  const std::string folder = m.UserFolder, file = folder + "/config.txt";
  fs::create_directories(folder);
  for (const std::string& f : {dir_.path(), dir_.file("home"), dir_.file("home/.config"), folder}) GiveToUser(f, 0755);
  writeFile(file, SettingsText());
  GiveToUser(file, 0);
  writeFile(dir_.file("config.txt"), SettingsText());
  if (!PermissionBitsRefuse(folder)) GTEST_SKIP() << "this machine cannot act as an ordinary user";

  Ui().ExpectMessageBox(IDOK, "The settings file " + file + " cannot be read: there is no permission to read it.");
  {
    AsUnprivilegedUser asUser;
    m.Initialize(&m);
  }
  EXPECT_TRUE(Ui().AllAnswered());
  Ui().Reset();

  Open();
  W().Edit11->SetText("18000");
  W().Button2->Click();
  {
    AsUnprivilegedUser asUser;
    W().Button1->Click();
  }
  EXPECT_TRUE(W().Saved());
  EXPECT_EQ(W().Label35->Caption(), "(Current settings were saved.)  " + file);
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  static_cast<SettingFields&>(m) = SettingFields{};
  {
    AsUnprivilegedUser asUser;
    m.Initialize(&m);
  }
  EXPECT_TRUE(Ui().Calls().empty());
  EXPECT_EQ(m.SpindleRpm, 18000);
}

// A user's settings file the start passes over (a line without a number) puts
// nothing in force: the window judges the saved state by the installed file
// the start read in its place, not by the file it passed over.
TEST_F(ConfigPanelTest, TheSavedStateWeighsTheFileTheStartReadNotTheOneItPassedOver) {
  TForm_Nembrix& m = Main();
  writeFile(dir_.file("cost.txt"), kCost);
  writeFile(dir_.file("config.txt"), readFile(savedFolder_ + "/config.txt"));
  std::filesystem::create_directories(m.UserFolder);
  m.Work12x16->Click();
  std::string garbage = SettingsText();
  garbage.replace(0, garbage.find_first_of("\r\n"), "none");
  writeFile(m.UserFilePath("config.txt"), garbage);
  // A start: the program's own values, then the file it reads.
  static_cast<SettingFields&>(m) = SettingFields{};
  m.WorkWidth = 58.7;
  m.WorkHeight = 38.4;
  Ui().ExpectMessageBox(IDOK, "is not a number");
  m.Initialize(&m);
  EXPECT_TRUE(Ui().AllAnswered());
  Open();
  EXPECT_TRUE(W().Saved()) << "the installed settings are in force, as the next start reads them";
  W().Close();
  m.Work12x16->Click();
  Open();
  EXPECT_FALSE(W().Saved());
  W().Close();
}

// The file SAVE wrote stands after the saved state; a path too long for the
// line keeps its end, the whole of it in the hint.
TEST_F(ConfigPanelTest, TheSavedStateNamesTheFileWrittenAndKeepsItsEndWhenLong) {
  const std::string deep = dir_.file(std::string(200, 'd') + "/" + std::string(200, 'e') + "/nembrix");
  for (const std::string& folder : {Main().UserFolder, deep}) {
    SCOPED_TRACE(folder.size());
    Main().UserFolder = folder;
    const std::string file = folder + "/config.txt";
    Open();
    W().Button1->Click();
    ASSERT_EQ(readFile(file), SettingsText());
    TLabel& status = *W().Label35;
    const std::string caption = status.Caption();
    EXPECT_EQ(status.Hint(), file);
    EXPECT_LE(status.TextWidth(caption), status.Width());
    if (folder == deep) {
      EXPECT_EQ(caption.rfind("(Current settings were saved.)  ...", 0), 0u) << caption;
      EXPECT_EQ(caption.substr(caption.size() - 20), file.substr(file.size() - 20));
    } else {
      EXPECT_EQ(caption, "(Current settings were saved.)  " + file);
    }
  }
}

// ---------------------------------------------------------------- unit captions

TEST_F(ConfigPanelTest, TheUnitSwitchWritesEveryWindowsUnitCaptionsAndTheWorkAreaInPixels) {
  TForm_Nembrix& m = Main();
  m.imperialfunc();
  EXPECT_EQ(Form_LineParameters->Lbl_X->Caption(), "X(in):");
  EXPECT_EQ(Form_LineParameters->Label2->Caption(), "Y(in):");
  EXPECT_EQ(Form_LineParameters->Label4->Caption(), "Length(in)");
  EXPECT_EQ(Form_CircleParameters->Lbl_Radius->Caption(), "Radius(in):");
  EXPECT_EQ(Form_ManualPageSetup->MetricSelect->Text(), "in");
  EXPECT_EQ(W().Label14->Caption(), "Height  (in):");
  EXPECT_EQ(W().RadioButton7->Caption(), "0.125\"");
  // 58.7 cm at 50/2.54 pixels per cm.
  EXPECT_EQ(m.WorkWidthPixels, 1155);
  m.metricfunc();
  EXPECT_EQ(Form_CircleParameters->Lbl2_Y->Caption(), "Y(cm):");
  EXPECT_EQ(Form_ManualPageSetup->MetricSelect->Text(), "cm");
  EXPECT_EQ(W().RadioButton9->Caption(), "0.4763cm");
  EXPECT_EQ(m.WorkWidthPixels, 1174);
}

}  // namespace
}  // namespace nembrix::testing
