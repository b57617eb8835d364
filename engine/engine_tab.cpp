// Tab: a click on a line splits it into the part before the tab, the tab
// piece (cut to the tab depth, leaving a bridge that holds the part) and the
// part after it. A routed line keeps its place in the rout, now in three.
#include <cmath>
#include <utility>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "commands/Form_Pocket.h"
#include "engine/core/pockets.h"
#include "engine/core/rout_chain.h"
#include "engine/snap_point.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"

namespace {

using F = TForm_Nembrix;

constexpr const char* kNextTabTip = "TIP : 'click the point on the next OBJECT to CREATE the TAB'";

int32_t inUse(const F& f) { return f.objnum < 0 ? 0 : (f.objnum > Capacity ? Capacity : f.objnum); }

// The line's rout element at number r gives way to the three pieces, in the
// element's direction; the elements after it move up two places.
void splitElement(F& f, int32_t r, bool reversed, const int32_t (&pieces)[3]) {
  RecordTable& routs = RoutArray;
  for (int32_t k = f.tracecnt - 1; k > r; --k) routs[k + 2] = std::as_const(routs)[k];
  for (int32_t i = 0; i < inUse(f); ++i)
    if (InRoutFlags[i] == 1 && RoutNumbers[i] > r) RoutNumbers[i] += 2;
  for (int32_t k = 0; k < 3; ++k) {
    const int32_t object = pieces[reversed ? 2 - k : k];
    routs[r + k] = routing::RoutElement(std::as_const(ObjectArray)[object], reversed);
    InRoutFlags[object] = 1;
    RoutNumbers[object] = r + k;
  }
  f.tracecnt += 2;
}

}  // namespace

TForm_Nembrix::ClickFlow TForm_Nembrix::tabStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::tabStep");
  const int32_t index = NearestObjectIndex;
  if (index < 0 || index >= inUse(*this) || !Form_Pocket) {
    StaticText4->SetCaption(kNextTabTip);
    return ClickFlow::Go;
  }
  const snap::Point centre = snap::WizardToolPoint(*this, X, Y);
  const snap::ExactPoint click = snap::ClickInUnits(*this, X, Y);
  const DrawingObject line = std::as_const(ObjectArray)[index];
  const bool automatic = Form_Pocket->Automatic->Checked();
  const double length = (automatic ? 2 * line.DrillDiameter : Form_Pocket->TabWidth + line.DrillDiameter) *
                        Converter.UnitsPerCm;
  // A length from a damaged record is no tab.
  const int32_t half = std::fabs(length) < 1e9 ? RoundHalfAway(length / 2) : 0;

  // The tab's circle shows until the next repaint.
  DrawingObject circle = BlankRecord;
  circle.Type = ObjectType::Circle;
  circle.X3 = centre.x, circle.Y3 = centre.y, circle.Radius = half;
  circle.StartAngle = 0, circle.EndAngle = 1296000;
  circle.X1 = circle.X2 = centre.x + half, circle.Y1 = circle.Y2 = centre.y;
  Canvas()->Pen.Color = pencolorfunc(this, 255, 0);
  if (half > 0) DrawObject.Circle(circle);

  BreakObjectIndex = index;
  const int32_t type = line.Type;
  if (type != ObjectType::Line) {
    if (type == ObjectType::Circle || type == ObjectType::Spline || type == ObjectType::RotatedSpline)
      Tell(TabNotOnALineTexts);
    StaticText4->SetCaption(kNextTabTip);
    return ClickFlow::Go;
  }
  const pocket::TabCut cut = pocket::CutForTab(line, centre.x, centre.y, half, click.x, click.y,
                                               ArcDiscriminantTolerance);
  switch (cut.Outcome) {
    case pocket::TabOutcome::NotALine:
    case pocket::TabOutcome::NoCrossing:
      StaticText4->SetCaption(kNextTabTip);
      return ClickFlow::Go;
    case pocket::TabOutcome::PastAnEnd:
      Tell(TabTooBigTexts);
      return ClickFlow::EndClick;
    case pocket::TabOutcome::NearAnEnd:
      Tell(TabTooCloseToAnEndTexts);
      return ClickFlow::EndClick;
    case pocket::TabOutcome::Cut:
      break;
  }
  const bool routed = InRoutFlags[index] == 1 && RoutNumbers[index] >= 0 && RoutNumbers[index] < tracecnt;
  if (!roomForRecords(2, routed ? 2 : 0)) return ClickFlow::Go;

  Canvas()->Pen.Color = pencolorfunc(this, clBtnFace, 1);
  DrawObject.Line(line);
  const int32_t r = routed ? RoutNumbers[index] : -1;
  const bool reversed = routed && !(std::as_const(RoutArray)[r] == routing::RoutElement(line, false));
  Canvas()->Pen.Color = pencolorfunc(this, 255, 0);
  // The line itself becomes the part after the tab, B to E.
  ObjectArray[index].X1 = cut.Bx;
  ObjectArray[index].Y1 = cut.By;
  DrawObject.Line(std::as_const(ObjectArray)[index]);
  // A full copy of it, S to A, is the part before.
  DrawingObject before = line;
  before.X2 = cut.Ax, before.Y2 = cut.Ay;
  const int32_t beforeIndex = objnum;
  ObjectArray[objnum++] = before;
  InRoutFlags[beforeIndex] = 0;
  DrawObject.Line(before);
  // The tab piece, A to B, cut to the tab depth (half the line's with Automatic).
  DrawingObject tab = BlankRecord;
  tab.Type = ObjectType::Line;
  tab.X1 = cut.Ax, tab.Y1 = cut.Ay, tab.X2 = cut.Bx, tab.Y2 = cut.By;
  tab.DrillDiameter = line.DrillDiameter;
  tab.Depth = automatic ? (line.Depth > 0 ? line.Depth / 2 : line.Depth) : Form_Pocket->TabDepth;
  tab.ThreadType = 0;
  const int32_t tabIndex = objnum;
  ObjectArray[objnum++] = tab;
  InRoutFlags[tabIndex] = 0;
  DrawObject.Line(tab);
  if (routed) splitElement(*this, r, reversed, {beforeIndex, tabIndex, index});
  Beep();
  Beep();
  DrawObject.Undo();
  StaticText4->SetCaption(kNextTabTip);
  return ClickFlow::Go;
}
