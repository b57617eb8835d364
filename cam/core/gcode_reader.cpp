// Reading a G-code program into objects and routs: the word scanner of one
// line, the machine state it drives, the line and arc records it builds, the
// duplicate test, and the report of what became of every line.
#include "cam/core/gcode_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/core/convcl.h"
#include "model/core/decimal_digits.h"

namespace cam {

namespace {

constexpr double UnitsPerInch = 14400.0;
constexpr double UnitsPerMm = UnitsPerInch / 25.4;
constexpr double UnitsPerCm = UnitsPerInch / 2.54;
constexpr double Pi = 3.14159265359;
constexpr double DegreesPerRadian = 180.0 / Pi;

// ---- one line's words

struct Word {
  bool given = false;
  double value = 0;
};

// The kinds of Unfollowed as bits of one mask.
constexpr unsigned Bit(Unfollowed kind) { return 1u << unsigned(kind); }

struct Block {
  bool malformed = false;
  bool oWord = false;      // an O-word (a program number, or a subroutine's with a keyword)
  int motion = -1;         // G00 .. G03 on this line, the first one
  bool axisOther = false;  // a G code whose axis words are not a move (G04, G10, G28, G30, G52, G53, G92)
  bool rare = false;       // an origin, a polar mode, a work system or an L word: looked at further
  int origin = -1;         // 10, 52 or 92: the axis words set an origin
  int plane = -1;          // 17, 18 or 19 on this line
  int units = -1;          // 20 or 21, the last one
  int distance = -1;       // 90 or 91, the last one
  int cycle = -1;          // 80 (cancel), 73 or 81 .. 89 on this line, the last one
  int retract = -1;        // 98 or 99, the last one
  int polar = -1;          // 15 (off) or 16 (on), the last one
  int workSystem = -1;     // G54 .. G59 as 540 .. 590, G54.1 and G59.1 .. G59.3 in tenths
  unsigned unfollowed = 0;  // bits of the kinds the line holds that the reader does not follow
  Word x, y, z, i, j, r, l, k;
  bool AnyAxis() const { return x.given || y.given || z.given; }
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A decimal number at `at`: an optional sign, digits with at most one point,
// at least one digit. Exponents, "inf" and "nan" are not G-code. On success
// `at` is past the number; a value too large for a double is not a number.
bool ReadNumber(std::string_view s, size_t& at, double& value) {
  size_t p = at;
  bool negative = false;
  if (p < s.size() && (s[p] == '+' || s[p] == '-')) negative = s[p++] == '-';
  const size_t first = p;
  decimal::Digits digits;
  p = size_t(decimal::Scan(s.data() + p, s.data() + s.size(), digits) - s.data());
  if (digits.count == 0) return false;
  // "1e5" or "1.2.3": not a number a controller reads.
  if (p < s.size() && (s[p] == 'e' || s[p] == 'E' || s[p] == '.')) return false;
  // The numbers programs are written with (up to 15 digits) all take the
  // quick way.
  if (!decimal::Exact(digits, value)) {
    const auto r = std::from_chars(s.data() + first, s.data() + p, value, std::chars_format::fixed);
    if (r.ec != std::errc() || r.ptr != s.data() + p || !std::isfinite(value)) return false;
  }
  if (negative) value = -value;
  at = p;
  return true;
}

void Take(Word& w, double v) {
  // A letter given twice on a line: the first one counts.
  if (w.given) return;
  w.given = true;
  w.value = v;
}

// The codes with a decimal that the reader counts; the others (G90.1,
// G28.1, G92.1 ...) are harmless to pass over.
void TakeDecimalG(Block& b, double v) {
  if (!(v > 0 && v < 1000)) return;
  const long tenths = std::lround(v * 10);
  if (std::fabs(v * 10 - double(tenths)) > 1e-6) return;
  switch (tenths) {
    case 411:
    case 421: b.unfollowed |= Bit(Unfollowed::CutterCompensation); break;
    case 541:
    case 591:
    case 592:
    case 593:
      b.workSystem = int(tenths);
      b.rare = true;
      break;
    default: break;
  }
}

void TakeG(Block& b, double v) {
  if (v != std::floor(v)) return TakeDecimalG(b, v);
  const int code = v >= 0 && v < 1000 ? int(v) : -1;
  switch (code) {
    case 0:
    case 1:
    case 2:
    case 3:
      if (b.motion < 0) b.motion = code;
      break;
    case 4:
    case 28:
    case 30:
    case 53: b.axisOther = true; break;
    case 10:
    case 52:
    case 92:
      b.axisOther = b.rare = true;
      b.origin = code;
      break;
    case 15:
    case 16:
      b.polar = code;
      b.rare = true;
      break;
    case 41:
    case 42: b.unfollowed |= Bit(Unfollowed::CutterCompensation); break;
    case 54:
    case 55:
    case 56:
    case 57:
    case 58:
    case 59:
      b.workSystem = code * 10;
      b.rare = true;
      break;
    case 65:
    case 66: b.unfollowed |= Bit(Unfollowed::Subroutines); break;
    case 70:
    case 71:
    case 72:
    case 74:
    case 75:
    case 76: b.unfollowed |= Bit(Unfollowed::OtherCycles); break;
    case 17:
    case 18:
    case 19: b.plane = code; break;
    case 20:
    case 21: b.units = code; break;
    case 90:
    case 91: b.distance = code; break;
    case 73:
    case 80:
    case 81:
    case 82:
    case 83:
    case 84:
    case 85:
    case 86:
    case 87:
    case 88:
    case 89: b.cycle = code; break;
    case 98:
    case 99: b.retract = code; break;
    default: break;
  }
}

// Scans one line. `inComment` tells whether a parenthesised comment is open.
Block ScanLine(std::string_view s, bool& inComment) {
  Block b;
  size_t at = 0;
  while (at < s.size()) {
    if (inComment) {
      const size_t close = s.find(')', at);
      if (close == std::string_view::npos) break;
      inComment = false;
      at = close + 1;
      continue;
    }
    const char c = s[at];
    if (IsBlank(c) || c == '%' || (c == '/' && at == 0)) {
      ++at;
      continue;
    }
    if (c == '(') {
      inComment = true;
      ++at;
      continue;
    }
    if (c == ';') break;
    if (!IsLetter(c)) {
      b.malformed = true;
      if (c == '#') b.unfollowed |= Bit(Unfollowed::Variables);
      else if (c == '[') b.unfollowed |= Bit(Unfollowed::Expressions);
      else if (c == '@' || c == '^') b.unfollowed |= Bit(Unfollowed::Polar);
      ++at;
      continue;
    }
    const char letter = char(c & ~0x20);
    ++at;
    while (at < s.size() && IsBlank(s[at])) ++at;
    double v = 0;
    if (!ReadNumber(s, at, v)) {
      // A letter without its number: the line is not a block a controller
      // runs ("O<name> call" names a subroutine).
      b.malformed = true;
      if (letter == 'O') b.oWord = true;
      continue;
    }
    switch (letter) {
      case 'G': TakeG(b, v); break;
      case 'X': Take(b.x, v); break;
      case 'Y': Take(b.y, v); break;
      case 'Z': Take(b.z, v); break;
      case 'I': Take(b.i, v); break;
      case 'J': Take(b.j, v); break;
      case 'R': Take(b.r, v); break;
      case 'L':
        Take(b.l, v);
        b.rare = true;
        break;
      case 'K': Take(b.k, v); break;
      case 'O': b.oWord = true; break;
      case 'M':
        if (v == 98 || v == 99) b.unfollowed |= Bit(Unfollowed::Subroutines);
        break;
      default: break;  // N, F, S, T, P, A ...: no part in the geometry
    }
  }
  if (b.malformed) {
    // "O100 sub", "O100 while [...]": an O-word with a keyword. A line
    // that is no block for any other reason the reader names is unreadable.
    if (b.oWord) b.unfollowed |= Bit(Unfollowed::Subroutines);
    if (b.unfollowed == 0) b.unfollowed = Bit(Unfollowed::Unreadable);
  }
  return b;
}

// ---- the records

// A value that rounds into the int32 range.
bool Fits(double v) { return v > -2147483648.5 && v < 2147483647.5; }

struct Point2 {
  double x = 0, y = 0;
};

struct RecordKey {
  std::array<int32_t, 10> f;
  bool operator==(const RecordKey&) const = default;
};

RecordKey KeyOf(const DrawingObject& o) {
  return {{o.X1, o.Y1, o.X2, o.Y2, o.X3, o.Y3, o.Radius, o.StartAngle, o.EndAngle, o.Type}};
}

uint64_t HashOf(const RecordKey& k) {
  uint64_t h = 0;
  for (int32_t v : k.f) {
    h = (h ^ uint32_t(v)) * 0x9e3779b97f4a7c15ull;
    h ^= h >> 32;
  }
  return h;
}

// Headings in degrees, in (-180, 180].
double Heading(double dx, double dy) {
  const double a = std::atan2(dy, dx) * DegreesPerRadian;
  return a <= -180.0 ? 180.0 : a;
}

class Reader {
 public:
  Reader(const GCodeImportSettings& s, GCodeImport& out) : s_(s), out_(out) {}

