// The tables of G and M codes the reader follows or passes over, and the
// scanner of one program line.
#include "cam/core/gcode_words.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "model/core/decimal_digits.h"

namespace cam::gcode {

namespace {

struct CodeRow {
  int tenths;
  Role role;
};

// Every G code the reader knows. A code on no row is named by the word. A code
// passed over says beside its row why it changes neither the path the tool
// cuts nor the frame in which the words after it are read.
constexpr CodeRow kGCodes[] = {
    {0, Role::Motion},
    {10, Role::Motion},
    {20, Role::Motion},
    {30, Role::Motion},
    {40, Role::Dwell},
    {70, Role::LatheDiameter},
    {80, Role::LatheDiameter},
    {100, Role::Origin},
    {150, Role::Polar},
    {160, Role::Polar},
    {170, Role::Plane},
    {180, Role::Plane},
    {190, Role::Plane},
    {200, Role::Units},
    {210, Role::Units},
    {280, Role::Home},
    // G28.1, G30.1: store where the tool stands as the home of G28 or G30; the
    // tool stays, and the homes themselves are never placed (see Home).
    {281, Role::PassOver},
    {300, Role::Home},
    {301, Role::PassOver},
    // G40 ends cutter compensation, which is named where it is turned on: from
    // here the programmed path is the path of the tool's centre again.
    {400, Role::PassOver},
    {410, Role::CutterCompensation},
    {411, Role::CutterCompensation},
    {420, Role::CutterCompensation},
    {421, Role::CutterCompensation},
    {430, Role::ToolLength},
    {490, Role::ToolLength},
    {520, Role::Origin},
    {530, Role::MachineCoordinates},
    {540, Role::WorkSystem},
    {541, Role::WorkSystem},
    {550, Role::WorkSystem},
    {560, Role::WorkSystem},
    {570, Role::WorkSystem},
    {580, Role::WorkSystem},
    {590, Role::WorkSystem},
    {591, Role::WorkSystem},
    {592, Role::WorkSystem},
    {593, Role::WorkSystem},
    // G61 (exact stop), G61.1 (exact path): the control keeps to the
    // programmed path, which is the one drawn.
    {610, Role::PassOver},
    {611, Role::PassOver},
    // G64: the control may round a corner by at most its tolerance (P); the
    // drawing holds the programmed path it keeps to within that.
    {640, Role::PassOver},
    {650, Role::Subroutine},
    {660, Role::Subroutine},
    // G67 ends the modal macro call of G66, which is named; no move.
    {670, Role::PassOver},
    // G69 ends a rotation. The reader never turned its frame (G68 is named),
    // so from here the control reads the words as the reader always has.
    {690, Role::PassOver},
    {700, Role::OtherCycle},
    {710, Role::OtherCycle},
    {720, Role::OtherCycle},
    {730, Role::Drilling},
    {740, Role::OtherCycle},
    {750, Role::OtherCycle},
    {760, Role::OtherCycle},
    {800, Role::CycleCancel},
    {810, Role::Drilling},
    {820, Role::Drilling},
    {830, Role::Drilling},
    {840, Role::Drilling},
    {850, Role::Drilling},
    {860, Role::Drilling},
    {870, Role::Drilling},
    {880, Role::Drilling},
    {890, Role::Drilling},
    {900, Role::Distance},
    {901, Role::ArcCentres},
    {910, Role::Distance},
    {911, Role::ArcCentres},
    {920, Role::Origin},
    {921, Role::OriginOffsets},
    {922, Role::OriginOffsets},
    {923, Role::OriginOffsets},
    // G93, G94, G95: how F is read (inverse time, per minute, per turn): how
    // fast the tool goes, not where.
    {930, Role::PassOver},
    {940, Role::PassOver},
    {950, Role::PassOver},
    // G96, G97: how S is read (constant surface speed, turns a minute).
    {960, Role::PassOver},
    {970, Role::PassOver},
    {980, Role::Retract},
    {990, Role::Retract},
};

// Every M code the reader knows.
constexpr CodeRow kMCodes[] = {
    // M0, M1: the program stops (M1 at the operator's choice) and goes on
    // from where the tool stands.
    {0, Role::PassOver},
    {10, Role::PassOver},
    {20, Role::ProgramEnd},
    // M3, M4, M5: the spindle turns one way, the other, or stops; no move.
    {30, Role::PassOver},
    {40, Role::PassOver},
    {50, Role::PassOver},
    {60, Role::ToolChange},
    // M7, M8, M9: coolant on and off.
    {70, Role::PassOver},
    {80, Role::PassOver},
    {90, Role::PassOver},
    {300, Role::ProgramEnd},
    {980, Role::Subroutine},
    {990, Role::ProgramEnd},  // closes a main program; with P, a jump (see the scanner)
};

// The roles of the codes 0 to 99.9 in tenths, looked up directly.
template <size_t N>
constexpr std::array<Role, 1000> Index(const CodeRow (&rows)[N]) {
  std::array<Role, 1000> roles{};
  for (const CodeRow& row : rows) roles[size_t(row.tenths)] = row.role;
  return roles;
}
constexpr std::array<Role, 1000> kGRoles = Index(kGCodes);
constexpr std::array<Role, 1000> kMRoles = Index(kMCodes);

// What the scanner asks of a character, as bits of one table.
enum CharClass : uint8_t {
  kBlank = 1,
  kLetter = 2,
  kDigit = 4,
  kSign = 8,         // '+', '-'
  kValueMark = 16,   // '#', '[', '@', '^': a word's value that is no number
  kNumberEnd = 32,   // 'e', 'E', '.': after the digits, no number a control reads
};
constexpr std::array<uint8_t, 256> kClasses = [] {
  std::array<uint8_t, 256> c{};
  for (char b : {' ', '\t', '\v', '\f'}) c[uint8_t(b)] |= kBlank;
  for (int l = 'A'; l <= 'Z'; ++l) c[size_t(l)] |= kLetter, c[size_t(l | 0x20)] |= kLetter;
  for (int d = '0'; d <= '9'; ++d) c[size_t(d)] |= kDigit;
  for (char b : {'+', '-'}) c[uint8_t(b)] |= kSign;
  for (char b : {'#', '[', '@', '^'}) c[uint8_t(b)] |= kValueMark;
  for (char b : {'e', 'E', '.'}) c[uint8_t(b)] |= kNumberEnd;
  return c;
}();
uint8_t ClassOf(char c) { return kClasses[static_cast<unsigned char>(c)]; }
bool IsBlank(char c) { return ClassOf(c) & kBlank; }
bool IsLetter(char c) { return ClassOf(c) & kLetter; }
bool IsDigit(char c) { return ClassOf(c) & kDigit; }
char Upper(char c) { return char(c & ~0x20); }

// A decimal number at `at`: an optional sign, digits with at most one point,
// at least one digit. Exponents, "inf" and "nan" are not G-code. On success
// `at` is past the number; a value too large for a double is not a number.
// Every word of a program reads one: kept in the scanner's loop.
// Bytes up to `readable` past the line may be read, never taken.
[[gnu::always_inline]] inline bool ReadNumber(std::string_view s, size_t& at, double& value,
                                              const char* readable = nullptr) {
  size_t p = at;
  bool negative = false;
  if (p < s.size() && (ClassOf(s[p]) & kSign)) negative = s[p++] == '-';
  const size_t first = p;
  decimal::Digits digits;
  p = size_t(decimal::Scan(s.data() + p, s.data() + s.size(), digits, readable) - s.data());
  if (digits.count == 0) return false;
  // "1e5" or "1.2.3": not a number a controller reads.
  if (p < s.size() && (ClassOf(s[p]) & kNumberEnd)) return false;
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

// The name of a code as the box shows it: its letter in capitals and its
// number without a plus sign, leading zeros or trailing decimal zeros
// ("g028" and "G28.0" are both "G28", "G90.10" is "G90.1").
std::string CodeName(char letter, std::string_view number) {
  std::string name(1, Upper(letter));
  if (!number.empty() && (number[0] == '+' || number[0] == '-')) {
    if (number[0] == '-') name += '-';
    number.remove_prefix(1);
  }
  const size_t point = number.find('.');
  std::string_view whole = number.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? std::string_view{} : number.substr(point + 1);
  while (whole.size() > 1 && whole[0] == '0') whole.remove_prefix(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  name += whole.empty() ? std::string_view("0") : whole;
  if (!fraction.empty()) name.append(".").append(fraction);
  return name;
}

void Unknown(Block& b, std::string name) {
  if (std::find(b.unknown.begin(), b.unknown.end(), name) == b.unknown.end()) b.unknown.push_back(std::move(name));
}

// `repeated` is the flag a second one sets, if any.
void Take(Word& w, double v, bool* repeated) {
  // A letter given twice on a line: the first one counts.
  if (w.given) {
    if (repeated) *repeated = true;
    return;
  }
  w.given = true;
  w.value = v;
}

void TakeG(Block& b, double v, std::string_view text) {
  const int tenths = CodeTenths(v);
  const int code = tenths / 10;
  const Role role = RoleOfG(tenths);
  // A second motion code, or a code of any other role, makes the line one
  // whose modes the reader looks at.
  b.special |= role != Role::Motion || b.motionWords > 0;
  switch (role) {
    case Role::Motion:
      if (b.motion < 0) b.motion = int16_t(code);
      ++b.motionWords;
      break;
    case Role::Plane: b.plane = int16_t(code); break;
    case Role::Units: b.units = int16_t(code); break;
    case Role::Distance: b.distance = int16_t(code); break;
    case Role::ArcCentres: b.arcCentres = int16_t(tenths); break;
    case Role::LatheDiameter: b.lathe = int16_t(code); break;
    case Role::Dwell: b.dwell = true; break;
    case Role::Origin: b.origin = int16_t(code); break;
    case Role::OriginOffsets: b.originOffsets = int16_t(tenths); break;
    case Role::ToolLength: b.toolLength = int16_t(code); break;
    case Role::Home: b.home = int16_t(code); break;
    case Role::MachineCoordinates: b.machine = true; break;
    case Role::Polar: b.polar = int16_t(code); break;
    case Role::WorkSystem: b.workSystem = int16_t(tenths); break;
    case Role::CutterCompensation: b.compensation = true; break;
    case Role::Subroutine: b.subroutineCode = true; break;
    case Role::OtherCycle: b.otherCycle = true; break;
    case Role::CycleCancel: b.cycle = 80; break;
    case Role::Drilling:
      b.cycle = int16_t(code);
      ++b.motionWords;
      break;
    case Role::Retract: b.retract = int16_t(code); break;
    case Role::PassOver:
    case Role::ToolChange:
    case Role::ProgramEnd: break;
    case Role::Unknown:
      b.unknownG = true;
      Unknown(b, CodeName('G', text));
      break;
  }
  if (tenths == 640 || tenths == 541) b.takesPQ = true;
}

void TakeM(Block& b, double v, std::string_view text, bool& m99) {
  b.special = true;
  const int tenths = CodeTenths(v);
  switch (RoleOfM(tenths)) {
    case Role::ProgramEnd:
      if (tenths == 990) m99 = true;
      else b.end = true;
      break;
    case Role::Subroutine: b.subroutineCode = true; break;
    case Role::ToolChange: b.toolChange = true; break;
    case Role::Unknown:
      b.unknownM = true;
      Unknown(b, CodeName('M', text));
      break;
    default: break;
  }
}

// The words of subroutines and loops, in either case: "O100 sub",
// "o<name> call", "IF [#1 GT 2] GOTO 10", "WHILE [...] DO1", "END1".
bool IsFlowKeyword(std::string_view word) {
  static constexpr std::string_view kKeywords[] = {
      "SUB", "ENDSUB", "CALL",  "RETURN", "IF",     "ELSEIF",    "ELSE",  "ENDIF",    "WHILE", "ENDWHILE",
      "DO",  "REPEAT", "ENDREPEAT", "BREAK", "CONTINUE", "GOTO", "END", "THEN"};
  for (std::string_view k : kKeywords) {
    if (k.size() != word.size()) continue;
    bool same = true;
    for (size_t n = 0; n < k.size() && same; ++n) same = Upper(word[n]) == k[n];
    if (same) return true;
  }
  return false;
}

// Past a bracketed expression that starts at `at` ('['), brackets nested;
// false when it is not closed on the line.
bool SkipBrackets(std::string_view s, size_t& at) {
  int depth = 0;
  for (; at < s.size(); ++at) {
    if (s[at] == '[') ++depth;
    else if (s[at] == ']' && --depth == 0) {
      ++at;
      return true;
    }
  }
  return false;
}

// Past a parameter at `at` ('#'): "#12", "#<name>" or "#[expression]".
bool SkipParameter(std::string_view s, size_t& at) {
  ++at;
  if (at < s.size() && IsDigit(s[at])) {
    while (at < s.size() && IsDigit(s[at])) ++at;
    return true;
  }
  if (at < s.size() && s[at] == '<') {
    const size_t close = s.find('>', at);
    if (close == std::string_view::npos) return false;
    at = close + 1;
    return true;
  }
  if (at < s.size() && s[at] == '[') return SkipBrackets(s, at);
  return false;
}

}  // namespace

int CodeTenths(double value) {
  if (!(value >= 0 && value < 1000)) return -1;
  // Rounded to the nearest whole tenth: a value this close to one is never
  // near a half, where adding a half and truncating could differ from
  // rounding.
  const double tenths = value * 10;
  const int nearest = int(tenths + 0.5);
  if (std::fabs(tenths - nearest) > 1e-6) return -1;
  return nearest;
}

Role RoleOfG(int tenths) { return tenths >= 0 && tenths < 1000 ? kGRoles[size_t(tenths)] : Role::Unknown; }
Role RoleOfM(int tenths) { return tenths >= 0 && tenths < 1000 ? kMRoles[size_t(tenths)] : Role::Unknown; }

Block ScanLine(std::string_view s, size_t readablePast) {
  Block b;
  const char* const readable = s.data() + s.size() + readablePast;
  if (s.size() > LongestLine) {
    b.kind = LineKind::TooLong;
    return b;
  }
  size_t at = 0;
  while (at < s.size() && IsBlank(s[at])) ++at;
  if (at < s.size() && s[at] == '%') {
    b.kind = LineKind::ProgramMark;
    return b;
  }
  if (at < s.size() && s[at] == '/') ++at;
  bool garbage = false;
  bool assignment = false;  // past "#1=": the rest is an expression
  bool keyword = false, m99 = false;
  while (at < s.size() && !garbage) {
    const char c = s[at];
    const uint8_t k = ClassOf(c);
    if (k & kBlank) {
      ++at;
      continue;
    }
    if (!(k & kLetter) || assignment) {
      // All but a word: a comment, variables, expressions, polar words, or
      // what is no G-code.
      if (c == '(') {
        const size_t close = s.find(')', at);
        // A comment left open ends with its line, as controls read it.
        if (close == std::string_view::npos) break;
        at = close + 1;
        continue;
      }
      if (c == ';') break;
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) {
        garbage = true;  // control characters and bytes past ASCII: not a program line
        break;
      }
      if (assignment) {
        if (c == '[' && !SkipBrackets(s, at)) garbage = true;
        else if (c != '[') ++at;
        continue;
      }
      if (c == '#') {
        b.variables = true;
        if (!SkipParameter(s, at)) garbage = true;
        // "#1 = 5": the value and what follows it are an expression.
        while (at < s.size() && IsBlank(s[at])) ++at;
        if (at < s.size() && s[at] == '=') {
          assignment = true;
          ++at;
        }
        continue;
      }
      if (c == '[') {
        b.expressions = true;
        if (!SkipBrackets(s, at)) garbage = true;
        continue;
      }
      if (c == '@' || c == '^') {
        // Polar words of some controls: "@5", "^30".
        ++at;
        double v = 0;
        if (!ReadNumber(s, at, v)) garbage = true;
        b.polarWords = true;
        continue;
      }
      garbage = true;
      break;
    }
    // Two letters in a row: a keyword of subroutines and loops, or no G-code.
    if (at + 1 < s.size() && IsLetter(s[at + 1])) {
      size_t end = at;
      while (end < s.size() && IsLetter(s[end])) ++end;
      if (!IsFlowKeyword(s.substr(at, end - at))) {
        garbage = true;
        break;
      }
      keyword = true;
      at = end;
      while (at < s.size() && IsDigit(s[at])) ++at;  // "END1", "DO2"
      continue;
    }
    const char letter = Upper(c);
    ++at;
    while (at < s.size() && IsBlank(s[at])) ++at;
    size_t value = at;
    if (value < s.size() && (ClassOf(s[value]) & kSign)) ++value;
    if (value < s.size() && (ClassOf(s[value]) & kValueMark)) [[unlikely]] {
      // "X#1", "X-[#2*2]", "X@5": the word's value is a variable, an
      // expression or a polar word.
      at = value;
      continue;
    }
    if (letter == 'O' && at < s.size() && s[at] == '<') {
      // "o<name> call"
      const size_t close = s.find('>', at);
      if (close == std::string_view::npos) {
        garbage = true;
        break;
      }
      at = close + 1;
      continue;
    }
    const size_t first = at;
    double v = 0;
    if (!ReadNumber(s, at, v, readable)) {
      garbage = true;  // a letter without its number
      break;
    }
    b.anyWord = true;
    const std::string_view text(s.data() + first, at - first);
    switch (letter) {
      case 'G': TakeG(b, v, text); break;
      case 'M': TakeM(b, v, text, m99); break;
      case 'X': Take(b.x, v, &b.repeatedAxis); break;
      case 'Y': Take(b.y, v, &b.repeatedAxis); break;
      case 'Z': Take(b.z, v, &b.repeatedAxis); break;
      case 'I': Take(b.i, v, &b.repeatedLetter); break;
      case 'J': Take(b.j, v, &b.repeatedLetter); break;
      case 'K': Take(b.k, v, &b.repeatedLetter); break;
      case 'R': Take(b.r, v, &b.repeatedLetter); break;
      case 'P': Take(b.p, v, nullptr); break;
      case 'Q': Take(b.q, v, nullptr); break;
      case 'L':
        Take(b.l, v, nullptr);
        b.special = true;
        break;
      case 'O': break;  // a program number
      // A sequence number, the feed, the spindle's speed, and the next tool
      // (it is changed by M6): none says where the tool goes. H is the tool
      // length G43 reads Z against and D the radius of cutter compensation;
      // with G43 every tool's Z is its tip, whatever its H (see ToolLength),
      // and compensation is named where it is turned on.
      case 'N':
      case 'F':
      case 'S':
      case 'T':
      case 'H':
      case 'D': break;
      default: Unknown(b, std::string(1, letter)); break;
    }
  }
  if (garbage) {
    b.kind = LineKind::Unreadable;
    return b;
  }
  // M99 closes a main program (a loop for a bar feeder: the same path
  // again); with P it jumps to a block of the program.
  if (m99) {
    if (b.p.given) b.subroutineCode = true;
    else b.end = true;
  }
  b.special |= b.repeatedAxis || b.repeatedLetter;
  b.subroutines = keyword || b.subroutineCode;
  if (b.variables || b.expressions || b.subroutines || b.polarWords) b.kind = LineKind::Construct;
  return b;
}

}  // namespace cam::gcode
