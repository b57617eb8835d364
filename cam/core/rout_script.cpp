// The rout script: chain codes, the milling and lathe writers, the line reader.
#include "cam/core/rout_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "model/core/convcl.h"

namespace cam {

namespace {

constexpr double Pi = 3.14159265359;

void Put(std::string& out, int64_t v) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

// "a b " for the leading numbers of a line.
void PutFields(std::string& out, std::initializer_list<int64_t> values) {
  bool first = true;
  for (int64_t v : values) {
    if (!first) out += ' ';
    first = false;
    Put(out, v);
  }
}

// For a rotated spline the record's Radius holds its turn in 1/3600 degree, and
// StartAngle/EndAngle hold a shift. The point is turned about the origin, then shifted. For
// example, a turn of 324000 (90°) with shift (0, 0) takes (10, 0) to (0, 10).
ScriptPoint Rotated(const DrawingObject& o, int32_t x, int32_t y) {
  const double a = o.Radius / 3600.0 * Pi / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  return {RoundHalfAway(c * x - s * y + o.StartAngle), RoundHalfAway(s * x + c * y + o.EndAngle)};
}

// Heading in degrees of a chord (dx, dy) with slope s.
double DirectionOf(double s, double dx, double dy) {
  // Chords lying almost along an axis get exact headings. Otherwise the atan of the slope, which
  // lies in (-90, 90), is moved into the chord's quadrant. For example, dx -1, dy 1, slope -1:
  // atan gives -45 and the dy > 0 branch returns 135.
  if (std::fabs(dx) < 1e-6) return dy > 0 ? 90.0 : -90.0;
  if (std::fabs(dy) < 1e-6) return dx > 0 ? 0.0 : 180.0;
  const double a = std::atan(s) * 180.0 / Pi;
  if (dx > 0 && dy > 0) return a;
  if (dx > 0) return -std::fabs(a);
  if (dy > 0) return a + 180.0;
  return a - 180.0;
}

double LineHeading(const DrawingObject& o) {
  const double dx = double(o.X2) - o.X1, dy = double(o.Y2) - o.Y1;
  // The slope is only divided out when dx is not near 0, so a vertical line never divides by zero;
  // DirectionOf then takes its axis case.
  return DirectionOf(std::fabs(dx) < 1e-6 ? 0.0 : dy / dx, dx, dy);
}

// The slope is the derivative 2·CoefA·x + CoefB at the end being left or entered. The chord picks
// the quadrant: it points away from X3/Y3 at the exit and toward it at the entry.
double ParabolaHeading(const DrawingObject& o, bool exit) {
  if (exit) return DirectionOf(2 * o.CoefA * o.X2 + o.CoefB, double(o.X2) - o.X3, double(o.Y2) - o.Y3);
  return DirectionOf(2 * o.CoefA * o.X1 + o.CoefB, double(o.X3) - o.X1, double(o.Y3) - o.Y1);
}

double Heading(const DrawingObject& o, bool exit) {
  double h = 0.0;
  switch (o.Type) {
    case Line: h = LineHeading(o); break;
    case Spline: h = ParabolaHeading(o, exit); break;
    case RotatedSpline:
      // The parabola's own heading is turned by the record's rotation (Radius, 1/3600 degree) and
      // folded back once if it passes a full turn.
      h = ParabolaHeading(o, exit) + o.Radius / 3600.0;
      if (h > 360) h -= 360;
      else if (h < -360) h += 360;
      break;
    case Circle: {
      // An arc with StartAngle <= EndAngle runs counter-clockwise, so its tangent is the radius
      // angle plus 90. For example, an exit at EndAngle 324000 (90°) gives 180. An arc running the
      // other way subtracts 90.
      const double turn = o.StartAngle <= o.EndAngle ? 90.0 : -90.0;
      h = (exit ? o.EndAngle : o.StartAngle) / 3600.0 + turn;
      if (h > 360) h -= 360;
      if (h < -360) h += 360;
      break;
    }
    default: break;
  }
  // Headings are folded into [-180, 180] so that Continuous can compare them by sign.
  if (h > 180) h -= 360;
  else if (h < -180) h += 360;
  return h;
}

bool Continuous(double exitHeading, double entryHeading, double tolerance) {
  // Headings of one sign are compared directly. Any other pair, including a heading of exactly 0,
  // also counts as continuous across the ±180 seam. For example, exit 179 and entry -179 differ by
  // 358, which with a tolerance of 5 lies above 355.
  const double d = std::fabs(entryHeading - exitHeading);
  if ((exitHeading > 0 && entryHeading > 0) || (exitHeading < 0 && entryHeading < 0)) return d < tolerance;
  return d > 360 - tolerance || d < tolerance;
}

int32_t OwnDepth(const DrawingObject& o) { return RoundHalfAway(o.Depth * ScriptUnitsPerCm); }

// Integer part of depth x units per cm, plus 1.
int64_t StepOf(double depthCm) {
  // A depth that is NaN or at least 1e15 units gives a step of 1. Otherwise the cast truncates
  // toward zero: 1500.7 units gives 1501.
  const double v = depthCm * ScriptUnitsPerCm;
  if (!(std::fabs(v) < 1e15)) return 1;
  return static_cast<int64_t>(v) + 1;
}

// The element's own line without its depth, and its displacement. False for a
// record kind the script has no line for.
bool ElementText(const DrawingObject& o, int32_t code, std::string& out, int64_t& dx, int64_t& dy) {
  // dx, dy run from the element's start to where its own line leaves the tool (CutEnd, not
  // RoutEnd), so Keep can sum a group's net displacement. A point moves nowhere.
  dx = dy = 0;
  switch (o.Type) {
    case Point: out += "0 0 r 0"; return true;
    case Line:
      dx = int64_t(o.X2) - o.X1, dy = int64_t(o.Y2) - o.Y1;
      PutFields(out, {dx, dy});
      out += " r ";
      Put(out, code);
      return true;
    case Circle: {
      const ScriptPoint e = CutEnd(o);
      dx = int64_t(e.x) - o.X1, dy = int64_t(e.y) - o.Y1;
      // An arc's line gives its start relative to the centre, then the radius, both angles in
      // 1/3600 degree, and the chain code.
      PutFields(out, {int64_t(o.X1) - o.X3, int64_t(o.Y1) - o.Y3});
      out += " c ";
      PutFields(out, {o.Radius, o.StartAngle, o.EndAngle, code});
      return true;
    }
    case Spline:
      dx = int64_t(o.X2) - o.X1, dy = int64_t(o.Y2) - o.Y1;
      // Spline lines carry absolute coordinates: the start, then X3/Y3, then the end. The rotated
      // kind adds its turn (Radius) before the code.
      PutFields(out, {o.X1, o.Y1});
      out += " p ";
      PutFields(out, {o.X3, o.Y3, o.X2, o.Y2, code});
      return true;
    case RotatedSpline: {
      const ScriptPoint s = RoutStart(o), e = CutEnd(o);
      dx = int64_t(e.x) - s.x, dy = int64_t(e.y) - s.y;
      PutFields(out, {o.X1, o.Y1});
      out += " q ";
      PutFields(out, {o.X3, o.Y3, o.X2, o.Y2, o.Radius, code});
      return true;
    }
    default: return false;
  }
}

// Ends every cut line: the depth in script units is its last field.
void PutDepth(std::string& out, int64_t depth) {
  out += ' ';
  Put(out, depth);
  out += '\n';
}

// A move line gives an absolute point; cut lines give displacements.
void PutMove(std::string& out, ScriptPoint p) {
  PutFields(out, {p.x, p.y});
  out += " m\n";
}

// A run of joined elements being written, with the lines kept for its replays.
struct Group {
  // offset and length point into text already written, so replays copy each line from the output
  // itself instead of storing it twice.
  struct Kept {
    size_t offset, length;  // the line's text in the script, without its depth
    int64_t ownDepth;
  };
  // start is where the group's first pass began and where replays return to. netX/netY sum its
  // lines' displacements and are zero when it ends where it began. maximum is its deepest own
  // depth. passDepth is the depth the last written pass reached.
  ScriptPoint start;
  int64_t netX = 0, netY = 0;
  int64_t maximum = 0;
  int64_t passDepth = 0;
  std::vector<Kept> lines;
};

class MillingWriter {
 public:
  // rough_ is each rough step and finishStep_ the step once finishLimit_ is reached. hold_ is the
  // longest gap, in script units, that a straight cut bridges inside one group; a longer gap
  // starts a new group.
  MillingWriter(const PassSettings& s)
      : rough_(StepOf(s.DepthOfSingleCut)),
        finishStep_(StepOf(s.DepthOfSingleCutFinish)),
        finishLimit_(RoundHalfAway(s.FinishDepthOfCut * ScriptUnitsPerCm)),
        hold_(s.HoldZDistance * ScriptUnitsPerCm),
        peck_(s.PeckDrilling) {}

