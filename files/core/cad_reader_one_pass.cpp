// Verifying and reading a drawing file in one pass, for a text in the form the
// writer gives it: each number is read once, both added to the checksum and
// taken into its record. Anything else in the text (other blanks, other number
// forms, an end marker's value inside a record, a sum that does not match)
// gives up the pass, and the careful two-pass reading decides instead.
//
// A large text is read in shares of whole lines at the same time, on a few
// threads that each take the next share as they finish one. Reading a line
// needs nothing of the lines before it but the section it is in, so a share's
// lines are read on their own (each number's value, the line's kind, its
// record where the kind has one). The calling thread then takes the shares in
// file order, following the sections from marker to marker and taking the
// records the sections want, while one more thread adds the numbers to the
// checksum in file order, so the sum is the very one a reading line by line
// makes.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>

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

// The record of a line whose kind has `form`; false when the line has too few
// numbers or a whole field is not a whole number of 32 bits.
bool RecordOfLine(const RecordForm& form, const WrittenNumber* numbers, int count, DrawingObject& r) {
  if (size_t(count) < form.fields.size() + 1) return false;
  r = BlankRecord;
  r.Type = form.kind;
  const WrittenNumber* n = numbers + 1;
  for (const FieldSpec& f : form.fields) {
    if (f.form != FieldForm::Int) {
      r.*f.realField = n->real;
    } else {
      if (!n->isWhole || n->whole < INT32_MIN || n->whole > INT32_MAX) return false;
      r.*f.intField = static_cast<int32_t>(n->whole);
    }
    ++n;
  }
  CompleteRecord(r);
  return true;
}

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

// `sum` plus each of the values in turn. A function of its own, so that the
// sum stays in a register through the loop rather than going to memory and
// back for each value (a long double inlined into a large function does).
[[gnu::noinline]] long double AddInOrder(long double sum, const double* values, size_t count) {
  for (size_t k = 0; k < count; ++k) sum += values[k];
  return sum;
}

// The most lines a written text has: the header, the objects marker, the
// objects, the routs marker, the rout elements, the links marker, a link an
// object, the end marker; a few more for good measure.
constexpr int64_t kMostLines = 3 * int64_t(Capacity) + 8;
// Lines a share reads between two counts of the lines all shares have read.
constexpr size_t kCountEvery = 4096;

// What a share of body lines (line 3 on) gives when read on its own.
struct Share {
  // HasForm: the kind has a record form; HasRecord: and the line's record was read.
  enum : uint8_t { EndLine = 1, HasForm = 2, HasRecord = 4 };
  struct Line {
    int64_t kind;  // the line's leading whole number
    uint8_t flags;
  };
  const char* begin = nullptr;
  const char* end = nullptr;
  // The lines all shares have read so far, counted kCountEvery at a time.
  std::atomic<int64_t>* linesRead = nullptr;
  std::vector<double> numbers;  // the values the checksum adds, in file order
  std::vector<Line> lines;
  std::vector<DrawingObject> records;  // one for each line marked HasRecord
  // Reading stopped before the share's end at a line not in the writer's
  // form, or with more lines read in all than a written text has.
  bool stopped = false;
  // Past the line whose leading number is the end marker, when the share has
  // one; the share's reading ends with that line.
  const char* afterEnd = nullptr;

  // Reads the share's lines as the one pass would, but for the section: every
  // line whose kind has a record form gets its record read, whatever section
  // it turns out to be in.
  void Read() {
    numbers.clear();
    lines.clear();
    records.clear();
    stopped = false;
    afterEnd = nullptr;
    const char* p = begin;
    while (p < end) {
      // A text of more lines than the writer writes is no written text: the
      // pass gives up before it keeps more of it than a drawing at capacity.
      if (lines.size() % kCountEvery == kCountEvery - 1 &&
          linesRead->fetch_add(int64_t(kCountEvery), std::memory_order_relaxed) + int64_t(kCountEvery) > kMostLines) {
        stopped = true;
        return;
      }
      const std::string_view line = NextLine(p, end);
      WrittenNumber n[kMostNumbers];
      int count = 0;
      if (!NumbersOfLine(line.data(), line.data() + line.size(), n, count) || !n[0].isWhole) {
        stopped = true;
        return;
      }
      if (n[0].real == EndMarker) {
        // The sum ends with the marker; the numbers after it are not added.
        numbers.push_back(n[0].real);
        lines.push_back({n[0].whole, EndLine});
        afterEnd = p;
        return;
      }
      for (int k = 0; k < count; ++k) {
        // Only the end marker line's own marker ends the sum.
        if (n[k].real == EndMarker) {
          stopped = true;
          return;
        }
        numbers.push_back(n[k].real);
      }
      Line entry{n[0].whole, 0};
      if (const RecordForm* form = FormOfKind(entry.kind)) {
        entry.flags = HasForm;
        DrawingObject r;
        if (RecordOfLine(*form, n, count, r)) {
          records.push_back(r);
          entry.flags |= HasRecord;
        }
      }
      lines.push_back(entry);
    }
  }
};

