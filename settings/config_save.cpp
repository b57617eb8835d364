// Safe saving of the settings file: temporary file, checked writes, rename.
#include "settings/config_save.h"

#include <cstdio>

namespace settingsfile {

// The text goes to path plus ".tmp" and is renamed over path only when every step succeeded, so
// the old file stays whole.
bool WriteFileSafely(const std::string& path, const std::string& text) {
  if (path.empty()) return false;
  const std::string temporary = path + ".tmp";
  std::FILE* out = std::fopen(temporary.c_str(), "wb");
  if (!out) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  // Flush and close run even after a failed write, and "&& ok" keeps the earlier failure.
  ok = std::fflush(out) == 0 && ok;
  ok = std::fclose(out) == 0 && ok;
  ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(temporary.c_str());
  return ok;
}

bool SaveConfigFile(const std::string& path, const NembrixFields& fields, const UnitFlags& units) {
  return WriteFileSafely(path, WriteConfigText(fields, units));
}

}  // namespace settingsfile
