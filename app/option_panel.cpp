// The option panel as a view of the main window's flags: every timer tick brings
// its check boxes and pictures in line with the flags, running none of their handlers.
#include "app/Nembrix1.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"

namespace {
// Indices into the pictures loaded at start-up.
enum Picture {
  kInpNum, kInpRotLine, kInpTrans, kSelWin, kSelSeg, kDupliOn, kDupliOff,
  kParaHori3Pts, kParaVerti3Pts, kParaHori2PtsTang, kParaVerti2PtsTang
};

// Ticks or unticks a box with its click handler held back; a box that already
// shows the flag is left alone.
void setQuietly(TCheckBox* box, bool on) {
  if (!box || box->Checked() == on) return;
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

// What the panel was last set to show, with the counts of box and picture
// changes as they stood then: while the flags ask for the same and no box or
// picture changed since, the panel still shows it and the tick leaves it be.
struct PanelView {
  bool boxes[11];
  int pictures[4];  // -1: no picture
  uint64_t toggles, pictureChanges;
  bool operator==(const PanelView&) const = default;
};
PanelView shownView{};
bool viewShown = false;
}  // namespace

void NembrixAttributeClass::UpdateProperties() {
  TRACE("NembrixAttributeClass::UpdateProperties");
  TForm_Nembrix& m = *Form_Nembrix;
  TCheckBox* const boxes[11] = {m.Rotation, m.Translation, m.Nearest, m.Center,       m.Grid,        m.MidPoint,
                                m.EndPoint, m.Vertex,      m.Tangent, m.Point,        m.Intersection};
  TImage* const images[4] = {m.Image1, m.Image3, m.Image4, m.Image5};
  PanelView view{{m.InputRotationOn != 0, m.InputTranslationOn != 0, m.snapnearest != 0, m.snapcenter != 0,
                  m.snapgrid != 0, m.snapmidpoint != 0, m.snapendpoint != 0, m.snapvertex != 0, m.snaptangent != 0,
                  m.snappoint != 0, m.snapintersection != 0},
                 {inputPicture(m), m.winchk ? kSelWin : kSelSeg, m.DuplicateOn ? kDupliOn : kDupliOff,
                  m.drawspline ? parabolaPicture(m) : -1},
                 TCheckBox::Toggles(),
                 TImage::PictureChanges()};
  if (viewShown && view == shownView) return;
  for (int i = 0; i < 11; ++i) setQuietly(boxes[i], view.boxes[i]);
  for (int i = 0; i < 4; ++i) {
    if (view.pictures[i] >= 0)
      show(images[i], view.pictures[i]);
    else if (images[i])
      images[i]->ClearPicture();
  }
  view.toggles = TCheckBox::Toggles();
  view.pictureChanges = TImage::PictureChanges();
  shownView = view;
  viewShown = true;
}
