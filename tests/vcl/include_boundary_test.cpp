// Boundaries of the source tree, checked on every build: the window layer
// includes nothing of the program, and the pure cores (geometry, file formats,
// G-code, offsets) include no widget header, directly or through our headers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Include {
  std::string name;
  bool quoted;
};

std::vector<Include> includesOf(const fs::path& file) {
  static const std::regex line(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> out;
  std::ifstream in(file);
  std::string text;
  std::smatch m;
  while (std::getline(in, text))
    if (std::regex_search(text, m, line)) out.push_back({m[2].str(), m[1].str() == "\""});
  return out;
}

bool isSource(const fs::path& p) { return p.extension() == ".h" || p.extension() == ".cpp"; }

const std::set<std::string> kProgramFolders = {"model", "texts",    "app",   "engine",   "commands",
                                               "cam",   "files",    "settings", "tests", "resources"};

std::string firstComponent(const std::string& include) { return include.substr(0, include.find('/')); }

// Files of vcl/ that include a header of the program.
std::vector<std::string> layerViolations(const fs::path& root, int& scanned) {
  std::vector<std::string> out;
  scanned = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root / "vcl")) {
    if (!entry.is_regular_file() || !isSource(entry.path())) continue;
    ++scanned;
    for (const Include& inc : includesOf(entry.path()))
      if (kProgramFolders.count(firstComponent(inc.name)))
        out.push_back(fs::relative(entry.path(), root).string() + " includes " + inc.name);
  }
  return out;
}

bool isCore(const fs::path& relative) {
  const std::string name = relative.filename().string();
  bool coreName = name.ends_with("_core.cpp") || name.ends_with("_core.h");
  bool coreFolder = false;
  for (const auto& part : relative.parent_path())
    if (part == "core") coreFolder = true;
  return coreName || coreFolder;
}

// A header that brings widgets: the window layer beyond its plain types and
// number conversions, the program's windows, or Qt's widget module.
bool isWidgetHeader(const Include& inc, const fs::path& qtWidgetsDir) {
  if (inc.quoted) {
    if (inc.name.starts_with("vcl/")) return inc.name != "vcl/types.h" && inc.name != "vcl/sysutils.h";
    const std::string file = fs::path(inc.name).filename().string();
    return file.starts_with("Form_") || file == "Nembrix1.h" || file == "CreateForms.h";
  }
  if (inc.name.starts_with("QtWidgets/") || inc.name == "QtWidgets") return true;
  return inc.name.starts_with("Q") && !qtWidgetsDir.empty() && fs::exists(qtWidgetsDir / inc.name);
}

// Follows the quoted includes that name files of the tree; reports the chain
// to the first widget header found.
bool reachesWidgets(const fs::path& root, const fs::path& file, const fs::path& qtWidgetsDir,
                    std::set<fs::path>& seen, std::string& chain) {
  if (!seen.insert(file).second) return false;
  for (const Include& inc : includesOf(file)) {
    if (isWidgetHeader(inc, qtWidgetsDir)) {
      chain = inc.name;
      return true;
    }
    if (!inc.quoted) continue;
    for (const fs::path& candidate : {root / inc.name, file.parent_path() / inc.name}) {
      if (fs::is_regular_file(candidate) && reachesWidgets(root, candidate, qtWidgetsDir, seen, chain)) {
        chain = inc.name + " -> " + chain;
        return true;
      }
    }
  }
  return false;
}

std::vector<std::string> coreViolations(const fs::path& root, const fs::path& qtWidgetsDir) {
  std::vector<std::string> out;
  for (const char* folder : {"model", "files", "cam", "settings"}) {
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      fs::path relative = fs::relative(entry.path(), root);
      if (!entry.is_regular_file() || !isSource(entry.path()) || !isCore(relative)) continue;
      std::set<fs::path> seen;
      std::string chain;
      if (reachesWidgets(root, entry.path(), qtWidgetsDir, seen, chain))
        out.push_back(relative.string() + " includes " + chain);
    }
  }
  return out;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += "\n  " + l;
  return s;
}

TEST(IncludeBoundaryTest, TheWindowLayerIncludesNothingOfTheProgram) {
  int scanned = 0;
  auto violations = layerViolations(NEMBRIX_SOURCE_DIR, scanned);
  EXPECT_GT(scanned, 10) << "the layer's sources were not found";
  EXPECT_TRUE(violations.empty()) << joined(violations);
}

TEST(IncludeBoundaryTest, ThePureCoresIncludeNoWidgetHeader) {
  auto violations = coreViolations(NEMBRIX_SOURCE_DIR, QT_WIDGETS_INCLUDE_DIR);
  EXPECT_TRUE(violations.empty()) << joined(violations);
}

// The scan itself, on a small tree: a core reaching widgets through one of
// our headers is caught, a clean core and a non-core file are not.
TEST(IncludeBoundaryTest, TheScanFindsAWidgetHeaderBehindOurOwnHeaders) {
  const fs::path root = fs::temp_directory_path() / ("nembrix-scan-" + std::to_string(::getpid()));
  fs::remove_all(root);
  auto write = [&](const std::string& rel, const std::string& text) {
    fs::create_directories((root / rel).parent_path());
    std::ofstream(root / rel) << text;
  };
  write("vcl/graphics.h", "#include <QImage>\n");
  write("vcl/bad.h", "#include \"model/Records.h\"\n");
  write("model/Records.h", "#include \"vcl/types.h\"\n#include <cstdint>\n");
  write("model/view.h", "#include \"vcl/graphics.h\"\n");
  write("model/geometry_core.cpp", "#include \"model/Records.h\"\n#include <cmath>\n");
  write("cam/core/gcode.cpp", "#include \"model/view.h\"\n");
  write("files/dxf_core.h", "#include <QWidget>\n");
  write("files/Form_Open.cpp", "#include \"vcl/forms.h\"\n");
  int scanned = 0;
  EXPECT_EQ(layerViolations(root, scanned), (std::vector<std::string>{"vcl/bad.h includes model/Records.h"}));
  auto cores = coreViolations(root, QT_WIDGETS_INCLUDE_DIR);
  std::sort(cores.begin(), cores.end());
  EXPECT_EQ(cores, (std::vector<std::string>{"cam/core/gcode.cpp includes model/view.h -> vcl/graphics.h",
                                             "files/dxf_core.h includes QWidget"}));
  fs::remove_all(root);
}

}  // namespace
