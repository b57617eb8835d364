// Safe saving as the file system sees it: the content replaced whole, the
// file's mode kept, and every failure (including a process killed between
// the write and the rename) leaving the previous file as it was and, at the
// latest after the next save, nothing else.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "files/core/safe_save.h"
#include "tests/support/harness.h"
#include "tests/support/unprivileged.h"

namespace nembrix::testing {
namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

class SafeSaveTest : public NembrixTest {
 protected:
  void TearDown() override {
    safesave::SetInterruptHookForTests({});
    safesave::SetUnnamedTemporariesForTests(true);
    NembrixTest::TearDown();
  }
  TempDir dir;
};

TEST_F(SafeSaveTest, ReplacesTheContentAndKeepsTheFileMode) {
  std::string path = dir.file("drawing.cad");
  writeFile(path, "old content that is longer than the new one");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(safesave::SaveFileSafely(path, "new"));
  EXPECT_EQ(readFile(path), "new");
  EXPECT_EQ(ModeOf(path), 0640u);
  EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{"drawing.cad"});  // no temporary left
}

TEST_F(SafeSaveTest, NewFileGetsTheUsualMode) {
  std::string path = dir.file("new.cad");
  mode_t mask = ::umask(022);
  bool saved = safesave::SaveFileSafely(path, "x");
  ::umask(mask);
  ASSERT_TRUE(saved);
  EXPECT_EQ(ModeOf(path), 0644u);  // not the 0600 of a temporary file
}

// A file its owner could not read or write (mode 000 after a mishap, or made
// read-only) gave the new file the same mode: a settings file saved so could
// not be read at the next start. The owner now gets read and write; the rest
// of the mode stays.
TEST_F(SafeSaveTest, TheOwnerCanReadAndWriteTheSavedFile) {
  const std::pair<mode_t, mode_t> cases[] = {{0000, 0600}, {0444, 0644}, {0200, 0600}, {0640, 0640}, {0755, 0755}};
  for (const auto& [before, after] : cases) {
    SCOPED_TRACE(before);
    const std::string path = dir.file("settings.txt");
    writeFile(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), before), 0);
    ASSERT_TRUE(safesave::SaveFileSafely(path, "new"));
    EXPECT_EQ(ModeOf(path), after);
    EXPECT_EQ(readFile(path), "new");
  }
}

// Why a save failed, for the message that says so: the target is a folder,
// its folder is missing, or the user may not write in it.
TEST_F(SafeSaveTest, AFailedSaveTellsWhy) {
  fs::create_directory(dir.file("folder.cad"));
  fs::create_directory(dir.file("closed"));
  GiveToUser(dir.path(), 0755);
  GiveToUser(dir.file("closed"), 0555);
  if (!PermissionBitsRefuse(dir.path())) GTEST_SKIP() << "this machine cannot act as an ordinary user";
  const struct {
    const char* what;
    std::string path;
    int error;
  } cases[] = {{"target is a folder", dir.file("folder.cad"), EISDIR},
               {"missing folder", dir.file("none/x.cad"), ENOENT},
               {"folder the user cannot write", dir.file("closed/x.cad"), EACCES},
               {"a name longer than any the file system allows", dir.file(std::string(256, 'n')), ENAMETOOLONG},
               {"empty name", "", ENOENT}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (bool unnamed : {true, false}) {
      safesave::SetUnnamedTemporariesForTests(unnamed);
      AsUnprivilegedUser user;
      EXPECT_EQ(safesave::SaveFileReportingWhy(c.path, "new").Error, c.error);
    }
  }
  EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"folder.cad", "closed"}));
  EXPECT_TRUE(NamesIn(dir.file("closed")).empty());
}

// A name within 16 bytes of the file system's longest (255 bytes) could not
// be saved: the temporary file's name was the target's plus 16 bytes. Every
// name the file system allows saves, with or without unnamed temporaries.
TEST_F(SafeSaveTest, EveryNameTheFileSystemAllowsSaves) {
  for (size_t length : {size_t(200), size_t(239), size_t(240), size_t(250), size_t(255)}) {
    for (bool unnamed : {true, false}) {
      SCOPED_TRACE(std::to_string(length) + (unnamed ? " unnamed" : " named"));
      safesave::SetUnnamedTemporariesForTests(unnamed);
      const std::string name = std::string(length - 4, 'L') + ".cad", path = dir.file(name);
      ASSERT_TRUE(safesave::SaveFileSafely(path, "first"));
      ASSERT_TRUE(safesave::SaveFileSafely(path, "second"));
      EXPECT_EQ(readFile(path), "second");
      EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{name});
      fs::remove(path);
    }
  }
}

TEST_F(SafeSaveTest, SymbolicLinkKeepsPointingAtTheReplacedFile) {
  std::string real = dir.file("real.cad"), link = dir.file("link.cad");
  writeFile(real, "old");
  fs::create_symlink(real, link);
  ASSERT_TRUE(safesave::SaveFileSafely(link, "new"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(readFile(real), "new");
}

// A failure anywhere must not cost the previous file nor leave litter.
TEST_F(SafeSaveTest, FailuresLeaveTheTargetUntouched) {
  std::string existing = dir.file("keep.cad");
  writeFile(existing, "previous");
  fs::create_directory(dir.file("folder.cad"));
  struct Case {
    const char* what;
    std::string path;
  };
  const Case cases[] = {{"missing folder", dir.file("none/x.cad")},
                        {"target is a folder", dir.file("folder.cad")},
                        {"empty name", ""},
                        {"folder name only", dir.path() + "/"},
                        {"folder that takes no files", "/proc/x.cad"}};
  for (const Case& c : cases) {
    EXPECT_FALSE(safesave::SaveFileSafely(c.path, "new")) << c.what;
  }
  EXPECT_EQ(readFile(existing), "previous");
  EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{"keep.cad", "folder.cad"}));
}

