// The option panel as a view of the main window's flags: every timer tick sets
// its check boxes and pictures from the flags, running none of its handlers.
#include "app/Nembrix1.h"
#include "model/NembrixAttributeClass.h"
#include "model/Trace.h"

namespace {
// Indices into the pictures loaded at start-up.
enum Picture {
  kInpNum, kInpRotLine, kInpTrans, kSelWin, kSelSeg, kDupliOn, kDupliOff,
  kParaHori3Pts, kParaVerti3Pts, kParaHori2PtsTang, kParaVerti2PtsTang
};

// Ticks or unticks a box with its click handler held back.
void setQuietly(TCheckBox* box, bool on) {
  if (!box) return;
  TNotifyEvent held = std::move(box->OnClick);
  box->OnClick = nullptr;
  box->SetChecked(on);
  box->OnClick = std::move(held);
}

void show(TImage* image, int picture) {
  if (image) image->SetPicture(Form_Nembrix->PictureBitmaps[picture]);
}

int inputPicture(const TForm_Nembrix& m) {
  if (m.rotateseg) return m.InputRotationOn ? kInpNum : kInpRotLine;
  return m.InputTranslationOn ? kInpNum : kInpTrans;
}

int parabolaPicture(const TForm_Nembrix& m) {
  if (m.TwoPointsTangentOn) return m.HorizontalParabola ? kParaHori2PtsTang : kParaVerti2PtsTang;
  return m.HorizontalParabola ? kParaHori3Pts : kParaVerti3Pts;
}
}  // namespace

void NembrixAttributeClass::UpdateProperties() {
  TRACE("NembrixAttributeClass::UpdateProperties");
  TForm_Nembrix& m = *Form_Nembrix;
  setQuietly(m.Rotation, m.InputRotationOn);
  setQuietly(m.Translation, m.InputTranslationOn);
  show(m.Image1, inputPicture(m));
  const std::pair<TCheckBox*, byte> snaps[9] = {
      {m.Nearest, m.snapnearest}, {m.Center, m.snapcenter},   {m.Grid, m.snapgrid},
      {m.MidPoint, m.snapmidpoint}, {m.EndPoint, m.snapendpoint}, {m.Vertex, m.snapvertex},
      {m.Tangent, m.snaptangent}, {m.Point, m.snappoint},     {m.Intersection, m.snapintersection}};
  for (const auto& [box, flag] : snaps) setQuietly(box, flag != 0);
  show(m.Image3, m.winchk ? kSelWin : kSelSeg);
  show(m.Image4, m.DuplicateOn ? kDupliOn : kDupliOff);
  if (m.drawspline)
    show(m.Image5, parabolaPicture(m));
  else if (m.Image5)
    m.Image5->ClearPicture();
}
