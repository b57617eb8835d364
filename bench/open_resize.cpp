// Opening a drawing of 1,000 to 100,000 mixed objects from the command line
// until it is on the screen (read, checked, taken into the tables, the first
// full repaint), and a window resize until the screen settles (the paint the
// resize brings and the ticks of the repaint it asks for).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Nembrix1.h"
#include "bench/support/bench_program.h"
#include "files/cad_tables.h"
#include "model/NembrixAttributeClass.h"

namespace {

constexpr int kWidth = 1600, kHeight = 900;

// `shift`: every object moved right by as many pixels, for another drawing.
std::string DrawingFile(int32_t count, int shift = 0) {
  std::string path = BenchTempPath("open-" + std::to_string(count));
  if (shift) path += '-', path += std::to_string(shift);
  path += ".cad";
  FillMixedDrawing(count, kWidth, kHeight);
  const int32_t dx = RoundHalfAway(shift * Converter.UnitsPerPixel);
  for (int32_t i = 0; i < count && shift; ++i) {
    DrawingObject o = std::as_const(ObjectArray)[i];
    o.X1 += dx, o.X2 += dx, o.X3 += dx;
    ObjectArray[i] = o;
    if (InRoutFlags[i]) RoutArray[RoutNumbers[i]] = o;
  }
  cadfile::CadHeader header;
  header.WorkWidthCm = kWidth / 20.0, header.WorkHeightCm = kHeight / 20.0;
  cadfile::WriteCadFile(path, cadfile::CadDrawingFromTables(header, count, (count + 4) / 5));
  return path;
}

void BM_OpenFromCommandLine(benchmark::State& state) {
  TForm_Nembrix& m = *Form_Nembrix;
  const std::string path = DrawingFile(int32_t(state.range(0)));
  for (auto _ : state) {
    CommandLine = path;
    m.opencommandlinefunc();
    m.RepaintGuard = 1;
    AttributeObject.UpdateFillExtArea();
    m.RepaintGuard = 0;
  }
  CommandLine.clear();
  std::remove(path.c_str());
}
BENCHMARK(BM_OpenFromCommandLine)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The open alone, without the repaint that follows it: the file read, checked
// and taken into the tables, the saved state and the undo slots.
void BM_OpenWithoutRepaint(benchmark::State& state) {
  TForm_Nembrix& m = *Form_Nembrix;
  const std::string path = DrawingFile(int32_t(state.range(0)));
  for (auto _ : state) {
    CommandLine = path;
    m.opencommandlinefunc();
  }
  CommandLine.clear();
  std::remove(path.c_str());
}
BENCHMARK(BM_OpenWithoutRepaint)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// Opening two drawings in turn: each open finds the other's picture on the
// screen, so every object is drawn again.
void BM_OpenOtherDrawing(benchmark::State& state) {
  TForm_Nembrix& m = *Form_Nembrix;
  const std::string paths[2] = {DrawingFile(int32_t(state.range(0))), DrawingFile(int32_t(state.range(0)), 3)};
  bool odd = false;
  for (auto _ : state) {
    odd = !odd;
    CommandLine = paths[odd];
    m.opencommandlinefunc();
    m.RepaintGuard = 1;
    AttributeObject.UpdateFillExtArea();
    m.RepaintGuard = 0;
  }
  CommandLine.clear();
  for (const std::string& path : paths) std::remove(path.c_str());
}
BENCHMARK(BM_OpenOtherDrawing)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// What the open is held against: the same drawing file read whole and every
// number in it parsed by a plain C loop (fread, then digits, a point and more
// digits by hand), summed so the parse is not left out.
void BM_PlainReadAndParse(benchmark::State& state) {
  const std::string path = DrawingFile(int32_t(state.range(0)));
  int64_t numbers = 0;
  for (auto _ : state) {
    FILE* f = std::fopen(path.c_str(), "rb");
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::rewind(f);
    char* text = static_cast<char*>(std::malloc(size_t(size) + 1));
    const size_t read = std::fread(text, 1, size_t(size), f);
    std::fclose(f);
    text[read] = '\0';
    double sum = 0;
    numbers = 0;
    for (const char* p = text; *p;) {
      const bool negative = *p == '-';
      const char* q = p + (negative ? 1 : 0);
      if (*q < '0' || *q > '9') {
        ++p;
        continue;
      }
      double v = 0;
      while (*q >= '0' && *q <= '9') v = v * 10 + (*q++ - '0');
      if (*q == '.') {
        double scale = 1;
        for (++q; *q >= '0' && *q <= '9'; ++q) v = v * 10 + (*q - '0'), scale *= 10;
        v /= scale;
      }
      sum += negative ? -v : v, ++numbers, p = q;
    }
    std::free(text);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["numbers"] = double(numbers);
  std::remove(path.c_str());
}
BENCHMARK(BM_PlainReadAndParse)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ResizeUntilSettled(benchmark::State& state) {
  TForm_Nembrix& m = *Form_Nembrix;
  AnsweringUi ui("", IDOK);  // the capacity warnings of a full drawing
  vcl::SetUserInterface(&ui);
  FillMixedDrawing(int32_t(state.range(0)), kWidth, kHeight);
  m.ShowForm();
  QApplication::processEvents();
  int step = 0;
  for (auto _ : state) {
    m.SetClientWidth(kWidth + m.ScrollBar2->Width() - 8 * (++step & 1));
    QApplication::processEvents();  // the resize and the paint it brings
    for (int k = 0; k < 3; ++k) m.TimerEvent(m.Timer1);
    QApplication::processEvents();
  }
  vcl::SetUserInterface(nullptr);
}
BENCHMARK(BM_ResizeUntilSettled)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// A mouse move and the screen update it brings, as in a real session: a plain
// move, and (second argument 1) a move with a line rubber band under way from
// a point up and left of the cursor.
void BM_MouseMoveWithScreenUpdate(benchmark::State& state) {
  TForm_Nembrix& m = *Form_Nembrix;
  AnsweringUi ui("", IDOK);  // the capacity warnings the first paint of a full drawing brings
  vcl::SetUserInterface(&ui);
  FillMixedDrawing(int32_t(state.range(0)), kWidth, kHeight);
  m.ShowForm();
  m.drawline = m.oriset = byte(state.range(1));
  m.LastPointPixelX = m.FirstPointPixelX = 100;
  m.LastPointPixelY = m.FirstPointPixelY = 100;
  m.fullRepaint();
  QApplication::processEvents();
  int step = 0;
  for (auto _ : state) {
    ++step;
    m.MseMovedfunc(400 + (step & 7), 300 + (step & 3));
    QApplication::processEvents();
  }
  m.drawline = m.oriset = 0;
  vcl::SetUserInterface(nullptr);
}
BENCHMARK(BM_MouseMoveWithScreenUpdate)
    ->ArgsProduct({{7, 1000, 10000, 100000}, {0, 1}})
    ->ArgNames({"objects", "band"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv, kWidth, kHeight); }
