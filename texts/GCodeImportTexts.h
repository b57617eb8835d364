// Texts of the G-code import's closing box that the message table has no slot
// for, in English, French and Spanish: what the import did not follow, by
// kind, and what that means for the drawing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "texts/ImportTexts.h"

// The kinds of what the import does not follow, as the box names them.
extern const ImportTexts GCodeVariablesTexts;
extern const ImportTexts GCodeExpressionsTexts;
extern const ImportTexts GCodeSubroutinesTexts;
extern const ImportTexts GCodeCutterCompensationTexts;
extern const ImportTexts GCodeOtherPlaneArcsTexts;
extern const ImportTexts GCodeOtherCyclesTexts;
extern const ImportTexts GCodeRepeatCountsTexts;
extern const ImportTexts GCodePolarTexts;
extern const ImportTexts GCodeCoordinateOffsetsTexts;
extern const ImportTexts GCodeArcsWithoutCircleTexts;
extern const ImportTexts GCodeArcEndsOffCircleTexts;
extern const ImportTexts GCodeOutOfRangeTexts;
extern const ImportTexts GCodeAxisWordsWithoutMotionTexts;
extern const ImportTexts GCodeTwoOnOneLineTexts;
extern const ImportTexts GCodeArcTurnsTexts;
extern const ImportTexts GCodeTooLongTexts;
extern const ImportTexts GCodeUnreadableTexts;

// One kind the import did not follow: its name, how many lines hold it and
// the first of them (counted from 1).
struct GCodeKindLines {
  const ImportTexts* Kind;
  int64_t Lines;
  size_t FirstLine;
};

// A code or letter the import did not follow, by its name ("G28", "A").
struct GCodeWordLines {
  std::string_view Word;
  int64_t Lines;
  size_t FirstLine;
};

// What the closing box lists past the kinds.
struct GCodeClosingWords {
  std::span<const GCodeWordLines> Words;  // in the order of their first lines
  size_t EndLine = 0;  // the line that ends the program (from 1) when lines with moves follow it, else 0
  // The line of the first cut (from 1) when no G20 or G21 came before it and
  // the program was read in millimetres, else 0.
  size_t MillimetresAssumedAt = 0;
};

// The most words the box names one by one; the others are counted together.
constexpr size_t GCodeWordsNamed = 20;

// What the G-code import's closing box says past a full drawing, in
// `language` (English for an index that names none), paragraphs apart: that
// the program made no object; each kind not followed with its count of lines
// and its first line, then each word the same way; that the lines after the
// end of the program were not read; that the program was read in
// millimetres, having cut before naming its unit; that the imported path is
// the programmed one when the program turns cutter compensation on. Empty
// when there is nothing to say.
std::string GCodeImportClosingText(bool noObject, std::span<const GCodeKindLines> kinds, const GCodeClosingWords& words,
                                   bool cutterCompensation, int language);
