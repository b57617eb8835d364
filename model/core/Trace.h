// The call-trace ring every routine records itself in. The developer keys that
// write, clear and switch it, and the state dumps, are in commands/trace_dumps.h.
#pragma once
#include <cstdint>

constexpr int32_t TraceCapacity = 100000;
constexpr int ClickStateCount = 63;

extern const char* TraceNames[TraceCapacity];
extern int32_t TraceDepths[TraceCapacity];
extern int32_t TraceIndex;  // next slot; counts on past the capacity until the timer wraps it
extern int32_t TraceDepth;  // -1 at start, so the outermost routine has depth 0
extern uint8_t TraceOff;
extern uint8_t TraceSaved;
extern uint8_t StateDumpOn;
extern uint8_t StateDumpNamed;

// Records one entry; called only while tracing is on.
void TraceRecord(const char* name) noexcept;

// Trace entry and exit of one routine. While tracing is off each costs one
// byte test. The name must be a text that lives for the whole run.
class TraceGuard {
 public:
  explicit TraceGuard(const char* name) noexcept {
    if (!TraceOff) [[unlikely]]
      TraceRecord(name);
  }
  ~TraceGuard() {
    if (!TraceOff) [[unlikely]]
      --TraceDepth;
  }
  TraceGuard(const TraceGuard&) = delete;
  TraceGuard& operator=(const TraceGuard&) = delete;
};

#define TRACE_JOIN2(a, b) a##b
#define TRACE_JOIN(a, b) TRACE_JOIN2(a, b)
// First line of a routine: TRACE("ComputeClass::worksize");
#define TRACE(name) const TraceGuard TRACE_JOIN(traceGuard_, __LINE__)(name)
