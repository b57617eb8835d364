// The geometry cores are functions of data in and data out: no file of
// model/geometry_* reaches a widget header, directly or through our headers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = fs::path(NEMBRIX_FIXTURES_DIR).parent_path().parent_path();

bool WidgetHeader(const std::string& name, bool quoted) {
  if (!quoted) return name.starts_with("Q");
  if (name.starts_with("vcl/")) return name != "vcl/types.h" && name != "vcl/sysutils.h";
  std::string file = fs::path(name).filename().string();
  return file.starts_with("Form_") || file == "Nembrix1.h" || file == "CreateForms.h";
}

// The chain of includes from `file` to the first widget header, or "".
std::string WidgetChain(const fs::path& file, std::set<fs::path>& seen) {
  if (!seen.insert(file).second) return "";
  static const std::regex line(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::ifstream in(file);
  std::string text;
  std::smatch m;
  while (std::getline(in, text)) {
    if (!std::regex_search(text, m, line)) continue;
    std::string name = m[2].str();
    bool quoted = m[1].str() == "\"";
    if (WidgetHeader(name, quoted)) return name;
    if (quoted && fs::is_regular_file(kRoot / name)) {
      std::string chain = WidgetChain(kRoot / name, seen);
      if (!chain.empty()) return name + " -> " + chain;
    }
  }
  return "";
}

TEST(GeometryIncludes, CoresIncludeNoWidgetHeader) {
  int scanned = 0;
  for (const auto& entry : fs::directory_iterator(kRoot / "model")) {
    std::string name = entry.path().filename().string();
    if (!name.starts_with("geometry_")) continue;
    ++scanned;
    std::set<fs::path> seen;
    EXPECT_EQ(WidgetChain(entry.path(), seen), "") << name;
  }
  // The scan must have found the cores, or it proves nothing.
  EXPECT_GE(scanned, 10);
}

}  // namespace
