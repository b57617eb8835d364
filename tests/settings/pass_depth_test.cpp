// One depth per pass: the one set in the Machine menu is the one the menu, the
// configuration window and the export show and use, and APPLY of the window
// changes only what the person changed in it.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "settings/Form_ConfigPanel.h"
#include "tests/cam/export_fixture.h"

namespace nembrix::testing {
namespace {

// The depths (machine units) the rout script cuts its lines at, in order.
std::vector<int> PassDepths(const std::string& script) {
  std::vector<int> depths;
  std::istringstream in(script);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string dx, dy, kind, angle;
    int depth = 0;
    if (fields >> dx >> dy >> kind >> angle >> depth && kind == "r" &&
        (depths.empty() || depths.back() != depth))
      depths.push_back(depth);
  }
  return depths;
}

class PassDepthTest : public RoutedExportTest {
 protected:
  void SetUp() override {
    RoutedExportTest::SetUp();
    TForm_Nembrix& m = Main();
    // The shipped settings: every depth linked to the material.
    static_cast<SettingFields&>(m) = SettingFields{};
    UsePlainMilling(m);
    m.MaterialSingleCutDepths[3] = 6.0;
    CurrentDesignAttributes.MaterialType = 2;  // aluminium: 0.2 cm a pass when linked
    m.FinishCycleNoticeShown = 1;
    m.showMachineSettings();
  }
  void TearDown() override {
    Form_ConfigPanel->Hide();
    Main().SetEnabled(true);
    Main().metricfunc();
    RoutedExportTest::TearDown();
  }
  // Machine > Depth of Cut : Custom, then a line drawn at that depth and routed.
  void CustomDepthAndALine(const char* depth, const char* single) {
    TForm_Nembrix& m = Main();
    m.DepthofCut1->Click();
    Form_InputParameter->Edit_X1->SetText(depth);
    Form_InputParameter->Edit_X2->SetText(single);
    Form_InputParameter->Butn_Continue->Click();
    const int32_t line = AddLine(100, 100, 300, 100);
    ObjectArray[line].Depth = m.DepthOfCut;
    m.Rout1->Click();
    clickAt(200, 100);
    ASSERT_EQ(m.tracecnt, 1);
  }
  std::string ExportScript() {
    std::filesystem::remove(dir.file("part.rs"));
    std::filesystem::remove(dir.file("part.nc"));
    ExportMilling();
    return readFile(dir.file("part.rs"));
  }
};

// 0.5 cm in passes of 0.1 cm: five passes of 1 mm, before and after an APPLY
// that changed only the feeds and the clearance. APPLY used to put the
// material's linked 0.2 cm back, so the export cut 2 + 2 + 1 mm while the
// menu still said 0.10cm.
TEST_F(PassDepthTest, ApplyOfOtherSettingsKeepsTheDepthPerPassSetInTheMenu) {
  CustomDepthAndALine("0.5", "0.1");
  const std::vector<int> fivePasses = {567, 1134, 1701, 2268, 2835};
  EXPECT_EQ(PassDepths(ExportScript()), fivePasses);

  TForm_Nembrix& m = Main();
  m.Configuration2->Click();
  TForm_ConfigPanel& w = *Form_ConfigPanel;
  // The window shows the depths in force, no longer linked to the material.
  EXPECT_FALSE(w.CheckBox3->Checked());
  EXPECT_EQ(w.Edit5->Text(), "0.100");
  EXPECT_FALSE(w.CheckBox2->Checked());
  EXPECT_EQ(w.Edit4->Text(), "0.500");
  w.CheckBox14->SetChecked(false);
  w.Edit9->SetText("75");
  w.Edit7->SetText("1.0");
  w.Button2->Click();
  w.Close();
  EXPECT_EQ(m.CuttingMoveRate, 75.0);
  EXPECT_EQ(m.Clearance, 1.0);

  EXPECT_EQ(PassDepths(ExportScript()), fivePasses);
  tick();
  EXPECT_EQ(m.DepthofSingleCutcm->Caption(), "Depth of Single Cut : 0.10cm");
  EXPECT_EQ(m.DepthofCut1->Caption(), "Depth of Cut : Custom 0.50cm");
}

// A window showing inches rounds a depth to three decimals: an APPLY that
// changed only the spindle speed used to take the rounded depths back
// (0.197 inch is 0.50038 cm), and every other setting with them.
TEST_F(PassDepthTest, ApplyInInchesLeavesTheSettingsItDidNotChangeExactly) {
  TForm_Nembrix& m = Main();
  m.imperialfunc();
  CustomDepthAndALine("0.19685039", "0.03937008");
  m.Clearance = 0.5;
  m.CuttingMoveRate = 250.0;
  const SettingFields before = m;
  m.Configuration2->Click();
  TForm_ConfigPanel& w = *Form_ConfigPanel;
  EXPECT_EQ(w.Edit4->Text(), "0.197");
  w.Edit11->SetText("18000");
  w.Button2->Click();
  w.Close();
  EXPECT_EQ(m.SpindleRpm, 18000);
  EXPECT_EQ(m.DepthOfCut, before.DepthOfCut);
  EXPECT_EQ(m.DepthOfSingleCut, before.DepthOfSingleCut);
  EXPECT_EQ(m.FinishDepthOfCut, before.FinishDepthOfCut);
  EXPECT_EQ(m.DepthOfSingleCutFinish, before.DepthOfSingleCutFinish);
  EXPECT_EQ(m.Clearance, before.Clearance);
  EXPECT_EQ(m.CuttingMoveRate, before.CuttingMoveRate);
  EXPECT_EQ(m.DrillDiameter, before.DrillDiameter);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(m.MaterialSingleCutDepths[i], before.MaterialSingleCutDepths[i]) << i;
}

}  // namespace
}  // namespace nembrix::testing
