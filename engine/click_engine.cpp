// The click engine: each left click in the drawing area is judged once by the
// click states, then the step of every state that holds runs in one fixed
// order, and the click ends with the mouse-move update and a full repaint.
#include <cstdint>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "commands/Form_Pocket.h"
#include "engine/click_states.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/geometry_types.h"
#include "commands/trace_dumps.h"
#include "model/core/Trace.h"
#include "texts/MessageSlots.h"

namespace {

using F = TForm_Nembrix;
using click::State;

// A row of the dispatch order: the state whose step runs, the tool kind it
// needs (kAnyKind: none), the step. kNoStateTip marks the place of the tip of
// a click with nothing armed.
constexpr int kAnyKind = -100;
constexpr int kNoStateTip = -1;

struct DispatchRow {
  int state;
  int kind;
  F::ClickStep step;
};

// The dispatch order, group by group; the tail follows the last row.
// clang-format off
const DispatchRow kDispatch[] = {
  // 1. lines by clicks
  {State::FirstLinePoint, kAnyKind, &F::firstLinePointStep},
  {State::SecondLinePoint, kAnyKind, &F::secondLinePointStep},
  // 2. arcs by clicks
  {State::FirstSegmentPointArc, kAnyKind, &F::firstSegmentPointArcStep},
  {State::SecondSegmentPointArc, kAnyKind, &F::secondSegmentPointArcStep},
  {State::ThirdSegmentPointArc, kAnyKind, &F::thirdSegmentPointArcStep},
  // 3. snapped line points
  {State::SnapPointFirstLinePoint, kAnyKind, &F::snapPointFirstLinePointStep},
  {State::SnapPointSecondLinePoint, kAnyKind, &F::snapPointSecondLinePointStep},
  {State::SnapLineFirstLinePoint, kAnyKind, &F::snapLineFirstLinePointStep},
  {State::SnapLineSecondLinePoint, kAnyKind, &F::snapLineSecondLinePointStep},
  {State::SnapCircleFirstLinePoint, kAnyKind, &F::snapCircleFirstLinePointStep},
  {State::SnapCircleSecondLinePoint, kAnyKind, &F::snapCircleSecondLinePointStep},
  {State::SnapSplineFirstLinePoint, kAnyKind, &F::snapSplineFirstLinePointStep},
  {State::SnapSplineSecondLinePoint, kAnyKind, &F::snapSplineSecondLinePointStep},
  // 4. snapped arc and circle points
  {State::SnapLineCirclePoint, kAnyKind, &F::snapLineCirclePointStep},
  {State::SnapCircleCirclePoint, kAnyKind, &F::snapCircleCirclePointStep},
  {State::SnapSplineCirclePoint, kAnyKind, &F::snapSplineCirclePointStep},
  // 5. snapped parabola points
  {State::SnapLineSplinePoint, kAnyKind, &F::snapLineSplinePointStep},
  {State::SnapCircleSplinePoint, kAnyKind, &F::snapCircleSplinePointStep},
  {State::SnapSplineSplinePoint, kAnyKind, &F::snapSplineSplinePointStep},
  // 6. circles by clicks
  {State::FirstSegmentPointCircle, kAnyKind, &F::firstSegmentPointCircleStep},
  {State::SecondSegmentPointCircle, kAnyKind, &F::secondSegmentPointCircleStep},
  // 7. erase by object
  {State::EraseSegment, kAnyKind, &F::eraseSegmentStep},
  // 8. copy by object, base point, paste
  {State::CopySegment, kAnyKind, &F::copySegmentStep},
  {State::SetBasePoint, kAnyKind, &F::setBasePointStep},
  {State::PasteSegment, kAnyKind, &F::pasteSegmentStep},
  // 9. break
  {State::BreakSegment, kAnyKind, &F::breakSegmentStep},
  {State::BreakSupport, kAnyKind, &F::breakSupportStep},
  // 10. rotate and mirror
  {State::MirrorSegment, kAnyKind, &F::mirrorSegmentStep},
  {State::MirrorWindow, kAnyKind, &F::mirrorWindowStep},
  {State::MirrorSupport, kAnyKind, &F::mirrorSupportStep},
  // 11. parabolas by clicks
  {State::FirstSegmentSpline, kAnyKind, &F::firstSegmentSplineStep},
  {State::SecondSegmentSpline, kAnyKind, &F::secondSegmentSplineStep},
  {State::ThirdSegmentSpline, kAnyKind, &F::thirdSegmentSplineStep},
  // 12. selection window and erase by window
  {State::WindowOrigin, kAnyKind, &F::windowOriginStep},
  {State::EraseWindow, kAnyKind, &F::eraseWindowStep},
  // 13. rout by window
  {State::RoutSemiAutoWindow, kAnyKind, &F::routSemiAutoWindowStep},
  // 14. scale
  {State::ScaleSegment, kAnyKind, &F::scaleSegmentStep},
  {State::ScaleWindow, kAnyKind, &F::scaleWindowStep},
  // 15. copy by window, paste of a window, merge placement
  {State::CopyWindow, kAnyKind, &F::copyWindowStep},
  {State::PasteWindow, kAnyKind, &F::pasteWindowStep},
  {State::PasteMerge, kAnyKind, &F::pasteMergeStep},
  // 16. zoom window
  {State::ZoomOrigin, kAnyKind, &F::zoomOriginStep},
  {State::ZoomWindow, kAnyKind, &F::zoomWindowStep},
  // 17. rout automatically
  {State::RoutProfil, kAnyKind, &F::routProfilStep},
  // 18. rout semi-automatically
  {State::RoutProfilSemiAuto, kAnyKind, &F::routProfilSemiAutoStep},
  // 19. points
  {State::Point, kAnyKind, &F::pointStep},
  {State::SnapLinePoint, kAnyKind, &F::snapLinePointStep},
  {State::SnapCirclePoint, kAnyKind, &F::snapCirclePointStep},
  {State::SnapSplinePoint, kAnyKind, &F::snapSplinePointStep},
  // 20. arc or circle point on a point object
  {State::SnapPointCirclePoint, kAnyKind, &F::snapPointCirclePointStep},
  // 21. parabola point on a point object
  {State::SnapPointSplinePoint, kAnyKind, &F::snapPointSplinePointStep},
  // 22. the tip of a click with nothing armed
  {kNoStateTip, kAnyKind, nullptr},
  // 23. break in window mode
  {State::BreakSegModifyWinchk, kAnyKind, &F::breakSegModifyWinchkStep},
  // 24. attributes and rout erasing
  {State::ModifyObject, kAnyKind, &F::modifyObjectStep},
  {State::EraseRoutObject, kAnyKind, &F::eraseRoutObjectStep},
  {State::ModifyWindow, kAnyKind, &F::modifyWindowStep},
  {State::EraseRoutWindow, kAnyKind, &F::eraseRoutWindowStep},
  // 25. protrusion
  {State::ProtrudeFocusPoint, kAnyKind, &F::protrudeFocusPointStep},
  {State::ProtrudeSegment, kAnyKind, &F::protrudeSegmentStep},
  {State::ProtrudeWindow, kAnyKind, &F::protrudeWindowStep},
  // 26. focus of the offset window
  {State::OffsetAutoFocusPoint, kAnyKind, &F::offsetAutoFocusPointStep},
  // 27. the wizard tools by object or point, by tool kind
  {State::OffsetAutoSegment, -1, &F::offsetAutoSegmentStep},
  {State::OffsetAutoSegment, 0, &F::circularPocketStep},
  {State::OffsetAutoSegment, 1, &F::contourPocketStep},
  {State::OffsetAutoSegment, 3, &F::revolutionContourStep},
  {State::OffsetAutoSegment, 4, &F::filletStep},
  {State::OffsetAutoSegment, 5, &F::ellipseStep},
  {State::OffsetAutoSegment, 6, &F::rectangleStep},
  {State::OffsetAutoSegment, 7, &F::leaderMeasurementStep},
  {State::OffsetAutoSegment, 8, &F::leaderReferenceStep},
  {State::OffsetAutoSegment, 9, &F::tabStep},
  // 28. the wizard tools by window, by tool kind
  {State::OffsetAutoWindow, -1, &F::offsetAutoWindowStep},
  {State::OffsetAutoWindow, 2, &F::zigZagPocketStep},
  // 29. the tail
};
// clang-format on

int32_t wizardClickMode() { return Form_Pocket ? Form_Pocket->WizardClickMode : -1; }

}  // namespace

