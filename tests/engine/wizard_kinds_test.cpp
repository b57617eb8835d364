// What each wizard tool kind means to the click states and to Escape, kind by
// kind, with one value that names no tool: which tools take a click on empty
// ground, and the tip Escape writes when it brings a tool back to its first step.
#include "commands/Form_Pocket.h"
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {
namespace {

using click::State;

struct KindCase {
  int32_t kind;
  bool clickOnNothing;  // the step by object runs on a click with nothing near
  const char* escapeTip;  // nullptr: Escape leaves the tip as it was
};

class WizardKinds : public EngineTest, public ::testing::WithParamInterface<KindCase> {
 protected:
  void arm() {
    TForm_Nembrix& m = Main();
    m.offsetauto = 1;
    Form_Pocket->WizardClickMode = GetParam().kind;
  }
};

// Guards against a tool added without telling the click states: a drawing tool
// that starts from a free point would never see its first click.
TEST_P(WizardKinds, ClickOnEmptyGround) {
  arm();
  moveTo(600, 500);
  EXPECT_EQ(HoldingStates().count(State::OffsetAutoSegment), GetParam().clickOnNothing ? 1u : 0u);
}

// Guards against a tool added without telling Escape: its first tip would be lost.
TEST_P(WizardKinds, EscapeBackToTheFirstStep) {
  arm();
  Main().ToolFirstStepDone = 1;
  Main().StaticText4->SetCaption("before");
  key(27);
  EXPECT_EQ(Main().offsetauto, 1);
  EXPECT_EQ(Main().ToolFirstStepDone, 0);
  EXPECT_EQ(Form_Pocket->WizardClickMode, GetParam().kind);
  EXPECT_EQ(Tip(), GetParam().escapeTip ? GetParam().escapeTip : "before");
}

// clang-format off
const KindCase kKinds[] = {
  {-1, false, "TIP : 'click on one of the sides of the FIRST OBJECT to be AUTOMATICALLY OFFSET'"},
  {0, false, nullptr},
  {1, false, nullptr},
  {2, false, nullptr},
  {3, false, nullptr},
  {4, false, nullptr},
  {5, true, "TIP : 'click to locate FIRST point of ELLIPSE box'"},
  {6, true, "TIP : 'click to locate FIRST point of SQUARE/RECTANGLE'"},
  {7, true, "TIP : 'click to locate FIRST point of LEADER MEASUREMENT'"},
  {8, true, "TIP : 'click to locate the point of LEADER REFERENCE'"},
  {9, true, nullptr},
  {10, false, nullptr},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(EachKind, WizardKinds, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                           const int32_t kind = info.param.kind;
                           return kind < 0 ? std::string("None") : "Kind" + std::to_string(kind);
                         });

}  // namespace
}  // namespace nembrix::testing
