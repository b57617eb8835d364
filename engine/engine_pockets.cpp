// Pockets by clicks: the circular pocket (concentric passes in or around a
// circle), the contour pocket (offsets of a whole contour, pass after pass)
// and the zig-zag pocket over a window. Each pocket is routed as it is made,
// in the order of cutting, and is one undo step.
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "cam/core/offset_walk.h"
#include "commands/Form_Pocket.h"
#include "engine/core/pockets.h"
#include "engine/rout_links.h"
#include "engine/selection_window.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "texts/MessageSlots.h"
#include "texts/WarningTexts.h"

namespace {

using F = TForm_Nembrix;

constexpr const char* kZigZagFirstCornerTip = "TIP : 'click to place FIRST point of ZIG-ZAG POCKET WINDOW'";

int32_t inUse(const F& f) { return f.objnum < 0 ? 0 : (f.objnum > Capacity ? Capacity : f.objnum); }

// The click in base pixels (zoom 1), unsnapped.
double baseX(const F& f, int32_t X) { return (X + f.ScrollX) / f.ZoomFactor + f.ViewOriginX; }
double baseY(const F& f, int32_t Y) { return (Y + f.ScrollY) / f.ZoomFactor + f.ViewOriginY; }

// The tool radius in machine units.
double toolRadius(const F& f) { return f.DrillDiameter * 0.5 * Converter.UnitsPerCm; }

// The work area in machine units; a pocket path stops at its edges.
struct WorkArea {
  int32_t width, height;
  bool Outside(int32_t x, int32_t y) const { return x < 0 || x > width || y < 0 || y > height; }
};
WorkArea workArea(const F& f) {
  const double k = (Converter.ImperialUnits ? 2.54 : 1.0) * Converter.UnitsPerCm;
  return {static_cast<int32_t>(std::trunc(f.WorkWidth * k)), static_cast<int32_t>(std::trunc(f.WorkHeight * k))};
}

bool lineOrArc(const DrawingObject& o) { return o.Type == ObjectType::Line || o.Type == ObjectType::Circle; }

// Passes around a circle grow outward: they need a band width that bounds
// them, and the last of them must stay inside the work area. The text that
// refuses them, or none.
const WarningTexts* outerPocketRefusal(const DrawingObject& circle, double band, double drill,
                                              const WorkArea& area) {
  const double reach = pocket::LastPassDistance(band, drill);
  if (reach < 0) return &OuterPocketNeedsSizeTexts;
  const bool full = circle.X1 == circle.X2 && circle.Y1 == circle.Y2;
  const pocket::Extent box = pocket::ArcExtent(circle.X3, circle.Y3, circle.Radius + reach * Converter.UnitsPerCm,
                                               circle.StartAngle, circle.EndAngle, full);
  if (box.left < 0 || box.top < 0 || box.right > area.width || box.bottom > area.height)
    return &OuterPocketLeavesWorkAreaTexts;
  return nullptr;
}

double distance(double x1, double y1, double x2, double y2) { return std::hypot(x1 - x2, y1 - y2); }

// The contour of a clicked object: from it, the lines and arcs whose stored
// ends meet exactly, followed one after the other; marked in SelectedFlags.
// Returns how many objects it holds.
int32_t markContour(int32_t count, int32_t clicked) {
  const RecordTable& objects = ObjectArray;
  for (int32_t i = 0; i < count; ++i) SelectedFlags[i] = VisitedFlags[i] = 0;
  SelectedFlags[clicked] = 1;
  int32_t marked = 1, t = clicked;
  for (bool found = true; found;) {
    found = false;
    for (int32_t i = 0; i < count; ++i) {
      if (SelectedFlags[i] || !lineOrArc(objects[i]) || !offset::JointsOf(objects[t], objects[i]).Any()) continue;
      SelectedFlags[i] = 1;
      ++marked;
      t = i;
      found = true;
    }
  }
  return marked;
}

// Routes the segments of one pass that follow the last rout element end to
// start (forward) or end to end (reversed), until none follows.
void routFollowing(F& f, int32_t first) {
  const RecordTable& objects = ObjectArray;
  const RecordTable& routs = RoutArray;
  for (bool found = true; found;) {
    found = false;
    for (int32_t i = first; i < inUse(f); ++i) {
      if (!SelectedFlags[i] || InRoutFlags[i] || !lineOrArc(objects[i])) continue;
      const int32_t ex = f.tracecnt > 0 ? routs[f.tracecnt - 1].X2 : 0;
      const int32_t ey = f.tracecnt > 0 ? routs[f.tracecnt - 1].Y2 : 0;
      const DrawingObject& o = objects[i];
      if (o.X1 == ex && o.Y1 == ey) routlinks::Append(f, i, false);
      else if (o.X2 == ex && o.Y2 == ey) routlinks::Append(f, i, true);
      else continue;
      found = true;
    }
  }
}

// The segments of the pass just made, from `first` on: whether the contour
// they form is still at least a tool wide every way, and whether it stays
// inside the work area.
bool passLeavesRoom(const F& f, int32_t first, double radius, const WorkArea& area) {
  const RecordTable& objects = ObjectArray;
  const RecordTable& routs = RoutArray;
  bool haveStart = false;
  double x0 = 0, y0 = 0, far = 0, wide = 0, high = 0;
  for (int32_t i = first; i < inUse(f); ++i) {
    if (!SelectedFlags[i]) continue;
    const DrawingObject& o = objects[i];
    if (area.Outside(o.X1, o.Y1) || area.Outside(o.X3, o.Y3)) return false;
    if (!InRoutFlags[i] || RoutNumbers[i] < 0 || RoutNumbers[i] >= f.tracecnt) continue;
    const DrawingObject& e = routs[RoutNumbers[i]];
    if (!haveStart) x0 = e.X1, y0 = e.Y1, haveStart = true;
    far = std::max(far, distance(x0, y0, e.X2, e.Y2));
    wide = std::max(wide, std::fabs(e.X2 - x0));
    high = std::max(high, std::fabs(e.Y2 - y0));
  }
  const double tool = 2 * radius;
  return !(tool > far || tool > wide || tool > high);
}

}  // namespace

