// Removing an object or a rout element from its table, with the side arrays
// that run in step with it: one at a time, or every marked object in one pass.
#include <utility>

#include "app/Nembrix1.h"
#include "model/ComputeClass.h"
#include "model/core/Trace.h"

namespace {

// Entries k + 1 .. count - 1 move down one place; slot count - 1 takes the
// first entry past the count, or the cleared value when the table is full.
template <typename T>
void shiftDown(T* entries, int32_t k, int32_t count, T cleared) {
  for (int32_t i = k; i < count - 1; ++i) entries[i] = entries[i + 1];
  entries[count - 1] = count < Capacity ? entries[count] : cleared;
}

bool validIndex(int32_t i, int32_t count) { return i >= 0 && i < count && count <= Capacity; }

}  // namespace

void ComputeClass::DeleteObjectFromArray(int32_t k) {
  TRACE("ComputeClass::DeleteObjectFromArray");
  if (Form_Nembrix == nullptr) return;
  int32_t& objnum = Form_Nembrix->objnum;
  if (!validIndex(k, objnum)) return;
  ObjectArray.RemoveAt(k, objnum);
  shiftDown<uint8_t>(SelectedFlags, k, objnum, 0);
  shiftDown<uint8_t>(MarkedFlags, k, objnum, 0);
  shiftDown<uint8_t>(LastEditFlags, k, objnum, 0);
  shiftDown<uint8_t>(RedoResultFlags, k, objnum, 0);
  --objnum;
}

void ComputeClass::DeleteRoutObjectFromArray(int32_t r, int32_t k, bool links) {
  TRACE("ComputeClass::DeleteRoutObjectFromArray");
  if (Form_Nembrix == nullptr) return;
  int32_t& tracecnt = Form_Nembrix->tracecnt;
  const int32_t objnum = Form_Nembrix->objnum;
  if (!validIndex(r, tracecnt)) return;
  if (links && !validIndex(k, objnum)) return;
  RoutArray.RemoveAt(r, tracecnt);
  if (links) {
    shiftDown<uint8_t>(InRoutFlags, k, objnum, 0);
    shiftDown<int32_t>(RoutNumbers, k, objnum, -1);
    for (int32_t i = 0; i < objnum; ++i)
      if (RoutNumbers[i] > r) --RoutNumbers[i];
  }
  --tracecnt;
}

void ComputeClass::RemoveObject(int32_t i) {
  TRACE("ComputeClass::RemoveObject");
  if (Form_Nembrix == nullptr) return;
  TForm_Nembrix& f = *Form_Nembrix;
  if (!validIndex(i, f.objnum)) return;
  if (InRoutFlags[i] == 1 && RoutNumbers[i] >= 0 && RoutNumbers[i] < f.tracecnt) {
    DeleteRoutObjectFromArray(RoutNumbers[i], i, true);
  } else {
    shiftDown<uint8_t>(InRoutFlags, i, f.objnum, 0);
    shiftDown<int32_t>(RoutNumbers, i, f.objnum, -1);
  }
  DeleteObjectFromArray(i);
}

namespace {

// Scratch of the one-pass removal: which rout elements go, and how many of
// them lie before each element. Kept for the run, as every table is.
uint8_t RoutGone[Capacity];
int32_t RoutGoneBefore[Capacity + 1];

// Keeps the entries whose object stays, in order; the places the removed
// ones leave take what lay past the count, as one removal at a time would.
template <typename T>
void compact(T* entries, const uint8_t* remove, int32_t count, int32_t removed, T cleared) {
  int32_t w = 0;
  for (int32_t i = 0; i < count; ++i)
    if (!remove[i]) entries[w++] = entries[i];
  for (int32_t j = 0; j < removed; ++j) entries[w + j] = count + j < Capacity ? entries[count + j] : cleared;
}

void compactTable(RecordTable& table, const uint8_t* remove, int32_t count, int32_t removed) {
  const RecordTable& source = table;
  int32_t w = 0;
  for (int32_t i = 0; i < count; ++i)
    if (!remove[i]) {
      if (w != i) table[w] = source[i];
      ++w;
    }
  for (int32_t j = 0; j < removed; ++j) table[w + j] = source[count + j];
}

}  // namespace

int32_t ComputeClass::RemoveObjects(const uint8_t* remove) {
  TRACE("ComputeClass::RemoveObjects");
  if (Form_Nembrix == nullptr) return 0;
  TForm_Nembrix& f = *Form_Nembrix;
  const int32_t n = f.objnum, t = f.tracecnt;
  if (n <= 0 || n > Capacity || t < 0 || t > Capacity) return 0;

  int32_t removed = 0;
  for (int32_t r = 0; r < t; ++r) RoutGone[r] = 0;
  for (int32_t i = 0; i < n; ++i) {
    if (!remove[i]) continue;
    ++removed;
    if (InRoutFlags[i] == 1 && RoutNumbers[i] >= 0 && RoutNumbers[i] < t) RoutGone[RoutNumbers[i]] = 1;
  }
  if (removed == 0) return 0;

  RoutGoneBefore[0] = 0;
  for (int32_t r = 0; r < t; ++r) RoutGoneBefore[r + 1] = RoutGoneBefore[r] + RoutGone[r];
  const int32_t routsGone = RoutGoneBefore[t];
  // Every rout number above a removed element falls by one for each.
  for (int32_t i = 0; i < n; ++i) {
    const int32_t r = RoutNumbers[i];
    if (r >= 0) RoutNumbers[i] = r - RoutGoneBefore[std::min(r, t)];
  }
  compactTable(RoutArray, RoutGone, t, routsGone);

  compactTable(ObjectArray, remove, n, removed);
  compact<uint8_t>(SelectedFlags, remove, n, removed, 0);
  compact<uint8_t>(MarkedFlags, remove, n, removed, 0);
  compact<uint8_t>(LastEditFlags, remove, n, removed, 0);
  compact<uint8_t>(RedoResultFlags, remove, n, removed, 0);
  compact<uint8_t>(InRoutFlags, remove, n, removed, 0);
  compact<int32_t>(RoutNumbers, remove, n, removed, -1);
  f.objnum = n - removed;
  f.tracecnt = t - routsGone;
  return removed;
}
