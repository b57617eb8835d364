// Copy, move and merge placement: picking, the base point and the paste.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/Nembrix1.h"
#include "commands/Form_Text.h"
#include "engine/placement.h"
#include "engine/selection_window.h"
#include "model/ComputeClass.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "texts/MessageSlots.h"

namespace {

using F = TForm_Nembrix;

const std::string& text(int slot) { return AttributeObject.MessageTable[slot]; }
void tip(F& f, int slot) { f.StaticText4->SetCaption(text(slot)); }

int32_t inUse(const F& f) { return f.objnum < 0 ? 0 : (f.objnum > Capacity ? Capacity : f.objnum); }

bool copiable(int32_t type) { return type >= ObjectType::Spline && type <= ObjectType::Point; }

// After the pick: the translation typed in the box, or two clicks (the line
// step then acts as the point picker).
void askTranslation(F& f, int clickTipSlot) {
  if (f.InputTranslationOn) {
    f.askTypedTranslation();
    return;
  }
  tip(f, clickTipSlot);
  f.oriset = f.drawline = f.copysegsel = 1;
}

// The first steps of every paste: the base-point mark wiped, the tip, the
// target point, the command's step bytes cleared.
void beginLanding(F& f, int tipSlot) {
  f.Canvas()->Pen.Color = f.pencolorfunc(&f, clBtnFace, 1);
  DrawObject.Marking(f.Marker1X, f.Marker1Y);
  f.Marker1X = -1.0;
  tip(f, tipSlot);
  if (!f.InputTranslationOn) {
    f.TargetPointX = f.RotationCentreX;
    f.TargetPointY = f.RotationCentreY;
  } else {
    f.MoveBasePointX = f.BasePointX;
    f.MoveBasePointY = f.BasePointY;
  }
  f.oriset = f.copysegsel = f.drawline = f.pasteseg = 0;
}

// The paste needs a point: the click gave one, or the offsets were typed.
bool pointGiven(const F& f) { return f.RotationCentreTaken || f.InputTranslationOn; }

// Which picked objects a move removes; a copy of the marks, since the
// removal moves the marks themselves.
uint8_t MoveMarks[Capacity];

}  // namespace

// Makes the working copy of the picked object.
TForm_Nembrix::ClickFlow TForm_Nembrix::copySegmentStep(int32_t&, int32_t&) {
  TRACE("TForm_Nembrix::copySegmentStep");
  const int32_t i = NearestObjectIndex;
  if (i < 0 || i >= inUse(*this) || !copiable(std::as_const(ObjectArray)[i].Type)) return ClickFlow::Go;
  if (!roomForRecords(1, 0)) return ClickFlow::Go;
  CopySourceObject = i;
  std::memset(SelectedFlags, 0, sizeof SelectedFlags);
  askTranslation(*this, TipCopyBasePointObject);
  placement::AppendWorkingCopy(*this, i);
  SelectedFlags[objnum - 1] = 1;
  return ClickFlow::Go;
}

// Takes the base point of a copy, move or merge, or the centre and initial
// angle of a rotation.
TForm_Nembrix::ClickFlow TForm_Nembrix::setBasePointStep(int32_t&, int32_t&) {
  TRACE("TForm_Nembrix::setBasePointStep");
  if (!RotationCentreTaken) return ClickFlow::Go;
  if (rotateseg && !pt2set) {
    StaticText4->SetCaption("TIP : 'click location to define initial rotation angle'");
    pt2set = 1;
    BasePointX = RotationCentreX;
    BasePointY = RotationCentreY;
    return ClickFlow::Go;
  }
  if (rotateseg) {
    tip(*this, winchk ? TipPasteWindow : TipPasteObject);
    const double dx = double(RotationCentreX) - BasePointX, dy = double(RotationCentreY) - BasePointY;
    CopyReferenceX = InitialRotationAngle = placement::CursorAngle(dx, dy, 3.14159265359);
    pasteseg = 1;
    pt2set = 0;
    return ClickFlow::Go;
  }
  tip(*this, mergesel ? TipMergeTargetPoint : (winchk ? TipPasteWindow : TipPasteObject));
  BasePointX = MoveBasePointX = RotationCentreX;
  BasePointY = MoveBasePointY = RotationCentreY;
  pasteseg = 1;
  return ClickFlow::Go;
}

