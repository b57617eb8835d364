// The developer keys that write, clear and switch the call-trace ring, and the
// state dumps of the command flags (commands/Trace.cpp).
#pragma once
#include <cstdint>
#include <string>

#include "model/core/Trace.h"

struct NembrixFields;

// The record a state dump writes: the click states and the file to write.
class ExecuterClass {
 public:
  uint8_t ClickStates[ClickStateCount] = {};
  std::string DumpFileName;
  // Writes the command flags of the main window and ClickStates to
  // DumpFileName, replacing it; a file that cannot be written is skipped.
  void Assign();
};

extern ExecuterClass ExecuterObject;
extern std::string TrackBeginFileName, TrackEndFileName, EscBeginFileName, EscEndFileName, TraceFileName;

// Names of the click states in dump order.
extern const char* const ClickStateNames[ClickStateCount];

// The text of one state dump: 34 flag lines, the separator, 63 state lines.
std::string StateDumpText(const NembrixFields& f, const uint8_t (&states)[ClickStateCount]);
// The text of the trace file for the first `index` entries of the ring, with
// runs of mouse moves and timer ticks folded.
std::string TraceFileText(const char* const* names, const int32_t* depths, int32_t index);

// Developer keys; each does nothing while tracing is off.
// T: switches the state dumps on (ten beeps) or off (one beep).
void ToggleStateDumps();
// C: writes the trace file, asking for its name the first time. Returns false
// when the file could not be written; the key handler then stops.
bool WriteTraceFile();
// I: empties the ring; recording restarts at slot 0 with depth 1.
void ClearTraceRing();

// The timer's wrap of a full ring: recording restarts at slot 0, with three
// beeps once the trace file has been written.
void WrapTraceRing();

// A key's state dump: every click state 0, written to the given file.
void DumpKeyState(const std::string& fileName);
