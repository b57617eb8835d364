// The DXF reader: group-code pairs read as whole lines, the section walk, one
// small builder per entity kind, and the top-to-bottom mirror that ends it.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>

#include "files/core/dxf_format.h"
#include "model/core/geometry_threepoints.h"
#include "model/core/geometry_types.h"

namespace dxf {

namespace {

constexpr double kPi = 3.14159265359;
constexpr double kTurn = 2.0 * 3.14159265358979323846;
constexpr int32_t kFullCircle = 1296000;  // 360 degrees in 1/3600 degree

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return true;
}

std::optional<double> Number(std::string_view s) {
  s = Trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int32_t> Whole(std::string_view s) {
  s = Trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int32_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

struct Pair {
  int32_t Code = 0;
  std::string_view Value;
};

// Whole lines in pairs: a group-code line and its value line. CR LF and LF
// end a line alike; a line is read whole whatever its length.
class PairReader {
 public:
  explicit PairReader(std::string_view text) : text_(text) {}
  enum class Step { Pair, End, Bad };
  Step Next(Pair& p) {
    std::string_view codeLine;
    if (!ReadLine(codeLine)) return Step::End;
    std::optional<int32_t> code = Whole(codeLine);
    std::string_view value;
    if (!code || !ReadLine(value)) return Step::Bad;
    p.Code = *code;
    p.Value = value;
    return Step::Pair;
  }
  int64_t Line() const { return line_; }

 private:
  bool ReadLine(std::string_view& out) {
    if (pos_ >= text_.size()) return false;
    size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) end = text_.size();
    out = text_.substr(pos_, end - pos_);
    if (!out.empty() && out.back() == '\r') out.remove_suffix(1);
    pos_ = end + 1;
    ++line_;
    return true;
  }
  std::string_view text_;
  size_t pos_ = 0;
  int64_t line_ = 0;
};

// Polyline is the lightweight one; the older form is a Chain of Vertex
// entities closed by a ChainEnd (POLYLINE, VERTEX, SEQEND).
enum class Kind { Other, Point, Line, Circle, Arc, Polyline, Ellipse, Chain, Vertex, ChainEnd };

Kind KindOf(std::string_view name) {
  name = Trim(name);
  if (SameName(name, "LWPOLYLINE")) return Kind::Polyline;
  if (SameName(name, "POINT")) return Kind::Point;
  if (SameName(name, "LINE")) return Kind::Line;
  if (SameName(name, "CIRCLE")) return Kind::Circle;
  if (SameName(name, "ARC")) return Kind::Arc;
  if (SameName(name, "ELLIPSE")) return Kind::Ellipse;
  if (SameName(name, "POLYLINE")) return Kind::Chain;
  if (SameName(name, "VERTEX")) return Kind::Vertex;
  if (SameName(name, "SEQEND")) return Kind::ChainEnd;
  return Kind::Other;
}

// Flags of the older polyline and its vertices.
constexpr int32_t kClosed = 1;
constexpr int32_t kPolyline3D = 8, kPolygonMesh = 16, kPolyfaceMesh = 64;  // of the POLYLINE
constexpr int32_t kFrameControlPoint = 16;  // of a VERTEX: a spline's control point, off the curve

// How many entities of each kind were passed over, by name in capitals; past
// kMaxKinds names, the rest count under the empty name.
class PassedOverCount {
 public:
  static constexpr size_t kMaxKinds = 12, kMaxName = 32;
  explicit PassedOverCount(std::vector<std::pair<std::string, int64_t>>& out) : out_(out) {}
  void Add(std::string_view name) {
    std::string key;
    for (char c : Trim(name).substr(0, kMaxName)) {
      unsigned char u = static_cast<unsigned char>(c);
      key += u >= 0x20 && u < 0x7f ? char(std::toupper(u)) : '?';
    }
    for (auto& [n, count] : out_)
      if (n == key) return void(++count);
    if (out_.size() < kMaxKinds) return out_.emplace_back(key, 1), void();
    if (out_.back().first.empty()) return void(++out_.back().second);
    out_.emplace_back("", 1);
  }

 private:
  std::vector<std::pair<std::string, int64_t>>& out_;
};

struct Vertex {
  double x = 0, y = 0, bulge = 0;
};

// The groups of one entity, as read (file units, degrees, radians).
struct Entity {
  Kind kind = Kind::Other;
  std::string_view name;  // as the file spells it; empty before the section's first entity
  double bulge42 = 0;     // a VERTEX's bulge
  double x10 = 0, y20 = 0, x11 = 0, y21 = 0, v40 = 0, v41 = 0, v42 = kTurn, a50 = 0, a51 = 360;
  int32_t flags70 = 0;
  double z230 = 1;
  std::vector<Vertex> vertices;
};

// Takes one group into the entity; false when a value it needs is not a number.
bool TakeGroup(Entity& e, const Pair& p) {
  if (e.kind == Kind::Other || e.kind == Kind::ChainEnd) return true;
  // The older polyline's own point is only its elevation: its vertices follow.
  if (e.kind == Kind::Chain && p.Code != 70 && p.Code != 230) return true;
  if (e.kind == Kind::Vertex && p.Code != 70 && p.Code != 10 && p.Code != 20 && p.Code != 42) return true;
  if (p.Code == 70) {
    std::optional<int32_t> n = Whole(p.Value);
    if (!n) return false;
    e.flags70 = *n;
    return true;
  }
  const bool polyline = e.kind == Kind::Polyline;
  double* slot = nullptr;
  switch (p.Code) {
    case 10:
      if (polyline) e.vertices.emplace_back();
      slot = polyline ? &e.vertices.back().x : &e.x10;
      break;
    case 20: slot = polyline ? (e.vertices.empty() ? &e.y20 : &e.vertices.back().y) : &e.y20; break;
    case 11: slot = &e.x11; break;
    case 21: slot = &e.y21; break;
    case 40: slot = polyline ? nullptr : &e.v40; break;  // polyline widths are not geometry
    case 41: slot = polyline ? nullptr : &e.v41; break;
    case 42:
      slot = polyline ? (e.vertices.empty() ? nullptr : &e.vertices.back().bulge)
                      : e.kind == Kind::Vertex ? &e.bulge42 : &e.v42;
      break;
    case 50: slot = &e.a50; break;
    case 51: slot = &e.a51; break;
    case 230: slot = &e.z230; break;
    default: return true;
  }
  if (!slot) return true;
  std::optional<double> v = Number(p.Value);
  if (!v) return false;
  *slot = *v;
  return true;
}

bool Fits(double v) { return v >= -2147483648.0 && v <= 2147483647.0; }

// Turns entities into records in the file's own orientation (y up), scaled.
class Builder {
 public:
  Builder(const DxfReadOptions& o, DxfReadResult& r) : o_(o), r_(r) {}

  void SetFactor(double f) { factor_ = f; }
  bool Failed() const { return error_ != DxfReadError::None; }
  DxfReadError Error() const { return error_; }
  bool Full() const { return r_.CapacityReached; }
  int64_t MirrorHeight() const { return mirror_; }

  void Build(const Entity& e) {
    size_t before = r_.Objects.size();
    // A negative extrusion turns the entity's own x axis round: x is mirrored.
    sx_ = e.z230 < 0 ? -1.0 : 1.0;
    switch (e.kind) {
      case Kind::Point: AddPoint(X(e.x10, false), Y(e.y20)); break;
      case Kind::Line: AddLine(X(e.x10, false), Y(e.y20), X(e.x11, false), Y(e.y21)); break;
      case Kind::Circle: AddCircle(e); break;
      case Kind::Arc: AddArc(e); break;
      case Kind::Polyline: AddPolyline(e); break;
      case Kind::Ellipse: AddEllipse(e); break;
      case Kind::Chain:
        // A 3D polyline lies in world coordinates, a 2D one in its own.
        if (e.flags70 & kPolyline3D) sx_ = 1.0;
        AddPolyline(e);
        break;
      case Kind::Other:
      case Kind::Vertex:
      case Kind::ChainEnd: break;
    }
    // The mirror line rises with the end points of the last record made.
    if (r_.Objects.size() > before) {
      const DrawingObject& last = r_.Objects.back();
      mirror_ = std::max<int64_t>({mirror_, last.Y1, last.Y2});
    }
  }

 private:
  // Machine units of a file coordinate; `ocs` applies the extrusion's mirror.
  double X(double v, bool ocs) const { return v * factor_ * (ocs ? sx_ : 1.0); }
  double Y(double v) const { return v * factor_; }

  bool Room() {
    if (Failed() || Full()) return false;
    if (static_cast<int64_t>(r_.Objects.size()) >= o_.MaxObjects) {
      r_.CapacityReached = true;
      return false;
    }
    return true;
  }
  int32_t I(double v) {
    if (!Fits(v)) {
      error_ = DxfReadError::OutOfRange;
      return 0;
    }
    return geometry::Round(v);
  }
  void Push(const DrawingObject& rec) {
    if (!Failed()) r_.Objects.push_back(rec);
  }

  void AddPoint(double x, double y) {
    if (!Room()) return;
    DrawingObject rec = o_.Template;
    rec.X1 = rec.X2 = I(x);
    rec.Y1 = rec.Y2 = I(y);
    rec.Type = ObjectType::Point;
    Push(rec);
  }
  void AddLine(double x1, double y1, double x2, double y2) {
    if (!Room()) return;
    DrawingObject rec = o_.Template;
    rec.X1 = I(x1), rec.Y1 = I(y1), rec.X2 = I(x2), rec.Y2 = I(y2);
    rec.Type = ObjectType::Line;
    Push(rec);
  }
  void AddCircle(const Entity& e) {
    if (!Room()) return;
    double cx = X(e.x10, true), cy = Y(e.y20), r = std::fabs(Y(e.v40));
    DrawingObject rec = o_.Template;
    rec.X3 = I(cx), rec.Y3 = I(cy), rec.Radius = I(r);
    rec.StartAngle = 0, rec.EndAngle = kFullCircle;
    rec.X1 = rec.X2 = I(cx + r);
    rec.Y1 = rec.Y2 = rec.Y3;
    rec.Type = ObjectType::Circle;
    Push(rec);
  }
  // Start and end in degrees, counter-clockwise about the centre.
  void AddArcDegrees(double cx, double cy, double r, double s, double e) {
    if (!Room()) return;
    if (s > e && s > 0) s -= 360;
    DrawingObject rec = o_.Template;
    rec.X3 = I(cx), rec.Y3 = I(cy), rec.Radius = I(r);
    rec.StartAngle = I(s * 3600), rec.EndAngle = I(e * 3600);
    rec.X1 = I(cx + r * std::cos(s * kPi / 180)), rec.Y1 = I(cy + r * std::sin(s * kPi / 180));
    rec.X2 = I(cx + r * std::cos(e * kPi / 180)), rec.Y2 = I(cy + r * std::sin(e * kPi / 180));
    rec.Type = ObjectType::Circle;
    Push(rec);
  }
  void AddArc(const Entity& e) {
    double r = std::fabs(Y(e.v40));
    if (sx_ < 0)  // seen from below, the angles run the other way round
      AddArcDegrees(X(e.x10, true), Y(e.y20), r, 180 - e.a51, 180 - e.a50);
    else
      AddArcDegrees(X(e.x10, true), Y(e.y20), r, e.a50, e.a51);
  }
  // The arc from (x1, y1) through (xm, ym) to (x2, y2), or the straight line
  // between the ends when no arc fits them.
  void AddArcThrough(double x1, double y1, double xm, double ym, double x2, double y2) {
    if (!Room()) return;
    geometry::ArcFit fit = geometry::FitArcThrough3Points(x1, y1, xm, ym, x2, y2);
    if (fit.Valid && Fits(double(fit.cx)) && Fits(double(fit.cy)) && Fits(double(fit.r))) {
      DrawingObject rec = o_.Template;
      rec.X3 = geometry::Round(double(fit.cx)), rec.Y3 = geometry::Round(double(fit.cy));
      rec.Radius = geometry::Round(double(fit.r));
      rec.StartAngle = geometry::Round(double(fit.a1 * 3600)), rec.EndAngle = geometry::Round(double(fit.a3 * 3600));
      rec.X1 = I(double(fit.x1)), rec.Y1 = I(double(fit.y1)), rec.X2 = I(double(fit.x3)), rec.Y2 = I(double(fit.y3));
      rec.Type = ObjectType::Circle;
      if (geometry::ArcEndsConsistent(rec, o_.ArcTolerance)) return Push(rec);
    }
    AddLine(x1, y1, x2, y2);
  }
  // One polyline segment; a bulge b = tan(sweep / 4) makes it an arc whose
  // middle lies b x half the chord to the right of the chord's direction.
  void AddSegment(const Vertex& a, const Vertex& b) {
    double x1 = X(a.x, true), y1 = Y(a.y), x2 = X(b.x, true), y2 = Y(b.y);
    double bulge = a.bulge * sx_;
    if (bulge == 0 || (x1 == x2 && y1 == y2)) return AddLine(x1, y1, x2, y2);
    double dx = x2 - x1, dy = y2 - y1, c = std::hypot(dx, dy);
    double s = bulge * c / 2;
    double xm = (x1 + x2) / 2 + s * dy / c, ym = (y1 + y2) / 2 - s * dx / c;
    AddArcThrough(x1, y1, xm, ym, x2, y2);
  }
  void AddPolyline(const Entity& e) {
    for (size_t i = 1; i < e.vertices.size(); ++i) AddSegment(e.vertices[i - 1], e.vertices[i]);
    if ((e.flags70 & kClosed) && e.vertices.size() > 1) AddSegment(e.vertices.back(), e.vertices.front());
  }
  void AddEllipse(const Entity& e) {
    double step = o_.EllipseStepDegrees * kPi / 180;
    if (!(step > 0) || !std::isfinite(step)) {
      error_ = DxfReadError::BadEllipseStep;
      return;
    }
    double cx = X(e.x10, false), cy = Y(e.y20), mx = X(e.x11, false), my = Y(e.y21);
    // The minor axis is the major one turned a quarter turn about the extrusion.
    double nx = -my * e.v40 * sx_, ny = mx * e.v40 * sx_;
    double t0 = e.v41, t1 = e.v42;
    if (t1 < t0) t1 += kTurn;
    auto at = [&](double t, double& x, double& y) {
      x = cx + mx * std::cos(t) + nx * std::sin(t);
      y = cy + my * std::cos(t) + ny * std::sin(t);
    };
    double px, py, qx, qy;
    at(t0, px, py);
    // Every turn of the loop makes a record, so a full table ends it.
    for (double t = t0 + step; t < t1 && Room(); t += step) {
      at(t, qx, qy);
      AddLine(px, py, qx, qy);
      px = qx, py = qy;
    }
    at(t1, qx, qy);
    AddLine(px, py, qx, qy);
  }

  const DxfReadOptions& o_;
  DxfReadResult& r_;
  double factor_ = 1.0;
  double sx_ = 1.0;
  int64_t mirror_ = -1000000;
  DxfReadError error_ = DxfReadError::None;
};

// Reflects a record in the horizontal line y = h. An arc's sweep turns round:
// it runs from the reflected end to the reflected start, its angles negated
// and shifted by whole turns so the start lies above -180 and up to 180
// degrees, as the three-point arc builder leaves them. False when a
// coordinate leaves the 32-bit range.
bool Mirror(DrawingObject& rec, int64_t h) {
  auto flip = [h](int32_t y, int32_t& out) {
    int64_t v = 2 * h - y;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int32_t>(v);
    return true;
  };
  if (rec.Type != ObjectType::Circle) return flip(rec.Y1, rec.Y1) && flip(rec.Y2, rec.Y2);
  DrawingObject m = rec;
  if (!flip(rec.Y3, m.Y3)) return false;
  if (int64_t(rec.EndAngle) - rec.StartAngle == kFullCircle) {
    m.Y1 = m.Y2 = m.Y3;
  } else {
    int64_t start = -int64_t(rec.EndAngle), end = -int64_t(rec.StartAngle);
    while (start <= -kFullCircle / 2) start += kFullCircle, end += kFullCircle;
    while (start > kFullCircle / 2) start -= kFullCircle, end -= kFullCircle;
    if (end < INT32_MIN || end > INT32_MAX) return false;
    m.StartAngle = int32_t(start), m.EndAngle = int32_t(end);
    m.X1 = rec.X2, m.X2 = rec.X1;
    if (!flip(rec.Y2, m.Y1) || !flip(rec.Y1, m.Y2)) return false;
  }
  rec = m;
  return true;
}

DxfReadResult Fail(DxfReadError error, int64_t line) {
  DxfReadResult r;
  r.Error = error;
  r.Line = line;
  return r;
}

}  // namespace

DxfReadResult ParseDxfText(std::string_view text, const DxfReadOptions& options) {
  DxfReadResult result;
  // Room for every record at once: an entity takes some tens of bytes.
  result.Objects.reserve(size_t(std::clamp<int64_t>(int64_t(text.size() / 64), 0, options.MaxObjects)));
  Builder builder(options, result);
  PassedOverCount passedOver(result.PassedOver);
  // The older polyline being gathered, vertex by vertex, until its SEQEND;
  // a mesh (made of faces, not of a path) is passed over with its vertices.
  Entity chain;
  enum class Chain { None, Open, Mesh } chainState = Chain::None;
  auto endChain = [&] {
    if (chainState == Chain::Open) builder.Build(chain);
    chainState = Chain::None;
  };
  // Takes the entity that just ended.
  auto finish = [&](const Entity& e) {
    switch (e.kind) {
      case Kind::Chain:
        endChain();
        if (e.flags70 & (kPolygonMesh | kPolyfaceMesh)) {
          passedOver.Add(e.name);
          chainState = Chain::Mesh;
        } else {
          chain = e;
          chainState = Chain::Open;
        }
        return;
      case Kind::Vertex:
        if (chainState == Chain::Open && !(e.flags70 & kFrameControlPoint))
          chain.vertices.push_back({e.x10, e.y20, e.bulge42});
        else if (chainState == Chain::None)
          passedOver.Add(e.name);
        return;
      case Kind::ChainEnd:  // also the end of an insert's attributes
        endChain();
        return;
      default:
        endChain();
        if (builder.Failed() || builder.Full()) return;
        if (e.kind == Kind::Other && !e.name.empty()) passedOver.Add(e.name);
        builder.Build(e);
    }
  };
  PairReader reader(text);
  enum class Section { None, Header, Entities, Other } section = Section::None;
  bool sawSection = false, sawEntities = false, entitiesClosed = false, inMeasurement = false;
  Entity entity;
  Pair p;
  for (;;) {
    PairReader::Step step = reader.Next(p);
    if (step == PairReader::Step::End) break;
    if (step == PairReader::Step::Bad) return Fail(sawSection ? DxfReadError::Corrupted : DxfReadError::NotDxf, reader.Line());
    if (!sawSection && !(p.Code == 0 && SameName(Trim(p.Value), "SECTION")) && p.Code != 999)
      return Fail(DxfReadError::NotDxf, reader.Line());
    if (p.Code == 0) {
      std::string_view name = Trim(p.Value);
      if (section == Section::Entities) {
        finish(entity);
        if (builder.Failed()) return Fail(builder.Error(), reader.Line());
        if (builder.Full()) break;
        entity = Entity{};
      }
      if (SameName(name, "SECTION")) {
        sawSection = true;
        if (reader.Next(p) != PairReader::Step::Pair || p.Code != 2) return Fail(DxfReadError::Corrupted, reader.Line());
        std::string_view title = Trim(p.Value);
        section = SameName(title, "HEADER") ? Section::Header
                  : SameName(title, "ENTITIES") ? Section::Entities
                                                : Section::Other;
        if (section == Section::Entities) {
          sawEntities = true;
          if (!result.MeasurementSeen) result.Inches = !options.MetricUnits;
          builder.SetFactor(result.Inches ? options.UnitsPerInch : options.UnitsPerMm);
        }
        continue;
      }
      if (SameName(name, "ENDSEC")) {
        if (section == Section::Entities) {
          entitiesClosed = true;
          endChain();  // a polyline without its SEQEND ends with the section
          if (builder.Failed()) return Fail(builder.Error(), reader.Line());
        }
        section = Section::None;
        continue;
      }
      if (SameName(name, "EOF")) break;
      if (section == Section::Entities) {
        entity.kind = KindOf(name);
        entity.name = name;
      }
      continue;
    }
    if (section == Section::Header) {
      if (p.Code == 9) inMeasurement = SameName(Trim(p.Value), "$MEASUREMENT");
      else if (p.Code == 70 && inMeasurement) {
        std::optional<int32_t> v = Whole(p.Value);
        if (!v) return Fail(DxfReadError::Corrupted, reader.Line());
        result.MeasurementSeen = true;
        result.Inches = *v == 0;
      }
    } else if (section == Section::Entities && !TakeGroup(entity, p)) {
      return Fail(DxfReadError::Corrupted, reader.Line());
    }
  }
  if (!sawSection) return Fail(DxfReadError::NotDxf, reader.Line());
  if (!sawEntities) return Fail(DxfReadError::NoEntities, reader.Line());
  if (!entitiesClosed && !builder.Full()) return Fail(DxfReadError::Truncated, reader.Line());

  const int64_t height = std::max<int64_t>(builder.MirrorHeight(), 0);
  for (DrawingObject& rec : result.Objects)
    if (!Mirror(rec, height)) return Fail(DxfReadError::OutOfRange, reader.Line());
  return result;
}

}  // namespace dxf
