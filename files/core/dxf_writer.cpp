// The DXF writer: a HEADER with the work area's extents, the drawing's limits,
// the handle seed and the unit, then one entity per object, y mirrored.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include "files/core/dxf_format.h"
#include "model/core/geometry_types.h"

namespace dxf {

namespace {

// Used only to turn a rotated parabola's angle into radians.
constexpr double kPi = 3.14159265359;
// 1296000 is 360 × 3600: a full turn in the angle unit that the code divides by 3600 to get
// degrees.
constexpr int32_t kFullCircle = 1296000;

// "%f" whatever the locale: fixed, six decimals, '.'; a negated zero loses its sign.
void Fixed(std::string& out, double v) {
  // If a value does not fit the buffer, to_chars fails and only the line break is written.
  char buf[400];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v + 0.0, std::chars_format::fixed, 6);
  out.append(buf, ec == std::errc() ? end : buf);
  out += "\r\n";
}

void Text(std::string& out, std::string_view line) {
  out += line;
  out += "\r\n";
}

// Writes the handle as lowercase hex digits with no prefix, then the line break.
void Hex(std::string& out, int64_t v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, 16);
  out.append(buf, end);
  out += "\r\n";
}

// The starting values are replaced by the first point taken. Take widens the box with each point,
// in machine units before any mirroring.
struct Extents {
  int64_t minX = 1000000, minY = 1000000, maxX = -1000000, maxY = -1000000;
  void Take(int64_t x, int64_t y) {
    minX = std::min(minX, x), minY = std::min(minY, y);
    maxX = std::max(maxX, x), maxY = std::max(maxY, y);
  }
};

// Takes every type whose enum value lies from Spline to Point inclusive. The switches below name
// Point, Line and Circle, and treat any other such type as a parabola.
bool Written(const DrawingObject& r) { return r.Type >= ObjectType::Spline && r.Type <= ObjectType::Point; }

// A point of a parabola's own frame in the drawing: a rotated parabola is
// turned about its pivot, a plain one stays.
std::pair<int32_t, int32_t> InPlace(const DrawingObject& r, double x, double y) {
  // For this type, Radius holds the turn in 1/3600 degree, and StartAngle and EndAngle hold the
  // pivot's x and y. For example, Radius 324000 is 90°, so the frame point (1, 0) becomes (pivotX,
  // pivotY + 1).
  if (r.Type == ObjectType::RotatedSpline) {
    const double a = r.Radius / 3600.0 * kPi / 180;
    const double px = x * std::cos(a) - y * std::sin(a) + r.StartAngle, py = x * std::sin(a) + y * std::cos(a) + r.EndAngle;
    x = px, y = py;
  }
  return {geometry::Round(x), geometry::Round(y)};
}

// A parabola as polyline vertices in machine units, from its smaller x to
// its larger one: samples every `step`, then the stored end with that x.
struct ParabolaPoints {
  std::vector<std::pair<int32_t, int32_t>> points;
  DxfWriteError Make(const DrawingObject& r, int32_t step) {
    points.clear();
    // A zero or negative step would never end the loop below.
    if (step <= 0) return DxfWriteError::BadParabolaStep;
    const bool forward = r.X1 <= r.X2;
    const int64_t lo = forward ? r.X1 : r.X2, hi = forward ? r.X2 : r.X1;
    // Checked before any vertex is pushed. For example, lo 0, hi 10 and step 4 give 2, which stays
    // under any Capacity above 2.
    if ((hi - lo) / step >= Capacity) return DxfWriteError::TooManyVertices;
    auto place = [&](double x, double y) { points.push_back(InPlace(r, x, y)); };
    // With lo 0, hi 10 and step 4, the samples are at x = 0, 4 and 8, with y taken from the
    // coefficients. The stored end at x = 10 follows, so there are four vertices.
    for (int64_t x = lo; x < hi; x += step) {
      double xd = double(x);
      place(xd, r.CoefA * xd * xd + r.CoefB * xd + r.CoefC);
    }
    // The end uses the stored y, not a computed one.
    if (forward) place(r.X2, r.Y2);
    else place(r.X1, r.Y1);
    return DxfWriteError::None;
  }
};

class Writer {
 public:
  // f_ turns machine units into output units: millimetres per unit (CmPerUnit × 10) when metric,
  // inches per unit otherwise.
  Writer(const DxfWriteOptions& o, std::string& out)
      : f_(o.MetricUnits ? o.CmPerUnit * 10 : o.InchPerUnit), o_(o), out_(out) {}

  void Header(const Extents& e, int64_t seed) {
    // The work area is given in centimetres or inches; k gives millimetres when metric.
    const double k = o_.MetricUnits ? 10.0 : 1.0;
    for (const char* s : {"0", "SECTION", "2", "HEADER", "9", "$EXTMIN", "10", "0.0", "20"}) Text(out_, s);
    Fixed(out_, -o_.WorkHeight * k);
    for (const char* s : {"30", "0.0", "9", "$EXTMAX", "10"}) Text(out_, s);
    Fixed(out_, o_.WorkWidth * k);
    for (const char* s : {"20", "0.0", "30", "0.0", "9", "$LIMMIN", "10"}) Text(out_, s);
    Fixed(out_, e.minX * f_);
    Text(out_, "20");
    // The y mirror swaps the bounds. With minY 100, maxY 500 and f_ 0.01, LIMMIN's y is −5 and
    // LIMMAX's y is −1.
    Fixed(out_, -e.maxY * f_);
    for (const char* s : {"9", "$LIMMAX", "10"}) Text(out_, s);
    Fixed(out_, e.maxX * f_);
    Text(out_, "20");
    Fixed(out_, -e.minY * f_);
    for (const char* s : {"9", "$HANDLING", "70", "1", "9", "$HANDSEED", "5"}) Text(out_, s);
    // The seed is 256 plus 2 per written object, so it equals the handle that Head would give
    // next. With three objects, the handles are 100, 102 and 104 in hex, and the seed is 106.
    Hex(out_, seed);
    for (const char* s : {"9", "$MEASUREMENT", "70"}) Text(out_, s);
    Text(out_, o_.MetricUnits ? "1" : "0");
    for (const char* s : {"0", "ENDSEC", "0", "SECTION", "2", "ENTITIES"}) Text(out_, s);
  }

