// The Circle Parameters window: Continue either arms the arc or circle command
// for the mouse or creates the typed arc at once, after its range test.
#include "commands/Form_CircleParameters.h"

#include <cmath>
#include <utility>

#include "app/Nembrix1.h"
#include "commands/draw_windows.h"
#include "engine/new_object.h"
#include "model/DrawObjectClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "texts/MessageSlots.h"

TForm_CircleParameters* Form_CircleParameters = nullptr;
// The one attribute object: each of its methods reaches the controls through
// Form_CircleParameters, so none may run before the constructor has set that pointer.
CircleParametersAttributeClass CircleParametersAttribute;

namespace {
// Turns the typed begin and end angles from degrees into radians for std::cos and std::sin.
constexpr double kPi = 3.14159265359;
}  // namespace

TForm_CircleParameters::TForm_CircleParameters() {
  Form_CircleParameters = this;
  SetClientWidth(360);
  SetClientHeight(400);
  KeyPreview = true;
  createControls();
  SetCaptions();
  // KeyPreview, set above, lets the window see Enter and Esc before the focused edit does, so both
  // keys work from inside any box.
  OnKeyDown = [this](TObject* s, int& k, TShiftState sh) { EnterKeyPress(s, k, sh); };
  OnClose = [this](TObject* s, TCloseAction& a) { CloseWindowClicked(s, a); };
  OnShow = [this](TObject* s) { openedEvent(s); };
  drawwindow::LoadIcon(*this);
  // The window starts in "3 Points" mode, matching the starting value of ThreePointsOn, so the
  // centre group is greyed from the outset.
  RadBut_3Points->SetChecked(true);
  CircleParametersAttribute.CenterPointPlusRadiusEntryInactive();
}

void TForm_CircleParameters::createControls() {
  auto label = [this](int left, int top, int width) { return drawwindow::NewLabel(*this, left, top, width); };
  auto edit = [this](int left, int top) { return drawwindow::NewEdit(*this, left, top); };
  RadBut_3Points = new TRadioButton(this);
  RadBut_3Points->SetBounds(16, 12, 320, 20);
  RadBut_3Points->OnClick = [this](TObject* s) { RadBut_3Points_clickEvent(s); };
  Lbl_X = label(112, 36, 96);
  Lbl_Y = label(224, 36, 96);
  Lbl_Point1 = label(32, 60, 72);
  Edit_X1 = edit(112, 58);
  Edit_Y1 = edit(224, 58);
  Lbl_Point2 = label(32, 90, 72);
  Edit_X2 = edit(112, 88);
  Edit_Y2 = edit(224, 88);
  Lbl_Point3 = label(32, 120, 72);
  Edit_X3 = edit(112, 118);
  Edit_Y3 = edit(224, 118);

  RadBut_CenterPointRadius = new TRadioButton(this);
  RadBut_CenterPointRadius->SetBounds(16, 156, 320, 20);
  RadBut_CenterPointRadius->OnClick = [this](TObject* s) { RadBut_CenterPointRadius_clickEvent(s); };
  Lbl2_X = label(112, 180, 96);
  Lbl2_Y = label(224, 180, 96);
  Lbl_Center = label(32, 204, 72);
  Edit_XCenter = edit(112, 202);
  Edit_YCenter = edit(224, 202);
  Lbl_Radius = label(16, 236, 92);
  Edit_Radius = edit(112, 234);
  Lbl_Angle = label(16, 268, 92);
  Lbl_Begin = label(32, 292, 72);
  Edit_BeginAngle = edit(112, 290);
  Lbl_End = label(32, 322, 72);
  Edit_EndAngle = edit(112, 320);

  ChkBox_UseMouse = new TCheckBox(this);
  ChkBox_UseMouse->SetBounds(16, 362, 120, 20);
  ChkBox_UseMouse->OnClick = [this](TObject* s) { ChkBox_UseMouse_clickEvent(s); };
  Butn_Continue = new TButton(this);
  Butn_Continue->SetBounds(248, 358, 96, 28);
  Butn_Continue->OnClick = [this](TObject* s) { Butn_Continue_clickEvent(s); };
}

