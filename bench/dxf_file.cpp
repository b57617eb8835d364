// DXF import and export at scale: a 12 MB file of 50,000 lines and 50,000
// arcs written as a CAD program writes R2000 entities (handle, owner, layer,
// subclass markers, three coordinates), read, then the drawing written again.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "files/core/dxf_format.h"

namespace {

std::string BigFile() {
  std::string s = "  0\nSECTION\n  2\nHEADER\n  9\n$MEASUREMENT\n 70\n1\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n";
  s.reserve(13 << 20);
  char buf[512];
  for (int i = 0; i < 50000; ++i) {
    double x = (i % 500) * 1.25, y = (i / 500) * 2.5;
    std::snprintf(buf, sizeof buf,
                  "  0\nLINE\n  5\n%X\n330\n1F\n100\nAcDbEntity\n  8\n0\n"
                  "100\nAcDbLine\n 10\n%.4f\n 20\n%.4f\n 30\n0.0\n 11\n%.4f\n 21\n%.4f\n 31\n0.0\n",
                  0x100 + 2 * i, x, y, x + 1.0, y + 0.5);
    s += buf;
    std::snprintf(buf, sizeof buf,
                  "  0\nARC\n  5\n%X\n330\n1F\n100\nAcDbEntity\n  8\n0\n"
                  "100\nAcDbCircle\n 10\n%.4f\n 20\n%.4f\n 30\n0.0\n 40\n%.4f\n100\nAcDbArc\n 50\n%.4f\n 51\n%.4f\n",
                  0x101 + 2 * i, x, y, 0.75, 10.0 + i % 90, 200.0 + i % 90);
    s += buf;
  }
  s += "  0\nENDSEC\n  0\nEOF\n";
  return s;
}

const std::string& File() {
  static const std::string f = BigFile();
  return f;
}

void BM_Import(benchmark::State& state) {
  dxf::DxfReadOptions o;
  File();  // made before the clock starts
  for (auto _ : state) {
    dxf::DxfReadResult r = dxf::ParseDxfText(File(), o);
    if (r.Objects.size() != 100000) state.SkipWithError("wrong count");
    benchmark::DoNotOptimize(r);
  }
  state.counters["MB"] = File().size() / 1e6;
}
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond);

void BM_Export(benchmark::State& state) {
  dxf::DxfReadResult r = dxf::ParseDxfText(File(), {});
  std::string out;
  for (auto _ : state) {
    dxf::FormatDxfText(r.Objects, {}, out);
    benchmark::DoNotOptimize(out);
  }
  state.counters["MB"] = out.size() / 1e6;
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
