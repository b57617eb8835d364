// The undo ring: ten snapshots, Edit > Undo walks back to the oldest, and an
// undo brings back objects, routs and their links exactly.
#include <string>
#include <utility>
#include <vector>

#include "model/ComputeClass.h"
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

// A snapshot reads the drawing's records until the idle beat gives it its own
// copy, or the next edit does. Through edits of every kind (records written,
// appended, erased), with and without a beat between them, each undo brings
// back exactly the drawing as it was pushed: a snapshot that went on reading
// the edited records would bring back the edit.
TEST_F(UndoTest, SnapshotsSharedUntilTheBeatRestoreWhatWasPushed) {
  TForm_Nembrix& m = Main();
  for (int k = 0; k < 30; ++k) AddLine(10 * k, 40, 10 * k + 5, 90);
  Route(3);
  DrawObject.Undo();
  std::vector<Drawing> pushed{Current()};
  for (int step = 0; step < 8; ++step) {
    SCOPED_TRACE(step);
    ASSERT_TRUE(ObjectArray.Shared()) << "the snapshot reads the drawing's records";
    if (step % 2 == 0) {
      PrepareDrawingChange(m.UndoSlot >= 0 && m.UndoSlot <= 9 ? m.UndoSlot : 0);
      ASSERT_FALSE(ObjectArray.Shared()) << "the beat gave the snapshot its own records";
    }
    switch (step / 2) {  // each kind of edit after a beat, then without one
      case 0: ObjectArray[step].X2 += 700; break;
      case 1: AddLine(5, 5 + step, 60, 70); break;
      case 2: ComputeObject.RemoveObject(step); break;
      default: ObjectArray[m.objnum - 1].Y1 -= 300, ComputeObject.RemoveObject(0);
    }
    DrawObject.Undo();
    pushed.push_back(Current());
  }
  for (size_t back = pushed.size() - 1; back > 0; --back) {
    SCOPED_TRACE(back);
    m.Undo2->Click();
    ASSERT_EQ(Current(), pushed[back - 1]);
  }
}

