// The drawing record, its type codes and the program-lifetime record tables
// and side arrays, all of fixed capacity.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

constexpr int32_t Capacity = 100000;

enum ObjectType : int32_t {
  Hidden = 0,
  Spline = 2,
  Line = 3,
  Circle = 4,
  RotatedSpline = 5,
  Point = 6,
};

// One drawing object or rout element, always copied whole (88 bytes).
struct DrawingObject {
  int32_t X1, Y1, X2, Y2, X3, Y3;
  int32_t Radius;      // Circle: radius; RotatedSpline: rotation angle
  int32_t StartAngle;  // Circle: start angle; RotatedSpline: pivot x
  int32_t EndAngle;    // Circle: end angle; RotatedSpline: pivot y
  int32_t Type;
  double CoefA, CoefB, CoefC;
  double DrillDiameter;  // cm
  double Depth;          // cm
  int32_t ThreadType;
};

static_assert(sizeof(DrawingObject) == 88);

bool operator==(const DrawingObject& a, const DrawingObject& b);

// Every field 0 except DrillDiameter 0.3175 and Depth 0.4.
extern const DrawingObject BlankRecord;

// A table of exactly Capacity records. It remembers the highest index ever
// written, so clearing and copying touch only records that were used; records
// past that mark read as BlankRecord. An index outside 0 .. Capacity - 1 reads
// BlankRecord and writes go to a scratch record that is never part of a table.
//
// Tables that hold the same drawing (the saved copy and the undo snapshots of
// a drawing just opened) can share one block of records instead of each
// holding a copy: a table that shares reads the other's records, and the
// first change to any table of such a group gives the records a block of
// their own again, so each table still reads exactly what it would read had it
// been copied.
class RecordTable {
 public:
  explicit RecordTable(DrawingObject* storage) : records_(storage), own_(storage) {}
  RecordTable(const RecordTable&) = delete;
  RecordTable& operator=(const RecordTable&) = delete;

  // Every non-const access counts as a change: what is handed out may be
  // written. Readers that cache something of a table compare Changes().
  // The index is noted when the record is handed out, not when it is written
  // through: a reference kept across anything that may repaint (a full
  // repaint, a box or dialog, whose message loop runs the timer) is taken
  // again after it before it is written through, or the cached layers miss
  // the write. Reads go through the const table and count as no change.
  DrawingObject& operator[](int32_t i) {
    ++changes_;
    note(i);
    if (static_cast<uint32_t>(i) >= static_cast<uint32_t>(writable_)) [[unlikely]]
      return writableAt(i);
    return records_[i];
  }
  const DrawingObject& operator[](int32_t i) const {
    return static_cast<uint32_t>(i) < static_cast<uint32_t>(used_) ? records_[i] : BlankRecord;
  }

