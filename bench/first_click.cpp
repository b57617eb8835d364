// The first click that changes a drawing of 100,000 mixed objects just opened
// from the command line and on the screen, and the click after it: each an
// erase of the object under the cursor with the repaint it brings. The open,
// its paint and the mouse reaching the spot are out of the time taken.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Nembrix1.h"
#include "bench/support/bench_program.h"
#include "files/cad_tables.h"
#include "model/DrawObjectClass.h"

namespace {

long minorFaults() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_minflt;
}

constexpr int kWidth = 1600, kHeight = 900;

std::string drawingFile(int32_t count) {
  const std::string path = BenchTempPath("first-click-" + std::to_string(count) + ".cad");
  FillMixedDrawing(count, kWidth, kHeight);
  cadfile::CadHeader header;
  header.WorkWidthCm = kWidth / 20.0, header.WorkHeightCm = kHeight / 20.0;
  cadfile::WriteCadFile(path, cadfile::CadDrawingFromTables(header, count, (count + 4) / 5));
  return path;
}

// Opens the drawing as the command line does, paints it, lets the idle time
// after it pass and arms the erase.
void openAndArm(const std::string& path) {
  TForm_Nembrix& m = *Form_Nembrix;
  m.eraseseg = 0;
  CommandLine = path;
  m.opencommandlinefunc();
  m.fullRepaint();
  QApplication::processEvents();
  m.TimerEvent(nullptr);  // the housekeeping beat that follows in idle time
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
  QApplication::processEvents();  // the window takes its size on the screen
  const std::string path = drawingFile(int32_t(state.range(0)));
  long faults = 0;
  for (auto _ : state) {
    state.PauseTiming();
    openAndArm(path);
    for (int k = 0; k <= clicksBefore; ++k) {
      const int32_t x = 400 + 90 * k, y = 300 + 75 * k;
      m.MseMovedfunc(x, y);
      const long before = minorFaults();
      if (k == clicksBefore) state.ResumeTiming();
      m.MseDwnClkEventfunc(x, y);
      QApplication::processEvents();
      if (k == clicksBefore) faults += minorFaults() - before;
    }
  }
  // The pages the timed click touched for the first time.
  state.counters["faults"] = benchmark::Counter(double(faults), benchmark::Counter::kAvgIterations);
  m.eraseseg = 0;
  CommandLine.clear();
  std::remove(path.c_str());
  vcl::SetUserInterface(nullptr);
}

void BM_FirstClickAfterOpen(benchmark::State& state) { clickAfterOpen(state, 0); }
BENCHMARK(BM_FirstClickAfterOpen)->Arg(100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_SecondClickAfterOpen(benchmark::State& state) { clickAfterOpen(state, 1); }
BENCHMARK(BM_SecondClickAfterOpen)->Arg(100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The first click of a program just started: this program run again with
// NEMBRIX_FRESH_CLICK set, which opens the drawing once, clicks once and
// prints the click's processor time and the pages it touched first.
constexpr const char* kFreshEnv = "NEMBRIX_FRESH_CLICK";

double processCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void oneFreshClick(benchmark::State& state) {
  TForm_Nembrix& m = *Form_Nembrix;
  AnsweringUi ui("", IDOK);
  vcl::SetUserInterface(&ui);
  m.ShowForm();
  QApplication::processEvents();
  const std::string path = drawingFile(int32_t(state.range(0)));
  for (auto _ : state) {
    openAndArm(path);
    m.MseMovedfunc(400, 300);
    const long faults = minorFaults();
    const double cpu = processCpuMs();
    m.MseDwnClkEventfunc(400, 300);
    QApplication::processEvents();
    std::printf("fresh-click %.3f %ld\n", processCpuMs() - cpu, minorFaults() - faults);
    std::fflush(stdout);
  }
  m.eraseseg = 0;
  CommandLine.clear();
  std::remove(path.c_str());
  vcl::SetUserInterface(nullptr);
}

std::string selfPath;

// Each iteration starts the program afresh and takes the processor time of
// its one click as the time.
void BM_FirstClickInFreshProcess(benchmark::State& state) {
  double faults = 0;
  for (auto _ : state) {
    const std::string command = std::string(kFreshEnv) + "=1 '" + selfPath +
                                "' --benchmark_filter='^BM_OneFreshClick/' 2>/dev/null";
    FILE* child = popen(command.c_str(), "r");
    double ms = -1;
    long pages = 0;
    char line[512];
    while (child && std::fgets(line, sizeof line, child))
      if (std::sscanf(line, "fresh-click %lf %ld", &ms, &pages) == 2) break;
    while (child && std::fgets(line, sizeof line, child)) {
    }
    if (!child || pclose(child) != 0 || ms < 0) {
      state.SkipWithError("the fresh program gave no figure");
      break;
    }
    state.SetIterationTime(ms / 1e3);
    faults += double(pages);
  }
  state.counters["faults"] = benchmark::Counter(faults, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FirstClickInFreshProcess)->Arg(100000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  selfPath = argv[0];
  if (std::getenv(kFreshEnv))
    benchmark::RegisterBenchmark("BM_OneFreshClick", oneFreshClick)->Arg(100000)->Iterations(1);
  return RunBenchmarks(argc, argv, kWidth, kHeight);
}
