// The settings a start puts in force, compared with those in force now.
#include "settings/core/settings_at_start.h"

#include <memory>

namespace settingsfile {

bool InForceAtNextStart(const NembrixFields& fields, const UnitFlags& units, const std::vector<std::string>* lines) {
  // A start begins from the program's own values, in cm, in English.
  const auto start = std::make_unique<NembrixFields>();
  UnitFlags startUnits;
  if (lines) ReadConfig(*lines, *start, startUnits, [&start](int language) { start->LanguageIndex = language; });
  return WriteConfigText(*start, startUnits) == WriteConfigText(fields, units);
}

}  // namespace settingsfile
