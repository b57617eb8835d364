// Removing an object or a rout element from its table, with the side arrays
// that run in step with it.
#include "app/Nembrix1.h"
#include "model/ComputeClass.h"
#include "model/Trace.h"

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
