// File access as a person without the administrator's override of the
// permission bits. The tests run as root here, whom a mode of 000 does not
// stop; for the span of an AsUnprivilegedUser the file-system identity of this
// thread is an ordinary user's (setfsuid/setfsgid), so the bits refuse as they
// refuse every user. Run as an ordinary user, it changes nothing.
#pragma once
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace nembrix::testing {

// The ordinary user the tests act as when run as root: nobody.
inline constexpr uid_t kUnprivilegedUid = 65534;
inline constexpr gid_t kUnprivilegedGid = 65534;

class AsUnprivilegedUser {
 public:
  AsUnprivilegedUser() : root_(::geteuid() == 0) {
    if (!root_) return;
    ::setfsgid(kUnprivilegedGid);
    ::setfsuid(kUnprivilegedUid);
  }
  ~AsUnprivilegedUser() {
    if (!root_) return;
    ::setfsuid(0);
    ::setfsgid(0);
  }
  AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
  AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;

 private:
  bool root_;
};

// Makes a file or folder the own of the user the tests act as (for root,
// nobody's), with the given mode.
inline void GiveToUser(const std::string& path, mode_t mode) {
  if (::geteuid() == 0 && ::chown(path.c_str(), kUnprivilegedUid, kUnprivilegedGid) != 0) return;
  ::chmod(path.c_str(), mode);
}

// True when a file of mode 000 in `folder` (a folder the user may enter)
// cannot be read by the user the tests act as: false on a machine where this
// process cannot take an ordinary user's identity.
inline bool PermissionBitsRefuse(const std::string& folder) {
  const std::string probe = folder + "/.permission-probe";
  const int made = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (made < 0) return false;
  ::close(made);
  GiveToUser(probe, 0);
  int fd = -1;
  {
    AsUnprivilegedUser user;
    fd = ::open(probe.c_str(), O_RDONLY | O_CLOEXEC);
  }
  if (fd >= 0) ::close(fd);
  ::unlink(probe.c_str());
  return fd < 0;
}

}  // namespace nembrix::testing
