// The scripted interface answers boxes and dialogs from its queue, records
// them, and fails the test on anything it was not told to expect.
#include <gtest/gtest-spi.h>

#include "tests/vcl/vcl_test.h"
#include "vcl/vcl.h"

namespace {

using vcl::UiCall;

class ScriptedUiTest : public VclTest {};

TEST_F(ScriptedUiTest, AnswersBoxesMessagesAndBeepsInOrder) {
  Ui().ExpectMessageBox(IDNO, "Save changes");
  Ui().ExpectMessage("not found");
  EXPECT_EQ(Application->MessageBox("Save changes to drawing?", "Nembrix", MB_YESNOCANCEL), IDNO);
  Beep();
  Beep();
  ShowMessage("File config.txt not found.");
  ASSERT_EQ(Ui().Calls().size(), 2u);
  EXPECT_EQ(Ui().Calls()[0].kind, UiCall::MessageBox);
  EXPECT_EQ(Ui().Calls()[0].caption, "Nembrix");
  EXPECT_EQ(Ui().Calls()[0].buttons, MB_YESNOCANCEL);
  EXPECT_EQ(Ui().Calls()[1].text, "File config.txt not found.");
  EXPECT_EQ(Ui().Beeps(), 2);
  EXPECT_TRUE(Ui().AllAnswered());
}

TEST_F(ScriptedUiTest, AnswersOpenAndSaveDialogsWithAFileOrCancel) {
  Ui().ExpectOpenDialog("/tmp/part.cad");
  Ui().ExpectSaveDialog("/tmp/out.nc");
  Ui().ExpectSaveDialog("");
  TOpenDialog open;
  open.Title = "Open Drawing";
  open.Filter = "Drawings (*.cad)|*.cad";
  EXPECT_TRUE(open.Execute());
  EXPECT_EQ(open.FileName, "/tmp/part.cad");
  TSaveDialog save;
  save.FileName = "suggested.nc";
  EXPECT_TRUE(save.Execute());
  EXPECT_EQ(save.FileName, "/tmp/out.nc");
  save.FileName = "kept.nc";
  EXPECT_FALSE(save.Execute());
  EXPECT_EQ(save.FileName, "kept.nc");
  auto saves = Ui().CallsOf(UiCall::SaveDialog);
  ASSERT_EQ(saves.size(), 2u);
  EXPECT_EQ(saves[0].answer, 1);
  EXPECT_EQ(saves[1].answer, 0);
  EXPECT_EQ(Ui().CallsOf(UiCall::OpenDialog).at(0).caption, "Open Drawing");
}

// Each of these is a fault in the program under test, and must fail the test.
TEST_F(ScriptedUiTest, AnythingNotExpectedFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(Application->MessageBox("Surprise", "Nembrix", MB_OK), "unexpected message box");
  Ui().Reset();
  // A box of the wrong kind fails; the answer waits for the call it was meant for.
  Ui().ExpectMessage();
  EXPECT_NONFATAL_FAILURE(Application->MessageBox("Delete?", "Nembrix", MB_YESNO),
                          "but the program showed a message box");
  ShowMessage("the plain message");
  EXPECT_TRUE(Ui().AllAnswered());
  Ui().ExpectMessageBox(IDYES, "Overwrite");
  EXPECT_NONFATAL_FAILURE(Application->MessageBox("Delete?", "Nembrix", MB_YESNO), "expected it to contain");
  Ui().ExpectSaveDialog("/tmp/x.cad");
  TOpenDialog open;
  EXPECT_NONFATAL_FAILURE(open.Execute(), "but the program showed a open dialog");
  EXPECT_NONFATAL_FAILURE(Ui().Reset(), "never asked for");
}

// Ending the program is recorded, not carried out, so the test can look on.
TEST_F(ScriptedUiTest, AnExitIsRecordedWithItsCode) {
  Ui().ExpectExit(0);
  ExitProcess(0);
  ASSERT_EQ(Ui().CallsOf(UiCall::Exit).size(), 1u);
  EXPECT_EQ(Ui().CallsOf(UiCall::Exit)[0].answer, 0);
  EXPECT_NONFATAL_FAILURE(ExitProcess(0), "unexpected exit");
  Ui().ExpectExit(0);
  EXPECT_NONFATAL_FAILURE(ExitProcess(3), "exited with code 3");
}

TEST_F(ScriptedUiTest, AnUnexpectedBoxIsAnsweredWithCancel) {
  int answer = 0;
  EXPECT_NONFATAL_FAILURE(answer = Application->MessageBox("Quit?", "Nembrix", MB_YESNO), "unexpected");
  EXPECT_EQ(answer, IDCANCEL);
}

}  // namespace
