// The shared behaviour of the numeric windows of the Draw menu.
#include "commands/draw_windows.h"

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "engine/core/click_states.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "model/NembrixAttributeClass.h"

namespace drawwindow {

void LoadIcon(TForm& window) {
  // Without the main window or an install folder there is no icon to load; the icon file is
  // nxlogo.ico directly inside the install folder.
  if (!Form_Nembrix || Form_Nembrix->InstallFolder.empty()) return;
  TIcon icon;
  if (icon.LoadFromFile(Form_Nembrix->InstallFolder + "/nxlogo.ico")) window.SetIcon(icon);
}

// The window owns each new control; labels are always 20 pixels high and edit boxes 96 by 24.
TLabel* NewLabel(TForm& window, int left, int top, int width) {
  TLabel* l = new TLabel(&window);
  l->SetBounds(left, top, width, 20);
  return l;
}

TEdit* NewEdit(TForm& window, int left, int top) {
  TEdit* e = new TEdit(&window);
  e->SetBounds(left, top, 96, 24);
  return e;
}

void SetGroup(TForm& window, std::initializer_list<TEdit*> group, bool on) {
  for (TEdit* box : group) {
    box->SetEnabled(on);
    box->SetColor(on ? clWindow : clInactiveCaption);
  }
  // Only switching on moves the focus, to the group's first box; an empty group leaves the focus
  // alone.
  if (on && group.size() > 0) window.SetActiveControl(*group.begin());
}

bool ReadNumber(const TEdit* box, double& value) { return vcl::TryStrToFloat(box->Text(), value); }

bool ReadBoxes(std::initializer_list<std::pair<TEdit*, double*>> boxes, std::string& scratch) {
  for (const auto& [box, field] : boxes) {
    // The text is copied before reading, so after a false return `scratch` holds the text of the
    // box that failed.
    scratch = box->Text();
    if (!ReadNumber(box, *field)) return false;
  }
  return true;
}

bool InsideWorkArea(double x, double y) {
  const TForm_Nembrix& f = *Form_Nembrix;
  // Edges count as inside: x equal to WorkWidth passes.
  return x >= 0.0 && x <= f.WorkWidth && y >= 0.0 && y <= f.WorkHeight;
}

bool ReadThreePointsInWorkArea(TEdit* x1, TEdit* y1, TEdit* x2, TEdit* y2, TEdit* x3, TEdit* y3, ThreePoints& p,
                               std::string& scratch) {
  // The && order reads all six boxes before any work-area test; on a failure `p` keeps whatever
  // was read up to that point.
  return ReadBoxes({{x1, &p.x1}, {y1, &p.y1}, {x2, &p.x2}, {y2, &p.y2}, {x3, &p.x3}, {y3, &p.y3}}, scratch) &&
         InsideWorkArea(p.x1, p.y1) && InsideWorkArea(p.x2, p.y2) && InsideWorkArea(p.x3, p.y3);
}

void BackToMainWindow(TForm& window, bool focus) {
  window.Hide();
  Form_Nembrix->SetEnabled(true);
  Form_Nembrix->BringToFront();
  if (focus) Form_Nembrix->SetFocus();
}

void ArmForMouse(byte CommandFields::*command, int tipSlot) {
  TForm_Nembrix& f = *Form_Nembrix;
  // Every command byte is zeroed first, so only `command` is left armed.
  for (auto flag : kCommandBytes) f.*flag = 0;
  f.*command = 1;
  // The step bytes are cleared so the next click starts the command at its first step.
  f.oriset = f.pt2set = f.winoriset = f.copysegsel = f.pasteseg = f.breaksegsel = f.mirrorsegsel = 0;
  f.StaticText4->SetCaption(AttributeObject.MessageTable[tipSlot]);
}

void BackFromWizardWindow(TForm& window) {
  AskFocusBack();
  BackToMainWindow(window, true);
}

void WizardWindowClosed() {
  if (Form_Nembrix) Form_Nembrix->SetEnabled(true);
  AskFocusBack();
}

void WarnInvalid(int textSlot, int captionSlot) {
  Tell(textSlot, captionSlot);
}

void AppendObject(const DrawingObject& o) {
  TForm_Nembrix& f = *Form_Nembrix;
  // Without room for one record, nothing is stored, drawn or snapshotted.
  if (!f.roomForRecords(1, 0)) return;
  ObjectArray[f.objnum] = o;
  f.objnum += 1;
  f.Canvas()->Pen.Color = draw::NormalRed();
  switch (o.Type) {
    case ObjectType::Point: DrawObject.Point(o); break;
    case ObjectType::Line: DrawObject.Line(o); break;
    case ObjectType::Circle: DrawObject.Circle(o); break;
    // Any type other than point, line or circle is drawn as a spline.
    default: DrawObject.Spline(o); break;
  }
  // The undo snapshot is taken after the object is stored and drawn.
  DrawObject.Undo();
}

}  // namespace drawwindow