  ScriptResult Write(std::span<const DrawingObject> routs, std::span<const int32_t> codes) {
    // Refuse before anything is written when a group cannot reach its depth.
    ScriptResult result;
    int64_t lines = 0;
    // PlanPasses groups the routs by the same rule as the loop below, so the element it names
    // opens the group that Write would fail on.
    if (int32_t bad = PlanPasses(routs, lines); bad >= 0) {
      result.Error = ScriptError::TooManyPasses;
      result.Group = bad;
      return result;
    }
    // Room for every line at once: the text is not copied as it grows, and
    // pages never written are never touched.
    std::string& out = result.Text;
    // The estimate is 48 characters per line, and the reservation is capped at 2^29 bytes.
    out.reserve(size_t(std::min<int64_t>(lines * 48 + 64, int64_t(1) << 29)));
    ScriptPoint previousEnd;
    for (size_t r = 0; r < routs.size(); ++r) {
      const DrawingObject& o = routs[r];
      const ScriptPoint s = RoutStart(o);
      const int64_t own = OwnDepth(o);
      // The first pass cuts each line at its own depth or at one rough step, whichever is
      // shallower; the deeper passes come from Flush.
      const int64_t first = std::min(rough_, own);
      if (r == 0) {
        Open(s, out);
      } else if (!(s == previousEnd)) {
        const double gap = std::hypot(double(s.x) - previousEnd.x, double(s.y) - previousEnd.y);
        if (gap > hold_) {
          Flush(out);
          Open(s, out);
        } else {
          Straight(out, previousEnd, s, own, first);
        }
      }
      const size_t at = out.size();
      int64_t dx, dy;
      // When codes is shorter than routs, the later elements get code 0. A record type with no
      // line writes and keeps nothing, but its end still becomes previousEnd.
      if (ElementText(o, r < codes.size() ? codes[r] : 0, out, dx, dy)) {
        Keep(at, out.size() - at, own, dx, dy);
        PutDepth(out, first);
        // The element's own line stops short of its end by a unit or so: a
        // straight cut finishes it.
        const ScriptPoint cut = CutEnd(o), end = RoutEnd(o);
        if (!(cut == end)) Straight(out, cut, end, own, first);
      }
      previousEnd = RoutEnd(o);
    }
    // Writes the last group's replays; with no routs no group was opened.
    if (!routs.empty()) Flush(out);
    return result;
  }

