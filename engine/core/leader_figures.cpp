// The measurement and reference leader figures (see leader_figures.h).
#include "engine/core/leader_figures.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "model/core/geometry_distance.h"
#include "model/core/geometry_types.h"

namespace leader {

namespace {

// Kept to eleven digits, the same value as the other figure files use.
constexpr double kPi = 3.14159265359;
// Below this, a difference in x or y counts as zero, so a vertical or horizontal direction is
// never sent through atan.
constexpr double kEpsilon = 1e-6;
// One full turn in the 3600ths of a degree the records keep: 360 × 3600.
constexpr int32_t kFullTurn = 1296000;

using geometry::Round;

DrawingObject lineRecord(Point a, Point b) {
  DrawingObject o = BlankRecord;
  o.Type = ObjectType::Line;
  o.X1 = a.x, o.Y1 = a.y, o.X2 = b.x, o.Y2 = b.y;
  return o;
}

// A whole circle about c: start and end at its rightmost point.
DrawingObject circleRecord(Point c, int32_t radius) {
  DrawingObject o = BlankRecord;
  o.Type = ObjectType::Circle;
  o.X1 = o.X2 = c.x + radius;
  o.Y1 = o.Y2 = c.y;
  o.X3 = c.x, o.Y3 = c.y;
  o.Radius = radius;
  o.StartAngle = 0;
  o.EndAngle = kFullTurn;
  return o;
}

}  // namespace

// atan alone gives only (-90, 90). A vector pointing toward smaller x is moved into the other half
// by ±180, picked by the sign of dy. For example, (0, 0) to (-1, 1) gives atan(-1) = -45, and
// since y rises the result is 135.
double DirectionDegrees(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1;
  if (std::fabs(dx) < kEpsilon && std::fabs(dy) < kEpsilon) return 0.0;
  if (std::fabs(dx) < kEpsilon) return y2 > y1 ? 90.0 : -90.0;
  if (std::fabs(dy) < kEpsilon) return x2 > x1 ? 0.0 : 180.0;
  const double t = std::atan(dy / dx) * 180.0 / kPi;
  if (x2 > x1) return t;
  return y2 > y1 ? t + 180.0 : t - 180.0;
}

bool PointsCoincide(Point p1, Point p2) {
  // The difference is taken in 64 bits so that points at opposite ends of the int32 range cannot
  // overflow.
  return std::llabs(int64_t(p2.x) - p1.x) <= 10 && std::llabs(int64_t(p2.y) - p1.y) <= 10;
}

MeasurementFigure Measurement(Point p1, Point p2, const Dims& d, double cx, double cy, double drillCm,
                              double unitsPerCm) {
  MeasurementFigure m;
  // The points in x order; with equal x the click order stays.
  if (p1.x > p2.x) std::swap(p1, p2);
  const double x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y;
  // After the swap x1 <= x2, so theta stays in [-90, 90]. Points with equal x give exactly ±90.
  m.theta = DirectionDegrees(x1, y1, x2, y2);
  m.length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));

  // The dimensions are taken into machine units, and the B, C and D halves are rounded on their
  // own. For example, B = 1 cm at 1000 units per cm gives B2 = 500.
  const int32_t A = Round(d.A * unitsPerCm), B2 = Round(d.B * unitsPerCm / 2.0);
  const int32_t C2 = Round(d.C * unitsPerCm / 2.0);
  const int32_t D = Round(d.D * unitsPerCm), D2 = Round(d.D * unitsPerCm / 2.0);
  const int32_t E = Round(d.E * unitsPerCm);
  // The gap between the two halves of the dimension line runs from H - C2 to H + C2, so it is C
  // wide about the middle.
  const int32_t L = Round(m.length), H = Round(L / 2.0);
  // Laid out along +x from the first point; 64-bit so that no sum overflows
  // before it is rounded back into the drawing.
  const int64_t x0 = p1.x, y0 = p1.y, xe = x0 + L, yd = y0 - E - D2;
  const int64_t layout[10][4] = {
      {x0, y0 - E, x0, y0 - E - D},                  // first extension line
      {x0 + A, yd + B2, x0, yd},                     // first arrow head, one side
      {x0, yd, x0 + A, yd - B2},                     // other side
      {x0 + A, yd - B2, x0 + A, yd + B2},            // back
      {x0 + A, yd, x0 + H - C2, yd},                 // dimension line, first half
      {xe, y0 - E, xe, y0 - E - D},                  // second extension line
      {xe - A, yd + B2, xe, yd},                     // second arrow head
      {xe, yd, xe - A, yd - B2},
      {xe - A, yd - B2, xe - A, yd + B2},
      {xe - A, yd, xe - H + C2, yd},                 // dimension line, second half
  };
  // The figure is first built along +x. Turning it about (x0, y0) by theta lays it along the
  // measured line. The offset (0, -k) then becomes (k·sin, -k·cos), which is the built side.
  const double rad = m.theta * kPi / 180.0, c = std::cos(rad), s = std::sin(rad);
  auto turn = [&](double x, double y, double& tx, double& ty) {
    const double dx = x - x0, dy = y - y0;
    tx = dx * c - dy * s + x0;
    ty = dx * s + dy * c + y0;
  };
  for (int i = 0; i < 10; ++i) {
    double ax, ay, bx, by;
    turn(double(layout[i][0]), double(layout[i][1]), ax, ay);
    turn(double(layout[i][2]), double(layout[i][3]), bx, by);
    m.starts[i] = {Round(ax), Round(ay)};
    m.ends[i] = {Round(bx), Round(by)};
  }
  // The gap's middle is turned the same way but kept in doubles, without rounding.
  turn(double(x0 + H), double(yd), m.gapX, m.gapY);

  // The side: the built side holds unless the click is strictly nearer the other.
  const double r = drillCm * 0.5 * unitsPerCm;
  const double dPlus = std::hypot(cx - (x0 + r * s), cy - (y0 - r * c));
  const double dMinus = std::hypot(cx - (x0 - r * s), cy - (y0 + r * c));
  if (dPlus > dMinus) {
    const DrawingObject measured = lineRecord(p1, p2);
    auto mirror = [&](Point& p) {
      const geometry::LineDistanceResult f = geometry::DistanceToLine(measured, p.x, p.y);
      // This is a reflection across the line: the foot of the perpendicular is the midpoint of p
      // and its image.
      p = {Round(2.0 * f.FootX - p.x), Round(2.0 * f.FootY - p.y)};
    };
    for (int i = 0; i < 10; ++i) {
      mirror(m.starts[i]);
      mirror(m.ends[i]);
    }
    // The gap's middle, mirrored exactly across the measured line.
    const double ux = (x2 - x1) / m.length, uy = (y2 - y1) / m.length;
    // The gap is projected onto the unit direction, so its mirror image keeps full precision
    // instead of going through the rounding of DistanceToLine's points.
    const double along = (m.gapX - x1) * ux + (m.gapY - y1) * uy;
    const double fx = x1 + along * ux, fy = y1 + along * uy;
    m.gapX = 2.0 * fx - m.gapX;
    m.gapY = 2.0 * fy - m.gapY;
  }
  return m;
}

