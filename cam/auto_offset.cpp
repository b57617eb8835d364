// Edit > Automatic Contour Offseting: the arming of the command and the
// offset of one object as the click steps and the wizard tools call it; the
// geometry is the pure offset engine's (cam/core/contour_offset.*).
#include "app/Nembrix1.h"
#include "app/tell.h"
#include "cam/core/contour_offset.h"
#include "cam/offset_settings.h"
#include "commands/wizard_tools.h"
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

// The one-time warning of a source that has no offset: which flag remembers
// it and which text it shows.
struct Refusal {
  int32_t type;
  int flag;
  int slot;
};
constexpr Refusal kRefusals[] = {
    {ObjectType::Point, 0, OffsetPointRefused},
    {ObjectType::Spline, 1, OffsetParabolaRefused},
    {ObjectType::RotatedSpline, 2, OffsetRotatedParabolaRefused},
};

void warnRefusal(F& f, int32_t type) {
  for (const Refusal& r : kRefusals) {
    if (r.type != type || f.OffsetRefusalWarned[r.flag]) continue;
    Beep();
    Tell(r.slot, OffsetRefusedCaption);
    f.OffsetRefusalWarned[r.flag] = 1;
  }
}

void drawInRed(F& f, int32_t i) {
  if (i < 0 || i >= f.objnum || i >= Capacity) return;
  f.Canvas()->Pen.Color = draw::NormalRed();
  DrawObject.ByType(std::as_const(ObjectArray)[i]);
}

// Duplicate off: the source goes, wiped from the screen, with its rout
// element; the chain's indices follow the records that move down.
void removeSource(F& f, int32_t i) {
  f.Canvas()->Pen.Color = f.pencolorfunc(&f, clBtnFace, 1);
  DrawObject.ByType(std::as_const(ObjectArray)[i]);
  ComputeObject.RemoveObject(i);
  offset::ObjectRemoved(f, i);
  f.Canvas()->Pen.Color = draw::NormalRed();
}

}  // namespace

offset::OffsetSettings offset::SettingsOf(const TForm_Nembrix& f) {
  OffsetSettings s;
  s.DrillDiameter = f.DrillDiameter;
  s.UnitsPerCm = Converter.UnitsPerCm;
  s.DepthOfCut = f.DepthOfCut;
  s.KeepOutOn = f.KeepOutOn != 0;
  s.Tolerances.Range = f.IntersectionRangeTolerance;
  s.Tolerances.ArcDiscriminant = f.ArcDiscriminantTolerance;
  s.Tolerances.ParabolaDiscriminant = f.ParabolaDiscriminantTolerance;
  return s;
}

void TForm_Nembrix::AutoContOffsetClick(TObject*) {
  TRACE("TForm_Nembrix::AutoContOffsetClick");
  int escape = 27;
  EscKeyPressfunc(escape);
  PrevOffsetSource = PrevOffsetSegment = BlankRecord;
  clearCommandSet();
  offsetauto = 1;
  ToolFirstStepDone = 0;
  OffsetRefusalWarned[0] = OffsetRefusalWarned[1] = OffsetRefusalWarned[2] = 0;
  if (winchk) {
    // The next click is the focus click of the offset window.
    copyseg = drawline = oriset = 1;
    CopySourceObject = -1;
  } else {
    DrawObject.NotInDrawingMode();
    drawline = 0;
  }
  wizard::Armed = wizard::AutoOffset;
  StaticText4->SetCaption(text(TipOffsetFirstObject));
}

void TForm_Nembrix::offsetautosegmentfunc(double clickX, double clickY, int32_t objectIndex, bool keepSource,
                                          bool restartOnSideChange) {
  TRACE("TForm_Nembrix::offsetautosegmentfunc");
  if (objectIndex < 0 || objectIndex >= objnum || objectIndex >= Capacity) return;
  warnRefusal(*this, std::as_const(ObjectArray)[objectIndex].Type);
  const offset::OffsetResult r = offset::OffsetObject(ObjectArray, objnum, objectIndex, clickX, clickY,
                                                      restartOnSideChange, offset::SettingsOf(*this), *this);
  switch (r.Outcome) {
    case offset::OffsetOutcome::BadIndex:
      return;
    case offset::OffsetOutcome::NegativeRadius:
      Beep();
      Tell(OffsetNegativeRadiusText);
      return;
    case offset::OffsetOutcome::TableFull:
      Tell(TableFullTexts, CircleWarningCaption);
      return;
    case offset::OffsetOutcome::NotOffsetType:
      break;
    case offset::OffsetOutcome::Appended:
      for (int32_t i : r.Redrawn) drawInRed(*this, i);
      drawInRed(*this, r.Segment);
      if (!DuplicateOn && !keepSource) removeSource(*this, objectIndex);
      break;
  }
  if (!keepSource && wizard::Armed == wizard::AutoOffset) StaticText4->SetCaption(text(TipOffsetNextObject));
}
