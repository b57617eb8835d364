// Saving config.txt puts the whole file in place or leaves the old one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "settings/config_save.h"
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

}  // namespace
}  // namespace nembrix::testing
