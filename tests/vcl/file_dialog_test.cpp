// The real save dialog, as a person types a name into it and presses Return.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include "tests/vcl/vcl_test.h"
#include "vcl/vcl.h"

namespace {

class FileDialogTest : public VclTest {
 protected:
  void TearDown() override {
    vcl::SetUserInterface(gScriptedUi);
    VclTest::TearDown();
  }
};

// Types `name` into the real dialog once it is up and presses Return (the
// dialog's accept); a dialog still up after that is cancelled, as a person
// gives up. Should no dialog appear, the wait still ends.
class NameTyper {
 public:
  explicit NameTyper(const QString& name) {
    QObject::connect(&poll_, &QTimer::timeout, [this, name] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (++polls_ > 2000) QApplication::exit(1);
      if (!dialog) return;
      if (!typed_) {
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (!edit) return;
        edit->setText(name);
        typed_ = true;
        // Return presses the default button, which accepts.
        static_cast<QDialog*>(dialog)->accept();
        return;
      }
      stillUp = true;
      static_cast<QDialog*>(dialog)->reject();
    });
    poll_.start(5);
  }
  bool stillUp = false;

 private:
  QTimer poll_;
  int polls_ = 0;
  bool typed_ = false;
};

// A new name of 256 bytes, one more than a folder allows: Return did nothing
// and the dialog stayed up without a word, so the person learnt only after
// Cancel that the file was not saved, and not why. The name now goes through
// to the program, whose save says that the name is too long.
TEST_F(FileDialogTest, ANameLongerThanTheFolderAllowsGoesThroughToTheProgram) {
  const QString folder = QDir::tempPath();
  for (int length : {255, 256}) {
    SCOPED_TRACE(length);
    const QString name = QString(length - 4, QChar('n')) + ".cad";
    NameTyper typer(name);
    vcl::SetUserInterface(nullptr);
    vcl::TSaveDialog dialog;
    dialog.Title = "Save File to cad Format";
    dialog.Filter = "\"cad Files\"|*.cad";
    dialog.DefaultExt = "cad";
    dialog.InitialDir = folder.toStdString();
    const bool chosen = dialog.Execute();
    vcl::SetUserInterface(gScriptedUi);
    EXPECT_TRUE(chosen);
    EXPECT_FALSE(typer.stillUp);
    EXPECT_EQ(QFileInfo(QString::fromStdString(dialog.FileName)).fileName(), name);
  }
}

}  // namespace
