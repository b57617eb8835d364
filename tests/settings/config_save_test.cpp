// Saving config.txt puts the whole file in place or leaves the old one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "settings/core/config_save.h"
#include "settings/core/user_folder.h"
#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

// The names in a folder: a save leaves no temporary file behind.
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  return names;
}

TEST(ConfigSave, ReplacesTheFileWithTheWrittenLines) {
  TempDir dir;
  writeFile(dir.file("config.txt"), "old\r\n");
  NembrixFields f;
  f.SpindleRpm = 1200;
  ASSERT_TRUE(settingsfile::SaveConfigFile(dir.file("config.txt"), f, settingsfile::UnitFlags{}));
  EXPECT_EQ(readFile(dir.file("config.txt")), settingsfile::WriteConfigText(f, settingsfile::UnitFlags{}));
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"config.txt"});
}

TEST(ConfigSave, AFailedSaveLeavesTheOldFile) {
  TempDir dir;
  // The target is a folder: the rename fails after the writes succeeded.
  std::filesystem::create_directory(dir.file("config.txt"));
  writeFile(dir.file("config.txt/keep"), "kept");
  EXPECT_FALSE(settingsfile::SaveConfigFile(dir.file("config.txt"), NembrixFields{}, settingsfile::UnitFlags{}));
  EXPECT_EQ(readFile(dir.file("config.txt/keep")), "kept");
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"config.txt"});
  // No folder to write in: nothing is created.
  EXPECT_FALSE(settingsfile::SaveConfigFile(dir.file("missing/config.txt"), NembrixFields{}, settingsfile::UnitFlags{}));
  EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
}

// The user's own folder: XDG_CONFIG_HOME when it is an absolute path, else
// ~/.config; none without either.
TEST(UserFolder, FollowsTheDesktopsRuleForConfigurationFolders) {
  const struct {
    const char *xdg, *home, *folder;
  } cases[] = {{"/x/config", "/home/ann", "/x/config/nembrix"},
               {nullptr, "/home/ann", "/home/ann/.config/nembrix"},
               {"", "/home/ann", "/home/ann/.config/nembrix"},
               {"relative/config", "/home/ann", "/home/ann/.config/nembrix"},
               {nullptr, nullptr, ""},
               {nullptr, "", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(userfolder::UserFolderFrom(c.xdg, c.home), c.folder)
        << (c.xdg ? c.xdg : "-") << " " << (c.home ? c.home : "-");
}

// The first save makes the folder and its parents; a file in its way, or no
// folder at all, is a failure.
TEST(UserFolder, IsMadeWithItsParentsUnlessAFileIsInTheWay) {
  TempDir dir;
  EXPECT_TRUE(userfolder::MakeUserFolder(dir.file("home/.config/nembrix")));
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("home/.config/nembrix")));
  EXPECT_TRUE(userfolder::MakeUserFolder(dir.file("home/.config/nembrix")));
  writeFile(dir.file("file"), "x");
  EXPECT_FALSE(userfolder::MakeUserFolder(dir.file("file")));
  EXPECT_FALSE(userfolder::MakeUserFolder(dir.file("file/nembrix")));
  EXPECT_FALSE(userfolder::MakeUserFolder(""));
}

}  // namespace
}  // namespace nembrix::testing
