// Reading a G-code program into objects and routs: the word scanner of one
// line, the machine state it drives, the line and arc records it builds, the
// duplicate test, and the report of what became of every line.
#include "cam/core/gcode_reader.h"

#include "cam/core/gcode_words.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "model/core/convcl.h"

namespace cam {

namespace {

constexpr double UnitsPerInch = 14400.0;
constexpr double UnitsPerMm = UnitsPerInch / 25.4;
constexpr double UnitsPerCm = UnitsPerInch / 2.54;
constexpr double Pi = 3.14159265359;
constexpr double DegreesPerRadian = 180.0 / Pi;

using gcode::Block;
using gcode::LineKind;
using gcode::Word;

// The kinds of Unfollowed as bits of one mask.
constexpr unsigned Bit(Unfollowed kind) { return 1u << unsigned(kind); }
static_assert(UnfollowedKindCount <= 32, "the kinds of a line fit one mask");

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
      // A program saved with a byte-order mark reads as one without.
      if (n == 0 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
      Block b = gcode::ScanLine(line, size_t(program.data() + program.size() - (line.data() + line.size())));
      if (out_.EndLine != GCodeImport::NoEnd) {
        AfterEnd(b, n);
        continue;
      }
      unsigned kinds = 0;
      switch (b.kind) {
        case LineKind::ProgramMark:
          // The first '%' opens the program, the second one ends it.
          if (++programMarks_ == 2) out_.EndLine = n;
          continue;
        case LineKind::TooLong: kinds = Bit(Unfollowed::TooLong); break;
        case LineKind::Unreadable: kinds = Bit(Unfollowed::Unreadable); break;
        case LineKind::Construct:
          // The brackets and variables of a loop's condition belong to the loop.
          if (b.subroutines) kinds = Bit(Unfollowed::Subroutines);
          else {
            if (b.variables) kinds |= Bit(Unfollowed::Variables);
            if (b.expressions) kinds |= Bit(Unfollowed::Expressions);
            if (b.polarWords) kinds |= Bit(Unfollowed::Polar);
          }
          break;
        case LineKind::Block:
          if (!Apply(b, out_.Marks[n], kinds, n)) {
            out_.Full = true;
            out_.FullAtLine = n;
            out_.Marks[n] = LineMark::Nothing;
            Finish();
            return;
          }
          // The letters of a code named by the word, or of a cycle named by
          // its kind, are its own: the code is named, not each of them.
          for (const std::string& word : b.unknown)
            if (word.size() > 1 || !(b.otherCycle || b.unknownG || b.unknownM)) NameWord(word, n);
          if (b.end) out_.EndLine = n;
          break;
      }
      if (kinds != 0) Note(kinds, n);
    }
    Finish();
  }

 private:
  double Scale() const { return millimetres_ ? UnitsPerMm : UnitsPerInch; }

  // A line after the end of the program is not read; the report marks those
  // that hold words, and the box tells when any of them would move the tool.
  void AfterEnd(const Block& b, size_t n) {
    if (b.kind == LineKind::ProgramMark || (b.kind == LineKind::Block && !b.anyWord)) return;
    out_.AfterEnd.push_back(n);
    if (b.kind == LineKind::Block && (b.motion >= 0 || b.cycle > 0 || b.AnyAxis())) out_.MovesAfterEnd = true;
  }

  // Counts the kinds of line n; a line that made nothing is an unread line.
  void Note(unsigned kinds, size_t n) {
    for (unsigned k = kinds; k != 0; k &= k - 1) {
      UnfollowedLines& c = out_.NotFollowed[size_t(std::countr_zero(k))];
      if (c.Lines++ == 0) c.FirstLine = n + 1;
    }
    Unread(n);
  }

  void Unread(size_t n) {
    if (out_.Marks[n] == LineMark::Nothing) out_.UnreadLines.push_back(n);
  }

  // Counts a word the reader does not follow on line n, once a line.
  void NameWord(const std::string& word, size_t n) {
    auto [at, added] = wordIndex_.try_emplace(word, out_.Words.size());
    if (added) out_.Words.push_back({word, 0, n + 1});
    UnfollowedWord& w = out_.Words[at->second];
    ++w.Lines;
    w.FirstLine = std::min(w.FirstLine, n + 1);
    Unread(n);
  }