  void Run(std::string_view program) {
    const size_t count = CountProgramLines(program);
    out_.Marks.assign(count, LineMark::Nothing);
    // At most one object a line: the records never move once read.
    const size_t most = std::min(count, size_t(std::max<int32_t>(s_.MaxObjects, 0)));
    out_.Objects.reserve(most);
    out_.Routs.reserve(most);
    ReserveIndex(most);
    ProgramLines lines(program);
    std::string_view line;
    for (size_t n = 0; lines.Next(line); ++n) {
      // A comment left open ends with its line, as controls read it.
      bool inComment = false;
      Block b = ScanLine(line, inComment);
      if (!b.malformed && !Apply(b, out_.Marks[n])) {
        out_.Full = true;
        out_.FullAtLine = n;
        out_.Marks[n] = LineMark::Nothing;
        return;
      }
      if (b.unfollowed != 0) Note(b.unfollowed, n);
    }
  }

 private:
  double Scale() const { return millimetres_ ? UnitsPerMm : UnitsPerInch; }

  // Counts the kinds of line n; a line that made nothing is an unread line.
  void Note(unsigned kinds, size_t n) {
    for (unsigned k = kinds; k != 0; k &= k - 1) {
      UnfollowedLines& c = out_.NotFollowed[size_t(std::countr_zero(k))];
      if (c.Lines++ == 0) c.FirstLine = n + 1;
    }
    if (out_.Marks[n] == LineMark::Nothing) out_.UnreadLines.push_back(n);
  }

