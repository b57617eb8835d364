// Common dialogs and the one interface through which everything that waits for
// a person, or leaves the program, goes.
#pragma once
#include <functional>
#include <string>

#include "vcl/types.h"

namespace vcl {

class TOpenDialog {
 public:
  virtual ~TOpenDialog() = default;
  std::string Title, Filter, DefaultExt, FileName, InitialDir;
  // Returns true and sets FileName when the person chose a file.
  bool Execute();
  virtual bool IsSave() const { return false; }
};

// No built-in overwrite question: the program asks its own.
class TSaveDialog : public TOpenDialog {
 public:
  bool IsSave() const override { return true; }
};

class TPrintDialog {
 public:
  bool Execute();
};

class TPrinterSetupDialog {
 public:
  bool Execute();
};

enum class UiCall { MessageBox, Message, Beep, OpenDialog, SaveDialog, PrintDialog, PrinterSetupDialog, ShellOpen, ExceptionBox, Exit };

class UserInterface {
 public:
  virtual ~UserInterface() = default;
  virtual int MessageBox(const std::string& text, const std::string& caption, int buttons) = 0;
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void Beep() = 0;
  // Fills dialog.FileName and returns true, or returns false for cancel.
  virtual bool FileDialog(TOpenDialog& dialog) = 0;
  virtual bool PrintDialog() = 0;
  virtual bool PrinterSetupDialog() = 0;
  virtual bool ShellOpen(const std::string& path) = 0;
  virtual void ShowException(const std::string& message) = 0;
  // Ends the process at once: no further events, no clean-up of the windows.
  // A test's interface records the call and returns instead.
  virtual void ExitProcess(int code) = 0;
};

// The interface in force (the Qt one unless a test installed another).
UserInterface& Ui();

// A box or dialog waiting for a person's answer, counted from its opening to
// its answer: the boxes and dialogs of the wrappers below and of TApplication
// each hold one while they wait.
class BoxUp {
 public:
  BoxUp();
  ~BoxUp();
  BoxUp(const BoxUp&) = delete;
  BoxUp& operator=(const BoxUp&) = delete;
};
// How many boxes and dialogs wait for an answer now, one over another.
int BoxesUp();
// Runs `call` now when no box or dialog waits for an answer, else from the
// message loop once the last of them is answered, so that a box it shows
// never comes up over another one.
void WhenNoBoxIsUp(std::function<void()> call);
// Installs an interface; nullptr puts the Qt one back.
void SetUserInterface(UserInterface* ui);

}  // namespace vcl