  // Words named after the line they stand on (a G28 once a cut starts from
  // where it left the tool) come in out of order: the lists are put in order.
  // A line named before its move was made is no unread line when it made an
  // object.
  void Finish() {
    std::vector<size_t>& unread = out_.UnreadLines;
    std::sort(unread.begin(), unread.end());
    unread.erase(std::unique(unread.begin(), unread.end()), unread.end());
    std::erase_if(unread, [&](size_t n) { return out_.Marks[n] != LineMark::Nothing; });
    std::stable_sort(out_.Words.begin(), out_.Words.end(),
                     [](const UnfollowedWord& a, const UnfollowedWord& b) { return a.FirstLine < b.FirstLine; });
  }

  // ---- where the control has put the tool without saying where

  // A word whose effect the drawing cannot place: it is named once, when a
  // cut depends on it.
  struct Deferred {
    std::string word;
    size_t line;
    bool named;
  };
  enum Axis { AxisX, AxisY, AxisZ };

  int Defer(const char* word, size_t n) {
    deferred_.push_back({word, n, false});
    return int(deferred_.size()) - 1;
  }

  void NameDeferred(int at) {
    if (at < 0) return;
    Deferred& d = deferred_[size_t(at)];
    if (d.named) return;
    d.named = true;
    NameWord(d.word, d.line);
  }

  // G28 and G30 go to a home the program does not give, G53 moves in the
  // machine's coordinates, and M6 takes the spindle to where the machine
  // changes tools (up in Z on a mill, to a rack on many routers): the axes
  // they move are at a place the drawing cannot know until a move names them
  // in absolute mode again. Such a move is named once a cut starts from that
  // place.
  void Unplace(const Block& b, const char* word, size_t n) {
    // G28 alone sends every axis home; M6 may move any.
    const bool all = b.toolChange || (!b.AnyAxis() && b.home >= 0);
    const int at = Defer(word, n);
    if (all || b.x.given) unknownBy_[AxisX] = at;
    if (all || b.y.given) unknownBy_[AxisY] = at;
    if (all || b.z.given) unknownBy_[AxisZ] = at;
  }

  // An axis word in absolute mode names the axis again.
  void Place(const Block& b) {
    if (!absolute_) return;
    if (b.x.given) unknownBy_[AxisX] = -1;
    if (b.y.given) unknownBy_[AxisY] = -1;
    if (b.z.given) unknownBy_[AxisZ] = -1;
  }

  // A cut that starts or runs where the tool's place is not known.
  void Rely(std::initializer_list<Axis> axes) {
    if (unknownBy_[AxisX] < 0 && unknownBy_[AxisY] < 0 && unknownBy_[AxisZ] < 0) return;  // as nearly always
    for (Axis a : axes) NameDeferred(unknownBy_[a]);
  }

  // A move has given these axes a place.
  void Moved(const Block& b) {
    moved_ = true;
    told_[AxisX] |= b.x.given;
    told_[AxisY] |= b.y.given;
    told_[AxisZ] |= b.z.given;
  }

  // ---- the frame the words are read in

  // A program's words are read in a frame: the work system, moved by the
  // offset of G92, with Z the tip of the tool (G43) or the spindle's end
  // (G49). The reader keeps each axis's frame as an anchor and an offset: the
  // word w stands for the place w + offset of the anchor, and the tool's
  // position is kept as a place of the anchor. Frames of one anchor lie at
  // distances the reader knows; frames of two anchors lie apart by a distance
  // the program does not give, so cuts made in both cannot be drawn together.
  struct AxisFrame {
    int anchor = 0;
    double offset = 0;
    bool operator==(const AxisFrame&) const = default;
  };

  // The first cut or hole fixes the frame of the drawing: its coordinates
  // are the words of the frame in force then. A later cut or hole made in a
  // frame at an unknown distance from it names the word that took the
  // program there. A cut made before any G20 or G21 is read in millimetres,
  // which the box says.
  void Drawn(size_t n) {
    if (!drawingFixed_) {
      drawingFixed_ = true;
      for (int a = AxisX; a <= AxisZ; ++a) drawingAnchor_[a] = current_[a].anchor, drawOffset_[a] = current_[a].offset;
      drawingTip_ = tipZ_;
    }
    for (int a = AxisX; a <= AxisZ; ++a)
      if (current_[a].anchor != drawingAnchor_[a]) NameDeferred(frameBy_[a]);
    if (drawingTip_ != tipZ_) NameDeferred(lengthBy_);
    if (!unitsGiven_ && out_.MillimetresAssumedAt == 0) out_.MillimetresAssumedAt = n + 1;
  }

