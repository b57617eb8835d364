// The unsaved-changes test over every record in use, not a prefix of the tables.
#include "files/core/drawing_changes.h"

#include <algorithm>

namespace cadfile {

namespace {

int32_t Held(int32_t count) { return std::clamp(count, 0, Capacity); }

// A state without tables holds no records in use.
bool RecordsDiffer(const RecordTable* a, const RecordTable* b, int32_t count) {
  if (count == 0) return false;
  if (!a || !b) return a != b;
  for (int32_t i = 0; i < count; ++i)
    if (!((*a)[i] == (*b)[i])) return true;
  return false;
}

int32_t LinkAt(std::span<const int32_t> links, int32_t i) {
  return static_cast<size_t>(i) < links.size() ? links[i] : -1;
}

}  // namespace

bool DrawingStatesDiffer(const DrawingState& a, const DrawingState& b) {
  const int32_t objects = Held(a.ObjectCount), routs = Held(a.RoutCount);
  if (a.HeaderLine != b.HeaderLine || objects != Held(b.ObjectCount) || routs != Held(b.RoutCount)) return true;
  for (int32_t i = 0; i < objects; ++i)
    if (LinkAt(a.Links, i) != LinkAt(b.Links, i)) return true;
  return RecordsDiffer(a.Objects, b.Objects, objects) || RecordsDiffer(a.Routs, b.Routs, routs);
}

}  // namespace cadfile
