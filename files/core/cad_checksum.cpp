// The drawing file's checksum: the sum of its numbers up to the end marker,
// taken from the text itself, and the stored value after the end marker.
#include <cmath>

#include "files/core/cad_format.h"
#include "files/core/cad_numbers.h"

namespace cadfile {

using detail::IntPrefix;

int32_t CadChecksum(std::string_view text) {
  const char* p = text.data();
  const char* end = p + text.size();
  // Extended precision, numbers added in file order, as the files in use were summed.
  long double sum = 0.0L;
  double last = 0.0;
  while (last != EndMarker) {
    while (p < end && detail::IsBlankSpace(*p)) ++p;
    if (p >= end) return -1;
    // A token that is no finite number makes the file unreadable.
    if (!detail::ReadRealPrefix(p, end, last)) return -1;
    sum += last;
  }
  return CadChecksumOfSum(sum);
}

int32_t CadChecksumOfSum(long double sum) {
  // Truncate toward zero to 64 bits, keep the low 32 bits as a signed value.
  if (!(std::fabs(sum) < 9.2e18L)) return -1;
  auto whole = static_cast<int64_t>(sum);
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(whole)));
}

namespace {
// The line starting at `pos`, without its line break; `pos` moves past it.
std::string_view NextLine(std::string_view text, size_t& pos) {
  size_t nl = text.find('\n', pos);
  size_t stop = nl == std::string_view::npos ? text.size() : nl;
  std::string_view line = text.substr(pos, stop - pos);
  pos = nl == std::string_view::npos ? text.size() : nl + 1;
  return line;
}

IntPrefix LeadingInt(std::string_view line, int64_t& value) {
  const char* p = line.data();
  return detail::ReadIntPrefix(p, p + line.size(), value);
}
}  // namespace

int64_t StoredCadChecksum(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size()) {
    int64_t value = 0;
    if (LeadingInt(NextLine(text, pos), value) != IntPrefix::Ok || value != EndMarker) continue;
    if (pos >= text.size()) return 0;
    // A value beyond 64 bits can match no checksum.
    if (LeadingInt(NextLine(text, pos), value) == IntPrefix::OutOfRange) return INT64_MIN;
    return value;
  }
  return 0;
}

bool VerifyCadText(std::string_view text) {
  int32_t sum = CadChecksum(text);
  return sum != -1 && sum == StoredCadChecksum(text);
}

}  // namespace cadfile
