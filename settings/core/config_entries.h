// The configuration window's entries as APPLY reads them: every text checked
// and converted before anything is applied. Pure: texts in, values and the
// list of invalid entries out.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace settingsfile {

// The numeric entries of the window, in the order APPLY takes them.
enum class Entry {
  Width,
  Height,
  SingleCut,
  Depth,
  SingleCutFinish,
  FinishDepth,
  Drill,
  Clearance,
  Spindle,
  Rapid,
  Cutting,
  Down,
  Ellipse,
  Parabola,
  CanvasTrace,
  PrintTrace,
  Arrow,
  Wheel,
  Count
};
constexpr int EntryCount = int(Entry::Count);

enum class DrillEntry { None, Small, Large, Custom };

// What the window holds: the ticks that decide which texts are read, and the
// texts as typed. Lengths are typed in the window's unit.
struct ConfigEntries {
  bool imperial = false;
  bool defaultWidth = true, defaultHeight = true;
  bool linkSingleCut = true, linkDepth = true, linkSingleCutFinish = true, linkFinishDepth = true;
  DrillEntry drill = DrillEntry::Small;
  bool rapidInController = true, cuttingInController = true, downInController = true;
  std::array<std::string, EntryCount> text;
  std::string& operator[](Entry e) { return text[std::size_t(e)]; }
  const std::string& operator[](Entry e) const { return text[std::size_t(e)]; }
};

// The converted values: lengths in cm and rates in cm per minute, the work
// area in the window's unit. Only the entries that were read hold a value.
struct ConfigValues {
  double width = 0, height = 0;
  double singleCut = 0, depth = 0, singleCutFinish = 0, finishDepth = 0;
  double drill = 0;
  double clearance = 0;
  int32_t spindle = 0;
  double rapid = -1, cutting = -1, down = -1;
  double ellipse = 5;
  int32_t parabolaDeltaX = 100;
  double canvasTrace = 1, printTrace = 1;
  int32_t arrow = 8, wheel = 10;
  // Accepted entries brought back into their range; the window shows the
  // value it took.
  bool ellipseRaised = false, canvasTraceReset = false, printTraceReset = false, arrowReset = false,
       wheelLowered = false;
};

// The parabola and ellipse step is kept in machine units and read and typed
// in the user's unit: cm, or inches when `imperial`. It is shown with enough
// decimals for every whole number of units to read apart, so that a step
// shown and applied again stays the same.
double ParabolaStepInUnit(int32_t units, bool imperial);
int ParabolaStepDecimals(bool imperial);
// A step typed in the user's unit, in whole machine units.
int32_t ParabolaStepUnits(double typed, bool imperial);

// The entries APPLY takes: those the person changed, that is whose text, or a
// box or radio that decides how it is read, differs from what the window
// showed of the settings in force (`shown`). The work width and height go
// together, and the finish depth goes with the roughing depth per pass it is
// checked against. An entry left as shown keeps its setting exactly, however
// the window rounded it.
using EntrySet = std::array<bool, EntryCount>;
EntrySet ChangedEntries(const ConfigEntries& now, const ConfigEntries& shown);

struct ConfigCheck {
  ConfigValues values;
  // The entries taken (ChangedEntries); the others are neither read nor applied.
  EntrySet taken{};
  bool Taken(Entry e) const { return taken[std::size_t(e)]; }
  std::array<bool, EntryCount> invalid{};
  // The finish depth is below the roughing depth per pass.
  bool finishBelowRoughing = false;
  // Whether the entry was read at all (a ticked box or a default leaves it).
  std::array<bool, EntryCount> read{};
  bool Invalid(Entry e) const { return invalid[std::size_t(e)]; }
  bool Read(Entry e) const { return read[std::size_t(e)]; }
  bool AllValid() const;
};

// Checks and converts the entries taken. `currentSingleCut` is the roughing
// depth per pass in force (cm), which the finish depth is compared with when
// the depth per pass is not taken or follows the material.
ConfigCheck CheckConfigEntries(const ConfigEntries& entries, const EntrySet& taken, double currentSingleCut);

}  // namespace settingsfile
