// Lines by clicks: the first and next points of a line chain, free or snapped to
// an object; in copy mode the next point is the picked point of the command.
#include <optional>
#include <string>

#include "app/Nembrix1.h"
#include "engine/new_object.h"
#include "engine/snap_point.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "texts/MessageSlots.h"

namespace {

using F = TForm_Nembrix;
using snap::Point;

void segment(TCanvas& c, TColor colour, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  c.Pen.Color = colour;
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

// The previous point where it shows now: moved by the scroll since it was taken.
int32_t anchorX(const F& f) { return f.LastPointPixelX - (f.ScrollX - f.LastPointScrollX); }
int32_t anchorY(const F& f) { return f.LastPointPixelY - (f.ScrollY - f.LastPointScrollY); }

// Wipes the rubber band an earlier chain may have left on screen.
void wipeStaleBand(F& f) {
  segment(*f.Canvas(), draw::Background(), f.LastPointPixelX, f.LastPointPixelY, f.FirstPointPixelX,
          f.FirstPointPixelY);
}

// The chain's start in the free slot, when the slot exists; a full table
// takes no start and says so.
bool startChain(F& f, Point p) {
  if (!f.roomForRecords(1, 0)) return false;
  ObjectArray[f.objnum].X1 = p.x;
  ObjectArray[f.objnum].Y1 = p.y;
  f.LineChainFirstObject = f.objnum;
  f.LineChainStartX = p.x;
  f.LineChainStartY = p.y;
  f.LinePointCount = 1;
  f.oriset = 1;
  f.LastPointScrollX = f.ScrollX;
  f.LastPointScrollY = f.ScrollY;
  return true;
}

// The next point into the free slot: the first segment starts at the chain's
// start, every later one at the end of the segment appended last. In copy mode
// the slot stays free.
void placeNextPoint(F& f, Point n) {
  f.LinePointCount += 1;
  if (f.objnum >= Capacity) return;
  DrawingObject& slot = ObjectArray[f.objnum];
  if (f.LinePointCount != 2 && f.objnum > 0) {
    slot.X1 = ObjectArray[f.objnum - 1].X2;
    slot.Y1 = ObjectArray[f.objnum - 1].Y2;
  }
  slot.X2 = n.x;
  slot.Y2 = n.y;
}

// The segment in the free slot becomes a line of the drawing.
void appendSegment(F& f) {
  GiveNewObjectAttributes(f, ObjectArray[f.objnum], ObjectType::Line);
  f.objnum += 1;
  DrawObject.Undo();
}

// The point picker of copy, move, rotate, merge, protrusion and the offset
// window: the point taken this click, for their later steps.
void pickPoint(F& f, Point p) {
  f.RotationCentreX = p.x;
  f.RotationCentreY = p.y;
  f.RotationCentreTaken = 1;
}

// The green mark at a point taken before the base point of a copy.
void markPoint(F& f) {
  TCanvas& c = *f.Canvas();
  c.Pen.Color = clGreen;
  DrawObject.Marking(f.Marker1X, f.Marker1Y);
  c.Pen.Color = draw::NormalRed();
}

// The start of the segment being drawn, from which a tangent is sought.
Point segmentStart(const F& f) {
  if (f.LinePointCount == 1 || f.objnum <= 0) return {ObjectArray[f.objnum].X1, ObjectArray[f.objnum].Y1};
  return {ObjectArray[f.objnum - 1].X2, ObjectArray[f.objnum - 1].Y2};
}

// The first point snapped to the object under the cursor; the tip first,
// when the object kind has one.
void snappedFirstPoint(F& f, int32_t X, int32_t Y, int tipSlot) {
  if (tipSlot >= 0) f.StaticText4->SetCaption(AttributeObject.MessageTable[tipSlot]);
  const std::optional<Point> p = snap::SnappedPoint(f, X, Y);
  if (!p) return;
  wipeStaleBand(f);
  if (!startChain(f, *p)) return;
  snap::WindowPixel(f, *p, f.LastPointPixelX, f.LastPointPixelY);
  f.Canvas()->Pen.Color = draw::NormalRed();
  f.Canvas()->MoveTo(f.LastPointPixelX, f.LastPointPixelY);
}

// The next point snapped to the object under the cursor; arcs and parabolas
// also offer the tangent point from the segment's start.
void snappedNextPoint(F& f, int32_t X, int32_t Y, bool withTangent) {
  const Point q = segmentStart(f);
  const std::optional<Point> p = snap::SnappedPoint(f, X, Y, withTangent ? &q : nullptr);
  if (!p) return;
  f.Marker1X = p->x * Converter.PixelsPerUnit;
  f.Marker1Y = p->y * Converter.PixelsPerUnit;
  int32_t px, py;
  snap::WindowPixel(f, *p, px, py);
  if (f.copyseg) {
    pickPoint(f, *p);
    if (!f.pasteseg) markPoint(f);
    return;
  }
  if (px == f.LastPointPixelX && py == f.LastPointPixelY) return;
  if (!f.roomForRecords(1, 0)) return;
  TCanvas& c = *f.Canvas();
  segment(c, draw::Background(), anchorX(f), anchorY(f), X, Y);
  segment(c, draw::NormalRed(), anchorX(f), anchorY(f), px, py);
  placeNextPoint(f, *p);
  appendSegment(f);
  f.LastPointPixelX = px;
  f.LastPointPixelY = py;
  f.LastPointScrollX = f.ScrollX;
  f.LastPointScrollY = f.ScrollY;
}

}  // namespace

// Starts a line chain at the click or grid node.
TForm_Nembrix::ClickFlow TForm_Nembrix::firstLinePointStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::firstLinePointStep");
  StaticText4->SetCaption(AttributeObject.MessageTable[TipLineOtherPoint] + std::string(89, ' '));
  const snap::Point n = snap::FreePoint(*this, X, Y);
  if (snap::GridInForce(*this)) X = GridNodePixelX, Y = GridNodePixelY;
  wipeStaleBand(*this);
  if (!startChain(*this, n)) return ClickFlow::Go;
  Canvas()->Pen.Color = draw::NormalRed();
  Canvas()->MoveTo(X, Y);
  LastPointPixelX = X;
  LastPointPixelY = Y;
  return ClickFlow::Go;
}

