// Parabolas by three points or by two points and a tangent, free or snapped.
// Free and snapped steps share the step flags and stored points, so one
// parabola may mix free clicks and clicks on objects.
#include <optional>
#include <utility>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "engine/click_marks.h"
#include "engine/new_object.h"
#include "engine/new_parabola.h"
#include "engine/snap_point.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "model/core/geometry_parabola_tangent.h"
#include "texts/MessageSlots.h"

bool AppendParabolaThrough(TForm_Nembrix& f, double ax, double ay, double mx, double my, double bx, double by,
                           bool machineUnits) {
  if (f.objnum >= 0 && f.objnum < Capacity) GiveNewObjectAttributes(f, ObjectArray[f.objnum], ObjectType::Spline);
  DrawObject.SpineUsing3Points(ax, ay, mx, my, bx, by, machineUnits ? 1 : 0, f.HorizontalParabola);
  if (SpineFailed) {
    SpineFailed = 0;
    return false;
  }
  TCanvas& c = *f.Canvas();
  c.Pen.Color = draw::NormalRed();
  c.Pen.Style = TPenStyle::psSolid;
  DrawObject.Spline(std::as_const(ObjectArray)[f.objnum - 1]);
  DrawObject.Undo();
  return true;
}

namespace {

using F = TForm_Nembrix;
using snap::Point;

// The tips and the refusal of a snapped step, by the kind of object snapped to
// (a point object gives no tangent and has no refusal of its own).
struct SnapTexts {
  MessageSlot second, third, first, tangent, refused, refusedCaption;
  bool givesTangent;
};
constexpr SnapTexts kLineTexts{TipParabolaSecondPointFromLine, TipParabolaThirdPointFromLine,
                               TipParabolaFirstPointFromLine,  TipParabolaTangentFromLine,
                               InvalidTangentFromLine,         InvalidTangentFromLineCaption,
                               true};
constexpr SnapTexts kCircleTexts{TipParabolaSecondPointFromCircle, TipParabolaThirdPointFromCircle,
                                 TipParabolaFirstPointFromCircle,  TipParabolaTangentFromCircle,
                                 InvalidTangentFromCircle,         InvalidTangentFromCircleCaption,
                                 true};
constexpr SnapTexts kParabolaTexts{TipParabolaSecondPointFromParabola, TipParabolaThirdPointFromParabola,
                                   TipParabolaFirstPointFromParabola,  TipParabolaTangentFromParabola,
                                   InvalidTangentFromParabola,         InvalidTangentFromParabolaCaption,
                                   true};
constexpr SnapTexts kPointTexts{TipParabolaSecondPointFromPoint, TipParabolaThirdPointFromPoint,
                                TipParabolaFirstPointFromPoint,  TipParabolaTangentFromLine,
                                InvalidTangentFromLine,          InvalidTangentFromLineCaption,
                                false};

void tip(F& f, int slot) { f.StaticText4->SetCaption(AttributeObject.MessageTable[slot]); }

// The parabola from the first stored point through the second to `last`.
void buildThrough(F& f, Point last) {
  AppendParabolaThrough(f, f.ClickPoint1X, f.ClickPoint1Y, f.ClickPoint2X, f.ClickPoint2Y, last.x, last.y, true);
}

// The third click of a two-points-and-tangent parabola: the stored points are
// its ends and the clicked object `k` fixes its slope at the first. A refused
// tangent appends nothing and says so.
void tangentStep(F& f, const DrawingObject& k, geometry::ParabolaEnd end, const SnapTexts& texts) {
  tip(f, TipParabolaFirstEndpoint);
  const double ax = f.ClickPoint1X, ay = f.ClickPoint1Y, bx = f.ClickPoint2X, by = f.ClickPoint2Y;
  const bool sideways = f.HorizontalParabola != 0;
  std::optional<geometry::PlanePoint> middle;
  if (const std::optional<double> m = geometry::TangentSlopeAt(k, end, ax, ay, sideways))
    middle = geometry::TangentParabolaMiddle(ax, ay, bx, by, *m, sideways);
  f.oriset = f.pt2set = 0;
  marks::WipeBoth(f);
  if (middle) {
    AppendParabolaThrough(f, ax, ay, middle->x, middle->y, bx, by, true);
    return;
  }
  Tell(texts.refused, texts.refusedCaption);
}

// One snapped step of a parabola: the point of the object under the cursor
// takes the place of the next point, or, for the third click of a
// two-points-and-tangent parabola, the object gives the tangent. No enabled
// candidate: nothing.
void snappedStep(F& f, int32_t X, int32_t Y, const SnapTexts& texts) {
  const int32_t index = f.NearestObjectIndex;
  geometry::ParabolaEnd end = geometry::ParabolaEnd::None;
  const std::optional<Point> found = snap::SnappedPoint(f, X, Y, nullptr, &end);
  if (!found) return;
  const Point p = *found;
  const bool tangentMode = f.TwoPointsTangentOn != 0;
  if (f.oriset && f.pt2set && tangentMode && texts.givesTangent) {
    tangentStep(f, std::as_const(ObjectArray)[index], end, texts);
  } else if (f.oriset && f.pt2set) {
    tip(f, tangentMode ? TipParabolaFirstEndpoint : texts.first);
    buildThrough(f, p);
    marks::WipeBoth(f);
    f.oriset = f.pt2set = 0;
  } else if (f.oriset) {
    tip(f, tangentMode ? texts.tangent : texts.third);
    f.ClickPoint2X = p.x;
    f.ClickPoint2Y = p.y;
    f.pt2set = 1;
    marks::SetAtMachine(f, 2, p.x, p.y);
  } else {
    tip(f, tangentMode ? TipParabolaSecondEndpoint : texts.second);
    f.ClickPoint1X = p.x;
    f.ClickPoint1Y = p.y;
    f.oriset = 1;
    marks::SetAtMachine(f, 1, p.x, p.y);
  }
}

}  // namespace

