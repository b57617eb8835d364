// The Line Parameters window: Continue either arms Draw > Line for the mouse
// or creates the typed line at once, after its range test.
#include "commands/Form_LineParameters.h"

#include <cmath>

#include "app/Nembrix1.h"
#include "commands/draw_windows.h"
#include "engine/new_object.h"
#include "model/core/Trace.h"
#include "texts/MessageSlots.h"

// Set by the constructor to the window being built; every method of the attribute class reaches
// the edits through this pointer, so none of them may run before the window exists.
TForm_LineParameters* Form_LineParameters = nullptr;
LineParametersAttributeClass LineParametersAttribute;

namespace {
// Turns the typed degrees into radians for std::cos and std::sin in Continue; for example 180
// degrees becomes kPi radians.
constexpr double kPi = 3.14159265359;
}  // namespace

TForm_LineParameters::TForm_LineParameters() {
  // Set first, so the attribute class can reach the controls from any handler that runs while the
  // window is still being built.
  Form_LineParameters = this;
  SetClientWidth(360);
  SetClientHeight(316);
  // With KeyPreview on, the window's OnKeyDown sees a key before the focused edit does, so Enter
  // and Escape work from any box.
  KeyPreview = true;
  createControls();
  SetCaptions();
  OnKeyDown = [this](TObject* s, int& k, TShiftState sh) { EnterKeyPress(s, k, sh); };
  OnClose = [this](TObject* s, TCloseAction& a) { CloseWindowClicked(s, a); };
  OnShow = [this](TObject* s) { openedEvent(s); };
  drawwindow::LoadIcon(*this);
  // Two Points is the starting mode; UseMouseOn starts at 0, so both entry groups keep whatever
  // state createControls gave them.
  RadioButton1->SetChecked(true);
}

void TForm_LineParameters::createControls() {
  auto label = [this](int left, int top, int width) { return drawwindow::NewLabel(*this, left, top, width); };
  auto edit = [this](int left, int top) { return drawwindow::NewEdit(*this, left, top); };
  RadioButton1 = new TRadioButton(this);
  RadioButton1->SetBounds(16, 12, 320, 20);
  RadioButton1->OnClick = [this](TObject* s) { RadioButton1Click(s); };
  Lbl_X = label(112, 36, 96);
  Lbl_Y = label(224, 36, 96);
  Lbl_Point1 = label(32, 60, 72);
  Edit_X1 = edit(112, 58);
  Edit_Y1 = edit(224, 58);
  Lbl_Point2 = label(32, 90, 72);
  Edit_X2 = edit(112, 88);
  Edit_Y2 = edit(224, 88);

  RadioButton2 = new TRadioButton(this);
  RadioButton2->SetBounds(16, 124, 320, 20);
  RadioButton2->OnClick = [this](TObject* s) { RadioButton2Click(s); };
  Label1 = label(112, 148, 96);
  Label2 = label(224, 148, 96);
  Label3 = label(32, 172, 72);
  Edit_X = edit(112, 170);
  Edit_Y = edit(224, 170);
  Lbl_Angle = label(32, 202, 80);
  Edit_Angle = edit(112, 200);
  Label4 = label(32, 232, 80);
  Edit_Length = edit(112, 230);

  ChkBox_UseMouse = new TCheckBox(this);
  ChkBox_UseMouse->SetBounds(16, 276, 120, 20);
  ChkBox_UseMouse->OnClick = [this](TObject* s) { ChkBox_UseMouse_clickEvent(s); };
  Butn_Continue = new TButton(this);
  Butn_Continue->SetBounds(248, 272, 96, 28);
  Butn_Continue->OnClick = [this](TObject* s) { Butn_Continue_clickEvent(s); };
}

