// The blank record and the program-lifetime record tables and side arrays.
#include "model/core/Records.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/core/convcl.h"
#include "model/core/page_fill.h"

bool operator==(const DrawingObject& a, const DrawingObject& b) {
  return a.X1 == b.X1 && a.Y1 == b.Y1 && a.X2 == b.X2 && a.Y2 == b.Y2 && a.X3 == b.X3 && a.Y3 == b.Y3 &&
         a.Radius == b.Radius && a.StartAngle == b.StartAngle && a.EndAngle == b.EndAngle && a.Type == b.Type &&
         a.CoefA == b.CoefA && a.CoefB == b.CoefB && a.CoefC == b.CoefC && a.DrillDiameter == b.DrillDiameter &&
         a.Depth == b.Depth && a.ThreadType == b.ThreadType;
}

const DrawingObject BlankRecord = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0, 0.0, 0.0, 0.3175, 0.4, 0};

namespace {
// One block of Capacity records, mapped zero-filled on its own and ending right
// before an inaccessible page: pages the program never writes cost no memory, a
// run past a table's end stops the program instead of spilling into the next
// table, and the blocks (plain numbers, no pointers) stay out of what the leak
// checker of the sanitized test build scans at every exit.
DrawingObject* MapBlock() {
  const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  const size_t bytes = sizeof(DrawingObject) * Capacity;
  const size_t span = (bytes + page - 1) / page * page;
  void* base = mmap(nullptr, span + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (base == MAP_FAILED || mprotect(static_cast<char*>(base) + span, page, PROT_NONE) != 0) {
    std::fputs("Nembrix: no memory for the record tables\n", stderr);
    std::abort();
  }
  return reinterpret_cast<DrawingObject*>(static_cast<char*>(base) + (span - bytes));
}

// Takes the writes of an index outside the table.
DrawingObject outsideRecord;
}  // namespace

DrawingObject& RecordTable::writableAt(int32_t i) {
  if (i < 0 || i >= Capacity) {
    outsideRecord = BlankRecord;
    return outsideRecord;
  }
  standAlone(true);
  return i < used_ ? records_[i] : extendTo(i);
}

DrawingObject& RecordTable::extendTo(int32_t i) {
  std::fill(records_ + used_, records_ + i + 1, BlankRecord);
  writable_ = used_ = i + 1;
  return records_[i];
}

void RecordTable::takeOwnCopy() {
  std::copy(records_, records_ + used_, own_);
  if (ownUsed_ > used_) std::fill(own_ + used_, own_ + ownUsed_, BlankRecord);
  records_ = own_;
}

void RecordTable::standAlone(bool keep) {
  if (next_ == this) return;
  if (records_ == own_ && !keep) {
    // The owner is about to write every record it reads: a reader takes the
    // shared block as its own, and the owner that reader's block with
    // whatever it held, so no record is copied. Blocks are alike, and past
    // the records in use every block is blank. The reader whose block held
    // the most records gives it: its pages are already in memory, where
    // the first write to a page never written costs a fresh page.
    RecordTable* warmest = prev_;
    for (RecordTable* t = next_; t != this; t = t->next_)
      if (t->ownUsed_ > warmest->ownUsed_) warmest = t;
    RecordTable& heir = *warmest;
    std::swap(own_, heir.own_);
    const int32_t heldThere = heir.ownUsed_;
    heir.ownUsed_ = heir.used_;
    records_ = own_;
    used_ = heldThere;
  } else if (records_ == own_) {
    // The owner keeps its block; the reader that joined first (the one least
    // likely to be overwritten next) copies the records into its own block,
    // and the others read that one.
    RecordTable& heir = *prev_;
    heir.takeOwnCopy();
    for (RecordTable* t = next_; t != &heir; t = t->next_) t->records_ = heir.own_;
  } else if (keep) {
    takeOwnCopy();
  } else {
    records_ = own_;
    used_ = ownUsed_;
  }
  prev_->next_ = next_;
  next_->prev_ = prev_;
  if (prev_->next_ == prev_) prev_->writable_ = prev_->used_;
  next_ = prev_ = this;
  writable_ = used_;
}

namespace {
// The pages of records [first, first + count) made present and writable
// without writing them; nothing when the system cannot.
void makePresent(DrawingObject* first, int32_t count) {
#ifdef MADV_POPULATE_WRITE
  if (count <= 0) return;
  static const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
  const uintptr_t from = reinterpret_cast<uintptr_t>(first) / page * page;
  const uintptr_t to = reinterpret_cast<uintptr_t>(first + count);
  madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
  (void)first, (void)count;
#endif
}
}  // namespace

void RecordTable::PrepareChange(const RecordTable& source) const {
  if (Shared() && records_ == own_) {
    // The first change has the reader that joined first copy the records.
    makePresent(prev_->own_, used_);
  } else if (Shared()) {
    // A change of a reader copies the records into its own block.
    makePresent(own_, used_);
  }
  // A copy of `source` writes its records into the block this table then
  // reads, which is its own unless it reads the same block as `source`.
  if (source.records_ != records_) makePresent(own_, source.used_);
}

void RecordTable::Clear() {
  ++changes_;
  forgetNoted();
  standAlone(false);
  std::fill(records_, records_ + used_, BlankRecord);
  writable_ = used_ = 0;
}

void RecordTable::ReleaseSharers() {
  // Each Clear takes one table out of the ring, the owner of the block too
  // when it is one of them.
  while (next_ != this) next_->Clear();
}

void RecordTable::CopyFrom(const RecordTable& other) {
  ++changes_;
  forgetNoted();
  if (&other == this || (other.records_ == records_ && Shared())) return;
  standAlone(false);
  std::copy(other.records_, other.records_ + other.used_, records_);
  if (used_ > other.used_) std::fill(records_ + other.used_, records_ + used_, BlankRecord);
  writable_ = used_ = other.used_;
}

void RecordTable::Assign(const DrawingObject* records, int32_t count, const InParts& inParts) {
  count = std::clamp(count, 0, Capacity);
  ++changes_;
  forgetNoted();
  standAlone(false);
  const auto part = [this, records](int32_t from, int32_t to) {
    std::copy(records + from, records + to, records_ + from);
  };
  if (inParts) inParts(count, part);
  else part(0, count);
  if (used_ > count) std::fill(records_ + count, records_ + used_, BlankRecord);
  writable_ = used_ = count;
}

void RecordTable::ShareFrom(RecordTable& other) {
  ++changes_;
  forgetNoted();
  if (&other == this || (other.records_ == records_ && Shared())) return;
  standAlone(false);
  ownUsed_ = used_;
  records_ = other.records_;
  used_ = other.used_;
  next_ = other.next_;
  prev_ = &other;
  other.next_->prev_ = this;
  other.next_ = this;
  writable_ = other.writable_ = 0;
}

void RecordTable::RemoveAt(int32_t k, int32_t count) {
  ++changes_;
  if (k < 0 || count > Capacity || k >= count) return;
  noteRemoval(k);
  // Records at and past used_ are all blank, so only the used part moves.
  const int32_t end = std::min(count, used_);
  if (k >= end) return;
  standAlone(true);
  std::copy(records_ + k + 1, records_ + end, records_ + k);
  records_[end - 1] = end < used_ ? records_[end] : BlankRecord;
}

// The tables, in the order the program creates them: the object table, its
// saved copy, the work copy, the rout table, its saved copy, then ten undo
// copies of each. Their storage is fixed at start-up.
RecordTable ObjectArray(MapBlock());
RecordTable SavedObjectArray(MapBlock());
RecordTable WorkObjectArray(MapBlock());
RecordTable RoutArray(MapBlock());
RecordTable SavedRoutArray(MapBlock());
RecordTable UndoObjectArrays[10] = {
    RecordTable(MapBlock()), RecordTable(MapBlock()), RecordTable(MapBlock()), RecordTable(MapBlock()),
    RecordTable(MapBlock()), RecordTable(MapBlock()), RecordTable(MapBlock()), RecordTable(MapBlock()),
    RecordTable(MapBlock()), RecordTable(MapBlock())};
RecordTable UndoRoutArrays[10] = {
    RecordTable(MapBlock()), RecordTable(MapBlock()), RecordTable(MapBlock()), RecordTable(MapBlock()),
    RecordTable(MapBlock()), RecordTable(MapBlock()), RecordTable(MapBlock()), RecordTable(MapBlock()),
    RecordTable(MapBlock()), RecordTable(MapBlock())};

// The side arrays start out holding what the start-up clear gives them (flags
// 0, rout numbers -1, pending marks 1) as the executable's initial data, not
// as zeroed memory. The clear then finds nearly every page already cleared
// and only reads it: a read of initial data maps pages of the executable a
// group at a time, while the first write to a page of zeroed memory costs a
// fresh page, about 8 MB of them for these arrays. C++ has no initialiser that
// repeats a value this many times, so the assembler lays them out. Sanitized
// builds keep plain definitions, which the sanitizer guards with red zones.
#if defined(__SANITIZE_ADDRESS__)
uint8_t SelectedFlags[Capacity];
uint8_t MarkedFlags[Capacity];
uint8_t LastEditFlags[Capacity];
uint8_t RedoResultFlags[Capacity];
uint8_t InRoutFlags[Capacity];
int32_t RoutNumbers[Capacity];
uint8_t VisitedFlags[Capacity];
uint8_t DrawPending[Capacity];
uint8_t PrintPending[Capacity];
uint8_t UndoLastEditFlags[10][Capacity];
uint8_t UndoInRoutFlags[10][Capacity];
int32_t UndoRoutNumbers[10][Capacity];
#else
static_assert(Capacity == 100000, "the counts below");
// Each array starts a page and the rest of its last page is padding, so
// clearing an array can hand back all its pages (see ClearSideArray).
#define NEMBRIX_FILLED_ARRAY(name, count, size, value)                                  \
  ".globl " #name "\n.type " #name ", @object\n.size " #name ", " #count \
  "*" #size "\n" #name ":\n.fill " #count ", " #size ", " #value "\n.balign 4096\n"
asm(".pushsection .data\n.balign 4096\n"
    NEMBRIX_FILLED_ARRAY(SelectedFlags, 100000, 1, 0)
    NEMBRIX_FILLED_ARRAY(MarkedFlags, 100000, 1, 0)
    NEMBRIX_FILLED_ARRAY(LastEditFlags, 100000, 1, 0)
    NEMBRIX_FILLED_ARRAY(RedoResultFlags, 100000, 1, 0)
    NEMBRIX_FILLED_ARRAY(InRoutFlags, 100000, 1, 0)
    NEMBRIX_FILLED_ARRAY(RoutNumbers, 100000, 4, -1)
    NEMBRIX_FILLED_ARRAY(VisitedFlags, 100000, 1, 0)
    NEMBRIX_FILLED_ARRAY(DrawPending, 100000, 1, 1)
    NEMBRIX_FILLED_ARRAY(PrintPending, 100000, 1, 1)
    NEMBRIX_FILLED_ARRAY(UndoLastEditFlags, 1000000, 1, 0)
    NEMBRIX_FILLED_ARRAY(UndoInRoutFlags, 1000000, 1, 0)
    NEMBRIX_FILLED_ARRAY(UndoRoutNumbers, 1000000, 4, -1)
    ".popsection\n");
#undef NEMBRIX_FILLED_ARRAY
#endif

namespace {
// The side arrays and the value each starts with. Outside sanitized builds
// they are initial data of the executable, mapped privately from its file: a
// page handed back to the system (MADV_DONTNEED) reads as that initial data
// again, whatever was written to it since.
struct SideArray {
  const void* first;
  size_t bytes, elementBytes;
  int32_t startValue;
};
// The whole of each array (the undo arrays' ten rows together) and the size of its entries.
#define NEMBRIX_SIDE_ARRAY(name, type, value) {&name, sizeof name, sizeof(type), value}
const SideArray kSideArrays[] = {
    NEMBRIX_SIDE_ARRAY(SelectedFlags, uint8_t, 0),       NEMBRIX_SIDE_ARRAY(MarkedFlags, uint8_t, 0),
    NEMBRIX_SIDE_ARRAY(LastEditFlags, uint8_t, 0),       NEMBRIX_SIDE_ARRAY(RedoResultFlags, uint8_t, 0),
    NEMBRIX_SIDE_ARRAY(InRoutFlags, uint8_t, 0),         NEMBRIX_SIDE_ARRAY(RoutNumbers, int32_t, -1),
    NEMBRIX_SIDE_ARRAY(VisitedFlags, uint8_t, 0),        NEMBRIX_SIDE_ARRAY(DrawPending, uint8_t, 1),
    NEMBRIX_SIDE_ARRAY(PrintPending, uint8_t, 1),        NEMBRIX_SIDE_ARRAY(UndoLastEditFlags, uint8_t, 0),
    NEMBRIX_SIDE_ARRAY(UndoInRoutFlags, uint8_t, 0),     NEMBRIX_SIDE_ARRAY(UndoRoutNumbers, int32_t, -1)};
#undef NEMBRIX_SIDE_ARRAY

// The side array that [first, first + count) lies in when it starts the run
// holding `value`, or none.
template <class T>
const SideArray* startsHolding(const T* first, size_t count, T value) {
#if defined(__SANITIZE_ADDRESS__)
  (void)first, (void)count, (void)value;
  return nullptr;  // plain zeroed definitions, which the start-up clear writes
#else
  const auto* from = reinterpret_cast<const char*>(first);
  const auto* to = reinterpret_cast<const char*>(first + count);
  for (const SideArray& a : kSideArrays) {
    const auto* begin = static_cast<const char*>(a.first);
    if (a.elementBytes == sizeof(T) && a.startValue == int32_t(value) && from >= begin && to <= begin + a.bytes)
      return &a;
  }
  return nullptr;
#endif
}

template <class T>
void clearSideArray(T* first, size_t count, T value) {
  if (const SideArray* a = startsHolding(first, count, value)) {
    // The pages inside the range go back to the system. An array's first and
    // last pages are its own (it starts a page and padding fills the rest of
    // its last); a piece of a page at an end of the range elsewhere is filled.
    static const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    constexpr uintptr_t kLayoutPage = 4096;
    const uintptr_t begin = reinterpret_cast<uintptr_t>(a->first), end = begin + a->bytes;
    const uintptr_t from = reinterpret_cast<uintptr_t>(first), to = reinterpret_cast<uintptr_t>(first + count);
    const bool ownEnds = page <= kLayoutPage;  // the padding fills a whole system page
    const uintptr_t inner = (from + page - 1) / page * page;
    const uintptr_t innerEnd = ownEnds && to == end ? (to + page - 1) / page * page : to / page * page;
    if (innerEnd > inner && madvise(reinterpret_cast<void*>(inner), innerEnd - inner, MADV_DONTNEED) == 0) {
      pagefill::Fill(first, (inner - from) / sizeof(T), value);
      if (innerEnd < to) pagefill::Fill(reinterpret_cast<T*>(innerEnd), (to - innerEnd) / sizeof(T), value);
      return;
    }
  }
  pagefill::Fill(first, count, value);
}
}  // namespace

void ClearSideArray(uint8_t* first, size_t count, uint8_t value) { clearSideArray(first, count, value); }
void ClearSideArray(int32_t* first, size_t count, int32_t value) { clearSideArray(first, count, value); }

namespace {
// How far each undo slot's side arrays have been written since the start.
int32_t undoLinkExtent[10], undoEditExtent[10];
// Whether each slot's rout links and last-edit marks hold their start values
// throughout, as ClearUndoSideArrays leaves them. Writes of the start values
// elsewhere (the integrity repair, the clears of the last-edit marks) leave
// them as they were.
bool undoLinksClear[10], undoEditsClear[10];
}  // namespace

void ClearUndoSideArrays() {
  ClearSideArray(UndoInRoutFlags[0], size_t(10) * Capacity, uint8_t(0));
  ClearSideArray(UndoRoutNumbers[0], size_t(10) * Capacity, int32_t(-1));
  ClearSideArray(UndoLastEditFlags[0], size_t(10) * Capacity, uint8_t(0));
  std::fill(std::begin(undoLinksClear), std::end(undoLinksClear), true);
  std::fill(std::begin(undoEditsClear), std::end(undoEditsClear), true);
}

namespace {
// The rout links and, with `lastEdits`, the last-edit marks of the drawing
// into undo slot `slot`. Past the drawing's records the side arrays hold the
// cleared values, so the copy ends where neither the drawing nor the slot's
// last snapshot reached.
void copySideArraysToUndoSlot(int slot, int32_t objectCount, bool lastEdits) {
  const int32_t used = std::clamp(std::max(objectCount, ObjectArray.HighWater()), 0, Capacity);
  // Pages that already hold the drawing's values are not written: a drawing
  // without routs leaves the slots' pages as the start-up clear found them.
  // Into a slot known to hold the start values, past the drawing both do.
  if (undoLinksClear[slot]) {
    pagefill::CopyOnto(InRoutFlags, size_t(used), UndoInRoutFlags[slot], uint8_t(0));
    pagefill::CopyOnto(RoutNumbers, size_t(used), UndoRoutNumbers[slot], int32_t(-1));
  } else {
    const int32_t links = std::max(used, undoLinkExtent[slot]);
    pagefill::Copy(InRoutFlags, size_t(links), UndoInRoutFlags[slot]);
    pagefill::Copy(RoutNumbers, size_t(links), UndoRoutNumbers[slot]);
  }
  undoLinkExtent[slot] = used;
  undoLinksClear[slot] = false;
  if (lastEdits) {
    if (undoEditsClear[slot]) {
      pagefill::CopyOnto(LastEditFlags, size_t(used), UndoLastEditFlags[slot], uint8_t(0));
    } else {
      const int32_t edits = std::max(used, undoEditExtent[slot]);
      pagefill::Copy(LastEditFlags, size_t(edits), UndoLastEditFlags[slot]);
    }
    undoEditExtent[slot] = used;
    undoEditsClear[slot] = false;
  }
}
}  // namespace

std::string* PassLineTexts::texts() {
  if (!texts_) texts_ = std::make_unique<std::string[]>(Capacity);
  return texts_.get();
}

void CopyDrawingToUndoSlot(int slot, int32_t objectCount, bool lastEdits) {
  if (slot < 0 || slot >= 10) return;
  UndoObjectArrays[slot].CopyFrom(ObjectArray);
  UndoRoutArrays[slot].CopyFrom(RoutArray);
  copySideArraysToUndoSlot(slot, objectCount, lastEdits);
}

void ShareDrawingWithUndoSlot(int slot, int32_t objectCount) {
  ShareRecordsWithUndoSlot(slot);
  CopySideArraysToUndoSlot(slot, objectCount);
}

void ShareRecordsWithUndoSlot(int slot) {
  if (slot < 0 || slot >= 10) return;
  UndoObjectArrays[slot].ShareFrom(ObjectArray);
  UndoRoutArrays[slot].ShareFrom(RoutArray);
}

void CopySideArraysToUndoSlot(int slot, int32_t objectCount) {
  if (slot < 0 || slot >= 10) return;
  copySideArraysToUndoSlot(slot, objectCount, true);
}

void PrepareDrawingChange(int nextSlot) {
  // Readied once for each state of the tables: idle beats in between cost nothing.
  static uint64_t readiedFor[5] = {};
  const bool slot = nextSlot >= 0 && nextSlot < 10;
  const uint64_t now[5] = {ObjectArray.Changes(), RoutArray.Changes(),
                           slot ? UndoObjectArrays[nextSlot].Changes() : 0,
                           slot ? UndoRoutArrays[nextSlot].Changes() : 0, uint64_t(nextSlot)};
  if (std::equal(now, now + 5, readiedFor) && !ObjectArray.Shared() && !RoutArray.Shared()) return;
  std::copy(now, now + 5, readiedFor);
  ObjectArray.PrepareChange(ObjectArray);
  RoutArray.PrepareChange(RoutArray);
  // The copies the first change would make of records shared since the last
  // edit (the undo snapshot of it, or a drawing just opened), made now.
  ObjectArray.Unshare();
  RoutArray.Unshare();
  if (!slot) return;
  UndoObjectArrays[nextSlot].PrepareChange(ObjectArray);
  UndoRoutArrays[nextSlot].PrepareChange(RoutArray);
}

void CopyUndoSlot(int from, int to) {
  if (from < 0 || from >= 10 || to < 0 || to >= 10 || from == to) return;
  UndoObjectArrays[to].CopyFrom(UndoObjectArrays[from]);
  UndoRoutArrays[to].CopyFrom(UndoRoutArrays[from]);
  std::memcpy(UndoInRoutFlags[to], UndoInRoutFlags[from], sizeof UndoInRoutFlags[from]);
  std::memcpy(UndoRoutNumbers[to], UndoRoutNumbers[from], sizeof UndoRoutNumbers[from]);
  std::memcpy(UndoLastEditFlags[to], UndoLastEditFlags[from], sizeof UndoLastEditFlags[from]);
  undoLinkExtent[to] = undoLinkExtent[from];
  undoEditExtent[to] = undoEditExtent[from];
  undoLinksClear[to] = undoLinksClear[from];
  undoEditsClear[to] = undoEditsClear[from];
}

// Built after the tables and before the rout-script buffer and the fixed
// texts, as the program starts up.
convcl Converter;

int32_t ChainCodes[Capacity];
PassLineTexts PassLineBuffer;
int32_t PassLineDepths[Capacity];

const std::string BlankText(89, ' ');
const std::string VersionText = "1.1.12.16";
const std::string ProductKindText = "Desktop";
const std::string ProductTitle = "Nembrix";
std::string ToolWidthName = "Drill Diameter";
std::string DepthOfCutPrefix = "Depth of Cut and ";
