// Texts of the G-code import's closing box that the message table has no slot
// for, in English, French and Spanish: what the import did not follow, by
// kind, and what that means for the drawing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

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
extern const ImportTexts GCodeUnreadableTexts;

// One kind the import did not follow: its name, how many lines hold it and
// the first of them (counted from 1).
struct GCodeKindLines {
  const ImportTexts* Kind;
  int64_t Lines;
  size_t FirstLine;
};

// What the G-code import's closing box says past a full drawing, in
// `language` (English for an index that names none), paragraphs apart: that
// the program made no object; each kind not followed with its count of lines
// and its first line; that the imported path is the programmed one when the
// program turns cutter compensation on. Empty when there is nothing to say.
std::string GCodeImportClosingText(bool noObject, std::span<const GCodeKindLines> kinds, bool cutterCompensation,
                                   int language);
