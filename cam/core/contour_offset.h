// The automatic contour offset as a function of data: one source line or arc
// offset sideways by the tool radius, appended to the table, joined to the
// segment of the open chain and, when the source meets the chain's first
// source, closing the contour. Removing the source is the caller's.
#pragma once
#include <cstdint>

#include "cam/core/offset_join.h"
#include "model/core/Records.h"

namespace offset {

// The chain kept between offsets (the main window holds it among its fields).
struct ChainState {
  uint8_t ToolFirstStepDone = 0;  // a chain is open: the next segment is joined to PrevOffsetSegment
  int32_t OffsetSide = 0;         // side of the last offset: 1 plus, 0 minus
  int32_t OffsetFlag = 0;         // OffsetSide of the offset before
  DrawingObject PrevOffsetSource = BlankRecord, PrevOffsetSegment = BlankRecord;
  int32_t PrevOffsetIndex = 0;  // where PrevOffsetSegment stands in the table
  int32_t OffsetChainFirstSource = 0, OffsetChainFirstSegment = 0;  // table indices; -1 once removed
  int32_t OffsetChainCount = 0;            // segments after the first
  double OffsetChainFirstRadius = 1.0;     // unrounded radius of a first arc, machine units
  uint8_t OffsetChainToggle = 0;           // which corner of two sources sharing both ends comes next
  DrawingObject OffsetChainFirstSourceRecord = BlankRecord;  // the first source as it was: its ends close the contour
};

// What the offset reads of the settings.
struct OffsetSettings {
  double DrillDiameter = 0.3175;  // cm; the offset is half of it
  double UnitsPerCm = 5669.29133858;
  double DepthOfCut = 0.4;  // cm, given to the offset of a source kept out of routing
  bool KeepOutOn = false;   // with it on, that offset stays kept out
  geometry::IntersectionTolerances Tolerances;
};

enum class OffsetOutcome : uint8_t {
  Appended,        // a segment was appended at the old count
  NotOffsetType,   // not a line or an arc: nothing appended; OffsetFlag follows OffsetSide
  NegativeRadius,  // an arc offset inwards by its radius or more: nothing changed
  TableFull,       // no free record for the segment: nothing changed
  BadIndex,        // the source index names no object: nothing changed
};

struct OffsetResult {
  OffsetOutcome Outcome = OffsetOutcome::BadIndex;
  int32_t Segment = -1;              // index of the appended segment
  bool Closed = false;               // the contour closed and the chain ended
  int32_t Redrawn[2] = {-1, -1};     // other segments the closing changed
};

// Offsets object `objectIndex` of the first `objnum` records of `objects` to
// the side of (clickX, clickY) (machine units) and appends the offset at
// `objnum`, which rises by one. With `restartOnSideChange`, a side other than
// the last one starts a chain of its own.
OffsetResult OffsetObject(RecordTable& objects, int32_t& objnum, int32_t objectIndex, double clickX, double clickY,
                          bool restartOnSideChange, const OffsetSettings& settings, ChainState& chain);

// The caller removed the record at `index` and moved the records after it
// down one place: the indices the chain holds follow them.
void ObjectRemoved(ChainState& chain, int32_t index);

}  // namespace offset
