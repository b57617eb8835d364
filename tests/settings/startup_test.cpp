// Start-up on the first show: the settings file (the user's own, else the
// installed one) and the installed price file, the missing-file messages, the
// unit read-out and the Machine menu.
#include <filesystem>
#include <string>
#include <vector>

#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "settings/DesignAttributes.h"
#include "model/core/convcl.h"
#include "settings/core/config_file.h"
#include "tests/support/harness.h"
#include "tests/support/unprivileged.h"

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

// A folder in the installed settings file's place, or no installation folder
// at all, is reported like a missing file; the current folder is never
// searched. A folder in the price file's place is named as what it is.
TEST_F(StartupTest, UnreadableFilesAreReportedLikeMissingOnes) {
  const char* cases[] = {"folders named like the files", "no installation folder"};
  for (const char* what : cases) {
    SCOPED_TRACE(what);
    Reset();
    Ui().ExpectMessageBox(IDOK, "File config.txt not found.");
    if (what == cases[0]) {
      std::filesystem::create_directories(dir_.file("config.txt"));
      std::filesystem::create_directories(dir_.file("cost.txt"));
      Ui().ExpectMessageBox(IDOK, "The price file " + dir_.file("cost.txt") + " cannot be read: it is a folder.");
    } else {
      Main().InstallFolder.clear();
      Ui().ExpectMessageBox(IDOK, "File cost.txt not found.");
    }
    Main().Initialize(&Main());
    EXPECT_TRUE(Ui().AllAnswered());
    EXPECT_EQ(Ui().Beeps(), 2);
    EXPECT_TRUE(Main().Work24x32->Checked());
  }
}

// The installation and the user's folders as a user without the
// administrator's override finds them: open to enter and read, the user's own
// folder theirs. False when this machine cannot act as such a user.
bool OpenToTheUser(const std::string& top, const std::string& userFolder) {
  namespace fs = std::filesystem;
  for (fs::path p = userFolder; p.string().size() >= top.size(); p = p.parent_path()) {
    GiveToUser(p.string(), 0755);
    if (p.string() == top) break;
  }
  ::chmod(top.c_str(), 0755);
  return PermissionBitsRefuse(top);
}

struct UnusableCase {
  const char* what;
  int row;            // the line of the user's config.txt that is changed, from 0; -1: a folder in its place
  const char* value;  // what that line holds
  mode_t mode;        // of the user's file
  bool installed;     // an installed config.txt is there
  const char* says;   // after "The settings file <file> "; null: the changed line is not a number
  const char* instead;
};

