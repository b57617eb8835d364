// Arcs through three points and circles by centre and point, free or snapped.
// Free and snapped steps share the step flags and stored points, so one arc
// may mix free clicks and clicks on objects.
#include <cmath>
#include <optional>
#include <string>

#include "app/Nembrix1.h"
#include "engine/click_marks.h"
#include "engine/new_object.h"
#include "engine/snap_point.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "model/core/geometry_types.h"
#include "texts/MessageSlots.h"

namespace {

using F = TForm_Nembrix;
using snap::Point;

// The tips of a snapped step, by the kind of object snapped to.
struct SnapTips {
  MessageSlot circleSecond, circleCentre, arcFirst, arcThird, arcSecond;
};
constexpr SnapTips kLineTips{TipCircleSecondPointFromLine, TipCircleCentreFromLine, TipArcFirstPointFromLine,
                             TipArcThirdPointFromLine, TipArcSecondPointFromLine};
constexpr SnapTips kCircleTips{TipCircleSecondPointFromCircle, TipCircleCentreFromCircle, TipArcFirstPointFromCircle,
                               TipArcThirdPointFromCircle, TipArcSecondPointFromCircle};
constexpr SnapTips kParabolaTips{TipCircleSecondPointFromParabola, TipCircleCentreFromParabola,
                                 TipArcFirstPointFromParabola, TipArcThirdPointFromParabola,
                                 TipArcSecondPointFromParabola};
constexpr SnapTips kPointTips{TipCircleSecondPointFromPoint, TipCircleCentreFromPoint, TipArcFirstPointFromPoint,
                              TipArcThirdPointFromPoint, TipArcSecondPointFromPoint};

void tip(F& f, MessageSlot slot) { f.StaticText4->SetCaption(AttributeObject.MessageTable[slot]); }

// The arc through the three stored points into the free slot; one undo step
// when it was built, none when the builder refused the points (it says why).
void buildArc(F& f, Point third) {
  if (f.objnum >= 0 && f.objnum < Capacity) GiveNewObjectAttributes(f, ObjectArray[f.objnum], ObjectType::Circle);
  TCanvas& c = *f.Canvas();
  c.Pen.Color = draw::NormalRed();
  c.Pen.Style = TPenStyle::psSolid;
  DrawObject.ArcUsing3Points(f.ClickPoint1X, f.ClickPoint1Y, f.ClickPoint2X, f.ClickPoint2Y, third.x, third.y, 1);
  if (ArcFailed)
    ArcFailed = 0;
  else
    DrawObject.Undo();
  f.oriset = f.pt2set = 0;
}

// A full circle of radius R about the stored centre, appended with one undo
// step; a full table takes none and says so.
bool appendCircle(F& f, int32_t R) {
  if (!f.roomForRecords(1, 0)) return false;
  DrawingObject& o = ObjectArray[f.objnum];
  o.X1 = o.X2 = f.ClickPoint1X + R;
  o.Y1 = o.Y2 = f.ClickPoint1Y;
  o.X3 = f.ClickPoint1X;
  o.Y3 = f.ClickPoint1Y;
  o.Radius = R;
  o.StartAngle = 0;
  o.EndAngle = 1296000;
  GiveNewObjectAttributes(f, o, ObjectType::Circle);
  f.objnum += 1;
  DrawObject.Undo();
  return true;
}

// Wipes the rubber circle the last mouse move drew about the centre.
void wipeRubberCircle(F& f) {
  if (f.RubberBandRadius == 0.0) return;
  const double cx = (f.LastPointPixelX + f.ScrollX) / f.ZoomFactor + f.ViewOriginX;
  const double cy = (f.LastPointPixelY + f.ScrollY) / f.ZoomFactor + f.ViewOriginY;
  Converter.PixelToMachineDouble(0, 0, 0, 0, cx, cy, f.RubberBandRadius, 0, 360, ObjectType::Circle);
  f.Canvas()->Pen.Color = draw::Background();
  DrawObject.Circle(MachineScratchRecord);
  f.Canvas()->Pen.Color = draw::NormalRed();
}

// One snapped step of an arc or circle: the point of the object under the
// cursor takes the place of the next point. No enabled candidate: nothing.
void snappedStep(F& f, int32_t X, int32_t Y, const SnapTips& tips) {
  const std::optional<Point> found = snap::SnappedPoint(f, X, Y);
  if (!found) return;
  const Point p = *found;
  if (f.drawcircle) {
    if (!f.oriset) {
      tip(f, tips.circleSecond);
      f.ClickPoint1X = p.x;
      f.ClickPoint1Y = p.y;
      snap::WindowPixel(f, p, f.LastPointPixelX, f.LastPointPixelY);
      marks::SetAtMachine(f, 1, p.x, p.y);
      f.oriset = 1;
      return;
    }
    tip(f, tips.circleCentre);
    f.ClickPoint2X = p.x;
    f.ClickPoint2Y = p.y;
    const int32_t R =
        std::max(1, geometry::Round(std::hypot(double(p.x) - f.ClickPoint1X, double(p.y) - f.ClickPoint1Y)));
    appendCircle(f, R);
    f.oriset = 0;
    marks::WipeFirst(f);
    wipeRubberCircle(f);
    return;
  }
  if (f.oriset && f.pt2set) {
    tip(f, tips.arcFirst);
    buildArc(f, p);
    marks::WipeBoth(f);
  } else if (f.oriset) {
    tip(f, tips.arcThird);
    f.ClickPoint2X = p.x;
    f.ClickPoint2Y = p.y;
    f.pt2set = 1;
    marks::SetAtMachine(f, 2, p.x, p.y);
  } else {
    tip(f, tips.arcSecond);
    f.ClickPoint1X = p.x;
    f.ClickPoint1Y = p.y;
    f.oriset = 1;
    marks::SetAtMachine(f, 1, p.x, p.y);
  }
}

}  // namespace

