// Live previews of merge, copy and rotate placement as the cursor moves: the
// moving objects are wiped and changed in place; the mouse-move handler draws
// the drawing again right after.
#include "app/Nembrix1.h"
#include "engine/placement.h"
#include "model/convcl.h"

namespace {

// The cursor in machine units becomes the target point.
void cursorToTarget(TForm_Nembrix& f, int32_t X, int32_t Y) {
  const double bx = (X + f.ScrollX) / f.ZoomFactor + f.ViewOriginX;
  const double by = (Y + f.ScrollY) / f.ZoomFactor + f.ViewOriginY;
  f.TargetPointX = Converter.PixToMachDbl(bx);
  f.TargetPointY = Converter.PixToMachDbl(by);
}

}  // namespace

// The merged objects and their rout elements follow the cursor.
void TForm_Nembrix::MveMergeObjfunc(int32_t X, int32_t Y) {
  cursorToTarget(*this, X, Y);
  const int32_t dx = TargetPointX - MoveBasePointX, dy = TargetPointY - MoveBasePointY;
  int32_t first = 0, end = 0;
  placement::MergedRoutRange(*this, first, end);
  placement::MoveSelected(*this, nullptr);
  for (int32_t r = first; r < end; ++r) placement::TranslateRout(*this, r, dx, dy);
}

// The working copies of a copy or move follow the cursor.
void TForm_Nembrix::MveCopyObjfunc(int32_t X, int32_t Y) {
  cursorToTarget(*this, X, Y);
  placement::MoveSelected(*this, nullptr);
}

void TForm_Nembrix::MveRotateObjfunc(int32_t, int32_t) {}
