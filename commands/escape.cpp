// Escape's cancel: the rubber band and selection window are wiped, then the
// step-back rules run in order, each on the bytes the earlier ones left; last,
// exactly one of the closing rules. A copy, move or rotation in progress loses
// its working copies through the undo ring.
#include <cstring>

#include "app/Nembrix1.h"
#include "commands/Form_Leader.h"
#include "commands/wizard_tools.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"

namespace {

using F = TForm_Nembrix;
constexpr int kKeepTip = 0;

bool freeClick(const F& f) { return !f.snapon || f.snapgrid; }

// Object snap in force on an object, or on the intersection of two.
bool snapTarget(const F& f) {
  if (!f.snapon || f.snapgrid) return false;
  if (f.snapintersection) return true;
  const int32_t i = f.NearestObjectIndex;
  if (i < 0 || i >= f.objnum || i >= Capacity) return false;
  const int32_t type = static_cast<const RecordTable&>(ObjectArray)[i].Type;
  return type >= ObjectType::Spline && type <= ObjectType::Point;
}

int32_t inUse(const F& f) { return f.objnum < 0 ? 0 : (f.objnum > Capacity ? Capacity : f.objnum); }
void clearSelected(const F& f) { std::memset(SelectedFlags, 0, size_t(inUse(f))); }
void clearMarked(const F& f) { std::memset(MarkedFlags, 0, size_t(inUse(f))); }
void markersOff(F& f) { f.Marker1X = f.Marker2X = -1.0; }

void revert(F& f) { f.revertWorkingCopies(); }

void eraseMarker1(F& f) {
  f.Canvas()->Pen.Color = f.pencolorfunc(&f, clBtnFace, 1);
  DrawObject.Marking(f.Marker1X, f.Marker1Y);
  f.Marker1X = -1.0;
}

}  // namespace

void TForm_Nembrix::revertWorkingCopies() {
  DrawObject.Undo();
  UndoClkfunc();
}

