// Translation of a rout script into G-code for a mill or a lathe.
#include "cam/core/gcode_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "cam/core/rout_script.h"
#include "model/core/convcl.h"

namespace cam {

namespace {

constexpr double Pi = 3.14159265359;
constexpr double InchPerCm = convcl::InchPerCm;

struct Pair {
  double x, y;
};

// The value a "%f" word carries: rounded to six decimals.
double Decimal(double v) { return std::round(v * 1e6) / 1e6; }

class Translator {
 public:
  Translator(const GCodeSettings& s, Machine m)
      : s_(s),
        mill_(m == Machine::Mill),
        unit_(s.Metric ? 10.0 : InchPerCm),
        scale_(s.CmPerUnit * unit_),
        swapped_(mill_ ? s.InvertXY == 1 : s.InvertXY != 1),
        mirrored_(s.InvertXY == 1),
        second_(mill_ ? 'Y' : 'Z'),
        secondCentre_(mill_ ? 'J' : 'K'),
        g6164_(s.IssueG61G64 == 1) {
    SameLineFeed(rapidSuffix_, s.RapidMoveRate);
    SameLineFeed(cutSuffix_, s.CuttingMoveRate);
    SameLineFeed(downSuffix_, s.DownCutRate);
  }

  std::string Run(std::string_view script) {
    // A block is at most a few times longer than the script line it comes from
    // (parabolas aside); pages reserved but never written cost nothing.
    out_.reserve(std::min<size_t>(script.size() * 4 + 256, size_t(1) << 30));
    Block(s_.Metric ? "G21" : "G20");
    if (g6164_) Block("G61");
    size_t at = 0;
    while (at < script.size()) {
      size_t end = script.find('\n', at);
      if (end == std::string_view::npos) end = script.size();
      std::string_view line = script.substr(at, end - at);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      at = end + 1;
      ScriptLine l;
      if (ParseScriptLine(line, l)) Translate(l);
    }
    Block("G90");
    if (mill_) {
      suffix_.clear();
      Feed(s_.RapidMoveRate, rapidSuffix_);
      Retract();
    }
    if (spindle_) Block(Word("M05", "M5"));
    Block(Word("M02", "M2"));
    return std::move(out_);
  }

 private:
  // ---- blocks
  void Begin() {
    if (s_.IssueLineNumbers) {
      out_ += 'N';
      PutInt(number_);
      out_ += ' ';
    }
  }
  void End() {
    out_ += '\n';
    number_ += 10;
  }
  void Block(std::string_view text) {
    Begin();
    out_ += text;
    End();
  }
  std::string_view Word(std::string_view longForm, std::string_view shortForm) const {
    return s_.ShortGCodeStyle != 0 ? shortForm : longForm;
  }
  void PutInt(int64_t v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, r.ptr);
  }
  // "%f": six decimals; a value that rounds to zero is written without a sign.
  void PutFixed(double v) {
    if (v == 0) v = 0;
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    if (r.ec != std::errc()) {
      int n = std::snprintf(buf, sizeof buf, "%f", v);
      out_.append(buf, size_t(n > 0 ? n : 0));
      return;
    }
    out_.append(buf, r.ptr);
  }
  void PutWord(char letter, double value) {
    out_ += ' ';
    out_ += letter;
    PutFixed(value);
  }

  // ---- feeds
  // The suffix a rate gives when the feed goes on the motion blocks: the value
  // truncated to six decimals in its shortest form. Rates are kept in cm, so
  // a rate set in inches comes back a hair below what was set (40 in/min as
  // 39.99999999999999): the value is first rounded to nine decimals, so that
  // the truncation keeps the digits the person gave.
  void SameLineFeed(std::string& suffix, double rate) {
    suffix.clear();
    if (!(rate > 0)) return;
    const double v = std::trunc(std::round(rate * unit_ * 1e9) / 1e3) / 1e6;
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, " F%.15g", v);
    suffix.assign(buf, size_t(n > 0 ? n : 0));
  }
  void Feed(double rate, const std::string& sameLine) {
    if (!(rate > 0) || s_.IssueFeedRate != 1) return;
    if (s_.FeedOnSameLine) {
      suffix_ = sameLine;
      return;
    }
    Begin();
    out_ += 'F';
    PutFixed(rate * unit_);
    End();
  }

