// Checking the configuration window's entries: each numeric text must be a
// finite number within its range; values are converted to cm where the
// program holds them in cm.
#include "settings/core/config_entries.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "model/core/convcl.h"

namespace settingsfile {

namespace {

// The whole text, blanks around it allowed, must be one finite number.
bool ParseNumber(std::string_view text, double& value) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // std::from_chars takes no leading plus sign, so one is removed here. " +2.5 " reads as 2.5,
  // while "++2.5" still fails.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  // from_chars ignores the locale, so the decimal point is always '.' whatever the system
  // settings.
  auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
  // ptr == end refuses trailing text such as "2.5mm". isfinite refuses "inf" and "nan", which
  // from_chars accepts. A number past the double range fails through ec.
  return ec == std::errc() && ptr == end && std::isfinite(value);
}

// Reads entries against their bounds and records in the held ConfigCheck which entries were read
// and which are invalid.
class Checker {
 public:
  Checker(const ConfigEntries& e, ConfigCheck& out) : e_(e), out_(out) {}

  // The entry's number, or false (and the entry marked invalid) when the text
  // is empty, not a number or outside [lo, hi].
  bool Read(Entry entry, double lo, double hi, double& value) {
    // An entry not taken is neither read nor marked invalid. False leaves its ConfigValues default
    // in place.
    if (!out_.Taken(entry)) return false;
    out_.read[std::size_t(entry)] = true;
    // Both bounds are inclusive, so a rate of 0 passes the [0, kHuge] test.
    if (ParseNumber(e_[entry], value) && value >= lo && value <= hi) return true;
    out_.invalid[std::size_t(entry)] = true;
    return false;
  }
  // A length or rate: the typed value in cm.
  double Cm(double typed) const { return e_.imperial ? typed * 2.54 : typed; }

 private:
  const ConfigEntries& e_;
  ConfigCheck& out_;
};

// Upper bound for entries with no limit of their own. The file reader's work-size rule caps at the
// same 1e300.
constexpr double kHuge = 1e300;

}  // namespace

// Whole machine units divided by units per inch or per cm, the inverse of ParabolaStepUnits.
double ParabolaStepInUnit(int32_t units, bool imperial) {
  return units / (imperial ? Converter.UnitsPerInch : Converter.UnitsPerCm);
}

int ParabolaStepDecimals(bool imperial) { return imperial ? 5 : 4; }

int32_t ParabolaStepUnits(double typed, bool imperial) {
  // The typed value times units per unit, rounded half away from zero to a whole count.
  return RoundHalfAway(typed * (imperial ? Converter.UnitsPerInch : Converter.UnitsPerCm));
}

bool ConfigCheck::AllValid() const {
  for (bool bad : invalid)
    if (bad) return false;
  return true;
}

EntrySet ChangedEntries(const ConfigEntries& now, const ConfigEntries& shown) {
  EntrySet changed{};
  // The imperial flag is compared for every entry, so switching units marks every entry as
  // changed.
  for (int i = 0; i < EntryCount; ++i) changed[i] = now.text[i] != shown.text[i] || now.imperial != shown.imperial;
  auto mark = [&](Entry e, bool also) { changed[std::size_t(e)] = changed[std::size_t(e)] || also; };
  // Width and height go together: a change to either text, or to either default box, marks both.
  const bool work = changed[std::size_t(Entry::Width)] || changed[std::size_t(Entry::Height)] ||
                    now.defaultWidth != shown.defaultWidth || now.defaultHeight != shown.defaultHeight;
  mark(Entry::Width, work);
  mark(Entry::Height, work);
  mark(Entry::SingleCut, now.linkSingleCut != shown.linkSingleCut);
  mark(Entry::Depth, now.linkDepth != shown.linkDepth);
  mark(Entry::SingleCutFinish, now.linkSingleCutFinish != shown.linkSingleCutFinish);
  // The finish depth is also taken whenever the roughing depth per pass changed, because it is
  // checked against that depth.
  mark(Entry::FinishDepth, now.linkFinishDepth != shown.linkFinishDepth || changed[std::size_t(Entry::SingleCut)]);
  mark(Entry::Drill, now.drill != shown.drill);
  mark(Entry::Rapid, now.rapidInController != shown.rapidInController);
  mark(Entry::Cutting, now.cuttingInController != shown.cuttingInController);
  mark(Entry::Down, now.downInController != shown.downInController);
  return changed;
}

