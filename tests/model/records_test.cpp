// The drawing record, the record tables and the two deletions: what stays in
// the tables and in the rout links after an object or a rout goes.
#include <sys/resource.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "model/ComputeClass.h"
#include "model/core/Records.h"
#include "tests/support/harness.h"

namespace {

using nembrix::testing::Main;

DrawingObject record(int32_t type, int32_t x) {
  DrawingObject o = BlankRecord;
  o.Type = type;
  o.X1 = x;
  o.X2 = x + 10;
  return o;
}

class RecordsTest : public nembrix::testing::NembrixTest {
 protected:
  void SetUp() override {
    NembrixTest::SetUp();
    ObjectArray.Clear();
    RoutArray.Clear();
    std::memset(InRoutFlags, 0, sizeof InRoutFlags);
    std::memset(SelectedFlags, 0, sizeof SelectedFlags);
    std::fill(std::begin(RoutNumbers), std::end(RoutNumbers), -1);
    Main().objnum = 0;
    Main().tracecnt = 0;
  }
  // Appends an object; a routed one gets the next rout element of its type.
  void add(int32_t type, bool routed) {
    TForm_Nembrix& f = Main();
    ObjectArray[f.objnum] = record(type, 100 * f.objnum);
    SelectedFlags[f.objnum] = static_cast<uint8_t>(f.objnum + 1);
    if (routed) {
      RoutArray[f.tracecnt] = ObjectArray[f.objnum];
      InRoutFlags[f.objnum] = 1;
      RoutNumbers[f.objnum] = f.tracecnt++;
    }
    ++f.objnum;
  }
  // Erases object k in the order every erasing command uses.
  void erase(int32_t k) {
    TForm_Nembrix& f = Main();
    if (k < 0 || k >= f.objnum) {
      ComputeObject.DeleteObjectFromArray(k);  // must change nothing
      return;
    }
    if (InRoutFlags[k] == 1) {
      ComputeObject.DeleteRoutObjectFromArray(RoutNumbers[k], k, true);
    } else {
      for (int32_t i = k; i < f.objnum && i + 1 < Capacity; ++i) {
        InRoutFlags[i] = InRoutFlags[i + 1];
        RoutNumbers[i] = RoutNumbers[i + 1];
      }
    }
    ComputeObject.DeleteObjectFromArray(k);
  }
};

TEST(DrawingRecord, HasTheFieldsInOrderIn88Bytes) {
  EXPECT_EQ(sizeof(DrawingObject), 88u);
  EXPECT_EQ(offsetof(DrawingObject, X1), 0u);
  EXPECT_EQ(offsetof(DrawingObject, EndAngle), 32u);
  EXPECT_EQ(offsetof(DrawingObject, Type), 36u);
  EXPECT_EQ(offsetof(DrawingObject, CoefA), 40u);
  EXPECT_EQ(offsetof(DrawingObject, Depth), 72u);
  EXPECT_EQ(offsetof(DrawingObject, ThreadType), 80u);
}

TEST(DrawingRecord, BlankRecordIsZeroWithDefaultDrillAndDepth) {
  DrawingObject zero;
  std::memset(&zero, 0, sizeof zero);
  zero.DrillDiameter = 0.3175;
  zero.Depth = 0.4;
  EXPECT_EQ(BlankRecord, zero);
  EXPECT_EQ(BlankRecord.Type, Hidden);
}

TEST(FixedTexts, HoldTheProgramsWording) {
  EXPECT_EQ(BlankText, std::string(89, ' '));
  EXPECT_EQ(VersionText, "1.1.12.16");
  EXPECT_EQ(ProductTitle, "Nembrix");
  EXPECT_EQ(ToolWidthName, "Drill Diameter");
  EXPECT_EQ(DepthOfCutPrefix, "Depth of Cut and ");
}

// The kept rout-script lines are made on their first access: every one of the
// 100,000 reads empty then, and what is written stays in its place.
TEST(PassLines, AllCapacityTextsReadEmptyAndKeepWhatIsWritten) {
  for (int32_t i : {0, 1, Capacity / 2, Capacity - 1}) EXPECT_EQ(PassLineBuffer[i], "") << i;
  PassLineBuffer[Capacity - 1] = "G01 X1";
  PassLineBuffer[0] = "G00 Z5";
  EXPECT_EQ(PassLineBuffer[Capacity - 1], "G01 X1");
  EXPECT_EQ(PassLineBuffer.data()[0], "G00 Z5");
  EXPECT_EQ(PassLineBuffer[1], "");
  PassLineBuffer[0].clear();
  PassLineBuffer[Capacity - 1].clear();
}

// A table that is cleared, copied or indexed out of range must read exactly as
// if all 100,000 records were there.
TEST(RecordTableTest, ReadsBlankPastTheUsedRecordsAndAfterClear) {
  RecordTable& t = WorkObjectArray;
  t.Clear();
  t[5] = record(Line, 7);
  EXPECT_EQ(t[4], BlankRecord);
  EXPECT_EQ(std::as_const(t)[99999], BlankRecord);
  t.Clear();
  EXPECT_EQ(std::as_const(t)[5], BlankRecord);
  EXPECT_EQ(t.HighWater(), 0);
}

// A reader that marks where it stands learns every index handed out for
// writing since, also one written again right after the mark; past the ring's
// length, or after a change of the whole table, it is told the table does
// not know, so it never takes a changed record for unchanged.
TEST(RecordTableTest, KnowsTheRecordsWrittenSinceAMark) {
  RecordTable& t = WorkObjectArray;
  t.Clear();
  auto since = [&t](uint64_t mark, bool& known) {
    std::vector<int32_t> out;
    known = t.WrittenSince(mark, [&out](int32_t i) { out.push_back(i); });
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  };
  bool known = false;
  t[3] = record(Line, 1);
  uint64_t mark = t.Mark();
  EXPECT_TRUE(since(mark, known).empty());
  EXPECT_TRUE(known);
  t[3].X1 = 9;  // the index of the last write before the mark, again
  t[7] = record(Circle, 2);
  t[7].Y1 = 4;
  EXPECT_EQ(since(mark, known), (std::vector<int32_t>{3, 7}));
  EXPECT_TRUE(known);
  (void)std::as_const(t)[12];  // reading is not writing
  EXPECT_EQ(since(mark, known), (std::vector<int32_t>{3, 7}));

  struct Case {
    const char* name;
    void (*change)(RecordTable&);
  };
  const Case wholesale[] = {
      {"more writes than the ring holds",
       [](RecordTable& r) {
         for (int i = 0; i <= int(RecordTable::kNoted); ++i) r[i % 2 == 0 ? i : 50000 + i].X1 = i;
       }},
      {"Clear", [](RecordTable& r) { r.Clear(); }},
      {"CopyFrom", [](RecordTable& r) { r.CopyFrom(SavedObjectArray); }},
      {"Assign", [](RecordTable& r) { r.Assign(&BlankRecord, 1); }},
      {"ShareFrom", [](RecordTable& r) { r.ShareFrom(SavedObjectArray); }},
      {"RemoveAt", [](RecordTable& r) { r.RemoveAt(0, 5); }},
  };
  for (const Case& c : wholesale) {
    SCOPED_TRACE(c.name);
    t[1] = record(Line, 5);
    mark = t.Mark();
    c.change(t);
    since(mark, known);
    EXPECT_FALSE(known);
    mark = t.Mark();
    t[2].X1 = 1;
    EXPECT_EQ(since(mark, known), (std::vector<int32_t>{2}));
    EXPECT_TRUE(known) << "a new mark knows again";
  }
  t.Clear();
  SavedObjectArray.Clear();
}

// A removal moves the records after it: a reader told only the indices
// written would take the moved records for unchanged ones, so WrittenSince
// does not know past one. ChangedSince tells the writes and removals in the
// order they happened, each write numbered as the table stood then.
TEST(RecordTableTest, TellsRemovalsInOrderWithTheWrites) {
  RecordTable& t = WorkObjectArray;
  t.Clear();
  for (int i = 0; i < 8; ++i) t[i] = record(Line, i);
  const uint64_t mark = t.Mark();
  t[5].X1 = 1;
  t.RemoveAt(2, 8);
  t[2].Y1 = 3;
  t.RemoveAt(9, 8);  // past the count: nothing moves, nothing is told
  t.RemoveAt(0, 7);
  std::vector<std::string> told;
  EXPECT_TRUE(t.ChangedSince(
      mark, [&](int32_t i) { told.push_back("write " + std::to_string(i)); },
      [&](int32_t k) { told.push_back("remove " + std::to_string(k)); }));
  EXPECT_EQ(told, (std::vector<std::string>{"write 5", "remove 2", "write 2", "remove 0"}));
  EXPECT_FALSE(t.WrittenSince(mark, [](int32_t) {}));
  EXPECT_EQ(std::as_const(t)[0], record(Line, 1));
  EXPECT_EQ(std::as_const(t)[1].X1, 3);
  EXPECT_EQ(std::as_const(t)[1].Y1, 3);
  // Past the ring's length nothing is told.
  for (int i = 0; i <= int(RecordTable::kNoted); ++i) t[i % 2 == 0 ? i : 50000 + i].X1 = i;
  EXPECT_FALSE(t.ChangedSince(mark, [](int32_t) {}, [](int32_t) {}));
  t.Clear();
}

TEST(RecordTableTest, CopyOfASmallerTableBlanksTheRest) {
  RecordTable& a = WorkObjectArray;
  RecordTable& b = SavedObjectArray;
  a.Clear();
  b.Clear();
  for (int i = 0; i < 10; ++i) a[i] = record(Line, i);
  b[0] = record(Circle, 1);
  a.CopyFrom(b);
  EXPECT_EQ(a[0], record(Circle, 1));
  for (int i = 1; i < 10; ++i) EXPECT_EQ(a[i], BlankRecord) << i;
  a.Clear();
  b.Clear();
}

TEST(RecordTableTest, IndexOutsideTheTableChangesNothing) {
  RecordTable& t = WorkObjectArray;
  t.Clear();
  t[0] = record(Line, 1);
  for (int32_t bad : {-1, -100000, Capacity, Capacity + 5}) {
    t[bad] = record(Circle, 9);
    EXPECT_EQ(std::as_const(t)[bad], BlankRecord) << bad;
    EXPECT_EQ(t[bad], BlankRecord) << bad;
  }
  EXPECT_EQ(t[0], record(Line, 1));
  EXPECT_EQ(t.HighWater(), 1);
  t.Clear();
}

// Drawing: objects 0..4, routed ones take rout numbers in order.
struct DeleteCase {
  const char* name;
  int32_t erased;
  int32_t expectedObjects;
  int32_t expectedRouts;
  int32_t splineAt;  // where the Spline, object 3, is found afterwards
};

TEST_F(RecordsTest, ErasingAnObjectKeepsTheRoutLinksSound) {
  const DeleteCase cases[] = {
      {"unrouted in the middle", 1, 4, 3, 2},
      {"routed first", 0, 4, 2, 2},
      {"routed in the middle", 2, 4, 2, 2},
      {"routed last", 4, 4, 2, 3},
      {"index past the count", 5, 5, 3, 3},
      {"negative index", -1, 5, 3, 3},
  };
  for (const DeleteCase& c : cases) {
    SetUp();
    add(Line, true);
    add(Circle, false);
    add(Point, true);
    add(Spline, false);
    add(Line, true);
    const DrawingObject kept = ObjectArray[3];
    erase(c.erased);
    EXPECT_EQ(Main().objnum, c.expectedObjects) << c.name;
    EXPECT_EQ(Main().tracecnt, c.expectedRouts) << c.name;
    EXPECT_EQ(ComputeObject.integritycheck(), 0) << c.name;
    // Every routed object still finds its own element.
    for (int32_t i = 0; i < Main().objnum; ++i) {
      if (!InRoutFlags[i]) continue;
      EXPECT_EQ(RoutArray[RoutNumbers[i]].X1, ObjectArray[i].X1) << c.name << " object " << i;
    }
    // Entries past the count hold the cleared values.
    EXPECT_EQ(InRoutFlags[Main().objnum], 0) << c.name;
    EXPECT_EQ(RoutNumbers[Main().objnum], -1) << c.name;
    EXPECT_EQ(std::as_const(ObjectArray)[Main().objnum], BlankRecord) << c.name;
    EXPECT_EQ(ObjectArray[c.splineAt], kept) << c.name;
  }
}

TEST_F(RecordsTest, DeletionShiftsTheSelectionWithTheObjects) {
  for (int i = 0; i < 4; ++i) add(Line, false);
  ComputeObject.DeleteObjectFromArray(1);
  EXPECT_EQ(SelectedFlags[0], 1);
  EXPECT_EQ(SelectedFlags[1], 3);
  EXPECT_EQ(SelectedFlags[2], 4);
  EXPECT_EQ(SelectedFlags[3], 0);
}

TEST_F(RecordsTest, RoutDeletionWithoutLinksLeavesTheLinksAlone) {
  add(Line, true);
  add(Line, true);
  add(Line, true);
  ComputeObject.DeleteRoutObjectFromArray(1, 1, false);
  EXPECT_EQ(Main().tracecnt, 2);
  EXPECT_EQ(Main().objnum, 3);
  const int32_t numbers[] = {0, 1, 2};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(InRoutFlags[i], 1);
    EXPECT_EQ(RoutNumbers[i], numbers[i]);
  }
  EXPECT_EQ(RoutArray[1].X1, 200);
}

