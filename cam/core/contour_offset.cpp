// One offset of a line or an arc by the tool radius, its join to the open
// chain and the closing of the contour.
#include "cam/core/contour_offset.h"

#include <cmath>

namespace offset {

namespace {

using geometry::DegToRad;
using geometry::Round;

// An offset of a source kept out of routing is routed unless Keep Out is on.
void ApplyDepthRule(DrawingObject& segment, const OffsetSettings& s) {
  if (segment.Depth <= -1.0 && !s.KeepOutOn) segment.Depth = s.DepthOfCut;
}

// The source line moved by r to the side of the click point.
DrawingObject OffsetLine(const DrawingObject& src, double r, double cx, double cy, int32_t& side) {
  const double x1 = src.X1, y1 = src.Y1, x2 = src.X2, y2 = src.Y2;
  const double a = Heading(x2 - x1, y2 - y1) * DegToRad;
  const double vx = r * std::sin(a), vy = -r * std::cos(a);
  const double dPlus = std::hypot(x1 + vx - cx, y1 + vy - cy);
  const double dMinus = std::hypot(x1 - vx - cx, y1 - vy - cy);
  side = dPlus <= dMinus ? 1 : 0;
  const double k = side ? 1.0 : -1.0;
  DrawingObject seg = BlankRecord;
  seg.X1 = Round(x1 + k * vx), seg.Y1 = Round(y1 + k * vy);
  seg.X2 = Round(x2 + k * vx), seg.Y2 = Round(y2 + k * vy);
  seg.Type = Line;
  seg.DrillDiameter = src.DrillDiameter;
  seg.Depth = src.Depth;
  seg.ThreadType = 0;
  return seg;
}

// The concentric arc r farther out (click on or outside the circle) or r
// farther in; false when the inner radius would not stay above 1e-6.
bool OffsetArc(const DrawingObject& src, double r, double cx, double cy, int32_t& side, double& newRadius,
               DrawingObject& seg) {
  const double ox = src.X3, oy = src.Y3, R = src.Radius;
  const double sa = src.StartAngle / 3600.0 * DegToRad, ea = src.EndAngle / 3600.0 * DegToRad;
  double x1 = src.X1, y1 = src.Y1, x2 = src.X2, y2 = src.Y2;
  const double ux = std::cos(sa), uy = std::sin(sa);
  const double dPlus = std::hypot(x1 + r * ux - ox, y1 + r * uy - oy);
  const double dMinus = std::hypot(x1 - r * ux - ox, y1 - r * uy - oy);
  const double dClick = std::hypot(ox - cx, oy - cy);
  side = std::fabs(dClick - dMinus) < std::fabs(dPlus - dClick) ? 0 : 1;
  const double k = dClick >= R ? 1.0 : -1.0;
  x1 += k * r * std::cos(sa), y1 += k * r * std::sin(sa);
  x2 += k * r * std::cos(ea), y2 += k * r * std::sin(ea);
  newRadius = R + k * r;
  if (!(newRadius >= 1e-6)) return false;
  seg = src;
  seg.X1 = Round(x1), seg.Y1 = Round(y1), seg.X2 = Round(x2), seg.Y2 = Round(y2);
  seg.Radius = Round(newRadius);
  return true;
}

bool SameEnds(int32_t ax, int32_t ay, int32_t bx, int32_t by) { return ax == bx && ay == by; }

bool InTable(int32_t i, int32_t objnum) { return i >= 0 && i < objnum && i < Capacity; }

// Joins `next` to the chain's previous segment and stores that segment back
// when they met.
JoinOutcome Join(RecordTable& objects, DrawingObject& next, const DrawingObject& nextSource, double nextRadius,
                 const JoinSettings& js, ChainState& chain) {
  JoinResult r = JoinSegments(next, nextSource, nextRadius, chain.PrevOffsetSegment, chain.PrevOffsetSource,
                              chain.OffsetChainToggle, js);
  if (r.Outcome == JoinOutcome::Joined && chain.PrevOffsetIndex >= 0 && chain.PrevOffsetIndex < Capacity)
    objects[chain.PrevOffsetIndex] = chain.PrevOffsetSegment;
  return r.Outcome;
}

// The new segment's source meets the chain's first source: join the ends.
void CloseContour(RecordTable& objects, int32_t objnum, const DrawingObject& source, const JoinSettings& js,
                  ChainState& chain, OffsetResult& out) {
  const DrawingObject& f = chain.OffsetChainFirstSourceRecord;
  const bool m1 = SameEnds(f.X1, f.Y1, source.X1, source.Y1), m2 = SameEnds(f.X1, f.Y1, source.X2, source.Y2);
  const bool m3 = SameEnds(f.X2, f.Y2, source.X1, source.Y1), m4 = SameEnds(f.X2, f.Y2, source.X2, source.Y2);
  const int32_t first = chain.OffsetChainFirstSegment, last = objnum - 1;
  if (!InTable(first, objnum) || first == last) return;
  if ((m1 || m2 || m3 || m4) && chain.OffsetChainCount >= 2) {
    // The first segment is joined after the last one.
    DrawingObject scratch = objects[first];
    if (Join(objects, scratch, f, chain.OffsetChainFirstRadius, js, chain) == JoinOutcome::Joined)
      objects[first] = scratch;
    out.Redrawn[0] = first;
  } else if ((m2 && m3) || (m1 && m4)) {
    // Two sources sharing both ends: the second corner, the last segment
    // joined before the first.
    DrawingObject scratch = objects[last];
    chain.PrevOffsetSource = f;
    chain.PrevOffsetSegment = objects[first];
    chain.PrevOffsetIndex = first;
    if (Join(objects, scratch, source, chain.OffsetChainFirstRadius, js, chain) == JoinOutcome::Joined)
      objects[last] = scratch;
    chain.PrevOffsetSource = source;
    chain.PrevOffsetSegment = objects[last];
    chain.PrevOffsetIndex = last;
    out.Redrawn[0] = first;
  } else {
    return;
  }
  chain.ToolFirstStepDone = 0;
  out.Closed = true;
}

}  // namespace

OffsetResult OffsetObject(RecordTable& objects, int32_t& objnum, int32_t objectIndex, double clickX, double clickY,
                          bool restartOnSideChange, const OffsetSettings& settings, ChainState& chain) {
  OffsetResult out;
  if (!InTable(objectIndex, objnum)) return out;
  const DrawingObject source = objects[objectIndex];
  if (source.Type != Line && source.Type != Circle) {
    out.Outcome = OffsetOutcome::NotOffsetType;
    chain.OffsetFlag = chain.OffsetSide;
    return out;
  }
  if (objnum >= Capacity) {
    out.Outcome = OffsetOutcome::TableFull;
    return out;
  }
  const double r = settings.DrillDiameter * 0.5 * settings.UnitsPerCm;
  const JoinSettings js{settings.DrillDiameter * settings.UnitsPerCm, settings.Tolerances};
  int32_t side = 0;
  double newRadius = 0.0;
  DrawingObject seg;
  if (source.Type == Line) {
    seg = OffsetLine(source, r, clickX, clickY, side);
  } else if (!OffsetArc(source, r, clickX, clickY, side, newRadius, seg)) {
    out.Outcome = OffsetOutcome::NegativeRadius;
    return out;
  }
  ApplyDepthRule(seg, settings);
  chain.OffsetSide = side;
  if (restartOnSideChange && chain.OffsetSide != chain.OffsetFlag) chain.ToolFirstStepDone = 0;
  if (chain.ToolFirstStepDone) Join(objects, seg, source, newRadius, js, chain);

  if (chain.ToolFirstStepDone) {
    ++chain.OffsetChainCount;
  } else {
    chain.OffsetChainToggle = 0;
    if (source.Type == Circle) chain.OffsetChainFirstRadius = newRadius;
    chain.OffsetChainFirstSource = objectIndex;
    chain.OffsetChainFirstSourceRecord = source;
    chain.OffsetChainFirstSegment = objnum;
    chain.OffsetChainCount = 0;
  }
  chain.PrevOffsetSource = source;
  chain.PrevOffsetSegment = seg;
  chain.PrevOffsetIndex = objnum;
  objects[objnum] = seg;
  out.Outcome = OffsetOutcome::Appended;
  out.Segment = objnum;
  ++objnum;
  chain.ToolFirstStepDone = 1;
  if (chain.OffsetChainCount >= 1) CloseContour(objects, objnum, source, js, chain, out);
  chain.OffsetFlag = chain.OffsetSide;
  return out;
}

void ObjectRemoved(ChainState& chain, int32_t index) {
  auto follow = [index](int32_t& i) {
    if (i == index) i = -1;
    else if (i > index) --i;
  };
  follow(chain.OffsetChainFirstSource);
  follow(chain.OffsetChainFirstSegment);
  follow(chain.PrevOffsetIndex);
}

}  // namespace offset
