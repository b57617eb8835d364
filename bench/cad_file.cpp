// Speed of the drawing file at full capacity: 100,000 objects and 100,000 rout
// elements formatted, summed, parsed, and written and read through a real file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "files/core/cad_format.h"

namespace {

cadfile::CadDrawing FullDrawing() {
  cadfile::CadDrawing d;
  for (int32_t i = 0; i < Capacity; ++i) {
    DrawingObject r = BlankRecord;
    r.Type = i % 3 == 0 ? Circle : i % 3 == 1 ? Line : Spline;
    r.X1 = i * 7, r.Y1 = -i * 3, r.X2 = i * 11, r.Y2 = 12345, r.X3 = i, r.Y3 = -i;
    r.Radius = 5669, r.StartAngle = 0, r.EndAngle = 1296000;
    r.CoefA = 0.00012345, r.CoefB = -1.5, r.CoefC = 42.0;
    d.Objects.push_back(r);
    d.Routs.push_back(r);
    d.Links.push_back(i);
  }
  return d;
}

const cadfile::CadDrawing& Drawing() {
  static const cadfile::CadDrawing d = FullDrawing();
  return d;
}

const std::string& Text() {
  static const std::string text = [] {
    std::string out;
    bool withChecksum = false;
    cadfile::FormatCadFile(Drawing(), out, withChecksum);
    return out;
  }();
  return text;
}

void BM_Format(benchmark::State& state) {
  Text();  // the drawing is built before timing starts
  std::string out;
  for (auto _ : state) {
    bool withChecksum = false;
    cadfile::FormatCadFile(Drawing(), out, withChecksum);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Text().size()));
}
BENCHMARK(BM_Format)->Unit(benchmark::kMillisecond);

void BM_Checksum(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(cadfile::VerifyCadText(Text()));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Text().size()));
}
BENCHMARK(BM_Checksum)->Unit(benchmark::kMillisecond);

void BM_Parse(benchmark::State& state) {
  for (auto _ : state) {
    cadfile::CadReadResult r = cadfile::ParseCadText(Text());
    benchmark::DoNotOptimize(r.Drawing.Objects.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Text().size()));
}
BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond);

// Verified and parsed as the open reads a file: in one pass, into a result
// kept from one reading to the next.
void BM_VerifyAndParseIntoKeptResult(benchmark::State& state) {
  cadfile::CadReadResult r;
  for (auto _ : state) {
    cadfile::ReadCadText(Text(), {}, r);
    benchmark::DoNotOptimize(r.Drawing.Objects.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Text().size()));
}
BENCHMARK(BM_VerifyAndParseIntoKeptResult)->Unit(benchmark::kMillisecond);

// Saving through a temporary file and a rename, then reading it back verified.
void BM_WriteThenReadFile(benchmark::State& state) {
  std::string path = std::string(P_tmpdir) + "/nembrix-bench-" + std::to_string(getpid()) + "-full.cad";
  for (auto _ : state) {
    cadfile::WriteCadFile(path, Drawing());
    cadfile::CadReadResult r = cadfile::ReadCadFile(path);
    benchmark::DoNotOptimize(r.Drawing.Objects.data());
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_WriteThenReadFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
