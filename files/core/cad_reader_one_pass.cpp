// Verifying and reading a drawing file in one pass, for a text in the form the
// writer gives it: each number is read once, both added to the checksum and
// taken into its record. Anything else in the text (other blanks, other number
// forms, an end marker's value inside a record, a sum that does not match)
// gives up the pass, and the careful two-pass reading decides instead.
#include <algorithm>
#include <cstring>

#include "files/core/cad_numbers.h"
#include "files/core/cad_reader_detail.h"
#include "files/core/cad_records.h"

namespace cadfile::detail {

namespace {

// The longest record line carries its kind and 14 fields.
constexpr int kMostNumbers = 16;

// The numbers of one line: one blank between two numbers and at most one
// after the last. False for an empty line or any other text.
bool NumbersOfLine(const char* p, const char* end, WrittenNumber* numbers, int& count) {
  count = 0;
  if (p >= end) return false;
  while (p < end) {
    if (count == kMostNumbers || !ReadWrittenNumber(p, end, numbers[count])) return false;
    ++count;
    if (p < end) ++p;  // the blank after the number
  }
  // A number is followed by a blank or the end; two blanks in a row leave the
  // next number unreadable, so `p` only ends past the line after one blank.
  return true;
}

enum class Section { Objects, Routs, Links, Done };

class OnePass {
 public:
  OnePass(const CadReadOptions& options, CadDrawing& drawing) : options_(options), drawing_(drawing) {}

  // False when the pass must give up.
  bool Line(std::string_view line, int64_t lineNumber) {
    WrittenNumber numbers[kMostNumbers];
    int count = 0;
    if (!NumbersOfLine(line.data(), line.data() + line.size(), numbers, count)) return false;
    // The careful reading finds the end of the checksum's numbers and the
    // line before the stored checksum by the leading whole number of a line.
    if (!numbers[0].isWhole) return false;
    for (int k = 0; k < count; ++k) {
      if (numbers[k].real == EndMarker) {
        // Only the end marker line's own marker ends the sum here.
        if (k != 0 || section_ != Section::Links) return false;
        sum_ += numbers[0].real;
        section_ = Section::Done;
        return true;
      }
      sum_ += numbers[k].real;
    }
    if (lineNumber == 1) return !options_.ReadHeader || ParseCadHeader(line, drawing_.Header);
    if (lineNumber == 2 && (options_.SkipSecondLine || !options_.ReadHeader)) return true;
    const int64_t kind = numbers[0].whole;
    switch (section_) {
      case Section::Objects:
        return Record(kind, numbers, count, drawing_.Objects, RoutsMarker, Section::Routs);
      case Section::Routs:
        return Record(kind, numbers, count, drawing_.Routs, LinksMarker, Section::Links);
      case Section::Links:
        // Each link line belongs to the next object of this file.
        if (drawing_.Links.size() >= drawing_.Objects.size()) return false;
        drawing_.Links.push_back(kind >= 0 && kind <= LastRoutNumber ? static_cast<int32_t>(kind) : -1);
        return true;
      case Section::Done:
        break;
    }
    return false;
  }

  bool Done() const { return section_ == Section::Done; }
  long double Sum() const { return sum_; }

 private:
  bool Record(int64_t kind, const WrittenNumber* numbers, int count, std::vector<DrawingObject>& table,
              int32_t nextMarker, Section next) {
    if (kind == nextMarker) {
      section_ = next;
      if (next == Section::Links) drawing_.Links.reserve(drawing_.Objects.size());
      return true;
    }
    const RecordForm* form = FormOfKind(kind);
    if (!form) return true;  // another marker or kind: passed over
    if (table.size() >= static_cast<size_t>(Capacity) || size_t(count) < form->fields.size() + 1) return false;
    DrawingObject r = BlankRecord;
    r.Type = form->kind;
    const WrittenNumber* n = numbers + 1;
    for (const FieldSpec& f : form->fields) {
      if (f.form != FieldForm::Int) {
        r.*f.realField = n->real;
      } else {
        if (!n->isWhole || n->whole < INT32_MIN || n->whole > INT32_MAX) return false;
        r.*f.intField = static_cast<int32_t>(n->whole);
      }
      ++n;
    }
    CompleteRecord(r);
    table.push_back(r);
    return true;
  }

  const CadReadOptions& options_;
  CadDrawing& drawing_;
  Section section_ = Section::Objects;
  // Extended precision, numbers added in file order, as CadChecksum adds them.
  long double sum_ = 0.0L;
};

// The line from `p`, without its line break and the return before it; `p`
// moves past the break.
std::string_view NextLine(const char*& p, const char* end) {
  const char* nl = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
  const char* stop = nl ? nl : end;
  std::string_view line(p, size_t(stop - p));
  p = nl ? nl + 1 : end;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

bool ReadWrittenCadText(std::string_view text, const CadReadOptions& options, CadReadResult& result) {
  result.Error = CadError::None;
  result.Line = 0;
  CadDrawing& drawing = result.Drawing;
  drawing.Header = CadHeader();
  drawing.Objects.clear();
  drawing.Routs.clear();
  drawing.Links.clear();
  // Room for the records a text of this size can hold, so the tables are not
  // moved while they grow; the shortest record line is longer than 16 characters.
  const size_t most = std::min(text.size() / 16 + 1, static_cast<size_t>(Capacity));
  drawing.Objects.reserve(most);
  drawing.Routs.reserve(most);
  OnePass pass(options, drawing);
  const char* p = text.data();
  const char* const end = p + text.size();
  for (int64_t lineNumber = 1; !pass.Done(); ++lineNumber) {
    if (p >= end || !pass.Line(NextLine(p, end), lineNumber)) return false;
  }
  // The stored checksum: the leading whole number of the next line, read as
  // StoredCadChecksum reads it.
  int64_t stored = 0;
  if (p < end) {
    const char* nl = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
    if (ReadIntPrefix(p, nl ? nl : end, stored) == IntPrefix::OutOfRange) return false;
  }
  const int32_t sum = CadChecksumOfSum(pass.Sum());
  return sum != -1 && sum == stored;
}

}  // namespace cadfile::detail
