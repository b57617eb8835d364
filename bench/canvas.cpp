// Speed of the canvas the whole drawing is painted on: thin and wide lines,
// the background fill of a repaint, and reading pixels back.
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>

#include "render/DrawSupport.h"
#include "vcl/graphics.h"

namespace {

constexpr int kWidth = 1600, kHeight = 900;

// A fan of lines over the whole canvas, in every direction.
void drawFan(vcl::TCanvas& c, int lines) {
  for (int i = 0; i < lines; ++i) {
    c.MoveTo(kWidth / 2, kHeight / 2);
    int x = (i * 37) % kWidth, y = (i * 53) % kHeight;
    c.LineTo(x, y);
  }
}

void BM_ThinLines(benchmark::State& state) {
  vcl::TCanvas c;
  c.SetSize(kWidth, kHeight, vcl::clBtnFace);
  c.Pen.Color = vcl::clRed;
  for (auto _ : state) drawFan(c, int(state.range(0)));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ThinLines)->Arg(1000);

// Routed elements are drawn with a pen of the tool's width.
void BM_WideLines(benchmark::State& state) {
  vcl::TCanvas c;
  c.SetSize(kWidth, kHeight, vcl::clBtnFace);
  c.Pen.Color = vcl::clRed;
  c.Pen.Width = int(state.range(1));
  for (auto _ : state) drawFan(c, int(state.range(0)));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WideLines)->Args({1000, 7})->Args({1000, 25});

// An arc as the program draws it: a polyline with a vertex every degree.
void BM_ArcPolyline(benchmark::State& state) {
  vcl::TCanvas c;
  c.SetSize(kWidth, kHeight, vcl::clBtnFace);
  c.Pen.Color = vcl::clRed;
  c.Pen.Width = int(state.range(0));
  for (auto _ : state) {
    c.MoveTo(kWidth / 2 + 400, kHeight / 2);
    for (int d = 1; d <= 360; ++d) {
      double a = d * 3.14159265359 / 180;
      c.LineTo(kWidth / 2 + int(400 * std::cos(a)), kHeight / 2 + int(400 * std::sin(a)));
    }
  }
  state.SetItemsProcessed(state.iterations() * 360);
}
BENCHMARK(BM_ArcPolyline)->Arg(1)->Arg(7);

// Small whole circles as a repaint draws them, a vertex every whole degree,
// spread over the canvas: the arc walk alone, on one thread, with a thin pen
// and a wide one.
void BM_SmallCircles(benchmark::State& state) {
  vcl::TCanvas c;
  c.SetSize(kWidth, kHeight, vcl::clBtnFace);
  c.Pen.Color = vcl::clRed;
  c.Pen.Width = int(state.range(0));
  const draw::View view{1.25, 0.0, 0.0, 0, 0};
  const draw::Limits limits{kWidth, kHeight};
  constexpr int kCircles = 1000;
  for (auto _ : state)
    for (int i = 0; i < kCircles; ++i) {
      const double x = (i * 37) % (kWidth - 100) + 50, y = (i * 53) % (kHeight - 100) + 50;
      const draw::BaseRecord b{0, 0, 0, 0, x / 1.25, y / 1.25, 15.0 + i % 6, 0, 360 * 3600.0};
      draw::ArcPolyline(c, b, view, &limits);
    }
  state.SetItemsProcessed(state.iterations() * kCircles);
}
BENCHMARK(BM_SmallCircles)->Arg(1)->Arg(7);

// The wide pens of a repaint after a zoom: 20,000 circles of radius 15 to 25
// pixels drawn with pens 5, 7 and 9 wide, a vertex every whole degree, as
// eight threads draw them, here one band of rows after the other, each band
// drawing the circles that reach into it.
void BM_WideSmallCirclesInBands(benchmark::State& state) {
  constexpr int kBands = 8, kCircles = 20000;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  vcl::TCanvas bands[kBands];
  for (int i = 0; i < kBands; ++i) {
    bands[i].Image() = QImage(image.bits(), kWidth, kHeight, image.bytesPerLine(), QImage::Format_RGB32);
    bands[i].SetRowBand(kHeight * i / kBands, kHeight * (i + 1) / kBands);
    bands[i].Pen.Color = vcl::clRed;
  }
  const draw::View view{1.0, 0.0, 0.0, 0, 0};
  const draw::Limits limits{kWidth, kHeight};
  for (auto _ : state)
    for (vcl::TCanvas& band : bands)
      for (int i = 0; i < kCircles; ++i) {
        const double x = (i * 37) % (kWidth - 60) + 30 + (i % 7) / 7.0, y = (i * 53) % (kHeight - 60) + 30;
        const double r = 15 + i % 11;
        const int pen = 5 + 2 * (i % 3);
        if (y + r + pen < band.FirstDrawingRow() || y - r - pen >= band.EndDrawingRow()) continue;
        band.Pen.Width = pen;
        draw::ArcPolyline(band, draw::BaseRecord{0, 0, 0, 0, x, y, r, 0, 360 * 3600.0}, view, &limits);
      }
  state.SetItemsProcessed(state.iterations() * kCircles);
}
BENCHMARK(BM_WideSmallCirclesInBands)->Unit(benchmark::kMillisecond);

void BM_FillWholeCanvas(benchmark::State& state) {
  vcl::TCanvas c;
  c.SetSize(kWidth, kHeight, vcl::clBtnFace);
  c.Brush.Color = vcl::clBtnFace;
  for (auto _ : state) c.FillRect(0, 0, kWidth, kHeight);
}
BENCHMARK(BM_FillWholeCanvas);

void BM_ReadEveryPixel(benchmark::State& state) {
  vcl::TCanvas c;
  c.SetSize(kWidth, kHeight, vcl::clBtnFace);
  for (auto _ : state) {
    long sum = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) sum += c.Pixel(x, y);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_ReadEveryPixel);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
