// The unsaved-changes test: whether the drawing differs from the state it had
// when it was last saved or opened, in anything the drawing file carries.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "model/core/Records.h"

namespace cadfile {

// One state of the drawing: its header line as the file writes it, its counts,
// its record tables and one link per object (its rout number, or -1).
struct DrawingState {
  std::string_view HeaderLine;
  int32_t ObjectCount = 0;
  int32_t RoutCount = 0;
  const RecordTable* Objects = nullptr;
  const RecordTable* Routs = nullptr;
  std::span<const int32_t> Links;
};

// True when the header lines, the counts, any object or rout element in use,
// or any object's link differ. Counts outside 0 to Capacity are held to that
// range; a link the span does not hold counts as -1.
bool DrawingStatesDiffer(const DrawingState& a, const DrawingState& b);

}  // namespace cadfile
