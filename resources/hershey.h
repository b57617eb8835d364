// Reads a Hershey stroke font (.jhf, as the hershey-fonts-data package ships
// it): one glyph a record, each a number, a count of coordinate pairs, the
// glyph's left and right edges, then its strokes. Coordinates are letters
// counted from 'R'; y grows downwards; " R" lifts the pen. A long record may go
// on over several lines. Used by the generators of the letter files and of the
// font pictures.
#pragma once
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace hershey {

struct Point {
  int x, y;
};

struct Glyph {
  int Left = 0, Right = 0;                   // the advance runs from Left to Right
  std::vector<std::vector<Point>> Strokes;   // pen-down polylines
};

// The glyphs of the file in order (the fonts of the package hold the codes 32
// to 126 in order); empty when the file cannot be read or a record is short.
inline std::vector<Glyph> ReadFont(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::stringstream whole;
  whole << in.rdbuf();
  const std::string text = whole.str();
  std::vector<Glyph> glyphs;
  size_t at = 0;
  const auto skipLineBreaks = [&] {
    while (at < text.size() && (text[at] == '\n' || text[at] == '\r')) ++at;
  };
  skipLineBreaks();
  while (at < text.size()) {
    if (text.size() - at < 8) return {};
    int count = 0;
    for (size_t i = at + 5; i < at + 8; ++i) {
      if (text[i] == ' ') continue;
      if (!std::isdigit(static_cast<unsigned char>(text[i]))) return {};
      count = count * 10 + (text[i] - '0');
    }
    at += 8;
    // The pairs, passing over the line breaks of a record that goes on.
    std::string pairs;
    while (int(pairs.size()) < 2 * count && at < text.size()) {
      if (text[at] != '\n' && text[at] != '\r') pairs += text[at];
      ++at;
    }
    if (count < 1 || int(pairs.size()) < 2 * count) return {};
    Glyph g;
    g.Left = pairs[0] - 'R';
    g.Right = pairs[1] - 'R';
    std::vector<Point> stroke;
    for (int i = 1; i < count; ++i) {
      const char cx = pairs[2 * i], cy = pairs[2 * i + 1];
      if (cx == ' ' && cy == 'R') {
        if (!stroke.empty()) g.Strokes.push_back(std::move(stroke));
        stroke.clear();
        continue;
      }
      stroke.push_back({cx - 'R', cy - 'R'});
    }
    if (!stroke.empty()) g.Strokes.push_back(std::move(stroke));
    glyphs.push_back(std::move(g));
    skipLineBreaks();
  }
  return glyphs;
}

}  // namespace hershey
