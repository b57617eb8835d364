// Start-up on the first show: the settings file (the user's own, else the
// installed one) and the installed price file, the missing-file messages, the
// unit read-out and the Machine menu.
#include <filesystem>
#include <string>
#include <vector>

#include "model/NembrixAttributeClass.h"
#include "model/core/convcl.h"
#include "settings/core/config_file.h"
#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

using settingsfile::UnitFlags;

const char* const kCost = "7 0.001 0.002 0.003 0.04 1 2 3 1.1 2.2 3.3 4.4 5.5\r\n";

// A config.txt: the defaults as the writer writes them, some lines replaced.
std::string ConfigWith(std::initializer_list<std::pair<int, std::string>> changes) {
  return withLines(settingsfile::WriteConfigText(NembrixFields{}, UnitFlags{}), changes);
}

class StartupTest : public NembrixTest {
 protected:
  void SetUp() override {
    savedFolder_ = Main().InstallFolder;
    Reset();
  }
  // The constructor's settings, units and ticks, as a fresh start has them.
  void Reset() {
    NembrixTest::SetUp();
    TForm_Nembrix& m = Main();
    m.InstallFolder = dir_.path();
    // A user who never saved settings: no folder of their own yet.
    m.UserFolder = dir_.file("home/.config/nembrix");
    static_cast<SettingFields&>(m) = SettingFields{};
    static_cast<AppearanceFields&>(m) = AppearanceFields{};
    static_cast<CostFields&>(m) = CostFields{};
    m.WorkWidth = 58.7;
    m.WorkHeight = 38.4;
    m.ZoomFactor = 1.0;
    m.GridSpacing = 10;
    Converter.MetricUnits = 1;
    Converter.ImperialUnits = 0;
    m.englishfunc();
    m.BiteDremel181->SetChecked(true);
    m.DrillDiameter04763cm1->SetChecked(false);
    m.DrillCustom1->SetChecked(false);
    m.DepthofCut500cm1->SetChecked(true);
    m.DepthofCut1->SetChecked(false);
  }
  void TearDown() override {
    Main().InstallFolder = savedFolder_;
    Main().metricfunc();
    NembrixTest::TearDown();
  }
  // Starts with these files in the installation folder (null: missing).
  void Start(const char* config, const char* cost = kCost) {
    if (config) writeFile(dir_.file("config.txt"), config);
    if (cost) writeFile(dir_.file("cost.txt"), cost);
    Main().Initialize(&Main());
  }
  void Start(const std::string& config, const char* cost = kCost) { Start(config.c_str(), cost); }

  TempDir dir_;
  std::string savedFolder_;
};

TEST_F(StartupTest, MissingFilesAreReportedInOrderAndTheDefaultsStay) {
  Ui().ExpectMessageBox(IDOK, "File config.txt not found.");
  Ui().ExpectMessageBox(IDOK, "File cost.txt not found.");
  FocusReturnRequest = 0;
  Start(nullptr, nullptr);

  auto boxes = Ui().CallsOf(vcl::UiCall::MessageBox);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "File config.txt not found.");
  EXPECT_EQ(boxes[1].text, "File cost.txt not found.");
  EXPECT_EQ(boxes[0].caption, "      Warning !");
  EXPECT_EQ(boxes[1].caption, "      Warning !");
  EXPECT_EQ(Ui().Beeps(), 2);
  EXPECT_EQ(FocusReturnRequest, 1);

  TForm_Nembrix& m = Main();
  EXPECT_TRUE(m.Metric1->Checked());
  EXPECT_FALSE(m.Imperial1->Checked());
  EXPECT_TRUE(m.English1->Checked());
  EXPECT_TRUE(m.Work24x32->Checked());
  EXPECT_FALSE(m.WorkCustom2->Checked());
  EXPECT_EQ(m.Work24x32->Caption(), "Work : 60.6cmx40.3cm");
  EXPECT_EQ(m.Grid1->Caption(), "Grid = 0.5cm");
  EXPECT_EQ(m.WorkWidthPixels, 1174);
  EXPECT_EQ(m.WorkHeightPixels, 768);
  EXPECT_EQ(m.CostFileFirstInt, -1);
  EXPECT_EQ(m.CostTable[3], 0.03);
  EXPECT_EQ(m.DrillDiameter, 0.3175);
}

// A folder in the file's place, or no installation folder at all, is reported
// like a missing file; the current folder is never searched.
TEST_F(StartupTest, UnreadableFilesAreReportedLikeMissingOnes) {
  const char* cases[] = {"folders named like the files", "no installation folder"};
  for (const char* what : cases) {
    SCOPED_TRACE(what);
    Reset();
    if (what == cases[0]) {
      std::filesystem::create_directories(dir_.file("config.txt"));
      std::filesystem::create_directories(dir_.file("cost.txt"));
    } else {
      Main().InstallFolder.clear();
    }
    Ui().ExpectMessageBox(IDOK, "File config.txt not found.");
    Ui().ExpectMessageBox(IDOK, "File cost.txt not found.");
    Main().Initialize(&Main());
    EXPECT_TRUE(Ui().AllAnswered());
    EXPECT_EQ(Ui().Beeps(), 2);
    EXPECT_TRUE(Main().Work24x32->Checked());
  }
}

