// The click states as one table: state number, name order, condition. All
// conditions read the fields as they stand before any step of the click runs.
#include "app/Nembrix1.h"
#include "commands/wizard_tools.h"
#include "model/core/Records.h"

namespace click {
namespace {

using F = TForm_Nembrix;

// The terms the conditions share.
struct Terms {
  bool free;       // object snap off, or grid snap on: the click itself (or the grid node)
  bool snap;       // object snap in force
  int32_t type;    // type of the nearest object; 0 when there is none
  bool close;      // the nearest object within 5 pixels
  bool nearby;     // close, and an object
  bool pointSnap;  // point or nearest snap
  bool nearestInRout;
  bool routNear;   // the nearest object or rout element within 5 pixels
  bool wizardAnyPoint;  // the armed wizard tool takes a click anywhere
};

// The record at an index from the last search; past the drawing it reads as none.
int32_t typeAt(const F& f, int32_t index) {
  if (index < 0 || index >= f.objnum || index >= Capacity) return 0;
  return static_cast<const RecordTable&>(ObjectArray)[index].Type;
}

bool parabola(int32_t type) { return type == ObjectType::Spline || type == ObjectType::RotatedSpline; }
bool anObject(int32_t type) { return type >= ObjectType::Spline && type <= ObjectType::Point; }

Terms termsOf(const F& f) {
  Terms t{};
  t.free = !f.snapon || f.snapgrid;
  t.snap = f.snapon && !f.snapgrid;
  t.type = typeAt(f, f.NearestObjectIndex);
  t.close = f.NearestObjectDistance < 5;
  t.nearby = t.close && t.type > 0;
  t.pointSnap = f.snappoint || f.snapnearest;
  const int32_t i = f.NearestObjectIndex;
  t.nearestInRout = i >= 0 && i < f.objnum && i < Capacity && InRoutFlags[i];
  t.routNear = f.NearestRoutObjectDistance < 5 && typeAt(f, f.NearestRoutObjectIndex) > 0;
  t.wizardAnyPoint = !wizard::NeedsObject(wizard::Armed);
  return t;
}

// 23 to 25: a parabola point on an object, by snap or as the tangent's line.
bool splineSnap(const F& f) {
  return f.drawspline && !f.snapgrid && (f.snapon || (f.oriset && f.pt2set && f.TwoPointsTangentOn));
}

bool windowCommand(const F& f) {
  return f.eraseseg || f.copyseg || f.mirrorseg || f.rotateseg || f.routprofsemiauto || f.scalesel || f.modify ||
         f.eraserout || f.protrusion || f.offsetauto;
}

using Condition = bool (*)(const F& f, const Terms& t, const uint8_t* s);
#define STATE(expr) [](const F& f, const Terms& t, const uint8_t* s) -> bool { \
  (void)f; (void)t; (void)s; return (expr); }

// clang-format off
const Condition kStates[ClickStateCount] = {
  /* 0 FirstLinePoint */            STATE(f.drawline && !f.oriset && t.free),
  /* 1 SecondLinePoint */           STATE(f.drawline && f.oriset && t.free),
  /* 2 FirstSegmentPointArc */      STATE(f.drawarc && !f.oriset && t.free),
  /* 3 SecondSegmentPointArc */     STATE(f.drawarc && f.oriset && !f.pt2set && t.free),
  /* 4 ThirdSegmentPointArc */      STATE(f.drawarc && f.oriset && f.pt2set && t.free),
  /* 5 FirstSegmentPointCircle */   STATE(f.drawcircle && !f.oriset && t.free),
  /* 6 SecondSegmentPointCircle */  STATE(f.drawcircle && f.oriset && t.free),
  /* 7 FirstSegmentSpline */        STATE(f.drawspline && !f.oriset && t.free),
  /* 8 SecondSegmentSpline */       STATE(f.drawspline && f.oriset && !f.pt2set && t.free),
  /* 9 ThirdSegmentSpline */        STATE(f.drawspline && f.oriset && f.pt2set && t.free && !f.TwoPointsTangentOn),
  /* 10 SnapLineFirstLinePoint */   STATE(f.drawline && !f.oriset && t.snap && t.type == ObjectType::Line),
  /* 11 SnapLineSecondLinePoint */  STATE(f.drawline && f.oriset && t.snap && t.type == ObjectType::Line &&
                                          (f.snapendpoint || f.snapmidpoint || f.snapnearest || f.snapintersection)),
  /* 12 SnapCircleFirstLinePoint */ STATE(f.drawline && !f.oriset && t.snap && t.type == ObjectType::Circle),
  /* 13 SnapCircleSecondLinePoint */STATE(f.drawline && f.oriset && t.snap && t.type == ObjectType::Circle),
  /* 14 SnapSplineFirstLinePoint */ STATE(f.drawline && !f.oriset && t.snap && parabola(t.type)),
  /* 15 SnapSplineSecondLinePoint */STATE(f.drawline && f.oriset && t.snap && parabola(t.type)),
  /* 16 SnapPointFirstLinePoint */  STATE(f.drawline && !f.oriset && t.snap && t.type == ObjectType::Point && t.pointSnap),
  /* 17 SnapPointSecondLinePoint */ STATE(f.drawline && f.oriset && t.snap && t.type == ObjectType::Point && t.pointSnap),
  /* 18 SnapPointCirclePoint */     STATE((f.drawarc || f.drawcircle) && t.snap && t.type == ObjectType::Point && t.pointSnap),
  /* 19 SnapPointSplinePoint */     STATE(f.drawspline && t.snap && t.type == ObjectType::Point && t.pointSnap),
  /* 20 SnapLineCirclePoint */      STATE((f.drawarc || f.drawcircle) && t.snap && t.type == ObjectType::Line),
  /* 21 SnapCircleCirclePoint */    STATE((f.drawarc || f.drawcircle) && t.snap && t.type == ObjectType::Circle),
  /* 22 SnapSplineCirclePoint */    STATE((f.drawarc || f.drawcircle) && t.snap && parabola(t.type)),
  /* 23 SnapLineSplinePoint */      STATE(splineSnap(f) && t.type == ObjectType::Line),
  /* 24 SnapCircleSplinePoint */    STATE(splineSnap(f) && t.type == ObjectType::Circle),
  /* 25 SnapSplineSplinePoint */    STATE(splineSnap(f) && parabola(t.type)),
  /* 26 EraseSegment */             STATE(f.eraseseg && !f.winchk && t.nearby),
  /* 27 CopySegment */              STATE(f.copyseg && !f.protrusion && !f.offsetauto && !f.copysegsel && !f.pasteseg &&
                                          !f.mergesel && !f.rotateseg && !f.winchk && t.nearby),
  /* 28 SetBasePoint */             STATE(!f.pasteseg && ((f.copyseg && f.copysegsel) || (f.rotateseg && f.mirrorsegsel) ||
                                          f.mergesel)),
  /* 29 PasteSegment */             STATE(f.copyseg && f.copysegsel && f.pasteseg && !f.mergesel && !f.rotateseg && !f.winchk),
  /* 30 BreakSegment */             STATE(f.breakseg && !f.breaksegsel && t.nearby),
  /* 31 BreakSupport */             STATE(f.breakseg && f.breaksegsel && t.nearby),
  /* 32 RotateSegment */            STATE(f.rotateseg && !f.winchk && t.close && anObject(t.type)),
  /* 33 MirrorSegment */            STATE(((f.mirrorseg && anObject(t.type)) || s[RotateSegment]) && !f.mirrorsegsel &&
                                          !f.winchk && t.close),
  /* 34 MirrorSupport */            STATE((f.mirrorseg && f.mirrorsegsel && t.close && t.type == ObjectType::Line) ||
                                          (f.rotateseg && f.mirrorsegsel && (f.pasteseg || f.inputrotenter))),
  /* 35 WindowOrigin */             STATE(windowCommand(f) && !f.winoriset && !f.drawline && !f.mirrorsegsel && f.winchk &&
                                          !f.inputtransenter),
  /* 36 EraseWindow */              STATE(f.eraseseg && f.winoriset && f.winchk),
  /* 37 CopyWindow */               STATE(f.copyseg && !f.protrusion && !f.offsetauto && f.winoriset && !f.pasteseg &&
                                          !f.rotateseg && f.winchk),
  /* 38 MirrorWindow */             STATE((f.mirrorseg || f.rotateseg) && f.winoriset && !f.mirrorsegsel && f.winchk),
  /* 39 PasteWindow */              STATE(f.copyseg && !f.mergesel && !f.winoriset && f.pasteseg && !f.rotateseg && f.winchk),
  /* 40 PasteMerge */               STATE(f.mergesel && f.pasteseg),
  /* 41 RoutSemiAutoWindow */       STATE(f.routprofsemiauto && f.winoriset && f.winchk),
  /* 42 ScaleSegment */             STATE(f.scalesel && !f.winchk && t.nearby),
  /* 43 ScaleWindow */              STATE(f.scalesel && f.winoriset && f.winchk),
  /* 44 ZoomOrigin */               STATE(f.zoomwin && !f.winoriset),
  /* 45 ZoomWindow */               STATE(f.zoomwin && f.winoriset),
  /* 46 RoutProfil */               STATE(f.routprof && !f.routprofsemiauto && t.routNear),
  /* 47 RoutProfilSemiAuto */       STATE(f.routprofsemiauto && !f.winchk && !t.nearestInRout && t.nearby),
  /* 48 Point */                    STATE(f.drawpoint && t.free),
  /* 49 SnapLinePoint */            STATE(f.drawpoint && t.snap && t.type == ObjectType::Line),
  /* 50 SnapCirclePoint */          STATE(f.drawpoint && t.snap && t.type == ObjectType::Circle),
  /* 51 SnapSplinePoint */          STATE(f.drawpoint && t.snap && parabola(t.type)),
  /* 52 BreakSegModifyWinchk */     STATE(f.breakseg && f.winchk),
  /* 53 ModifyObject */             STATE(f.modify && !f.winchk && t.close && anObject(t.type)),
  /* 54 EraseRoutObject */          STATE(f.eraserout && t.nearestInRout && !f.winchk && t.close && anObject(t.type)),
  /* 55 ModifyWindow */             STATE(f.modify && f.winoriset && f.winchk),
  /* 56 EraseRoutWindow */          STATE(f.eraserout && f.winoriset && f.winchk),
  /* 57 ProtrudeFocusPoint */       STATE(f.protrusion && f.oriset && f.copyseg && !f.copysegsel),
  /* 58 ProtrudeSegment */          STATE(f.protrusion && f.oriset && !f.copyseg && f.copysegsel && !f.winchk && t.nearby),
  /* 59 ProtrudeWindow */           STATE(f.protrusion && f.winoriset && f.winchk),
  /* 60 OffsetAutoFocusPoint */     STATE(f.offsetauto && f.oriset && f.copyseg && !f.copysegsel && f.winchk),
  /* 61 OffsetAutoSegment */        STATE(f.offsetauto && !f.winchk && (t.nearby || t.wizardAnyPoint)),
  /* 62 OffsetAutoWindow */         STATE(f.offsetauto && f.winoriset && f.winchk),
};
// clang-format on
#undef STATE

}  // namespace

Snapshot Evaluate(const F& f) {
  Snapshot snap;
  const Terms t = termsOf(f);
  for (int i = 0; i < ClickStateCount; ++i) {
    snap.states[i] = kStates[i](f, t, snap.states) ? 1 : 0;
    if (snap.states[i]) snap.AnyState = true;
  }
  bool command = f.pasteseg;
  for (auto flag : kCommandBytes) command = command || f.*flag;
  snap.AnyStateOrCommand = snap.AnyState || command;
  return snap;
}

}  // namespace click
