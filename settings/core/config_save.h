// Saving config.txt through the program's one safe-save function, so a failed
// save never leaves a cut or empty settings file behind.
#pragma once
#include <string>

#include "settings/core/config_file.h"

namespace settingsfile {

// The 36 lines for the fields, saved to `path` through safesave::SaveFileSafely:
// false, with `path` untouched, when any step fails.
bool SaveConfigFile(const std::string& path, const NembrixFields& fields, const UnitFlags& units);

}  // namespace settingsfile