  // A place of an anchor in the drawing's coordinates (the frame in force now
  // until the first cut or hole fixes them).
  double DrawOffset(Axis a) const { return drawingFixed_ ? drawOffset_[a] : current_[a].offset; }
  double InDrawing(double at, Axis a) const { return at - DrawOffset(a); }
  int32_t DrawnAt(double at, Axis a) const { return RoundHalfAway(InDrawing(at, a)); }

  // G92 names where the tool stands, and so moves the frame the words are
  // read in:
  // - on an axis no move has moved since the start, the tool stands where
  //   the program started: the drawing takes that frame, and the work
  //   system's origin lies at a distance the program does not give;
  // - on an axis whose place the reader knows, the frame moves by the
  //   difference, as the control's does;
  // - on an axis G28, G53, M6 or a change of frame has left where the
  //   reader cannot know, the new frame lies at a distance from every other
  //   that the program does not give: an anchor of its own.
  void NameOrigin(const Block& b, unsigned& kinds, size_t n) {
    const Word* words[3] = {&b.x, &b.y, &b.z};
    double* at[3] = {&x_, &y_, &z_};
    const double scales[3] = {XScale(), Scale(), Scale()};
    int by = -1;
    for (int a = AxisX; a <= AxisZ; ++a) {
      if (!words[a]->given) continue;
      const double v = words[a]->value * scales[a];
      if (!Fits(v)) {
        kinds |= Bit(Unfollowed::OutOfRange);
        continue;
      }
      EndPlunge();
      if (unknownBy_[a] >= 0) {
        if (by < 0) by = Defer("G92", n);
        current_[a] = {anchors_++, 0};
        frameBy_[a] = by;
        *at[a] = v;
        unknownBy_[a] = -1;
        if (a == AxisZ) lastRapidZ_ = z_;
      } else {
        if (!told_[a]) work_[a] = {anchors_++, 0};
        current_[a].offset = *at[a] - v;
      }
      told_[a] = true;
      stored_[a] = current_[a];
    }
  }

  // G92.1 clears the offset of G92, G92.2 suspends it, G92.3 brings back the
  // last one G92 set: while no offset is in force the first two change
  // nothing. Within one anchor the frame moves and the tool stays where it
  // is; into another anchor, the tool's place is unknown until a word names
  // it again.
  void OriginOffsets(int code, size_t n) {
    const char* word = code == 921 ? "G92.1" : code == 922 ? "G92.2" : "G92.3";
    int by = -1;
    for (int a = AxisX; a <= AxisZ; ++a) {
      const AxisFrame to = code == 923 ? stored_[a] : work_[a];
      if (code == 921) stored_[a] = work_[a];
      if (to == current_[a]) continue;
      EndPlunge();
      if (to.anchor != current_[a].anchor) {
        if (by < 0) by = Defer(word, n);
        unknownBy_[a] = frameBy_[a] = by;
      }
      current_[a] = to;
    }
  }

  // G43 reads Z as the tip of the tool, G49 as the spindle's end: a tool's
  // length apart, which the program does not give. With G43 every tool's Z
  // is its tip whatever its H, which holds that tool's length, so every tool
  // cuts in one frame.
  void ToolLength(int code, size_t n) {
    const bool tip = code == 43;
    if (tip == tipZ_) return;
    EndPlunge();
    tipZ_ = tip;
    lengthBy_ = unknownBy_[AxisZ] = Defer(tip ? "G43" : "G49", n);
  }

  // A work system is its code and, for G54.1, its P too: G54.1 P1 and
  // G54.1 P2 are two systems.
  static int64_t SystemOf(const Block& b) {
    if (b.workSystem != 541) return b.workSystem;
    const int64_t p = b.p.given && b.p.value >= 0 && b.p.value < 1e6 ? std::llround(b.p.value) : -1;
    return 541 * int64_t(10000000) + p;
  }

  // The letters of a code named by the word, or of a cycle named by its
  // kind, belong to that code: they are not counted under another kind.
  static bool OwnLetters(const Block& b) { return b.unknownG || b.unknownM || b.otherCycle; }

