// Speed of a full repaint of the work area (clear, objects in their passes,
// band, borders) with 1,000, 10,000 and 100,000 mixed lines, arcs and circles
// at zoom 1 on a 1600 x 900 drawing area.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "app/CreateForms.h"
#include "app/Nembrix1.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/Trace.h"
#include "model/convcl.h"

namespace {

constexpr int kWidth = 1600, kHeight = 900;

// Objects spread over the visible area; every fifth one routed.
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
      case 1:  // arc of a quarter turn
        o.Type = ObjectType::Circle;
        o.X3 = RoundHalfAway(x * u), o.Y3 = RoundHalfAway(y * u), o.Radius = RoundHalfAway(20 * u);
        o.StartAngle = 0, o.EndAngle = 90 * 3600;
        break;
      default:  // full circle
        o.Type = ObjectType::Circle;
        o.X3 = RoundHalfAway(x * u), o.Y3 = RoundHalfAway(y * u), o.Radius = RoundHalfAway(15 * u);
        o.StartAngle = 0, o.EndAngle = 360 * 3600;
        break;
    }
    o.Depth = 0.1 * (i % 6);
    ObjectArray[i] = o;
    InRoutFlags[i] = i % 5 == 0;
    RoutNumbers[i] = i % 5 == 0 ? i / 5 : -1;
    if (InRoutFlags[i]) RoutArray[i / 5] = o;
  }
  m.objnum = count;
  m.tracecnt = (count + 4) / 5;
}

void BM_FullRepaint(benchmark::State& state) {
  TForm_Nembrix& m = *Form_Nembrix;
  fillDrawing(int32_t(state.range(0)));
  for (auto _ : state) {
    m.RepaintGuard = 1;
    AttributeObject.UpdateFillExtArea();
    m.RepaintGuard = 0;
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FullRepaint)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication qt(argc, argv);
  TApplication app;
  Application->Initialize();
  CreateAllForms();
  TraceOff = 1;
  TForm_Nembrix& m = *Form_Nembrix;
  // A drawing area of 1600 x 900 inside the scroll bars.
  m.SetClientWidth(kWidth + m.ScrollBar2->Width());
  m.SetClientHeight(kHeight + m.ScrollBar1->Height());
  m.LayoutStatusAndPanels();
  m.Canvas()->SetSize(m.ClientWidth(), m.ClientHeight());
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
