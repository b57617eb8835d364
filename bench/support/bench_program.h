// What the benchmarks of the main window share: the program's windows on the
// offscreen platform, and a drawing of mixed objects spread over the area.
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "vcl/dialogs.h"

// Creates every window (tracing off, start-up repaint phase over, metric
// screen scale), gives the drawing area the size asked for (0: as built) with
// a work area that fills it, then runs the benchmarks the command line picks.
int RunBenchmarks(int argc, char** argv, int areaWidth = 0, int areaHeight = 0);

// A file of this benchmark program in the temporary folder, named with the
// process number so that programs run at the same time keep to their own.
std::string BenchTempPath(const std::string& name);

// `count` lines, quarter arcs and full circles spread over an area of the
// given size at zoom 1, every fifth one routed.
void FillMixedDrawing(int32_t count, int areaWidth, int areaHeight);

// Answers every file dialog with one file and every box with one answer; no
// printing, no desktop.
class AnsweringUi : public vcl::UserInterface {
 public:
  AnsweringUi(std::string file, int answer) : file_(std::move(file)), answer_(answer) {}
  int MessageBox(const std::string&, const std::string&, int) override { return answer_; }
  void ShowMessage(const std::string&) override {}
  void Beep() override {}
  bool FileDialog(vcl::TOpenDialog& dialog) override {
    dialog.FileName = file_;
    return true;
  }
  bool PrintDialog() override { return false; }
  bool PrinterSetupDialog() override { return false; }
  bool ShellOpen(const std::string&) override { return false; }
  void ShowException(const std::string&) override {}
  void ExitProcess(int) override {}

 private:
  std::string file_;
  int answer_;
};
