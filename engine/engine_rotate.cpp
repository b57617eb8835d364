// Rotate and mirror: picking by object or window and the completing click.
#include <cstring>
#include <string>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "commands/Form_InputParameter.h"
#include "engine/placement.h"
#include "engine/selection_window.h"
#include "engine/transform_images.h"
#include "model/ComputeClass.h"
#include "render/DrawSupport.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "texts/MessageSlots.h"

namespace {

using F = TForm_Nembrix;

// Tips of the rotate and mirror steps.
constexpr int TipTypedAngleObject = 52, TipMirrorLineObject = 54, TipTypedAngleWindow = 55;
constexpr int TipMirrorLineWindow = 57, TipRotateWindowNext = 58, TipMirrorWindowNext = 59;
constexpr int TipRotateObjectNext = 60, TipMirrorObjectNext = 61;

const std::string& text(int slot) { return AttributeObject.MessageTable[slot]; }
void tip(F& f, int slot) { f.StaticText4->SetCaption(text(slot)); }

int32_t inUse(const F& f) { return f.objnum < 0 ? 0 : (f.objnum > Capacity ? Capacity : f.objnum); }

bool transformable(int32_t type) { return type >= ObjectType::Spline && type <= ObjectType::Point; }

// After the pick: the angle typed in the box, or the centre and the initial
// direction clicked (the line step then acts as the point picker).
void askRotation(F& f, int typedTipSlot, bool byWindow) {
  if (f.InputRotationOn) {
    tip(f, typedTipSlot);
    TForm_InputParameter& box = *Form_InputParameter;
    std::string label = box.Label1->Caption();
    if (f.LanguageIndex == 0 || f.LanguageIndex == 1) label = byWindow ? "Angle(deg)" : "Angle(deg):";
    if (f.LanguageIndex == 2) label = "Angle(deg)";
    box.AskValues(label, "", "", "", false);
    box.Open();
  } else {
    tip(f, TipRotationOrigin);
    f.pasteseg = 0;
  }
  f.copyseg = f.drawline = f.oriset = 1;
}

// A turned line or arc loses the keep-out depth unless Keep Out is on.
void keptOutFix(const F& f, DrawingObject& o) {
  if (o.Depth <= -1.0 && !f.KeepOutOn) o.Depth = f.DepthOfCut;
}

// The working copies start again from the picked objects, so that the
// rounding of the preview's many small turns does not reach the result.
void freshCopies(F& f) {
  const int32_t n = inUse(f);
  int32_t s = 0, m = 0;
  while (s < n && !SelectedFlags[s]) ++s;
  while (m < n && !MarkedFlags[m]) ++m;
  for (int32_t k = 0; m < n && s + k < n; ++m)
    if (MarkedFlags[m]) ObjectArray[s + k++] = std::as_const(ObjectArray)[m];
}

// Which picked objects a rotation or mirror removes; a copy of the marks,
// since the removal moves the marks themselves.
uint8_t RemoveMarks[Capacity];

// The rotation of the working copies by the typed angle about the clicked
// centre, or by the clicked angle about the centre of the first base click.
void rotate(F& f) {
  const int32_t lx = f.BasePointX, ly = f.BasePointY;
  TCanvas& c = *f.Canvas();
  c.Pen.Width = 1;
  for (int32_t i = 0; i < inUse(f); ++i)
    if (SelectedFlags[i]) selection::WipeObject(f, std::as_const(ObjectArray)[i]);
  freshCopies(f);
  f.mirrorsegsel = 0;
  tip(f, f.winchk ? TipRotateWindowNext : TipRotateObjectNext);
  std::memset(LastEditFlags, 0, sizeof LastEditFlags);
  std::memset(UndoLastEditFlags, 0, sizeof UndoLastEditFlags);

  double theta = f.InputValue1;
  int32_t cx = f.RotationCentreX, cy = f.RotationCentreY;
  if (!f.inputrotenter) {
    theta = placement::CursorAngle(double(f.RotationCentreX) - lx, double(f.RotationCentreY) - ly, 3.14159265359) -
            f.InitialRotationAngle;
    f.InputValue1 = theta;
    cx = f.RotationCentreX = lx;
    cy = f.RotationCentreY = ly;
  }
  for (int32_t i = 0; i < inUse(f); ++i) {
    if (!SelectedFlags[i]) continue;
    f.RedoRotate = 1;
    const bool turned = placement::TurnObject(f, i, cx, cy, theta);
    const int32_t type = std::as_const(ObjectArray)[i].Type;
    if (type == ObjectType::Line || type == ObjectType::Circle) keptOutFix(f, ObjectArray[i]);
    if (turned) LastEditFlags[i] = 1;
  }
  if (!f.DuplicateOn) {
    if (!f.winchk) {
      const int32_t source = f.RotateSourceObject;
      if (source >= 0 && source < inUse(f) && MarkedFlags[source]) {
        selection::WipeObject(f, std::as_const(ObjectArray)[source]);
        ComputeObject.RemoveObject(source);
      }
    } else {
      const int32_t n = inUse(f);
      for (int32_t i = 0; i < n; ++i) {
        RemoveMarks[i] = MarkedFlags[i];
        if (RemoveMarks[i]) selection::WipeObject(f, std::as_const(ObjectArray)[i]);
      }
      ComputeObject.RemoveObjects(RemoveMarks);
    }
  }
  c.Pen.Color = f.pencolorfunc(&f, clBtnFace, 1);
  DrawObject.Marking(f.Marker1X, f.Marker1Y);
  f.Marker1X = -1.0;
}

// The mirror image of every selected object about the clicked line. A line of
// no length, images outside the coordinates a drawing holds, or too many
// images for the table are refused before anything changes, and the pick
// waits for another line. With Duplicate off only the objects whose image was
// made are removed.
bool mirror(F& f) {
  const int32_t li = f.NearestObjectIndex;
  if (li < 0 || li >= inUse(f)) return false;
  const DrawingObject line = std::as_const(ObjectArray)[li];
  if (line.X1 == line.X2 && line.Y1 == line.Y2) {
    Tell(MirrorLineTooShortText, CircleWarningCaption);
    return false;
  }
  const int32_t n = inUse(f);
  if (!f.winchk) {
    std::memset(SelectedFlags, 0, size_t(n));
    if (f.RotateObjectIndex >= 0 && f.RotateObjectIndex < n) SelectedFlags[f.RotateObjectIndex] = 1;
  }
  if (!transform::AllReflectedFit(f, SelectedFlags, line)) {
    transform::SayOutOfRange();
    return false;
  }
  if (!f.roomForRecords(transform::CountTransformable(f, SelectedFlags), 0)) return false;
  f.mirrorsegsel = 0;
  tip(f, f.winchk ? TipMirrorWindowNext : TipMirrorObjectNext);
  std::memset(LastEditFlags, 0, sizeof LastEditFlags);
  std::memset(UndoLastEditFlags, 0, sizeof UndoLastEditFlags);
  std::memset(RemoveMarks, 0, size_t(n));
  for (int32_t i = 0; i < n; ++i)
    if (SelectedFlags[i] && transformable(std::as_const(ObjectArray)[i].Type))
      RemoveMarks[i] = transform::AppendMirrored(f, i, line) ? 1 : 0;
  for (int32_t i = 0; i < n; ++i)
    if (SelectedFlags[i]) selection::WipeObject(f, std::as_const(ObjectArray)[i]);
  if (!f.DuplicateOn) transform::RemoveSources(f, RemoveMarks, n);
  f.Canvas()->Pen.Color = draw::NormalRed();
  return true;
}

}  // namespace

