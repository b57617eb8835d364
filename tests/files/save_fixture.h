// Fixture of the tests that save through the menus: the plain view and the
// settings of a plain milling program, the window's fields, material and
// caption put back after each test, and a drawing of one routed line.
#pragma once
#include "settings/DesignAttributes.h"
#include "settings/Form_ConfigPanel.h"
#include "tests/cam/cam_records.h"
#include "tests/cam/export_fixture.h"
#include "tests/support/harness.h"

namespace nembrix::testing {

class SaveCommandTest : public NembrixTest {
 protected:
  void SetUp() override {
    NembrixTest::SetUp();
    saved_ = Main();
    savedMaterial_ = CurrentDesignAttributes;
    UsePlainMetricView();
    UsePlainMilling(Main());
    Main().ThroughCutWarningShown = 1;
  }
  void TearDown() override {
    if (Form_ConfigPanel->Visible()) Form_ConfigPanel->Hide();
    Main().SetEnabled(true);
    Main().englishfunc();
    Main().varinitnewcadobjects();
    static_cast<NembrixFields&>(Main()) = saved_;
    CurrentDesignAttributes = savedMaterial_;
    Main().SetCaption("Nembrix");
    NembrixTest::TearDown();
  }
  // One routed line of 1 cm, counted as saved, in a drawing without a name.
  static void OneRoutedLine() {
    TForm_Nembrix& m = Main();
    m.varinitnewcadobjects();
    ObjectArray[0] = RoutArray[0] = LineRout(0, 0, 5669, 0, 0.2);
    InRoutFlags[0] = 1;
    RoutNumbers[0] = 0;
    m.objnum = m.tracecnt = 1;
    m.markDrawingSaved();
    m.CurrentFileName.clear();
    m.SetCaption("Nembrix : before");
  }
  TempDir dir;

 private:
  NembrixFields saved_;
  DesignAttributes savedMaterial_;
};

}  // namespace nembrix::testing
