// The click engine: each left click in the drawing area is judged once by the
// click states, then the step of every state that holds runs in one fixed
// order, and the click ends with the mouse-move update and a full repaint.
#include <cstdint>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "commands/wizard_tools.h"
#include "engine/core/click_states.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/geometry_types.h"
#include "commands/trace_dumps.h"
#include "model/core/Trace.h"
#include "texts/MessageSlots.h"

namespace {

using F = TForm_Nembrix;
using click::State;

// A row of the dispatch order: the state whose step runs, and the step;
// nullptr runs the step of the armed wizard tool (its step by window for
// OffsetAutoWindow, else by object). kNoStateTip marks the place of the tip
// of a click with nothing armed.
constexpr int kNoStateTip = -1;

struct DispatchRow {
  int state;
  F::ClickStep step;
};

// The dispatch order, group by group; the tail follows the last row.
// clang-format off
const DispatchRow kDispatch[] = {
  // 1. lines by clicks
  {State::FirstLinePoint, &F::firstLinePointStep},
  {State::SecondLinePoint, &F::secondLinePointStep},
  // 2. arcs by clicks
  {State::FirstSegmentPointArc, &F::firstSegmentPointArcStep},
  {State::SecondSegmentPointArc, &F::secondSegmentPointArcStep},
  {State::ThirdSegmentPointArc, &F::thirdSegmentPointArcStep},
  // 3. snapped line points
  {State::SnapPointFirstLinePoint, &F::snapPointFirstLinePointStep},
  {State::SnapPointSecondLinePoint, &F::snapPointSecondLinePointStep},
  {State::SnapLineFirstLinePoint, &F::snapLineFirstLinePointStep},
  {State::SnapLineSecondLinePoint, &F::snapLineSecondLinePointStep},
  {State::SnapCircleFirstLinePoint, &F::snapCircleFirstLinePointStep},
  {State::SnapCircleSecondLinePoint, &F::snapCircleSecondLinePointStep},
  {State::SnapSplineFirstLinePoint, &F::snapSplineFirstLinePointStep},
  {State::SnapSplineSecondLinePoint, &F::snapSplineSecondLinePointStep},
  // 4. snapped arc and circle points
  {State::SnapLineCirclePoint, &F::snapLineCirclePointStep},
  {State::SnapCircleCirclePoint, &F::snapCircleCirclePointStep},
  {State::SnapSplineCirclePoint, &F::snapSplineCirclePointStep},
  // 5. snapped parabola points
  {State::SnapLineSplinePoint, &F::snapLineSplinePointStep},
  {State::SnapCircleSplinePoint, &F::snapCircleSplinePointStep},
  {State::SnapSplineSplinePoint, &F::snapSplineSplinePointStep},
  // 6. circles by clicks
  {State::FirstSegmentPointCircle, &F::firstSegmentPointCircleStep},
  {State::SecondSegmentPointCircle, &F::secondSegmentPointCircleStep},
  // 7. erase by object
  {State::EraseSegment, &F::eraseSegmentStep},
  // 8. copy by object, base point, paste
  {State::CopySegment, &F::copySegmentStep},
  {State::SetBasePoint, &F::setBasePointStep},
  {State::PasteSegment, &F::pasteSegmentStep},
  // 9. break
  {State::BreakSegment, &F::breakSegmentStep},
  {State::BreakSupport, &F::breakSupportStep},
  // 10. rotate and mirror
  {State::MirrorSegment, &F::mirrorSegmentStep},
  {State::MirrorWindow, &F::mirrorWindowStep},
  {State::MirrorSupport, &F::mirrorSupportStep},
  // 11. parabolas by clicks
  {State::FirstSegmentSpline, &F::firstSegmentSplineStep},
  {State::SecondSegmentSpline, &F::secondSegmentSplineStep},
  {State::ThirdSegmentSpline, &F::thirdSegmentSplineStep},
  // 12. selection window and erase by window
  {State::WindowOrigin, &F::windowOriginStep},
  {State::EraseWindow, &F::eraseWindowStep},
  // 13. rout by window
  {State::RoutSemiAutoWindow, &F::routSemiAutoWindowStep},
  // 14. scale
  {State::ScaleSegment, &F::scaleSegmentStep},
  {State::ScaleWindow, &F::scaleWindowStep},
  // 15. copy by window, paste of a window, merge placement
  {State::CopyWindow, &F::copyWindowStep},
  {State::PasteWindow, &F::pasteWindowStep},
  {State::PasteMerge, &F::pasteMergeStep},
  // 16. zoom window
  {State::ZoomOrigin, &F::zoomOriginStep},
  {State::ZoomWindow, &F::zoomWindowStep},
  // 17. rout automatically
  {State::RoutProfil, &F::routProfilStep},
  // 18. rout semi-automatically
  {State::RoutProfilSemiAuto, &F::routProfilSemiAutoStep},
  // 19. points
  {State::Point, &F::pointStep},
  {State::SnapLinePoint, &F::snapLinePointStep},
  {State::SnapCirclePoint, &F::snapCirclePointStep},
  {State::SnapSplinePoint, &F::snapSplinePointStep},
  // 20. arc or circle point on a point object
  {State::SnapPointCirclePoint, &F::snapPointCirclePointStep},
  // 21. parabola point on a point object
  {State::SnapPointSplinePoint, &F::snapPointSplinePointStep},
  // 22. the tip of a click with nothing armed
  {kNoStateTip, nullptr},
  // 23. break in window mode
  {State::BreakSegModifyWinchk, &F::breakSegModifyWinchkStep},
  // 24. attributes and rout erasing
  {State::ModifyObject, &F::modifyObjectStep},
  {State::EraseRoutObject, &F::eraseRoutObjectStep},
  {State::ModifyWindow, &F::modifyWindowStep},
  {State::EraseRoutWindow, &F::eraseRoutWindowStep},
  // 25. protrusion
  {State::ProtrudeFocusPoint, &F::protrudeFocusPointStep},
  {State::ProtrudeSegment, &F::protrudeSegmentStep},
  {State::ProtrudeWindow, &F::protrudeWindowStep},
  // 26. focus of the offset window
  {State::OffsetAutoFocusPoint, &F::offsetAutoFocusPointStep},
  // 27. the wizard tools by object or point, in the order of their rows
  {State::OffsetAutoSegment, nullptr},
  // 28. the wizard tools by window, in the order of their rows
  {State::OffsetAutoWindow, nullptr},
  // 29. the tail
};
// clang-format on

// The steps of the wizard tools that a click by object or by window reaches,
// in the order of their rows; the armed kind is read as the earlier steps of
// this click left it.
F::ClickFlow wizardSteps(F& f, bool byWindow, int32_t& X, int32_t& Y) {
  for (const wizard::Tool& tool : wizard::kTools) {
    const F::ClickStep step = byWindow ? tool.byWindow : tool.byObject;
    if (!step || tool.kind != wizard::Armed) continue;
    if ((f.*step)(X, Y) == F::ClickFlow::EndClick) return F::ClickFlow::EndClick;
  }
  return F::ClickFlow::Go;
}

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
    const ClickFlow flow =
        row.step ? (this->*row.step)(X, Y) : wizardSteps(*this, row.state == State::OffsetAutoWindow, X, Y);
    if (flow == ClickFlow::EndClick) return;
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
