// The stroke-font letters the leaders write with, read from the letter files
// of the parts library.
#pragma once
#include <string>
#include <vector>

#include "engine/core/fitted_text.h"

class TForm_Nembrix;

namespace leaderletters {

// The letters of `text` at 100 %, in order; a character whose letter file
// cannot be read is left out.
std::vector<fittedtext::Letter> Load(const TForm_Nembrix& f, const std::string& text);

}  // namespace leaderletters
