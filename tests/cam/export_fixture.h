// Fixture of the tests that export a routed drawing for milling and replay
// the program: a new drawing at the plain view with the machine settings of
// a plain program (no line numbers, feed on its own line, Z from the clearance).
#pragma once
#include "settings/DesignAttributes.h"
#include "tests/cam/gcode_replay.h"
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {

// The machine settings of a plain milling program: no line numbers, feeds in
// blocks of their own, Z from 0.5 cm of clearance, one pass of 0.4 cm in a
// quarter inch of material.
inline void UsePlainMilling(TForm_Nembrix& f) {
  f.IssueLineNumbers = 0, f.ShortGCodeStyle = 0, f.IssueG61G64 = 0, f.IssueFeedRate = 1, f.FeedOnSameLine = 0;
  f.InvertXY = 0, f.ZOriginAtSurface = 0, f.Clearance = 0.5, f.FirstRoutLocation = 3, f.SpindleRpm = 12000;
  f.ContinuousRoutingTolerance = 0.5, f.HoldZDistance = 0.15875, f.PeckDrilling = 0;
  f.FinishDepthOfCut = 0.4, f.DepthOfSingleCutFinish = 0.4, f.DepthOfSingleCut = 1.0;
  f.MaterialSingleCutDepths[3] = 0.4;
  CurrentDesignAttributes.MaterialType = 4;
  CurrentDesignAttributes.MaterialThickness = 0.635;
}

class RoutedExportTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    saved_ = Main();
    savedMaterial_ = CurrentDesignAttributes;
    TForm_Nembrix& f = Main();
    f.Canvas()->SetSize(1000, 700);
    f.LongRoutWarningShown = 1;
    UsePlainMilling(f);
  }
  void TearDown() override {
    Main().varinitnewcadobjects();
    static_cast<NembrixFields&>(Main()) = saved_;
    CurrentDesignAttributes = savedMaterial_;
    EngineTest::TearDown();
  }
  // Machine > Export for milling, with the rout script and the program
  // saved in the temporary folder; returns the program.
  std::string ExportMilling() {
    const std::string script = dir.file("part.rs"), program = dir.file("part.nc");
    Ui().ExpectMessageBox(IDOK, "Prior to creating");
    Ui().ExpectSaveDialog(script);
    Ui().ExpectSaveDialog(program);
    Main().Export1Click(nullptr);
    EXPECT_TRUE(Ui().AllAnswered());
    return readFile(program);
  }
  // What the replayed cuts must follow: the rout as it stands.
  static RoutExpectation CurrentRout() {
    RoutExpectation e;
    e.routs = std::span<const DrawingObject>(RoutArray.Data(), size_t(Main().tracecnt));
    e.holdUnits = Main().HoldZDistance * 14400 / 2.54;
    e.surfaceZ = -Main().Clearance;
    return e;
  }
  TempDir dir;

 private:
  NembrixFields saved_;
  DesignAttributes savedMaterial_;
};

}  // namespace nembrix::testing
