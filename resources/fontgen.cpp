// Draws the letter files of the text tool's stroke fonts from Hershey fonts:
// one drawing file a character (chr32.cad to chr126.cad), written by the
// program's own writer, each stroke a line. The drawing's y grows downwards,
// as on the screen: (0, 0) is the left end of the base line and a capital
// rises the font's base height above it, to y = -height. Across, the font's
// grid is set so that every glyph fills the advance its width table gives it
// (a glyph whose table width differs from its own is centred in it).
// Usage: nembrix_fontgen <Hershey font folder> <data folder>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "commands/core/stroke_font.h"
#include "files/core/cad_format.h"
#include "model/core/convcl.h"
#include "resources/hershey.h"

namespace {

struct FontSource {
  strokefont::Font Font;
  const char* HersheyFile;
};

// Outline is the simplex sans-serif, Verdana the duplex one.
constexpr FontSource kSources[] = {
    {strokefont::Outline, "futural.jhf"},
    {strokefont::Verdana, "futuram.jhf"},
};

double UnitsPerCm() { return convcl().UnitsPerCm; }

int32_t Units(double cm) { return RoundHalfAway(cm * UnitsPerCm()); }

bool WriteFont(const FontSource& source, const std::filesystem::path& hersheyFolder,
               const std::filesystem::path& data) {
  const std::string fontPath = (hersheyFolder / source.HersheyFile).string();
  const std::vector<hershey::Glyph> glyphs = hershey::ReadFont(fontPath);
  const int count = strokefont::LastLetterCode - strokefont::FirstLetterCode + 1;
  if (int(glyphs.size()) < count) {
    std::fprintf(stderr, "nembrix_fontgen: cannot read the font %s\n", fontPath.c_str());
    return false;
  }
  const auto glyph = [&](int code) -> const hershey::Glyph& { return glyphs[code - strokefont::FirstLetterCode]; };
  // The capital H gives the base line (its lowest point) and the capital height.
  int top = 0, base = 0;
  bool first = true;
  for (const auto& stroke : glyph('H').Strokes)
    for (const hershey::Point& p : stroke) {
      top = first ? p.y : std::min(top, p.y);
      base = first ? p.y : std::max(base, p.y);
      first = false;
    }
  const strokefont::FontInfo& info = strokefont::FontRow(source.Font);
  const hershey::Glyph& a = glyph('A');
  if (base <= top || a.Right <= a.Left) return false;
  const double across = info.BaseWidthCm / (a.Right - a.Left);  // cm per grid step
  const double up = info.BaseHeightCm / (base - top);

  const std::filesystem::path folder = data / info.Folder;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  bool ok = !ec;
  for (int code = strokefont::FirstLetterCode; code <= strokefont::LastLetterCode; ++code) {
    const hershey::Glyph& g = glyph(code);
    const double own = (g.Right - g.Left) * across;
    const double cell = strokefont::WidthEntryCm(code, source.Font).value_or(own);
    const double shift = (cell - own) / 2.0;
    cadfile::CadDrawing drawing;
    for (const auto& stroke : g.Strokes)
      for (size_t i = 1; i < stroke.size(); ++i) {
        DrawingObject o = BlankRecord;
        o.Type = ObjectType::Line;
        o.X1 = Units((stroke[i - 1].x - g.Left) * across + shift);
        o.Y1 = Units((stroke[i - 1].y - base) * up);
        o.X2 = Units((stroke[i].x - g.Left) * across + shift);
        o.Y2 = Units((stroke[i].y - base) * up);
        if (o.X1 != o.X2 || o.Y1 != o.Y2) drawing.Objects.push_back(o);
      }
    // One link line an object, as a saved drawing has: none is routed.
    drawing.Links.assign(drawing.Objects.size(), -1);
    const std::string path = (folder / ("chr" + std::to_string(code) + ".cad")).string();
    if (cadfile::WriteCadFile(path, drawing) != cadfile::CadError::None) {
      std::fprintf(stderr, "nembrix_fontgen: could not write %s\n", path.c_str());
      ok = false;
    }
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: nembrix_fontgen <Hershey font folder> <data folder>\n");
    return 2;
  }
  bool ok = true;
  for (const FontSource& source : kSources) ok = WriteFont(source, argv[1], argv[2]) && ok;
  return ok ? 0 : 1;
}
