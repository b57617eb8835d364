// The Point Parameters window: Continue either arms Draw > Point for the mouse
// or creates the typed point at once, with the tap selected in the Machine menu.
#include "commands/Form_PointParameters.h"

#include "app/Nembrix1.h"
#include "commands/draw_windows.h"
#include "engine/new_object.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "texts/MessageSlots.h"

TForm_PointParameters* Form_PointParameters = nullptr;
PointParametersAttributeClass PointParametersAttribute;

// The constructor publishes itself in Form_PointParameters first, because PointEntryActive and
// PointEntryInactive reach the edits only through that pointer.
TForm_PointParameters::TForm_PointParameters() {
  Form_PointParameters = this;
  SetClientWidth(256);
  SetClientHeight(150);
  // The form sees each key before the focused control, so EnterKeyPress can take Enter and Escape
  // while an edit has the focus.
  KeyPreview = true;
  Lbl_Point = new TLabel(this);
  Lbl_Point->SetBounds(16, 16, 200, 20);
  Lbl_X = new TLabel(this);
  Lbl_X->SetBounds(16, 44, 56, 20);
  Edit_X1 = new TEdit(this);
  Edit_X1->SetBounds(80, 42, 96, 24);
  Lbl_Y = new TLabel(this);
  Lbl_Y->SetBounds(16, 76, 56, 20);
  Edit_Y1 = new TEdit(this);
  Edit_Y1->SetBounds(80, 74, 96, 24);
  ChkBox_UseMouse = new TCheckBox(this);
  ChkBox_UseMouse->SetBounds(16, 114, 112, 20);
  ChkBox_UseMouse->OnClick = [this](TObject* s) { ChkBox_UseMouseClickEvent(s); };
  Butn_Continue = new TButton(this);
  Butn_Continue->SetBounds(144, 110, 96, 28);
  Butn_Continue->OnClick = [this](TObject* s) { Butn_ContinueClickEvent(s); };
  // Runs after every control exists, since it writes into each of them.
  SetCaptions();
  OnKeyDown = [this](TObject* s, int& k, TShiftState sh) { EnterKeyPress(s, k, sh); };
  OnClose = [this](TObject* s, TCloseAction& a) { CloseWindowClicked(s, a); };
  OnShow = [this](TObject* s) { openedEvent(s); };
  drawwindow::LoadIcon(*this);
}

void TForm_PointParameters::SetCaptions() {
  const std::string unit = Converter.MetricUnits ? "(cm)" : "(in)";
  SetCaption("Point Parameters");
  Lbl_Point->SetCaption("Point");
  Lbl_X->SetCaption("X" + unit + ":");
  Lbl_Y->SetCaption("Y" + unit + ":");
  ChkBox_UseMouse->SetCaption("Use Mouse");
  Butn_Continue->SetCaption("Continue");
}

void TForm_PointParameters::openedEvent(TObject*) {
  Edit_X1->SetText("");
  Edit_Y1->SetText("");
}

void TForm_PointParameters::ChkBox_UseMouseClickEvent(TObject*) {
  // Flips on each click instead of reading the box, so it matches the tick only while every change
  // of the tick comes through this handler; when on, the coordinate edits are disabled.
  UseMouseOn = UseMouseOn ? 0 : 1;
  if (UseMouseOn)
    PointParametersAttribute.PointEntryInactive();
  else
    PointParametersAttribute.PointEntryActive();
}

void TForm_PointParameters::Butn_ContinueClickEvent(TObject*) { Butn_ContinueClickEventfunc(); }

void TForm_PointParameters::Butn_ContinueClickEventfunc() {
  TRACE("TForm_PointParameters::Butn_ContinueClickEventfunc");
  // The return to the main window comes first on every path, including the invalid-entry warning.
  drawwindow::BackToMainWindow(*this, true);
  if (UseMouseOn) {
    drawwindow::ArmForMouse(&CommandFields::drawpoint, TipCreatePoint);
    return;
  }
  UserEntry e;
  ScratchText = Edit_X1->Text();
  bool valid = drawwindow::ReadNumber(Edit_X1, e.x1);
  ScratchText = Edit_Y1->Text();
  // With the short-circuit, Y is not read once X has failed.
  valid = valid && drawwindow::ReadNumber(Edit_Y1, e.y1);
  // The work-area test runs on the typed values, before they are converted to machine units.
  if (!valid || !drawwindow::InsideWorkArea(e.x1, e.y1)) {
    drawwindow::WarnInvalid(PointEntryInvalid, PointEntryCaption);
    return;
  }
  e.type = ObjectType::Point;
  // The converted coordinates are read back from MachineScratchRecord just below; a point keeps
  // the same position at both ends, X1 equal to X2 and Y1 equal to Y2.
  Converter.UserToMachine(e);
  DrawingObject o = BlankRecord;
  o.X1 = o.X2 = MachineScratchRecord.X1;
  o.Y1 = o.Y2 = MachineScratchRecord.Y1;
  GiveNewObjectAttributes(*Form_Nembrix, o, ObjectType::Point);
  drawwindow::AppendObject(o);
}

void TForm_PointParameters::EnterKeyPress(TObject*, int& key, TShiftState) {
  // Enter (13) runs the same path as Continue and Escape (27) only leaves; zeroing the key stops
  // it from going on to the control.
  if (key == 13) {
    key = 0;
    Butn_ContinueClickEventfunc();
  } else if (key == 27) {
    key = 0;
    drawwindow::BackToMainWindow(*this, true);
  }
}

void TForm_PointParameters::CloseWindowClicked(TObject*, TCloseAction&) { drawwindow::BackToMainWindow(*this, true); }

// Needs the window to be built already, since it dereferences Form_PointParameters without a
// check.
void PointParametersAttributeClass::PointEntryActive() {
  TForm_PointParameters& w = *Form_PointParameters;
  drawwindow::SetGroup(w, {w.Edit_X1, w.Edit_Y1}, true);
}

void PointParametersAttributeClass::PointEntryInactive() {
  TForm_PointParameters& w = *Form_PointParameters;
  drawwindow::SetGroup(w, {w.Edit_X1, w.Edit_Y1}, false);
}