enum class Section { Objects, Routs, Links, Done };

// The rout a link line names, -1 for none.
int32_t LinkOf(int64_t kind) { return kind >= 0 && kind <= LastRoutNumber ? static_cast<int32_t>(kind) : -1; }

class OnePass {
 public:
  OnePass(const CadReadOptions& options, CadDrawing& drawing) : options_(options), drawing_(drawing) {}

  // One line, read on its own: lines 1 and 2, and every line of a text not
  // cut into shares. False when the pass must give up.
  bool Line(std::string_view line, int64_t lineNumber) {
    WrittenNumber numbers[kMostNumbers];
    int count = 0;
    if (!NumbersOfLine(line.data(), line.data() + line.size(), numbers, count)) return false;
    // The careful reading finds the end of the checksum's numbers and the
    // line before the stored checksum by the leading whole number of a line.
    if (!numbers[0].isWhole) return false;
    for (int k = 0; k < count; ++k) {
      if (numbers[k].real == EndMarker) {
        // Only the end marker line's own marker ends the sum, in the links section.
        if (k != 0) return false;
        sum_ += numbers[0].real;
        return BodyLine({numbers[0].whole, Share::EndLine}, nullptr);
      }
      sum_ += numbers[k].real;
    }
    if (lineNumber == 1) return !options_.ReadHeader || ParseCadHeader(line, drawing_.Header);
    if (lineNumber == 2 && (options_.SkipSecondLine || !options_.ReadHeader)) return true;
    const RecordForm* form = FormOfKind(numbers[0].whole);
    DrawingObject r;
    if (!form) return BodyLine({numbers[0].whole, 0}, nullptr);
    if (!RecordOfLine(*form, numbers, count, r)) return BodyLine({numbers[0].whole, Share::HasForm}, nullptr);
    return BodyLine({numbers[0].whole, Share::HasForm | Share::HasRecord}, &r);
  }

  // The lines of a share, read, in the section they are in (their numbers
  // are added by the caller). False when the pass must give up.
  bool Take(const Share& share) {
    const DrawingObject* record = share.records.data();
    const Share::Line* const end = share.lines.data() + share.lines.size();
    for (const Share::Line* line = share.lines.data(); line != end;) {
      if (section_ == Section::Objects || section_ == Section::Routs) {
        // The lines up to the section's end marker or the share's end: each
        // line of a kind with a form has its record, and the records go to
        // the table as one run, in order.
        const bool objects = section_ == Section::Objects;
        const int32_t nextMarker = objects ? RoutsMarker : LinksMarker;
        const DrawingObject* const first = record;
        for (; line != end && !(line->flags & Share::EndLine) && line->kind != nextMarker; ++line) {
          if (!(line->flags & Share::HasForm)) continue;  // another marker or kind: passed over
          // A kind with a form whose line gave no record has too few fields or a bad whole field.
          if (!(line->flags & Share::HasRecord)) return false;
          ++record;
        }
        std::vector<DrawingObject>& table = objects ? drawing_.Objects : drawing_.Routs;
        if (table.size() + size_t(record - first) > static_cast<size_t>(Capacity)) return false;
        table.insert(table.end(), first, record);
        if (line == end) break;
      } else if (section_ == Section::Links) {
        // The link lines up to the end marker's or the share's end, each the
        // link of the next object of this file, as one run.
        const Share::Line* stop = line;
        while (stop != end && !(stop->flags & Share::EndLine)) ++stop;
        std::vector<int32_t>& links = drawing_.Links;
        if (links.size() + size_t(stop - line) > drawing_.Objects.size()) return false;
        size_t at = links.size();
        links.resize(at + size_t(stop - line));
        for (; line != stop; ++line) {
          links[at++] = LinkOf(line->kind);
          if (line->flags & Share::HasRecord) ++record;
        }
        if (line == end) break;
      }
      // The marker or end marker line that ended the run.
      if (!BodyLine(*line, record)) return false;
      if (line->flags & Share::HasRecord) ++record;
      ++line;
    }
    return !share.stopped || section_ == Section::Done;
  }

