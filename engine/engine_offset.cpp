// Automatic contour offset by clicks: object by object, or by window from a
// focus click (the first object and the side) and the two window corners.
#include <functional>

#include "app/Nembrix1.h"
#include "cam/core/offset_walk.h"
#include "engine/selection_window.h"
#include "model/ComputeClass.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "texts/MessageSlots.h"

namespace {

using F = TForm_Nembrix;

const std::string& text(int slot) { return AttributeObject.MessageTable[slot]; }

int32_t inUse(const F& f) { return f.objnum < 0 ? 0 : (f.objnum > Capacity ? Capacity : f.objnum); }

// The click in base pixels (zoom 1), unsnapped.
double baseX(const F& f, int32_t X) { return (X + f.ScrollX) / f.ZoomFactor + f.ViewOriginX; }
double baseY(const F& f, int32_t Y) { return (Y + f.ScrollY) / f.ZoomFactor + f.ViewOriginY; }

// The sources the window offset removes with Duplicate off: its lines and arcs.
uint8_t RemovalMarks[Capacity];

}  // namespace

// The focus click of the offset window: the line step of the same click has
// taken the point (left of the origin as well as right of it); the nearest
// object is the first to offset, the click (unsnapped, machine units) its
// side point.
TForm_Nembrix::ClickFlow TForm_Nembrix::offsetAutoFocusPointStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::offsetAutoFocusPointStep");
  if (!RotationCentreTaken) return ClickFlow::Go;
  drawline = copyseg = 0;
  copysegsel = 1;
  OffsetObjectIndex = NearestObjectIndex;
  OffsetFocusX = Converter.PixToMachDbl(baseX(*this, X));
  OffsetFocusY = Converter.PixToMachDbl(baseY(*this, Y));
  StaticText4->SetCaption(text(TipOffsetWindowFirstPoint));
  OffsetSide = OffsetFlag = 0;
  Marker2X = Marker2Y = -1.0;
  Marker1X = baseX(*this, X);
  Marker1Y = baseY(*this, Y);
  Canvas()->Pen.Color = clGreen;
  DrawObject.Marking(Marker1X, Marker1Y);
  Canvas()->Pen.Color = draw::NormalRed();
  fullRepaint();
  return ClickFlow::Go;
}

// Offsets the clicked object to the side of the click.
TForm_Nembrix::ClickFlow TForm_Nembrix::offsetAutoSegmentStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::offsetAutoSegmentStep");
  const double x = Converter.PixToMachDbl(baseX(*this, X)), y = Converter.PixToMachDbl(baseY(*this, Y));
  offsetautosegmentfunc(x, y, NearestObjectIndex, false, false);
  DrawObject.Undo();
  return ClickFlow::Go;
}

// The second corner: the focus object and every line and arc of the window
// are offset, chain by chain; with Duplicate off their sources then go.
TForm_Nembrix::ClickFlow TForm_Nembrix::offsetAutoWindowStep(int32_t&, int32_t&) {
  TRACE("TForm_Nembrix::offsetAutoWindowStep");
  StaticText4->SetCaption(PleaseWaitTipText);
  const int32_t count = inUse(*this);
  for (int32_t i = 0; i < count; ++i) SelectedFlags[i] = VisitedFlags[i] = 0;
  selection::WipeRubberRectangle(*this);
  const geometry::Window w = selection::WindowRectangle(*this);
  const RecordTable& objects = ObjectArray;
  for (int32_t i = 0; i < count; ++i)
    if (geometry::InWindow(objects[i], w)) SelectedFlags[i] = 1;

  OffsetClickX = OffsetFocusX;
  OffsetClickY = OffsetFocusY;
  offset::WalkState walk;
  walk.ClickX = OffsetClickX;
  walk.ClickY = OffsetClickY;
  if (OffsetObjectIndex >= 0 && OffsetObjectIndex < count) {
    SelectedFlags[OffsetObjectIndex] = 1;
    offsetautosegmentfunc(OffsetClickX, OffsetClickY, OffsetObjectIndex, true, false);
    VisitedFlags[OffsetObjectIndex] = 1;
    walk.Current = OffsetObjectIndex;
  }
  const double r = DrillDiameter * 0.5 * Converter.UnitsPerCm;
  offset::WalkChains(ObjectArray, count, SelectedFlags, VisitedFlags, r, *this, walk,
                     [this](double x, double y, int32_t i) { offsetautosegmentfunc(x, y, i, true, false); });
  OffsetClickX = walk.ClickX;
  OffsetClickY = walk.ClickY;
  if (walk.Current >= 0) OffsetObjectIndex = walk.Current;

  if (!DuplicateOn) {
    // One pass over the table: the full repaint of the click clears the
    // screen, so the removed sources need no wiping one by one.
    const int32_t n = inUse(*this);
    for (int32_t i = 0; i < n; ++i) {
      const int32_t type = objects[i].Type;
      RemovalMarks[i] = SelectedFlags[i] && (type == ObjectType::Line || type == ObjectType::Circle);
    }
    ComputeObject.RemoveObjects(RemovalMarks);
  }
  Canvas()->Pen.Color = draw::NormalRed();
  StaticText4->SetCaption(text(TipOffsetFirstObject));
  ToolFirstStepDone = 0;
  OffsetRefusalWarned[0] = OffsetRefusalWarned[1] = OffsetRefusalWarned[2] = 0;
  copyseg = drawline = oriset = 1;
  CopySourceObject = -1;
  copysegsel = winoriset = 0;
  PrevOffsetSource = PrevOffsetSegment = BlankRecord;
  for (int32_t i = 0; i < inUse(*this); ++i) SelectedFlags[i] = 0;
  DrawObject.Undo();
  return ClickFlow::Go;
}
