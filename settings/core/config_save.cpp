// Saving the settings file through the one safe save.
#include "settings/core/config_save.h"

#include "files/core/safe_save.h"
#include "settings/core/user_folder.h"

namespace settingsfile {

bool SaveConfigFile(const std::string& path, const NembrixFields& fields, const UnitFlags& units) {
  // An empty path is refused before any text is built, so nothing is written and false comes back.
  if (path.empty()) return false;
  return safesave::SaveFileSafely(path, WriteConfigText(fields, units));
}

safesave::SaveStatus SaveConfigInto(const std::string& folder, const NembrixFields& fields, const UnitFlags& units) {
  // A nonzero error from making the folder becomes the returned status, so config.txt is never
  // written then.
  if (const int error = userfolder::MakeUserFolderReportingWhy(folder)) return {error};
  return safesave::SaveFileReportingWhy(folder + "/config.txt", WriteConfigText(fields, units));
}

}  // namespace settingsfile
