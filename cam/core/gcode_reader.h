// The G-code reader: a milling program (ours or another program's) read back
// into line and arc objects with their rout elements, one mark a program line
// saying what became of it, and the text report of those marks.
// Data in, data out; the reader trusts nothing of its input.
#pragma once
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
  Hole = 4,              // a new point object: a hole of a drilling cycle
  DuplicateLinear = -1,  // the same line was already imported
  DuplicateArcClockwise = -2,
  DuplicateArcCounterClockwise = -3,
  DuplicateHole = -4,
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
};

// Reads the program. Words may be spaced or not and in either case; comments
// in parentheses (up to their ')' or the end of the line) and after ';' are
// skipped. Motion (G00 to G03) is modal; G20/G21 and G90/G91 apply to their
// own line on; the program starts in millimetres and absolute mode. Arcs
// take I/J (always from the start point) or R. A drilling cycle (G73, G81 to
// G89) ends the modal cut: each block of the cycle drills one hole at its X
// and Y, which becomes a point object at the cycle's Z, until G80 or another
// motion; nothing is cut between holes. Identical objects are kept once, with
// the greater depth. Depths are measured from the Z of the last rapid move
// before the first cut or hole.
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