namespace {

// Shared by the rotate and mirror step-backs: the pick is dropped.
void dropRotatePick(F& f) {
  f.mirrorsegsel = f.copyseg = f.drawline = f.oriset = f.pasteseg = f.pt2set = 0;
}

// The offset chain starts again.
void resetOffsetChain(F& f) {
  f.ToolFirstStepDone = 0;
  f.OffsetRefusalWarned[0] = f.OffsetRefusalWarned[1] = f.OffsetRefusalWarned[2] = 0;
}

// The first tip of a wizard tool by object, as its row says: its arming tip
// again, the first-object tip of the automatic offset, or the tip as it stands.
int wizardFirstStep(F& f) {
  const wizard::Tool* tool = wizard::Find(wizard::Armed);
  const wizard::EscapeTip tip = tool ? tool->onEscape : wizard::EscapeTip::Kept;
  if (tip == wizard::EscapeTip::Arming) f.StaticText4->SetCaption(tool->tip);
  return tip == wizard::EscapeTip::FirstObject ? 508 : kKeepTip;
}

// A rule: when it applies, what it resets, and the tip slot it writes.
struct EscapeRule {
  bool (*when)(const F& f);
  int (*apply)(F& f);
};

#define WHEN(expr) [](const F& f) -> bool { (void)f; return (expr); }
#define APPLY(body) [](F& f) -> int { (void)f; body }

// clang-format off
// The step-back rules, all tested in order.
const EscapeRule kStepBack[] = {
  // a line chain returns to its first point
  {WHEN(f.drawline && f.oriset), APPLY(return 94;)},
  // copy by object: the working copy goes
  {WHEN(f.copyseg && f.copysegsel && f.oriset && f.drawline && !f.pasteseg && !f.winchk),
   APPLY(f.drawline = f.copysegsel = 0; clearSelected(f); clearMarked(f); revert(f); return 95;)},
  {WHEN(f.copyseg && f.winoriset && f.winchk && !f.pasteseg), APPLY(return 96;)},
  // copy by window: the working copies go
  {WHEN(f.copyseg && f.copysegsel && f.oriset && f.drawline && f.winchk && !f.winoriset && !f.pasteseg),
   APPLY(f.drawline = f.copysegsel = 0; clearSelected(f); clearMarked(f); revert(f); return 97;)},
  // rotate or mirror by object after the pick
  {WHEN((f.mirrorseg || f.rotateseg) && f.mirrorsegsel && !f.winchk),
   APPLY(const bool rotate = f.rotateseg; dropRotatePick(f); f.RotateObjectIndex = -1;
         if (rotate) { clearSelected(f); clearMarked(f); markersOff(f); revert(f); }
         return rotate ? 98 : 99;)},
  {WHEN((f.mirrorseg || f.rotateseg) && f.winoriset && f.winchk && !f.mirrorsegsel),
   APPLY(return f.rotateseg ? 100 : 101;)},
  // rotate or mirror by window after the pick
  {WHEN((f.mirrorseg || f.rotateseg) && f.mirrorsegsel && f.winchk && !f.winoriset),
   APPLY(const bool rotate = f.rotateseg; dropRotatePick(f); clearSelected(f);
         if (rotate) { clearMarked(f); markersOff(f); revert(f); }
         return rotate ? 102 : 103;)},
  {WHEN(f.breakseg && f.breaksegsel), APPLY(f.breaksegsel = 0; return 104;)},
  // a paste waiting for its point: the working copies go
  {WHEN(f.copyseg && f.copysegsel && f.pasteseg),
   APPLY(f.drawline = f.copysegsel = f.pasteseg = f.mirrorsegsel = 0; clearSelected(f); clearMarked(f);
         markersOff(f); revert(f); return f.winchk ? 106 : 105;)},
  // arcs and circles
  {WHEN((f.drawarc || f.drawcircle) && snapTarget(f)),
   APPLY(f.pt2set = 0; markersOff(f); return f.drawcircle ? 107 : 108;)},
  {WHEN((f.drawarc || f.drawcircle) && f.oriset && freeClick(f)),
   APPLY(markersOff(f); return f.drawcircle ? 109 : 116;)},
  {WHEN(f.drawarc && f.oriset && f.pt2set && freeClick(f)), APPLY(f.pt2set = 0; markersOff(f); return 117;)},
  {WHEN(f.drawcircle && f.oriset && !f.snapon), APPLY(markersOff(f); return 118;)},
  // parabolas
  {WHEN(f.drawspline && snapTarget(f)),
   APPLY(f.pt2set = 0; markersOff(f); return f.TwoPointsTangentOn ? 246 : 113;)},
  {WHEN(f.drawspline && f.oriset && freeClick(f)), APPLY(markersOff(f); return f.TwoPointsTangentOn ? 246 : 119;)},
  {WHEN(f.drawspline && f.oriset && f.pt2set && freeClick(f)),
   APPLY(f.pt2set = 0; markersOff(f); return f.TwoPointsTangentOn ? 246 : 120;)},
  // a merge placement is given up; the drawing as it stands is kept
  {WHEN(f.mergesel),
   APPLY(f.mergesel = f.copyseg = f.drawline = 0; clearSelected(f); eraseMarker1(f); DrawObject.Undo(); return 121;)},
  // windows lose their first corner
  {WHEN(f.routprofsemiauto && f.winoriset && f.winchk), APPLY(f.winoriset = 0; return 122;)},
  {WHEN(f.routprof), APPLY(f.routprof = 0; return 81;)},
  {WHEN(f.scalesel && f.winoriset && f.winchk), APPLY(f.winoriset = 0; return 123;)},
  {WHEN(f.eraseseg && f.winoriset && f.winchk), APPLY(f.winoriset = 0; return 72;)},
  {WHEN(f.modify && f.winoriset && f.winchk), APPLY(f.winoriset = 0; return 171;)},
  {WHEN(f.eraserout && f.winoriset && f.winchk), APPLY(f.winoriset = 0; return 173;)},
  {WHEN(f.zoomwin), APPLY(return 140;)},
};

// The closing rules: the first that applies runs, and only that one.
const EscapeRule kClosing[] = {
  // protrusion: back to the window's first corner, or to its focus point
  {WHEN(f.protrusion && f.copysegsel && f.winoriset && f.winchk), APPLY(f.winoriset = 0; f.oriset = 1; return 408;)},
  {WHEN(f.protrusion && f.copysegsel && f.winchk),
   APPLY(f.winoriset = f.copysegsel = 0; f.drawline = f.oriset = f.copyseg = 1; eraseMarker1(f); return 407;)},
  {WHEN(f.protrusion && f.copysegsel),
   APPLY(f.copysegsel = 0; f.drawline = f.oriset = f.copyseg = 1; eraseMarker1(f); return 407;)},
  {WHEN(f.protrusion), APPLY(f.drawline = f.oriset = f.copyseg = 1; return 407;)},
  // the zig-zag zone back to its first corner
  {WHEN(f.offsetauto && f.winchk && wizard::Armed == wizard::ZigZagZone),
   APPLY(resetOffsetChain(f); f.PrevOffsetSource = f.PrevOffsetSegment = BlankRecord; f.oriset = 1;
         f.CopySourceObject = -1; f.drawline = f.copyseg = 0; f.copysegsel = 1; return kKeepTip;)},
  // the offset window: back to its first corner, or to its focus point
  {WHEN(f.offsetauto && f.winchk && f.winoriset && f.copysegsel && f.oriset), APPLY(f.winoriset = 0; return 505;)},
  {WHEN(f.offsetauto && f.winchk),
   APPLY(resetOffsetChain(f); f.copysegsel = 0; f.copyseg = f.drawline = f.oriset = 1; f.CopySourceObject = -1;
         return 508;)},
  // a wizard tool by object stays armed at its first step
  {WHEN(f.offsetauto),
   APPLY(f.copysegsel = f.copyseg = 0; resetOffsetChain(f); if (Form_Leader) Form_Leader->LeaderStepDone = 0;
         f.oriset = f.winoriset = f.drawline = 0; return wizardFirstStep(f);)},
  // a zoom window begun during a line chain drops only its first corner
  {WHEN(f.ZoomSavedFlags[9] == 1 && f.ZoomSavedFlags[4] == 0 && f.oriset && f.zoomwin && f.winoriset),
   APPLY(f.winoriset = 0; return kKeepTip;)},
  {WHEN(true), APPLY(DrawObject.NotInDrawingMode(); return kKeepTip;)},
};
// clang-format on
#undef WHEN
#undef APPLY

void segment(TCanvas& c, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

}  // namespace

void TForm_Nembrix::escapeCancel() {
  TRACE("TForm_Nembrix::escapeCancel");
  PropertiesObjectIndex = -1;
  // The rubber band and the selection window, wiped where they were drawn.
  TCanvas& c = *Canvas();
  c.Pen.Color = pencolorfunc(this, clBtnFace, 1);
  const int32_t dx = LastMoveScrollX - LastPointScrollX, dy = LastMoveScrollY - LastPointScrollY;
  segment(c, LastPointPixelX - dx, LastPointPixelY - dy, FirstPointPixelX, FirstPointPixelY);
  const int32_t cx = WindowCornerPixelX - dx, cy = WindowCornerPixelY - dy;
  segment(c, cx, cy, FirstPointPixelX, cy);
  segment(c, FirstPointPixelX, cy, FirstPointPixelX, FirstPointPixelY);
  segment(c, FirstPointPixelX, FirstPointPixelY, cx, FirstPointPixelY);
  segment(c, cx, FirstPointPixelY, cx, cy);

  auto showTip = [this](int slot) {
    if (slot != kKeepTip) StaticText4->SetCaption(AttributeObject.MessageTable[slot]);
  };
  for (const EscapeRule& rule : kStepBack)
    if (rule.when(*this)) showTip(rule.apply(*this));
  for (const EscapeRule& rule : kClosing) {
    if (!rule.when(*this)) continue;
    showTip(rule.apply(*this));
    break;
  }
}
