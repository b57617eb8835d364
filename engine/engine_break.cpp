// Break: the first click picks the object to break, the second the cutting
// object; the object is cut in two where the two cross nearest the click.
#include <algorithm>
#include <cstdlib>

#include "app/Nembrix1.h"
#include "engine/rout_links.h"
#include "engine/snap_point.h"
#include "model/ComputeClass.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "model/core/geometry_types.h"

namespace {

using F = TForm_Nembrix;

constexpr int kTipBreakLine = 47, kTipBreakArc = 48, kTipBreakParabola = 49, kTipBreakRotatedParabola = 50,
              kTipBreak = 51;
// A line is not cut this close (on both axes) to one of its ends.
constexpr int32_t kEndMargin = 10;

const std::string& text(int slot) { return AttributeObject.MessageTable[slot]; }

// The kinds in the order the crossing finders name them.
enum Kind { LineKind, ArcKind, ParabolaKind, RotatedKind, NoKind };

Kind kindOf(const DrawingObject& o) {
  switch (o.Type) {
    case ObjectType::Line: return LineKind;
    case ObjectType::Circle: return ArcKind;
    case ObjectType::Spline: return ParabolaKind;
    case ObjectType::RotatedSpline: return RotatedKind;
    default: return NoKind;
  }
}

// Runs the finder of the pair, each object in the role its kind has in the
// finder's name (two of a kind: the object to break first). Below 1: found.
double findCrossing(const DrawingObject& b, const DrawingObject& c, double x, double y) {
  const Kind kb = kindOf(b), kc = kindOf(c);
  const bool bFirst = kb <= kc;
  const DrawingObject& p = bFirst ? b : c;
  const DrawingObject& q = bFirst ? c : b;
  ComputeClass& g = ComputeObject;
  switch (std::min(kb, kc) * 4 + std::max(kb, kc)) {
    case LineKind * 4 + LineKind: return g.FindIntersectionLineLine(b, c);
    case LineKind * 4 + ArcKind: return g.FindIntersectionLineArc(p, q, x, y);
    case LineKind * 4 + ParabolaKind: return g.FindIntersectionLineSpline(p, q, x, y);
    case LineKind * 4 + RotatedKind: return g.FindIntersectionLineRotatedSpline(p, q, x, y);
    case ArcKind * 4 + ArcKind: return g.FindIntersectionArcArc(b, c, x, y);
    case ArcKind * 4 + ParabolaKind: return g.FindIntersectionArcSpline(p, q, x, y);
    case ArcKind * 4 + RotatedKind: return g.FindIntersectionArcRotatedSpline(p, q, x, y);
    case ParabolaKind * 4 + ParabolaKind: return g.FindIntersectionSplineSpline(b, c, x, y);
    // The rotated parabola goes first in this finder.
    case ParabolaKind * 4 + RotatedKind: return g.FindIntersectionRotatedSplineSpline(q, p, x, y);
    case RotatedKind * 4 + RotatedKind: return g.FindIntersectionRotatedSplineRotatedSpline(b, c, x, y);
    default: return geometry::NotFound;
  }
}

struct Cut {
  int32_t x, y;
};

// Where the object to break is cut: the crossing the finder chose, or its
// second crossing when the first is none; a rotated parabola is cut at the
// crossing in its own frame, by the same test.
Cut cutPoint(const F& f, const DrawingObject& b, const DrawingObject& c) {
  if (b.Type == ObjectType::RotatedSpline) {
    if (f.IntersectionScratchX > geometry::NoneLimit && c.Type == ObjectType::Line)
      return {f.IntersectionScratch2X, f.IntersectionScratch2Y};
    return {f.IntersectionScratchX, f.IntersectionScratchY};
  }
  const bool lineLine = b.Type == ObjectType::Line && c.Type == ObjectType::Line;
  if (!lineLine && f.IntersectionPointX > geometry::NoneLimit) return {f.SecondIntersectionX, f.SecondIntersectionY};
  return {f.IntersectionPointX, f.IntersectionPointY};
}

bool nearEnd(const DrawingObject& b, Cut p) {
  auto near = [&](int32_t x, int32_t y) {
    return std::llabs(int64_t(p.x) - x) < kEndMargin && std::llabs(int64_t(p.y) - y) < kEndMargin;
  };
  return near(b.X1, b.Y1) || near(b.X2, b.Y2);
}

}  // namespace