 private:
  // Passes a group needs after its first, or MaxReplayedPasses + 1 when it
  // never reaches its deepest line within the bound.
  int64_t ReplaysNeeded(int64_t maximum) const {
    // Depth grows by rough_ while it is below finishLimit_, then by finishStep_, with the last
    // step cut off at maximum. For example, with rough 100, limit 250, finish step 20 and maximum
    // 320, the depths are 100, 200, 300, 320: 3 replays.
    int64_t depth = rough_, passes = 0;
    while (depth < maximum) {
      if (++passes > MaxReplayedPasses) return passes;
      depth = std::min(depth < finishLimit_ ? depth + rough_ : depth + finishStep_, maximum);
    }
    return passes;
  }

  // The first element of the first group that would need too many replays, or
  // -1; `lines` gets a bound on the lines of the whole script.
  int32_t PlanPasses(std::span<const DrawingObject> routs, int64_t& lines) const {
    int64_t maximum = 0;
    int32_t opener = 0;
    lines = 0;
    ScriptPoint previousEnd;
    // r runs one past the end so the last group is closed and checked as well. A group closes
    // exactly where Write would Flush.
    for (size_t r = 0; r <= routs.size(); ++r) {
      bool opens = r == routs.size();
      if (!opens && r > 0) {
        const ScriptPoint s = RoutStart(routs[r]);
        opens = !(s == previousEnd) && std::hypot(double(s.x) - previousEnd.x, double(s.y) - previousEnd.y) > hold_;
      }
      if (opens && r > 0) {
        const int64_t replays = ReplaysNeeded(maximum);
        if (replays > MaxReplayedPasses) return opener;
        // Each element's line, connecting cut and finishing cut, and a move,
        // in every pass.
        lines += (3 * (int64_t(r) - opener) + 1) * (replays + 1);
        maximum = 0;
        opener = int32_t(r);
      }
      if (r == routs.size()) break;
      // Every line the writer keeps for the element (its own and a connecting
      // cut in front of it) carries the element's own depth.
      const int32_t t = routs[r].Type;
      const bool written = t == Point || t == Line || t == Circle || t == Spline || t == RotatedSpline;
      const bool bridged = r != size_t(opener) && !(RoutStart(routs[r]) == previousEnd);
      if (written || bridged) maximum = std::max<int64_t>(maximum, OwnDepth(routs[r]));
      previousEnd = RoutEnd(routs[r]);
    }
    return -1;
  }

