// Draws the parts library: a few symbols and drawing templates of our own, each
// a drawing file written by the program's own writer, so every file carries a
// checksum the reader accepts.
// Usage: nembrix_librarygen <library folder>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/core/cad_format.h"

namespace {

// Builds a small library of symbols and drawing frames as drawing files. Each entry of the parts
// list draws onto a fresh Sheet, which turns lengths in cm into integer drawing units and collects
// line, circle and point records. main then makes the entry's folder, gives every object an
// unrouted link, writes the file with the program's own writer and goes on to the next entry after
// a failure. The exit code is 1 if any file could not be written.
constexpr double kUnitsPerCm = 5669.29133858;
constexpr double kPi = 3.14159265359;

// Rounds to the nearest unit, halves away from zero; for example 1 cm gives 5669.29, which becomes
// 5669.
int32_t units(double cm) { return int32_t(std::lround(cm * kUnitsPerCm)); }

// A drawing built in cm; objects are plain drawing (not routed), with the
// default drill and depth.
class Sheet {
 public:
  // Each drawing call returns the sheet, so the parts list can chain calls in one expression.
  Sheet& line(double x1, double y1, double x2, double y2) {
    DrawingObject o = BlankRecord;
    o.Type = ObjectType::Line;
    o.X1 = units(x1), o.Y1 = units(y1), o.X2 = units(x2), o.Y2 = units(y2);
    drawing_.Objects.push_back(o);
    return *this;
  }
  // A polyline through the points, closed back to the first when asked.
  Sheet& path(const std::vector<std::pair<double, double>>& points, bool closed = false) {
    // n points give n - 1 lines; a list of fewer than two points draws nothing.
    for (size_t i = 1; i < points.size(); ++i)
      line(points[i - 1].first, points[i - 1].second, points[i].first, points[i].second);
    // A list of two points is never closed, so a single segment does not get a second line drawn
    // back over itself.
    if (closed && points.size() > 2) line(points.back().first, points.back().second, points[0].first, points[0].second);
    return *this;
  }
  Sheet& rect(double x, double y, double w, double h) {
    // Four corners, closed, give four lines: bottom, right, top, left.
    return path({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, true);
  }
  // An arc from `from` to `to` degrees, counter-clockwise in the drawing's
  // angle sense; a whole circle from 0 to 360.
  Sheet& arc(double cx, double cy, double r, double from, double to) {
    // The record holds the centre in X3/Y3, the start and end points in X1/Y1 and X2/Y2, and both
    // angles as degrees times 3600 (90 degrees gives 324000).
    DrawingObject o = BlankRecord;
    o.Type = ObjectType::Circle;
    o.X3 = units(cx), o.Y3 = units(cy), o.Radius = units(r);
    // For a whole circle, 0 and 360 degrees give the same end point up to rounding.
    o.X1 = units(cx + r * std::cos(from * kPi / 180.0)), o.Y1 = units(cy + r * std::sin(from * kPi / 180.0));
    o.X2 = units(cx + r * std::cos(to * kPi / 180.0)), o.Y2 = units(cy + r * std::sin(to * kPi / 180.0));
    o.StartAngle = int32_t(std::lround(from * 3600.0)), o.EndAngle = int32_t(std::lround(to * 3600.0));
    drawing_.Objects.push_back(o);
    return *this;
  }
  Sheet& circle(double cx, double cy, double r) { return arc(cx, cy, r, 0.0, 360.0); }
  Sheet& point(double x, double y) {
    DrawingObject o = BlankRecord;
    o.Type = ObjectType::Point;
    o.X1 = units(x), o.Y1 = units(y);
    drawing_.Objects.push_back(o);
    return *this;
  }
  // A regular polygon of `sides` around a centre, its first corner at `start` degrees.
  Sheet& polygon(double cx, double cy, double r, int sides, double start) {
    std::vector<std::pair<double, double>> corners;
    for (int i = 0; i < sides; ++i) {
      // Corner i lies at start + 360 i / sides degrees; for 6 sides from 0 that is 0, 60, 120,
      // 180, 240 and 300. Zero sides adds no corner, and two sides give a single line.
      const double a = (start + 360.0 * i / sides) * kPi / 180.0;
      corners.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return path(corners, true);
  }
  // Writable access, so main can fill in the links after the part is drawn.
  cadfile::CadDrawing& drawing() { return drawing_; }

 private:
  cadfile::CadDrawing drawing_;
};

// One library file: its folder under the library root, its file name, and the calls that draw it.
struct Part {
  const char* folder;
  const char* file;
  std::function<void(Sheet&)> draw;
};

// A frame with a title block in its lower right corner.
void frame(Sheet& s, double w, double h) {
  // The border sits 1 cm inside the paper. The title block is 8 x 3 cm and also ends 1 cm from the
  // right and bottom edges; on A4 it starts at (20.7, 17).
  s.rect(1.0, 1.0, w - 2.0, h - 2.0);
  s.rect(w - 9.0, h - 4.0, 8.0, 3.0);
  // Splits the block across, then splits its lower strip in two at w - 5.
  s.line(w - 9.0, h - 2.5, w - 1.0, h - 2.5);
  s.line(w - 5.0, h - 2.5, w - 5.0, h - 1.0);
}

const std::vector<Part>& parts() {
  // Built once, on the first call.
  static const std::vector<Part> list = {
      {"electrical_symbol", "resistor1.cad", [](Sheet& s) {
         s.path({{1, 2}, {2, 2}, {2.25, 1.6}, {2.75, 2.4}, {3.25, 1.6}, {3.75, 2.4}, {4.25, 1.6}, {4.75, 2.4},
                 {5, 2}, {6, 2}}); }},
      {"electrical_symbol", "battery.cad", [](Sheet& s) {
         s.line(1, 2, 2.8, 2).line(2.8, 1.2, 2.8, 2.8).line(3.2, 1.6, 3.2, 2.4).line(3.6, 1.2, 3.6, 2.8)
          .line(4.0, 1.6, 4.0, 2.4).line(4.0, 2, 6, 2).line(1.6, 1.2, 1.6, 1.6).line(1.4, 1.4, 1.8, 1.4); }},
      {"electrical_symbol", "capacitor.cad", [](Sheet& s) {
         s.line(1, 2, 3.2, 2).line(3.2, 1.2, 3.2, 2.8).line(3.8, 1.2, 3.8, 2.8).line(3.8, 2, 6, 2); }},
      {"electrical_symbol", "ground.cad", [](Sheet& s) {
         s.line(2, 1, 2, 2).line(1.2, 2, 2.8, 2).line(1.5, 2.3, 2.5, 2.3).line(1.8, 2.6, 2.2, 2.6); }},
      {"electrical_symbol", "lamp.cad", [](Sheet& s) {
         s.line(1, 2, 2, 2).circle(2.6, 2, 0.6).line(3.2, 2, 4.2, 2)
          .line(2.18, 1.58, 3.02, 2.42).line(2.18, 2.42, 3.02, 1.58); }},
      {"mechanical_symbol", "bolt_hole.cad", [](Sheet& s) {
         s.circle(2, 2, 0.5).line(1.2, 2, 2.8, 2).line(2, 1.2, 2, 2.8); }},
      {"mechanical_symbol", "hex_nut.cad", [](Sheet& s) { s.polygon(2, 2, 1.0, 6, 0.0).circle(2, 2, 0.5); }},
      {"mechanical_symbol", "bearing.cad", [](Sheet& s) {
         s.circle(2.5, 2.5, 1.5).circle(2.5, 2.5, 0.6);
         for (int i = 0; i < 8; ++i) {
           const double a = i * 45.0 * kPi / 180.0;
           // Eight balls 45 degrees apart on radius 1.05, between the inner ring (0.6) and the
           // outer ring (1.5).
           s.circle(2.5 + 1.05 * std::cos(a), 2.5 + 1.05 * std::sin(a), 0.25);
         } }},
      {"mechanical_symbol", "spur_gear.cad", [](Sheet& s) {
         std::vector<std::pair<double, double>> teeth;
         for (int i = 0; i < 48; ++i) {
           // 48 points 7.5 degrees apart. (i / 2) % 2 switches the radius every two points, so i =
           // 0 and 1 lie at 1.8, i = 2 and 3 at 1.5, and so on: 12 teeth, each 15 degrees wide.
           const double a = i * 7.5 * kPi / 180.0, r = (i / 2) % 2 ? 1.5 : 1.8;
           teeth.emplace_back(2.5 + r * std::cos(a), 2.5 + r * std::sin(a));
         }
         s.path(teeth, true).circle(2.5, 2.5, 0.4); }},
      {"drafting_symbol", "north_arrow.cad", [](Sheet& s) {
         s.circle(2, 2.5, 1.2).path({{2, 0.8}, {2.5, 3}, {2, 2.6}, {1.5, 3}}, true); }},
      {"drafting_symbol", "section_arrow.cad", [](Sheet& s) {
         s.line(1, 2, 5, 2).path({{1, 2}, {1, 1}, {0.8, 1.3}}).line(1, 1, 1.2, 1.3)
          .path({{5, 2}, {5, 1}, {4.8, 1.3}}).line(5, 1, 5.2, 1.3); }},
      {"drafting_symbol", "centre_mark.cad", [](Sheet& s) {
         // Each arm leaves a 0.1 cm gap on either side of a short middle dash: 1 to 1.8, 1.9 to
         // 2.1, then 2.2 to 3.
         s.line(1, 2, 1.8, 2).line(1.9, 2, 2.1, 2).line(2.2, 2, 3, 2)
          .line(2, 1, 2, 1.8).line(2, 1.9, 2, 2.1).line(2, 2.2, 2, 3); }},
      {"drafting_symbol", "datum.cad", [](Sheet& s) {
         s.path({{1.5, 3}, {2.5, 3}, {2, 2.4}}, true).line(2, 2.4, 2, 1.6).rect(1.5, 0.8, 1.0, 0.8); }},
      {"drawing_template", "frame_a4_landscape.cad", [](Sheet& s) { frame(s, 29.7, 21.0); }},
      {"drawing_template", "frame_a3_landscape.cad", [](Sheet& s) { frame(s, 42.0, 29.7); }},
      {"drawing_template", "frame_letter_landscape.cad", [](Sheet& s) { frame(s, 27.94, 21.59); }},
  };
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: nembrix_librarygen <library folder>\n");
    return 2;
  }
  const std::filesystem::path root(argv[1]);
  bool ok = true;
  for (const Part& part : parts()) {
    std::error_code ec;
    // The error is only checked when writing; an existing folder is not an error.
    std::filesystem::create_directories(root / part.folder, ec);
    // A fresh sheet for each part, so no objects carry over from the previous file.
    Sheet sheet;
    part.draw(sheet);
    // One link line an object, as a saved drawing has: none is routed.
    sheet.drawing().Links.assign(sheet.drawing().Objects.size(), -1);
    const std::string path = (root / part.folder / part.file).string();
    // A folder error skips the write, because the check short-circuits. The loop still goes on
    // with the other parts.
    if (ec || cadfile::WriteCadFile(path, sheet.drawing()) != cadfile::CadError::None) {
      std::fprintf(stderr, "nembrix_librarygen: could not write %s\n", path.c_str());
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
