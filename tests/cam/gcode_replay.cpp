// The test-only G-code reader and the check of its moves against the routs.
#include "tests/cam/gcode_replay.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <sstream>

namespace nembrix::testing {

namespace {

constexpr double Pi = 3.14159265358979323846;

struct Words {
  bool has[26] = {};
  double value[26] = {};
  std::vector<int> g, m;
};

bool ParseBlock(std::string_view line, Words& w, std::string& error) {
  std::istringstream in{std::string(line)};
  std::string token;
  bool first = true;
  while (in >> token) {
    const char letter = token[0];
    if (letter < 'A' || letter > 'Z' || token.size() < 2) {
      error = "bad word '" + token + "'";
      return false;
    }
    char* end = nullptr;
    const double v = std::strtod(token.c_str() + 1, &end);
    if (*end != '\0' || !std::isfinite(v)) {
      error = "bad number in '" + token + "'";
      return false;
    }
    if (letter == 'N') {
      if (!first) {
        error = "N word not first";
        return false;
      }
    } else if (letter == 'G') {
      w.g.push_back(int(v));
    } else if (letter == 'M') {
      w.m.push_back(int(v));
    } else {
      w.has[letter - 'A'] = true;
      w.value[letter - 'A'] = v;
    }
    first = false;
  }
  return true;
}

double Dist(double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by); }

double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / l2 : 0.0;
  t = std::fmax(0.0, std::fmin(1.0, t));
  return Dist(px, py, ax + t * dx, ay + t * dy);
}

// Sweep of an arc from angle a0 in its direction to a1, in (0, 2 pi].
double Sweep(double a0, double a1, bool ccw) {
  double s = ccw ? a1 - a0 : a0 - a1;
  while (s <= 1e-12) s += 2 * Pi;
  while (s > 2 * Pi + 1e-12) s -= 2 * Pi;
  return s;
}

double ArcDistance(double px, double py, double cx, double cy, double r, double a0, double sweep, bool ccw, double sx,
                   double sy, double ex, double ey) {
  double a = std::atan2(py - cy, px - cx);
  double rel = ccw ? a - a0 : a0 - a;
  rel = std::fmod(rel, 2 * Pi);
  if (rel < 0) rel += 2 * Pi;
  if (rel <= sweep + 1e-12) return std::fabs(Dist(px, py, cx, cy) - r);
  return std::fmin(Dist(px, py, sx, sy), Dist(px, py, ex, ey));
}

// One piece of path in cm with the depth it may be cut to.
struct Path {
  enum Kind { Segment, ArcPath, Polyline, Dot } kind = Segment;
  double ax = 0, ay = 0, bx = 0, by = 0;
  double cx = 0, cy = 0, r = 0, a0 = 0, sweep = 0;
  bool ccw = true;
  std::vector<double> xs, ys;  // polyline
  double depth = 0;            // cm
  int element = -1;            // -1: a connecting cut

  double DistanceTo(double px, double py) const {
    switch (kind) {
      case Segment: return SegmentDistance(px, py, ax, ay, bx, by);
      case ArcPath: return ArcDistance(px, py, cx, cy, r, a0, sweep, ccw, ax, ay, bx, by);
      case Dot: return Dist(px, py, ax, ay);
      case Polyline: {
        double best = 1e300;
        for (size_t i = 0; i + 1 < xs.size(); ++i)
          best = std::fmin(best, SegmentDistance(px, py, xs[i], ys[i], xs[i + 1], ys[i + 1]));
        return best;
      }
    }
    return 1e300;
  }
  // n + 1 points along the path.
  std::vector<std::pair<double, double>> Samples(int n) const {
    std::vector<std::pair<double, double>> out;
    for (int k = 0; k <= n; ++k) {
      const double t = double(k) / n;
      switch (kind) {
        case Segment:
        case Dot: out.push_back({ax + t * (bx - ax), ay + t * (by - ay)}); break;
        case ArcPath: {
          const double a = a0 + (ccw ? 1 : -1) * t * sweep;
          out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
          break;
        }
        case Polyline: {
          const size_t i = size_t(t * double(xs.size() - 1));
          out.push_back({xs[i], ys[i]});
          break;
        }
      }
    }
    return out;
  }
};

