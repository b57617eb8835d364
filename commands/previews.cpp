// Live previews of merge, copy and rotate placement as the cursor moves: the
// moving objects are wiped and changed in place; the mouse-move handler draws
// the drawing again right after.
#include "app/Nembrix1.h"
#include "engine/placement.h"
#include "engine/selection_window.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "model/core/convcl.h"

namespace {

// The cursor in machine units becomes the target point.
void cursorToTarget(TForm_Nembrix& f, int32_t X, int32_t Y) {
  const double bx = (X + f.ScrollX) / f.ZoomFactor + f.ViewOriginX;
  const double by = (Y + f.ScrollY) / f.ZoomFactor + f.ViewOriginY;
  f.TargetPointX = Converter.PixToMachDbl(bx);
  f.TargetPointY = Converter.PixToMachDbl(by);
}

// The merged objects wiped with the pen they are drawn with: a routed object
// with Show Rout on at its rout width, the routing arrows first.
void wipeMerged(TForm_Nembrix& f) {
  TCanvas& c = *f.Canvas();
  if (f.ShowRoutArrow) {
    c.Pen.Color = f.pencolorfunc(&f, clBtnFace, 1);
    DrawObject.DrawRoutingArrow(0);
  }
  for (int32_t i = 0; i < f.objnum && i < Capacity; ++i) {
    const DrawingObject& o = std::as_const(ObjectArray)[i];
    const draw::TraceWidths widths = draw::ScreenTraceWidths(o);
    f.DrawPenWidth = widths.unzoomed;
    const int32_t width = InRoutFlags[i] && f.ShowRout ? widths.zoomed : 1;
    if (width >= 1) c.Pen.Width = width;
    if (SelectedFlags[i]) selection::WipeObject(f, o);
  }
  c.Pen.Width = 1;
}

}  // namespace

// The merged objects and their rout elements follow the cursor.
void TForm_Nembrix::MveMergeObjfunc(int32_t X, int32_t Y) {
  cursorToTarget(*this, X, Y);
  const int32_t dx = TargetPointX - MoveBasePointX, dy = TargetPointY - MoveBasePointY;
  int32_t first = 0, end = 0;
  placement::MergedRoutRange(*this, first, end);
  wipeMerged(*this);
  placement::TranslateSelected(*this, nullptr);
  for (int32_t r = first; r < end; ++r) placement::TranslateRout(*this, r, dx, dy);
}

// The working copies of a copy or move follow the cursor.
void TForm_Nembrix::MveCopyObjfunc(int32_t X, int32_t Y) {
  cursorToTarget(*this, X, Y);
  placement::MoveSelected(*this, nullptr);
}

// The working copies of a rotation turn about the centre by the change of the
// cursor's angle since the last step.
void TForm_Nembrix::MveRotateObjfunc(int32_t X, int32_t Y) {
  cursorToTarget(*this, X, Y);
  placement::WipeSelected(*this);
  const double angle = placement::CursorAngle(double(TargetPointX) - BasePointX, double(TargetPointY) - BasePointY,
                                              3.141592653589793);
  const double turn = angle - CopyReferenceX;
  bool turned = false;
  for (int32_t i = 0; i < objnum && i < Capacity; ++i) {
    if (!SelectedFlags[i]) continue;
    const int32_t type = std::as_const(ObjectArray)[i].Type;
    if (type != ObjectType::Point && type != ObjectType::Line && type != ObjectType::Circle &&
        type != ObjectType::Spline && type != ObjectType::RotatedSpline)
      continue;
    placement::TurnObject(*this, i, BasePointX, BasePointY, turn);
    turned = true;
  }
  CopyReferenceX = turned ? angle : 0.0;
}
