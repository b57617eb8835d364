// Random files through the drawing-file checksum and reader. Whatever the
// input, reading ends, stays in bounds, and what it accepts writes back to a
// file that reads the same.
#include <cstdlib>

#include "files/core/cad_format.h"

namespace {
void Require(bool ok) {
  if (!ok) std::abort();
}

std::string Written(const cadfile::CadDrawing& d) {
  std::string out;
  bool withChecksum = false;
  Require(cadfile::FormatCadFile(d, out, withChecksum) == cadfile::CadError::None);
  return out;
}

void CheckAccepted(const cadfile::CadDrawing& d) {
  Require(d.Objects.size() <= static_cast<size_t>(Capacity) && d.Routs.size() <= static_cast<size_t>(Capacity));
  Require(d.Links.size() <= d.Objects.size());
  for (int32_t link : d.Links) Require(link >= -1 && link <= cadfile::LastRoutNumber);
  std::string once = Written(d);
  cadfile::CadReadResult again = cadfile::ParseCadText(once);
  Require(again.Error == cadfile::CadError::None);
  Require(again.Drawing.Objects.size() == d.Objects.size() && again.Drawing.Links == d.Links);
  Require(Written(again.Drawing) == once);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)cadfile::CadChecksum(text);
  (void)cadfile::StoredCadChecksum(text);
  (void)cadfile::VerifyCadText(text);
  for (bool header : {true, false}) {
    cadfile::CadReadResult r = cadfile::ParseCadText(text, {.ReadHeader = header});
    if (r.Error == cadfile::CadError::None)
      CheckAccepted(r.Drawing);
    else
      Require(r.Drawing.Objects.empty() && r.Drawing.Routs.empty() && r.Drawing.Links.empty());
  }
  return 0;
}
