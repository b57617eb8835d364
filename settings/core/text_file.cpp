// Whole-file reading with the reason of a failure kept.
#include "settings/core/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace settingsfile {

namespace {

TextFileRead CannotRead(int error) {
  TextFileRead r;
  r.Outcome = TextFileRead::State::CannotRead;
  r.Error = error;
  return r;
}

}  // namespace

TextFileRead ReadTextFile(const std::string& path) {
  if (path.empty()) return {};
  // Not blocking: a pipe named like the file must not hold up the start.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return {};
    return CannotRead(error);
  }
  struct stat st {};
  const bool known = ::fstat(fd, &st) == 0;
  if (!known || !S_ISREG(st.st_mode)) {
    const int error = !known ? errno : S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    return CannotRead(error);
  }
  TextFileRead r;
  r.Outcome = TextFileRead::State::Read;
  char block[4096];
  for (;;) {
    const ssize_t n = ::read(fd, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      return CannotRead(error);
    }
    if (n == 0) break;
    r.Text.append(block, size_t(n));
  }
  ::close(fd);
  return r;
}

}  // namespace settingsfile
