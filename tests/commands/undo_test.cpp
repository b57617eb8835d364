// The undo ring: ten snapshots, Edit > Undo walks back to the oldest, and an
// undo brings back objects, routs and their links exactly.
#include <vector>

#include "model/DrawObjectClass.h"
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {
namespace {

class UndoTest : public EngineTest {
 public:
  // A completed change: one more line, pushed.
  static void DrawAndPush(int k) {
    AddLine(10 * k, 50, 10 * k + 5, 60);
    DrawObject.Undo();
  }
};

TEST_F(UndoTest, NineUndosReachTheOldestAndATenthBeeps) {
  for (int k = 1; k <= 12; ++k) DrawAndPush(k);
  for (int undo = 1; undo <= 9; ++undo) {
    Main().Undo2->Click();
    EXPECT_EQ(Main().objnum, 12 - undo) << "undo " << undo;
  }
  EXPECT_EQ(Ui().Beeps(), 0);
  Main().Undo2->Click();
  EXPECT_EQ(Main().objnum, 3);
  EXPECT_EQ(Ui().Beeps(), 1);
  // A new change after walking back is undone as usual.
  DrawAndPush(20);
  Main().Undo2->Click();
  EXPECT_EQ(Main().objnum, 3);
  EXPECT_EQ(Ui().Beeps(), 1);
}

TEST_F(UndoTest, AnUndoRestoresObjectsRoutsAndLinksExactly) {
  TForm_Nembrix& m = Main();
  AddLine(100, 100, 300, 100);
  AddLine(300, 100, 300, 300);
  Add(ObjectType::Circle, 500, 300, 550, 300);
  Route(0);
  Route(2);
  LastEditFlags[1] = 1;
  DrawObject.Undo();
  const Drawing before = Current();
  // An edit: the first object moves, its rout goes, another object comes.
  ObjectArray[0].X1 += 1000;
  RoutArray[0] = RoutArray[1];
  RoutArray[1] = BlankRecord;
  m.tracecnt = 1;
  InRoutFlags[0] = 0;
  RoutNumbers[0] = -1;
  RoutNumbers[2] = 0;
  LastEditFlags[1] = 0;
  AddLine(10, 10, 20, 20);
  DrawObject.Undo();
  ASSERT_NE(Current(), before);
  m.Undo2->Click();
  EXPECT_EQ(Current(), before);
  EXPECT_EQ(m.UndoSlot, 1);
}

TEST_F(UndoTest, UndoIsIgnoredWhileAMergeWaitsForItsPlace) {
  DrawAndPush(1);
  DrawAndPush(2);
  Main().mergesel = 1;
  Main().Undo2->Click();
  EXPECT_EQ(Main().objnum, 2);
  EXPECT_EQ(Main().UndoSlot, 2);
  EXPECT_EQ(Ui().Beeps(), 0);
}

// Undo during a copy first drops the working copy as Escape does, then takes
// back the last completed change, with the selection cleared.
TEST_F(UndoTest, UndoDuringACopyCancelsItFirst) {
  TForm_Nembrix& m = Main();
  DrawAndPush(1);
  DrawAndPush(2);
  m.Copy1->Click();
  ObjectArray[2] = ObjectArray[1];
  SelectedFlags[2] = 1;
  m.objnum = 3;
  m.copysegsel = m.oriset = m.drawline = 1;
  m.Undo2->Click();
  EXPECT_EQ(m.objnum, 1);
  EXPECT_EQ(m.copysegsel, 0);
  EXPECT_EQ(SelectedFlags[2], 0);
  EXPECT_EQ(ObjectArray[2].Type, 0);
}

TEST_F(UndoTest, UndoIsOnCtrlZ) { EXPECT_EQ(Main().Undo2->ShortCutCode(), ShortCut('Z', scCtrl)); }

}  // namespace
}  // namespace nembrix::testing