  bool Done() const { return section_ == Section::Done; }
  // The sum of the numbers of the lines read one by one.
  long double Sum() const { return sum_; }

 private:
  // `record` is the line's record when it has one.
  bool BodyLine(const Share::Line& line, const DrawingObject* record) {
    if (line.flags & Share::EndLine) {
      if (section_ != Section::Links) return false;
      section_ = Section::Done;
      return true;
    }
    switch (section_) {
      case Section::Objects:
        return Record(line, record, drawing_.Objects, RoutsMarker, Section::Routs);
      case Section::Routs:
        return Record(line, record, drawing_.Routs, LinksMarker, Section::Links);
      case Section::Links:
        // Each link line belongs to the next object of this file.
        if (drawing_.Links.size() >= drawing_.Objects.size()) return false;
        drawing_.Links.push_back(LinkOf(line.kind));
        return true;
      case Section::Done:
        break;
    }
    return false;
  }

  bool Record(const Share::Line& line, const DrawingObject* record, std::vector<DrawingObject>& table,
              int32_t nextMarker, Section next) {
    if (line.kind == nextMarker) {
      section_ = next;
      if (next == Section::Links) drawing_.Links.reserve(drawing_.Objects.size());
      return true;
    }
    if (!(line.flags & Share::HasForm)) return true;  // another marker or kind: passed over
    // A kind with a form whose line gave no record has too few fields or a bad whole field.
    if (table.size() >= static_cast<size_t>(Capacity) || !(line.flags & Share::HasRecord)) return false;
    table.push_back(*record);
    return true;
  }

  const CadReadOptions& options_;
  CadDrawing& drawing_;
  Section section_ = Section::Objects;
  // Extended precision, numbers added in file order, as CadChecksum adds them.
  long double sum_ = 0.0L;
};

// A text of less than two of these is read line by line; a larger one in
// shares of at least a quarter of one.
constexpr size_t kSharedFromBytes = 1024 * 1024;
constexpr size_t kLeastShareBytes = kSharedFromBytes / 4;
// Threads that read shares at once, and shares for each: lines cost more or
// less to read (a link line is a few characters, a record line some eighty),
// so shares of equal bytes do not take equal time, and threads that take the
// next share as they finish one end closer together.
constexpr int kMostReaders = 8;
constexpr int kSharesPerReader = 3;

// The shares of a reading, kept with their storage for the next, on each
// thread that reads: the numbers and records of a drawing at capacity are
// some 20 MB, and writing memory for the first time costs more than reading it.
std::vector<Share>& KeptShares() {
  thread_local std::vector<Share> shares;
  return shares;
}

// Whether the stored checksum, the leading whole number of the line from
// `p` (read as StoredCadChecksum reads it), is the checksum of `sum`.
bool StoredChecksumIs(long double sum, const char* p, const char* end) {
  int64_t stored = 0;
  if (p < end) {
    const char* nl = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
    if (ReadIntPrefix(p, nl ? nl : end, stored) == IntPrefix::OutOfRange) return false;
  }
  const int32_t checksum = CadChecksumOfSum(sum);
  return checksum != -1 && checksum == stored;
}

}  // namespace