// The rout elements and connecting cuts as paths in cm.
std::vector<Path> RoutPaths(const RoutExpectation& e) {
  const double k = e.cmPerUnit;
  auto X = [&](double x) { return (x + e.shiftX) * k; };
  auto Y = [&](double y) { return (y + e.shiftY) * k; };
  std::vector<Path> paths;
  double lastX = 0, lastY = 0;
  for (size_t i = 0; i < e.routs.size(); ++i) {
    const DrawingObject& o = e.routs[i];
    Path p;
    p.element = int(i);
    p.depth = e.lathe ? 0.0 : std::round(o.Depth * 14400 * 0.39370078740157479763) * k;
    double sx = o.X1, sy = o.Y1, ex = o.X2, ey = o.Y2;
    switch (o.Type) {
      case Point: p.kind = Path::Dot; break;
      case Line: p.kind = Path::Segment; break;
      case Circle: {
        p.kind = Path::ArcPath;
        p.cx = X(o.X3), p.cy = Y(o.Y3), p.r = o.Radius * k;
        p.ccw = o.EndAngle > o.StartAngle;
        p.a0 = o.StartAngle / 3600.0 * Pi / 180.0;
        p.sweep = std::fabs(double(o.EndAngle) - o.StartAngle) / 3600.0 * Pi / 180.0;
        break;
      }
      case Spline:
      case RotatedSpline: {
        p.kind = Path::Polyline;
        const double x0 = o.X1, y0 = o.Y1, xm = o.X3, ym = o.Y3, x1 = o.X2, y1 = o.Y2;
        const double d = x0 * x0 * (xm - x1) - x0 * (xm * xm - x1 * x1) + x1 * xm * xm - xm * x1 * x1;
        const double A = (y0 * (xm - x1) - x0 * (ym - y1) + (ym * x1 - y1 * xm)) / d;
        const double B = (x0 * x0 * (ym - y1) - y0 * (xm * xm - x1 * x1) + (xm * xm * y1 - x1 * x1 * ym)) / d;
        const double C =
            (x0 * x0 * (xm * y1 - x1 * ym) - x0 * (xm * xm * y1 - x1 * x1 * ym) + y0 * (xm * xm * x1 - x1 * x1 * xm)) / d;
        const double a = o.Type == RotatedSpline ? o.Radius / 3600.0 * Pi / 180.0 : 0.0;
        const double px = o.Type == RotatedSpline ? o.StartAngle : 0.0, py = o.Type == RotatedSpline ? o.EndAngle : 0.0;
        const int n = 2000;
        for (int s = 0; s <= n; ++s) {
          const double x = x0 + (x1 - x0) * s / n, y = A * x * x + B * x + C;
          p.xs.push_back(X(std::cos(a) * x - std::sin(a) * y + px));
          p.ys.push_back(Y(std::sin(a) * x + std::cos(a) * y + py));
        }
        sx = p.xs.front() / k - e.shiftX, sy = p.ys.front() / k - e.shiftY;
        ex = p.xs.back() / k - e.shiftX, ey = p.ys.back() / k - e.shiftY;
        break;
      }
      default: continue;
    }
    p.ax = X(sx), p.ay = Y(sy), p.bx = X(ex), p.by = Y(ey);
    if (i > 0) {
      const double gap = Dist(sx, sy, lastX, lastY);
      if (gap > 0 && gap <= e.holdUnits) {
        Path c;
        c.ax = X(lastX), c.ay = Y(lastY), c.bx = X(sx), c.by = Y(sy);
        c.depth = p.depth;
        paths.push_back(c);
      }
    }
    lastX = ex, lastY = ey;
    paths.push_back(p);
  }
  return paths;
}

std::string Where(double x, double y, double depth) {
  std::ostringstream s;
  s.precision(7);
  s << "(" << x << ", " << y << ") at depth " << depth << " cm";
  return s.str();
}