// The settings a user saved are read instead of the installed defaults; a
// user with no file of their own, or a folder in its place, starts from the
// installed ones.
TEST_F(StartupTest, TheUsersOwnSettingsFileComesBeforeTheInstalledOne) {
  const std::string user = Main().UserFolder;
  const struct {
    const char* what;
    const char* userFile;  // null: none; empty: a folder in its place
    int32_t spindle;
  } cases[] = {{"the user's file", "1234", 1234}, {"no file of the user's", nullptr, 600},
               {"a folder in its place", "", 600}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    std::filesystem::remove_all(dir_.file("home"));
    std::filesystem::create_directories(user);
    if (c.userFile && *c.userFile) writeFile(user + "/config.txt", ConfigWith({{18, c.userFile}}));
    if (c.userFile && !*c.userFile) std::filesystem::create_directories(user + "/config.txt");
    Start(ConfigWith({{18, "600"}}));
    EXPECT_TRUE(Ui().Calls().empty());
    EXPECT_EQ(Main().SpindleRpm, c.spindle);
  }
}

TEST_F(StartupTest, ShippedFilesStartQuietlyInCentimetres) {
  Start(readFile(std::string(NEMBRIX_FIXTURES_DIR) + "/../../resources/data/config.txt"),
        readFile(std::string(NEMBRIX_FIXTURES_DIR) + "/../../resources/data/cost.txt").c_str());
  TForm_Nembrix& m = Main();
  EXPECT_TRUE(Ui().Calls().empty());
  EXPECT_TRUE(m.Metric1->Checked());
  EXPECT_TRUE(m.Work24x32->Checked());
  EXPECT_TRUE(m.BiteDremel181->Checked());
  EXPECT_EQ(m.RoutPenWidth, 5);
  EXPECT_EQ(m.Export1->Caption(), "&Export '.rs' and G-Code '.nc' for CNC Milling");
  EXPECT_EQ(m.Export2->Caption(), "E&xport '.rs' and G-Code '.nc' for CNC Lathe");
  EXPECT_EQ(m.ScrollBar1->Max(), m.ClientWidth() - 48);
  EXPECT_EQ(m.ScrollBar2->Max(), m.ClientHeight() - 64);
  EXPECT_FALSE(m.Nearest->Enabled());
  EXPECT_FALSE(m.Intersection->Enabled());
}

TEST_F(StartupTest, ImperialSettingsShowInches) {
  Start(ConfigWith({{1, "1"}, {29, "15.0"}, {30, "8.75"}}));
  TForm_Nembrix& m = Main();
  EXPECT_TRUE(m.Imperial1->Checked());
  EXPECT_FALSE(m.Metric1->Checked());
  EXPECT_EQ(Converter.ImperialUnits, 1);
  EXPECT_NEAR(Converter.UnitsPerPixel, 288.0, 1e-6);
  // 15 x 8.75 inch is the area the small preset sets in inches: its entry is
  // ticked, not Custom.
  EXPECT_FALSE(m.WorkCustom2->Checked());
  EXPECT_TRUE(m.Work12x16->Checked());
  EXPECT_EQ(m.WorkCustom2->Caption(), "Work : Custom");
  EXPECT_EQ(m.Work12x16->Caption(), "Work : 15.750\"x9.500\"");
  EXPECT_EQ(m.BiteDremel181->Caption(), "Drill Diameter : 0.125\"");
  EXPECT_EQ(m.DepthofCut500cm1->Caption(), "&Depth of Cut : 0.157\"");
  EXPECT_EQ(m.Grid1->Caption(), "Grid = 0.2\"");
  EXPECT_EQ(m.WorkWidthPixels, 750);
  EXPECT_EQ(m.WorkHeightPixels, 437);
  moveTo(200, 150);
  EXPECT_EQ(m.StaticText2->Caption().rfind("IMPERIAL [inchs] : ", 0), 0u) << m.StaticText2->Caption();
}

struct PresetCase {
  const char* what;
  const char* unit;
  const char* width;
  const char* height;
  int ticked;  // 0 Work12x16, 1 Work24x32, 2 WorkCustom2
};

