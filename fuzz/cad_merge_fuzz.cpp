// Random drawing files merged into a drawing that is open: the checks of the
// part's rout links and of the room left in both tables, then the insertion in
// front of the drawing or after it. The first byte picks the drawing (a small
// one, or one whose object or rout table is all but full) and the place; the
// rest is the file. The checksum is not asked for, so the fuzzer reaches the
// merge with every file the reader accepts.
// Whatever the file, a part is refused when its links are not sound or it does
// not fit, and then nothing of the drawing changes; an accepted part lands
// whole, the drawing's own records and links stay with their objects, and
// every link of the merged drawing names a rout element of its own kind.
#include <cstdlib>
#include <utility>

#include "files/core/cad_merge.h"

namespace {
void Require(bool ok) {
  if (!ok) std::abort();
}

DrawingObject Record(int32_t type, int32_t x) {
  DrawingObject r = BlankRecord;
  r.Type = type;
  r.X1 = x, r.Y1 = 10, r.X2 = type == Point ? x : x + 500, r.Y2 = type == Point ? 10 : 700;
  if (type == Circle) r.X3 = x, r.Y3 = 10, r.Radius = 300, r.EndAngle = 1296000;
  return r;
}

// The drawing's own objects: a line routed second, a circle routed first and
// a point that is not routed. They stand at the start of the tables.
constexpr int32_t kOwn = 3;
const DrawingObject kObjects[kOwn] = {Record(Line, 0), Record(Circle, 1000), Record(Point, 2000)};
const int32_t kLinks[kOwn] = {1, 0, -1};
const DrawingObject kRouts[2] = {kObjects[1], kObjects[0]};

struct Drawing {
  int32_t objnum = kOwn, tracecnt = 2;
};

// Lays the drawing's own records and links. A nearly full table counts blank
// records past them up to its count, which a merge after it never moves.
void Lay() {
  for (int32_t i = 0; i < kOwn; ++i) {
    ObjectArray[i] = kObjects[i];
    InRoutFlags[i] = kLinks[i] >= 0;
    RoutNumbers[i] = kLinks[i];
    SelectedFlags[i] = MarkedFlags[i] = LastEditFlags[i] = RedoResultFlags[i] = 0;
  }
  RoutArray[0] = kRouts[0];
  RoutArray[1] = kRouts[1];
}

// Puts back the cleared values over [from, to) of the object side and
// [routFrom, routTo) of the rout table.
void Blank(int32_t from, int32_t to, int32_t routFrom, int32_t routTo) {
  for (int32_t i = from; i < to; ++i) {
    ObjectArray[i] = BlankRecord;
    InRoutFlags[i] = SelectedFlags[i] = MarkedFlags[i] = LastEditFlags[i] = RedoResultFlags[i] = 0;
    RoutNumbers[i] = -1;
  }
  for (int32_t i = routFrom; i < routTo; ++i) RoutArray[i] = BlankRecord;
}

// The object at `at` carries the record and the link it had, its rout number
// moved by `routShift`.
void RequireOwn(int32_t at, int32_t k, int32_t routShift) {
  Require(std::as_const(ObjectArray)[at] == kObjects[k]);
  Require(InRoutFlags[at] == (kLinks[k] >= 0));
  Require(RoutNumbers[at] == (kLinks[k] >= 0 ? kLinks[k] + routShift : -1));
  if (kLinks[k] >= 0) Require(std::as_const(RoutArray)[RoutNumbers[at]] == kRouts[kLinks[k]]);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t how = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  (void)cadfile::VerifyCadText(text);
  cadfile::CadReadOptions options;
  options.ReadHeader = false;
  const cadfile::CadReadResult read = cadfile::ParseCadText(text, options);
  if (read.Error != cadfile::CadError::None) return 0;
  const cadfile::CadDrawing& part = read.Drawing;
  const int32_t m = int32_t(part.Objects.size()), rm = int32_t(part.Routs.size());

  // Bits 1 and 2: the drawing; bits 3 to 7: how much room a full table has left.
  Drawing d;
  const int32_t slack = how >> 3;
  const int kind = (how >> 1) & 3;
  if (kind == 2) d.objnum = Capacity - slack;
  if (kind == 3) d.tracecnt = Capacity - slack;
  // A table all but full takes the part after it: in front, the whole table
  // would move for every run.
  const bool inFront = (how & 1) && kind < 2;
  Lay();

  const bool sound = cadfile::PartLinksSound(part);
  if (sound) {
    for (int32_t k = 0; k < m; ++k) {
      const int32_t v = cadfile::PartLink(part, size_t(k));
      Require(v >= -1 && v < rm);
      if (v >= 0) Require(part.Routs[size_t(v)].Type == part.Objects[size_t(k)].Type);
    }
  }
  const bool fits = cadfile::PartFits(part, d.objnum, d.tracecnt);
  Require(!fits || (int64_t(d.objnum) + m <= Capacity && int64_t(d.tracecnt) + rm <= Capacity));
  if (!sound || !fits) {
    // Refused: the caller stops here and the drawing is as it was.
    const uint64_t objectChanges = ObjectArray.Changes(), routChanges = RoutArray.Changes();
    Drawing after = d;
    if (!fits) cadfile::InsertPart(part, cadfile::MergePlace::After, after.objnum, after.tracecnt);
    Require(after.objnum == d.objnum && after.tracecnt == d.tracecnt);
    Require(ObjectArray.Changes() == objectChanges && RoutArray.Changes() == routChanges);
    for (int32_t k = 0; k < kOwn; ++k) RequireOwn(k, k, 0);
    return 0;
  }

  Drawing after = d;
  cadfile::InsertPart(part, inFront ? cadfile::MergePlace::Front : cadfile::MergePlace::After, after.objnum,
                      after.tracecnt);
  Require(after.objnum == d.objnum + m && after.tracecnt == d.tracecnt + rm);
  const int32_t partAt = inFront ? 0 : d.objnum, partRoutAt = inFront ? 0 : d.tracecnt;
  for (int32_t k = 0; k < m; ++k) {
    const int32_t at = partAt + k, v = cadfile::PartLink(part, size_t(k));
    Require(std::as_const(ObjectArray)[at] == part.Objects[size_t(k)]);
    Require(SelectedFlags[at] == 1 && MarkedFlags[at] == 0);
    Require(InRoutFlags[at] == (v >= 0) && RoutNumbers[at] == (v >= 0 ? partRoutAt + v : -1));
    if (v >= 0) Require(std::as_const(RoutArray)[RoutNumbers[at]].Type == part.Objects[size_t(k)].Type);
  }
  for (int32_t k = 0; k < rm; ++k) Require(std::as_const(RoutArray)[partRoutAt + k] == part.Routs[size_t(k)]);
  for (int32_t k = 0; k < kOwn; ++k) RequireOwn(inFront ? m + k : k, k, inFront ? rm : 0);

  if (inFront) Blank(0, kOwn + m, 0, 2 + rm);
  else Blank(d.objnum, d.objnum + m, d.tracecnt, d.tracecnt + rm);
  return 0;
}