void TForm_Nembrix::MseDwnClkEventfunc(int32_t X, int32_t Y) {
  TRACE("TForm_Nembrix::MseDwnClkEventfunc");
  const click::Snapshot snap = click::Evaluate(*this);
  clickResets();
  if (StateDumpOn) {
    if (!StateDumpNamed) nameStateDumpFiles();
    writeClickStateDump(snap, TrackBeginFileName);
  }
  for (const DispatchRow& row : kDispatch) {
    if (row.state == kNoStateTip) {
      if (!snap.AnyStateOrCommand) StaticText4->SetCaption(AttributeObject.MessageTable[TipSelectMenuCommandToo]);
      continue;
    }
    if (!snap.states[row.state]) continue;
    // The tool kind is read as the earlier steps of this click left it.
    if (row.kind != kAnyKind && row.kind != wizardClickMode()) continue;
    if ((this->*row.step)(X, Y) == ClickFlow::EndClick) return;
  }
  clickTail(snap, X, Y);
}

// What every click starts from: no transform to repeat yet, no point taken.
void TForm_Nembrix::clickResets() {
  RedoPaste = RedoPasteWindow = RedoRotate = RedoProtrude = RedoProtrudeWindow = 0;
  RotationCentreX = -1;
  RotationCentreTaken = 0;
  inputtransenter = 0;
}

void TForm_Nembrix::clickTail(const click::Snapshot& snap, int32_t X, int32_t Y) {
  if (snap.AnyStateOrCommand && !snap.AnyState) nothingSelected();
  if (StateDumpOn) writeClickStateDump(snap, TrackEndFileName);
  // The mouse-move update passes over a position it has just seen; after a
  // click the drawing may have changed, so it runs in full and searches the
  // nearest object again: an index into an erased or moved object is not kept.
  MouseX = MouseY = INT32_MIN;
  MseMovedfunc(X, Y);
  fullRepaint();
}

// A command is armed but the click met none of its steps.
void TForm_Nembrix::nothingSelected() {
  for (int i = 0; i < 3; ++i) Beep();
  if (NothingSelectedHintShown) return;
  Tell(NothingSelectedHint, NothingSelectedCaption, MB_OK | MB_ICONNONE);
  NothingSelectedHintShown = 1;
}

bool TForm_Nembrix::roomForRecords(int32_t objects, int32_t routs) {
  const bool fits = objects >= 0 && routs >= 0 && objnum <= Capacity - objects && tracecnt <= Capacity - routs;
  if (fits) return true;
  Tell(TableFullTexts, CircleWarningCaption);
  return false;
}