// A user's settings file that cannot be read, is a folder, or holds a line
// without a number started the program silently: with the installed values,
// or with a spindle speed or a rate of 0 taken from the line. Now a box names
// the file and what was wrong and the installed settings are read instead,
// nothing of the user's file; without them, the program's own. Read as a user
// whom the permission bits stop.
TEST_F(StartupTest, AUsersSettingsFileThatCannotBeUsedIsNamedAndTheInstalledOneIsReadInstead) {
  namespace fs = std::filesystem;
  const std::string installedText = ConfigWith({{18, "600"}, {10, "120"}});
  const char* const kInstalled = "The installed settings are used instead.";
  const UnusableCase cases[] = {
      {"no permission to read it", 18, "1234", 0, true, "cannot be read: there is no permission to read it.",
       kInstalled},
      {"a folder", -1, "", 0644, true, "cannot be read: it is a folder.", kInstalled},
      {"a spindle speed that is no number", 18, "fast", 0644, true, nullptr, kInstalled},
      {"a cutting rate that is no number", 10, "n/a", 0644, true, nullptr, kInstalled},
      {"nothing installed either", 18, "fast", 0644, false, nullptr,
       "The program's built-in settings are used instead."},
      {"a cutting rate too large to use", 10, "1e300", 0644, true,
       "holds a value the program cannot use: \"1e300\".", kInstalled},
  };
  for (const UnusableCase& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    const std::string user = Main().UserFolder, file = user + "/config.txt";
    fs::remove_all(dir_.file("home"));
    fs::remove(dir_.file("config.txt"));
    fs::create_directories(user);
    // The user's own values, where the file is read: 1234 rpm, 99 cm/min.
    std::string userText;
    if (c.row >= 0) {
      userText = ConfigWith({{18, "1234"}, {10, "99"}, {c.row, c.value}});
      writeFile(file, userText);
      GiveToUser(file, c.mode);
    } else {
      fs::create_directories(file);
    }
    if (c.installed) writeFile(dir_.file("config.txt"), installedText);
    writeFile(dir_.file("cost.txt"), kCost);
    if (!OpenToTheUser(dir_.path(), user)) GTEST_SKIP() << "this machine cannot read files as an ordinary user";

    const std::string line = "Line " + std::to_string(c.row + 1) + " of the settings file " + file;
    const std::string says = (!c.says                  ? line + " is not a number: \"" + c.value + "\"."
                              : c.says[0] == 'h' ? line + " " + c.says
                                                 : "The settings file " + file + " " + c.says) +
                             "\n" + c.instead;
    Ui().ExpectMessageBox(IDOK, says);
    if (!c.installed) Ui().ExpectMessageBox(IDOK, "File config.txt not found.");
    {
      AsUnprivilegedUser asUser;
      Main().Initialize(&Main());
    }
    const auto boxes = Ui().CallsOf(vcl::UiCall::MessageBox);
    ASSERT_EQ(boxes.size(), c.installed ? 1u : 2u);
    EXPECT_EQ(boxes[0].text, says);
    EXPECT_EQ(boxes[0].caption, "      Warning !");
    EXPECT_EQ(Ui().Beeps(), int(boxes.size()));
    // The installed settings, or the program's own: none of the user's file.
    TForm_Nembrix& m = Main();
    EXPECT_EQ(m.SpindleRpm, 600);
    EXPECT_EQ(m.CuttingMoveRate, c.installed ? 120.0 : -1.0);
    // The user's file as it was.
    if (c.row >= 0) {
      EXPECT_EQ(readFile(file), userText);
    }
  }
}

// The price file: unreadable, a folder, or a value without a number set the
// prices silently (a value without a number to 0). Now a box names the file
// and what was wrong, and the program's own prices stay.
TEST_F(StartupTest, ACostFileThatCannotBeUsedIsNamedAndTheProgramsPricesStay) {
  namespace fs = std::filesystem;
  const struct {
    const char* what;
    const char* text;  // null: a folder
    mode_t mode;
    const char* says;  // after "The price file <file> "
  } cases[] = {
      {"no permission to read it", kCost, 0, "cannot be read: there is no permission to read it."},
      {"a folder", nullptr, 0644, "cannot be read: it is a folder."},
  };
  const struct {
    const char* what;
    const char* text;
    const char* says;  // after "Value "
  } garbled[] = {
      {"a price that is no number", "7 0.001 abc 0.003 0.04 1 2 3 1.1 2.2 3.3 4.4 5.5\r\n", "3 * is not a number: \"abc\"."},
      {"the leading integer", "x 0.001 0.002 0.003 0.04 1 2 3 1.1 2.2 3.3 4.4 5.5\r\n", "1 * is not a number: \"x\"."},
      {"a machining rate of 1e300", "7 0.001 0.002 0.003 1e300 1 2 3 1.1 2.2 3.3 4.4 5.5\r\n",
       "5 * is a price the program cannot use: \"1e300\"."},
      {"a negative machining rate", "7 0.001 0.002 0.003 -0.5 1 2 3 1.1 2.2 3.3 4.4 5.5\r\n",
       "5 * is a price the program cannot use: \"-0.5\"."},
  };
  const CostFields start;
  const std::string file = dir_.file("cost.txt");
  auto check = [&](const std::string& says) {
    Ui().ExpectMessageBox(IDOK, says);
    {
      AsUnprivilegedUser asUser;
      Main().Initialize(&Main());
    }
    const auto boxes = Ui().CallsOf(vcl::UiCall::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, says);
    EXPECT_EQ(boxes[0].caption, "      Warning !");
    EXPECT_EQ(Ui().Beeps(), 1);
    EXPECT_EQ(Main().CostFileFirstInt, -1);
    EXPECT_EQ(std::vector<double>(Main().CostTable, Main().CostTable + 12),
              std::vector<double>(start.CostTable, start.CostTable + 12));
  };
  const std::string instead = "\nThe program's built-in prices are used instead.";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    fs::remove_all(file);
    writeFile(dir_.file("config.txt"), ConfigWith({}));
    if (c.text) {
      writeFile(file, c.text);
      GiveToUser(file, c.mode);
    } else {
      fs::create_directories(file);
    }
    if (!OpenToTheUser(dir_.path(), dir_.path())) GTEST_SKIP() << "this machine cannot read files as an ordinary user";
    check("The price file " + file + " " + c.says + instead);
  }
  for (const auto& c : garbled) {
    SCOPED_TRACE(c.what);
    Reset();
    fs::remove_all(file);
    writeFile(file, c.text);
    std::string says = std::string("Value ") + c.says;
    says.replace(says.find('*'), 1, "of the price file " + file);
    check(says + instead);
  }
}