// A save in a child process killed at `where`: after the new content is
// written but before it has a name, or once it has its temporary name, just
// before the rename. With `unnamed` false the file system is taken to have no
// unnamed files, so the temporary file has its name from the start.
enum class KillAt { Unnamed, Named };

void SaveKilled(const std::string& path, const std::string& content, KillAt where, bool unnamed) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    safesave::SetUnnamedTemporariesForTests(unnamed);
    safesave::SetInterruptHookForTests([where](const std::string& temporary, const std::string&) {
      if (temporary.empty() == (where == KillAt::Unnamed)) ::kill(::getpid(), SIGKILL);
      return false;
    });
    safesave::SaveFileSafely(path, content);
    ::_exit(0);  // not killed: the test below fails
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the save was not where it was to be killed";
}

// A save killed part way (a crash, a power cut) kept the old file but left its
// full-size temporary file beside it for good. Killed before its temporary
// file has a name, it leaves nothing at all; killed in the moment it has one,
// or on a file system without unnamed files, the next successful save of the
// file removes what it left.
TEST_F(SafeSaveTest, SaveKilledPartWayLeavesOnlyTheOldFile) {
  const std::string path = dir.file("drawing.cad");
  const std::string big(1 << 20, 'x');
  struct Case {
    const char* what;
    KillAt where;
    bool unnamed;
  };
  for (Case c : {Case{"before it is named", KillAt::Unnamed, true}, Case{"once it is named", KillAt::Named, true},
                 Case{"no unnamed files", KillAt::Named, false}}) {
    SCOPED_TRACE(c.what);
    writeFile(path, "old drawing");
    SaveKilled(path, big, c.where, c.unnamed);
    EXPECT_EQ(readFile(path), "old drawing");
    if (c.where == KillAt::Unnamed) EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{"drawing.cad"});
    else EXPECT_EQ(NamesIn(dir.path()).size(), 2u);  // the old file and the temporary one

    safesave::SetUnnamedTemporariesForTests(c.unnamed);
    ASSERT_TRUE(safesave::SaveFileSafely(path, "new drawing"));
    safesave::SetUnnamedTemporariesForTests(true);
    EXPECT_EQ(readFile(path), "new drawing");
    EXPECT_EQ(NamesIn(dir.path()), std::set<std::string>{"drawing.cad"});
  }
}

// Only this program's temporaries of the saved file are leftovers: not those
// of another file, not a user's file of a like name, not one a running save
// (here, this test) holds locked.
TEST_F(SafeSaveTest, LeftoversAreOnlyOurUnlockedTemporariesOfThatFile) {
  const std::string path = dir.file("part.cad");
  const std::set<std::string> others = {"part.cad.backup", "part.cad.Ab12Cd", ".part.cad.nembrix-old",
                                        ".part.cad.nembrix-Ab12Cd7", ".other.cad.nembrix-Ab12Cd", "part.cad"};
  for (const std::string& name : others) writeFile(dir.file(name), "keep");
  writeFile(dir.file(".part.cad.nembrix-Zz9Yy8"), "left by a save cut short");
  const std::string running = dir.file(".part.cad.nembrix-Run123");
  writeFile(running, "being written");
  const int fd = ::open(running.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  for (bool unnamed : {true, false}) {
    safesave::SetUnnamedTemporariesForTests(unnamed);
    ASSERT_TRUE(safesave::SaveFileSafely(path, "new"));
  }
  safesave::SetUnnamedTemporariesForTests(true);
  ::close(fd);
  std::set<std::string> expected = others;
  expected.insert(".part.cad.nembrix-Run123");
  EXPECT_EQ(NamesIn(dir.path()), expected);
  EXPECT_EQ(readFile(path), "new");
  for (const std::string& name : others) {
    if (name != "part.cad") {
      EXPECT_EQ(readFile(dir.file(name)), "keep") << name;
    }
  }
}

// The temporary of a long name is still hidden and marked as ours, and a
// save cut short leaves one that the next save of that file removes, not the
// next save of another long name.
TEST_F(SafeSaveTest, ALongNamesLeftoverIsOursAndRemovedByItsNextSave) {
  const std::string name = std::string(246, 'a') + ".cad", other = std::string(246, 'b') + ".cad";
  const std::string path = dir.file(name), otherPath = dir.file(other);
  writeFile(path, "old drawing");
  writeFile(otherPath, "other drawing");
  SaveKilled(path, "new drawing", KillAt::Named, false);
  std::set<std::string> names = NamesIn(dir.path());
  ASSERT_EQ(names.size(), 3u);
  names.erase(name);
  names.erase(other);
  const std::string leftover = *names.begin();
  EXPECT_EQ(leftover.rfind(".nembrix-", 0), 0u) << leftover;
  EXPECT_LE(leftover.size(), 255u);

  ASSERT_TRUE(safesave::SaveFileSafely(otherPath, "other again"));
  EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{name, other, leftover}));
  ASSERT_TRUE(safesave::SaveFileSafely(path, "new drawing"));
  EXPECT_EQ(NamesIn(dir.path()), (std::set<std::string>{name, other}));
  EXPECT_EQ(readFile(path), "new drawing");
}

}  // namespace
}  // namespace nembrix::testing
