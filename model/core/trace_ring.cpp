// The call-trace ring every routine records itself in. Part of the pure core:
// the geometry and the converter trace themselves too.
#include "model/core/Trace.h"

#include <cstdint>

const char* TraceNames[TraceCapacity];
int32_t TraceDepths[TraceCapacity];
int32_t TraceIndex = 0;
int32_t TraceDepth = -1;
uint8_t TraceOff = 0;
uint8_t TraceSaved = 0;
uint8_t StateDumpOn = 0;
uint8_t StateDumpNamed = 0;

void TraceRecord(const char* name) noexcept {
  ++TraceDepth;
  if (TraceIndex >= 0 && TraceIndex < TraceCapacity) {
    TraceNames[TraceIndex] = name;
    TraceDepths[TraceIndex] = TraceDepth;
  }
  if (TraceIndex < INT32_MAX) ++TraceIndex;
}
