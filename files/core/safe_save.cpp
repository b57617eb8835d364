// Safe saving: an unnamed temporary file (or a named, locked one) beside the
// target, checked writes, fsync, the old file's mode, checked close, rename, a
// flush of the folder entry, and the removal of leftovers of saves cut short.
#include "files/core/safe_save.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>

namespace safesave {

namespace {

InterruptHook& Hook() {
  static InterruptHook hook;
  return hook;
}

bool& UnnamedAllowed() {
  static bool allowed = true;
  return allowed;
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

// The mode the new file gets: the replaced file's when it exists, with read
// and write for its owner added where they were missing (a file saved with
// mode 000 could not be read back by the person who saved it), else the
// usual one.
mode_t ModeFor(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return (st.st_mode & 07777) | S_IRUSR | S_IWUSR;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Temporaries of a file are ".<name>.nembrix-" and six letters or digits:
// hidden, and marked as ours, so no file of the user's is ever taken for one.
// For a name too long to take those 16 bytes more, the name's part is the
// hash of the name: ".nembrix-<16 hex digits>-" and the six characters.
constexpr char kMark[] = ".nembrix-";
constexpr size_t kSuffix = 6;
constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The longest name the folder's file system takes.
size_t NameMax(const std::string& folder) {
  const long n = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return n > 0 ? size_t(n) : size_t(NAME_MAX);
}

// 64-bit FNV-1a of the name, as 16 hex digits.
std::string NameHash(const std::string& name) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : name) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return hex;
}

// What a temporary of `name` is called before its six random characters.
std::string TemporaryStem(const std::string& name, size_t nameMax) {
  std::string stem = "." + name + kMark;
  if (stem.size() + kSuffix <= nameMax) return stem;
  return kMark + NameHash(name) + "-";
}

std::string RandomSuffix() {
  static std::mt19937_64 random{std::random_device{}()};
  std::string s(kSuffix, 'A');
  for (char& c : s) c = kLetters[random() % (sizeof kLetters - 1)];
  return s;
}

// True for a temporary named from `prefix` (a stem of TemporaryStem).
bool IsTemporaryOf(const std::string& entry, const std::string& prefix) {
  if (entry.size() != prefix.size() + kSuffix || entry.compare(0, prefix.size(), prefix) != 0) return false;
  for (size_t k = prefix.size(); k < entry.size(); ++k) {
    const char c = entry[k];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// A new named temporary file, created exclusively; -1 when none can be made.
int CreateNamed(const std::string& prefix, mode_t mode, std::string& temporary) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = prefix + RandomSuffix();
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode & 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Gives the unnamed file a name beside the target; false when the system
// cannot link it (no /proc, and no right to link a descriptor directly).
bool LinkUnnamed(int fd, const std::string& prefix, std::string& temporary) {
  char proc[64];
  std::snprintf(proc, sizeof proc, "/proc/self/fd/%d", fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = prefix + RandomSuffix();
    if (::linkat(AT_FDCWD, proc, AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno == EEXIST) continue;
    if (errno == ENOENT && ::linkat(fd, "", AT_FDCWD, temporary.c_str(), AT_EMPTY_PATH) == 0) return true;
    if (errno != EEXIST) break;
  }
  temporary.clear();
  return false;
}

// Makes the rename itself last a power cut; a folder that cannot be flushed
// does not undo a save that is already in place.
void FlushFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Removes the temporaries named from `stem` left by saves cut short. One that
// a running save still writes is locked by it and stays.
void RemoveLeftovers(const std::string& folder, const std::string& stem) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const int dirFd = ::dirfd(dir);
  while (const dirent* e = ::readdir(dir)) {
    if (!IsTemporaryOf(e->d_name, stem)) continue;
    int fd = ::openat(dirFd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::unlinkat(dirFd, e->d_name, 0);
    ::close(fd);
  }
  ::closedir(dir);
}

enum class Outcome { Saved, Failed, NoLink };

// One try: unnamed when `unnamed`, else named from the start. A failure
// leaves its error number in `error`.
Outcome Save(const std::string& target, std::string_view content, bool unnamed, int& error) {
  const std::string folder = FolderOf(target), stem = TemporaryStem(NameOf(target), NameMax(folder));
  const std::string prefix = folder + "/" + stem;
  const mode_t mode = ModeFor(target);
  std::string temporary;
  int fd = unnamed ? ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode & 0600)
                   : CreateNamed(prefix, mode, temporary);
  if (fd < 0) {
    error = errno;
    return unnamed ? Outcome::NoLink : Outcome::Failed;
  }
  // A save that is being written is no leftover of another.
  ::flock(fd, LOCK_EX | LOCK_NB);
  // The error is taken before the clean-up can change errno.
  auto fail = [&](int failure) {
    ::close(fd);
    if (!temporary.empty()) ::unlink(temporary.c_str());
    error = failure;
    return Outcome::Failed;
  };
  if (::fchmod(fd, mode) != 0 || !WriteWhole(fd, content) || ::fsync(fd) != 0) return fail(errno);
  // Stopped as if killed: the descriptor goes, what has a name stays.
  auto killed = [&] {
    if (!Hook() || !Hook()(temporary, target)) return false;
    ::close(fd);
    error = ECANCELED;
    return true;
  };
  if (killed()) return Outcome::Failed;
  if (unnamed) {
    if (!LinkUnnamed(fd, prefix, temporary)) {
      ::close(fd);
      return Outcome::NoLink;
    }
    if (killed()) return Outcome::Failed;
  }
  if (::close(fd) != 0 || ::rename(temporary.c_str(), target.c_str()) != 0) {
    error = errno;
    ::unlink(temporary.c_str());
    return Outcome::Failed;
  }
  FlushFolder(folder);
  RemoveLeftovers(folder, stem);
  return Outcome::Saved;
}

}  // namespace

bool WriteWhole(int fd, std::string_view content) {
  const char* p = content.data();
  size_t left = content.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;  // nothing written and no error given
    if (n <= 0) return false;
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

void SetInterruptHookForTests(InterruptHook hook) { Hook() = std::move(hook); }
void SetUnnamedTemporariesForTests(bool allowed) { UnnamedAllowed() = allowed; }

SaveStatus SaveFileReportingWhy(const std::string& path, std::string_view content) {
  if (path.empty()) return {ENOENT};
  if (path.back() == '/') return {EISDIR};
  const std::string target = ResolvedTarget(path);
  struct stat st {};
  // Only a plain file is replaced: a folder or a device keeps what it is.
  if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return {S_ISDIR(st.st_mode) ? EISDIR : EINVAL};
  // A file system without unnamed files, or a system that cannot name one
  // afterwards, gets a named temporary file instead.
  int error = 0;
  Outcome outcome = UnnamedAllowed() ? Save(target, content, true, error) : Outcome::NoLink;
  if (outcome == Outcome::NoLink) outcome = Save(target, content, false, error);
  if (outcome == Outcome::Saved) return {};
  return {error != 0 ? error : EIO};
}

bool SaveFileSafely(const std::string& path, std::string_view content) {
  return SaveFileReportingWhy(path, content).Saved();
}

}  // namespace safesave
