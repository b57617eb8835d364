// Cost of one mouse move over the drawing area with 1,000 to 100,000 objects:
// a plain move (read-out, nearest objects, grid node) and a move with a line
// rubber band under way, which also redraws the drawing over the band.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "app/CreateForms.h"
#include "app/Nembrix1.h"
#include "model/Trace.h"
#include "model/convcl.h"

namespace {

constexpr int kWidth = 1600, kHeight = 900;

// Lines, arcs and points spread over the visible area.
void fillDrawing(int32_t count) {
  TForm_Nembrix& m = *Form_Nembrix;
  const double u = Converter.UnitsPerPixel;
  for (int32_t i = 0; i < count; ++i) {
    DrawingObject o = BlankRecord;
    const int32_t x = (i * 37) % (kWidth - 100) + 50, y = (i * 53) % (kHeight - 100) + 50;
    switch (i % 3) {
      case 0:
        o.Type = ObjectType::Line;
        o.X1 = RoundHalfAway(x * u), o.Y1 = RoundHalfAway(y * u);
        o.X2 = RoundHalfAway((x + 40) * u), o.Y2 = RoundHalfAway((y + 25) * u);
        break;
      case 1:
        o.Type = ObjectType::Circle;
        o.X3 = RoundHalfAway(x * u), o.Y3 = RoundHalfAway(y * u), o.Radius = RoundHalfAway(20 * u);
        o.StartAngle = 0, o.EndAngle = 90 * 3600;
        o.X1 = o.X3 + o.Radius, o.Y1 = o.Y3, o.X2 = o.X3, o.Y2 = o.Y3 + o.Radius;
        break;
      default:
        o.Type = ObjectType::Point;
        o.X1 = o.X2 = RoundHalfAway(x * u), o.Y1 = o.Y2 = RoundHalfAway(y * u);
        break;
    }
    ObjectArray[i] = o;
    RoutNumbers[i] = -1;
  }
  m.objnum = count;
  m.tracecnt = 0;
}

void BM_MouseMove(benchmark::State& state) {
  TForm_Nembrix& m = *Form_Nembrix;
  fillDrawing(int32_t(state.range(0)));
  m.drawline = m.oriset = 0;
  int step = 0;
  for (auto _ : state) {
    ++step;
    m.MseMovedfunc(400 + (step & 7), 300 + (step & 3));
  }
}
BENCHMARK(BM_MouseMove)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_MouseMoveWithRubberBand(benchmark::State& state) {
  TForm_Nembrix& m = *Form_Nembrix;
  fillDrawing(int32_t(state.range(0)));
  m.drawline = m.oriset = 1;
  m.LastPointPixelX = m.FirstPointPixelX = 100;
  m.LastPointPixelY = m.FirstPointPixelY = 100;
  int step = 0;
  for (auto _ : state) {
    ++step;
    m.MseMovedfunc(400 + (step & 7), 300 + (step & 3));
  }
  m.drawline = m.oriset = 0;
}
BENCHMARK(BM_MouseMoveWithRubberBand)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication qt(argc, argv);
  TApplication app;
  Application->Initialize();
  CreateAllForms();
  TraceOff = 1;
  TForm_Nembrix& m = *Form_Nembrix;
  m.SetClientWidth(kWidth + m.ScrollBar2->Width());
  m.SetClientHeight(kHeight + m.ScrollBar1->Height());
  m.LayoutStatusAndPanels();
  m.Canvas()->SetSize(m.ClientWidth(), m.ClientHeight());
  m.StartupRepaintPhase = 0;
  m.PixelsPerCm = 20.0;
  m.CmPerPixel = 0.05;
  Converter.PixelsPerUnit = Converter.CmPerUnit * m.PixelsPerCm;
  Converter.UnitsPerPixel = m.CmPerPixel * Converter.UnitsPerCm;
  m.WorkWidth = 80.0, m.WorkHeight = 45.0;
  m.WorkWidthPixels = kWidth, m.WorkHeightPixels = kHeight;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