TEST_F(RecordsTest, RoutIndexOutOfRangeChangesNothing) {
  add(Line, true);
  add(Line, true);
  for (int32_t r : {-1, 2, 100000}) {
    ComputeObject.DeleteRoutObjectFromArray(r, 0, true);
    EXPECT_EQ(Main().tracecnt, 2) << r;
    EXPECT_EQ(Main().objnum, 2) << r;
    EXPECT_EQ(RoutNumbers[1], 1) << r;
  }
  ComputeObject.DeleteRoutObjectFromArray(0, 2, true);  // object index past the count
  EXPECT_EQ(Main().tracecnt, 2);
}

// At full capacity there is no entry past the count: the freed slot is
// blanked rather than read from outside the table.
TEST_F(RecordsTest, DeletingFromAFullTableBlanksTheFreedSlot) {
  TForm_Nembrix& f = Main();
  for (int32_t i = 0; i < Capacity; ++i) ObjectArray[i] = record(Line, i);
  std::fill(std::begin(SelectedFlags), std::end(SelectedFlags), 1);
  f.objnum = Capacity;
  RoutArray[Capacity - 1] = record(Line, 5);
  InRoutFlags[Capacity - 1] = 1;
  RoutNumbers[Capacity - 1] = 0;
  f.tracecnt = 1;
  erase(Capacity - 1);
  EXPECT_EQ(f.objnum, Capacity - 1);
  EXPECT_EQ(f.tracecnt, 0);
  EXPECT_EQ(ObjectArray[Capacity - 1], BlankRecord);
  EXPECT_EQ(SelectedFlags[Capacity - 1], 0);
  EXPECT_EQ(InRoutFlags[Capacity - 1], 0);
  EXPECT_EQ(RoutNumbers[Capacity - 1], -1);
  EXPECT_EQ(ObjectArray[Capacity - 2], record(Line, Capacity - 2));
}

}  // namespace
// Snapshots into the undo slots of a new drawing, whose side arrays the
// program knows to hold their start values: every page ends up equal to the
// drawing's, where the drawing routes and where it does not, and the next,
// smaller snapshot into the same slot clears what the first one wrote.
TEST_F(RecordsTest, SnapshotsAfterANewDrawingHoldTheDrawingsLinksOnEveryPage) {
  Main().varinitnewcadobjects();
  // Routed objects on a page of their own and at the ends, none between.
  const std::vector<int32_t> routed = {0, 1, 4095, 4096, 20000, 20001, 99999};
  for (size_t k = 0; k < routed.size(); ++k) {
    InRoutFlags[routed[k]] = 1;
    RoutNumbers[routed[k]] = int32_t(k);
    LastEditFlags[routed[k]] = 1;
  }
  auto slotHolds = [](int slot, int32_t count) {
    int32_t wrong = 0;
    for (int32_t i = 0; i < Capacity; ++i) {
      const bool drawn = i < count;
      wrong += UndoInRoutFlags[slot][i] != (drawn ? InRoutFlags[i] : 0);
      wrong += UndoRoutNumbers[slot][i] != (drawn ? RoutNumbers[i] : -1);
      wrong += UndoLastEditFlags[slot][i] != (drawn ? LastEditFlags[i] : 0);
    }
    return wrong;
  };
  for (int slot = 0; slot < 10; ++slot) CopySideArraysToUndoSlot(slot, Capacity);
  for (int slot = 0; slot < 10; ++slot) EXPECT_EQ(slotHolds(slot, Capacity), 0) << slot;
  // A drawing of the first five thousand objects only.
  for (int32_t i : {20000, 20001, 99999}) InRoutFlags[i] = 0, RoutNumbers[i] = -1, LastEditFlags[i] = 0;
  ObjectArray.Clear();
  CopySideArraysToUndoSlot(4, 5000);
  EXPECT_EQ(slotHolds(4, 5000), 0);
  Main().varinitnewcadobjects();
}


