// The test harness: one main window for the whole test binary, a reset to a
// new drawing between tests, input as a person gives it, and scripted answers.
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>

#include "app/Nembrix1.h"
#include "vcl/testing/scripted_ui.h"

// A record in a failure message, field by field: its padding bytes mean
// nothing, so records are compared and shown by their fields.
void PrintTo(const DrawingObject& o, std::ostream* os);

namespace nembrix::testing {

// The scripted user interface installed for the whole binary.
vcl::testing::ScriptedUi& Ui();

// The main window, created once with every other window.
TForm_Nembrix& Main();

// Mouse move to (x, y), then the left button down, as a person does.
void clickAt(int x, int y);
void middleClickAt(int x, int y);
void rightClickAt(int x, int y);
void moveTo(int x, int y);
// A key going down on the main window (virtual-key code).
void key(int code, TShiftState shift = {});
// One tick of the 200 ms timer.
void tick(int count = 1);
// Characters typed as a person types them: each key pressed and released on
// the widget that has the keyboard focus. False, typing nothing, when no
// widget has it.
bool typeKeys(const std::string& text);
// Enter (Return) pressed and released on the widget with the keyboard focus.
bool pressEnter();

// The metric screen scale (20 pixels per cm) at zoom 1, no pan, no scroll,
// for the current and the previous view, with the converter to match.
void UsePlainMetricView();

// Puts the program back as it was when the test binary started (fields,
// converter, material, texts) and then resets to a new drawing through the
// program's own reset, so no test sees another's records or settings.
void ResetToNewDrawing();

// Base fixture: every test starts from a new drawing (the first one of a
// binary from the window as start-up left it), with the scripted answers
// empty, and checks that each one it queued was used.
class NembrixTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// A fresh temporary folder for the test's files, removed afterwards.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  std::string path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);
// The names of the entries of a folder.
std::set<std::string> NamesIn(const std::string& folder);
// A settings text of CR LF lines with some lines, counted from 0, replaced.
std::string withLines(const std::string& text, std::initializer_list<std::pair<int, std::string>> changes);
// The same text with each CR LF line end replaced by `end`, as another editor writes it.
std::string withLineEnds(const std::string& text, const std::string& end);

}  // namespace nembrix::testing