// Picks the object to mirror, or the object to rotate with its working copy.
TForm_Nembrix::ClickFlow TForm_Nembrix::mirrorSegmentStep(int32_t&, int32_t&) {
  TRACE("TForm_Nembrix::mirrorSegmentStep");
  const int32_t i = NearestObjectIndex;
  if (i < 0 || i >= inUse(*this) || !transformable(std::as_const(ObjectArray)[i].Type)) return ClickFlow::Go;
  if (rotateseg) {
    if (!roomForRecords(1, 0)) return ClickFlow::Go;
    askRotation(*this, TipTypedAngleObject, false);
    std::memset(SelectedFlags, 0, sizeof SelectedFlags);
    std::memset(MarkedFlags, 0, sizeof MarkedFlags);
    placement::AppendWorkingCopy(*this, i);
    SelectedFlags[objnum - 1] = 1;
    CopyReferenceX = 0.0;
    RotateSourceObject = i;
    MarkedFlags[i] = 1;
  } else {
    tip(*this, TipMirrorLineObject);
    RotateObjectIndex = i;
  }
  mirrorsegsel = 1;
  return ClickFlow::Go;
}

// Picks the objects inside the window to mirror, or to rotate with their
// working copies.
TForm_Nembrix::ClickFlow TForm_Nembrix::mirrorWindowStep(int32_t&, int32_t&) {
  TRACE("TForm_Nembrix::mirrorWindowStep");
  winoriset = 0;
  const int32_t n = inUse(*this);
  std::memset(SelectedFlags, 0, size_t(n));
  selection::WipeRubberRectangle(*this);
  const geometry::Window w = selection::WindowRectangle(*this);
  int32_t copies = 0;
  for (int32_t i = 0; i < n; ++i) {
    const DrawingObject& o = std::as_const(ObjectArray)[i];
    SelectedFlags[i] = geometry::InWindow(o, w) ? 1 : 0;
    copies += SelectedFlags[i] && transformable(o.Type);
  }
  // The working copies must all fit, or none is made.
  if (rotateseg && !roomForRecords(copies, 0)) {
    std::memset(SelectedFlags, 0, size_t(n));
    return ClickFlow::Go;
  }
  mirrorsegsel = 1;
  if (!rotateseg) {
    tip(*this, TipMirrorLineWindow);
    return ClickFlow::Go;
  }
  askRotation(*this, TipTypedAngleWindow, true);
  std::memcpy(MarkedFlags, SelectedFlags, size_t(n));
  ObjectCountBeforeCopy = n;
  for (int32_t i = 0; i < n; ++i)
    if (SelectedFlags[i] && transformable(std::as_const(ObjectArray)[i].Type) && objnum < Capacity)
      ObjectArray[objnum++] = std::as_const(ObjectArray)[i];
  std::memset(SelectedFlags, 0, size_t(n));
  std::memset(SelectedFlags + n, 1, size_t(objnum - n));
  return ClickFlow::Go;
}

// Completes the rotation, or the mirror about the clicked line.
TForm_Nembrix::ClickFlow TForm_Nembrix::mirrorSupportStep(int32_t&, int32_t&) {
  TRACE("TForm_Nembrix::mirrorSupportStep");
  if (rotateseg) {
    // The click must give the centre (typed angle) or the angle (by mouse).
    if (!RotationCentreTaken) return ClickFlow::Go;
    rotate(*this);
  } else if (!mirror(*this)) {
    return ClickFlow::Go;
  }
  inputrotenter = drawline = oriset = copyseg = pasteseg = pt2set = 0;
  std::memset(SelectedFlags, 0, size_t(inUse(*this)));
  std::memset(MarkedFlags, 0, size_t(inUse(*this)));
  RotateObjectIndex = -1;
  DrawObject.Undo();
  fullRepaint();
  return ClickFlow::Go;
}