TEST_F(StartupTest, WorkAreaTicksItsPresetInEitherUnit) {
  const PresetCase cases[] = {
      {"small preset", "0", "38.1", "22.2", 0},
      {"large preset as the window writes it", "0", "58.700000", "38.400000", 1},
      {"default area", "0", "-1", "-1", 1},
      {"default area in inches", "1", "-1", "-1", 1},
      {"just past the tolerance", "0", "38.1000015", "22.2", 2},
      {"just within the tolerance", "0", "38.1000005", "22.2", 0},
      // The small preset's area in inches (38.1 x 22.225 cm).
      {"15 x 8.75 inch", "1", "15.0", "8.75", 0},
      {"15 x 8.8 inch", "1", "15.0", "8.8", 2},
  };
  TForm_Nembrix& m = Main();
  for (const PresetCase& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    Start(ConfigWith({{1, c.unit}, {29, c.width}, {30, c.height}}));
    EXPECT_EQ(m.Work12x16->Checked(), c.ticked == 0);
    EXPECT_EQ(m.Work24x32->Checked(), c.ticked == 1);
    EXPECT_EQ(m.WorkCustom2->Checked(), c.ticked == 2);
    // The custom entry names a size only while one is in force.
    if (c.ticked != 2) {
      EXPECT_EQ(m.WorkCustom2->Caption(), "Work : Custom");
    }
  }
}

struct CustomCase {
  const char* unit;
  const char* drill;
  const char* depth;
  const char* drillCaption;
  const char* depthCaption;
};

TEST_F(StartupTest, CustomDrillAndDepthShowTheirValueInTheUnit) {
  const CustomCase cases[] = {
      {"0", "0.635", "0.5", "Drill Diameter : Custom 0.6350cm", "Depth of Cut : Custom 0.50cm"},
      {"1", "0.25", "0.2", "Drill Diameter : Custom 0.250\"", "Depth of Cut : Custom 0.200\""},
  };
  TForm_Nembrix& m = Main();
  for (const CustomCase& c : cases) {
    SCOPED_TRACE(c.drillCaption);
    Reset();
    Start(ConfigWith({{1, c.unit}, {4, c.drill}, {6, c.depth}}));
    EXPECT_TRUE(m.DrillCustom1->Checked());
    EXPECT_FALSE(m.BiteDremel181->Checked());
    EXPECT_TRUE(m.DepthofCut1->Checked());
    EXPECT_FALSE(m.DepthofCut500cm1->Checked());
    EXPECT_EQ(m.DrillCustom1->Caption(), c.drillCaption);
    EXPECT_EQ(m.DepthofCut1->Caption(), c.depthCaption);
    EXPECT_EQ(m.RoutPenWidth, 13);
  }
}

TEST_F(StartupTest, LargeDrillPresetTicksItsItem) {
  Start(ConfigWith({{1, "1"}, {4, "0.187500"}}));
  TForm_Nembrix& m = Main();
  EXPECT_TRUE(m.DrillDiameter04763cm1->Checked());
  EXPECT_FALSE(m.BiteDremel181->Checked());
  EXPECT_FALSE(m.DrillCustom1->Checked());
  EXPECT_EQ(m.DrillCustom1->Caption(), "Drill Diameter : Custom");
  EXPECT_EQ(m.RoutPenWidth, 9);
}

TEST_F(StartupTest, LanguageLineTicksTheLanguage) {
  const std::pair<const char*, int> cases[] = {{"1", 1}, {"2", 2}, {"0", 0}, {"7", 0}};
  TForm_Nembrix& m = Main();
  for (const auto& [line, index] : cases) {
    SCOPED_TRACE(line);
    Reset();
    Start(ConfigWith({{0, line}}));
    EXPECT_EQ(m.LanguageIndex, index);
    EXPECT_EQ(m.French1->Checked(), index == 1);
    EXPECT_EQ(m.Spanish1->Checked(), index == 2);
  }
}

TEST_F(StartupTest, PricesComeFromTheCostFile) {
  Start(ConfigWith({}));
  TForm_Nembrix& m = Main();
  EXPECT_EQ(m.CostFileFirstInt, 7);
  EXPECT_EQ(m.CostTable[0], 0.001);
  EXPECT_EQ(m.CostTable[11], 5.5);
}

TEST_F(StartupTest, EmptyCostFileSetsNothingAndSaysNothing) {
  Start(ConfigWith({}), "");
  EXPECT_TRUE(Ui().Calls().empty());
  EXPECT_EQ(Main().CostFileFirstInt, -1);
  EXPECT_EQ(Main().CostTable[10], 10.0);
}

TEST_F(StartupTest, UnitsMenuRunsTheSwitch) {
  Start(ConfigWith({}));
  TForm_Nembrix& m = Main();
  m.Imperial1->Click();
  EXPECT_TRUE(m.Imperial1->Checked());
  EXPECT_NEAR(m.WorkWidth, 58.7 / 2.54, 1e-12);
  m.Metric1->Click();
  EXPECT_TRUE(m.Metric1->Checked());
  EXPECT_NEAR(m.WorkWidth, 58.7, 1e-12);
}

}  // namespace
}  // namespace nembrix::testing
