// The fillet's geometry: corner, offsets and their joint, tangent points and
// the arc's middle point.
#include "engine/core/fillet.h"

#include <cmath>
#include <cstdlib>

#include "cam/core/offset_join.h"
#include "model/core/geometry_intersections.h"
#include "model/core/geometry_types.h"

namespace fillet {

namespace {

using geometry::DegToRad;
using geometry::Round;

// Machine units an offset may gain in length from rounding its two ends.
constexpr double kRoundingSlack = 2.0;

struct Corner {
  int32_t x = 0, y = 0;
  bool operator==(const Corner&) const = default;
};

Corner startOf(const DrawingObject& o) { return {o.X1, o.Y1}; }
Corner endOf(const DrawingObject& o) { return {o.X2, o.Y2}; }

double lengthOf(const DrawingObject& o) { return std::hypot(double(o.X2) - o.X1, double(o.Y2) - o.Y1); }

// The first line other than `clicked` with an end exactly at `corner`.
int32_t connectedLine(const RecordTable& objects, int32_t objnum, int32_t clicked, Corner corner, bool& atStart) {
  for (int32_t i = 0; i < objnum && i < Capacity; ++i) {
    const DrawingObject& o = objects[i];
    if (i == clicked || o.Type != Line) continue;
    if (startOf(o) == corner || endOf(o) == corner) {
      atStart = startOf(o) == corner;
      return i;
    }
  }
  return -1;
}

// The two lines leave the corner along one direction or opposite ones (a line
// of no length has no direction): there is no corner to round.
bool inLine(const DrawingObject& a, const DrawingObject& b) {
  const int64_t ax = int64_t(a.X2) - a.X1, ay = int64_t(a.Y2) - a.Y1;
  const int64_t bx = int64_t(b.X2) - b.X1, by = int64_t(b.Y2) - b.Y1;
  // Coordinates stay within 32 bits, so each product stays within 64.
  return ax * by == ay * bx;
}

// Where two lines taken as endless cross; false when they run parallel.
bool crossing(const DrawingObject& a, const DrawingObject& b, Corner& c) {
  const double ax = double(a.X2) - a.X1, ay = double(a.Y2) - a.Y1;
  const double bx = double(b.X2) - b.X1, by = double(b.Y2) - b.Y1;
  const double det = ax * by - ay * bx;
  if (!(std::fabs(det) > 1e-12 * std::hypot(ax, ay) * std::hypot(bx, by))) return false;
  const double t = ((double(b.X1) - a.X1) * by - (double(b.Y1) - a.Y1) * bx) / det;
  c = {Round(a.X1 + t * ax), Round(a.Y1 + t * ay)};
  return true;
}

// The perpendicular to `line` through the centre, 4r long and centred on it.
DrawingObject perpendicular(const DrawingObject& line, Corner c, int32_t r) {
  const double a = (offset::Heading(double(line.X2) - line.X1, double(line.Y2) - line.Y1) + 90.0) * DegToRad;
  const int32_t fx = Round(c.x + 2.0 * r * std::cos(a)), fy = Round(c.y + 2.0 * r * std::sin(a));
  DrawingObject p = BlankRecord;
  p.Type = Line;
  p.X1 = Round(2.0 * c.x - fx), p.Y1 = Round(2.0 * c.y - fy);
  p.X2 = fx, p.Y2 = fy;
  return p;
}

// Where the arc touches `line`: the foot of the perpendicular from the centre,
// when it lies on the line.
bool tangentPoint(const DrawingObject& line, Corner c, int32_t r, Corner& t) {
  const geometry::IntersectionResult hit = geometry::IntersectLineLine(line, perpendicular(line, c, r));
  if (!(hit.Result < 1.0)) return false;
  t = {hit.PointX, hit.PointY};
  return true;
}

bool tooClose(Corner corner, Corner cut) { return std::abs(int64_t(corner.x) - cut.x) < 10 && std::abs(int64_t(corner.y) - cut.y) < 10; }

// The offsets of the two lines, built at objnum and objnum + 1 and read back;
// false when the engine could not append them.
bool offsetsOf(RecordTable& objects, int32_t objnum, int32_t clicked, int32_t connected, double kx, double ky,
               const offset::OffsetSettings& settings, DrawingObject& ofClicked, DrawingObject& ofConnected,
               bool& sameSide) {
  if (objnum > Capacity - 2) return false;
  const RecordTable& view = objects;
  const DrawingObject kept[2] = {view[objnum], view[objnum + 1]};
  offset::ChainState chain;
  int32_t count = objnum;
  const offset::OffsetResult first = offset::OffsetObject(objects, count, clicked, kx, ky, false, settings, chain);
  const int32_t firstSide = chain.OffsetSide;
  const offset::OffsetResult second = offset::OffsetObject(objects, count, connected, kx, ky, false, settings, chain);
  const bool appended = first.Outcome == offset::OffsetOutcome::Appended &&
                        second.Outcome == offset::OffsetOutcome::Appended;
  ofClicked = view[objnum];
  ofConnected = view[objnum + 1];
  sameSide = chain.OffsetSide == firstSide;
  objects[objnum] = kept[0];
  objects[objnum + 1] = kept[1];
  return appended;
}

}  // namespace

Plan PlanFillet(RecordTable& objects, int32_t objnum, int32_t clicked, double clickX, double clickY,
                double radiusCm, offset::OffsetSettings offsetSettings) {
  Plan plan;
  const RecordTable& view = objects;
  if (clicked < 0 || clicked >= objnum || clicked >= Capacity || view[clicked].Type != Line) return plan;
  const DrawingObject L = view[clicked];
  const double kx = clickX, ky = clickY;
  plan.clickedAtStart = std::hypot(kx - L.X1, ky - L.Y1) <= std::hypot(kx - L.X2, ky - L.Y2);
  const Corner cornerL = plan.clickedAtStart ? startOf(L) : endOf(L);

  plan.connected = connectedLine(view, objnum, clicked, cornerL, plan.connectedAtStart);
  if (plan.connected < 0) {
    plan.outcome = Outcome::NoConnectedLine;
    return plan;
  }
  const DrawingObject M = view[plan.connected];
  const Corner cornerM = plan.connectedAtStart ? startOf(M) : endOf(M);
  if (inLine(L, M)) {
    plan.outcome = Outcome::InLine;
    return plan;
  }

  offsetSettings.DrillDiameter = 2.0 * radiusCm;
  DrawingObject offL, offM;
  bool sameSide = false;
  if (!offsetsOf(objects, objnum, clicked, plan.connected, kx, ky, offsetSettings, offL, offM, sameSide)) {
    plan.outcome = Outcome::TableFull;
    return plan;
  }
  // Offset toward a click outside the corner, the clicked line's offset runs
  // past the corner and comes out longer than the line. (An offset the engine
  // could not join is as long as the line, give or take the rounding of its ends.)
  if (lengthOf(offL) > lengthOf(L) + kRoundingSlack || !sameSide) {
    plan.outcome = Outcome::Outside;
    return plan;
  }
  plan.radius = Round(radiusCm * offsetSettings.UnitsPerCm);
  // The joint of the two offsets is the arc's centre. The engine joins them
  // only within its reach past the corner; beyond it (a radius too large for a
  // line) the centre is where the offsets cross when taken as endless, and the
  // tangent points below tell which line is too short.
  Corner c;
  if (startOf(offM) == startOf(offL) || startOf(offM) == endOf(offL)) {
    c = startOf(offM);
  } else if (endOf(offM) == startOf(offL) || endOf(offM) == endOf(offL)) {
    c = endOf(offM);
  } else if (!crossing(offL, offM, c)) {
    plan.outcome = Outcome::InLine;
    return plan;
  }
  plan.centreX = c.x, plan.centreY = c.y;

  Corner tL, tM;
  if (!tangentPoint(L, c, plan.radius, tL)) {
    plan.outcome = Outcome::TooLargeForClicked;
    return plan;
  }
  if (tooClose(cornerL, tL)) {
    plan.outcome = Outcome::ClickedEndTooClose;
    return plan;
  }
  if (!tangentPoint(M, c, plan.radius, tM)) {
    plan.outcome = Outcome::TooLargeForConnected;
    return plan;
  }
  if (tooClose(cornerM, tM)) {
    plan.outcome = Outcome::ConnectedEndTooClose;
    return plan;
  }
  plan.clickedCutX = tL.x, plan.clickedCutY = tL.y;
  plan.connectedCutX = tM.x, plan.connectedCutY = tM.y;

  // The middle point lies on the arc, toward the middle of the two tangent points.
  const double qx = (double(tL.x) + tM.x) / 2.0, qy = (double(tL.y) + tM.y) / 2.0;
  const double phi = offset::Heading(qx - c.x, qy - c.y) * DegToRad;
  plan.middleX = c.x + plan.radius * std::cos(phi);
  plan.middleY = c.y + plan.radius * std::sin(phi);
  plan.outcome = Outcome::Made;
  return plan;
}

}  // namespace fillet