// Takes the first point (or first end) of a parabola.
TForm_Nembrix::ClickFlow TForm_Nembrix::firstSegmentSplineStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::firstSegmentSplineStep");
  tip(*this, TwoPointsTangentOn ? TipParabolaSecondEndpoint : TipParabolaSecondPoint);
  const snap::Point p = marks::TakeFreePoint(*this, X, Y, 1);
  LastPointPixelX = X;
  LastPointPixelY = Y;
  ClickPoint1X = p.x;
  ClickPoint1Y = p.y;
  oriset = 1;
  return ClickFlow::Go;
}

// Takes the second point (or other end) of a parabola.
TForm_Nembrix::ClickFlow TForm_Nembrix::secondSegmentSplineStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::secondSegmentSplineStep");
  tip(*this, TwoPointsTangentOn ? TipParabolaTangentFromLine : TipParabolaThirdPoint);
  const snap::Point p = marks::TakeFreePoint(*this, X, Y, 2);
  pt2set = 1;
  SecondPointPixelX = X;
  SecondPointPixelY = Y;
  ClickPoint2X = p.x;
  ClickPoint2Y = p.y;
  return ClickFlow::Go;
}

// Builds the parabola through its three points; the next click starts a new one.
TForm_Nembrix::ClickFlow TForm_Nembrix::thirdSegmentSplineStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::thirdSegmentSplineStep");
  marks::WipeBoth(*this);
  tip(*this, TipParabolaFirstPoint);
  const snap::Point p = marks::TakeFreePoint(*this, X, Y, 0);
  ClickPoint3X = p.x;
  ClickPoint3Y = p.y;
  buildThrough(*this, p);
  oriset = pt2set = 0;
  LastPointPixelX = X;
  LastPointPixelY = Y;
  SecondPointPixelX = SecondPointPixelY = 0;
  return ClickFlow::Go;
}

// Takes a parabola point on a point object.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapPointSplinePointStep(int32_t& X, int32_t& Y) {
  snappedStep(*this, X, Y, kPointTexts);
  return ClickFlow::Go;
}

// Takes a parabola point snapped to a line, or the line of its tangent.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapLineSplinePointStep(int32_t& X, int32_t& Y) {
  snappedStep(*this, X, Y, kLineTexts);
  return ClickFlow::Go;
}

// Takes a parabola point snapped to an arc or circle, or the arc of its tangent.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapCircleSplinePointStep(int32_t& X, int32_t& Y) {
  snappedStep(*this, X, Y, kCircleTexts);
  return ClickFlow::Go;
}

// Takes a parabola point snapped to a parabola, or the parabola of its tangent.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapSplineSplinePointStep(int32_t& X, int32_t& Y) {
  snappedStep(*this, X, Y, kParabolaTexts);
  return ClickFlow::Go;
}
