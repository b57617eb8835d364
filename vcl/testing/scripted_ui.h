// A UserInterface for tests: answers every box and dialog from a queue the
// test fills, records every call, and fails the test on a call it was not told
// to expect. Beeps are only counted.
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "vcl/dialogs.h"

namespace vcl::testing {

struct UiRecord {
  UiCall kind;
  std::string caption;
  std::string text;
  int buttons = 0;
  int answer = 0;          // the box's answer, or 1/0 for a dialog's OK/cancel
  std::string fileName;    // the file a dialog answered
};

class ScriptedUi : public UserInterface {
 public:
  ScriptedUi();
  ~ScriptedUi() override;

  // Queue the answer to the next call of that kind. A file dialog answered with
  // an empty name is cancelled.
  void ExpectMessageBox(int answer, const std::string& textContains = "");
  void ExpectMessage(const std::string& textContains = "");
  void ExpectOpenDialog(const std::string& fileName);
  void ExpectSaveDialog(const std::string& fileName);
  // The same, and `afterwards` runs once the dialog has answered: what another
  // program or the disk does between the dialog and the program's next step.
  void ExpectSaveDialog(const std::string& fileName, std::function<void()> afterwards);
  void ExpectPrintDialog(bool ok);
  void ExpectPrinterSetupDialog(bool ok);
  void ExpectShellOpen(bool ok = true);
  void ExpectException(const std::string& textContains = "");
  void ExpectExit(int code = 0);

  const std::vector<UiRecord>& Calls() const { return calls_; }
  std::vector<UiRecord> CallsOf(UiCall kind) const;
  int Beeps() const { return beeps_; }
  bool AllAnswered() const { return queue_.empty(); }
  // Forget the record and any answers not used (the test is told of those).
  void Reset();

  int MessageBox(const std::string& text, const std::string& caption, int buttons) override;
  void ShowMessage(const std::string& text) override;
  void Beep() override { ++beeps_; }
  bool FileDialog(TOpenDialog& dialog) override;
  bool PrintDialog() override;
  bool PrinterSetupDialog() override;
  bool ShellOpen(const std::string& path) override;
  void ShowException(const std::string& message) override;
  void ExitProcess(int code) override;

 private:
  struct Expected {
    UiCall kind;
    int answer;
    std::string text;
    std::function<void()> afterwards = {};
  };
  bool take(UiCall kind, const std::string& shown, Expected& out);
  std::deque<Expected> queue_;
  std::vector<UiRecord> calls_;
  int beeps_ = 0;
};

}  // namespace vcl::testing
