// Reads the leaders' letters from the Outline letter files.
#include "engine/leader_letters.h"

#include <algorithm>

#include "app/Nembrix1.h"
#include "files/core/cad_format.h"

namespace leaderletters {

std::vector<fittedtext::Letter> Load(const TForm_Nembrix& f, const std::string& text) {
  std::vector<fittedtext::Letter> letters;
  if (f.InstallFolder.empty()) return letters;
  cadfile::CadReadOptions options;
  options.ReadHeader = false;
  for (unsigned char c : text) {
    const std::string path = f.InstallFolder + "/library/Outline/chr" + std::to_string(int(c)) + ".cad";
    cadfile::CadReadResult read = cadfile::ReadCadFile(path, options);
    if (read.Error != cadfile::CadError::None) continue;
    fittedtext::Letter letter;
    letter.Objects = std::move(read.Drawing.Objects);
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