  // What the reader does not follow of the modal state and the origins a
  // line sets; the line is read as if they were not there.
  void NoteStateNotFollowed(Block& b, unsigned& kinds) {
    if (b.polar >= 0) polar_ = b.polar == 16;
    // Polar coordinates are read as X and Y; a Z move alone is what it says.
    if (b.polar == 16 || (polar_ && (b.x.given || b.y.given))) kinds |= Bit(Unfollowed::Polar);
    if (b.workSystem >= 0) {
      // The first system chosen before any move is where the drawing lies.
      const int64_t system = SystemOf(b);
      if (system != workSystem_ && moved_) kinds |= Bit(Unfollowed::CoordinateOffsets);
      workSystem_ = system;
    }
    if (b.origin >= 0 && b.origin != 92 && b.AnyAxis() && ShiftsOrigin(b)) kinds |= Bit(Unfollowed::CoordinateOffsets);
    if (b.l.given && b.origin != 10 && b.l.value != 1 && !OwnLetters(b)) kinds |= Bit(Unfollowed::RepeatCounts);
  }

  // G10 L20 names the current position: harmless when it names the one the
  // reader holds. G52 shifts by its words; G10 L2 sets a work system's
  // origin, which before the first move is where the drawing lies.
  bool ShiftsOrigin(const Block& b) const {
    auto names = [&](const Word& w, double current, Axis a, double scale) {
      return w.given && RoundHalfAway(std::clamp(w.value * scale, -2e9, 2e9)) !=
                            RoundHalfAway(std::clamp(current - current_[a].offset, -2e9, 2e9));
    };
    auto namesAny = [&] {
      return names(b.x, x_, AxisX, XScale()) || names(b.y, y_, AxisY, Scale()) || names(b.z, z_, AxisZ, Scale());
    };
    auto shifts = [](const Word& w) { return w.given && w.value != 0; };
    if (b.origin == 52) return shifts(b.x) || shifts(b.y) || shifts(b.z);
    if (!b.l.given || !moved_) return false;
    if (b.l.value == 20) return namesAny();
    return b.l.value == 2;
  }

  // X is a diameter after G7: the tool moves half of it.
  double XScale() const { return diameter_ ? Scale() / 2 : Scale(); }

  // The target of the axis words: absolute in the frame, or added to the
  // current position.
  double Target(const Word& w, double current, double scale, Axis a) const {
    if (!w.given) return current;
    const double v = w.value * scale;
    return absolute_ ? v + current_[a].offset : current + v;
  }

  // Names I, J, K, R, P and Q where no code of the line and no motion in
  // force takes them.
  void NameUnusedLetters(const Block& b, bool arc, size_t n) {
    if (!(b.i.given || b.j.given || b.k.given || b.r.given || b.p.given || b.q.given)) return;
    if (b.unknownM) return;  // its parameters are its own
    const bool tables = b.origin == 10;  // G10 sets tables of offsets by many letters
    auto name = [&](const Word& w, const char* letter, bool used) {
      if (w.given && !used) NameWord(letter, n);
    };
    name(b.i, "I", arc || tables);
    name(b.j, "J", arc || tables);
    // K on an arc is a centre word of another plane: the arc is named by its kind.
    name(b.k, "K", arc || cycle_ || tables);
    name(b.r, "R", arc || cycle_ || tables);
    name(b.p, "P", arc || cycle_ || tables || b.dwell || b.takesPQ);
    name(b.q, "Q", cycle_ || tables || b.takesPQ);
  }

  // False only when the tables are full.
  bool Apply(Block& b, LineMark& mark, unsigned& kinds, size_t n) {
    // A plain move in the modes in force, as most lines of a program are.
    if (!b.special && !polar_ && !cycle_) {
      if (b.motion >= 0) motion_ = b.motion;
      return Motion(b, mark, kinds, n);
    }
    if (b.units >= 0) millimetres_ = b.units == 21, unitsGiven_ = true;
    if (b.distance >= 0) absolute_ = b.distance == 90;
    if (b.arcCentres >= 0) absoluteCentres_ = b.arcCentres == 901;
    if (b.lathe >= 0) diameter_ = b.lathe == 7;
    if (b.plane >= 0) plane_ = b.plane;
    if (b.retract >= 0) retractToR_ = b.retract == 99;
    if (b.compensation) kinds |= Bit(Unfollowed::CutterCompensation);
    if (b.otherCycle) kinds |= Bit(Unfollowed::OtherCycles);
    // A letter given twice on the line of a code named by the word is that
    // code's; axis words on the line of an M code are still a move.
    const bool repeated = (b.repeatedAxis && !(b.unknownG || b.otherCycle)) || (b.repeatedLetter && !OwnLetters(b));
    if (b.motionWords > 1 || repeated) kinds |= Bit(Unfollowed::TwoOnOneLine);
    // Rare words, and a rare state, checked at once on a line that has none.
    if (b.polar >= 0 || b.workSystem >= 0 || b.origin >= 0 || b.l.given || polar_) NoteStateNotFollowed(b, kinds);
    if (b.originOffsets >= 0) OriginOffsets(b.originOffsets, n);
    if (b.toolLength >= 0) ToolLength(b.toolLength, n);
    const bool ok = Move(b, mark, kinds, n);
    // The tool is changed after the line's move.
    if (b.toolChange) {
      EndPlunge();
      Unplace(b, "M6", n);
    }
    return ok;
  }

