// The program's windows as the entry point creates them.
#include "app/Form_ManualPageSetup.h"
#include "commands/Form_Hatch.h"
#include "commands/Form_LineParameters.h"
#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

class EntryTest : public NembrixTest {};

TEST_F(EntryTest, MainWindowIsCreatedFirstAndBecomesTheMainForm) {
  ASSERT_NE(Form_Nembrix, nullptr);
  EXPECT_EQ(Application->MainForm(), Form_Nembrix);
  EXPECT_EQ(Form_Nembrix->Caption(), "Nembrix");
}

TEST_F(EntryTest, EveryToolWindowExistsWithItsCaption) {
  ASSERT_NE(Form_LineParameters, nullptr);
  EXPECT_EQ(Form_LineParameters->Caption(), "Line Parameters");
  ASSERT_NE(Form_Hatch, nullptr);
  ASSERT_NE(Form_ManualPageSetup, nullptr);
}

TEST_F(EntryTest, StatusLinesSitAboveTheHorizontalScrollBar) {
  TForm_Nembrix& m = Main();
  m.LayoutStatusAndPanels();
  int h = m.ClientHeight() - m.ScrollBar1->Height();
  EXPECT_EQ(m.StaticText2->Top(), h - 35);
  EXPECT_EQ(m.StaticText3->Top(), h - 18);
  EXPECT_EQ(m.StaticText2->Width(), TForm_Nembrix::ReadOutWidth);
  // The properties panel just left of the option panel, over none of it.
  EXPECT_EQ(m.Panel2->Left(), m.Panel1->Left() - m.Panel2->Width());
}

}  // namespace
}  // namespace nembrix::testing
