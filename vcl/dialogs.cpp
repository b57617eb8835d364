#include "vcl/dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QUrl>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "vcl/forms.h"
#include "vcl/printers.h"

namespace vcl {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// "Drawings (*.cad)|*.cad|All files (*.*)|*.*" becomes Qt's ";;" form.
QString qtFilter(const std::string& filter) {
  QStringList parts = qs(filter).split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    out << parts[i] + " (" + patterns + ")";
  }
  return out.join(";;");
}

QWidget* activeWindow() { return QApplication::activeWindow(); }

// Qt's own file dialog keeps a new name longer than its folder allows without
// a word: Return does nothing. This one lets such a name through, so that the
// program's save fails at once and says why.
class FileDialogPassingLongNames : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;
  void accept() override {
    const QStringList files = selectedFiles();
    if (acceptMode() == AcceptSave && files.size() == 1 && NameTooLong(files.first())) {
      QDialog::accept();
      return;
    }
    QFileDialog::accept();
  }

 private:
  static bool NameTooLong(const QString& path) {
    const QFileInfo info(path);
    if (info.exists()) return false;
    const long longest = ::pathconf(QFile::encodeName(info.path()).constData(), _PC_NAME_MAX);
    // The system counts the bytes of the name as the file system stores it.
    const qsizetype length = QFile::encodeName(info.fileName()).size();
    return length > (longest > 0 ? longest : 255);
  }
};

// Plain messages and the exception box carry the application's title.
QString appTitle() { return Application ? qs(Application->Title) : QString(); }

class QtUi : public UserInterface {
 public:
  int MessageBox(const std::string& text, const std::string& caption, int buttons) override {
    QMessageBox box(activeWindow());
    box.setWindowTitle(qs(caption));
    box.setText(qs(text));
    int kind = buttons & 0xF;
    if (kind == MB_YESNO) box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    else if (kind == MB_YESNOCANCEL) box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    else if (kind == MB_OKCANCEL) box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    else box.setStandardButtons(QMessageBox::Ok);
    if ((buttons & 0xF0) == MB_ICONWARNING) box.setIcon(QMessageBox::Warning);
    else if ((buttons & 0xF0) == MB_ICONINFORMATION) box.setIcon(QMessageBox::Information);
    else box.setIcon(QMessageBox::NoIcon);
    // exec() runs Qt's modal loop: the program's timer keeps ticking meanwhile.
    int r = box.exec();
    switch (r) {
      case QMessageBox::Yes: return IDYES;
      case QMessageBox::No: return IDNO;
      case QMessageBox::Ok: return IDOK;
      default: return IDCANCEL;
    }
  }
  void ShowMessage(const std::string& text) override {
    QMessageBox box(activeWindow());
    box.setWindowTitle(appTitle());
    box.setText(qs(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
  }
  void Beep() override { QApplication::beep(); }
  bool FileDialog(TOpenDialog& d) override {
    QString dir = qs(d.InitialDir.empty() ? d.FileName : d.InitialDir + "/" + d.FileName);
    FileDialogPassingLongNames dialog(activeWindow(), qs(d.Title), dir, qtFilter(d.Filter));
    dialog.setAcceptMode(d.IsSave() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(d.IsSave() ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The program asks its own overwrite question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!d.DefaultExt.empty()) dialog.setDefaultSuffix(qs(d.DefaultExt));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    d.FileName = dialog.selectedFiles().first().toStdString();
    return true;
  }
  bool PrintDialog() override {
    QPrintDialog dialog(Printer()->Device(), activeWindow());
    return dialog.exec() == QDialog::Accepted;
  }
  bool PrinterSetupDialog() override {
    QPageSetupDialog dialog(Printer()->Device(), activeWindow());
    return dialog.exec() == QDialog::Accepted;
  }
  bool ShellOpen(const std::string& path) override {
    // A local-file URL only: the path is never part of a command line.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(qs(path)));
  }
  [[noreturn]] void ExitProcess(int code) override {
    std::fflush(nullptr);
    std::_Exit(code);
  }
  void ShowException(const std::string& message) override {
    QMessageBox box(activeWindow());
    box.setWindowTitle(appTitle());
    box.setIcon(QMessageBox::Critical);
    box.setText(qs(message));
    box.exec();
  }
};

QtUi qtUi;
UserInterface* current = nullptr;

int boxesUp = 0;
// The calls waiting for the boxes up to be answered, in the order they came.
std::vector<std::function<void()>>& waiting() {
  static std::vector<std::function<void()>> calls;
  return calls;
}

}  // namespace

UserInterface& Ui() { return current ? *current : qtUi; }
void SetUserInterface(UserInterface* ui) { current = ui; }

BoxUp::BoxUp() { ++boxesUp; }

// The last box answered: the calls that waited go to the message loop, in
// their order, after the handler that showed the box has returned; each waits
// again should another box be up by then.
BoxUp::~BoxUp() {
  if (--boxesUp > 0 || waiting().empty()) return;
  std::vector<std::function<void()>> calls;
  calls.swap(waiting());
  for (auto& call : calls)
    QMetaObject::invokeMethod(qApp, [call = std::move(call)] { WhenNoBoxIsUp(call); }, Qt::QueuedConnection);
}

int BoxesUp() { return boxesUp; }

void WhenNoBoxIsUp(std::function<void()> call) {
  if (boxesUp > 0) {
    waiting().push_back(std::move(call));
    return;
  }
  call();
}

bool TOpenDialog::Execute() {
  const BoxUp up;
  return Ui().FileDialog(*this);
}
bool TPrintDialog::Execute() {
  const BoxUp up;
  return Ui().PrintDialog();
}
bool TPrinterSetupDialog::Execute() {
  const BoxUp up;
  return Ui().PrinterSetupDialog();
}

}  // namespace vcl
