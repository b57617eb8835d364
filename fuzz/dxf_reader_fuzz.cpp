// Random files through the DXF reader. Whatever the input, reading ends and
// stays in bounds; a refused file gives no records, an accepted one at most
// the capacity, and what it accepts writes out as DXF that reads back with
// the same number of records; what it passed over is counted by kind.
#include <cstdlib>

#include "files/core/dxf_format.h"
#include "texts/ImportTexts.h"

namespace {
void Require(bool ok) {
  if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (bool metric : {true, false}) {
    dxf::DxfReadOptions options;
    options.MetricUnits = metric;
    options.MaxObjects = 2000;  // keeps each run short; the stop at capacity is exercised too
    options.EllipseStepDegrees = metric ? 5.0 : 0.0;
    dxf::DxfReadResult r = dxf::ParseDxfText(text, options);
    if (r.Error != dxf::DxfReadError::None) {
      Require(r.Objects.empty());
      continue;
    }
    Require(r.Objects.size() <= 2000);
    // What was passed over is counted by kind under a short printable name.
    Require(r.PassedOver.size() <= 13);
    for (const auto& [name, count] : r.PassedOver) {
      Require(count > 0 && name.size() <= 32);
      for (char c : name) Require(c >= 0x20 && c < 0x7f);
    }
    Require(DxfPassedOverText(r.PassedOver, metric ? 1 : 2).empty() == r.PassedOver.empty());
    std::string out;
    Require(dxf::FormatDxfText(r.Objects, {}, out) == dxf::DxfWriteError::None);
    dxf::DxfReadResult again = dxf::ParseDxfText(out, options);
    Require(again.Error == dxf::DxfReadError::None || again.Error == dxf::DxfReadError::OutOfRange);
    if (again.Error == dxf::DxfReadError::None) Require(again.Objects.size() == r.Objects.size());
  }
  return 0;
}