  void Entity(const DrawingObject& r, const ParabolaPoints& parabola) {
    switch (r.Type) {
      case ObjectType::Point:
        Head("POINT", "AcDbPoint");
        XY("10", "20", r.X1, r.Y1);
        Text(out_, "30"), Text(out_, "0.0");
        break;
      case ObjectType::Line:
        Head("LINE", "AcDbLine");
        XY("10", "20", r.X1, r.Y1);
        Text(out_, "30"), Text(out_, "0.0");
        XY("11", "21", r.X2, r.Y2);
        Text(out_, "31"), Text(out_, "0.0");
        break;
      case ObjectType::Circle: {
        // The difference is taken in int64_t so it cannot overflow int32_t. Only an exact full
        // turn becomes a CIRCLE.
        const bool full = int64_t(r.EndAngle) - r.StartAngle == kFullCircle;
        Head(full ? "CIRCLE" : "ARC", "AcDbCircle");
        XY("10", "20", r.X3, r.Y3);
        Text(out_, "30"), Text(out_, "0.0");
        Text(out_, "40"), Fixed(out_, r.Radius * f_);
        if (full) break;
        Text(out_, "100"), Text(out_, "AcDbArc");
        // The mirror turns the arc's direction round.
        Text(out_, "50"), Fixed(out_, -(r.EndAngle / 3600.0));
        // For start 0 and end 324000 (90°), group 50 gets −90 and group 51 gets 0.
        Text(out_, "51"), Fixed(out_, -(r.StartAngle / 3600.0));
        break;
      }
      default: {  // the two parabolas
        // `parabola` must already have been built from this object, which FormatDxfText does just
        // before the call.
        Head("LWPOLYLINE", "AcDbPolyline");
        Text(out_, "90");
        out_ += std::to_string(parabola.points.size());
        out_ += "\r\n";
        // Flag 0 means an open polyline, and 43 is a constant width of zero.
        for (const char* s : {"70", "0", "43", "0.0"}) Text(out_, s);
        for (auto [x, y] : parabola.points) XY("10", "20", x, y);
        break;
      }
    }
  }

  void End() {
    for (const char* s : {"0", "ENDSEC", "0", "EOF"}) Text(out_, s);
  }

 private:
  void Head(const char* name, const char* subclass) {
    Text(out_, "0"), Text(out_, name), Text(out_, "5");
    Hex(out_, handle_);
    handle_ += 2;
    for (const char* s : {"100", "AcDbEntity", "8", "0", "100"}) Text(out_, s);
    Text(out_, subclass);
  }
  void XY(const char* cx, const char* cy, int32_t x, int32_t y) {
    Text(out_, cx), Fixed(out_, x * f_);
    // The value is converted to double before it is negated, so the most negative int32_t does not
    // overflow.
    Text(out_, cy), Fixed(out_, -double(y) * f_);
  }

  double f_;
  const DxfWriteOptions& o_;
  std::string& out_;
  int64_t handle_ = 256;
};

}  // namespace

DxfWriteError FormatDxfText(std::span<const DrawingObject> objects, const DxfWriteOptions& options,
                            std::string& out) {
  // Every error return comes before any text is written, so `out` stays empty on failure.
  out.clear();
  Extents extents;
  int64_t seed = 256;
  ParabolaPoints parabola;
  size_t lines = 0;
  for (const DrawingObject& r : objects) {
    if (!Written(r)) continue;
    seed += 2;
    switch (r.Type) {
      case ObjectType::Point: extents.Take(r.X1, r.Y1); break;
      case ObjectType::Line:
        extents.Take(r.X1, r.Y1);
        extents.Take(r.X2, r.Y2);
        break;
      case ObjectType::Circle:
        extents.Take(r.X3, int64_t(r.Y3) - r.Radius);
        extents.Take(r.X3, int64_t(r.Y3) + r.Radius);
        break;
      default:
        // The same step and object are used again in the second pass, so any failure shows up
        // here.
        if (DxfWriteError e = parabola.Make(r, options.ParabolaStep); e != DxfWriteError::None) return e;
        // Start, middle and end point.
        for (auto [x, y] : {InPlace(r, r.X1, r.Y1), InPlace(r, r.X3, r.Y3), InPlace(r, r.X2, r.Y2)}) extents.Take(x, y);
        // Each vertex takes four lines: 10, x, 20 and y.
        lines += 4 * parabola.points.size();
        break;
    }
    // The lines of an entity's fixed head and groups.
    lines += 24;
  }
  // Only a capacity hint, at about 12 bytes per counted line plus room for the header. Text beyond
  // it still grows the string.
  out.reserve(60 * 20 + lines * 12);
  Writer w(options, out);
  w.Header(extents, seed);
  for (const DrawingObject& r : objects) {
    if (!Written(r)) continue;
    // Rebuilds the points, which were overwritten by later parabolas in the first pass. Its result
    // is not checked again because the first pass already succeeded.
    if (r.Type == ObjectType::Spline || r.Type == ObjectType::RotatedSpline) parabola.Make(r, options.ParabolaStep);
    w.Entity(r, parabola);
  }
  w.End();
  return DxfWriteError::None;
}

}  // namespace dxf
