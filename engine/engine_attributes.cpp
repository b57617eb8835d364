// Attributes and rout erasing, by object or by window: the current drill
// diameter, depth of cut and tap given to objects (and their rout elements),
// or their rout elements taken away with the objects kept.
#include <algorithm>

#include "app/Nembrix1.h"
#include "engine/rout_links.h"
#include "engine/selection_window.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "texts/MessageSlots.h"

namespace {

using F = TForm_Nembrix;

constexpr int kTipNextModify = 188, kTipNextEraseRout = 189;
constexpr double kKeptOutDepth = -1000000.0;

const std::string& text(int slot) { return AttributeObject.MessageTable[slot]; }

int32_t objectCount(const F& f) { return std::clamp(f.objnum, 0, Capacity); }
bool anObject(const F& f, int32_t i) { return i >= 0 && i < objectCount(f); }

// The current settings on object i, the geometry untouched. Keep Out applies
// to unrouted lines and arcs only; a routed object is never kept out. The
// object's rout element takes the same values.
void applyAttributes(const F& f, int32_t i) {
  DrawingObject& o = ObjectArray[i];
  const bool routed = InRoutFlags[i] == 1;
  o.DrillDiameter = f.DrillDiameter;
  o.Depth = f.DepthOfCut;
  o.ThreadType = 0;
  if (o.Type == ObjectType::Point) o.ThreadType = f.ThreadType;
  if ((o.Type == ObjectType::Line || o.Type == ObjectType::Circle) && f.KeepOutOn && !routed) o.Depth = kKeptOutDepth;
  const int32_t r = RoutNumbers[i];
  if (!routed || r < 0 || r >= f.tracecnt) return;
  DrawingObject& e = RoutArray[r];
  e.DrillDiameter = f.DrillDiameter;
  e.Depth = f.DepthOfCut;
  e.ThreadType = o.ThreadType;
}

void refreshPanel(F& f, int32_t X, int32_t Y) {
  if (f.Edit1->Visible()) f.MseDwnClkEventObjPropfunc(X, Y);
}

// Which objects of an erase-rout window lose their elements; kept for the run.
uint8_t DropMarks[Capacity];

}  // namespace

F::ClickFlow F::modifyObjectStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::modifyObjectStep");
  if (!anObject(*this, NearestObjectIndex)) return ClickFlow::Go;
  applyAttributes(*this, NearestObjectIndex);
  Beep();
  refreshPanel(*this, X, Y);
  StaticText4->SetCaption(text(kTipNextModify));
  DrawObject.Undo();
  return ClickFlow::Go;
}

F::ClickFlow F::eraseRoutObjectStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::eraseRoutObjectStep");
  if (!anObject(*this, NearestObjectIndex)) return ClickFlow::Go;
  routlinks::DropElement(*this, NearestObjectIndex);
  fullRepaint();
  StaticText4->SetCaption(text(kTipNextEraseRout));
  refreshPanel(*this, X, Y);
  DrawObject.Undo();
  return ClickFlow::Go;
}

F::ClickFlow F::modifyWindowStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::modifyWindowStep");
  winoriset = 0;
  StaticText4->SetCaption(text(TipModifyWindow));
  selection::WipeRubberRectangle(*this);
  const geometry::Window w = selection::WindowRectangle(*this);
  int changed = 0;
  for (int32_t i = 0; i < objectCount(*this); ++i) {
    const DrawingObject o = std::as_const(ObjectArray)[i];
    if (!geometry::InWindow(o, w)) continue;
    selection::WipeObject(*this, o);
    applyAttributes(*this, i);
    refreshPanel(*this, X, Y);
    if (++changed <= 3) Beep();
  }
  MseDwnClkEventObjPropfunc(X, Y);
  DrawObject.Undo();
  return ClickFlow::Go;
}

F::ClickFlow F::eraseRoutWindowStep(int32_t&, int32_t&) {
  TRACE("TForm_Nembrix::eraseRoutWindowStep");
  winoriset = 0;
  StaticText4->SetCaption(text(TipEraseRoutWindow));
  selection::WipeRubberRectangle(*this);
  const geometry::Window w = selection::WindowRectangle(*this);
  // The full repaint below clears the drawing area, so nothing is wiped one by
  // one; the elements go in one pass, as one at a time in index order would leave them.
  const int32_t n = objectCount(*this);
  for (int32_t i = 0; i < n; ++i) DropMarks[i] = geometry::InWindow(std::as_const(ObjectArray)[i], w) ? 1 : 0;
  routlinks::DropElements(*this, DropMarks);
  fullRepaint();
  DrawObject.Undo();
  return ClickFlow::Go;
}
