// Saving config.txt through the program's one safe-save function, so a failed
// save never leaves a cut or empty settings file behind.
#pragma once
#include <string>

#include "files/core/safe_save.h"
#include "settings/core/config_file.h"

namespace settingsfile {

// The 36 lines for the fields, saved to `path` through safesave::SaveFileSafely:
// false, with `path` untouched, when any step fails.
bool SaveConfigFile(const std::string& path, const NembrixFields& fields, const UnitFlags& units);

// SAVE of the configuration window: makes `folder` (the user's own) where it
// is missing and saves config.txt in it. The status tells why it failed.
safesave::SaveStatus SaveConfigInto(const std::string& folder, const NembrixFields& fields, const UnitFlags& units);

}  // namespace settingsfile