ReferenceFigure Reference(Point p1, Point p2, Point p3, double cx, double cy, const Dims& d, bool rectangular,
                          double unitsPerCm, const geometry::IntersectionTolerances& tol) {
  ReferenceFigure f;
  // There is no bound check. At most 9 records are added: 4 sides, a connector, the leader and 3
  // arrow lines. The circle case adds at most 6.
  auto add = [&f](const DrawingObject& o, bool drawNow) {
    f.records[f.count] = o;
    f.drawNow[f.count] = drawNow;
    ++f.count;
  };
  const int32_t A = Round(d.A * unitsPerCm);
  const double b2 = d.B * unitsPerCm / 2.0;
  const int32_t C2 = Round(d.C * unitsPerCm / 2.0), D2 = Round(d.D * unitsPerCm / 2.0);

  // The identifier.
  const int64_t l = int64_t(p1.x) - C2, r = int64_t(p1.x) + C2;
  const int64_t t = int64_t(p1.y) - D2, b = int64_t(p1.y) + D2;
  auto at = [](int64_t x, int64_t y) { return Point{Round(double(x)), Round(double(y))}; };
  if (rectangular) {
    add(lineRecord(at(l, t), at(r, t)), true);
    add(lineRecord(at(r, t), at(r, b)), true);
    add(lineRecord(at(r, b), at(l, b)), true);
    add(lineRecord(at(l, b), at(l, t)), true);
  } else {
    add(circleRecord(p1, C2), false);
  }

  // The connector from the side of the identifier that faces the elbow.
  const int64_t h = rectangular ? D2 : C2;
  // The connector starts from the side the elbow lies beyond. An elbow within the identifier's x
  // range and within h of p1.y gets no connector.
  if (l >= p2.x) {
    add(lineRecord(at(l, p1.y), p2), true);
  } else if (r <= p2.x) {
    add(lineRecord(at(r, p1.y), p2), true);
  } else if (int64_t(p1.y) + h <= p2.y) {
    add(lineRecord(at(p1.x, int64_t(p1.y) + h), p2), true);
  } else if (int64_t(p1.y) - h >= p2.y) {
    add(lineRecord(at(p1.x, int64_t(p1.y) - h), p2), true);
  }

  // The leader line, cut where it enters the arrow's circle about p3.
  const int leaderIndex = f.count;
  add(lineRecord(p2, p3), false);
  const geometry::IntersectionResult cut =
      geometry::IntersectLineArc(f.records[leaderIndex], circleRecord(p3, A), cx, cy, tol);
  // A Result of 1 or more leaves the leader whole, shown only at the next repaint, with no arrow
  // head.
  if (cut.Result >= 1.0) return f;
  const int32_t px = cut.PointWritten ? cut.PointX : geometry::NoPoint;
  // A first crossing that was not written, or that lies beyond NoneLimit, gives way to the second
  // crossing.
  Point end = px > geometry::NoneLimit ? Point{cut.SecondX, cut.SecondY} : Point{px, cut.PointY};
  f.records[leaderIndex].X2 = end.x;
  f.records[leaderIndex].Y2 = end.y;
  f.drawNow[leaderIndex] = true;
  f.arrowHead = true;

  const double phi = DirectionDegrees(p2.x, p2.y, end.x, end.y) * kPi / 180.0;
  // The arrow's base crosses the leader at its cut end, b2 to either side and perpendicular to it.
  // Both base ends are joined to p3, which closes the head.
  const Point plus{Round(end.x + b2 * std::sin(phi)), Round(end.y - b2 * std::cos(phi))};
  const Point minus{Round(end.x - b2 * std::sin(phi)), Round(end.y + b2 * std::cos(phi))};
  add(lineRecord(plus, minus), true);
  add(lineRecord(plus, p3), true);
  add(lineRecord(minus, p3), true);
  return f;
}

std::string MeasuredValueText(double lengthUnits, bool metric, double unitsPerCm, double unitsPerInch) {
  // For example, 2500 units at 1000 units per cm gives "2.500".
  const double value = lengthUnits / (metric ? unitsPerCm : unitsPerInch);
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

}  // namespace leader
