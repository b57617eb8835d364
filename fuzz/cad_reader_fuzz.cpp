// Random files through the drawing-file checksum and reader. Whatever the
// input, reading ends, stays in bounds, what it accepts writes back to a file
// that reads the same, and the one-pass reading agrees with the careful one.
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

bool SameRecords(const std::vector<DrawingObject>& a, const std::vector<DrawingObject>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!(a[i] == b[i]) || cadfile::FormatCadRecord(a[i]) != cadfile::FormatCadRecord(b[i])) return false;
  return true;
}

// The one-pass reading the open uses gives what the checksum and the parse give.
void CheckOnePass(std::string_view text, const cadfile::CadReadOptions& options, const cadfile::CadReadResult& parsed) {
  const cadfile::CadReadResult read = cadfile::ReadCadText(text, options);
  if (!cadfile::VerifyCadText(text)) {
    Require(read.Error == cadfile::CadError::BadChecksum && read.Drawing.Objects.empty());
    return;
  }
  Require(read.Error == parsed.Error && read.Line == parsed.Line);
  Require(cadfile::FormatCadHeader(read.Drawing.Header) == cadfile::FormatCadHeader(parsed.Drawing.Header));
  Require(SameRecords(read.Drawing.Objects, parsed.Drawing.Objects));
  Require(SameRecords(read.Drawing.Routs, parsed.Drawing.Routs));
  Require(read.Drawing.Links == parsed.Drawing.Links);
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
    CheckOnePass(text, {.ReadHeader = header}, r);
  }
  return 0;
}
