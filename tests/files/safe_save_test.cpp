// Safe saving as the file system sees it: the content replaced whole, the
// file's mode kept, and every failure (including a process killed between
// the write and the rename) leaving the previous file as it was.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "files/core/safe_save.h"
#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

namespace fs = std::filesystem;

std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

class SafeSaveTest : public NembrixTest {
 protected:
  void TearDown() override {
    safesave::SetInterruptHookForTests({});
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

// The process killed after the write and before the rename: the old file is
// whole, the new content sits complete in a temporary file of its own.
TEST_F(SafeSaveTest, InterruptedBeforeTheRenameKeepsTheOldFile) {
  std::string path = dir.file("drawing.cad");
  writeFile(path, "old drawing");
  std::string temporary;
  safesave::SetInterruptHookForTests([&](const std::string& temp, const std::string& target) {
    temporary = temp;
    EXPECT_EQ(target, path);
    return true;
  });
  EXPECT_FALSE(safesave::SaveFileSafely(path, "new drawing"));
  EXPECT_EQ(readFile(path), "old drawing");
  ASSERT_FALSE(temporary.empty());
  EXPECT_EQ(fs::path(temporary).parent_path(), fs::path(path).parent_path());
  EXPECT_EQ(readFile(temporary), "new drawing");
}

}  // namespace
}  // namespace nembrix::testing