void TForm_LineParameters::SetCaptions() {
  const bool metric = Converter.MetricUnits != 0;
  const std::string unit = metric ? "(cm)" : "(in)";
  SetCaption("Line Parameters");
  RadioButton1->SetCaption("2 Points");
  RadioButton2->SetCaption("1st Point + Angle, Length");
  for (TLabel* l : {Lbl_X, Label1}) l->SetCaption("X" + unit + ":");
  for (TLabel* l : {Lbl_Y, Label2}) l->SetCaption("Y" + unit + ":");
  Lbl_Point1->SetCaption("Point 1");
  Lbl_Point2->SetCaption("Point 2");
  Label3->SetCaption("Point 1");
  Label4->SetCaption("Length" + unit);
  Lbl_Angle->SetCaption("Angle(deg)");
  ChkBox_UseMouse->SetCaption("Use Mouse");
  Butn_Continue->SetCaption("Continue");
}

// Each opening from the Draw menu shows empty boxes; the mode and the Use
// Mouse tick stay from the last use.
void TForm_LineParameters::openedEvent(TObject*) {
  for (TEdit* e : {Edit_X1, Edit_Y1, Edit_X2, Edit_Y2, Edit_X, Edit_Y, Edit_Angle, Edit_Length}) e->SetText("");
}

void TForm_LineParameters::ChkBox_UseMouse_clickEvent(TObject*) {
  TRACE("TForm_LineParameters::ChkBox_UseMouse_clickEvent");
  LineParametersAttributeClass& a = LineParametersAttribute;
  // UseMouseOn is flipped here rather than read from the tick, so the two agree only while every
  // click on the box comes through this handler.
  if (UseMouseOn == 0) {
    UseMouseOn = 1;
    a.TwoPointsEntryInactive();
    a.OnePointEntryInactive();
    RadioButton1->SetChecked(true);
    RadioButton2->SetChecked(false);
    // While Use Mouse is on, the mode is held at 2 Points and the other mode cannot be chosen.
    RadioButton2->SetEnabled(false);
  } else {
    UseMouseOn = 0;
    // When the mouse is turned off, only the group of the checked mode is made usable again.
    if (RadioButton1->Checked())
      a.TwoPointsEntryActive();
    else
      a.OnePointEntryActive();
    RadioButton2->SetEnabled(true);
  }
}

void TForm_LineParameters::RadioButton1Click(TObject*) {
  // In mouse mode a radio click changes no group, so both groups stay disabled.
  if (UseMouseOn) return;
  LineParametersAttribute.TwoPointsEntryActive();
  LineParametersAttribute.OnePointEntryInactive();
}

void TForm_LineParameters::RadioButton2Click(TObject*) {
  if (UseMouseOn) return;
  LineParametersAttribute.OnePointEntryActive();
  LineParametersAttribute.TwoPointsEntryInactive();
}

void TForm_LineParameters::Butn_Continue_clickEvent(TObject*) { Butn_Continue_clickEventfunc(); }

void TForm_LineParameters::Butn_Continue_clickEventfunc() {
  TRACE("TForm_LineParameters::Butn_Continue_clickEventfunc");
  // The window is left before the entry is read, so an entry that is refused shows its warning
  // with the window already closed.
  drawwindow::BackToMainWindow(*this, false);
  if (UseMouseOn) {
    drawwindow::ArmForMouse(&CommandFields::drawline, TipLineFirstPoint);
    return;
  }
  const bool twoPoints = RadioButton1->Checked();
  UserEntry e;
  bool invalid;
  if (twoPoints) {
    // The result is true when the entry is refused. The two ends go straight into x1, y1, x2 and
    // y2.
    invalid = LineParametersAttribute.GetTwoPointsData(e);
  } else {
    invalid = LineParametersAttribute.GetOnePointData(e);
    if (!invalid) {
      // The angle is kept in the start-angle field and the length in the radius.
      e.x2 = std::cos(e.startAngle * kPi / 180.0) * e.radius + e.x1;
      e.y2 = std::sin(e.startAngle * kPi / 180.0) * e.radius + e.y1;
    }
  }
  // Both ends must lie inside the work area. The warning is chosen by the mode, not by which test
  // failed.
  if (invalid || !drawwindow::InsideWorkArea(e.x1, e.y1) || !drawwindow::InsideWorkArea(e.x2, e.y2)) {
    if (twoPoints)
      drawwindow::WarnInvalid(TwoPointsEntryInvalid, TwoPointsEntryCaption);
    else
      drawwindow::WarnInvalid(AngleLengthEntryInvalid, AngleLengthEntryCaption);
    return;
  }
  e.type = ObjectType::Line;
  Converter.UserToMachine(e);
  // Starting from BlankRecord gives every field it does not set a blank value. Only the four ends
  // are copied from MachineScratchRecord after the conversion, and GiveNewObjectAttributes then
  // fills the rest from the main window.
  DrawingObject o = BlankRecord;
  o.X1 = MachineScratchRecord.X1;
  o.Y1 = MachineScratchRecord.Y1;
  o.X2 = MachineScratchRecord.X2;
  o.Y2 = MachineScratchRecord.Y2;
  GiveNewObjectAttributes(*Form_Nembrix, o, ObjectType::Line);
  drawwindow::AppendObject(o);
}

