// Whether the settings in force are the ones the next start puts in force
// from its settings file: both taken as SAVE writes them, so what the file
// holds to six decimals counts as the same.
#pragma once
#include <string>
#include <vector>

#include "settings/core/config_file.h"

namespace settingsfile {

// True when `fields` in the unit system `units` are the settings a start puts
// in force from `lines`, the lines it reads of its settings file (nullptr: it
// finds none, and every setting keeps the program's own start value).
bool InForceAtNextStart(const NembrixFields& fields, const UnitFlags& units, const std::vector<std::string>* lines);

}  // namespace settingsfile