  // What the reader does not follow of the modal state and the origins a
  // line sets; the line is read as if they were not there.
  void NoteStateNotFollowed(Block& b) {
    if (b.polar >= 0) polar_ = b.polar == 16;
    // Polar coordinates are read as X and Y; a Z move alone is what it says.
    if (b.polar == 16 || (polar_ && (b.x.given || b.y.given))) b.unfollowed |= Bit(Unfollowed::Polar);
    if (b.workSystem >= 0) {
      // The first system chosen before any move is where the drawing lies.
      if (b.workSystem != workSystem_ && moved_) b.unfollowed |= Bit(Unfollowed::CoordinateOffsets);
      workSystem_ = b.workSystem;
    }
    if (b.origin >= 0 && b.AnyAxis() && ShiftsOrigin(b)) b.unfollowed |= Bit(Unfollowed::CoordinateOffsets);
    if (b.l.given && b.origin != 10 && b.l.value != 1) b.unfollowed |= Bit(Unfollowed::RepeatCounts);
  }

  // G92 (and G10 L20) name the current position: harmless when they name
  // the one the reader holds. G52 shifts by its words; G10 L2 sets a work
  // system's origin.
  bool ShiftsOrigin(const Block& b) const {
    auto names = [&](const Word& w, double current) {
      return w.given && RoundHalfAway(std::clamp(w.value * Scale(), -2e9, 2e9)) != RoundHalfAway(current);
    };
    auto shifts = [](const Word& w) { return w.given && w.value != 0; };
    switch (b.origin) {
      case 92: return names(b.x, x_) || names(b.y, y_) || names(b.z, z_);
      case 52: return shifts(b.x) || shifts(b.y) || shifts(b.z);
      default:
        if (!b.l.given) return false;
        if (b.l.value == 20) return names(b.x, x_) || names(b.y, y_) || names(b.z, z_);
        return b.l.value == 2;
    }
  }

