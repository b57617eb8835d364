// Plain file access for the drawing file: whole-file reading of plain files
// only, and appending to an existing file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <vector>

#include "files/core/cad_format.h"
#include "files/core/safe_save.h"

namespace cadfile {

namespace {

// A file this large or larger is read in parts on several threads at once:
// one thread takes over a millisecond to copy a drawing at capacity out of
// the system's cache.
constexpr size_t kPartedFrom = size_t(4) << 20;
constexpr unsigned kMostParts = 4;

// Bytes [at, at + count) of the file into `to`; false on an error or when
// the file ends before them.
bool ReadRange(int fd, char* to, size_t count, off_t at) {
  while (count > 0) {
    const ssize_t n = ::pread(fd, to, count, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    to += n, count -= static_cast<size_t>(n), at += n;
  }
  return true;
}

// The first `size` bytes of the file into `to`, in parts on threads of their
// own; the file's offset is left past them. False when any part fails.
bool ReadInParts(int fd, char* to, size_t size) {
  const unsigned parts = std::clamp(std::thread::hardware_concurrency(), 1u, kMostParts);
  std::vector<char> done(parts, 0);
  auto part = [&](unsigned k) {
    const size_t from = size * k / parts, end = size * (k + 1) / parts;
    done[k] = ReadRange(fd, to + from, end - from, static_cast<off_t>(from));
  };
  std::vector<std::thread> threads;
  for (unsigned k = 1; k < parts; ++k) threads.emplace_back(part, k);
  part(0);
  for (std::thread& t : threads) t.join();
  return std::all_of(done.begin(), done.end(), [](char d) { return d != 0; }) &&
         ::lseek(fd, static_cast<off_t>(size), SEEK_SET) == static_cast<off_t>(size);
}

}  // namespace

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
    // A large file in parts at once, then on from its end as below; one that
    // changed meanwhile is read again from its start, all in one.
    if (size >= kPartedFrom) {
      if (ReadInParts(fd, out.data(), size)) have = size;
      else ok = ::lseek(fd, 0, SEEK_SET) == 0;
    }
    while (ok) {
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