void TForm_LineParameters::EnterKeyPress(TObject*, int& key, TShiftState) {
  // Key 13 is Enter and key 27 is Escape. Setting the key to 0 keeps it from being handled any
  // further.
  if (key == 13) {
    key = 0;
    Butn_Continue_clickEventfunc();
  } else if (key == 27) {
    key = 0;
    drawwindow::BackToMainWindow(*this, false);
  }
}

// Closing by the title bar also hands control back to the main window.
void TForm_LineParameters::CloseWindowClicked(TObject*, TCloseAction&) {
  drawwindow::BackToMainWindow(*this, false);
}

// ---------------------------------------------------------------- attribute class

void LineParametersAttributeClass::TwoPointsEntryActive() {
  TForm_LineParameters& w = *Form_LineParameters;
  drawwindow::SetGroup(w, {w.Edit_X1, w.Edit_Y1, w.Edit_X2, w.Edit_Y2}, true);
}

void LineParametersAttributeClass::TwoPointsEntryInactive() {
  TForm_LineParameters& w = *Form_LineParameters;
  drawwindow::SetGroup(w, {w.Edit_X1, w.Edit_Y1, w.Edit_X2, w.Edit_Y2}, false);
}

void LineParametersAttributeClass::OnePointEntryActive() {
  TForm_LineParameters& w = *Form_LineParameters;
  drawwindow::SetGroup(w, {w.Edit_X, w.Edit_Y, w.Edit_Angle, w.Edit_Length}, true);
}

void LineParametersAttributeClass::OnePointEntryInactive() {
  TForm_LineParameters& w = *Form_LineParameters;
  drawwindow::SetGroup(w, {w.Edit_X, w.Edit_Y, w.Edit_Angle, w.Edit_Length}, false);
}


bool LineParametersAttributeClass::GetTwoPointsData(UserEntry& e) {
  TForm_LineParameters& w = *Form_LineParameters;
  e.type = ObjectType::Line;
  // ReadBoxes reports success, so its result is inverted into the "invalid" result that the header
  // describes.
  return !drawwindow::ReadBoxes({{w.Edit_X1, &e.x1}, {w.Edit_Y1, &e.y1}, {w.Edit_X2, &e.x2}, {w.Edit_Y2, &e.y2}}, ScratchText);
}

bool LineParametersAttributeClass::GetOnePointData(UserEntry& e) {
  TForm_LineParameters& w = *Form_LineParameters;
  e.type = ObjectType::Line;
  const bool read = drawwindow::ReadBoxes(
      {{w.Edit_X, &e.x1}, {w.Edit_Y, &e.y1}, {w.Edit_Angle, &e.startAngle}, {w.Edit_Length, &e.radius}}, ScratchText);
  // Both ends of the range, -360 and 360, are accepted. The length is not range-tested here; only
  // the work-area test in Continue limits it.
  return !read || e.startAngle < -360.0 || e.startAngle > 360.0;
}