// Tables that share one block must each read exactly what a table given a
// copy would read, whatever is done to any of them in any order: a random
// run of writes, clears, copies, shares, releases of the sharers, removals and
// readyings for a change on five tables, checked after every step against plain copies. (A cleared
// owner of shared records trades its block for a sharer's.)
TEST(RecordTableTest, SharedTablesReadAsTheirOwnCopies) {
  RecordTable* tables[] = {&WorkObjectArray, &UndoObjectArrays[0], &UndoObjectArrays[1], &UndoObjectArrays[2],
                           &UndoObjectArrays[3]};
  constexpr int kTables = 5, kRecords = 40;
  std::vector<DrawingObject> expected[kTables];
  for (int t = 0; t < kTables; ++t) {
    tables[t]->Clear();
    expected[t].assign(kRecords, BlankRecord);
  }
  uint32_t seed = 12345;
  auto next = [&seed](uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  for (int step = 0; step < 4000; ++step) {
    const int a = int(next(kTables)), b = int(next(kTables));
    const int32_t i = int32_t(next(kRecords));
    RecordTable& t = *tables[a];
    if (next(6) == 0) t.PrepareChange(*tables[b]);  // readies memory, changes nothing read
    switch (next(9)) {
      case 0:
      case 1:  // a write
        t[i] = record(Line, step);
        expected[a][size_t(i)] = record(Line, step);
        break;
      case 2:  // a read through a writable reference changes nothing
        EXPECT_EQ(t[i], expected[a][size_t(i)]) << step;
        break;
      case 3:
        t.CopyFrom(*tables[b]);
        expected[a] = expected[b];
        break;
      case 4:
      case 5:
        t.ShareFrom(*tables[b]);
        expected[a] = expected[b];
        break;
      case 7: {  // a drawing taken in whole, shorter or longer than what the table holds
        std::vector<DrawingObject> records(next(kRecords + 1));
        for (size_t r = 0; r < records.size(); ++r) records[r] = record(Circle, step + int(r));
        if (step % 2 == 0) {
          t.Assign(records.data(), int32_t(records.size()));
        } else {
          // Copied in ranges, given in reverse order, as threads may finish them.
          const int ranges = int(next(5)) + 1;
          t.Assign(records.data(), int32_t(records.size()),
                   [ranges](int32_t n, const std::function<void(int32_t, int32_t)>& part) {
                     for (int k = ranges; k-- > 0;)
                       part(int32_t(int64_t(n) * k / ranges), int32_t(int64_t(n) * (k + 1) / ranges));
                   });
        }
        expected[a].assign(kRecords, BlankRecord);
        std::copy(records.begin(), records.end(), expected[a].begin());
        break;
      }
      case 6: {
        const int32_t count = int32_t(next(kRecords)) + 1;
        t.RemoveAt(i, count);
        std::vector<DrawingObject>& e = expected[a];
        if (i < count) {
          for (int32_t r = i; r + 1 < count; ++r) e[size_t(r)] = e[size_t(r + 1)];
          e[size_t(count - 1)] = count < kRecords ? e[size_t(count)] : BlankRecord;
        }
        break;
      }
      default:
        if (next(4) == 0) {
          t.Clear();
          expected[a].assign(kRecords, BlankRecord);
        } else if (next(3) == 0) {  // the tables sharing with t let go of its records
          for (int k = 0; k < kTables; ++k)
            if (k != a && t.Shared() && tables[k]->Data() == t.Data()) expected[k].assign(kRecords, BlankRecord);
          t.ReleaseSharers();
          EXPECT_FALSE(t.Shared()) << step;
        } else {  // writes outside the table change nothing
          t[Capacity + i] = record(Circle, step);
        }
        break;
    }
    for (int k = 0; k < kTables; ++k)
      for (int32_t r = 0; r < kRecords; ++r)
        ASSERT_EQ(std::as_const(*tables[k])[r], expected[k][size_t(r)]) << "step " << step << " table " << k << " record " << r;
  }
  for (RecordTable* t : tables) t->Clear();
  for (RecordTable* t : tables) EXPECT_FALSE(t->Shared());
}

// Five lines in the work table, whose block two undo slots then share.
const DrawingObject* ShareFiveLinesWithTwoSlots(RecordTable& owner) {
  owner.Clear();
  for (int32_t i = 0; i < 5; ++i) owner[i] = record(Line, i);
  UndoObjectArrays[0].ShareFrom(owner);
  UndoObjectArrays[1].ShareFrom(owner);
  return owner.Data();
}

// Sharing costs no copy and the owner of the block keeps it: what other code
// holds of the drawing table's records stays valid when a sharer goes.
TEST(RecordTableTest, SharingLeavesTheOwnersBlockInPlace) {
  RecordTable& owner = WorkObjectArray;
  const DrawingObject* block = ShareFiveLinesWithTwoSlots(owner);
  EXPECT_TRUE(owner.Shared());
  EXPECT_EQ(UndoObjectArrays[0].Data(), block);
  EXPECT_EQ(UndoObjectArrays[1].HighWater(), 5);
  owner[2] = record(Circle, 9);  // the sharers get a block of their own
  EXPECT_EQ(owner.Data(), block);
  EXPECT_FALSE(owner.Shared());
  EXPECT_TRUE(UndoObjectArrays[0].Shared());
  EXPECT_EQ(std::as_const(UndoObjectArrays[1])[2], record(Line, 2));
  UndoObjectArrays[1].Clear();
  EXPECT_FALSE(UndoObjectArrays[0].Shared());
  EXPECT_EQ(std::as_const(UndoObjectArrays[0])[4], record(Line, 4));
  owner.Clear();
  UndoObjectArrays[0].Clear();
}

// An open clears the drawing while the saved copy and the undo slots still
// share it: each clear of a shared block once copied the records for the
// tables left reading them, eleven copies of a full drawing an open. Cleared,
// the owner now trades blocks with a sharer; released first, the sharers give
// the owner nothing to copy and it keeps its own block.
TEST(RecordTableTest, ClearingOrReleasingSharedRecordsCopiesNothing) {
  RecordTable& owner = WorkObjectArray;
  const DrawingObject* block = ShareFiveLinesWithTwoSlots(owner);
  owner.Clear();
  // The block, unmoved, is a sharer's own now; the owner reads blank records.
  EXPECT_EQ(UndoObjectArrays[0].Data(), block);
  EXPECT_EQ(UndoObjectArrays[1].Data(), block);
  EXPECT_EQ(std::as_const(UndoObjectArrays[1])[3], record(Line, 3));
  EXPECT_EQ(std::as_const(owner)[3], BlankRecord);
  EXPECT_EQ(owner.HighWater(), 0);

  RecordTable& drawing = UndoObjectArrays[0];
  owner.ShareFrom(drawing);
  drawing.ReleaseSharers();
  EXPECT_FALSE(drawing.Shared());
  EXPECT_FALSE(owner.Shared());
  EXPECT_FALSE(UndoObjectArrays[1].Shared());
  EXPECT_EQ(std::as_const(owner)[3], BlankRecord);
  EXPECT_EQ(std::as_const(UndoObjectArrays[1])[3], BlankRecord);
  EXPECT_EQ(std::as_const(drawing)[3], record(Line, 3));
  EXPECT_EQ(drawing.Data(), block);
  drawing.Clear();
  EXPECT_EQ(drawing.Data(), block) << "a table alone keeps its block";
  owner.Clear();
  UndoObjectArrays[0].Clear();
  UndoObjectArrays[1].Clear();
}

namespace {
long minorFaults() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_minflt;
}
}  // namespace