  // The target of the axis words: absolute or added to the current position.
  double Target(const Word& w, double current) const {
    if (!w.given) return current;
    const double v = w.value * Scale();
    return absolute_ ? v : current + v;
  }

  // False only when the tables are full.
  bool Apply(Block& b, LineMark& mark) {
    if (b.units >= 0) millimetres_ = b.units == 21;
    if (b.distance >= 0) absolute_ = b.distance == 90;
    if (b.plane >= 0) plane_ = b.plane;
    if (b.retract >= 0) retractToR_ = b.retract == 99;
    // Rare words, and a rare state, checked at once on a line that has none.
    if (b.rare || polar_) NoteStateNotFollowed(b);
    // A motion ends a drilling cycle; a cycle ends the modal motion, and G80
    // leaves none until the next motion word.
    if (b.motion >= 0) motion_ = b.motion, cycle_ = false;
    if (b.cycle == 80) cycle_ = false, motion_ = -1;
    else if (b.cycle > 0) StartCycle();
    if (b.axisOther) return true;
    if (cycle_) {
      if (b.k.given && b.k.value != 1) b.unfollowed |= Bit(Unfollowed::RepeatCounts);
      return Drill(b, mark);
    }
    const bool arcWords = b.i.given || b.j.given || b.r.given;
    if (motion_ < 0 || !(b.AnyAxis() || (motion_ >= 2 && arcWords))) return true;
    const double tx = Target(b.x, x_), ty = Target(b.y, y_), tz = Target(b.z, z_);
    if (!Fits(tx) || !Fits(ty) || !Fits(tz)) return OutOfRange(b);
    moved_ = true;
    switch (motion_) {
      case 0:
        x_ = tx, y_ = ty, z_ = tz;
        lastRapidZ_ = z_;
        return true;
      case 1: return Straight(tx, ty, tz, mark);
      default:
        if (plane_ != 17) {
          // An arc in another plane: the tool ends at the block's end, no object.
          b.unfollowed |= Bit(Unfollowed::OtherPlaneArcs);
          x_ = tx, y_ = ty, z_ = tz;
          return true;
        }
        return Arc(b, tx, ty, tz, motion_ == 2, mark);
    }
  }

  // A block left out: its numbers lie past what a drawing holds, or no arc
  // can be made of it. The tool stays where it was.
  static bool OutOfRange(Block& b) {
    b.unfollowed |= Bit(Unfollowed::OutOfRange);
    return true;
  }
  static bool NoArc(Block& b) {
    b.unfollowed |= Bit(Unfollowed::ArcsWithoutCircle);
    return true;
  }

  void FixReference() {
    if (referenceSet_) return;
    referenceZ_ = lastRapidZ_;
    referenceSet_ = true;
  }

