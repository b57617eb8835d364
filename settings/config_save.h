// Saving config.txt: the writer's text put in place through a temporary file,
// so a failed save never leaves a cut or empty settings file behind.
#pragma once
#include <string>

#include "settings/config_file.h"

namespace settingsfile {

// Writes the text to a temporary file beside `path`, checks every write and
// the close, then renames it over `path`. False, with `path` untouched, when
// any step fails.
bool WriteFileSafely(const std::string& path, const std::string& text);

// The 36 lines for the fields, saved safely to `path`.
bool SaveConfigFile(const std::string& path, const NembrixFields& fields, const UnitFlags& units);

}  // namespace settingsfile
