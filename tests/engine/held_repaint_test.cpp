// A held repaint holds for every click step: a step that repaints the whole
// work area does it through the full repaint, which draws nothing while an
// open takes a drawing in.
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {
namespace {

struct HeldCase {
  const char* name;
  void (*clicks)();  // the clicks of a step that ends in a full repaint
};

class HeldRepaint : public EngineTest, public ::testing::WithParamInterface<HeldCase> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetPocketWindow();
    TForm_Nembrix& m = Main();
    width_ = m.ClientWidth(), height_ = m.ClientHeight();
    canvasWidth_ = m.Canvas()->Width(), canvasHeight_ = m.Canvas()->Height();
    m.SetClientWidth(1024);
    m.SetClientHeight(700);
    m.LayoutStatusAndPanels();
    m.Canvas()->SetSize(m.ClientWidth(), m.ClientHeight());
    m.DrillDiameter = 0.3175;
    m.fullRepaint();
  }
  void TearDown() override {
    TForm_Nembrix& m = Main();
    m.RepaintsHeld = 0;
    LeavePocketWindow();
    m.SetClientWidth(width_);
    m.SetClientHeight(height_);
    m.LayoutStatusAndPanels();
    m.Canvas()->SetSize(canvasWidth_, canvasHeight_);
    EngineTest::TearDown();
  }

 private:
  // The window and its canvas as the other tests find them.
  int width_ = 0, height_ = 0, canvasWidth_ = 0, canvasHeight_ = 0;
};

// Far from every click, object and grid node of the cases.
constexpr int kMarkX = 457, kMarkY = 337;

TEST_P(HeldRepaint, LeavesTheWorkAreaAsItWas) {
  TForm_Nembrix& m = Main();
  TCanvas& c = *m.Canvas();
  const TColor background = c.Pixel(kMarkX, kMarkY);
  c.SetPixel(kMarkX, kMarkY, clBlue);
  const TColor mark = c.Pixel(kMarkX, kMarkY);
  ASSERT_NE(mark, background);
  m.RepaintsHeld = 1;
  GetParam().clicks();
  EXPECT_EQ(c.Pixel(kMarkX, kMarkY), mark) << "a repaint cleared the work area while repaints were held";
  m.RepaintsHeld = 0;
  m.fullRepaint();
  EXPECT_EQ(c.Pixel(kMarkX, kMarkY), background);
}

// clang-format off
const HeldCase kHeld[] = {
  // The second corner of a zig-zag pocket window.
  {"ZigZagPocket", [] {
     Main().Window1->Click();
     EngineTest::CreateFromPocketWindow(TForm_Pocket::ZigZagPage);
     clickAt(100, 100);
     clickAt(300, 160);
     ASSERT_GT(Main().objnum, 0);
   }},
  // The focus click of the automatic offset by window.
  {"OffsetWindowFocus", [] {
     EngineTest::AddLine(100, 100, 300, 100);
     Main().Window1->Click();
     Main().AutomaticContourOffseting1->Click();
     clickAt(200, 95);
     ASSERT_EQ(Main().copysegsel, 1);
   }},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Steps, HeldRepaint, ::testing::ValuesIn(kHeld),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nembrix::testing
