// Random programs through the G-code reader and its report. Whatever the
// input, reading ends, stays in bounds and within its object limit, makes one
// mark a line and one object a positive mark (lines, arcs and the points of
// drilled holes), counts what it does not follow, by kind and by the word,
// with first lines among the program's lines, marks as unread only lines
// that made nothing, reads nothing past the end of the program, says only of
// a line of the program that it was read in millimetres, and the report is
// plain text.
#include <cstdlib>
#include <string>

#include "cam/core/gcode_reader.h"

namespace {
void Require(bool ok) {
  if (!ok) std::abort();
}

void Check(std::string_view text, int32_t limit) {
  const cam::GCodeImport read = cam::ReadGCodeProgram(text, {0.3175, limit});
  Require(read.Objects.size() == read.Routs.size() && read.Objects.size() <= size_t(limit));
  Require(read.Marks.size() == cam::CountProgramLines(text));
  Require(!read.Full || read.FullAtLine < read.Marks.size());
  size_t made = 0;
  for (cam::LineMark m : read.Marks) made += int(m) > 0;
  Require(made == read.Objects.size());
  for (size_t k = 0; k < read.Objects.size(); ++k) {
    const DrawingObject &o = read.Objects[k], &r = read.Routs[k];
    Require(o.Type == r.Type && (o.Type == Line || o.Type == Circle || o.Type == Point));
    Require(o.Depth >= 0 && o.Depth == r.Depth);
    if (o.Type == Circle) Require(o.Radius > 0 && o.StartAngle <= o.EndAngle);
    else if (o.Type == Point) Require(o.X1 == o.X2 && o.Y1 == o.Y2 && o == r);
    else Require(o.X1 != o.X2 || o.Y1 != o.Y2);
  }
  int64_t counted = 0;
  for (const cam::UnfollowedLines& k : read.NotFollowed) {
    Require(k.Lines >= 0 && (k.Lines == 0) == (k.FirstLine == 0) && k.FirstLine <= read.Marks.size());
    counted += k.Lines;
  }
  size_t previous = 0;
  for (const cam::UnfollowedWord& w : read.Words) {
    Require(!w.Word.empty() && w.Lines > 0 && w.FirstLine > 0 && w.FirstLine <= read.Marks.size());
    Require(w.FirstLine >= previous);
    previous = w.FirstLine;
    counted += w.Lines;
  }
  for (size_t k = 0; k < read.AfterEnd.size(); ++k) {
    const size_t n = read.AfterEnd[k];
    Require(read.EndLine < n && n < read.Marks.size() && read.Marks[n] == cam::LineMark::Nothing);
    Require(k == 0 || read.AfterEnd[k - 1] < n);
  }
  Require(!read.MovesAfterEnd || !read.AfterEnd.empty());
  Require(read.MillimetresAssumedAt <= read.Marks.size());
  for (size_t k = 0; k < read.UnreadLines.size(); ++k) {
    const size_t n = read.UnreadLines[k];
    Require(n < read.Marks.size() && read.Marks[n] == cam::LineMark::Nothing);
    Require(k == 0 || read.UnreadLines[k - 1] < n);
  }
  Require(counted >= int64_t(read.UnreadLines.size()));
  Require(read.FollowedAll() == (counted == 0 && !read.MovesAfterEnd));
  // No control character but the line end and the tab.
  static const std::string kControls = [] {
    std::string s;
    for (char c = 0; c < 0x20; ++c)
      if (c != '\n' && c != '\t') s += c;
    return s;
  }();
  Require(cam::GCodeImportReport("fuzz.nc", text, read).find_first_of(kControls) == std::string::npos);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Check(text, Capacity);
  Check(text, 3);  // the stop at a full table
  return 0;
}