// Lands the working copy at the clicked point; a move removes the picked object.
TForm_Nembrix::ClickFlow TForm_Nembrix::pasteSegmentStep(int32_t&, int32_t&) {
  TRACE("TForm_Nembrix::pasteSegmentStep");
  if (!pointGiven(*this)) return ClickFlow::Go;
  beginLanding(*this, TipCopyObjectAfterPaste);
  const int32_t copy = objnum - 1;
  if (copy >= 0 && copy < Capacity) {
    if (SelectedFlags[copy]) selection::WipeObject(*this, std::as_const(ObjectArray)[copy]);
    placement::TranslateObject(*this, copy, TargetPointX - MoveBasePointX, TargetPointY - MoveBasePointY);
  }
  const int32_t source = CopySourceObject;
  if (!DuplicateOn && source >= 0 && source < copy) {
    selection::WipeObject(*this, std::as_const(ObjectArray)[source]);
    ComputeObject.RemoveObject(source);
  }
  RedoPaste = 1;
  std::memset(SelectedFlags, 0, sizeof SelectedFlags);
  DrawObject.Undo();
  return ClickFlow::Go;
}

// Makes the working copies of the objects inside the window.
TForm_Nembrix::ClickFlow TForm_Nembrix::copyWindowStep(int32_t&, int32_t&) {
  TRACE("TForm_Nembrix::copyWindowStep");
  std::memset(SelectedFlags, 0, sizeof SelectedFlags);
  std::memset(MarkedFlags, 0, sizeof MarkedFlags);
  winoriset = 0;
  selection::WipeRubberRectangle(*this);
  const geometry::Window w = selection::WindowRectangle(*this);
  const int32_t n = inUse(*this);
  int32_t picked = 0;
  for (int32_t i = 0; i < n; ++i) {
    const DrawingObject& o = std::as_const(ObjectArray)[i];
    SelectedFlags[i] = MarkedFlags[i] = copiable(o.Type) && geometry::InWindow(o, w) ? 1 : 0;
    picked += SelectedFlags[i];
  }
  // The working copies must all fit, or none is made.
  if (!roomForRecords(picked, 0)) {
    std::memset(SelectedFlags, 0, size_t(n));
    std::memset(MarkedFlags, 0, size_t(n));
    return ClickFlow::Go;
  }
  askTranslation(*this, TipCopyBasePointObjects);
  ObjectCountBeforeCopy = n;
  for (int32_t i = 0; i < n; ++i)
    if (SelectedFlags[i]) placement::AppendWorkingCopy(*this, i);
  std::memset(SelectedFlags, 0, size_t(n));
  std::memset(SelectedFlags + n, 1, size_t(std::max(objnum - n, 0)));
  return ClickFlow::Go;
}

// Lands the working copies of a window at the clicked point; a move removes
// the picked objects.
TForm_Nembrix::ClickFlow TForm_Nembrix::pasteWindowStep(int32_t&, int32_t&) {
  TRACE("TForm_Nembrix::pasteWindowStep");
  if (!pointGiven(*this)) return ClickFlow::Go;
  beginLanding(*this, TipCopyWindowAfterPaste);
  std::memset(LastEditFlags, 0, sizeof LastEditFlags);
  std::memset(UndoLastEditFlags, 0, sizeof UndoLastEditFlags);
  placement::MoveSelected(*this, LastEditFlags);
  RedoPasteWindow = 0;
  for (int32_t i = 0; i < inUse(*this); ++i) RedoPasteWindow |= LastEditFlags[i];
  if (!DuplicateOn) {
    const int32_t n = inUse(*this);
    for (int32_t i = 0; i < n; ++i) {
      MoveMarks[i] = MarkedFlags[i];
      if (MoveMarks[i]) selection::WipeObject(*this, std::as_const(ObjectArray)[i]);
    }
    ComputeObject.RemoveObjects(MoveMarks);
  }
  std::memset(SelectedFlags, 0, size_t(inUse(*this)));
  std::memset(MarkedFlags, 0, size_t(inUse(*this)));
  DrawObject.Undo();
  fullRepaint();
  return ClickFlow::Go;
}

// Places the merged objects and their rout elements at the clicked point.
TForm_Nembrix::ClickFlow TForm_Nembrix::pasteMergeStep(int32_t&, int32_t&) {
  TRACE("TForm_Nembrix::pasteMergeStep");
  if (!pointGiven(*this)) return ClickFlow::Go;
  beginLanding(*this, TipSelectMenuCommandToo);
  copyseg = mergesel = 0;
  const int32_t dx = TargetPointX - MoveBasePointX, dy = TargetPointY - MoveBasePointY;
  placement::MoveSelected(*this, nullptr);
  int32_t first = 0, end = 0;
  placement::MergedRoutRange(*this, first, end);
  for (int32_t r = first; r < end; ++r) placement::TranslateRout(*this, r, dx, dy);
  if (Form_Text && Form_Text->MultiLetterPending) TextCharacterFilesLoop();
  std::memset(SelectedFlags, 0, size_t(inUse(*this)));
  DrawObject.Undo();
  fullRepaint();
  return ClickFlow::Go;
}