// Samples along a tool move, on the drawing's axes.
std::vector<std::pair<double, double>> MoveSamples(const ToolMove& m, int n) {
  std::vector<std::pair<double, double>> out;
  if (m.kind != ToolMove::Arc) {
    for (int k = 0; k <= n; ++k) {
      const double t = double(k) / n;
      out.push_back({m.x0 + t * (m.x1 - m.x0), m.y0 + t * (m.y1 - m.y0)});
    }
    return out;
  }
  const double r = Dist(m.x0, m.y0, m.cx, m.cy);
  const double a0 = std::atan2(m.y0 - m.cy, m.x0 - m.cx), a1 = std::atan2(m.y1 - m.cy, m.x1 - m.cx);
  const double sweep = Sweep(a0, a1, m.counterClockwise);
  for (int k = 0; k < n; ++k) {
    const double a = a0 + (m.counterClockwise ? 1 : -1) * sweep * k / n;
    out.push_back({m.cx + r * std::cos(a), m.cy + r * std::sin(a)});
  }
  out.push_back({m.x1, m.y1});
  return out;
}

}  // namespace

// How a real control turns an arc, worked out from the axes alone (not from
// the writer's rule). The machine's axes are right-handed: X x Y = Z, Y x Z = X,
// Z x X = Y. G02 turns clockwise and G03 counter-clockwise as seen from the
// positive end of the axis normal to the arc's plane, looking toward its
// negative end. Seen so, a plane's ordered pair (first, second) with
// first x second = the normal shows its first axis to the right and its second
// up, and G03 turns from the first toward the second:
//  - G17, a mill: X x Y = Z. Seen from +Z (from above): X right, Y up; I and J
//    give the centre along X and Y.
//  - G18, a lathe: the plane of Z and X, and Z x X = Y. Seen from +Y: Z right,
//    X up; K and I give the centre along Z and X. Its pair is (Z, X), not
//    (X, Z): X x Z = -Y, so a reader that takes X as the first axis (as on a
//    mill) sees every lathe arc turn the other way.
// The replay follows the arc on the plane's own pair, then reads the pair as
// the drawing's axes by the words the setting gives them; when the plane's
// first axis carries the drawing's y, the drawing lies in the plane mirrored
// and the arc turns the other way on it.
ReplayResult ReplayProgram(std::string_view program, bool lathe, int invertXY) {
  ReplayResult result;
  // The words that carry the drawing's x and y: on a mill X and Y; on a lathe
  // Z (along the spindle) and X; InvertXY 1 exchanges them on both.
  const char xWord = lathe ? (invertXY == 1 ? 'X' : 'Z') : (invertXY == 1 ? 'Y' : 'X');
  const char yWord = lathe ? (invertXY == 1 ? 'Z' : 'X') : (invertXY == 1 ? 'X' : 'Y');
  const char first = lathe ? 'Z' : 'X', second = lathe ? 'X' : 'Y';
  const char firstCentre = lathe ? 'K' : 'I', secondCentre = lathe ? 'I' : 'J';
  const bool planeAsDrawn = xWord == first;
  auto at = [](char letter) { return letter - 'A'; };
  double toCm = 0;  // unknown until G20 or G21
  bool absolute = true;
  int motion = -1;
  // The position by axis word (X, Y, Z; a lathe has no Y and no depth).
  double pos[26] = {};
  std::istringstream in{std::string(program)};
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    Words w;
    std::string error;
    if (!ParseBlock(line, w, error)) {
      result.error = "line " + std::to_string(number) + ": " + error;
      return result;
    }
    for (int g : w.g) {
      if (g == 20) toCm = 2.54;
      else if (g == 21) toCm = 0.1;
      else if (g == 90) absolute = true;
      else if (g == 91) absolute = false;
      else if (g >= 0 && g <= 3) motion = g;
      else if (g != 4 && g != 61 && g != 64) {
        result.error = "line " + std::to_string(number) + ": unknown G" + std::to_string(g);
        return result;
      }
    }
    if (lathe && w.has[at('Y')]) {
      result.error = "line " + std::to_string(number) + ": a Y word on a lathe";
      return result;
    }
    const bool moves = w.has[at('X')] || w.has[at('Y')] || w.has[at('Z')];
    const bool dwell = !w.g.empty() && w.g.back() == 4;
    if (dwell || !moves) continue;
    if (toCm == 0 || motion < 0) {
      result.error = "line " + std::to_string(number) + ": a move before the units or the motion mode";
      return result;
    }
    double target[26] = {};
    std::copy(std::begin(pos), std::end(pos), std::begin(target));
    for (char axis : {'X', 'Y', 'Z'})
      if (w.has[at(axis)]) target[at(axis)] = (absolute ? 0 : pos[at(axis)]) + w.value[at(axis)] * toCm;
    ToolMove m;
    m.x0 = pos[at(xWord)], m.y0 = pos[at(yWord)];
    m.x1 = target[at(xWord)], m.y1 = target[at(yWord)];
    if (!lathe) m.z0 = pos[at('Z')], m.z1 = target[at('Z')];
    if (motion == 0) {
      m.kind = ToolMove::Rapid;
    } else if (motion == 1) {
      m.kind = ToolMove::Straight;
    } else {
      if (!w.has[at(firstCentre)] || !w.has[at(secondCentre)]) {
        result.error = "line " + std::to_string(number) + ": an arc without its centre";
        return result;
      }
      m.kind = ToolMove::Arc;
      // The centre words are always relative to the start.
      double centre[26] = {};
      std::copy(std::begin(pos), std::end(pos), std::begin(centre));
      centre[at(first)] += w.value[at(firstCentre)] * toCm;
      centre[at(second)] += w.value[at(secondCentre)] * toCm;
      m.cx = centre[at(xWord)], m.cy = centre[at(yWord)];
      m.counterClockwise = (motion == 3) == planeAsDrawn;
    }
    result.moves.push_back(m);
    std::copy(std::begin(target), std::end(target), std::begin(pos));
  }
  return result;
}