ConfigCheck CheckConfigEntries(const ConfigEntries& e, const EntrySet& taken, double currentSingleCut) {
  ConfigCheck out;
  out.taken = taken;
  ConfigValues& v = out.values;
  Checker c(e, out);
  double x = 0;

  // The work area is read unless both default boxes are ticked. One default alone still reads both
  // texts.
  if (out.Taken(Entry::Width) && !(e.defaultWidth && e.defaultHeight)) {
    // Above zero: the smallest positive number is the lower bound.
    if (c.Read(Entry::Width, 0, kHuge, x) && x > 0) v.width = x;
    else out.invalid[std::size_t(Entry::Width)] = true;
    // Zero passes the [0, kHuge] range but fails x > 0, so a zero width or height also ends
    // invalid.
    if (c.Read(Entry::Height, 0, kHuge, x) && x > 0) v.height = x;
    else out.invalid[std::size_t(Entry::Height)] = true;
  }

  // Starts from the depth per pass in force and takes the typed one when read. The finish depth is
  // then compared with the depth in force after APPLY.
  double singleCut = currentSingleCut;
  if (!e.linkSingleCut && c.Read(Entry::SingleCut, 0, kHuge, x)) singleCut = v.singleCut = c.Cm(x);
  if (!e.linkDepth && c.Read(Entry::Depth, 0, kHuge, x)) v.depth = c.Cm(x);
  if (!e.linkSingleCutFinish && c.Read(Entry::SingleCutFinish, 0, kHuge, x)) v.singleCutFinish = c.Cm(x);
  if (!e.linkFinishDepth && c.Read(Entry::FinishDepth, 0, kHuge, x)) {
    v.finishDepth = c.Cm(x);
    // A 0.001 cm allowance applies. With roughing 0.3, a finish of 0.2995 passes because 0.3005 is
    // not below 0.3, while 0.29 is refused.
    if (v.finishDepth + 0.001 < singleCut) {
      out.invalid[std::size_t(Entry::FinishDepth)] = true;
      out.finishBelowRoughing = true;
    }
  }

  if (e.drill == DrillEntry::Custom) {
    // The bounds are in the typed unit: 10.1 in is 25.654 cm, close to the metric 26.
    const double lo = e.imperial ? 0.001 : 0.0025, hi = e.imperial ? 10.1 : 26.0;
    if (c.Read(Entry::Drill, lo, hi, x)) v.drill = c.Cm(x);
  }

  // Any finite clearance is accepted. Zero or below is stored as 0.
  if (c.Read(Entry::Clearance, -kHuge, kHuge, x)) v.clearance = x > 0 ? c.Cm(x) : 0.0;
  // Truncated toward zero: 1500.9 gives 1500, and -2.5 gives -2.
  if (c.Read(Entry::Spindle, -1000000, 1000000, x)) v.spindle = int32_t(std::trunc(x));

  // A rate whose in-controller box is ticked is skipped and keeps the -1 default.
  if (!e.rapidInController && c.Read(Entry::Rapid, 0, kHuge, x)) v.rapid = c.Cm(x);
  if (!e.cuttingInController && c.Read(Entry::Cutting, 0, kHuge, x)) v.cutting = c.Cm(x);
  if (!e.downInController && c.Read(Entry::Down, 0, kHuge, x)) v.down = c.Cm(x);

  if (c.Read(Entry::Ellipse, 0, kHuge, x)) {
    // Accepted values below 0.1 are raised: 0.05 is stored as 0.1 with ellipseRaised set.
    v.ellipseRaised = x < 0.1;
    v.ellipse = v.ellipseRaised ? 0.1 : x;
  }
  {
    const double lo = e.imperial ? 0.004 : 0.01, hi = e.imperial ? 0.4 : 1.0;
    // The range is checked in the typed unit before conversion to whole machine units.
    if (c.Read(Entry::Parabola, lo, hi, x)) v.parabolaDeltaX = ParabolaStepUnits(x, e.imperial);
  }
  if (c.Read(Entry::CanvasTrace, -kHuge, kHuge, x)) {
    // Any number is accepted, then anything outside 0.5 to 1.5 becomes 1. For example, 2 gives 1
    // with canvasTraceReset set.
    v.canvasTraceReset = x < 0.5 || x > 1.5;
    v.canvasTrace = v.canvasTraceReset ? 1.0 : x;
  }
  if (c.Read(Entry::PrintTrace, -kHuge, kHuge, x)) {
    v.printTraceReset = x < 0.5 || x > 1.5;
    v.printTrace = v.printTraceReset ? 1.0 : x;
  }
  if (c.Read(Entry::Arrow, -kHuge, kHuge, x)) {
    // Cut toward zero, then anything outside 2 to 20 pixels is the default 8.
    v.arrowReset = !(x >= 2 && x < 21);
    // 20.9 passes and truncates to 20. Both 21 and 1.9 become 8.
    v.arrow = v.arrowReset ? 8 : int32_t(std::trunc(x));
  }
  // A wheel step is a whole number of lines: below one it would not scroll.
  if (c.Read(Entry::Wheel, 1, kHuge, x)) {
    // 100.7 truncates to 100 without the flag. 101 or more is lowered to 100 with wheelLowered
    // set.
    v.wheelLowered = x >= 101;
    v.wheel = v.wheelLowered ? 100 : int32_t(std::trunc(x));
  }
  return out;
}

}  // namespace settingsfile