void TForm_CircleParameters::SetCaptions() {
  // The unit is read each time this runs, so calling it again after a unit switch rewrites every
  // unit label.
  const bool metric = Converter.MetricUnits != 0;
  const std::string unit = metric ? "(cm)" : "(in)";
  SetCaption("Circle Parameters");
  RadBut_3Points->SetCaption("3 Points");
  RadBut_CenterPointRadius->SetCaption("Center Point + Radius");
  // Both X labels get the same wording; in metric units they read "X(cm):".
  for (TLabel* l : {Lbl_X, Lbl2_X}) l->SetCaption("X" + unit + ":");
  for (TLabel* l : {Lbl_Y, Lbl2_Y}) l->SetCaption("Y" + unit + ":");
  Lbl_Point1->SetCaption("Point 1");
  Lbl_Point2->SetCaption("Point 2");
  Lbl_Point3->SetCaption("Point 3");
  Lbl_Center->SetCaption("Center");
  Lbl_Radius->SetCaption("Radius" + unit);
  Lbl_Angle->SetCaption("Angle(deg)");
  Lbl_Begin->SetCaption("Begin :");
  Lbl_End->SetCaption("End :");
  ChkBox_UseMouse->SetCaption("Use Mouse");
  Butn_Continue->SetCaption("Continue");
}

// Each opening from the Draw menu shows empty boxes; the mode and the Use
// Mouse tick stay from the last use.
void TForm_CircleParameters::openedEvent(TObject*) {
  // Only the boxes are cleared; ThreePointsOn and UseMouseOn are left untouched.
  for (TEdit* e : {Edit_X1, Edit_Y1, Edit_X2, Edit_Y2, Edit_X3, Edit_Y3, Edit_XCenter, Edit_YCenter, Edit_Radius,
                   Edit_BeginAngle, Edit_EndAngle})
    e->SetText("");
}

// The group of the selected mode on and the other off; both off while Use
// Mouse is ticked.
void TForm_CircleParameters::switchGroups() {
  CircleParametersAttributeClass& a = CircleParametersAttribute;
  // Use Mouse takes precedence over the selected mode: while it is ticked, both groups are greyed
  // whatever radio button is on.
  if (UseMouseOn) {
    a.ThreePointsEntryInactive();
    a.CenterPointPlusRadiusEntryInactive();
  } else if (ThreePointsOn) {
    a.CenterPointPlusRadiusEntryInactive();
    a.ThreePointsEntryActive();
  } else {
    a.ThreePointsEntryInactive();
    a.CenterPointPlusRadiusEntryActive();
  }
}

void TForm_CircleParameters::RadBut_3Points_clickEvent(TObject*) {
  ThreePointsOn = 1;
  switchGroups();
}

void TForm_CircleParameters::RadBut_CenterPointRadius_clickEvent(TObject*) {
  ThreePointsOn = 0;
  switchGroups();
}

// Ticking Use Mouse arms nothing yet: the command is armed by Continue, so a
// window closed with Esc leaves the drawing as it was.
void TForm_CircleParameters::ChkBox_UseMouse_clickEvent(TObject*) {
  TRACE("TForm_CircleParameters::ChkBox_UseMouse_clickEvent");
  // The flag is flipped on each click rather than read from the box, so flag and tick agree only
  // while every change of the tick passes through this handler.
  UseMouseOn = UseMouseOn ? 0 : 1;
  switchGroups();
}

void TForm_CircleParameters::Butn_Continue_clickEvent(TObject*) { Butn_Continue_clickEventfunc(); }