  // The line's move, if it has one; false only when the tables are full.
  bool Move(Block& b, LineMark& mark, unsigned& kinds, size_t n) {
    // G80 ends a drilling cycle and leaves no motion, unless the line gives
    // one ("G80 G0 Z20": the rapid, then G0 in force); a motion ends a
    // cycle, and a cycle ends the modal motion.
    if (b.cycle == 80) cycle_ = false, motion_ = -1;
    if (b.motion >= 0) motion_ = b.motion, cycle_ = false;
    if (b.cycle > 0 && b.cycle != 80) StartCycle();

    // Lines whose axis words are no move: a dwell, an origin, a cycle the
    // reader does not follow, a code on no table (its words are its own).
    if (b.home >= 0 || b.machine) {
      // G28 Z or G30 Z alone after a plunge: the tool goes straight up, out
      // of the hole.
      if (plunge_.pending && b.home >= 0 && b.z.given && !b.x.given && !b.y.given && !HolePlunged()) return false;
      EndPlunge();
      // G53 G1: a cut in the machine's coordinates, which the drawing cannot place.
      if (b.machine && motion_ >= 1 && b.AnyAxis()) NameWord("G53", n);
      Unplace(b, b.machine ? "G53" : b.home == 28 ? "G28" : "G30", n);
      return true;
    }
    if (b.origin == 92) {
      NameOrigin(b, kinds, n);
      return true;
    }
    if (b.dwell || b.origin >= 0 || b.otherCycle || b.unknownG) {
      if (!b.otherCycle && !b.unknownG) NameUnusedLetters(b, false, n);
      return true;
    }
    if (cycle_) {
      if (b.k.given && b.k.value != 1 && !OwnLetters(b)) kinds |= Bit(Unfollowed::RepeatCounts);
      NameUnusedLetters(b, false, n);
      return Drill(b, kinds, mark, n);
    }
    return Motion(b, mark, kinds, n);
  }

  // The line's axis and centre words in the motion in force.
  bool Motion(Block& b, LineMark& mark, unsigned& kinds, size_t n) {
    const bool arcWords = b.i.given || b.j.given || b.r.given;
    const bool arc = motion_ >= 2 && (b.AnyAxis() || arcWords);
    NameUnusedLetters(b, arc, n);
    if (motion_ < 0) {
      if (b.AnyAxis()) kinds |= Bit(Unfollowed::AxisWordsWithoutMotion);
      return true;
    }
    if (!b.AnyAxis() && !arc) return true;
    const double tx = Target(b.x, x_, XScale(), AxisX), ty = Target(b.y, y_, Scale(), AxisY),
                 tz = Target(b.z, z_, Scale(), AxisZ);
    if (!Fits(tx) || !Fits(ty) || !Fits(tz) || !Fits(InDrawing(tx, AxisX)) || !Fits(InDrawing(ty, AxisY))) {
      kinds |= Bit(Unfollowed::OutOfRange);
      return true;
    }
    Moved(b);
    switch (motion_) {
      case 0:
        if (plunge_.pending) {
          // Straight up out of a plunge: a hole. Elsewhere: no hole.
          if (!SamePlace(tx, ty)) EndPlunge();
          else if (tz > z_ && !HolePlunged()) return false;
        }
        x_ = tx, y_ = ty, z_ = tz;
        lastRapidZ_ = z_;
        Place(b);
        return true;
      case 1: {
        const bool ok = Straight(tx, ty, tz, mark, n);
        Place(b);
        return ok;
      }
      default:
        EndPlunge();
        if (plane_ != 17) {
          // An arc in another plane: the tool ends at the block's end, no object.
          kinds |= Bit(Unfollowed::OtherPlaneArcs);
          x_ = tx, y_ = ty, z_ = tz;
          Place(b);
          return true;
        }
        if (b.p.given && b.p.value != 1) kinds |= Bit(Unfollowed::ArcTurns);
        const bool ok = Arc(b, kinds, tx, ty, tz, motion_ == 2, mark, n);
        Place(b);
        return ok;
    }
  }