  bool Straight(double tx, double ty, double tz, LineMark& mark) {
    const bool movesXY = std::fabs(tx - x_) > 1e-9 || std::fabs(ty - y_) > 1e-9;
    const Point2 from{x_, y_};
    x_ = tx, y_ = ty, z_ = tz;
    if (!movesXY) return true;  // a plunge or a retract: the depth of what follows
    FixReference();
    DrawingObject o = BlankRecord;
    o.Type = Line;
    o.X1 = RoundHalfAway(from.x), o.Y1 = RoundHalfAway(from.y);
    o.X2 = RoundHalfAway(x_), o.Y2 = RoundHalfAway(y_);
    if (o.X1 == o.X2 && o.Y1 == o.Y2) return true;  // shorter than a machine unit
    return Add(o, o, LineMark::Linear, mark);
  }

  // The centre of an R arc from the current point to (tx, ty): the shorter
  // way round for R > 0, the longer for R < 0. False when no circle of that
  // radius joins the two points.
  bool CentreFromRadius(double r, double tx, double ty, bool clockwise, Point2& centre) const {
    const double dx = tx - x_, dy = ty - y_, chord = std::hypot(dx, dy);
    const double radius = std::fabs(r);
    if (!(chord > 0.5) || !(radius > 0)) return false;
    const double half = chord / 2;
    double h2 = radius * radius - half * half;
    // A half circle written with a rounded radius.
    if (h2 < 0) {
      if (half - radius > 0.5) return false;
      h2 = 0;
    }
    double h = std::sqrt(h2);
    if (clockwise == (r > 0)) h = -h;  // left of the chord turns counter-clockwise the short way
    centre = {x_ + dx / 2 - h * dy / chord, y_ + dy / 2 + h * dx / chord};
    return true;
  }

  bool Arc(Block& b, double tx, double ty, double tz, bool clockwise, LineMark& mark) {
    Point2 centre;
    if (b.i.given || b.j.given) {
      const double i = b.i.given ? b.i.value * Scale() : 0, j = b.j.given ? b.j.value * Scale() : 0;
      if (std::fabs(i) <= 1e-9 && std::fabs(j) <= 1e-9) return NoArc(b);
      centre = {x_ + i, y_ + j};
    } else if (b.r.given) {
      if (!CentreFromRadius(b.r.value * Scale(), tx, ty, clockwise, centre)) return NoArc(b);
    } else {
      return NoArc(b);
    }
    const double r = std::hypot(x_ - centre.x, y_ - centre.y);
    // A move that ends where it starts (within half a machine unit) goes
    // once round: a full circle, the end angle a whole turn from the start.
    const bool full = (tx - x_) * (tx - x_) + (ty - y_) * (ty - y_) < 0.25;
    const double toEnd = std::hypot(tx - centre.x, ty - centre.y);
    // An end at the centre has no heading: no arc can be made of it.
    if (!full && !(toEnd > 1e-6)) return NoArc(b);
    double s = Heading(x_ - centre.x, y_ - centre.y), e = full ? s : Heading(tx - centre.x, ty - centre.y);
    if (clockwise) {
      if (e >= s) {
        if (e >= 0) e -= 360;
        else if (s <= 0) s += 360;
      }
    } else if (e <= s) {
      if (e <= 0) e += 360;
      else if (s >= 0) s -= 360;
    }
    // The arc ends at the programmed end when that lies on its circle (as
    // written to a few decimals), so the next move starts where it ends.
    // An end off the circle is not met: the arc ends on its circle at the
    // end's heading, and the next move starts from the programmed end.
    const bool onCircle = full || std::fabs(toEnd - r) <= std::max(2.0, r * 1e-3);
    Point2 end{tx, ty};
    if (!onCircle) end = {centre.x + r * std::cos(e / DegreesPerRadian), centre.y + r * std::sin(e / DegreesPerRadian)};
    if (!Fits(centre.x) || !Fits(centre.y) || !Fits(r) || !Fits(end.x) || !Fits(end.y)) return OutOfRange(b);
    const int32_t radius = RoundHalfAway(r);
    if (radius == 0) return NoArc(b);
    if (!onCircle) b.unfollowed |= Bit(Unfollowed::ArcEndsOffCircle);

    DrawingObject o = BlankRecord;
    o.Type = Circle;
    o.X3 = RoundHalfAway(centre.x), o.Y3 = RoundHalfAway(centre.y);
    o.Radius = radius;
    const int32_t start = RoundHalfAway(s * 3600), finish = RoundHalfAway(e * 3600);
    const int32_t sx = RoundHalfAway(x_), sy = RoundHalfAway(y_);
    const int32_t ex = full ? sx : RoundHalfAway(end.x), ey = full ? sy : RoundHalfAway(end.y);
    // The stored arc runs counter-clockwise from its start angle to its end
    // angle; the rout element runs the way the program cut it.
    DrawingObject rout = o;
    rout.X1 = sx, rout.Y1 = sy, rout.X2 = ex, rout.Y2 = ey;
    rout.StartAngle = start, rout.EndAngle = finish;
    if (clockwise) {
      o.X1 = ex, o.Y1 = ey, o.X2 = sx, o.Y2 = sy;
      o.StartAngle = finish, o.EndAngle = start;
    } else {
      o = rout;
    }
    x_ = tx, y_ = ty, z_ = tz;
    FixReference();
    return Add(o, rout, clockwise ? LineMark::ArcClockwise : LineMark::ArcCounterClockwise, mark);
  }

