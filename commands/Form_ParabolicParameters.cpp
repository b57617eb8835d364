// The Parabolic Parameters window: Continue either arms the parabola command
// for the mouse or creates the typed parabola at once, after its range test.
#include "commands/Form_ParabolicParameters.h"

#include "app/Nembrix1.h"
#include "commands/draw_windows.h"
#include "engine/new_parabola.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "texts/MessageSlots.h"

// Set by the constructor; every attribute-class method dereferences it, so the window must exist
// before any of them runs.
TForm_ParabolicParameters* Form_ParabolicParameters = nullptr;
ParabolicParametersAttributeClass ParabolicParametersAttribute;

TForm_ParabolicParameters::TForm_ParabolicParameters() {
  Form_ParabolicParameters = this;
  SetClientWidth(344);
  SetClientHeight(214);
  // Lets EnterKeyPress see Enter and Escape before the focused edit does.
  KeyPreview = true;
  auto label = [this](int left, int top, int width) { return drawwindow::NewLabel(*this, left, top, width); };
  auto edit = [this](int left, int top) { return drawwindow::NewEdit(*this, left, top); };
  Lbl_X = label(112, 12, 96);
  Lbl_Y = label(224, 12, 96);
  Lbl_Point1 = label(16, 38, 88);
  Edit_X1 = edit(112, 36);
  Edit_Y1 = edit(224, 36);
  Lbl_Point2 = label(16, 68, 88);
  Edit_X2 = edit(112, 66);
  Edit_Y2 = edit(224, 66);
  Lbl_Point3 = label(16, 98, 88);
  Edit_X3 = edit(112, 96);
  Edit_Y3 = edit(224, 96);
  CheckBox1HoriPara = new TCheckBox(this);
  CheckBox1HoriPara->SetBounds(16, 134, 200, 20);
  CheckBox1HoriPara->OnClick = [this](TObject* s) { ChkBox_HoriParabolaClickEvent(s); };
  ChkBox_UseMouse = new TCheckBox(this);
  ChkBox_UseMouse->SetBounds(16, 170, 120, 20);
  ChkBox_UseMouse->OnClick = [this](TObject* s) { ChkBox_UseMouseClickEvent(s); };
  Butn_Continue = new TButton(this);
  Butn_Continue->SetBounds(224, 166, 96, 28);
  Butn_Continue->OnClick = [this](TObject* s) { Butn_ContinueClickEvent(s); };
  // Called only after every control exists, because it writes a caption to each of them.
  SetCaptions();
  OnKeyDown = [this](TObject* s, int& k, TShiftState sh) { EnterKeyPress(s, k, sh); };
  OnClose = [this](TObject* s, TCloseAction& a) { CloseWindowClicked(s, a); };
  OnShow = [this](TObject* s) { openedEvent(s); };
  drawwindow::LoadIcon(*this);
}

void TForm_ParabolicParameters::SetCaptions() {
  // The unit labels follow the drawing's unit at build time.
  const std::string unit = Converter.MetricUnits ? "(cm)" : "(in)";
  SetCaption("Parabolic Parameters");
  Lbl_X->SetCaption("X " + unit + ":");
  Lbl_Y->SetCaption("Y " + unit + ":");
  Lbl_Point1->SetCaption("Point 1");
  Lbl_Point2->SetCaption("Point 2");
  Lbl_Point3->SetCaption("Point 3");
  CheckBox1HoriPara->SetCaption("Horizontal Parabola");
  ChkBox_UseMouse->SetCaption("Use Mouse");
  Butn_Continue->SetCaption("Continue");
}

// Each opening from the Draw menu shows empty boxes; the ticks stay.
void TForm_ParabolicParameters::openedEvent(TObject*) {
  for (TEdit* e : {Edit_X1, Edit_Y1, Edit_X2, Edit_Y2, Edit_X3, Edit_Y3}) e->SetText("");
}

void TForm_ParabolicParameters::ChkBox_UseMouseClickEvent(TObject*) {
  // The flag is flipped rather than copied from the tick. Turning it on disables the six point
  // boxes, and turning it off enables them again.
  UseMouseOn = UseMouseOn ? 0 : 1;
  if (UseMouseOn)
    ParabolicParametersAttribute.ThreePointsEntryInactive();
  else
    ParabolicParametersAttribute.ThreePointsEntryActive();
}

// The main window's option follows the tick.
void TForm_ParabolicParameters::ChkBox_HoriParabolaClickEvent(TObject*) {
  TForm_Nembrix& f = *Form_Nembrix;
  // The main window's flag is flipped on each click rather than set from the tick's checked state.
  f.HorizontalParabola = f.HorizontalParabola ? 0 : 1;
}

void TForm_ParabolicParameters::Butn_ContinueClickEvent(TObject*) { Butn_ContinueClickEventfunc(); }

void TForm_ParabolicParameters::Butn_ContinueClickEventfunc() {
  TRACE("TForm_ParabolicParameters::Butn_ContinueClickEventfunc");
  // The window is left first, so a refused entry warns with the window already closed.
  drawwindow::BackToMainWindow(*this, false);
  if (UseMouseOn) {
    // Which tip is shown depends on the main window's TwoPointsTangentOn option.
    drawwindow::ArmForMouse(&CommandFields::drawspline,
                            Form_Nembrix->TwoPointsTangentOn ? TipParabolaFirstEndpoint : TipParabolaFirstPointArmed);
    return;
  }
  // Typed entry: the attribute class reads, tests and creates the parabola itself.
  ParabolicParametersAttribute.GetThreePointsData();
}

void TForm_ParabolicParameters::EnterKeyPress(TObject*, int& key, TShiftState) {
  if (key == 13) {
    key = 0;
    Butn_ContinueClickEventfunc();
  } else if (key == 27) {
    key = 0;
    drawwindow::BackToMainWindow(*this, false);
  }
}

void TForm_ParabolicParameters::CloseWindowClicked(TObject*, TCloseAction&) {
  drawwindow::BackToMainWindow(*this, false);
}

// ---------------------------------------------------------------- attribute class

void ParabolicParametersAttributeClass::ThreePointsEntryActive() {
  TForm_ParabolicParameters& w = *Form_ParabolicParameters;
  drawwindow::SetGroup(w, {w.Edit_X1, w.Edit_Y1, w.Edit_X2, w.Edit_Y2, w.Edit_X3, w.Edit_Y3}, true);
}

void ParabolicParametersAttributeClass::ThreePointsEntryInactive() {
  TForm_ParabolicParameters& w = *Form_ParabolicParameters;
  drawwindow::SetGroup(w, {w.Edit_X1, w.Edit_Y1, w.Edit_X2, w.Edit_Y2, w.Edit_X3, w.Edit_Y3}, false);
}

void ParabolicParametersAttributeClass::GetThreePointsData() {
  TForm_ParabolicParameters& w = *Form_ParabolicParameters;
  drawwindow::ThreePoints p;
  // A false result means a box could not be read or a point fell outside the work area; each of
  // these failures gets the same warning.
  if (!drawwindow::ReadThreePointsInWorkArea(w.Edit_X1, w.Edit_Y1, w.Edit_X2, w.Edit_Y2, w.Edit_X3, w.Edit_Y3, p,
                                             ScratchText)) {
    drawwindow::WarnInvalid(ParabolaEntryInvalid, ParabolaEntryCaption);
    return;
  }
  // The parabola is created from the three tested points in the order they were typed: the two
  // ends as points 1 and 2, and point 3.
  AppendParabolaThrough(*Form_Nembrix, p.x1, p.y1, p.x2, p.y2, p.x3, p.y3, false);
}
