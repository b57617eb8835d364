// The settings and cost file cores stay free of windows: they include only the
// standard library, the plain main-window fields and each other.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

const std::string kSource = std::string(NEMBRIX_FIXTURES_DIR) + "/../../";

bool Allowed(const std::string& include) {
  if (include.front() == '<') return include.find('/') == std::string::npos && include[1] != 'Q';
  return include == "\"app/NembrixFields.h\"" || include.rfind("\"settings/", 0) == 0;
}

TEST(SettingsCore, IncludesNoWindowHeader) {
  const char* files[] = {"settings/config_file.h", "settings/config_file.cpp", "settings/cost_file.h",
                         "settings/cost_file.cpp", "settings/leading_number.h", "settings/leading_number.cpp",
                         "settings/config_save.h",  "settings/config_save.cpp"};
  for (const char* file : files) {
    std::ifstream in(kSource + file);
    ASSERT_TRUE(in) << file;
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind("#include ", 0) != 0) continue;
      std::string include = line.substr(9);
      EXPECT_TRUE(Allowed(include)) << file << ": " << include;
      if (include.rfind("\"settings/", 0) == 0) {
        EXPECT_EQ(include.find("Form_"), std::string::npos) << file << ": " << include;
      }
    }
  }
}

}  // namespace