void TForm_CircleParameters::Butn_Continue_clickEventfunc() {
  TRACE("TForm_CircleParameters::Butn_Continue_clickEventfunc");
  // The main window is given back before arming or creating anything, on every path through this
  // method.
  drawwindow::BackToMainWindow(*this, false);
  if (UseMouseOn) {
    // With the mouse, "3 Points" arms the arc command and the centre mode arms the circle command;
    // nothing typed is read.
    if (ThreePointsOn)
      drawwindow::ArmForMouse(&CommandFields::drawarc, TipArcFirstPointArmed);
    else
      drawwindow::ArmForMouse(&CommandFields::drawcircle, TipCircleCentreArmed);
    return;
  }
  if (ThreePointsOn) {
    // GetThreePointsData does its own reading, warning and creating, so nothing further happens
    // here.
    CircleParametersAttribute.GetThreePointsData();
    return;
  }
  UserEntry e;
  bool invalid = CircleParametersAttribute.GetCenterPointPlusRadiusData(e);
  // Begin is made the smaller angle: typed 90 and 0 become an arc from 0 to 90 degrees.
  if (e.startAngle > e.endAngle) std::swap(e.startAngle, e.endAngle);
  if (!invalid) {
    // End points on the circle: centre (10, 5), radius 2, angles 0 and 90 give point 1 at (12, 5)
    // and point 2 at about (10, 7).
    e.x1 = e.x3 + e.radius * std::cos(e.startAngle * kPi / 180.0);
    e.y1 = e.y3 + e.radius * std::sin(e.startAngle * kPi / 180.0);
    e.x2 = e.x3 + e.radius * std::cos(e.endAngle * kPi / 180.0);
    e.y2 = e.y3 + e.radius * std::sin(e.endAngle * kPi / 180.0);
  }
  // The two end points and the centre must each lie in the work area; if any fails, or the entry
  // was invalid, the warning shows and nothing is created.
  if (invalid || !drawwindow::InsideWorkArea(e.x1, e.y1) || !drawwindow::InsideWorkArea(e.x2, e.y2) ||
      !drawwindow::InsideWorkArea(e.x3, e.y3)) {
    drawwindow::WarnInvalid(CircleCentreEntryInvalid, CircleCentreEntryCaption);
    return;
  }
  e.type = ObjectType::Circle;
  // The user values are turned into machine units, and the converted values are then read back
  // from MachineScratchRecord.
  Converter.UserToMachine(e);
  const DrawingObject& m = MachineScratchRecord;
  // The new object starts from BlankRecord, so only the geometry is copied across and every other
  // field keeps its blank value.
  DrawingObject o = BlankRecord;
  o.X1 = m.X1, o.Y1 = m.Y1, o.X2 = m.X2, o.Y2 = m.Y2, o.X3 = m.X3, o.Y3 = m.Y3;
  o.Radius = m.Radius, o.StartAngle = m.StartAngle, o.EndAngle = m.EndAngle;
  // The main window's current attributes are given to the object before it is appended.
  GiveNewObjectAttributes(*Form_Nembrix, o, ObjectType::Circle);
  drawwindow::AppendObject(o);
}

void TForm_CircleParameters::EnterKeyPress(TObject*, int& key, TShiftState) {
  // 13 is Enter and 27 is Esc; the key is set to zero so the focused control does not act on it as
  // well.
  if (key == 13) {
    key = 0;
    Butn_Continue_clickEventfunc();
  } else if (key == 27) {
    key = 0;
    drawwindow::BackToMainWindow(*this, false);
  }
}

// Closing from the title bar hands the main window back just as Esc does, and creates nothing.
void TForm_CircleParameters::CloseWindowClicked(TObject*, TCloseAction&) {
  drawwindow::BackToMainWindow(*this, false);
}

// ---------------------------------------------------------------- attribute class

