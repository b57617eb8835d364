// Zoom > x 2.0 and Zoom > Zoom Out chosen from the menu with 100,000 mixed
// objects on the shown main window, until the screen is painted: the menu
// handler, the view-change redraw and the paint that copies the picture to
// the window, on the offscreen platform; with NEMBRIX_BENCH_PLATFORM=xcb
// under Xvfb, until the X server holds the picture.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "app/Nembrix1.h"
#include "bench/support/bench_program.h"

namespace {

constexpr int kWidth = 1600, kHeight = 900;

// The events the menu choice brought, handled; on a display, until the X
// server has taken every request they sent: grabbing a pixel of the window
// is a round trip, answered only after the requests before it.
void untilOnScreen() {
  QApplication::processEvents();
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
  QWidget* window = Form_Nembrix->Widget();
  QGuiApplication::primaryScreen()->grabWindow(window->winId(), 0, 0, 1, 1);
}

// The drawing on the shown window at zoom 1, the mouse resting over it.
void showDrawing(int32_t count) {
  TForm_Nembrix& m = *Form_Nembrix;
  FillMixedDrawing(count, kWidth, kHeight);
  m.CapacityWarned90 = m.CapacityWarned95 = m.CapacityWarned99 = 1;
  m.ShowForm();
  // Shown, the window takes the size the program gives it: the screen's on a
  // display (1920 x 1062 under Xvfb at 1920 x 1080), its own smaller one off
  // the screen, where it is given the drawing area of the other benchmarks.
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
    m.SetClientWidth(kWidth + m.ScrollBar2->Width());
    m.SetClientHeight(kHeight + m.ScrollBar1->Height());
    m.LayoutStatusAndPanels();
    QApplication::processEvents();
  }
  m.Reset1->Click();
  m.MseMovedfunc(400, 300);
  QApplication::processEvents();
}

// x 2.0 from zoom 1 timed: a view not shown before, as the pictures kept of
// the views shown last are of zoom 4 and 8, reached (out of the time taken)
// by x 2.0 twice more before Reset.
void BM_MenuZoomInToScreen(benchmark::State& state) {
  TForm_Nembrix& m = *Form_Nembrix;
  showDrawing(int32_t(state.range(0)));
  for (auto _ : state) {
    m.x151->Click();
    untilOnScreen();
    state.PauseTiming();
    for (int k = 0; k < 2; ++k) {
      m.x151->Click();
      untilOnScreen();
    }
    m.Reset1->Click();
    untilOnScreen();
    state.ResumeTiming();
  }
  m.Reset1->Click();
  state.counters["width"] = m.Canvas()->Width(), state.counters["height"] = m.Canvas()->Height();
}
BENCHMARK(BM_MenuZoomInToScreen)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// Zoom Out back to zoom 1 after x 2.0 timed, the x 2.0 out of the time taken.
void BM_MenuZoomOutBackToScreen(benchmark::State& state) {
  TForm_Nembrix& m = *Form_Nembrix;
  showDrawing(int32_t(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    m.x151->Click();
    untilOnScreen();
    state.ResumeTiming();
    m.Unzoom1->Click();
    untilOnScreen();
  }
  m.Reset1->Click();
  state.counters["width"] = m.Canvas()->Width(), state.counters["height"] = m.Canvas()->Height();
}
BENCHMARK(BM_MenuZoomOutBackToScreen)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv, kWidth, kHeight); }