  // ---- motion
  // A pair along the drawing's x and y, already in output units, as the two
  // words of the machine (exchanged when the axes are).
  void PutPair(char first, char second, Pair p) {
    PutWord(first, swapped_ ? p.y : p.x);
    PutWord(second, swapped_ ? p.x : p.y);
  }
  // An incremental move by `delta` (output units on the drawing's axes). Each
  // word is the exact target less what the earlier words already moved, so
  // the six-decimal rounding of long runs of small steps never adds up.
  Pair Advance(Pair delta) {
    exact_.x += delta.x, exact_.y += delta.y;
    const Pair word{Decimal(exact_.x - written_.x), Decimal(exact_.y - written_.y)};
    written_.x += word.x, written_.y += word.y;
    return word;
  }
  void Motion(std::string_view code, Pair p) {
    Begin();
    out_ += code;
    PutPair('X', second_, p);
    out_ += suffix_;
    End();
  }
  // An incremental arc: its centre stays where the exact start puts it. A full
  // circle ends where it starts, whatever the earlier words left over.
  void Arc(bool counterClockwise, Pair end, Pair centre, bool fullTurn) {
    const Pair from = exact_, at = written_;
    end = fullTurn ? Pair{0, 0} : Advance(end);
    centre = {Decimal(from.x + centre.x - at.x), Decimal(from.y + centre.y - at.y)};
    Begin();
    out_ += counterClockwise ? Word("G03", "G3") : Word("G02", "G2");
    PutPair('X', second_, end);
    PutPair('I', secondCentre_, centre);
    out_ += suffix_;
    End();
  }
  void ZTo(double z) {
    Begin();
    out_ += Word("G00", "G0");
    PutWord('Z', z);
    out_ += suffix_;
    End();
  }
  void ZToZero() {
    Begin();
    out_ += Word("G00", "G0");
    out_ += " Z0.0";
    out_ += suffix_;
    End();
  }
  void Retract() {
    if (s_.ZOriginAtSurface != 0) ZTo(s_.Clearance * unit_);
    else ZToZero();
  }
  void Approach() {
    if (s_.ZOriginAtSurface != 0) ZToZero();
    else ZTo(-s_.Clearance * unit_);
  }

  // ---- lines of the script
  void Translate(const ScriptLine& l) {
    switch (l.Letter) {
      case 'm': MoveTo(l.N[0], l.N[1]); break;
      case 'r': Straight(l); break;
      case 'c': ArcLine(l); break;
      case 'p': Parabola(l, false); break;
      case 'q': Parabola(l, true); break;
      default: break;  // x and y only move the tracked position
    }
  }

  void MoveTo(int64_t x, int64_t y) {
    if (s_.FirstRoutLocation == 1) {
      if (!firstSeen_) {
        firstSeen_ = true;
        firstX_ = x, firstY_ = y;
      }
      x -= firstX_, y -= firstY_;
    }
    depth_ = 0;
    Block("G90");
    suffix_.clear();
    Feed(s_.RapidMoveRate, rapidSuffix_);
    if (mill_) Retract();
    if (!spindle_) {
      // The S word is the speed; the direction is in M03 or M04 alone.
      Begin();
      out_ += s_.SpindleRpm >= 0 ? Word("M03", "M3") : Word("M04", "M4");
      out_ += " S";
      PutInt(std::llabs(int64_t(s_.SpindleRpm)));
      End();
      Block(Word("G04 P2.0", "G4 P2.0"));
      spindle_ = true;
    }
    Motion(Word("G00", "G0"), {Decimal(x * scale_), Decimal(y * scale_)});
    if (mill_) Approach();
    Block("G91");
    exact_ = written_ = {0, 0};
    exactZ_ = writtenZ_ = 0;
    // The feed now in force is the rapid one; the next cut sets the cutting feed.
    cuttingFeed_ = false;
  }

  // The start of every cutting line: the mill plunges to a new depth; the
  // lathe has no depth and feeds every line.
  void StartCut(int64_t depth) {
    suffix_.clear();
    if (!mill_) {
      Feed(s_.CuttingMoveRate, cutSuffix_);
      return;
    }
    if (depth != depth_) {
      Feed(s_.DownCutRate, downSuffix_);
      Begin();
      out_ += Word("G01", "G1");
      exactZ_ += double(depth_ - depth) * scale_;
      const double word = Decimal(exactZ_ - writtenZ_);
      writtenZ_ += word;
      PutWord('Z', word);
      out_ += suffix_;
      End();
      suffix_.clear();
      Feed(s_.CuttingMoveRate, cutSuffix_);
      cuttingFeed_ = true;
    } else if (!cuttingFeed_) {
      Feed(s_.CuttingMoveRate, cutSuffix_);
      cuttingFeed_ = true;
    }
  }

  void Straight(const ScriptLine& l) {
    const int32_t code = l.N[2], depth = l.N[3];
    StartCut(depth);
    if (code == 1 && g6164_) Block("G64");
    Motion(Word("G01", "G1"), Advance({l.N[0] * scale_, l.N[1] * scale_}));
    if (code == 3 && g6164_) Block("G61");
    depth_ = depth;
  }

