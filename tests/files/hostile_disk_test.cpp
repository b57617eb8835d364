// Every file the program writes, against a disk that fails it between the
// dialog and the write: the disk full, the folder made read-only, the file
// replaced by a folder. Whatever the writer and the fault, the user is told
// the file was not saved, the drawing stays as it was, the previous file is
// whole, and no temporary file is left beside it.
#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>
#include <sstream>

#include "tests/files/save_fixture.h"

namespace nembrix::testing {
namespace {

namespace fs = std::filesystem;

const char kNotSaved[] = "File not saved.";
const char kExists[] = "File already exist.";
const std::string kPrevious = "the previous content, which must stay whole\n";

enum class Fault { FullDisk, ReadOnlyFolder, FolderInPlace };

void PrintTo(Fault f, std::ostream* os) {
  *os << (f == Fault::FullDisk ? "FullDisk" : f == Fault::ReadOnlyFolder ? "ReadOnlyFolder" : "FolderInPlace");
}

// A folder in which no entry can be made, renamed or removed. Permission bits
// do that for a user; the administrator passes them, so for root the folder is
// made immutable instead (CAP_LINUX_IMMUTABLE, on file systems that know the
// flag). Undone when it goes.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string folder) : folder_(std::move(folder)) {}
  ~ReadOnlyFolder() { Undo(); }
  // False when this machine cannot make the folder read-only.
  bool Make() {
    ::chmod(folder_.c_str(), 0555);
    if (Refuses()) return true;
    SetImmutable(true);
    return Refuses();
  }
  void Undo() {
    SetImmutable(false);
    ::chmod(folder_.c_str(), 0755);
  }

 private:
  bool Refuses() const {
    const std::string probe = folder_ + "/.probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return true;
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
  }
  void SetImmutable(bool on) {
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && bool(flags & FS_IMMUTABLE_FL) != on) {
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    ::close(fd);
  }
  std::string folder_;
};

// A full disk for this process: no file may grow past a few bytes (the file
// size limit, with the signal it raises ignored, so a write fails as on a full
// disk). Needs no privilege and no mount. Undone when it goes.
class FullDisk {
 public:
  ~FullDisk() { Undo(); }
  void Make() {
    if (made_) return;
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved_;
    tight.rlim_cur = 16;
    made_ = ::setrlimit(RLIMIT_FSIZE, &tight) == 0;
  }
  void Undo() {
    if (!made_) return;
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, oldHandler_);
    made_ = false;
  }
  bool Made() const { return made_; }

 private:
  bool made_ = false;
  rlimit saved_{};
  sighandler_t oldHandler_ = SIG_DFL;
};

// One writer: how it is reached from the menus up to its write, the file it
// writes, and the box that says the file was not saved. `fault` is to run
// where the disk changes: when the writer's save dialog answers, or just
// before the click that writes for a writer without one. `asked` is whether
// the program finds the file there and asks before overwriting it.
struct Writer {
  const char* name;
  const char* file;
  const char* says;
  std::function<void(const std::string& target, const std::string& elsewhere, const std::function<void()>& fault,
                     bool asked)>
      run;
};

void AskOverwrite(bool asked) {
  if (asked) Ui().ExpectMessageBox(IDYES, kExists);
}

const Writer kWriters[] = {
    {"drawing file", "part.cad", kNotSaved,
     [](const std::string& target, const std::string&, const std::function<void()>& fault, bool asked) {
       Ui().ExpectSaveDialog(target, fault);
       AskOverwrite(asked);
       Ui().ExpectMessageBox(IDOK, kNotSaved);
       Main().Save1->Click();
     }},
    // The settings file is saved into the user's folder, without a dialog; a
    // failure of that save says so, naming the file (and why).
    {"settings file", "config.txt", "The settings were not saved to ",
     [](const std::string& target, const std::string&, const std::function<void()>& fault, bool) {
       Main().UserFolder = fs::path(target).parent_path().string();
       Main().Configuration2->Click();
       Ui().ExpectMessageBox(IDOK, "The settings were not saved to " + target + ": ");
       fault();
       Form_ConfigPanel->Button1->Click();
     }},
    {"rout script", "part.rs", kNotSaved,
     [](const std::string& target, const std::string&, const std::function<void()>& fault, bool asked) {
       Ui().ExpectMessageBox(IDOK, "Prior to creating");
       Ui().ExpectSaveDialog(target, fault);
       AskOverwrite(asked);
       Ui().ExpectMessageBox(IDOK, kNotSaved);
       Main().Export1->Click();
     }},
    // The rout script goes to a sound folder; the G-code after it meets the fault.
    {"G-code", "part.nc", kNotSaved,
     [](const std::string& target, const std::string& elsewhere, const std::function<void()>& fault, bool asked) {
       Ui().ExpectMessageBox(IDOK, "Prior to creating");
       Ui().ExpectSaveDialog(elsewhere + "/part.rs");
       Ui().ExpectSaveDialog(target, fault);
       AskOverwrite(asked);
       Ui().ExpectMessageBox(IDOK, kNotSaved);
       Main().Export1->Click();
     }},
    {"DXF export", "part.dxf", kNotSaved,
     [](const std::string& target, const std::string&, const std::function<void()>& fault, bool asked) {
       Ui().ExpectSaveDialog(target, fault);
       AskOverwrite(asked);
       Ui().ExpectMessageBox(IDOK, kNotSaved);
       Main().ExportDXF1->Click();
     }},
    // The program imported is one routed line, as the drawing it replaces.
    {"G-code import report", "report.txt", kNotSaved,
     [](const std::string& target, const std::string& elsewhere, const std::function<void()>& fault, bool asked) {
       const std::string program = elsewhere + "/line.nc";
       writeFile(program, "G21 G90\nG1 X10 Y0\n");
       Ui().ExpectOpenDialog(program);
       Ui().ExpectMessageBox(IDYES, "Would you like to generate a report");
       Ui().ExpectSaveDialog(target, fault);
       AskOverwrite(asked);
       Ui().ExpectMessageBox(IDOK, kNotSaved);
       Main().ImportGCode1->Click();
     }},
};