  // A cycle met while none runs starts from the tool's height: its R and Z
  // are asked for again, and G98 returns there.
  void StartCycle() {
    if (!cycle_) {
      cycleStartZ_ = z_;
      haveR_ = haveZ_ = false;
    }
    cycle_ = true;
    motion_ = -1;
  }

  // One hole of a drilling cycle: rapid to X and Y, down to R, feed to Z,
  // back to R (G99) or to the height the cycle started at (G98). Z and R
  // stay for the following holes; incremental, R counts from the starting
  // height and Z from R.
  bool Drill(Block& b, LineMark& mark) {
    if (!(b.AnyAxis() || b.r.given)) return true;
    const double tx = Target(b.x, x_), ty = Target(b.y, y_);
    double r = cycleR_, bottom = cycleZ_;
    if (b.r.given) r = b.r.value * Scale() + (absolute_ ? 0 : cycleStartZ_);
    else if (!haveR_) r = z_;
    if (b.z.given) bottom = b.z.value * Scale() + (absolute_ ? 0 : r);
    if (!Fits(tx) || !Fits(ty) || !Fits(r) || !Fits(bottom)) return OutOfRange(b);
    moved_ = true;
    cycleR_ = r, haveR_ = true;
    if (b.z.given) cycleZ_ = bottom, haveZ_ = true;
    x_ = tx, y_ = ty;
    if (!haveZ_) return true;  // no depth yet: the control has no hole to drill
    FixReference();
    DrawingObject o = BlankRecord;
    o.Type = Point;
    o.X1 = o.X2 = RoundHalfAway(x_);
    o.Y1 = o.Y2 = RoundHalfAway(y_);
    z_ = cycleZ_;  // the depth of the hole
    const bool added = Add(o, o, LineMark::Hole, mark);
    z_ = retractToR_ ? cycleR_ : std::max(cycleStartZ_, cycleR_);
    lastRapidZ_ = z_;
    return added;
  }

