// The G-code reader: a milling program (ours or another program's) read back
// into line and arc objects with their rout elements, one mark a program line
// saying what became of it, and the text report of those marks.
// Data in, data out; the reader trusts nothing of its input.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/core/Records.h"

namespace cam {

// What became of one program line; the numbers are the report's markings.
enum class LineMark : int8_t {
  Nothing = 0,          // no object (not a cut, not understood, or out of range)
  Linear = 1,           // a new line object
  ArcClockwise = 2,     // a new arc object from a G02 block
  ArcCounterClockwise = 3,
  Hole = 4,              // a new point object: a hole of a drilling cycle or of a plunge
  DuplicateLinear = -1,  // the same line was already imported
  DuplicateArcClockwise = -2,
  DuplicateArcCounterClockwise = -3,
  DuplicateHole = -4,
};

// What the reader does not follow, by kind; a line may hold several kinds.
// The codes and letters that belong to no kind are counted by the word (see
// UnfollowedWord).
enum class Unfollowed : uint8_t {
  Variables,           // '#': #1=..., X#1
  Expressions,         // '[': X[1+2]
  Subroutines,         // O-words with a keyword (sub, call, while, if ...), M98, M99 P, G65, G66
  CutterCompensation,  // G41, G42: the path is read as programmed
  OtherPlaneArcs,      // G02/G03 while G18 or G19 is in force: no object
  OtherCycles,         // G70, G71, G72, G74, G75, G76
  RepeatCounts,        // L other than 1 (not on G10), K other than 1 in a drilling cycle
  Polar,               // G16 and the moves while it is in force, '@' and '^' words
  CoordinateOffsets,   // G10 after the first move naming another position, G52 with an offset,
                       // another work system (G54 .. G59, G54.1 P) after the first move
  ArcsWithoutCircle,   // an arc block no arc can be made of (no centre, no circle of its R)
  ArcEndsOffCircle,    // an arc whose programmed end is off its circle
  OutOfRange,          // a target, centre or radius past what a drawing holds
  AxisWordsWithoutMotion,  // X, Y or Z with no motion in force (before the first, after G80)
  TwoOnOneLine,        // two motion words, or an axis word given twice, on one line
  ArcTurns,            // G2/G3 with a count of turns (P other than 1)
  TooLong,             // a line longer than the reader takes
  Unreadable,          // any other line that is not a block: a letter without its number, a stray character
};
constexpr size_t UnfollowedKindCount = 17;

struct UnfollowedLines {
  int64_t Lines = 0;     // how many lines hold the kind
  size_t FirstLine = 0;  // the first of them, counted from 1
};

// A code or a letter the reader does not follow, by its name as written
// ("G28", "G90.1", "A"), with the lines that hold it.
struct UnfollowedWord {
  std::string Word;
  int64_t Lines = 0;
  size_t FirstLine = 0;  // counted from 1
};

struct GCodeImportSettings {
  double DrillDiameter = 0.3175;  // cm, given to every object
  int32_t MaxObjects = Capacity;  // reading stops at this many objects
};

struct GCodeImport {
  // Objects in program order; Routs[i] is the rout element of Objects[i]
  // (a clockwise arc is stored as routing stores an arc entered at its far
  // end: ends and angles exchanged).
  std::vector<DrawingObject> Objects;
  std::vector<DrawingObject> Routs;
  std::vector<LineMark> Marks;  // one a program line
  // The program would make more objects than MaxObjects: the lines from
  // FullAtLine on were not read.
  bool Full = false;
  size_t FullAtLine = 0;
  // What the program holds that the reader did not follow, by kind, then by
  // the word in the order of their first lines.
  std::array<UnfollowedLines, UnfollowedKindCount> NotFollowed{};
  std::vector<UnfollowedWord> Words;
  // Where the program ends (M2, M30, M99 or a second '%'), counted from 0,
  // or NoEnd; the lines after it are not read. AfterEnd lists those that
  // hold words, MovesAfterEnd tells whether any of them would move the tool.
  static constexpr size_t NoEnd = ~size_t(0);
  size_t EndLine = NoEnd;
  std::vector<size_t> AfterEnd;
  bool MovesAfterEnd = false;
  // The line (counted from 1) of the first cut or hole when no G20 or G21
  // came before it, so that it was read in millimetres; 0 when one did.
  size_t MillimetresAssumedAt = 0;
  // The lines (counted from 0, in order) that made nothing because they hold
  // what the reader does not follow; the report marks them apart.
  std::vector<size_t> UnreadLines;
  const UnfollowedLines& Of(Unfollowed kind) const { return NotFollowed[size_t(kind)]; }
  bool FollowedAll() const {
    for (const UnfollowedLines& k : NotFollowed)
      if (k.Lines != 0) return false;
    return Words.empty() && !MovesAfterEnd;
  }
};

// Reads the program. Words may be spaced or not and in either case; comments
// in parentheses (up to their ')' or the end of the line) and after ';' are
// skipped. Motion (G00 to G03) is modal; G20/G21, G90/G91, G90.1/G91.1 and
// G7/G8 apply to their own line on; the program starts in millimetres (see
// MillimetresAssumedAt) and absolute mode. Arcs take I/J (from the start point, or absolute after
// G90.1) or R; an arc that ends where it starts is a full circle. Every move
// ends at its programmed end, where the next one starts. A drilling cycle
// (G73, G81 to G89) ends the modal cut: each block of the cycle drills one
// hole at its X and Y, which becomes a point object at the cycle's Z, until
// G80 or another motion; nothing is cut between holes. A feed straight down
// and a move straight up at the same place, with no cut between, is a hole
// too. Identical objects are kept once, with the greater depth. Depths are
// measured from the Z of the last rapid move before the first cut or hole.
// G92, G92.1, G92.2, G92.3, G43 and G49 move the frame the words are read
// in; a cut in a frame the drawing cannot relate to the earlier cuts names
// the word that took the program there. M2, M30, M99 or a second '%' ends the
// program. What the reader does not follow is counted by kind (see
// Unfollowed) or by the word; G28, G30, G53 and M6 are named where a later
// cut starts from the position they left the tool at.
GCodeImport ReadGCodeProgram(std::string_view program, const GCodeImportSettings& settings);

// The report: a title, the program's path, the legend, then every program
// line behind the marking of what became of it.
std::string GCodeImportReport(std::string_view programPath, std::string_view program, const GCodeImport& read);

// The lines of a program as the reader and the report split them: at "\n",
// "\r\n" or "\r"; a last line without its end counts when it is not empty.
class ProgramLines {
 public:
  explicit ProgramLines(std::string_view program) : rest_(program) {}
  // The next line into `line`; false after the last.
  bool Next(std::string_view& line);

 private:
  std::string_view rest_;
};
size_t CountProgramLines(std::string_view program);

}  // namespace cam