std::string CheckCuts(const ReplayResult& replay, const RoutExpectation& e) {
  if (!replay.error.empty()) return replay.error;
  const double tol = e.toleranceCm;
  const std::vector<Path> paths = RoutPaths(e);
  auto depthOf = [&](double z) { return e.lathe ? 0.0 : e.surfaceZ - z; };
  struct Cut {
    const ToolMove* move;
    double depth;
  };
  std::vector<Cut> cuts;
  for (const ToolMove& m : replay.moves) {
    if (m.kind == ToolMove::Rapid) {
      const bool belowSurface = std::fmin(m.z0, m.z1) < e.surfaceZ - 1e-9;
      if (!e.lathe && belowSurface && Dist(m.x0, m.y0, m.x1, m.y1) > 1e-12)
        return "rapid move below the work surface to " + Where(m.x1, m.y1, depthOf(m.z1));
      continue;
    }
    // Feed moves above the work cut nothing.
    if (!e.lathe && std::fmin(m.z0, m.z1) > e.surfaceZ + 1e-9) continue;
    const double depth = std::fmax(depthOf(m.z0), depthOf(m.z1));
    // A controller cuts an arc whose end is off its circle somewhere else, or refuses it.
    if (m.kind == ToolMove::Arc &&
        std::fabs(Dist(m.x0, m.y0, m.cx, m.cy) - Dist(m.x1, m.y1, m.cx, m.cy)) > tol)
      return "arc ending off its circle at " + Where(m.x1, m.y1, depth);
    // Every point of a cut lies on a path that may be cut at least that deep.
    for (auto [x, y] : MoveSamples(m, 16)) {
      bool onPath = false;
      for (const Path& p : paths)
        if (p.depth >= depth - tol && p.DistanceTo(x, y) <= tol) onPath = true;
      if (!onPath) return "cut off the routs or too deep at " + Where(x, y, depth);
    }
    cuts.push_back({&m, depth});
  }
  // Every element is followed along its whole length at its own depth.
  for (const Path& p : paths) {
    if (p.element < 0) continue;
    for (auto [x, y] : p.Samples(24)) {
      bool followed = false;
      for (const Cut& c : cuts) {
        if (std::fabs(c.depth - p.depth) > tol) continue;
        const ToolMove& m = *c.move;
        double d;
        if (m.kind == ToolMove::Arc) {
          const double r = Dist(m.x0, m.y0, m.cx, m.cy);
          const double a0 = std::atan2(m.y0 - m.cy, m.x0 - m.cx), a1 = std::atan2(m.y1 - m.cy, m.x1 - m.cx);
          d = ArcDistance(x, y, m.cx, m.cy, r, a0, Sweep(a0, a1, m.counterClockwise), m.counterClockwise, m.x0, m.y0,
                          m.x1, m.y1);
        } else {
          d = SegmentDistance(x, y, m.x0, m.y0, m.x1, m.y1);
        }
        if (d <= tol) followed = true;
        if (followed) break;
      }
      if (!followed)
        return "rout element " + std::to_string(p.element) + " not followed at " + Where(x, y, p.depth);
    }
  }
  return "";
}

}  // namespace nembrix::testing