  // Every record to BlankRecord.
  void Clear();
  // Every record equal to the other table's.
  void CopyFrom(const RecordTable& other);
  // Records 0 .. count - 1 equal to records[0 .. count - 1], every other one
  // blank (count held to 0 .. Capacity): what Clear and a write of each record
  // in turn leave, for a drawing taken in whole. `inParts`, when given, runs
  // part(from, to) for ranges that together cover [0, n) once each (on
  // several threads at once, say); the copy is cut into such ranges.
  using InParts = std::function<void(int32_t n, const std::function<void(int32_t from, int32_t to)>& part)>;
  void Assign(const DrawingObject* records, int32_t count, const InParts& inParts = nullptr);
  // Every record equal to the other table's, without a copy: both read one
  // block until either of them is changed.
  void ShareFrom(RecordTable& other);
  // Every other table that reads the same block of records as this one reads
  // blank records from now on, as after its Clear: for tables about to be
  // given other records whole, so that a change to this table need not keep
  // the shared records for them.
  void ReleaseSharers();
  // Whether another table reads the same block of records.
  bool Shared() const { return next_ != this; }
  // Gives the tables that read the same block of records the copy of them
  // that the first change of this table would give them, now: for idle time,
  // so that the change copies nothing. What every table reads is unchanged.
  void Unshare() { standAlone(true); }
  // Makes the memory that the first change of this table, or a CopyFrom of
  // `source` into it, would write to present already, so that the change
  // itself does not wait for fresh pages. What every table reads is unchanged.
  void PrepareChange(const RecordTable& source) const;
  // Removes record k of the first `count`: records k + 1 .. count - 1 move
  // down one place and slot count - 1 takes the record at `count` (a blank
  // record when count is Capacity). Out-of-range arguments change nothing.
  void RemoveAt(int32_t k, int32_t count);
  // Records at and past this index have never been written since the last
  // Clear and read as BlankRecord.
  int32_t HighWater() const { return used_; }
  uint64_t Changes() const { return changes_; }
  // The indices handed out for writing and the removals, as far as the table
  // still knows them (the last kNoted; Clear, CopyFrom and ShareFrom forget
  // them all): a reader marks where it stands, and later asks for those since.
  static constexpr uint64_t kNoted = 1024;
  uint64_t Mark() const {
    lastNoted_ = -1;  // an index handed out again after the mark is noted again
    return noted_;
  }
  // Calls each(i) for every index handed out for writing since `mark`, some
  // perhaps more than once, in or out of the table's range; false, and
  // nothing called, when the table no longer knows them all or a removal
  // moved records since.
  template <class Each>
  bool WrittenSince(uint64_t mark, Each each) const {
    if (noted_ - mark > kNoted) return false;
    for (uint64_t k = mark; k < noted_; ++k)
      if (notedRemovals_[k % kNoted]) return false;
    for (uint64_t k = mark; k < noted_; ++k) each(notedIndices_[k % kNoted]);
    return true;
  }
  // The same with the removals told apart, in the order they happened:
  // written(i) for an index handed out for writing (numbered as the table
  // stood then), removed(k) for a RemoveAt of record k that moved the records
  // after it down one place. False, and nothing called, when the table no
  // longer knows them all.
  template <class Written, class Removed>
  bool ChangedSince(uint64_t mark, Written written, Removed removed) const {
    if (noted_ - mark > kNoted) return false;
    for (uint64_t k = mark; k < noted_; ++k)
      if (notedRemovals_[k % kNoted]) removed(notedIndices_[k % kNoted]);
      else written(notedIndices_[k % kNoted]);
    return true;
  }
  // The same, with the indices handed out for writing gathered into
  // `written` numbered as the table stands now (one whose record a later
  // removal took is left out); removed(k) is still called for each removal.
  template <class Removed>
  bool WrittenNowSince(uint64_t mark, std::vector<int32_t>& written, Removed removed) const {
    return ChangedSince(
        mark, [&](int32_t i) { written.push_back(i); },
        [&](int32_t k) {
          removed(k);
          size_t w = 0;
          for (int32_t i : written)
            if (i != k) written[w++] = i > k ? i - 1 : i;
          written.resize(w);
        });
  }
  // The raw block; only the first HighWater() records are meaningful. A table
  // that shares another's records hands out that block, until it is changed.
  const DrawingObject* Data() const { return records_; }

 private:
  DrawingObject& writableAt(int32_t i);
  DrawingObject& extendTo(int32_t i);
  // Makes the table the only reader of its records before a change; with
  // `keep` its own block gets the records it reads, otherwise the caller
  // writes every record it reads.
  void standAlone(bool keep);
  // The table's own block takes the records it reads.
  void takeOwnCopy();

  DrawingObject* records_;  // the records read: the own block or a shared one
  DrawingObject* own_;      // the block this table writes (tables may trade blocks)
  int32_t used_ = 0;        // high-water mark of the records read
  int32_t ownUsed_ = 0;     // high-water mark of the own block while sharing
  int32_t writable_ = 0;    // used_ while alone, 0 while shared
  uint64_t changes_ = 0;
  // The last indices handed out for writing, a ring of kNoted; a run of the
  // same index is noted once.
  void note(int32_t i) {
    if (i == lastNoted_) return;
    lastNoted_ = i;
    notedRemovals_[noted_ % kNoted] = false;
    notedIndices_[noted_++ % kNoted] = i;
  }
  void noteRemoval(int32_t k) {
    lastNoted_ = -1;  // an index written after the removal names another record
    notedRemovals_[noted_ % kNoted] = true;
    notedIndices_[noted_++ % kNoted] = k;
  }
  void forgetNoted() { noted_ += kNoted + 1; }
  int32_t notedIndices_[kNoted] = {};
  bool notedRemovals_[kNoted] = {};
  uint64_t noted_ = 0;
  mutable int32_t lastNoted_ = -1;
  // The ring of tables reading the same block; the one whose own block it is
  // owns the ring.
  RecordTable* next_ = this;
  RecordTable* prev_ = this;
};

