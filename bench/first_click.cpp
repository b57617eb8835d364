// The first click that changes a drawing of 100,000 mixed objects just opened
// from the command line and on the screen, and the click after it: each an
// erase of the object under the cursor with the repaint it brings. The open,
// its paint and the mouse reaching the spot are out of the time taken.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <string>

#include "app/Nembrix1.h"
#include "bench/support/bench_program.h"
#include "files/cad_tables.h"
#include "model/DrawObjectClass.h"

namespace {

constexpr int kWidth = 1600, kHeight = 900;

std::string drawingFile(int32_t count) {
  const std::string path = std::string(P_tmpdir) + "/nembrix-bench-first-click-" + std::to_string(count) + ".cad";
  FillMixedDrawing(count, kWidth, kHeight);
  cadfile::CadHeader header;
  header.WorkWidthCm = kWidth / 20.0, header.WorkHeightCm = kHeight / 20.0;
  cadfile::WriteCadFile(path, cadfile::CadDrawingFromTables(header, count, (count + 4) / 5));
  return path;
}

// Opens the drawing as the command line does, paints it and arms the erase.
void openAndArm(const std::string& path) {
  TForm_Nembrix& m = *Form_Nembrix;
  m.eraseseg = 0;
  CommandLine = path;
  m.opencommandlinefunc();
  m.fullRepaint();
  QApplication::processEvents();
  m.eraseseg = 1;
  m.winchk = 0;
}

// `clicksBefore` clicks out of the time taken, then the one timed, each at
// its own spot over the drawing.
void clickAfterOpen(benchmark::State& state, int clicksBefore) {
  TForm_Nembrix& m = *Form_Nembrix;
  AnsweringUi ui("", IDOK);  // the capacity warnings of a full drawing
  vcl::SetUserInterface(&ui);
  m.ShowForm();
  const std::string path = drawingFile(int32_t(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    openAndArm(path);
    for (int k = 0; k <= clicksBefore; ++k) {
      const int32_t x = 400 + 90 * k, y = 300 + 75 * k;
      m.MseMovedfunc(x, y);
      if (k == clicksBefore) state.ResumeTiming();
      m.MseDwnClkEventfunc(x, y);
      QApplication::processEvents();
    }
  }
  m.eraseseg = 0;
  CommandLine.clear();
  std::remove(path.c_str());
  vcl::SetUserInterface(nullptr);
}

void BM_FirstClickAfterOpen(benchmark::State& state) { clickAfterOpen(state, 0); }
BENCHMARK(BM_FirstClickAfterOpen)->Arg(100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_SecondClickAfterOpen(benchmark::State& state) { clickAfterOpen(state, 1); }
BENCHMARK(BM_SecondClickAfterOpen)->Arg(100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv, kWidth, kHeight); }
