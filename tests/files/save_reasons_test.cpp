// Every save command that fails says why: "File not saved." and, on its next
// line, the reason in words, in the language of the window; the file already
// there stays whole and nothing is left beside it. Tried as a person meets it:
// a name longer than a folder allows, and a folder the user cannot write.
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <set>

#include "tests/files/save_fixture.h"
#include "tests/support/unprivileged.h"

namespace nembrix::testing {
namespace {

namespace fs = std::filesystem;

const std::string kPrevious = "the previous content, which must stay whole\n";

// One save command from the menus up to its write, for the file `target`;
// `elsewhere` is a folder that can be written, for a first file the command
// writes before it. `asked`: the file is there, and the program asks before
// overwriting it.
struct SaveCommand {
  const char* name;
  const char* extension;
  std::function<void(const std::string& target, const std::string& elsewhere, bool asked, const std::string& says)> run;
};

void AskOverwrite(bool asked) {
  if (asked) Ui().ExpectMessageBox(IDYES, "File already exist.");
}

const SaveCommand kCommands[] = {
    {"File > Save", ".cad",
     [](const std::string& target, const std::string&, bool asked, const std::string& says) {
       Ui().ExpectSaveDialog(target);
       AskOverwrite(asked);
       Ui().ExpectMessageBox(IDOK, says);
       Main().Save2->Click();
     }},
    {"File > Save As", ".cad",
     [](const std::string& target, const std::string&, bool asked, const std::string& says) {
       Ui().ExpectSaveDialog(target);
       AskOverwrite(asked);
       Ui().ExpectMessageBox(IDOK, says);
       Main().Save1->Click();
     }},
    {"milling rout script", ".rs",
     [](const std::string& target, const std::string&, bool asked, const std::string& says) {
       Ui().ExpectMessageBox(IDOK, "Prior to creating");
       Ui().ExpectSaveDialog(target);
       AskOverwrite(asked);
       Ui().ExpectMessageBox(IDOK, says);
       Main().Export1->Click();
     }},
    {"milling G-code", ".nc",
     [](const std::string& target, const std::string& elsewhere, bool asked, const std::string& says) {
       Ui().ExpectMessageBox(IDOK, "Prior to creating");
       Ui().ExpectSaveDialog(elsewhere + "/mill.rs");
       Ui().ExpectSaveDialog(target);
       AskOverwrite(asked);
       Ui().ExpectMessageBox(IDOK, says);
       Main().Export1->Click();
     }},
    {"lathe rout script", ".rs",
     [](const std::string& target, const std::string&, bool asked, const std::string& says) {
       Ui().ExpectMessageBox(IDOK, "Prior to creating");
       Ui().ExpectSaveDialog(target);
       AskOverwrite(asked);
       Ui().ExpectMessageBox(IDOK, says);
       Main().Export2->Click();
     }},
    {"lathe G-code", ".nc",
     [](const std::string& target, const std::string& elsewhere, bool asked, const std::string& says) {
       Ui().ExpectMessageBox(IDOK, "Prior to creating");
       Ui().ExpectSaveDialog(elsewhere + "/lathe.rs");
       Ui().ExpectSaveDialog(target);
       AskOverwrite(asked);
       Ui().ExpectMessageBox(IDOK, says);
       Main().Export2->Click();
     }},
    {"File > Export .DXF", ".dxf",
     [](const std::string& target, const std::string&, bool asked, const std::string& says) {
       Ui().ExpectSaveDialog(target);
       AskOverwrite(asked);
       Ui().ExpectMessageBox(IDOK, says);
       Main().ExportDXF1->Click();
     }},
    // The drawing imported is one routed line, as the one it replaces.
    {"G-code import report", ".txt",
     [](const std::string& target, const std::string& elsewhere, bool asked, const std::string& says) {
       const std::string program = elsewhere + "/line.nc";
       writeFile(program, "G21 G90\nG1 X10 Y0\n");
       Ui().ExpectOpenDialog(program);
       Ui().ExpectMessageBox(IDYES, "Would you like to generate a report");
       Ui().ExpectSaveDialog(target);
       AskOverwrite(asked);
       Ui().ExpectMessageBox(IDOK, says);
       Main().ImportGCode1->Click();
     }},
};

class SaveReasonTest : public SaveCommandTest {
 protected:
  // Runs the command, then checks the box it ended with and the drawing.
  static void RunAndCheck(const SaveCommand& c, const std::string& target, const std::string& elsewhere, bool asked,
                          const std::string& says) {
    OneRoutedLine();
    c.run(target, elsewhere, asked, says);
    EXPECT_TRUE(Ui().AllAnswered());
    const auto boxes = Ui().CallsOf(vcl::UiCall::MessageBox);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, says);
    Ui().Reset();
    TForm_Nembrix& m = Main();
    EXPECT_EQ(m.objnum, 1);
    EXPECT_FALSE(m.drawingmodifiedfunc());
    EXPECT_TRUE(m.CurrentFileName.empty());
  }
};

// A name of 256 bytes, one more than a folder allows: "File not saved." came
// with no reason (and the save dialog kept such a name without a word). Now
// the box says the name is too long, in the window's language.
TEST_F(SaveReasonTest, ANameLongerThanTheSystemAllowsIsNamedAsTheReason) {
  const std::string folder = dir.file("names"), elsewhere = dir.file("sound");
  fs::create_directory(folder);
  fs::create_directory(elsewhere);
  for (const SaveCommand& c : kCommands) {
    SCOPED_TRACE(c.name);
    const std::string target = folder + "/" + std::string(256 - std::string(c.extension).size(), 'n') + c.extension;
    RunAndCheck(c, target, elsewhere, false, "File not saved.\nThe name is too long.");
    EXPECT_TRUE(fs::is_empty(folder));
  }
  // The reason in the window's language.
  const std::pair<void (TForm_Nembrix::*)(), const char*> languages[] = {
      {&TForm_Nembrix::frenchfunc, "Fichier non enregistré.\nLe nom est trop long."},
      {&TForm_Nembrix::spanishfunc, "Archivo no salvado.\nEl nombre es demasiado largo."}};
  for (const auto& [language, says] : languages) {
    SCOPED_TRACE(says);
    (Main().*language)();
    RunAndCheck(kCommands[1], folder + "/" + std::string(252, 'n') + ".cad", elsewhere, false, says);
  }
}

// A folder the user cannot write, as a user whom the permission bits stop:
// the box says so, the file already there stays whole, and nothing is left
// beside it.
TEST_F(SaveReasonTest, AFolderThatCannotBeWrittenIsNamedAsTheReasonAndTheOldFileStays) {
  const std::string top = dir.path(), folder = dir.file("locked"), elsewhere = dir.file("sound");
  fs::create_directory(folder);
  fs::create_directory(elsewhere);
  ::chmod(top.c_str(), 0755);
  GiveToUser(elsewhere, 0755);
  if (!PermissionBitsRefuse(top)) GTEST_SKIP() << "this machine cannot write files as an ordinary user";
  std::set<std::string> names;
  for (const SaveCommand& c : kCommands) {
    SCOPED_TRACE(c.name);
    const std::string name = std::string("old") + c.name[0] + std::to_string(names.size()) + c.extension;
    const std::string target = folder + "/" + name;
    ::chmod(folder.c_str(), 0755);
    writeFile(target, kPrevious);
    names.insert(name);
    GiveToUser(folder, 0555);
    {
      AsUnprivilegedUser asUser;
      RunAndCheck(c, target, elsewhere, true, "File not saved.\nThe folder cannot be written.");
    }
    EXPECT_EQ(readFile(target), kPrevious);
    EXPECT_EQ(NamesIn(folder), names);
  }
  ::chmod(folder.c_str(), 0755);
}

}  // namespace
}  // namespace nembrix::testing
