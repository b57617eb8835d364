// Saving the settings file through the one safe save.
#include "settings/core/config_save.h"

#include "files/core/safe_save.h"

namespace settingsfile {

bool SaveConfigFile(const std::string& path, const NembrixFields& fields, const UnitFlags& units) {
  if (path.empty()) return false;
  return safesave::SaveFileSafely(path, WriteConfigText(fields, units));
}

}  // namespace settingsfile
