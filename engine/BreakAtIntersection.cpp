// DrawObjectClass splits of an arc, a parabola or a rotated parabola at a
// crossing: the object is erased and deleted, its two pieces appended.
#include "app/Nembrix1.h"
#include "app/tell.h"
#include "model/ComputeClass.h"
#include "model/DrawObjectClass.h"
#include "model/core/Trace.h"
#include "model/core/geometry_break.h"
#include "model/core/geometry_types.h"
#include "texts/MessageSlots.h"

namespace {

// The object to break, when the index designates one of the expected kind.
bool BrokenObject(int32_t type, DrawingObject& out) {
  const TForm_Nembrix& f = *Form_Nembrix;
  int32_t k = f.BreakObjectIndex;
  if (k < 0 || k >= f.objnum || k >= Capacity) return false;
  out = static_cast<const RecordTable&>(ObjectArray)[k];
  return out.Type == type;
}

// One object goes and two come: the table needs one free record.
bool RoomForOneMore() {
  if (Form_Nembrix->objnum < Capacity) return true;
  Tell(TableFullTexts, CircleWarningCaption);
  return false;
}

void SetPen(TColor colour, byte isBackground) {
  TCanvas& c = *Form_Nembrix->Canvas();
  c.Pen.Style = TPenStyle::psSolid;
  c.Pen.Color = Form_Nembrix->pencolorfunc(Form_Nembrix, colour, isBackground);
}

// Erases and deletes the broken object, then appends and draws the pieces.
template <class Draw>
bool Replace(const DrawingObject& old, const geometry::Pieces& pieces, Draw draw) {
  if (!pieces.Valid || !RoomForOneMore()) return false;
  TForm_Nembrix& f = *Form_Nembrix;
  SetPen(clBtnFace, 1);
  draw(old);
  ComputeObject.DeleteObjectFromArray(f.BreakObjectIndex);
  SetPen(clRed, 0);
  for (const DrawingObject* piece : {&pieces.A, &pieces.B}) {
    ObjectArray[f.objnum] = *piece;
    draw(*piece);
    ++f.objnum;
  }
  return true;
}

}  // namespace

bool DrawObjectClass::ArcsFromIntersection(int32_t x, int32_t y) {
  TRACE("DrawObjectClass::ArcsFromIntersection");
  DrawingObject old;
  if (!BrokenObject(ObjectType::Circle, old)) return false;
  return Replace(old, geometry::SplitArc(old, x, y), [this](const DrawingObject& o) { Circle(o); });
}

bool DrawObjectClass::SplinesFromIntersection(int32_t x, int32_t y) {
  TRACE("DrawObjectClass::SplinesFromIntersection");
  DrawingObject old;
  if (!BrokenObject(ObjectType::Spline, old)) return false;
  return Replace(old, geometry::SplitSpline(old, x, y), [this](const DrawingObject& o) { Spline(o); });
}

bool DrawObjectClass::RotatedSplinesFromIntersection(int32_t x, int32_t y) {
  TRACE("DrawObjectClass::RotatedSplinesFromIntersection");
  DrawingObject old;
  if (!BrokenObject(ObjectType::RotatedSpline, old)) return false;
  return Replace(old, geometry::SplitRotatedSpline(old, x, y), [this](const DrawingObject& o) { Spline(o); });
}