extern RecordTable ObjectArray;
extern RecordTable RoutArray;
extern RecordTable SavedObjectArray;
extern RecordTable SavedRoutArray;
extern RecordTable WorkObjectArray;
extern RecordTable UndoObjectArrays[10];
extern RecordTable UndoRoutArrays[10];

// Side arrays, indexed like ObjectArray. Entries past objnum hold the cleared
// values: flags 0, RoutNumbers -1.
extern uint8_t SelectedFlags[Capacity];
extern uint8_t MarkedFlags[Capacity];
extern uint8_t LastEditFlags[Capacity];
extern uint8_t RedoResultFlags[Capacity];
extern uint8_t InRoutFlags[Capacity];
extern int32_t RoutNumbers[Capacity];
extern uint8_t VisitedFlags[Capacity];
extern uint8_t DrawPending[Capacity];
extern uint8_t PrintPending[Capacity];
extern uint8_t UndoLastEditFlags[10][Capacity];
extern uint8_t UndoInRoutFlags[10][Capacity];
extern int32_t UndoRoutNumbers[10][Capacity];

// Every entry of [first, first + count) equal to `value`, as std::fill leaves
// them. When the range lies in one of the side arrays above and `value` is the
// one it starts the run with (flags 0, rout numbers -1, pending marks 1), its
// whole pages are handed back to the system instead of written: they read as
// the start values again and hold no memory until the next write. Clearing
// arrays a drawing never reached, or has left, then costs no memory.
void ClearSideArray(uint8_t* first, size_t count, uint8_t value);
void ClearSideArray(int32_t* first, size_t count, int32_t value);
// The ten undo slots' side arrays back to their start values, as
// ClearSideArray leaves them. Until a slot's next snapshot the program knows
// what they hold, so that snapshot writes the pages where the drawing's side
// arrays differ from them without reading the slot's first.
void ClearUndoSideArrays();

// Copies the drawing into undo slot `slot` (0 to 9): both record tables and
// the rout links, and with `lastEdits` the last-edit marks. The side arrays are
// copied only as far as the drawing or the slot's earlier snapshots reach;
// past that both hold the cleared values.
void CopyDrawingToUndoSlot(int slot, int32_t objectCount, bool lastEdits);
// The same with the last-edit marks, the record tables shared with the
// drawing's instead of copied: as cheap for the largest drawing as for none.
void ShareDrawingWithUndoSlot(int slot, int32_t objectCount);
// The two halves of it: the record tables shared, then the side arrays
// copied. The copy touches nothing but the slot's own side arrays, so the
// slots' copies may run at once.
void ShareRecordsWithUndoSlot(int slot);
void CopySideArraysToUndoSlot(int slot, int32_t objectCount);
// Readies the record tables for the next change of the drawing and its
// snapshot into undo slot `nextSlot` (see RecordTable::PrepareChange); the
// drawing's tables stop sharing their records with the saved copy and the
// undo snapshots, which take copies of them (see RecordTable::Unshare).
void PrepareDrawingChange(int nextSlot);
// Undo slot `to` equal to undo slot `from` (0 to 9): record tables and side
// arrays, with how far the side arrays reach, so a later snapshot into `to`
// still clears what `from` held past the new drawing.
void CopyUndoSlot(int from, int to);

// Indexed by rout element or output line.
extern int32_t ChainCodes[Capacity];
// Capacity texts, all empty at first. They are made on the first access, so
// a run that writes no rout script does not hold 100,000 of them.
class PassLineTexts {
 public:
  std::string& operator[](int32_t i) { return texts()[i]; }
  std::string* data() { return texts(); }

 private:
  std::string* texts();
  std::unique_ptr<std::string[]> texts_;
};
extern PassLineTexts PassLineBuffer;
extern int32_t PassLineDepths[Capacity];

// Fixed texts.
extern const std::string BlankText;  // 89 blanks
extern const std::string VersionText;
extern const std::string ProductKindText;
extern const std::string ProductTitle;  // "Nembrix"
extern std::string ToolWidthName;
extern std::string DepthOfCutPrefix;