// Takes the first point of an arc.
TForm_Nembrix::ClickFlow TForm_Nembrix::firstSegmentPointArcStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::firstSegmentPointArcStep");
  tip(*this, TipArcSecondPoint);
  const snap::Point p = marks::TakeFreePoint(*this, X, Y, 1);
  LastPointPixelX = FirstPointPixelX = X;
  LastPointPixelY = FirstPointPixelY = Y;
  ClickPoint1X = p.x;
  ClickPoint1Y = p.y;
  oriset = 1;
  return ClickFlow::Go;
}

// Takes the second point of an arc.
TForm_Nembrix::ClickFlow TForm_Nembrix::secondSegmentPointArcStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::secondSegmentPointArcStep");
  tip(*this, TipArcThirdPoint);
  const snap::Point p = marks::TakeFreePoint(*this, X, Y, 2);
  AttributeObject.UpdateDisplayOfCursorPosition(X, Y);
  pt2set = 1;
  SecondPointPixelX = X;
  SecondPointPixelY = Y;
  ClickPoint2X = p.x;
  ClickPoint2Y = p.y;
  return ClickFlow::Go;
}

// Builds the arc through its three points; the next click starts a new arc.
TForm_Nembrix::ClickFlow TForm_Nembrix::thirdSegmentPointArcStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::thirdSegmentPointArcStep");
  marks::WipeBoth(*this);
  tip(*this, TipArcFirstPoint);
  const snap::Point p = marks::TakeFreePoint(*this, X, Y, 0);
  AttributeObject.UpdateDisplayOfCursorPosition(X, Y);
  ClickPoint3X = p.x;
  ClickPoint3Y = p.y;
  buildArc(*this, p);
  LastPointPixelX = X;
  LastPointPixelY = Y;
  SecondPointPixelX = SecondPointPixelY = 0;
  return ClickFlow::Go;
}

// Takes the centre of a circle.
TForm_Nembrix::ClickFlow TForm_Nembrix::firstSegmentPointCircleStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::firstSegmentPointCircleStep");
  tip(*this, TipCircleSecondPoint);
  const snap::Point p = marks::TakeFreePoint(*this, X, Y, 1);
  LastPointPixelX = FirstPointPixelX = X;
  LastPointPixelY = FirstPointPixelY = Y;
  LastPointScrollX = ScrollX;
  LastPointScrollY = ScrollY;
  ClickPoint1X = p.x;
  ClickPoint1Y = p.y;
  oriset = 1;
  return ClickFlow::Go;
}

// Builds the circle whose radius is the rubber band's at the last mouse move
// (one base pixel when the cursor never left the centre). The repaint that
// ends the click shows it.
TForm_Nembrix::ClickFlow TForm_Nembrix::secondSegmentPointCircleStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::secondSegmentPointCircleStep");
  tip(*this, TipCircleCentre);
  if (snap::GridInForce(*this)) X = GridNodePixelX, Y = GridNodePixelY;
  marks::WipeFirst(*this);
  const double r = RubberBandRadius > 0.0 ? RubberBandRadius : 1.0;
  appendCircle(*this, Converter.PixToMachDbl(r));
  oriset = 0;
  return ClickFlow::Go;
}

// Takes an arc or circle point on a point object.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapPointCirclePointStep(int32_t& X, int32_t& Y) {
  snappedStep(*this, X, Y, kPointTips);
  return ClickFlow::Go;
}

// Takes an arc or circle point snapped to a line.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapLineCirclePointStep(int32_t& X, int32_t& Y) {
  snappedStep(*this, X, Y, kLineTips);
  return ClickFlow::Go;
}

// Takes an arc or circle point snapped to an arc or circle.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapCircleCirclePointStep(int32_t& X, int32_t& Y) {
  snappedStep(*this, X, Y, kCircleTips);
  return ClickFlow::Go;
}

// Takes an arc or circle point snapped to a parabola.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapSplineCirclePointStep(int32_t& X, int32_t& Y) {
  snappedStep(*this, X, Y, kParabolaTips);
  return ClickFlow::Go;
}