  void Open(ScriptPoint s, std::string& out) {
    group_.start = s;
    group_.netX = group_.netY = 0;
    group_.maximum = 0;
    group_.lines.clear();
    // The first pass already cut every line to at most rough_, so the replays go on from there.
    group_.passDepth = rough_;
    PutMove(out, s);
  }

  // A straight cut inside the group, kept for the replays at the depth of the
  // element it belongs to.
  void Straight(std::string& out, ScriptPoint from, ScriptPoint to, int64_t own, int64_t depth) {
    const int64_t dx = int64_t(to.x) - from.x, dy = int64_t(to.y) - from.y;
    const size_t at = out.size();
    PutFields(out, {dx, dy});
    out += " r 0";
    Keep(at, out.size() - at, own, dx, dy);
    PutDepth(out, depth);
  }

  void Keep(size_t offset, size_t length, int64_t own, int64_t dx, int64_t dy) {
    group_.lines.push_back({offset, length, own});
    group_.netX += dx, group_.netY += dy;
    group_.maximum = std::max(group_.maximum, own);
  }

  void Flush(std::string& out) {
    Group& g = group_;
    // There is nothing to replay when the first pass already reached the group's deepest line.
    if (g.lines.empty() || g.passDepth >= g.maximum) {
      g.lines.clear();
      return;
    }
    // A group that ends away from its start returns there with a move before each replay, and so
    // does every group when peck drilling. A group that closes on itself runs on from where it
    // ended.
    const bool moveFirst = g.netX != 0 || g.netY != 0 || peck_;
    // The bound equals the one ReplaysNeeded checks, and the steps follow the same sequence from
    // rough_. Because PlanPasses refused any group that needs more, each flush reaches maximum
    // inside the bound.
    for (int pass = 0; pass < MaxReplayedPasses; ++pass) {
      const int64_t next =
          std::min(g.passDepth < finishLimit_ ? g.passDepth + rough_ : g.passDepth + finishStep_, g.maximum);
      if (moveFirst) PutMove(out, g.start);
      for (const Group::Kept& k : g.lines) {
        // The texts are copied from earlier in the same buffer: take the view
        // only after the buffer has room, so appending cannot move it.
        out.reserve(out.size() + k.length + 24);
        std::string_view text(out.data() + k.offset, k.length);
        // A point's line is repeated only while its own depth is not below this pass's depth.
        // Every other line is repeated, capped at its own depth, so shallow lines stay shallow.
        if (text == "0 0 r 0" && k.ownDepth < next) continue;
        out.append(text);
        PutDepth(out, std::min(next, k.ownDepth));
      }
      if (next >= g.maximum) break;
      g.passDepth = next;
    }
    g.lines.clear();
  }