  // Depth from the reference, then the object once: a second, deeper cut of
  // the same object deepens the first.
  bool Add(DrawingObject o, DrawingObject rout, LineMark made, LineMark& mark) {
    const double depth = std::fabs(z_ - referenceZ_) / UnitsPerCm;
    const RecordKey key = KeyOf(o);
    const size_t found = Find(key);
    if (found != kNone) {
      DrawingObject& first = out_.Objects[found];
      if (depth > first.Depth) first.Depth = out_.Routs[found].Depth = depth;
      mark = LineMark(-int(made));
      // A program cut in passes repeats its objects in the order it first
      // cut them.
      expected_ = found + 1;
      return true;
    }
    if (out_.Objects.size() >= size_t(std::max<int32_t>(s_.MaxObjects, 0))) return false;
    o.DrillDiameter = rout.DrillDiameter = s_.DrillDiameter;
    o.Depth = rout.Depth = depth;
    Insert(key, out_.Objects.size());
    out_.Objects.push_back(o);
    out_.Routs.push_back(rout);
    mark = made;
    return true;
  }

  // ---- the index of the objects read, by everything but their depth

  static constexpr size_t kNone = ~size_t(0);

  // Room for `objects` entries at most half full.
  void ReserveIndex(size_t objects) {
    const size_t slots = std::bit_ceil(std::max<size_t>(objects * 2, 16));
    slots_.assign(slots, 0);
    slotMask_ = slots - 1;
  }

  // The object with this key, or kNone. The object after the last one found
  // again is tried first: then a later pass over the same contour reads the
  // objects in order instead of looking each up at random in the index.
  size_t Find(const RecordKey& key) const {
    if (expected_ < out_.Objects.size() && KeyOf(out_.Objects[expected_]) == key) return expected_;
    const uint64_t hash = HashOf(key);
    const uint32_t tag = uint32_t(hash >> 32);
    for (size_t at = size_t(hash) & slotMask_;; at = (at + 1) & slotMask_) {
      const uint64_t slot = slots_[at];
      if (slot == 0) return kNone;
      const size_t k = size_t(uint32_t(slot)) - 1;
      if (uint32_t(slot >> 32) == tag && KeyOf(out_.Objects[k]) == key) return k;
    }
  }

  // A slot holds the upper half of the key's hash (to pass over most other
  // keys without reading their objects) and the object's index + 1; 0 is free.
  void Insert(const RecordKey& key, size_t k) {
    const uint64_t hash = HashOf(key);
    size_t at = size_t(hash) & slotMask_;
    while (slots_[at] != 0) at = (at + 1) & slotMask_;
    slots_[at] = (uint64_t(uint32_t(hash >> 32)) << 32) | uint64_t(k + 1);
  }

  const GCodeImportSettings& s_;
  GCodeImport& out_;
  std::vector<uint64_t> slots_;
  size_t slotMask_ = 0;
  size_t expected_ = kNone;
  // Controls start in absolute mode (G90) and millimetres.
  bool absolute_ = true, millimetres_ = true;
  int motion_ = -1, plane_ = 17;
  // What the reader does not follow but keeps track of, to count it.
  bool polar_ = false, moved_ = false;
  int workSystem_ = 540;
  bool cycle_ = false, retractToR_ = false, haveR_ = false, haveZ_ = false;
  double cycleStartZ_ = 0, cycleR_ = 0, cycleZ_ = 0;
  double x_ = 0, y_ = 0, z_ = 0, lastRapidZ_ = 0;
  double referenceZ_ = 0;
  bool referenceSet_ = false;
};

constexpr const char* Prefix(LineMark m) {
  switch (m) {
    case LineMark::Linear: return "LINEAR  ";
    case LineMark::ArcClockwise: return "ARC CW  ";
    case LineMark::ArcCounterClockwise: return "ARC CCW ";
    case LineMark::DuplicateLinear: return "****LIN ";
    case LineMark::DuplicateArcClockwise: return "****ACW ";
    case LineMark::DuplicateArcCounterClockwise: return "***ACCW ";
    case LineMark::Hole: return "POINT   ";
    case LineMark::DuplicateHole: return "****PNT ";
    case LineMark::Nothing: break;
  }
  return "------- ";
}

// Marks a line that holds what the reader does not follow and made nothing,
// apart from a comment or a line that had nothing to make.
constexpr const char* kUnreadPrefix = "UNREAD  ";

}  // namespace

namespace {
// The first '\n' or '\r' at or after `p`, or `end`; sixteen characters a step
// where the processor can compare them at once.
const char* LineEnd(const char* p, const char* end) {
#if defined(__SSE2__)
  const __m128i newLine = _mm_set1_epi8('\n'), carriageReturn = _mm_set1_epi8('\r');
  for (; end - p >= 16; p += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const int ends =
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, newLine), _mm_cmpeq_epi8(chunk, carriageReturn)));
    if (ends != 0) return p + std::countr_zero(unsigned(ends));
  }
#endif
  while (p < end && *p != '\n' && *p != '\r') ++p;
  return p;
}
}  // namespace

