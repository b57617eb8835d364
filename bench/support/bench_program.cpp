/*
 * Sets up a windowless Qt application and the real main window at a fixed drawing area and scale,
 * then runs Google Benchmark against it. RunBenchmarks must come first: FillMixedDrawing reads the
 * Converter scale set there and writes the global tables and the main window's counts. Benchmarks
 * must pass the same area size to both.
 */
#include "bench/support/bench_program.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "app/CreateForms.h"
#include "app/Nembrix1.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"

int RunBenchmarks(int argc, char** argv, int areaWidth, int areaHeight) {
  // Off the screen unless NEMBRIX_BENCH_PLATFORM names a platform (xcb under
  // Xvfb, to take the copy to the X server into the time).
  const char* platform = std::getenv("NEMBRIX_BENCH_PLATFORM");
  // An empty NEMBRIX_BENCH_PLATFORM counts as unset, and the third argument 1 replaces any
  // QT_QPA_PLATFORM already in the environment.
  setenv("QT_QPA_PLATFORM", platform && *platform ? platform : "offscreen", 1);
  QApplication qt(argc, argv);
  TApplication app;
  Application->Initialize();
  CreateAllForms();
  // Tracing starts off, so any benchmark that times it must switch it on itself.
  TraceOff = 1;
  TForm_Nembrix& m = *Form_Nembrix;
  if (areaWidth > 0 && areaHeight > 0) {
    // The scroll bars' sizes are added so the area left for drawing is exactly areaWidth by
    // areaHeight; sizes of zero or less keep the window as built.
    m.SetClientWidth(areaWidth + m.ScrollBar2->Width());
    m.SetClientHeight(areaHeight + m.ScrollBar1->Height());
    m.LayoutStatusAndPanels();
  }
  m.Canvas()->SetSize(m.ClientWidth(), m.ClientHeight());
  m.StartupRepaintPhase = 0;
  m.PixelsPerCm = 20.0;
  m.CmPerPixel = 0.05;
  Converter.PixelsPerUnit = Converter.CmPerUnit * m.PixelsPerCm;
  Converter.UnitsPerPixel = m.CmPerPixel * Converter.UnitsPerCm;
  if (areaWidth > 0 && areaHeight > 0) {
    // With 20 pixels per cm, a 1600 x 900 area gives an 80 x 45 cm work area, which converts back
    // to 1600 x 900 pixels below.
    m.WorkWidth = areaWidth / m.PixelsPerCm;
    m.WorkHeight = areaHeight / m.PixelsPerCm;
  }
  m.WorkWidthPixels = int(m.WorkWidth * m.PixelsPerCm);
  m.WorkHeightPixels = int(m.WorkHeight * m.PixelsPerCm);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

std::string BenchTempPath(const std::string& name) {
  // The process id keeps files of benchmark processes running side by side apart.
  return std::string(P_tmpdir) + "/nembrix-bench-" + std::to_string(getpid()) + "-" + name;
}

void FillMixedDrawing(int32_t count, int areaWidth, int areaHeight) {
  TForm_Nembrix& m = *Form_Nembrix;
  const double u = Converter.UnitsPerPixel;
  for (int32_t i = 0; i < count; ++i) {
    DrawingObject o = BlankRecord;
    // Positions stay 50 pixels inside the edges, so both sizes must exceed 100; for i = 1 and
    // width 1600, x = 37 % 1500 + 50 = 87.
    const int32_t x = (i * 37) % (areaWidth - 100) + 50, y = (i * 53) % (areaHeight - 100) + 50;
    switch (i % 3) {
      case 0:
        o.Type = ObjectType::Line;
        o.X1 = RoundHalfAway(x * u), o.Y1 = RoundHalfAway(y * u);
        o.X2 = RoundHalfAway((x + 40) * u), o.Y2 = RoundHalfAway((y + 25) * u);
        break;
      case 1:  // a quarter turn
        o.Type = ObjectType::Circle;
        o.X3 = RoundHalfAway(x * u), o.Y3 = RoundHalfAway(y * u), o.Radius = RoundHalfAway(20 * u);
        o.StartAngle = 0, o.EndAngle = 90 * 3600;
        // The start point lies at angle 0 and the end point at 90 degrees on the circle.
        o.X1 = o.X3 + o.Radius, o.Y1 = o.Y3, o.X2 = o.X3, o.Y2 = o.Y3 + o.Radius;
        break;
      default:  // a full circle
        o.Type = ObjectType::Circle;
        o.X3 = RoundHalfAway(x * u), o.Y3 = RoundHalfAway(y * u), o.Radius = RoundHalfAway(15 * u);
        o.StartAngle = 0, o.EndAngle = 360 * 3600;
        o.X1 = o.X2 = o.X3 + o.Radius, o.Y1 = o.Y2 = o.Y3;
        break;
    }
    o.Depth = 0.1 * (i % 6);
    ObjectArray[i] = o;
    InRoutFlags[i] = i % 5 == 0;
    // Every fifth object is also rout i / 5, so 1,001 objects give (1001 + 4) / 5 = 201 routs,
    // matching tracecnt.
    RoutNumbers[i] = i % 5 == 0 ? i / 5 : -1;
    if (InRoutFlags[i]) RoutArray[i / 5] = o;
  }
  m.objnum = count;
  m.tracecnt = (count + 4) / 5;
}