  // A block left out: its numbers lie past what a drawing holds, or no arc
  // can be made of it. The tool stays where it was.
  static bool OutOfRange(unsigned& kinds) {
    kinds |= Bit(Unfollowed::OutOfRange);
    return true;
  }
  static bool NoArc(unsigned& kinds) {
    kinds |= Bit(Unfollowed::ArcsWithoutCircle);
    return true;
  }

  void FixReference() {
    if (referenceSet_) return;
    referenceZ_ = lastRapidZ_;
    referenceSet_ = true;
  }

  // ---- holes plunged by moves

  // A feed straight down, then a move straight up at the same place with no
  // cut between them, drills a hole, as a drilling cycle does. Moves that
  // stay at the place (a zero move, a dwell, a deeper peck) keep the plunge;
  // a cut from it makes the plunge the start of that cut instead.
  struct Plunge {
    bool pending = false;
    double x = 0, y = 0, bottom = 0;
    size_t line = 0;  // the line of the feed down, which the hole's mark goes on
  };

  void EndPlunge() { plunge_.pending = false; }

  // The same place as the plunge, to a machine unit.
  bool SamePlace(double tx, double ty) const {
    return RoundHalfAway(tx) == RoundHalfAway(plunge_.x) && RoundHalfAway(ty) == RoundHalfAway(plunge_.y);
  }

  // A G1 that does not move in X and Y, from the height `fromZ`.
  bool Vertical(double fromZ, size_t n) {
    if (z_ < fromZ) {
      if (!plunge_.pending) plunge_ = {true, x_, y_, z_, n};
      plunge_.bottom = std::min(plunge_.bottom, z_);
      return true;
    }
    if (z_ > fromZ && plunge_.pending) return HolePlunged();
    return true;
  }

  // The point of the hole, at the bottom of the plunge.
  bool HolePlunged() {
    EndPlunge();
    Rely({AxisX, AxisY, AxisZ});
    Drawn(plunge_.line);
    FixReference();
    DrawingObject o = BlankRecord;
    o.Type = Point;
    o.X1 = o.X2 = DrawnAt(plunge_.x, AxisX);
    o.Y1 = o.Y2 = DrawnAt(plunge_.y, AxisY);
    const double z = z_;
    z_ = plunge_.bottom;
    const bool added = Add(o, o, LineMark::Hole, out_.Marks[plunge_.line]);
    z_ = z;
    return added;
  }