// A full drawing just opened, shared by the saved copy and the undo slots:
// readied in idle time, its first change (the undo snapshot, then a removal
// whose records a sharer copies) and the snapshot into the next slot after it
// find their memory present. A block of a full drawing is some 2,150 pages.
TEST(RecordTableTest, ReadiedTablesTakeTheirChangesWithoutFreshPages) {
  ObjectArray.Clear();
  for (int32_t i = 0; i < Capacity; ++i) ObjectArray[i] = record(Line, i);
  SavedObjectArray.ShareFrom(ObjectArray);
  for (RecordTable& slot : UndoObjectArrays) slot.ShareFrom(ObjectArray);
  constexpr long kFewPages = 500;  // the sanitizer's own bookkeeping may take some

  PrepareDrawingChange(4);
  long before = minorFaults();
  UndoObjectArrays[4].CopyFrom(ObjectArray);
  ObjectArray.RemoveAt(7, Capacity);
  EXPECT_LT(minorFaults() - before, kFewPages);

  PrepareDrawingChange(5);
  before = minorFaults();
  UndoObjectArrays[5].CopyFrom(ObjectArray);
  EXPECT_LT(minorFaults() - before, kFewPages);

  // Every table reads what it would had each been given a copy.
  for (int32_t i : {0, 6, 7, 500, Capacity - 2}) {
    EXPECT_EQ(std::as_const(SavedObjectArray)[i], record(Line, i));
    EXPECT_EQ(std::as_const(UndoObjectArrays[4])[i], record(Line, i));
    EXPECT_EQ(std::as_const(UndoObjectArrays[9])[i], record(Line, i));
    EXPECT_EQ(std::as_const(UndoObjectArrays[5])[i], std::as_const(ObjectArray)[i]);
  }
  EXPECT_EQ(std::as_const(ObjectArray)[7], record(Line, 8));
  EXPECT_EQ(std::as_const(ObjectArray)[Capacity - 1], BlankRecord);
  ObjectArray.Clear();
  SavedObjectArray.Clear();
  for (RecordTable& slot : UndoObjectArrays) slot.Clear();
}