  int64_t rough_, finishStep_, finishLimit_;
  double hold_;
  bool peck_;
  Group group_;
};

}  // namespace

ScriptPoint RoutStart(const DrawingObject& o) {
  return o.Type == RotatedSpline ? Rotated(o, o.X1, o.Y1) : ScriptPoint{o.X1, o.Y1};
}

ScriptPoint RoutEnd(const DrawingObject& o) {
  return o.Type == RotatedSpline ? Rotated(o, o.X2, o.Y2) : ScriptPoint{o.X2, o.Y2};
}

namespace {
// Saturates into int32, so coordinate differences and sums near the limits cannot wrap.
int32_t Clamped(int64_t v) {
  return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
}  // namespace

ScriptPoint ArcEndOffset(int32_t startX, int32_t startY, int32_t radius, int32_t startAngle, int32_t endAngle) {
  // A span of a full turn or more (1296000, i.e. 360 degrees in 1/3600 degree) ends where it
  // started, and the start offset comes back unchanged. Otherwise the end lies at EndAngle on the
  // radius: radius 1000 with EndAngle 324000 gives (0, 1000).
  if (std::llabs(int64_t(endAngle) - startAngle) >= 1296000) return {startX, startY};
  const double e = endAngle / 3600.0 * Pi / 180.0;
  return {RoundHalfAway(radius * std::cos(e)), RoundHalfAway(radius * std::sin(e))};
}

// Returns the chord from (x0, y0) to (x1, y1), turned by angle in 1/3600 degree, as a
// displacement.
ScriptPoint TurnedChord(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t angle) {
  const double a = angle / 3600.0 * Pi / 180.0, c = std::cos(a), s = std::sin(a);
  const double dx = double(x1) - x0, dy = double(y1) - y0;
  return {RoundHalfAway(c * dx - s * dy), RoundHalfAway(s * dx + c * dy)};
}

// Builds the end from rounded parts. For an arc it is the centre plus the end offset; for a
// rotated spline it is the turned start plus the turned chord. It can therefore lie a unit or so
// from RoutEnd.
ScriptPoint CutEnd(const DrawingObject& o) {
  switch (o.Type) {
    case Circle: {
      const ScriptPoint e = ArcEndOffset(Clamped(int64_t(o.X1) - o.X3), Clamped(int64_t(o.Y1) - o.Y3), o.Radius,
                                         o.StartAngle, o.EndAngle);
      return {Clamped(int64_t(o.X3) + e.x), Clamped(int64_t(o.Y3) + e.y)};
    }
    case RotatedSpline: {
      const ScriptPoint s = RoutStart(o), d = TurnedChord(o.X1, o.Y1, o.X2, o.Y2, o.Radius);
      return {Clamped(int64_t(s.x) + d.x), Clamped(int64_t(s.y) + d.y)};
    }
    default: return RoutEnd(o);
  }
}

// Code 1 opens a chain whose next element carries on its heading, 2 carries one on, 3 ends one,
// and 0 stands alone. For example, three joined collinear lines at one depth get 1, 2, 3.
void ComputeChainCodes(std::span<const DrawingObject> routs, double tolerance, std::span<int32_t> codes) {
  std::fill(codes.begin(), codes.end(), 0);
  // Only the first n elements get codes; the rest stay 0 from the fill.
  const size_t n = std::min(routs.size(), codes.size());
  bool startExpected = true, inside = false;
  for (size_t i = 0; i < n; ++i) {
    const bool closes = inside && i > 0 && (codes[i - 1] == 1 || codes[i - 1] == 2);
    const DrawingObject& a = routs[i];
    if (i + 1 == n) {
      codes[i] = closes ? 3 : 0;
    } else {
      const DrawingObject& b = routs[i + 1];
      // A chain breaks at a depth change, at a gap between one end and the next start, or at a
      // point on either side.
      const bool broken = std::fabs(a.Depth - b.Depth) >= 1e-6 || !(RoutEnd(a) == RoutStart(b)) ||
                          a.Type == Point || b.Type == Point;
      if (broken) {
        codes[i] = closes ? 3 : 0;
        inside = false;
        startExpected = true;
      } else {
        if (inside) startExpected = false;
        const bool continuous = Continuous(Heading(a, true), Heading(b, false), tolerance);
        if (startExpected && continuous) {
          codes[i] = 1;
          inside = true;
        } else if (continuous) {
          codes[i] = 2;
        } else if (!startExpected && i > 0 && (codes[i - 1] == 1 || codes[i - 1] == 2)) {
          codes[i] = 3;
        } else {
          codes[i] = 0;
        }
        if (!continuous) {
          inside = false;
          startExpected = true;
        }
      }
    }
    // A point never takes part in a chain.
    if (a.Type == Point) codes[i] = 0;
  }
}

ScriptResult MillingRoutScript(std::span<const DrawingObject> routs, std::span<const int32_t> codes,
                               const PassSettings& settings) {
  return MillingWriter(settings).Write(routs, codes);
}

std::string LatheRoutScript(std::span<const DrawingObject> routs, std::span<const int32_t> codes,
                            double holdZDistance) {
  // Walks the routs like the milling writer, but every line has depth 0 and nothing is grouped or
  // replayed. Gaps above hold become moves; smaller gaps become straight cuts.
  const double hold = holdZDistance * ScriptUnitsPerCm;
  std::string out;
  out.reserve(routs.size() * 32);
  ScriptPoint previousEnd;
  for (size_t i = 0; i < routs.size(); ++i) {
    const DrawingObject& o = routs[i];
    const ScriptPoint s = RoutStart(o);
    if (i == 0) {
      PutMove(out, s);
    } else if (!(s == previousEnd)) {
      if (std::hypot(double(s.x) - previousEnd.x, double(s.y) - previousEnd.y) > hold) {
        PutMove(out, s);
      } else {
        PutFields(out, {int64_t(s.x) - previousEnd.x, int64_t(s.y) - previousEnd.y});
        out += " r 0";
        PutDepth(out, 0);
      }
    }
    int64_t dx, dy;
    if (ElementText(o, i < codes.size() ? codes[i] : 0, out, dx, dy)) {
      PutDepth(out, 0);
      const ScriptPoint cut = CutEnd(o), end = RoutEnd(o);
      if (!(cut == end)) {
        PutFields(out, {int64_t(end.x) - cut.x, int64_t(end.y) - cut.y});
        out += " r 0";
        PutDepth(out, 0);
      }
    }
    previousEnd = RoutEnd(o);
  }
  return out;
}

namespace {

// The C conversion of a leading decimal integer, kept within int32.
int32_t LeadingInteger(std::string_view text) {
  size_t i = 0;
  bool negative = false;
  // The sign is optional. Digits stop at the first other character, so text without leading digits
  // gives 0.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int64_t v = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    v = v * 10 + (text[i] - '0');
    // The running value stops at the int32 maximum plus 1. This keeps "-2147483648" exact and
    // makes larger magnitudes saturate after the sign is applied.
    if (v > int64_t(std::numeric_limits<int32_t>::max()) + 1) v = int64_t(std::numeric_limits<int32_t>::max()) + 1;
  }
  if (negative) v = -v;
  return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool StartsNumber(char c) { return (c >= '0' && c <= '9') || c == '-'; }

// Numbers that follow the letter.
int FieldsAfter(char letter) {
  switch (letter) {
    case 'm': case 'x': case 'y': return 0;
    case 'r': return 2;
    case 'c': return 5;
    case 'p': return 6;
    case 'q': return 7;
    default: return -1;
  }
}

}  // namespace

// A line has one or two leading numbers, a letter, then the numbers FieldsAfter counts, each after
// a single blank. For example, "10 -5 r 2 40" gives N = {10, -5, 2, 40}, Letter 'r' and Count 4.
bool ParseScriptLine(std::string_view line, ScriptLine& out) {
  out = ScriptLine{};
  if (line.empty() || !StartsNumber(line[0])) return false;
  out.N[out.Count++] = LeadingInteger(line);
  size_t blank = line.find(' ');
  // Every field needs text after its blank, so a trailing blank or a missing field rejects the
  // line.
  if (blank == std::string_view::npos || blank + 1 >= line.size()) return false;
  // The second leading number is optional; without it the letter follows the first.
  if (StartsNumber(line[blank + 1])) {
    out.N[out.Count++] = LeadingInteger(line.substr(blank + 1));
    blank = line.find(' ', blank + 1);
    if (blank == std::string_view::npos || blank + 1 >= line.size()) return false;
  }
  out.Letter = line[blank + 1];
  const int more = FieldsAfter(out.Letter);
  if (more < 0) return false;
  // A move needs its two numbers; every other letter but x and y as well.
  if (out.Letter != 'x' && out.Letter != 'y' && out.Count < 2) return false;
  for (int k = 0; k < more; ++k) {
    blank = line.find(' ', blank + 1);
    if (blank == std::string_view::npos || blank + 1 >= line.size()) return false;
    out.N[out.Count++] = LeadingInteger(line.substr(blank + 1));
  }
  return true;
}

}  // namespace cam
