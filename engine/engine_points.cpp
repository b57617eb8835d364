// Points by clicks, free or snapped to an object: each click places one point
// object with the current drill diameter, depth of cut and tap.
#include <optional>

#include "app/Nembrix1.h"
#include "engine/new_object.h"
#include "engine/snap_point.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "model/core/Trace.h"

namespace {

using F = TForm_Nembrix;

// A point object at p, drawn at once and pushed on the undo ring; a full
// table takes none and says so.
void placePoint(F& f, snap::Point p) {
  if (!f.roomForRecords(1, 0)) return;
  DrawingObject& o = ObjectArray[f.objnum];
  o.X1 = o.X2 = p.x;
  o.Y1 = o.Y2 = p.y;
  GiveNewObjectAttributes(f, o, ObjectType::Point);
  f.objnum += 1;
  f.Canvas()->Pen.Color = draw::NormalRed();
  DrawObject.Point(o);
  DrawObject.Undo();
}

// A point at the snapped point of the object under the cursor. A click whose
// object offers no enabled candidate places nothing and adds no undo step.
void placeSnappedPoint(F& f, int32_t X, int32_t Y) {
  if (const std::optional<snap::Point> p = snap::SnappedPoint(f, X, Y)) placePoint(f, *p);
}

}  // namespace

// Places a point at the click or grid node; the click position itself stays.
TForm_Nembrix::ClickFlow TForm_Nembrix::pointStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::pointStep");
  placePoint(*this, snap::FreePoint(*this, X, Y));
  return ClickFlow::Go;
}

// Places a point at the snapped point of a line.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapLinePointStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::snapLinePointStep");
  placeSnappedPoint(*this, X, Y);
  return ClickFlow::Go;
}

// Places a point at the snapped point of an arc or circle.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapCirclePointStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::snapCirclePointStep");
  placeSnappedPoint(*this, X, Y);
  return ClickFlow::Go;
}

// Places a point at the snapped point of a parabola.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapSplinePointStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::snapSplinePointStep");
  placeSnappedPoint(*this, X, Y);
  return ClickFlow::Go;
}
