// What the drawing-file reader's two ways through a text share: the careful
// reading of any text, and the one pass over a text in the writer's own form.
#pragma once
#include <string_view>

#include "files/core/cad_format.h"

namespace cadfile::detail {

// Line 1: fields 1 to 6; false when they do not parse or a size is below the
// file's resolution.
bool ParseCadHeader(std::string_view line, CadHeader& header);

// The fields a record line does not carry, set as every reader sets them once
// the line's own fields are read.
void CompleteRecord(DrawingObject& record);

// Verifies and reads a text written in the writer's own form in a single pass:
// lines of numbers, one blank apart, with an end marker and a checksum that
// matches. It reads exactly what VerifyCadText and ParseCadText together read
// from such a text, into `result`'s tables with the storage they have. False,
// with `result` to be discarded, for any text that is not in that form or not
// sound: the careful reading then decides.
// A large text is read in shares on several threads at once.
bool ReadWrittenCadText(std::string_view text, const CadReadOptions& options, CadReadResult& result);
// The same with the body cut into `parts` shares whatever the text's size.
bool ReadWrittenCadText(std::string_view text, const CadReadOptions& options, CadReadResult& result, int parts);

}  // namespace cadfile::detail