// Draws the next segment, or keeps the picked point for copy, move and rotate.
TForm_Nembrix::ClickFlow TForm_Nembrix::secondLinePointStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::secondLinePointStep");
  TCanvas& c = *Canvas();
  double bx, by;
  snap::FreeBase(*this, X, Y, bx, by);
  const snap::Point n{Converter.PixToMachDbl(bx), Converter.PixToMachDbl(by)};
  if (snap::GridInForce(*this)) {
    if (!copyseg) segment(c, draw::Background(), anchorX(*this), anchorY(*this), X, Y);
    X = GridNodePixelX, Y = GridNodePixelY;
  }
  if (!copyseg) {
    // No segment of zero length on screen.
    if (X == LastPointPixelX && Y == LastPointPixelY) return ClickFlow::Go;
    if (!roomForRecords(1, 0)) return ClickFlow::Go;
    c.Pen.Style = TPenStyle::psSolid;
    segment(c, draw::NormalRed(), anchorX(*this), anchorY(*this), X, Y);
  } else if (!pasteseg) {
    Marker1X = bx;
    Marker1Y = by;
    markPoint(*this);
  }
  placeNextPoint(*this, n);
  if (copyseg)
    pickPoint(*this, n);
  else
    appendSegment(*this);
  LastPointPixelX = X;
  LastPointPixelY = Y;
  LastPointScrollX = ScrollX;
  LastPointScrollY = ScrollY;
  AttributeObject.UpdateDisplayOfCursorPosition(X, Y);
  return ClickFlow::Go;
}

// Starts a line chain at the snapped point of a line.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapLineFirstLinePointStep(int32_t& X, int32_t& Y) {
  snappedFirstPoint(*this, X, Y, TipLineOtherPointFromLine);
  return ClickFlow::Go;
}

// Ends the next segment at the snapped point of a line.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapLineSecondLinePointStep(int32_t& X, int32_t& Y) {
  snappedNextPoint(*this, X, Y, false);
  return ClickFlow::Go;
}

// Starts a line chain at the snapped point of an arc or circle.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapCircleFirstLinePointStep(int32_t& X, int32_t& Y) {
  snappedFirstPoint(*this, X, Y, TipLineOtherPointFromCircle);
  return ClickFlow::Go;
}

// Ends the next segment at the snapped point of an arc or circle, or its tangent point.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapCircleSecondLinePointStep(int32_t& X, int32_t& Y) {
  snappedNextPoint(*this, X, Y, true);
  return ClickFlow::Go;
}

// Starts a line chain at the snapped point of a parabola; the tip stays as it was.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapSplineFirstLinePointStep(int32_t& X, int32_t& Y) {
  snappedFirstPoint(*this, X, Y, -1);
  return ClickFlow::Go;
}

// Ends the next segment at the snapped point of a parabola, or its tangent point.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapSplineSecondLinePointStep(int32_t& X, int32_t& Y) {
  snappedNextPoint(*this, X, Y, true);
  return ClickFlow::Go;
}

// Starts a line chain on a point object.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapPointFirstLinePointStep(int32_t& X, int32_t& Y) {
  snappedFirstPoint(*this, X, Y, TipLineOtherPointFromPoint);
  return ClickFlow::Go;
}

// Ends the next segment on a point object.
TForm_Nembrix::ClickFlow TForm_Nembrix::snapPointSecondLinePointStep(int32_t& X, int32_t& Y) {
  snappedNextPoint(*this, X, Y, false);
  return ClickFlow::Go;
}
