// Plain file access for the drawing file: whole-file reading of plain files
// only, and appending to an existing file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/core/cad_format.h"
#include "files/core/safe_save.h"

namespace cadfile {

bool ReadWholeFile(const std::string& path, std::string& out) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    out.clear();
    return false;
  }
  struct stat st {};
  // Only plain files: a folder or a device named on the command line is no drawing.
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (ok) {
    // Read straight into the text, sized for the file as it stands; a file
    // that grows meanwhile is read to its end all the same. What the text
    // already holds is read over, not first cleared.
    const size_t size = static_cast<size_t>(st.st_size);
    size_t have = 0;
    if (out.size() < size + 1) out.resize(size + 1);
    for (;;) {
      if (have == out.size()) out.resize(out.size() * 2);
      ssize_t n = ::read(fd, out.data() + have, out.size() - have);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) ok = false;
      if (n <= 0) break;
      have += static_cast<size_t>(n);
    }
    out.resize(have);
  }
  ::close(fd);
  if (!ok) out.clear();
  return ok;
}

bool AppendToFile(const std::string& path, std::string_view content) {
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = safesave::WriteWhole(fd, content);
  return ::close(fd) == 0 && ok;
}

}  // namespace cadfile
