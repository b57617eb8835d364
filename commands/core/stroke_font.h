// The stroke fonts of the text tool: every printable character is a small
// drawing file of the parts library (a letter file, library/<font>/chrNN.cad),
// and a table of advance widths sets the characters of a line one after the
// other. Pure: the letter files are read through the drawing-file reader, and
// nothing here touches a window or the record tables.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/core/Records.h"

namespace strokefont {

// The low bits of a font code; bits 0x40 and 0x80 carry the text tool's
// routing choice and leave the font as it is.
enum Font : int { Outline = 0, Verdana = 1, Arial = 2, NewRomain = 3, Custom = 4 };

constexpr int FirstLetterCode = 32;  // the blank
constexpr int LastLetterCode = 126;  // the tilde
// The advance of a character that no font table lists, before the factor.
constexpr double DefaultAdvanceCm = 3.65;

struct FontInfo {
  const char* Caption;
  const char* Folder;   // below the installation folder; "library" for fonts without letter files
  double BaseHeightCm;  // the height of a capital at 100 %
  double BaseWidthCm;   // the advance of "A" at 100 %
};
// The five fonts of the text tool, by the low bits of the font code (0 to 4);
// a code past them gives the Outline row.
const FontInfo& FontRow(int font);

// The width table's own entry for one character of a font (0 to 2, before
// the font's factor), or nothing when the table lists none.
std::optional<double> WidthEntryCm(int code, int font);

// The advance of one character at 100 % in cm for a font code (routing bits
// allowed): the table entry times the font's factor, or 3.65 cm times the
// factor for a character that is not listed; 3.65 cm for a code without a
// width table.
double AdvanceCm(int code, int fontCode);

// True for the character codes that have a letter file (32 to 126). The code
// is the character as a signed byte, so bytes 128 to 255 arrive negative.
bool HasLetterFile(int code);

// The advance that follows a character in a line of text: its width, or a
// blank's for a character that has no letter file (it is left out of the line).
double LetterAdvanceCm(int code, int fontCode);

// An advance in cm at `scalePercent` in whole machine units, rounded half away
// from zero.
int32_t AdvanceUnits(double advanceCm, double scalePercent, double unitsPerCm);

// The path of the letter file of one character: the installation folder ("."
// when it is empty), the font's folder and "chrNN.cad". A code without a
// letter file gives the folder itself, and a font code of no font gives the
// installation folder alone.
std::string LetterFilePath(const std::string& installFolder, int code, int fontCode);

// One character of a stroke font, as its letter file holds it.
struct Letter {
  bool Found = false;                   // the letter file was read and verified
  // Machine units at 100 %; (0, 0) is the left end of the base line and y
  // grows downwards, as in the drawing, so a capital spans y = -height to 0.
  std::vector<DrawingObject> Objects;
  double AdvanceCm = 0.0;               // LetterAdvanceCm of the character
};

// Loads the letter of one character from the parts library under the
// installation folder. A character without a letter file, or whose file is
// missing or damaged, comes back not found and without objects, with its
// advance all the same.
Letter LoadLetter(const std::string& installFolder, int code, int fontCode);

}  // namespace strokefont
