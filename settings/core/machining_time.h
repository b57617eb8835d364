// The machining time of the routs: the routs walked in machining order as the
// rout script walks them (chains of touching elements, short connecting cuts,
// deeper passes), each command run at once on a simulated router whose axes
// have a top speed and an acceleration per material. Pure: routs in, seconds out.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "model/core/Records.h"

namespace machining {

// The simulated axes of one material: speeds in cm/s, accelerations in cm/s²,
// and the Z clearance in Z steps.
struct AxisModel {
  float CutSpeed, CutAcceleration, RapidSpeed, RapidAcceleration, ZSpeed, ZAcceleration;
  int32_t ZClearance;
};
const AxisModel& AxisModelOf(int32_t materialType);

// Duration of the two clocks' ticks, in seconds.
inline constexpr double XYTickSeconds = 0.000167619;
inline constexpr double ZTickSeconds = 0.000209524;

// The stored commands of one chain are bounded like the export's chain buffers.
inline constexpr int32_t ChainCapacity = Capacity;

struct TimeInput {
  std::span<const DrawingObject> Routs;  // in machining order
  int32_t MaterialType = 1;
  double DepthOfSingleCut = 0.4;  // cm per pass
  double HoldZDistance = 0.15875;  // cm: the largest gap a connecting cut bridges
};

enum class TimeError {
  None,
  ChainTooLong,  // a chain would store more than ChainCapacity commands
};

struct TimeResult {
  double Seconds = 0.0;
  TimeError Error = TimeError::None;
  int32_t ChainStart = -1;  // with ChainTooLong: the rout element that opens the chain
};

// One move of the simulated router, for those who want to see the walk.
struct AxisMove {
  bool Z = false;      // a Z move (plunge, step down or retract), else an X-Y move
  bool Rapid = false;  // X-Y: the tool is up
  float Length = 0;    // machine units (X-Y) or Z steps plus depth units (Z), as timed
  int64_t X = 0, Y = 0;  // the position after the move
};

// Seconds of machining for the routs. With `moves` given, every move is
// appended to it in order.
TimeResult SimulateMachining(const TimeInput& input, std::vector<AxisMove>* moves = nullptr);

// Ticks of a move of `length` with top speed `v` and acceleration `a` (per
// tick): the acceleration caps the peak speed of a short move.
float MoveTicks(float length, float v, float a);

}  // namespace machining
