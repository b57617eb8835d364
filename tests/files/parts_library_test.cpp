// The parts library the build draws into the installation folder: the four
// folders the Wizard notes name, each with its drawings, every drawing a file
// the reader accepts and File > Open loads whole.
#include <filesystem>
#include <map>

#include "files/core/cad_format.h"
#include "model/core/Records.h"
#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

class PartsLibraryTest : public NembrixTest {
 protected:
  void TearDown() override {
    Main().varinitnewcadobjects();
    NembrixTest::TearDown();
  }
  static std::string Library() { return Main().InstallFolder + "/library"; }
};

TEST_F(PartsLibraryTest, EachNotedFolderHoldsItsDrawings) {
  ASSERT_FALSE(Main().InstallFolder.empty());
  std::map<std::string, int> drawings;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Library()))
    if (entry.path().extension() == ".cad") ++drawings[entry.path().parent_path().filename().string()];
  for (const char* folder : {"electrical_symbol", "mechanical_symbol", "drafting_symbol", "drawing_template"})
    EXPECT_GE(drawings[folder], 3) << folder;
  EXPECT_TRUE(std::filesystem::exists(Library() + "/electrical_symbol/resistor1.cad"));
  EXPECT_TRUE(std::filesystem::exists(Library() + "/electrical_symbol/battery.cad"));
}

// Every file of the four folders verifies, and File > Open reads exactly its
// objects, none routed. (The letter files of the stroke fonts have a test of
// their own.)
TEST_F(PartsLibraryTest, EveryDrawingVerifiesAndOpens) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Library())) {
    if (entry.path().extension() != ".cad") continue;
    const std::string folder = entry.path().parent_path().filename().string();
    if (folder == "Outline" || folder == "Verdana") continue;
    const std::string path = entry.path().string();
    SCOPED_TRACE(path);
    ++files;
    EXPECT_TRUE(cadfile::VerifyCadText(readFile(path)));
    const cadfile::CadReadResult read = cadfile::ReadCadFile(path);
    ASSERT_EQ(read.Error, cadfile::CadError::None);
    ASSERT_FALSE(read.Drawing.Objects.empty());
    Ui().ExpectOpenDialog(path);
    Main().Open1->Click();
    ASSERT_EQ(Main().objnum, int32_t(read.Drawing.Objects.size()));
    EXPECT_EQ(Main().tracecnt, 0);
    for (int32_t i = 0; i < Main().objnum; ++i) {
      EXPECT_TRUE(ObjectArray[i] == read.Drawing.Objects[size_t(i)]) << "object " << i;
      EXPECT_EQ(InRoutFlags[i], 0);
    }
    EXPECT_EQ(Main().CurrentFileName, path);
  }
  EXPECT_GE(files, 12);
}

}  // namespace
}  // namespace nembrix::testing