void CircleParametersAttributeClass::ThreePointsEntryActive() {
  TForm_CircleParameters& w = *Form_CircleParameters;
  // All six point boxes switch together; the centre group's boxes are left as they are.
  drawwindow::SetGroup(w, {w.Edit_X1, w.Edit_Y1, w.Edit_X2, w.Edit_Y2, w.Edit_X3, w.Edit_Y3}, true);
}

void CircleParametersAttributeClass::ThreePointsEntryInactive() {
  TForm_CircleParameters& w = *Form_CircleParameters;
  drawwindow::SetGroup(w, {w.Edit_X1, w.Edit_Y1, w.Edit_X2, w.Edit_Y2, w.Edit_X3, w.Edit_Y3}, false);
}

void CircleParametersAttributeClass::CenterPointPlusRadiusEntryActive() {
  TForm_CircleParameters& w = *Form_CircleParameters;
  drawwindow::SetGroup(w, {w.Edit_XCenter, w.Edit_YCenter, w.Edit_Radius, w.Edit_BeginAngle, w.Edit_EndAngle}, true);
}

void CircleParametersAttributeClass::CenterPointPlusRadiusEntryInactive() {
  TForm_CircleParameters& w = *Form_CircleParameters;
  drawwindow::SetGroup(w, {w.Edit_XCenter, w.Edit_YCenter, w.Edit_Radius, w.Edit_BeginAngle, w.Edit_EndAngle},
                       false);
}

bool CircleParametersAttributeClass::GetCenterPointPlusRadiusData(UserEntry& e) {
  TForm_CircleParameters& w = *Form_CircleParameters;
  // Cleared first, so a box that fails to read cannot leave a value behind from an earlier call.
  e = UserEntry{};
  e.type = ObjectType::Circle;
  const bool read = drawwindow::ReadBoxes({{w.Edit_XCenter, &e.x3},
                                           {w.Edit_YCenter, &e.y3},
                                           {w.Edit_Radius, &e.radius},
                                           {w.Edit_BeginAngle, &e.startAngle},
                                           {w.Edit_EndAngle, &e.endAngle}},
                                          ScratchText);
  // Both ends of the range are accepted, so -360 and 360 pass.
  const auto angleOk = [](double a) { return a >= -360.0 && a <= 360.0; };
  // A circle of no size is no circle, and an arc that begins where it ends
  // (to the second of arc the drawing keeps) has no length.
  const auto stored = [](double a) { return RoundHalfAway(a * 3600.0); };
  // Typed begin 10.0001 and end 10.0002 give 36000.36 and 36000.72, both stored as 36000, so the
  // entry is rejected; `!(radius > 0)` also rejects a radius that is not a number.
  return !read || !angleOk(e.startAngle) || !angleOk(e.endAngle) || !(e.radius > 0.0) ||
         stored(e.startAngle) == stored(e.endAngle);
}

void CircleParametersAttributeClass::GetThreePointsData() {
  TForm_CircleParameters& w = *Form_CircleParameters;
  drawwindow::ThreePoints p;
  if (!drawwindow::ReadThreePointsInWorkArea(w.Edit_X1, w.Edit_Y1, w.Edit_X2, w.Edit_Y2, w.Edit_X3, w.Edit_Y3, p,
                                             ScratchText)) {
    drawwindow::WarnInvalid(CircleThreePointsEntryInvalid, CircleThreePointsEntryCaption);
    return;
  }
  TForm_Nembrix& f = *Form_Nembrix;
  // Attributes go to the slot at objnum only when that index lies inside the array.
  if (f.objnum >= 0 && f.objnum < Capacity) GiveNewObjectAttributes(f, ObjectArray[f.objnum], ObjectType::Circle);
  DrawObject.ArcUsing3Points(p.x1, p.y1, p.x2, p.y2, p.x3, p.y3, 0);
  if (ArcFailed) {
    // The failure flag is cleared here, so the next attempt does not see a stale failure.
    ArcFailed = 0;
    return;
  }
  DrawObject.Undo();
}