  bool Straight(double tx, double ty, double tz, LineMark& mark, size_t n) {
    const bool movesXY = std::fabs(tx - x_) > 1e-9 || std::fabs(ty - y_) > 1e-9;
    const Point2 from{x_, y_};
    const double fromZ = z_;
    x_ = tx, y_ = ty, z_ = tz;
    if (!movesXY) return Vertical(fromZ, n);  // a plunge, a way back up: the depth of what follows, or a hole
    Rely({AxisX, AxisY, AxisZ});
    FixReference();
    DrawingObject o = BlankRecord;
    o.Type = Line;
    o.X1 = DrawnAt(from.x, AxisX), o.Y1 = DrawnAt(from.y, AxisY);
    o.X2 = DrawnAt(x_, AxisX), o.Y2 = DrawnAt(y_, AxisY);
    if (o.X1 == o.X2 && o.Y1 == o.Y2) return true;  // shorter than a machine unit: a zero move
    EndPlunge();
    Drawn(n);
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

  bool Arc(const Block& b, unsigned& kinds, double tx, double ty, double tz, bool clockwise, LineMark& mark,
           size_t n) {
    Point2 centre;
    if (b.i.given || b.j.given) {
      const double i = b.i.given ? b.i.value * Scale() : 0, j = b.j.given ? b.j.value * Scale() : 0;
      if (!absoluteCentres_ && std::fabs(i) <= 1e-9 && std::fabs(j) <= 1e-9) return NoArc(kinds);
      // After G90.1 the centre is a position of its own, else a step from the start.
      centre = absoluteCentres_ ? Point2{i + current_[AxisX].offset, j + current_[AxisY].offset}
                                : Point2{x_ + i, y_ + j};
    } else if (b.r.given) {
      if (!CentreFromRadius(b.r.value * Scale(), tx, ty, clockwise, centre)) return NoArc(kinds);
    } else {
      return NoArc(kinds);
    }
    const double r = std::hypot(x_ - centre.x, y_ - centre.y);
    // A move that ends where it starts (within half a machine unit) goes
    // once round: a full circle, the end angle a whole turn from the start.
    const bool full = (tx - x_) * (tx - x_) + (ty - y_) * (ty - y_) < 0.25;
    const double toEnd = std::hypot(tx - centre.x, ty - centre.y);
    // An end at the centre has no heading: no arc can be made of it.
    if (!full && !(toEnd > 1e-6)) return NoArc(kinds);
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
    if (!Fits(InDrawing(centre.x, AxisX)) || !Fits(InDrawing(centre.y, AxisY)) || !Fits(r) ||
        !Fits(InDrawing(end.x, AxisX)) || !Fits(InDrawing(end.y, AxisY)))
      return OutOfRange(kinds);
    const int32_t radius = RoundHalfAway(r);
    if (radius == 0) return NoArc(kinds);
    if (!onCircle) kinds |= Bit(Unfollowed::ArcEndsOffCircle);

    DrawingObject o = BlankRecord;
    o.Type = Circle;
    o.X3 = DrawnAt(centre.x, AxisX), o.Y3 = DrawnAt(centre.y, AxisY);
    o.Radius = radius;
    const int32_t start = RoundHalfAway(s * 3600), finish = RoundHalfAway(e * 3600);
    const int32_t sx = DrawnAt(x_, AxisX), sy = DrawnAt(y_, AxisY);
    const int32_t ex = full ? sx : DrawnAt(end.x, AxisX), ey = full ? sy : DrawnAt(end.y, AxisY);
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
    Rely({AxisX, AxisY, AxisZ});
    x_ = tx, y_ = ty, z_ = tz;
    FixReference();
    Drawn(n);
    return Add(o, rout, clockwise ? LineMark::ArcClockwise : LineMark::ArcCounterClockwise, mark);
  }

  // A cycle met while none runs starts from the tool's height: its R and Z
  // are asked for again, and G98 returns there.
  void StartCycle() {
    EndPlunge();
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
  bool Drill(const Block& b, unsigned& kinds, LineMark& mark, size_t n) {
    if (!(b.AnyAxis() || b.r.given)) return true;
    const double tx = Target(b.x, x_, XScale(), AxisX), ty = Target(b.y, y_, Scale(), AxisY);
    // R and Z are heights of the frame, or steps from the start and from R.
    const double zOffset = current_[AxisZ].offset;
    double r = cycleR_, bottom = cycleZ_;
    if (b.r.given) r = b.r.value * Scale() + (absolute_ ? zOffset : cycleStartZ_);
    else if (!haveR_) r = z_;
    if (b.z.given) bottom = b.z.value * Scale() + (absolute_ ? zOffset : r);
    if (!Fits(tx) || !Fits(ty) || !Fits(r) || !Fits(bottom) || !Fits(InDrawing(tx, AxisX)) ||
        !Fits(InDrawing(ty, AxisY)))
      return OutOfRange(kinds);
    Moved(b);
    told_[AxisZ] = true;
    Place(b);
    cycleR_ = r, haveR_ = true;
    if (b.z.given) cycleZ_ = bottom, haveZ_ = true;
    x_ = tx, y_ = ty;
    if (!haveZ_) return true;  // no depth yet: the control has no hole to drill
    Rely({AxisX, AxisY});
    Drawn(n);
    FixReference();
    DrawingObject o = BlankRecord;
    o.Type = Point;
    o.X1 = o.X2 = DrawnAt(x_, AxisX);
    o.Y1 = o.Y2 = DrawnAt(y_, AxisY);
    z_ = cycleZ_;  // the depth of the hole
    const bool added = Add(o, o, LineMark::Hole, mark);
    z_ = retractToR_ ? cycleR_ : std::max(cycleStartZ_, cycleR_);
    lastRapidZ_ = z_;
    return added;
  }

  // Depth from the reference, then the object once: a second, deeper cut of
  // the same object deepens the first.
  bool Add(const DrawingObject& o, const DrawingObject& rout, LineMark made, LineMark& mark) {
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
    Insert(key, out_.Objects.size());
    for (auto [table, record] : {std::pair{&out_.Objects, &o}, std::pair{&out_.Routs, &rout}}) {
      DrawingObject& added = table->emplace_back(*record);
      added.DrillDiameter = s_.DrillDiameter;
      added.Depth = depth;
    }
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
  // Controls start in absolute mode (G90), millimetres, arc centres from the
  // start point (G91.1) and X as a radius (G8).
  bool absolute_ = true, millimetres_ = true, absoluteCentres_ = false, diameter_ = false;
  int programMarks_ = 0;
  std::unordered_map<std::string, size_t> wordIndex_;
  std::vector<Deferred> deferred_;
  // The word that left each axis's place unknown (an index of deferred_), or -1.
  int unknownBy_[3] = {-1, -1, -1};
  // Whether a move or G92 has given each axis a place since the start.
  bool told_[3] = {false, false, false};
  // The frames: the one words are read in now, the work system's (no G92
  // offset), and the one G92.3 brings back; the anchors given out so far.
  std::array<AxisFrame, 3> current_{}, work_{}, stored_{};
  int anchors_ = 1;
  // The word that took each axis into the anchor it is read in now (an index
  // of deferred_, -1 for the start), and the anchors of the drawing, fixed by
  // the first cut or hole.
  int frameBy_[3] = {-1, -1, -1};
  bool drawingFixed_ = false;
  int drawingAnchor_[3] = {0, 0, 0};
  double drawOffset_[3] = {0, 0, 0};
  // G43 in force, the G43 or G49 that set it, and the state of the first cut.
  bool tipZ_ = false;
  int lengthBy_ = -1;
  bool drawingTip_ = false;
  bool unitsGiven_ = false;
  Plunge plunge_;
  int motion_ = -1, plane_ = 17;
  // What the reader does not follow but keeps track of, to count it.
  bool polar_ = false, moved_ = false;
  int64_t workSystem_ = 540;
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
// Marks a line with words after the end of the program.
constexpr const char* kSkippedPrefix = "SKIPPED ";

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

// As many lines as ProgramLines gives: one for each character that ends a
// line ('\n', or '\r' but for the one of a "\r\n"), and a last line without
// its end. Sixteen characters a step where the processor compares them at
// once, each lane counting its ends in a byte that is added up before it
// can overflow.
size_t CountProgramLines(std::string_view program) {
  if (program.empty()) return 0;
  const char* p = program.data();
  const char* const end = p + program.size();
  size_t ends = 0;
#if defined(__SSE2__)
  const __m128i newLine = _mm_set1_epi8('\n'), carriageReturn = _mm_set1_epi8('\r'), zero = _mm_setzero_si128();
  while (end - p >= 17) {
    __m128i counts = zero;
    for (int step = 0; step < 255 && end - p >= 17; ++step, p += 16) {
      const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
      const __m128i lineEnd =
          _mm_or_si128(_mm_cmpeq_epi8(chunk, newLine),
                       _mm_andnot_si128(_mm_cmpeq_epi8(next, newLine), _mm_cmpeq_epi8(chunk, carriageReturn)));
      counts = _mm_sub_epi8(counts, lineEnd);  // a match is -1
    }
    const __m128i sums = _mm_sad_epu8(counts, zero);
    ends += size_t(_mm_cvtsi128_si64(sums)) + size_t(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
  }
#endif
  for (; p < end; ++p) ends += *p == '\n' || (*p == '\r' && !(p + 1 < end && p[1] == '\n'));
  const char last = program.back();
  return ends + (last != '\n' && last != '\r');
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
        "POINT    =  This drilling g-code block (a drilling cycle, or a plunge straight down and back up) "
        "translates into a point construction element.\n"
        "****PNT  =  This duplicate drilling g-code block do not translate into a construction element.\n";
  // So is the mark of the lines not followed, where the program has some.
  if (!read.UnreadLines.empty())
    out +=
        "UNREAD   =  This g-code block holds what the import does not follow; it does not translate into a "
        "construction element.\n";
  if (!read.AfterEnd.empty())
    out +=
        "SKIPPED  =  This g-code block comes after the end of the program (M2, M30, M99 or a second %); it was "
        "not read.\n";
  out += "\n";
  out.reserve(out.size() + program.size() + read.Marks.size() * 9);
  ProgramLines lines(program);
  std::string_view line;
  auto unread = read.UnreadLines.begin();
  auto skipped = read.AfterEnd.begin();
  for (size_t n = 0; lines.Next(line); ++n) {
    const bool isUnread = unread != read.UnreadLines.end() && *unread == n;
    if (isUnread) ++unread;
    const bool isSkipped = skipped != read.AfterEnd.end() && *skipped == n;
    if (isSkipped) ++skipped;
    out += isSkipped  ? kSkippedPrefix
           : isUnread ? kUnreadPrefix
                      : Prefix(n < read.Marks.size() ? read.Marks[n] : LineMark::Nothing);
    // The report is a text: control characters of a binary file show as '?'.
    for (char c : line) out += (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f ? '?' : c;
    out += '\n';
  }
  return out;
}

}  // namespace cam
