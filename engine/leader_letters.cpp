// Reads the leaders' letters from the Outline letter files.
#include "engine/leader_letters.h"

#include <algorithm>

#include "app/Nembrix1.h"
#include "commands/core/stroke_font.h"

namespace leaderletters {

std::vector<fittedtext::Letter> Load(const TForm_Nembrix& f, const std::string& text) {
  std::vector<fittedtext::Letter> letters;
  if (f.InstallFolder.empty()) return letters;
  for (unsigned char c : text) {
    strokefont::Letter read = strokefont::LoadLetter(f.InstallFolder, int(static_cast<signed char>(c)), strokefont::Outline);
    if (!read.Found) continue;
    fittedtext::Letter letter;
    letter.Objects = std::move(read.Objects);
    // The next letter starts a fifth of this one's width past its right edge.
    double left = 0.0, right = 0.0;
    for (const DrawingObject& o : letter.Objects) {
      left = std::min({left, double(o.X1), double(o.X2)});
      right = std::max({right, double(o.X1), double(o.X2)});
    }
    letter.Advance = (right - left) * 1.2;
    letters.push_back(std::move(letter));
  }
  return letters;
}

}  // namespace leaderletters
