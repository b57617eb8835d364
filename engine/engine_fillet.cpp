// Fillet: a click near the corner of two connected lines rounds it with an arc
// of the fillet radius, tangent to both, and cuts both lines back to the arc.
#include "app/Nembrix1.h"
#include "app/tell.h"
#include "cam/offset_settings.h"
#include "engine/core/fillet.h"
#include "engine/new_object.h"
#include "engine/rout_links.h"
#include "engine/snap_point.h"
#include "model/ComputeClass.h"
#include "model/DrawObjectClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "texts/MessageSlots.h"

namespace {

using F = TForm_Nembrix;
using fillet::Outcome;

struct Refusal {
  Outcome outcome;
  const WarningTexts& text;
};

const Refusal kRefusals[] = {
    {Outcome::Outside, FilletOutsideCornerTexts},
    {Outcome::InLine, FilletLinesInLineTexts},
    {Outcome::TooLargeForClicked, FilletTooLargeForClickedTexts},
    {Outcome::ClickedEndTooClose, FilletClickedEndTooCloseTexts},
    {Outcome::TooLargeForConnected, FilletTooLargeForConnectedTexts},
    {Outcome::ConnectedEndTooClose, FilletConnectedEndTooCloseTexts},
    {Outcome::TableFull, TableFullTexts},
};

void refuse(Outcome outcome) {
  for (const Refusal& r : kRefusals) {
    if (r.outcome != outcome) continue;
    Beep();
    Tell(r.text, PlainWarningCaptionTexts);
  }
}

// The line's corner end moves to where the arc meets it; a routed line loses
// its rout element, its path having changed.
void cutBack(F& f, int32_t line, bool atStart, int32_t x, int32_t y) {
  routlinks::DropElement(f, line);
  DrawingObject& o = ObjectArray[line];
  (atStart ? o.X1 : o.X2) = x;
  (atStart ? o.Y1 : o.Y2) = y;
}

bool noLength(int32_t i) {
  const DrawingObject& o = std::as_const(ObjectArray)[i];
  return o.X1 == o.X2 && o.Y1 == o.Y2;
}

// Appends the arc, cuts both lines back to it and removes a line the arc took
// whole. When the arc cannot be made (it says why), nothing changes.
void makeFillet(F& f, const fillet::Plan& p, int32_t clicked) {
  DrawingObject& slot = ObjectArray[f.objnum];
  slot = BlankRecord;
  GiveNewObjectAttributes(f, slot, ObjectType::Circle);
  DrawObject.ArcUsing3Points(p.clickedCutX, p.clickedCutY, p.middleX, p.middleY, p.connectedCutX, p.connectedCutY,
                             1);
  if (ArcFailed) {
    ArcFailed = 0;
    return;
  }
  cutBack(f, clicked, p.clickedAtStart, p.clickedCutX, p.clickedCutY);
  cutBack(f, p.connected, p.connectedAtStart, p.connectedCutX, p.connectedCutY);
  int32_t connected = p.connected;
  if (noLength(clicked)) {
    ComputeObject.RemoveObject(clicked);
    if (connected > clicked) --connected;
  }
  if (noLength(connected)) ComputeObject.RemoveObject(connected);
}

}  // namespace

// Every click is a whole fillet attempt: made, refused with its reason, or
// nothing when no other line meets the clicked end. The tool stays armed and
// each click starts a fresh offset chain; the click is one undo step.
TForm_Nembrix::ClickFlow TForm_Nembrix::filletStep(int32_t& X, int32_t& Y) {
  TRACE("TForm_Nembrix::filletStep");
  const int32_t clicked = NearestObjectIndex;
  if (clicked < 0 || clicked >= objnum || clicked >= Capacity) return ClickFlow::Go;
  if (std::as_const(ObjectArray)[clicked].Type != ObjectType::Line) return ClickFlow::Go;
  const snap::ExactPoint k = snap::ClickInUnits(*this, X, Y);
  const fillet::Plan plan = fillet::PlanFillet(ObjectArray, objnum, clicked, RoundHalfAway(k.x), RoundHalfAway(k.y),
                                               FilletRadius, offset::SettingsOf(*this));
  if (plan.outcome == Outcome::Made) {
    makeFillet(*this, plan, clicked);
  } else {
    refuse(plan.outcome);
  }
  PrevOffsetSource = PrevOffsetSegment = BlankRecord;
  offsetauto = 1;
  ToolFirstStepDone = 0;
  OffsetRefusalWarned[0] = OffsetRefusalWarned[1] = OffsetRefusalWarned[2] = 0;
  DrawObject.Undo();
  return ClickFlow::Go;
}
