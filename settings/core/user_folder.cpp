// Where the user's own files live, and making that folder on the first save.
#include "settings/core/user_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace userfolder {

std::string UserFolderFrom(const char* xdgConfigHome, const char* home) {
  // A relative XDG_CONFIG_HOME is not valid and is ignored, as desktops do.
  if (xdgConfigHome && xdgConfigHome[0] == '/') return std::string(xdgConfigHome) + "/nembrix";
  if (home && home[0] != '\0') return std::string(home) + "/.config/nembrix";
  return {};
}

std::string UserFolder() { return UserFolderFrom(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")); }

int MakeUserFolderReportingWhy(const std::string& folder) {
  if (folder.empty()) return ENOENT;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return error.value() != 0 ? error.value() : EIO;
  if (!std::filesystem::is_directory(folder, error)) return error ? error.value() : ENOTDIR;
  return 0;
}

bool MakeUserFolder(const std::string& folder) { return MakeUserFolderReportingWhy(folder) == 0; }

}  // namespace userfolder
