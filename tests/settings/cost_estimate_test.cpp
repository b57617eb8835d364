// Communicate > Compute Cost: the sheet, the taps, the machining time and the
// smoothing, priced from the cost file, and the box that shows the total.
#include <string>
#include <vector>

#include "model/NembrixAttributeClass.h"
#include "model/core/Records.h"
#include "model/core/Trace.h"
#include "settings/DesignAttributes.h"
#include "settings/core/cost_estimate.h"
#include "settings/core/machining_time.h"
#include "settings/core/cost_file.h"
#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

const double kStartPrices[12] = {0.00222, 0.00908, 0.00305, 0.03, 1.5, 2.0, 2.5, 1.2, 2.0, 2.5, 10.0, 2.5};

costing::CostInput Sheet(int32_t material, int32_t colour, double thickness, double width, double height,
                         bool imperial = false) {
  costing::CostInput in;
  in.WorkWidth = width, in.WorkHeight = height, in.Imperial = imperial;
  in.MaterialType = material, in.ColourIndex = colour, in.Thickness = thickness;
  in.Prices = kStartPrices;
  return in;
}

TEST(CostEstimate, SheetPricePerMaterial) {
  struct Case {
    const char* what;
    costing::CostInput in;
    double expected;
  };
  const Case cases[] = {
      {"white plastic 0.6 cm, 10 x 10 cm", Sheet(1, 12, 0.6, 10, 10), 100 * 0.00222 * 2.0},
      {"red plastic, same sheet", Sheet(1, 3, 0.6, 10, 10), 100 * 0.00222 * 2.0 * 1.2},
      {"no colour counts as coloured", Sheet(1, -1, 0.6, 10, 10), 100 * 0.00222 * 2.0 * 1.2},
      {"burgundy plastic", Sheet(1, 4, 0.3, 10, 10), 100 * 0.00222 * 1.0 * 2.0},
      {"aluminium 6061-T6 0.32 cm", Sheet(2, -1, 0.32, 10, 10), 100 * 0.00908 * 2.0},
      {"aluminium 2024-T3 is four times 6061-T6", Sheet(5, -1, 0.32, 10, 10), 4 * 100 * 0.00908 * 2.0},
      {"plywood 1.11 cm", Sheet(3, -1, 1.11, 10, 10), 100 * 0.00305},
      {"an imperial 10 x 10 inch sheet is 25.4 x 25.4 cm", Sheet(1, 12, 0.3, 10, 10, true), 645.16 * 0.00222},
      {"other material has no sheet price", Sheet(4, -1, 0.635, 10, 10), 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(costing::MaterialCost(c.in), c.expected, 1e-12);
    EXPECT_NEAR(costing::EstimateCost(c.in).Total, c.expected, 1e-12);
  }
}

DrawingObject TappedPoint(int32_t x, int tap) {
  DrawingObject o = BlankRecord;
  o.Type = Point;
  o.X1 = o.X2 = x;
  o.Depth = 0.2;
  o.ThreadType = tap;
  return o;
}

// Ten holes of tap 11 and two of tap 18: ten fine and two coarse prices, plus
// the machining time at its rate and the smoothing fee grown by the time.
TEST(CostEstimate, TapsTimeAndSmoothingAddUp) {
  std::vector<DrawingObject> routs;
  for (int i = 0; i < 12; ++i) routs.push_back(TappedPoint(10000 * (i + 1), i < 10 ? 11 : 18));
  costing::CostInput in = Sheet(1, 12, 0.6, 10, 10);
  in.Routs = routs;
  in.Smoothing = true;
  const costing::CostResult r = costing::EstimateCost(in);
  ASSERT_TRUE(r.Timed);
  EXPECT_EQ(r.TapCost, 10 * 1.5 + 2 * 2.5);
  const double t = r.Time.Seconds;
  EXPECT_GT(t, 0.0);
  EXPECT_DOUBLE_EQ(r.Smoothing, 2.5 + t * 0.001 * 2.5);
  EXPECT_DOUBLE_EQ(r.Total, 0.444 + r.Smoothing + 20.0 + t * 0.03);
}

class ComputeCostTest : public NembrixTest {
 protected:
  // As after start-up: the call recording is off, so no machining-time note.
  void SetUp() override {
    NembrixTest::SetUp();
    Main().metricfunc();
    tracing_ = TraceOff;
    TraceOff = 1;
  }
  void TearDown() override {
    TraceOff = tracing_;
    Main().metricfunc();
    NembrixTest::TearDown();
  }
  uint8_t tracing_ = 0;
  static void UseSheet(int32_t material, int32_t colour, double thickness, double width, double height) {
    CurrentDesignAttributes.MaterialType = material;
    CurrentDesignAttributes.ColourIndex = colour;
    CurrentDesignAttributes.MaterialThickness = thickness;
    Main().WorkWidth = width;
    Main().WorkHeight = height;
  }
};

// The price from the cost file the program ships, worked out by hand: white
// plastic 0.6 cm on the large work area, 58.7 x 38.4 x 0.00222 x 2.0.
TEST_F(ComputeCostTest, ShippedPricesInTheBox) {
  TForm_Nembrix& m = Main();
  const std::string shipped = readFile(std::string(NEMBRIX_FIXTURES_DIR) + "/../../resources/data/cost.txt");
  ASSERT_FALSE(shipped.empty());
  settingsfile::ReadCostText(shipped, m);
  UseSheet(1, 12, 0.6, 58.7, 38.4);
  m.SmoothEdgesOn = 1;  // not charged without routs
  m.MachiningTime = 12.5;
  Ui().ExpectMessageBox(IDOK, "10.01$");
  m.ComputeCost1->Click();
  const vcl::testing::UiRecord& box = Ui().Calls().back();
  EXPECT_EQ(box.text, "10.01$");
  EXPECT_EQ(box.caption, "Total Cost :");
  EXPECT_EQ(box.buttons, MB_OK);
  EXPECT_EQ(m.MachiningTime, 12.5);  // kept: no routs, nothing timed
}

TEST_F(ComputeCostTest, LargeTotalInExponentForm) {
  TForm_Nembrix& m = Main();
  UseSheet(5, -1, 0.48, 1000, 1000);  // 4 x 0.00908 x 1e6 x 3 = 108960
  Ui().ExpectMessageBox(IDOK, "1.0896E+05$");
  m.ComputeCost1->Click();
}

// With routs the estimate times them with the material's depth per pass, which
// becomes the depth of single cut as the export makes it, and keeps the time.
TEST_F(ComputeCostTest, RoutsAreTimedWithTheMaterialsPassDepth) {
  TForm_Nembrix& m = Main();
  UseSheet(2, -1, 0.3, 10, 10);
  m.MaterialSingleCutDepths[1] = 0.2;
  m.DepthOfSingleCut = 0.4;
  m.SmoothEdgesOn = 0;
  DrawingObject line = BlankRecord;
  line.Type = Line;
  line.X2 = 5669 * 3;
  line.Depth = 0.3;
  RoutArray[0] = line;
  m.tracecnt = 1;
  const std::vector<DrawingObject> routs = {line};
  machining::TimeInput in;
  in.Routs = routs;
  in.MaterialType = 2;
  in.DepthOfSingleCut = 0.2;
  const double seconds = machining::SimulateMachining(in).Seconds;
  const double total = 100 * 0.00908 * (0.3 * 6.25) + seconds * 0.03;
  Ui().ExpectMessageBox(IDOK, FloatToStrF(total, TFloatFormat::ffFixed, 5, 2) + "$");
  m.ComputeCost1->Click();
  EXPECT_EQ(m.MachiningTime, seconds);
  EXPECT_EQ(m.DepthOfSingleCut, 0.2);

  // With the developer's call recording on, the seconds follow the total.
  TraceOff = 0;
  Ui().ExpectMessageBox(IDOK, "$");
  Ui().ExpectMessage("Machining Time : " + FloatToStrF(seconds, TFloatFormat::ffFixed, 6, 2) + "sec");
  m.ComputeCost1->Click();
}

// One chain longer than the chain buffer: said in a box, no total, the time
// of the last estimate kept.
TEST_F(ComputeCostTest, ChainPastTheBufferIsRefused) {
  TForm_Nembrix& m = Main();
  UseSheet(1, 12, 0.3, 10, 10);
  const int32_t lines = machining::ChainCapacity / 2 + 1;
  for (int32_t i = 0; i < lines; ++i) {
    DrawingObject o = BlankRecord;
    o.Type = Line;
    o.X1 = 3 * i, o.X2 = 3 * i + 2;
    RoutArray[i] = o;
  }
  m.tracecnt = lines;
  m.MachiningTime = 7.0;
  Ui().ExpectMessageBox(IDOK, "start with rout element 1 form one chain");
  m.ComputeCost1->Click();
  EXPECT_EQ(Ui().CallsOf(vcl::UiCall::MessageBox).size(), 1u);
  EXPECT_EQ(m.MachiningTime, 7.0);
}

}  // namespace
}  // namespace nembrix::testing