// The settings a user saved are read instead of the installed defaults; a
// user with no file of their own starts from the installed ones, and so does
// one with a folder in its place, after a box that says so.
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
    const bool folder = c.userFile && !*c.userFile;
    if (folder) {
      std::filesystem::create_directories(user + "/config.txt");
      Ui().ExpectMessageBox(IDOK, "The settings file " + user + "/config.txt cannot be read: it is a folder.");
    }
    Start(ConfigWith({{18, "600"}}));
    EXPECT_EQ(Ui().Calls().size(), folder ? 1u : 0u);
    EXPECT_EQ(Main().SpindleRpm, c.spindle);
  }
}

// A user's settings file as hand editing leaves it: values the program cannot
// use passed silently (rates and depth 0 for 1e300, spindle 2147483647,
// "250,5" read as 250), a file with CR line ends was read as one line and one
// with a byte-order mark had its first line refused. Now each damaged value is
// named with what is used instead, and every line end reads alike.
TEST_F(StartupTest, DamagedUserSettingsFilesAreNamedAndEditorsLineEndsReadAlike) {
  const std::string installedText = ConfigWith({{18, "600"}, {10, "120"}});
  // The user's own values: 1234 rpm, 99 cm/min, a depth of cut of 0.3 cm.
  const std::string userText = ConfigWith({{18, "1234"}, {10, "99"}, {6, "0.3"}});
  auto with = [&userText](int row, const std::string& value) { return withLines(userText, {{row, value}}); };
  auto ended = [&userText](const std::string& end) { return withLineEnds(userText, end); };
  const struct {
    const char* what;
    std::string text;
    const char* says;  // after "Line <n> of the settings file <file> "; null: no box
    int line;
    bool usersValues;  // the user's values in force, else the installed ones
  } cases[] = {
      {"rates of 1e300", with(9, "1e300"), "holds a value the program cannot use: \"1e300\".", 10, false},
      {"a depth of cut of 1e300", with(6, "1e300       //depth of cut"),
       "holds a value the program cannot use: \"1e300\".", 7, false},
      {"a spindle past 32 bits", with(18, "99999999999"), "holds a value the program cannot use: \"99999999999\".",
       19, false},
      {"a comma for the point", with(10, "250,5//rate"), "holds a value the program cannot use: \"250,5\".", 11,
       false},
      {"a rate that is no number", with(10, "n/a"), "is not a number: \"n/a\".", 11, false},
      {"CR line ends", ended("\r"), nullptr, 0, true},
      {"LF line ends", ended("\n"), nullptr, 0, true},
      {"a byte-order mark", "\xEF\xBB\xBF" + userText, nullptr, 0, true},
      {"a byte-order mark and CR line ends", "\xEF\xBB\xBF" + ended("\r"), nullptr, 0, true},
  };
  const std::string user = Main().UserFolder, file = user + "/config.txt";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    std::filesystem::create_directories(user);
    writeFile(file, c.text);
    std::string says;
    if (c.says) {
      says = "Line " + std::to_string(c.line) + " of the settings file " + file + " " + c.says +
             "\nThe installed settings are used instead.";
      Ui().ExpectMessageBox(IDOK, says);
    }
    Start(installedText);
    const auto boxes = Ui().CallsOf(vcl::UiCall::MessageBox);
    ASSERT_EQ(boxes.size(), c.says ? 1u : 0u);
    if (c.says) {
      EXPECT_EQ(boxes[0].text, says);
    }
    TForm_Nembrix& m = Main();
    EXPECT_EQ(m.SpindleRpm, c.usersValues ? 1234 : 600);
    EXPECT_EQ(m.CuttingMoveRate, c.usersValues ? 99.0 : 120.0);
    EXPECT_EQ(m.LinkDepthToMaterial, c.usersValues ? 0 : 1);
    if (c.usersValues) {
      EXPECT_NEAR(m.DepthOfCut, 0.3, 1e-7);
    }
    EXPECT_EQ(readFile(file), c.text);
  }
}