  void ArcLine(const ScriptLine& l) {
    const int32_t dx0 = l.N[0], dy0 = l.N[1], radius = l.N[2];
    const int32_t start = l.N[3], end = l.N[4], code = l.N[5], depth = l.N[6];
    StartCut(depth);
    // Whole machine units, as the script counts the arc's end.
    const ScriptPoint e = ArcEndOffset(dx0, dy0, radius, start, end);
    const Pair to{(double(e.x) - dx0) * scale_, (double(e.y) - dy0) * scale_};
    const Pair centre{-dx0 * scale_, -dy0 * scale_};
    const bool fullTurn = std::llabs(int64_t(end) - start) >= 1296000;
    if (code == 1 && g6164_) Block("G64");
    if (start == end || (!fullTurn && e.x == dx0 && e.y == dy0)) {
      // No sweep, or less than a unit of it: an arc block whose end is its
      // start would cut a whole circle.
      Motion(Word("G01", "G1"), Advance(to));
    } else {
      // The plane the control cuts arcs in is seen from the positive end of
      // its normal: X right and Y up on a mill (G17), Z right and X up on a
      // lathe (G18). Growing angles turn counter-clockwise there unless the
      // drawing lies in it mirrored.
      Arc((end > start) != mirrored_, to, centre, fullTurn);
    }
    if (code == 3 && g6164_) Block("G61");
    depth_ = depth;
  }

  void Parabola(const ScriptLine& l, bool rotated) {
    const double x0 = l.N[0], y0 = l.N[1], xm = l.N[2], ym = l.N[3], x1 = l.N[4], y1 = l.N[5];
    const int32_t angle = rotated ? l.N[6] : 0;
    const int32_t code = l.N[rotated ? 7 : 6], depth = l.N[rotated ? 8 : 7];
    StartCut(depth);
    const double a = angle / 3600.0 * Pi / 180.0, ca = std::cos(a), sa = std::sin(a);
    auto turn = [&](double x, double y) { return rotated ? Pair{ca * x - sa * y, sa * x + ca * y} : Pair{x, y}; };
    auto step = [&](Pair& from, Pair to) {
      Motion(Word("G01", "G1"), Advance({(to.x - from.x) * scale_, (to.y - from.y) * scale_}));
      from = to;
    };
    if (g6164_) Block("G64");
    const double d = x0 * x0 * (xm - x1) - x0 * (xm * xm - x1 * x1) + x1 * xm * xm - xm * x1 * x1;
    Pair p = turn(x0, y0);
    // The last step ends on the whole unit the script counts the end at.
    const Pair first = p;
    const ScriptPoint chord = TurnedChord(l.N[0], l.N[1], l.N[4], l.N[5], angle);
    const Pair last{first.x + chord.x, first.y + chord.y};
    if (d == 0.0 || !std::isfinite(d)) {
      // No parabola passes through the three points: cut through them straight.
      step(p, turn(xm, ym));
      step(p, last);
    } else {
      const double A = (y0 * (xm - x1) - x0 * (ym - y1) + (ym * x1 - y1 * xm)) / d;
      const double B = (x0 * x0 * (ym - y1) - y0 * (xm * xm - x1 * x1) + (xm * xm * y1 - x1 * x1 * ym)) / d;
      const double C =
          (x0 * x0 * (xm * y1 - x1 * ym) - x0 * (xm * xm * y1 - x1 * x1 * ym) + y0 * (xm * xm * x1 - x1 * x1 * xm)) / d;
      auto curve = [&](double x) { return turn(x, A * x * x + B * x + C); };
      const int64_t from = l.N[0], to = l.N[4];
      if (xm >= x0) {
        for (int64_t x = from; x < to; x += 100) step(p, curve(double(x)));
      } else {
        for (int64_t x = from; x > to; x -= 100) step(p, curve(double(x)));
      }
      step(p, last);
    }
    if ((code == 0 || code == 3) && g6164_) Block("G61");
    depth_ = depth;
  }

  const GCodeSettings& s_;
  const bool mill_;
  const double unit_;   // output units per cm
  const double scale_;  // output units per machine unit
  const bool swapped_;
  // The drawing, seen in the plane the control cuts arcs in, is its mirror
  // image: growing angles then turn clockwise.
  const bool mirrored_;
  const char second_, secondCentre_;
  const bool g6164_;
  std::string rapidSuffix_, cutSuffix_, downSuffix_;
  std::string out_, suffix_;
  int64_t number_ = 0;
  int64_t depth_ = 0;
  bool spindle_ = false, firstSeen_ = false, cuttingFeed_ = false;
  int64_t firstX_ = 0, firstY_ = 0;
  // Since the last move line: the exact incremental position and the one the
  // written words add up to (output units, drawing axes), and the same for Z.
  Pair exact_{0, 0}, written_{0, 0};
  double exactZ_ = 0, writtenZ_ = 0;
};

}  // namespace

std::string TranslateRoutScript(std::string_view script, const GCodeSettings& settings, Machine machine) {
  return Translator(settings, machine).Run(script);
}

bool RapidsAtSurface(const GCodeSettings& settings, std::span<const DrawingObject> routs) {
  const double unit = settings.Metric ? 10.0 : InchPerCm;
  return !routs.empty() && !(Decimal(settings.Clearance * unit) > 0);
}

bool CutsThrough(std::span<const DrawingObject> routs, double materialThickness) {
  for (const DrawingObject& o : routs)
    if (o.Depth + 0.01 >= materialThickness) return true;
  return false;
}

}  // namespace cam