// A click on a circle or arc: concentric passes inside it (click nearer the
// centre than the radius) or around it, each half a tool beyond the one
// before, until the band is cleared, an arc would be smaller than the tool,
// the next one would have no radius left, or an arc would leave the work
// area. The clicked circle stays. Passes around it without a
// band width, or reaching past the work area, are refused with a message and
// nothing is made.
TForm_Nembrix::ClickFlow TForm_Nembrix::circularPocketStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::circularPocketStep");
  const int32_t source = NearestObjectIndex;
  if (source < 0 || source >= inUse(*this) || !Form_Pocket) return ClickFlow::Go;
  const DrawingObject clicked = std::as_const(ObjectArray)[source];
  if (clicked.Type != ObjectType::Circle) return ClickFlow::Go;
  // The cut runs from the end of the arc nearer the click; a full circle by
  // the side of the click.
  const double qx = baseX(*this, X) * Converter.UnitsPerPixel, qy = baseY(*this, Y) * Converter.UnitsPerPixel;
  const bool fullCircle = clicked.X1 == clicked.X2 && clicked.Y1 == clicked.Y2;
  const bool reversed = distance(qx, qy, clicked.X2, clicked.Y2) < distance(qx, qy, clicked.X1, clicked.Y1) ||
                        (fullCircle && qy < clicked.Y1);
  const double D = DrillDiameter;
  const int32_t smallest = static_cast<int32_t>(std::trunc(toolRadius(*this)));
  const WorkArea area = workArea(*this);
  double px = Converter.PixToMachDbl(baseX(*this, X)), py = Converter.PixToMachDbl(baseY(*this, Y));
  // Later passes are handed a point on the same side, along the click's
  // direction from the centre.
  const double along = distance(px, py, clicked.X3, clicked.Y3);
  // The offset engine works around the circle for a click on or outside it.
  const bool inner = along < clicked.Radius;
  if (!inner) {
    if (const WarningTexts* refusal = outerPocketRefusal(clicked, Form_Pocket->CircPocketSize, D, area)) {
      Tell(*refusal, OuterPocketCaptionTexts);
      return ClickFlow::Go;
    }
  }
  const double ux = along > 0 ? (px - clicked.X3) / along : 1.0, uy = along > 0 ? (py - clicked.Y3) / along : 0.0;

  pocket::PassPlan plan(Form_Pocket->CircPocketSize, D);
  const int32_t before = objnum;
  int32_t count = objnum, current = source;
  double halfStep = 0;
  for (int32_t pass = 0; plan.Makes(pass) && roomForRecords(1, 1); ++pass) {
    // Inside, the passes end with the last arc that has a radius: the engine
    // would refuse the next one as a negative radius, though the pocket is
    // whole. The first pass is the engine's to refuse.
    if (pass > 0 && inner &&
        !pocket::InnerPassLeavesArc(std::as_const(ObjectArray)[current].Radius, plan.DrillFor(pass),
                                    Converter.UnitsPerCm))
      break;
    DrillDiameter = plan.DrillFor(pass);
    // Each pass is a closed circle of its own, joined to no other.
    ToolFirstStepDone = 0;
    offsetautosegmentfunc(px, py, current, true, false);
    DrillDiameter = D;
    if (objnum <= count) break;
    count = objnum;
    const int32_t made = objnum - 1;
    ObjectArray[made].Depth = DepthOfCut;
    routlinks::Append(*this, made, reversed);
    plan.Made(pass);
    const DrawingObject arc = std::as_const(ObjectArray)[made];
    if (pass == 0) halfStep = (arc.Radius - clicked.Radius) / 2.0;
    current = made;
    px = arc.X3 + ux * (arc.Radius + halfStep);
    py = arc.Y3 + uy * (arc.Radius + halfStep);
    if (arc.Radius < smallest || area.Outside(arc.X1, arc.Y1) || area.Outside(arc.X3, arc.Y3)) break;
  }
  DrillDiameter = D;
  ToolFirstStepDone = 0;
  NearestObjectIndex = current;
  if (objnum != before) DrawObject.Undo();
  return ClickFlow::Go;
}