// Walking back fills the current slot with the oldest snapshot; a later
// snapshot of a smaller drawing into that slot must still clear the rout
// links the oldest one held, or a line drawn there later shows as routed.
TEST_F(UndoTest, ASlotRefilledByAnUndoKeepsNoRoutLinksOfTheOldestSnapshot) {
  TForm_Nembrix& m = Main();
  auto snapshot = [&m](int slot) {
    CopyDrawingToUndoSlot(slot, m.objnum, true);
    m.UndoObjectCounts[slot] = m.objnum;
    m.UndoRoutCounts[slot] = m.tracecnt;
  };
  // The oldest snapshot (slot 3): fifty lines, the last one routed.
  for (int k = 0; k < 50; ++k) AddLine(10 + k, 50, 15 + k, 60);
  Route(49);
  snapshot(2);
  // The empty drawing in slots 1 and 2, slot 2 the current one.
  ObjectArray.Clear();
  RoutArray.Clear();
  InRoutFlags[49] = 0;
  RoutNumbers[49] = -1;
  m.objnum = m.tracecnt = 0;
  snapshot(0);
  snapshot(1);
  m.UndoSlot = 2;
  m.UndoLevels = 1;

  m.Undo2->Click();  // back to slot 1; slot 2 takes the oldest snapshot
  ASSERT_EQ(m.objnum, 0);
  snapshot(1);  // the empty drawing into slot 2 again
  EXPECT_EQ(UndoInRoutFlags[1][49], 0);
  EXPECT_EQ(UndoRoutNumbers[1][49], -1);

  // Back to that snapshot and fifty new lines: none of them is routed.
  m.UndoSlot = 3;
  m.UndoLevels = 1;
  m.Undo2->Click();
  ASSERT_EQ(m.objnum, 0);
  for (int k = 0; k < 50; ++k) AddLine(10 + k, 150, 15 + k, 160);
  EXPECT_EQ(InRoutFlags[49], 0);
  EXPECT_EQ(RoutNumbers[49], -1);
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

// A drawing just opened: every undo slot and the saved state hold it without
// copies of their own, so a change to the drawing must leave them as opened.
class UndoAfterOpenTest : public UndoTest {
 public:
  // The whole of both tables as far as any test writes, and the links.
  struct Tables {
    Drawing drawing;
    std::vector<DrawingObject> objects, routs;
    bool operator==(const Tables&) const = default;
  };
  static Tables Whole() {
    Tables t{Current(), {}, {}};
    for (int32_t i = 0; i < 64; ++i) {
      t.objects.push_back(std::as_const(ObjectArray)[i]);
      t.routs.push_back(std::as_const(RoutArray)[i]);
    }
    return t;
  }
  // Six objects, three of them routed, written to a file and opened.
  Tables Open() {
    for (int k = 0; k < 6; ++k) Add(k % 2 ? ObjectType::Circle : ObjectType::Line, 40 * k, 50, 40 * k + 30, 70);
    for (int32_t i : {4, 0, 3}) Route(i);
    const std::string path = dir.file("opened.cad");
    EXPECT_TRUE(Main().writecadfilefunc(path));
    Main().varinitnewcadobjects();
    EXPECT_TRUE(Main().readcadfilefunc(path));
    EXPECT_EQ(Main().objnum, 6);
    return Whole();
  }
  TempDir dir;
};

// One change of each kind the tables know, then undo: every record, rout and
// link as opened, and nothing unsaved.
TEST_F(UndoAfterOpenTest, OneChangeUndoneRestoresTheOpenedDrawing) {
  struct Case {
    const char* name;
    void (*change)();
  } cases[] = {
      {"object changed in place", [] { ObjectArray[0].X1 += 500; }},
      {"rout changed in place", [] { RoutArray[1].Y2 -= 300; }},
      {"object erased", [] { ComputeObject.RemoveObject(2); }},
      {"object appended", [] { AddLine(5, 5, 90, 90); }},
      {"objects cleared", [] {
         ObjectArray.Clear();
         RoutArray.Clear();
         Main().objnum = Main().tracecnt = 0;
       }},
  };
  for (const Case& c : cases) {
    SetUp();
    const Tables opened = Open();
    EXPECT_FALSE(Main().drawingmodifiedfunc()) << c.name;
    c.change();
    DrawObject.Undo();
    ASSERT_NE(Whole(), opened) << c.name;
    EXPECT_TRUE(Main().drawingmodifiedfunc()) << c.name;
    Main().Undo2->Click();
    EXPECT_EQ(Whole(), opened) << c.name;
    EXPECT_FALSE(Main().drawingmodifiedfunc()) << c.name;
  }
}

// Nine changes fill the other nine slots; undo walks back through each of
// them exactly and ends at the opened drawing, which a tenth undo keeps.
TEST_F(UndoAfterOpenTest, UndoWalksBackThroughAllTenSlotsToTheOpenedDrawing) {
  std::vector<Tables> states{Open()};
  for (int k = 1; k <= 9; ++k) {
    if (k % 3 == 0) ComputeObject.RemoveObject(k % Main().objnum);
    else if (k % 3 == 1) ObjectArray[k % Main().objnum].Y1 += 100 * k;
    else AddLine(10 * k, 20, 10 * k + 15, 40);
    if (k == 5) RoutArray[0].X2 += 11;
    DrawObject.Undo();
    states.push_back(Whole());
    ASSERT_NE(states[size_t(k)], states[size_t(k - 1)]) << k;
  }
  for (int k = 8; k >= 0; --k) {
    Main().Undo2->Click();
    EXPECT_EQ(Whole(), states[size_t(k)]) << "undo back to state " << k;
  }
  EXPECT_EQ(Ui().Beeps(), 0);
  Main().Undo2->Click();
  EXPECT_EQ(Ui().Beeps(), 1);
  EXPECT_EQ(Whole(), states[0]);
  EXPECT_FALSE(Main().drawingmodifiedfunc());
}

TEST_F(UndoTest, UndoIsOnCtrlZ) { EXPECT_EQ(Main().Undo2->ShortCutCode(), ShortCut('Z', scCtrl)); }

}  // namespace
}  // namespace nembrix::testing
