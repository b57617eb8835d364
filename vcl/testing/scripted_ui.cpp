/*
 * Implements the test UserInterface: each Expect call appends an Expected entry to a FIFO queue,
 * and each override calls take to pop the front entry, check its kind and, for boxes, its text,
 * then appends a UiRecord to calls_. A surprise or out-of-order call adds a gtest failure but lets
 * the program go on with a cancel-like answer. Reset reports leftover answers before clearing
 * everything.
 */
#include "vcl/testing/scripted_ui.h"

#include <utility>

#include <gtest/gtest.h>

namespace vcl::testing {

namespace {
// Used only in failure messages; "?" covers a value outside the listed cases.
const char* kindName(UiCall k) {
  switch (k) {
    case UiCall::MessageBox: return "message box";
    case UiCall::Message: return "message";
    case UiCall::Beep: return "beep";
    case UiCall::OpenDialog: return "open dialog";
    case UiCall::SaveDialog: return "save dialog";
    case UiCall::PrintDialog: return "print dialog";
    case UiCall::PrinterSetupDialog: return "printer setup dialog";
    case UiCall::ShellOpen: return "shell open";
    case UiCall::ExceptionBox: return "exception box";
    case UiCall::Exit: return "exit";
  }
  return "?";
}
}  // namespace

ScriptedUi::ScriptedUi() = default;
ScriptedUi::~ScriptedUi() = default;

void ScriptedUi::ExpectMessageBox(int answer, const std::string& t) { queue_.push_back({UiCall::MessageBox, answer, t}); }
// Plain messages and exception boxes queue IDOK as their answer; the program never receives it.
void ScriptedUi::ExpectMessage(const std::string& t) { queue_.push_back({UiCall::Message, IDOK, t}); }
// Answer 1 means OK with this file name, 0 (empty name) means cancel; the dialog methods test
// answer == 1.
void ScriptedUi::ExpectOpenDialog(const std::string& f) { queue_.push_back({UiCall::OpenDialog, f.empty() ? 0 : 1, f}); }
void ScriptedUi::ExpectSaveDialog(const std::string& f) { queue_.push_back({UiCall::SaveDialog, f.empty() ? 0 : 1, f}); }
void ScriptedUi::ExpectSaveDialog(const std::string& f, std::function<void()> afterwards) {
  queue_.push_back({UiCall::SaveDialog, f.empty() ? 0 : 1, f, std::move(afterwards)});
}
void ScriptedUi::ExpectPrintDialog(bool ok) { queue_.push_back({UiCall::PrintDialog, ok ? 1 : 0, ""}); }
void ScriptedUi::ExpectPrinterSetupDialog(bool ok) { queue_.push_back({UiCall::PrinterSetupDialog, ok ? 1 : 0, ""}); }
void ScriptedUi::ExpectShellOpen(bool ok) { queue_.push_back({UiCall::ShellOpen, ok ? 1 : 0, ""}); }
void ScriptedUi::ExpectException(const std::string& t) { queue_.push_back({UiCall::ExceptionBox, IDOK, t}); }
void ScriptedUi::ExpectExit(int code) { queue_.push_back({UiCall::Exit, code, ""}); }

std::vector<UiRecord> ScriptedUi::CallsOf(UiCall kind) const {
  std::vector<UiRecord> out;
  for (auto& c : calls_)
    if (c.kind == kind) out.push_back(c);
  return out;
}

// Leftover answers fail the test once, naming only the first still queued; the beep count is
// cleared as well.
void ScriptedUi::Reset() {
  if (!queue_.empty()) {
    ADD_FAILURE() << queue_.size() << " scripted answer(s) were never asked for; first: a "
                  << kindName(queue_.front().kind) << " \"" << queue_.front().text << "\"";
  }
  queue_.clear();
  calls_.clear();
  beeps_ = 0;
}

// On an empty queue or a kind mismatch nothing is popped, so the queued entry stays at the front
// for the next call.
bool ScriptedUi::take(UiCall kind, const std::string& shown, Expected& out) {
  if (queue_.empty()) {
    ADD_FAILURE() << "unexpected " << kindName(kind) << ": \"" << shown << "\"";
    return false;
  }
  Expected e = queue_.front();
  if (e.kind != kind) {
    ADD_FAILURE() << "expected a " << kindName(e.kind) << " but the program showed a " << kindName(kind) << ": \""
                  << shown << "\"";
    return false;
  }
  queue_.pop_front();
  // For boxes the expectation's text is a part of what was shown.
  bool isBox = kind == UiCall::MessageBox || kind == UiCall::Message || kind == UiCall::ExceptionBox;
  // An empty expected text matches anything; a text mismatch is reported but the entry is still
  // consumed and returned as answered.
  if (isBox && !e.text.empty() && shown.find(e.text) == std::string::npos)
    ADD_FAILURE() << "the " << kindName(kind) << " said \"" << shown << "\", expected it to contain \"" << e.text
                  << "\"";
  out = e;
  return true;
}

int ScriptedUi::MessageBox(const std::string& text, const std::string& caption, int buttons) {
  Expected e;
  // A failed take answers IDCANCEL, so the program goes down its cancel path.
  int answer = take(UiCall::MessageBox, text, e) ? e.answer : IDCANCEL;
  calls_.push_back({UiCall::MessageBox, caption, text, buttons, answer, ""});
  return answer;
}

void ScriptedUi::ShowMessage(const std::string& text) {
  Expected e;
  take(UiCall::Message, text, e);
  calls_.push_back({UiCall::Message, "", text, MB_OK, IDOK, ""});
}

bool ScriptedUi::FileDialog(TOpenDialog& dialog) {
  UiCall kind = dialog.IsSave() ? UiCall::SaveDialog : UiCall::OpenDialog;
  Expected e;
  // Short-circuit keeps e.answer unread when take failed; FileName changes only on OK, so a
  // cancelled dialog keeps its previous name.
  bool ok = take(kind, dialog.Title, e) && e.answer == 1;
  if (ok) dialog.FileName = e.text;
  calls_.push_back({kind, dialog.Title, dialog.Filter, 0, ok ? 1 : 0, ok ? e.text : ""});
  // Runs after the call is recorded and before the program sees the result, also when the dialog
  // was cancelled; a failed take leaves it empty.
  if (e.afterwards) e.afterwards();
  return ok;
}

bool ScriptedUi::PrintDialog() {
  Expected e;
  bool ok = take(UiCall::PrintDialog, "", e) && e.answer == 1;
  calls_.push_back({UiCall::PrintDialog, "", "", 0, ok ? 1 : 0, ""});
  return ok;
}

bool ScriptedUi::PrinterSetupDialog() {
  Expected e;
  bool ok = take(UiCall::PrinterSetupDialog, "", e) && e.answer == 1;
  calls_.push_back({UiCall::PrinterSetupDialog, "", "", 0, ok ? 1 : 0, ""});
  return ok;
}

bool ScriptedUi::ShellOpen(const std::string& path) {
  Expected e;
  bool ok = take(UiCall::ShellOpen, path, e) && e.answer == 1;
  calls_.push_back({UiCall::ShellOpen, "", path, 0, ok ? 1 : 0, path});
  return ok;
}

void ScriptedUi::ShowException(const std::string& message) {
  Expected e;
  take(UiCall::ExceptionBox, message, e);
  calls_.push_back({UiCall::ExceptionBox, "", message, MB_OK, IDOK, ""});
}

void ScriptedUi::ExitProcess(int code) {
  Expected e;
  // The queued answer holds the expected code; the record keeps the actual one, and the process is
  // not ended here.
  if (take(UiCall::Exit, "exit code " + std::to_string(code), e) && e.answer != code)
    ADD_FAILURE() << "the program exited with code " << code << ", expected " << e.answer;
  calls_.push_back({UiCall::Exit, "", "", 0, code, ""});
}

}  // namespace vcl::testing