class HostileDiskTest : public SaveCommandTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(HostileDiskTest, EveryWriterSaysNotSavedAndKeepsEverything) {
  const Fault fault = GetParam();
  for (size_t w = 0; w < std::size(kWriters); ++w) {
    const Writer& writer = kWriters[w];
    SCOPED_TRACE(writer.name);
    // Appended, not "w" + std::to_string(w): GCC 12 warns falsely on that sum at -O3.
    const auto numbered = [w](std::string stem) { return stem.append(std::to_string(w)); };
    const std::string folder = dir.file(numbered("w")), elsewhere = dir.file(numbered("sound"));
    fs::create_directory(folder);
    fs::create_directory(elsewhere);
    const std::string target = folder + "/" + writer.file;
    writeFile(target, kPrevious);
    OneRoutedLine();
    const DrawingObject line = std::as_const(ObjectArray)[0];

    ReadOnlyFolder readOnly(folder);
    FullDisk full;
    bool madeReadOnly = true;
    std::function<void()> apply;
    switch (fault) {
      case Fault::FullDisk: apply = [&] { full.Make(); }; break;
      case Fault::ReadOnlyFolder: apply = [&] { madeReadOnly = readOnly.Make(); }; break;
      case Fault::FolderInPlace:
        apply = [&] {
          fs::remove(target);
          fs::create_directory(target);
          writeFile(target + "/inside", kPrevious);
        };
        break;
    }
    writer.run(target, elsewhere, apply, fault != Fault::FolderInPlace);
    full.Undo();
    readOnly.Undo();
    if (!madeReadOnly) GTEST_SKIP() << "this machine cannot make a folder read-only for this user (neither the "
                                       "permission bits nor the immutable flag refuse a new file)";
    EXPECT_TRUE(Ui().AllAnswered());
    Ui().Reset();

    // The drawing as it was (the import put in its own line, routed alike).
    TForm_Nembrix& m = Main();
    EXPECT_EQ(m.objnum, 1);
    EXPECT_EQ(m.tracecnt, 1);
    EXPECT_EQ(std::as_const(ObjectArray)[0].Type, Line);
    if (std::string(writer.file) != "report.txt") {
      EXPECT_EQ(std::as_const(ObjectArray)[0], line);
      EXPECT_EQ(m.Caption(), "Nembrix : before");
    }
    EXPECT_FALSE(m.drawingmodifiedfunc());
    EXPECT_TRUE(m.CurrentFileName.empty());
    // The previous file whole (or the folder that took its place, with what it holds).
    if (fault == Fault::FolderInPlace) {
      EXPECT_TRUE(fs::is_directory(target));
      EXPECT_EQ(readFile(target + "/inside"), kPrevious);
    } else {
      EXPECT_EQ(readFile(target), kPrevious);
    }
    // Nothing else beside it.
    EXPECT_EQ(NamesIn(folder), std::set<std::string>{writer.file});
  }
}

INSTANTIATE_TEST_SUITE_P(Faults, HostileDiskTest,
                         ::testing::Values(Fault::FullDisk, Fault::ReadOnlyFolder, Fault::FolderInPlace),
                         [](const auto& info) {
                           std::ostringstream s;
                           PrintTo(info.param, &s);
                           return s.str();
                         });

}  // namespace
}  // namespace nembrix::testing