// Compute Cost from the price file read at start-up: two blanks between two
// prices shifted every later one (1.84$ for 18.10$), and a machining rate of
// 1e300 gave 6.0326E+302$. Both now give the total of the shipped prices, the
// second after a box naming the rate.
TEST_F(StartupTest, ComputeCostWithTwoBlanksOrARateOf1e300) {
  const std::string shipped = readFile(std::string(NEMBRIX_FIXTURES_DIR) + "/../../resources/data/cost.txt");
  std::string twoBlanks = shipped;
  twoBlanks.replace(twoBlanks.find(' '), 1, "  ");
  twoBlanks.replace(twoBlanks.find(" 1.5"), 1, " \t ");
  std::string huge = shipped;
  huge.replace(huge.find(" 0.03 "), 6, " 1e300 ");
  const DesignAttributes material = CurrentDesignAttributes;
  const uint8_t tracing = TraceOff;
  TraceOff = 1;
  // Aluminium 6061-T6, 0.3 cm, and one rout 3 cm long: the sheet and the
  // machining time both priced.
  auto cost = [&](const std::string& prices, const std::string& warning = "") {
    Reset();
    if (!warning.empty()) Ui().ExpectMessageBox(IDOK, warning);
    Start(ConfigWith({}), prices.c_str());
    CurrentDesignAttributes.MaterialType = 2;
    CurrentDesignAttributes.MaterialThickness = 0.3;
    DrawingObject line = BlankRecord;
    line.Type = Line;
    line.X2 = 5669 * 3;
    line.Depth = 0.3;
    RoutArray[0] = line;
    Main().tracecnt = 1;
    Ui().ExpectMessageBox(IDOK, "$");
    Main().ComputeCost1->Click();
    const auto boxes = Ui().CallsOf(vcl::UiCall::MessageBox);
    const std::string total = boxes.back().text;
    Main().varinitnewcadobjects();
    return std::make_pair(total, boxes.size());
  };
  const auto [expected, quiet] = cost(shipped);
  EXPECT_EQ(quiet, 1u);
  EXPECT_EQ(cost(twoBlanks), std::make_pair(expected, size_t(1)));
  const std::string named = "Value 5 of the price file " + dir_.file("cost.txt") +
                            " is a price the program cannot use: \"1e300\".\nThe program's built-in prices are used instead.";
  EXPECT_EQ(cost(huge, named), std::make_pair(expected, size_t(2)));
  CurrentDesignAttributes = material;
  TraceOff = tracing;
}

// A settings or price file that is a symbolic link looping on itself was
// named with "the system reported error 40"; the reason is now in words.
TEST_F(StartupTest, ALinkThatLoopsIsNamedInWords) {
  const std::string user = Main().UserFolder, settings = user + "/config.txt", prices = dir_.file("cost.txt");
  std::filesystem::create_directories(user);
  std::filesystem::create_symlink(settings, settings);
  std::filesystem::create_symlink(prices, prices);
  const std::string loop = "there are too many levels of symbolic links.\n";
  Ui().ExpectMessageBox(IDOK, "The settings file " + settings + " cannot be read: " + loop +
                                  "The installed settings are used instead.");
  Ui().ExpectMessageBox(IDOK, "The price file " + prices + " cannot be read: " + loop +
                                  "The program's built-in prices are used instead.");
  Start(ConfigWith({}), nullptr);
  EXPECT_TRUE(Ui().AllAnswered());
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
