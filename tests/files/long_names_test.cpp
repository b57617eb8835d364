// Names as long as the file system allows, through the menus as a person
// saves: File > Save As, the milling export (rout script and G-code) and the
// DXF export.
#include <filesystem>
#include <set>

#include "tests/files/save_fixture.h"

namespace nembrix::testing {
namespace {

namespace fs = std::filesystem;

class LongNameTest : public SaveCommandTest {
 protected:
  void SetUp() override {
    SaveCommandTest::SetUp();
    OneRoutedLine();
  }
};

// A name of 240 bytes (236 characters and ".cad") said "File not saved.": the
// temporary file beside it was named after it with 16 bytes more, past the
// 255 bytes a name may have. The exports failed alike. Every name up to 255
// bytes now saves, and nothing but the file is left beside it.
TEST_F(LongNameTest, SaveAsAndBothExportsTakeEveryNameTheFileSystemAllows) {
  TForm_Nembrix& m = Main();
  for (size_t length : {size_t(240), size_t(250), size_t(255)}) {
    SCOPED_TRACE(length);
    // Each name `length` bytes long, extension included.
    const auto named = [&](const std::string& extension) {
      return dir.file(std::string(length - extension.size(), char('a' + length % 26)) + extension);
    };
    const std::string drawing = named(".cad"), script = named(".rs"), program = named(".nc"), dxf = named(".dxf");

    Ui().ExpectSaveDialog(drawing);
    m.Save1->Click();
    EXPECT_EQ(m.CurrentFileName, drawing);
    EXPECT_EQ(m.Caption(), "Nembrix : " + drawing);
    EXPECT_FALSE(m.drawingmodifiedfunc());

    Ui().ExpectMessageBox(IDOK, "Prior to creating");
    Ui().ExpectSaveDialog(script);
    Ui().ExpectSaveDialog(program);
    m.Export1->Click();

    Ui().ExpectSaveDialog(dxf);
    m.ExportDXF1->Click();

    EXPECT_TRUE(Ui().AllAnswered());
    EXPECT_EQ(Ui().CallsOf(vcl::UiCall::MessageBox).size(), 1u);  // the export's notice, no "not saved"
    EXPECT_NE(readFile(drawing).find("\n"), std::string::npos);
    EXPECT_NE(readFile(program).find("G01"), std::string::npos);
    EXPECT_NE(readFile(dxf).find("LINE"), std::string::npos);
    EXPECT_FALSE(readFile(script).empty());
    const std::set<std::string> names = {fs::path(drawing).filename().string(), fs::path(script).filename().string(),
                                         fs::path(program).filename().string(), fs::path(dxf).filename().string()};
    EXPECT_EQ(NamesIn(dir.path()), names);
    for (const std::string& name : names) fs::remove(dir.file(name));
    Ui().Reset();
  }
}

}  // namespace
}  // namespace nembrix::testing
