// The settings file config.txt: its 36 lines as one table (value, unit rule,
// comment), the reader that applies each line's rule to the settings fields
// and the writer. Pure: text and fields in, fields and text out.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/core/NembrixFields.h"
#include "settings/core/leading_number.h"

namespace settingsfile {

constexpr int ConfigLineCount = 36;
// A line holds at most this many characters; the rest of a longer line is skipped.
constexpr std::size_t ConfigLineLength = 254;

// The unit system as the converter holds it: exactly one flag is 1.
struct UnitFlags {
  byte MetricUnits = 1;
  byte ImperialUnits = 0;
  bool Imperial() const { return MetricUnits != 1; }
};

// Which drill the drill line chose, for the Machine menu ticks.
enum class DrillChoice { Unchanged, Small, Large, Custom };

// What the reading did beyond the fields, for the caller to show.
struct ConfigReadOutcome {
  int LinesRead = 0;
  DrillChoice Drill = DrillChoice::Unchanged;
  bool CustomDepth = false;  // the depth line gave a depth of cut
};

// Runs the language switch for 0 English, 1 French, 2 Spanish.
using LanguageSwitch = std::function<void(int)>;

// Applies the lines (at most 36 are read) to the fields and the unit flags.
// The language switch runs while line 0 is read, before any other setting.
ConfigReadOutcome ReadConfig(const std::vector<std::string>& lines, NembrixFields& fields, UnitFlags& units,
                             const LanguageSwitch& language = {});
// The same from the whole text of a file.
ConfigReadOutcome ReadConfigText(const std::string& text, NembrixFields& fields, UnitFlags& units,
                                 const LanguageSwitch& language = {});

// The first of the lines that the reader takes a value from whose value
// cannot be used: no number where the value should stand, or a number that
// cannot be held, that its setting cannot take, or that is followed by more
// than blanks and a comment. Such a file was not written by SAVE: reading it
// would take another value than the one it shows.
struct LineProblem {
  int Line = 0;  // counted from 1, as a text editor counts; 0 when every line can be used
  ValueFault Fault = ValueFault::None;
  std::string Text;  // what the line holds before its comment
};
LineProblem FirstUnusableLine(const std::vector<std::string>& lines);

// The 36 lines, each ending with CR LF, for the fields in the given unit system.
std::string WriteConfigText(const NembrixFields& fields, const UnitFlags& units);

// The line width of routed objects for a drill diameter in cm: odd, at least 1.
int32_t RoutPenWidthForDrill(double drillCm);

}  // namespace settingsfile
