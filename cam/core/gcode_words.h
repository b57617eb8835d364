// The words of a G-code line as the reader knows them: one table of the G and
// M codes it follows or passes over, what each address letter is for, and the
// scanner that turns one program line into a block of words. Every code and
// letter that no table knows is kept by its name, so that the reader can name
// it; a line that is no G-code at all is told apart from a line in a dialect
// (variables, expressions, subroutines, polar words) the reader does not
// follow.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cam::gcode {

// What a G or M code does for the reader.
enum class Role : uint8_t {
  Unknown,             // on no table: named by the word
  PassOver,            // changes neither the path nor the frame (G40, G61, G64, G94, M3, M5, M8 ...)
  Motion,              // G0 .. G3
  Plane,               // G17, G18, G19
  Units,               // G20, G21
  Distance,            // G90, G91
  ArcCentres,          // G90.1 (absolute centres), G91.1 (from the start point)
  LatheDiameter,       // G7 (X is a diameter), G8 (X is a radius)
  Dwell,               // G4: its axis words are no move
  Origin,              // G10, G52, G92: the axis words set an origin
  OriginOffsets,       // G92.1 (clears G92's offset), G92.2 (suspends it), G92.3 (brings it back)
  ToolLength,          // G43 (Z is the tool's tip), G49 (Z is the spindle's end)
  ToolChange,          // M6: the spindle goes where the machine changes tools
  Home,                // G28, G30: through an intermediate point to a home the program does not give
  MachineCoordinates,  // G53
  Polar,               // G15, G16
  WorkSystem,          // G54 .. G59, G54.1, G59.1 .. G59.3
  CutterCompensation,  // G41, G42, G41.1, G42.1
  Subroutine,          // G65, G66, M98
  OtherCycle,          // G70, G71, G72, G74, G75, G76
  CycleCancel,         // G80
  Drilling,            // G73, G81 .. G89
  Retract,             // G98, G99
  ProgramEnd,          // M2, M30, M99
};

// A code in tenths (G59.1 is 591), or -1 for a number that is no code
// (negative, past 999.9 or with hundredths).
int CodeTenths(double value);
Role RoleOfG(int tenths);
Role RoleOfM(int tenths);

// A line longer than this many characters is not read: no control takes it.
constexpr size_t LongestLine = 256;

struct Word {
  bool given = false;
  double value = 0;
};

// What a line is, before its words are followed.
enum class LineKind : uint8_t {
  Block,         // words the reader can follow (possibly none: blank or comment)
  ProgramMark,   // a line that begins with '%'
  TooLong,       // longer than LongestLine
  Construct,     // variables, expressions, subroutine or loop keywords: not run
  Unreadable,    // not G-code: a stray character, a letter without its number, an unknown keyword
};

// One line's words. Codes are kept by what they do; the first motion and the
// first of each axis word count, as a second one is an error on a control.
struct Block {
  LineKind kind = LineKind::Block;
  // Anything on the line but one motion code, its axis and centre words and
  // the words that say nothing of the path: a code of another role, an M
  // code, L, a letter given twice. A line without it is a plain move, which
  // the reader follows without looking at the modes.
  bool special = false;
  // Variables, expressions, subroutine and loop words or codes: a line of
  // them is not run.
  bool variables = false, expressions = false, subroutines = false, polarWords = false;
  bool anyWord = false;         // a word of any letter outside comments
  bool repeatedAxis = false;    // X, Y or Z given twice
  bool repeatedLetter = false;  // I, J, K or R given twice
  bool toolChange = false;      // M6
  bool machine = false;         // G53
  bool dwell = false;           // G4
  bool takesPQ = false;         // G64 (P, Q tolerances), G54.1 (P, the system)
  bool unknownG = false;        // a G code on no table: its axis words are no move
  bool unknownM = false;        // an M code on no table
  bool compensation = false, otherCycle = false;
  bool subroutineCode = false;  // G65, G66, M98, M99 with P
  bool end = false;             // M2, M30, or M99 without P
  // Codes by their number, or in tenths where they have one; -1 for none.
  int16_t motion = -1;         // the first of G0 .. G3
  int16_t motionWords = 0;     // G0 .. G3 and drilling cycles on the line
  int16_t plane = -1;          // 17, 18 or 19
  int16_t units = -1;          // 20 or 21, the last one
  int16_t distance = -1;       // 90 or 91, the last one
  int16_t arcCentres = -1;     // 901 or 911, the last one
  int16_t lathe = -1;          // 7 or 8, the last one
  int16_t cycle = -1;          // 80, 73 or 81 .. 89, the last one
  int16_t retract = -1;        // 98 or 99, the last one
  int16_t polar = -1;          // 15 or 16, the last one
  int16_t workSystem = -1;     // tenths: 540 .. 590, 541, 591 .. 593
  int16_t origin = -1;         // 10, 52 or 92
  int16_t originOffsets = -1;  // 921, 922 or 923, the last one
  int16_t toolLength = -1;     // 43 or 49, the last one
  int16_t home = -1;           // 28 or 30
  Word x, y, z, i, j, k, r, p, q, l;
  // The codes and letters on no table, by name ("G28", "G90.1", "A"), once each.
  std::vector<std::string> unknown;
  bool AnyAxis() const { return x.given || y.given || z.given; }
};

// Scans one line (without its end). A parenthesised comment ends at its ')'
// or with the line; ';' comments out the rest; a '/' that begins the line is
// the block delete and is passed over. `readablePast` bytes after the line
// (its end and the lines after it) may be read to take its numbers eight
// digits at a time; nothing of them is taken.
Block ScanLine(std::string_view line, size_t readablePast = 0);

}  // namespace cam::gcode
