// The selection window's first corner and erasing by object or by window.
#include <cstring>

#include "app/Nembrix1.h"
#include "commands/wizard_tools.h"
#include "engine/selection_window.h"
#include "model/ComputeClass.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "texts/MessageSlots.h"

namespace selection {

void PlaceFirstCorner(TForm_Nembrix& f, int32_t X, int32_t Y) {
  f.WindowCornerPixelX = f.FirstPointPixelX = X;
  f.WindowCornerPixelY = f.FirstPointPixelY = Y;
  f.LastPointScrollX = f.ScrollX;
  f.LastPointScrollY = f.ScrollY;
}

void WipeRubberRectangle(TForm_Nembrix& f) {
  TCanvas& c = *f.Canvas();
  c.Pen.Color = f.pencolorfunc(&f, clBtnFace, 1);
  const int32_t cx = f.WindowCornerPixelX - (f.ScrollX - f.LastPointScrollX);
  const int32_t cy = f.WindowCornerPixelY - (f.ScrollY - f.LastPointScrollY);
  const int32_t fx = f.FirstPointPixelX, fy = f.FirstPointPixelY;
  const int32_t sides[4][4] = {{cx, cy, fx, cy}, {cx, cy, cx, fy}, {cx, fy, fx, fy}, {fx, cy, fx, fy}};
  for (const auto& s : sides) {
    c.MoveTo(s[0], s[1]);
    c.LineTo(s[2], s[3]);
  }
}

BaseCorners CornersInBasePixels(const TForm_Nembrix& f) {
  const double z = f.ZoomFactor;
  return BaseCorners{(f.WindowCornerPixelX + f.LastPointScrollX) / z + f.ViewOriginX,
                     (f.WindowCornerPixelY + f.LastPointScrollY) / z + f.ViewOriginY,
                     (f.FirstPointPixelX + f.ScrollX) / z + f.ViewOriginX,
                     (f.FirstPointPixelY + f.ScrollY) / z + f.ViewOriginY};
}

geometry::Window WindowRectangle(const TForm_Nembrix& f) {
  const BaseCorners b = CornersInBasePixels(f);
  const double u = Converter.UnitsPerPixel;
  return geometry::WindowFromCorners(RoundHalfAway(b.x1 * u), RoundHalfAway(b.y1 * u), RoundHalfAway(b.x2 * u),
                                     RoundHalfAway(b.y2 * u));
}

void WipeObject(TForm_Nembrix& f, const DrawingObject& o) {
  f.Canvas()->Pen.Color = f.pencolorfunc(&f, clBtnFace, 1);
  DrawObject.ByType(o);
}

}  // namespace selection

namespace {

const std::string& text(int slot) { return AttributeObject.MessageTable[slot]; }

// The second-corner tip of each window mode, in the order the modes are tested.
struct WindowTipRow {
  byte CommandFields::*command;
  int slot;
};
// clang-format off
const WindowTipRow kSecondCornerTips[] = {
  {&CommandFields::copyseg, TipCopyWindowSecondPoint},
  {&CommandFields::eraseseg, TipEraseWindowSecondPoint},
  {&CommandFields::mirrorseg, TipMirrorWindowSecondPoint},
  {&CommandFields::rotateseg, TipRotateWindowSecondPoint},
  {&CommandFields::routprofsemiauto, TipRoutWindowSecondPoint},
  {&CommandFields::scalesel, TipScaleWindowSecondPoint},
  {&CommandFields::modify, TipModifyWindowSecondPoint},
  {&CommandFields::eraserout, TipEraseRoutWindowSecondPoint},
  {&CommandFields::protrusion, TipProtrudeWindowSecondPoint},
};
// clang-format on
constexpr const char* kZigZagSecondCornerTip = "TIP : 'click to place SECOND point of ZIG-ZAG POCKET WINDOW'";

void showSecondCornerTip(TForm_Nembrix& f) {
  for (const WindowTipRow& row : kSecondCornerTips)
    if (f.*row.command) {
      f.StaticText4->SetCaption(text(row.slot));
      return;
    }
  if (!f.offsetauto) return;
  if (wizard::Armed == wizard::AutoOffset) f.StaticText4->SetCaption(text(TipOffsetWindowSecondPoint));
  if (wizard::Armed == wizard::ZigZagZone) f.StaticText4->SetCaption(kZigZagSecondCornerTip);
}

// Which objects the erase window takes; kept for the run like every table.
uint8_t EraseMarks[Capacity];

void repaintAndPush(TForm_Nembrix& f) {
  f.fullRepaint();
  DrawObject.Undo();
}

}  // namespace

// Erases the picked object with its rout element.
TForm_Nembrix::ClickFlow TForm_Nembrix::eraseSegmentStep(int32_t&, int32_t&) {
  TRACE("TForm_Nembrix::eraseSegmentStep");
  const int32_t i = EraseObjectIndex;
  if (i < 0 || i >= objnum || i >= Capacity) return ClickFlow::Go;
  selection::WipeObject(*this, std::as_const(ObjectArray)[i]);
  ComputeObject.RemoveObject(i);
  repaintAndPush(*this);
  return ClickFlow::Go;
}

// Places the first corner of a selection window, for every window mode.
TForm_Nembrix::ClickFlow TForm_Nembrix::windowOriginStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::windowOriginStep");
  showSecondCornerTip(*this);
  selection::PlaceFirstCorner(*this, X, Y);
  winoriset = 1;
  return ClickFlow::Go;
}

// Erases every object inside the window in one pass (not a rescan from the
// first object after each removal, which at full capacity would move billions
// of records); an empty window still repaints and adds an undo step.
TForm_Nembrix::ClickFlow TForm_Nembrix::eraseWindowStep(int32_t&, int32_t&) {
  TRACE("TForm_Nembrix::eraseWindowStep");
  winoriset = 0;
  StaticText4->SetCaption(text(TipEraseWindowFirstPoint));
  selection::WipeRubberRectangle(*this);
  const geometry::Window w = selection::WindowRectangle(*this);
  const int32_t n = objnum < 0 ? 0 : (objnum > Capacity ? Capacity : objnum);
  const RecordTable& objects = ObjectArray;
  // The full repaint below clears the whole drawing area first, so the erased
  // objects need no wiping one by one.
  for (int32_t i = 0; i < n; ++i) EraseMarks[i] = geometry::InWindow(objects[i], w) ? 1 : 0;
  ComputeObject.RemoveObjects(EraseMarks);
  repaintAndPush(*this);
  return ClickFlow::Go;
}