bool ProgramLines::Next(std::string_view& line) {
  if (rest_.empty()) return false;
  const size_t end = size_t(LineEnd(rest_.data(), rest_.data() + rest_.size()) - rest_.data());
  if (end == rest_.size()) {
    line = rest_;
    rest_ = {};
    return true;
  }
  line = rest_.substr(0, end);
  size_t next = end + 1;
  if (rest_[end] == '\r' && next < rest_.size() && rest_[next] == '\n') ++next;
  rest_.remove_prefix(next);
  return true;
}

size_t CountProgramLines(std::string_view program) {
  ProgramLines lines(program);
  std::string_view line;
  size_t n = 0;
  while (lines.Next(line)) ++n;
  return n;
}

GCodeImport ReadGCodeProgram(std::string_view program, const GCodeImportSettings& settings) {
  GCodeImport out;
  Reader(settings, out).Run(program);
  return out;
}

std::string GCodeImportReport(std::string_view programPath, std::string_view program, const GCodeImport& read) {
  std::string out = ProductTitle + " Report for Imported G-Code file :\n";
  out += programPath;
  out +=
      "\n\nA marking is placed before each g-code line. The meaning of the marking is as follow:\n\n"
      "------   =  This g-code block do not translate into a construction element.\n"
      "LINEAR   =  This linear interpolation g-code block translates into a linear construction element.\n"
      "ARC CW   =  This clock wise interpolation g-code block translates into an arc construction element.\n"
      "ARC CCW  =  This counter clock wise interpolation g-code block translates into an arc construction "
      "element.\n"
      "****LIN  =  This duplicate linear interpolation g-code block do not translate into a construction element.\n"
      "****ACW  =  This duplicate clock wise interpolation g-code block do not translate into a construction "
      "element.\n"
      "***ACCW  =  This duplicate counter clock wise interpolation g-code block do not translate into a "
      "construction element.\n";
  // The drilling marks are explained where the program drills.
  if (std::any_of(read.Marks.begin(), read.Marks.end(),
                  [](LineMark m) { return m == LineMark::Hole || m == LineMark::DuplicateHole; }))
    out +=
        "POINT    =  This drilling cycle g-code block translates into a point construction element.\n"
        "****PNT  =  This duplicate drilling cycle g-code block do not translate into a construction element.\n";
  // So is the mark of the lines not followed, where the program has some.
  if (!read.UnreadLines.empty())
    out +=
        "UNREAD   =  This g-code block holds what the import does not follow; it does not translate into a "
        "construction element.\n";
  out += "\n";
  out.reserve(out.size() + program.size() + read.Marks.size() * 9);
  ProgramLines lines(program);
  std::string_view line;
  auto unread = read.UnreadLines.begin();
  for (size_t n = 0; lines.Next(line); ++n) {
    const bool isUnread = unread != read.UnreadLines.end() && *unread == n;
    if (isUnread) ++unread;
    out += isUnread ? kUnreadPrefix : Prefix(n < read.Marks.size() ? read.Marks[n] : LineMark::Nothing);
    // The report is a text: control characters of a binary file show as '?'.
    for (char c : line) out += (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f ? '?' : c;
    out += '\n';
  }
  return out;
}

}  // namespace cam
