// Safe saving: unique temporary file beside the target, checked writes, fsync,
// the old file's mode, checked close, rename, and a flush of the folder entry.
#include "files/core/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

namespace safesave {

namespace {

InterruptHook& Hook() {
  static InterruptHook hook;
  return hook;
}

// The file to replace: the one a symbolic link names, so the link survives.
std::string ResolvedTarget(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return path;  // a dangling link is replaced by the file
  std::string out = real;
  std::free(real);
  return out;
}

// The mode the new file gets: the replaced file's when it exists, else the usual one.
mode_t ModeFor(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself last a power cut; a folder that cannot be flushed
// does not undo a save that is already in place.
void FlushFolder(const std::string& path) {
  int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteWhole(int fd, std::string_view content) {
  const char* p = content.data();
  size_t left = content.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

void SetInterruptHookForTests(InterruptHook hook) { Hook() = std::move(hook); }

bool SaveFileSafely(const std::string& path, std::string_view content) {
  if (path.empty() || path.back() == '/') return false;
  const std::string target = ResolvedTarget(path);
  struct stat st {};
  // Only a plain file is replaced: a folder or a device keeps what it is.
  if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return false;
  std::string temporary = target + ".XXXXXX";
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, ModeFor(target)) == 0 && WriteWhole(fd, content) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (ok && Hook() && Hook()(temporary, target)) return false;
  ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  FlushFolder(target);
  return true;
}

}  // namespace safesave