// A click on a line or arc of a contour: the whole contour offset toward the
// click, pass after pass, each pass offsetting the one before and routed as
// one chain from the end nearer the click, until the band is cleared, the
// contour is narrower than the tool or leaves the work area.
TForm_Nembrix::ClickFlow TForm_Nembrix::contourPocketStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::contourPocketStep");
  const int32_t clicked = NearestObjectIndex;
  if (clicked < 0 || clicked >= inUse(*this) || !Form_Pocket) return ClickFlow::Go;
  if (!lineOrArc(std::as_const(ObjectArray)[clicked])) return ClickFlow::Go;
  const double D = DrillDiameter;
  const int32_t before = objnum;
  int32_t count = objnum;
  const byte keptOut = KeepOutOn, routing = routprof;
  KeepOutOn = 0;
  const int32_t contourSize = markContour(count, clicked);

  const int32_t px = Converter.PixToMachDbl(baseX(*this, X)), py = Converter.PixToMachDbl(baseY(*this, Y));
  OffsetClickX = px;
  OffsetClickY = py;
  const DrawingObject& c = std::as_const(ObjectArray)[clicked];
  const bool nearStart = distance(px, py, c.X1, c.Y1) <= distance(px, py, c.X2, c.Y2);
  const int32_t gx = px - (nearStart ? c.X1 : c.X2), gy = py - (nearStart ? c.Y1 : c.Y2);
  const double radius = toolRadius(*this);
  const WorkArea area = workArea(*this);
  pocket::PassPlan plan(Form_Pocket->ContourPocketSize, D);
  ToolFirstStepDone = 0;
  PrevOffsetSource = PrevOffsetSegment = BlankRecord;

  for (int32_t pass = 0; plan.Makes(pass) && roomForRecords(contourSize, contourSize); ++pass) {
    DrillDiameter = plan.DrillFor(pass);
    offsetautosegmentfunc(OffsetClickX, OffsetClickY, NearestObjectIndex, true, false);
    if (objnum <= count) break;
    const int32_t first = objnum - 1;
    VisitedFlags[NearestObjectIndex] = 1;
    offset::WalkState walk;
    walk.Current = NearestObjectIndex;
    walk.ClickX = OffsetClickX;
    walk.ClickY = OffsetClickY;
    offset::WalkChains(ObjectArray, count, SelectedFlags, VisitedFlags, toolRadius(*this), *this, walk,
                       [this](double x, double y, int32_t i) { offsetautosegmentfunc(x, y, i, true, false); });
    DrillDiameter = D;
    // The first segment starts the chain, cut from the end nearer the click.
    routlinks::Append(*this, first, !nearStart);
    for (int32_t i = 0; i < inUse(*this); ++i) SelectedFlags[i] = VisitedFlags[i] = 0;
    for (int32_t i = first; i < inUse(*this); ++i) SelectedFlags[i] = 1;
    routFollowing(*this, first);
    plan.Made(pass);
    ToolFirstStepDone = 0;
    OffsetRefusalWarned[0] = OffsetRefusalWarned[1] = OffsetRefusalWarned[2] = 0;
    DrawObject.NotInDrawingMode();
    drawline = copysegsel = winoriset = 0;
    PrevOffsetSource = PrevOffsetSegment = BlankRecord;
    // This pass's segments are the next pass's contour.
    count = objnum;
    NearestObjectIndex = first;
    const DrawingObject& f = std::as_const(ObjectArray)[first];
    OffsetClickX = (nearStart ? f.X1 : f.X2) + gx;
    OffsetClickY = (nearStart ? f.Y1 : f.Y2) + gy;
    if (!passLeavesRoom(*this, first, radius, area)) break;
  }
  DrillDiameter = D;
  KeepOutOn = keptOut;
  routprof = routing;
  for (int32_t i = 0; i < inUse(*this); ++i) SelectedFlags[i] = 0;
  if (objnum != before) DrawObject.Undo();
  return ClickFlow::Go;
}