// The object to break: its tip by kind, then the cutting object is awaited.
F::ClickFlow F::breakSegmentStep(int32_t&, int32_t&) {
  TRACE("TForm_Nembrix::breakSegmentStep");
  switch (kindOf(std::as_const(ObjectArray)[NearestObjectIndex])) {
    case LineKind: StaticText4->SetCaption(text(kTipBreakLine)); break;
    case ArcKind: StaticText4->SetCaption(text(kTipBreakArc)); break;
    case ParabolaKind: StaticText4->SetCaption(text(kTipBreakParabola)); break;
    case RotatedKind: StaticText4->SetCaption(text(kTipBreakRotatedParabola)); break;
    default: break;
  }
  BreakObjectIndex = NearestObjectIndex;
  breaksegsel = 1;
  return ClickFlow::Go;
}

// Break works by object: a click in window mode ticks Select > Segment again.
F::ClickFlow F::breakSegModifyWinchkStep(int32_t&, int32_t&) {
  TRACE("TForm_Nembrix::breakSegModifyWinchkStep");
  if (!Segment1->Checked()) {
    Segment1->SetChecked(true);
    Window1->SetChecked(false);
  }
  winchk = 0;
  return ClickFlow::Go;
}

// The cutting object: a line is shortened to the cut and its far part
// appended; an arc, circle or parabola is replaced by its two pieces.
F::ClickFlow F::breakSupportStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::breakSupportStep");
  StaticText4->SetCaption(text(kTipBreak));
  breaksegsel = 0;
  const int32_t bi = BreakObjectIndex, ci = NearestObjectIndex;
  const int32_t count = std::min(objnum, Capacity);
  if (bi < 0 || bi >= count || ci < 0 || ci >= count) return ClickFlow::Go;
  const DrawingObject b = std::as_const(ObjectArray)[bi], c = std::as_const(ObjectArray)[ci];
  const snap::ExactPoint ref = snap::ClickInUnits(*this, X, Y);
  // No crossing of an earlier query is taken for this one's.
  IntersectionScratchX = IntersectionScratchY = IntersectionScratch2X = IntersectionScratch2Y = geometry::NoPoint;
  const bool crossed = c.Type != ObjectType::Point && kindOf(b) != NoKind && kindOf(c) != NoKind &&
                       findCrossing(b, c, ref.x, ref.y) < 1.0;
  const Cut cut = crossed ? cutPoint(*this, b, c) : Cut{geometry::NoPoint, geometry::NoPoint};

  if (b.Type == ObjectType::Line || b.Type == ObjectType::Point) {
    if (crossed && b.Type == ObjectType::Line) {
      if (nearEnd(b, cut)) return ClickFlow::EndClick;
      if (roomForRecords(1, 0)) {
        Canvas()->Pen.Color = pencolorfunc(this, clBtnFace, 1);
        DrawObject.Line(b);
        routlinks::DropElement(*this, bi);
        DrawingObject first = b, second = BlankRecord;
        first.X2 = cut.x, first.Y2 = cut.y;
        second.X1 = cut.x, second.Y1 = cut.y, second.X2 = b.X2, second.Y2 = b.Y2;
        second.Type = ObjectType::Line;
        second.DrillDiameter = b.DrillDiameter, second.Depth = b.Depth, second.ThreadType = 0;
        ObjectArray[bi] = first;
        ObjectArray[objnum] = second;
        Canvas()->Pen.Color = pencolorfunc(this, clRed, 0);
        DrawObject.Line(first);
        DrawObject.Line(second);
        ++objnum;
      }
    }
    fullRepaint();
    DrawObject.Undo();
    return ClickFlow::Go;
  }

  if (!crossed) return ClickFlow::EndClick;
  const bool routed = InRoutFlags[bi] == 1 && RoutNumbers[bi] >= 0 && RoutNumbers[bi] < tracecnt;
  const int32_t r = RoutNumbers[bi];
  bool split = false;
  if (b.Type == ObjectType::Circle) split = DrawObject.ArcsFromIntersection(cut.x, cut.y);
  else if (b.Type == ObjectType::Spline) split = DrawObject.SplinesFromIntersection(cut.x, cut.y);
  else split = DrawObject.RotatedSplinesFromIntersection(cut.x, cut.y);
  if (split) {
    // The broken object left the table: its rout links go with it, the two
    // pieces at the end are unrouted.
    if (routed) {
      ComputeObject.DeleteRoutObjectFromArray(r, bi, true);
    } else {
      const int32_t n = std::min(objnum, Capacity);
      for (int32_t i = bi; i < n - 1; ++i) InRoutFlags[i] = InRoutFlags[i + 1], RoutNumbers[i] = RoutNumbers[i + 1];
      InRoutFlags[n - 1] = 0;
      RoutNumbers[n - 1] = -1;
    }
    fullRepaint();
    DrawObject.Undo();
  }
  return ClickFlow::EndClick;
}