bool ReadWrittenCadText(std::string_view text, const CadReadOptions& options, CadReadResult& result, int parts) {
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
  // A text not cut into shares is read line by line to its end marker.
  const int64_t lastLineOnItsOwn = parts > 1 ? 2 : INT64_MAX;
  for (int64_t lineNumber = 1; lineNumber <= lastLineOnItsOwn && !pass.Done(); ++lineNumber) {
    if (p >= end || !pass.Line(NextLine(p, end), lineNumber)) return false;
  }
  if (pass.Done()) return StoredChecksumIs(pass.Sum(), p, end);

  // The body in `parts` shares of whole lines, the last quarter of them a
  // quarter of the size of the others, as near as the lines allow (a share
  // may be empty): the links at the end of a text are short lines, which cost
  // more a byte, and the shares read last decide when the reading ends.
  std::vector<Share>& shares = KeptShares();
  if (shares.size() < size_t(parts)) shares.resize(size_t(parts));
  std::atomic<int64_t> linesRead{0};
  const size_t body = size_t(end - p);
  const int small = parts / 4, large = parts - small;
  auto quartersBefore = [large](int k) { return size_t(4 * std::min(k, large) + std::max(k - large, 0)); };
  const size_t quarters = quartersBefore(parts);
  const char* from = p;
  for (int k = 0; k < parts; ++k) {
    const char* to = k + 1 == parts ? end : std::max(from, p + body * quartersBefore(k + 1) / quarters);
    if (to < end && to > from) {
      const char* nl = static_cast<const char*>(std::memchr(to - 1, '\n', size_t(end - (to - 1))));
      to = nl ? nl + 1 : end;
    }
    shares[k].begin = from, shares[k].end = to, shares[k].linesRead = &linesRead;
    from = to;
  }
  // The shares are read by threads that each take the next share not yet
  // taken, this one among them. As soon as a share is read, this thread takes
  // its lines, and one more thread adds its numbers to the sum of the shares
  // before it (the two need nothing of each other); `sums[k]` is the sum up to
  // the end of share k.
  std::vector<std::atomic<bool>> read(static_cast<size_t>(parts));
  std::atomic<int> nextShare{0};
  // Reads the next share not yet taken; false when none is left.
  auto readNext = [&shares, &read, &nextShare, parts] {
    const int k = nextShare.fetch_add(1, std::memory_order_relaxed);
    if (k >= parts) return false;
    shares[k].Read();
    read[k].store(true, std::memory_order_release);
    read[k].notify_all();
    return true;
  };
  auto awaitShare = [&read](int k) { read[k].wait(false, std::memory_order_acquire); };
  std::vector<long double> sums(static_cast<size_t>(parts));
  auto addShares = [&, first = pass.Sum()] {
    long double sum = first;
    for (int k = 0; k < parts; ++k) {
      awaitShare(k);
      sums[k] = sum = AddInOrder(sum, shares[k].numbers.data(), shares[k].numbers.size());
    }
  };
  // A reader a core but one, past two cores: the core left is the adding
  // thread's, which goes on beside the readers, and a reader or the adding
  // thread waiting for a core holds up the end of the reading.
  const int cores = int(std::thread::hardware_concurrency());
  const int readers = std::min(std::clamp(cores > 2 ? cores - 1 : cores, 1, kMostReaders), parts);
  std::vector<std::thread> threads;
  threads.reserve(size_t(readers));
  for (int t = 1; t < readers; ++t)
    threads.emplace_back([&readNext] {
      while (readNext()) {
      }
    });
  threads.emplace_back(addShares);
  const char* afterEnd = nullptr;
  int endShare = -1;
  bool sound = true;
  for (int k = 0; k < parts && sound && !pass.Done(); ++k) {
    // While the share to take next is being read, this thread reads another.
    while (!read[k].load(std::memory_order_acquire) && readNext()) {
    }
    awaitShare(k);
    sound = pass.Take(shares[k]);
    if (pass.Done()) afterEnd = shares[k].afterEnd, endShare = k;
  }
  for (std::thread& t : threads) t.join();
  return sound && pass.Done() && StoredChecksumIs(sums[size_t(endShare)], afterEnd, end);
}

bool ReadWrittenCadText(std::string_view text, const CadReadOptions& options, CadReadResult& result) {
  const int readers = std::clamp(int(std::thread::hardware_concurrency()), 1, kMostReaders);
  const int parts = text.size() < 2 * kSharedFromBytes
                        ? 1
                        : int(std::min(text.size() / kLeastShareBytes, size_t(kSharesPerReader * readers)));
  return ReadWrittenCadText(text, options, result, parts);
}

}  // namespace cadfile::detail
