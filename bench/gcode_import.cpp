// Speed of File > Import G-Code on a 500,000-line program in our own style:
// a serpentine of 100,000 lines and half circles cut in five passes, so four
// of every five cuts are duplicates of an object already read. The reader
// alone, then the whole command on the main window (no report).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "app/Nembrix1.h"
#include "bench/support/bench_program.h"
#include "cam/core/gcode_reader.h"
#include "model/core/Records.h"

namespace {

constexpr int kLines = 500000;

const std::string& Program() {
  static const std::string program = [] {
    std::string p = "G21\nG90\nF1000.000000\nG00 Z0.0\nM03 S12000\nG04 P2.0\n";
    int lines = 6;
    auto put = [&](const char* line) {
      if (lines < kLines) p += line, p += '\n', ++lines;
    };
    for (int pass = 1; lines < kLines; ++pass) {
      put("G90");
      put("G00 Z0.0");
      put("G00 X0.000000 Y0.000000");
      put("G00 Z-5.000000");
      put("G91");
      put("G01 Z-2.000250");
      for (int k = 0; k < Capacity / 4; ++k) {
        put("G01 X35.277778 Y0.000000");
        put("G03 X0.000000 Y1.763889 I0.000000 J0.881944");
        put("G01 X-35.277778 Y0.000000");
        put("G02 X0.000000 Y1.763889 I0.000000 J0.881944");
      }
    }
    return p;
  }();
  return program;
}

const std::string& ProgramPath() {
  static const std::string path = [] {
    const std::string p = BenchTempPath("import.nc");
    std::ofstream(p, std::ios::binary) << Program();
    return p;
  }();
  return path;
}

void BM_ReadGCodeProgram(benchmark::State& state) {
  size_t objects = 0;
  for (auto _ : state) {
    const cam::GCodeImport read = cam::ReadGCodeProgram(Program(), {0.3175, Capacity});
    objects = read.Objects.size();
    benchmark::DoNotOptimize(read.Marks.data());
  }
  state.counters["lines"] = kLines;
  state.counters["objects"] = double(objects);
}
BENCHMARK(BM_ReadGCodeProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The whole command: reading the file, the reader, the reset, the tables, the
// saved state, the ten undo slots and the repaints. The program file stays
// in the temporary folder for every repetition.
void BM_ImportGCodeCommand(benchmark::State& state) {
  AnsweringUi ui(ProgramPath(), IDNO);  // no report
  vcl::SetUserInterface(&ui);
  for (auto _ : state) Form_Nembrix->ImportGCode1->Click();
  state.counters["objects"] = Form_Nembrix->objnum;
  vcl::SetUserInterface(nullptr);
}
BENCHMARK(BM_ImportGCodeCommand)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