// The contour of revolution: no entry arms it, so no click reaches it.
TForm_Nembrix::ClickFlow TForm_Nembrix::revolutionContourStep(int32_t&, int32_t&) { return ClickFlow::Go; }

// The second corner of the zig-zag window: the window filled with strokes one
// tool radius apart, one continuous cut routed as it is made.
TForm_Nembrix::ClickFlow TForm_Nembrix::zigZagPocketStep(int32_t&, int32_t&) {
  TRACE("TForm_Nembrix::zigZagPocketStep");
  routlinks::ShowPleaseWait(*this);
  selection::WipeRubberRectangle(*this);
  const geometry::Window w = selection::WindowRectangle(*this);
  // Strokes a whole number of units from the edges, never less than the tool's
  // radius: the drill held in cm comes a hair short of its radius in units
  // (0.3175 cm gives 899.99999999), which no stroke may take off.
  const double exact = toolRadius(*this);
  const double radius = std::ceil(exact - 1e-6);
  winoriset = 0;
  StaticText4->SetCaption(kZigZagFirstCornerTip);
  if (!(exact >= 1 - 1e-6)) {
    // Strokes no tool radius apart would never reach the window's edge.
    Beep();
    Tell(pocket::ToolTooSmallText, CircleWarningCaption);
    return ClickFlow::Go;
  }
  const std::vector<pocket::Move> path =
      pocket::ZigZagPath(w.left, w.top, w.right, w.bottom, static_cast<int32_t>(std::min(radius, 2147483647.0)));
  const int32_t n = static_cast<int32_t>(path.size());
  if (n == 0 || !roomForRecords(n, n)) return ClickFlow::Go;
  Canvas()->Pen.Color = pencolorfunc(this, 255, 0);
  for (const pocket::Move& m : path) {
    DrawingObject o = BlankRecord;
    o.Type = ObjectType::Line;
    o.X1 = m.x1, o.Y1 = m.y1, o.X2 = m.x2, o.Y2 = m.y2;
    o.DrillDiameter = DrillDiameter;
    o.Depth = DepthOfCut;
    o.ThreadType = 0;
    DrawObject.Line(o);
    ObjectArray[objnum] = o;
    ++objnum;
    routlinks::Append(*this, objnum - 1, false);
  }
  fullRepaint();
  DrawObject.Undo();
  return ClickFlow::Go;
}
