// The Input Parameters box: its fields and, for a custom work size, the
// check and the apply of the typed width and height.
#include "commands/Form_InputParameter.h"

#include <cmath>
#include <cstring>

#include "app/Nembrix1.h"
#include "engine/placement.h"
#include "model/ComputeClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/Trace.h"
#include "model/convcl.h"
#include "texts/MessageSlots.h"

TForm_InputParameter* Form_InputParameter = nullptr;

TForm_InputParameter::TForm_InputParameter() {
  Form_InputParameter = this;
  SetCaption("Input Parameters");
  SetClientWidth(296);
  SetClientHeight(218);
  KeyPreview = true;
  createControls();
  OnShow = [this](TObject* s) { OnShowEvent(s); };
  OnClose = [this](TObject*, TCloseAction&) { CloseWindowClickedfunc(); };
  OnKeyPress = [this](TObject*, char& key) {
    if (key == 13) Butn_ContinueClickEventfunc();
    if (key == 27) CloseWindowClickedfunc();
    if (key == 13 || key == 27) key = 0;
  };
}

void TForm_InputParameter::createControls() {
  Lbl_Point1 = new TLabel(this);
  Lbl_Point1->SetBounds(16, 12, 200, 20);
  TFont bold;
  bold.Bold = true;
  Lbl_Point1->SetFont(bold);
  Lbl_Point1->SetCaption("Parameters");
  TLabel** labels[3] = {&Label1, &Label2, &Label3};
  TEdit** edits[3] = {&Edit_X1, &Edit_X2, &Edit_X3};
  const char* captions[3] = {"X :", "Y :", ""};
  for (int row = 0; row < 3; ++row) {
    *labels[row] = new TLabel(this);
    (*labels[row])->SetBounds(16, 44 + 36 * row, 96, 20);
    (*labels[row])->SetCaption(captions[row]);
    *edits[row] = new TEdit(this);
    (*edits[row])->SetBounds(120, 40 + 36 * row, 152, 24);
  }
  EnableField(Edit_X2, false);
  EnableField(Edit_X3, false);
  Butn_Continue = new TButton(this);
  Butn_Continue->SetBounds(104, 164, 88, 30);
  Butn_Continue->SetCaption("Continue");
  Butn_Continue->OnClick = [this](TObject*) { Butn_ContinueClickEventfunc(); };
}

void TForm_InputParameter::EnableField(TEdit* field, bool enabled) {
  field->SetEnabled(enabled);
  field->SetColor(enabled ? clWindow : clInactiveCaption);
}

void TForm_InputParameter::OnShowEvent(TObject*) {
  Edit_X2->SetVisible(Edit_X2->Enabled());
  Edit_X3->SetVisible(Edit_X3->Enabled());
}

namespace {

// A field's text as a number; false when it is empty or no number.
bool readField(const TEdit* field, double& value) {
  const std::string text = field->Text();
  if (text.empty()) return false;
  return TryStrToFloat(text, value);
}

const std::string& text(int slot) { return AttributeObject.MessageTable[slot]; }

}  // namespace

void TForm_InputParameter::Butn_ContinueClickEventfunc() {
  TRACE("TForm_InputParameter::Butn_ContinueClickEventfunc");
  TForm_Nembrix& f = *Form_Nembrix;
  if (f.InputWorkSizePending)
    continueWorkSize();
  else if (f.InputTranslationOn && f.copyseg)
    continueTranslation();
  EnableField(Edit_X2, false);
  EnableField(Edit_X3, false);
  Label2->SetCaption("");
  Label3->SetCaption("");
  f.fullRepaint();
  closingSteps();
}

// The typed width and height become the work area, in the current unit, when
// both lie within the limits; the menu entry then names them.
void TForm_InputParameter::continueWorkSize() {
  TRACE("TForm_InputParameter::continueWorkSize");
  TForm_Nembrix& f = *Form_Nembrix;
  const bool metric = Converter.MetricUnits;
  const double low = metric ? 1.0 : 0.4, high = metric ? 10000.0 : 4000.0;
  double width = 0.0, height = 0.0;
  const bool read = readField(Edit_X1, width) && readField(Edit_X2, height);
  if (read && width >= low && width <= high && height >= low && height <= high) {
    f.InputValue2 = width;
    f.InputWorkHeight = height;
    static const char* const kPrefixes[3] = {"Custom : ", "Utilisateur : ", "Trabajo : "};
    if (f.LanguageIndex >= 0 && f.LanguageIndex <= 2) {
      const std::string unit = metric ? "cm" : "\"";
      f.WorkCustom2->SetCaption(kPrefixes[f.LanguageIndex] + Edit_X1->Text() + unit + "x" + Edit_X2->Text() + unit);
    }
    ComputeObject.worksize();
    f.Work12x16->SetChecked(false);
    f.Work24x32->SetChecked(false);
    f.WorkCustom2->SetChecked(true);
  } else {
    Beep();
    Application->MessageBox(text(WorkSizeInvalid), text(WorkSizeInvalidCaption), MB_OK);
    FocusReturnRequest = 1;
  }
  EnableField(Edit_X2, false);
  f.StaticText4->SetCaption(AttributeObject.SavedInputTipText);
  f.InputWorkSizePending = 0;
}

void TForm_InputParameter::CloseWindowClickedfunc() {
  TRACE("TForm_InputParameter::CloseWindowClickedfunc");
  TForm_Nembrix& f = *Form_Nembrix;
  if (f.InputWorkSizePending) {
    f.StaticText4->SetCaption(AttributeObject.SavedInputTipText);
    f.InputWorkSizePending = 0;
  }
  else if (f.mergesel) {
    int escape = 27;
    f.EscKeyPressfunc(escape);
  } else if (f.InputTranslationOn && f.copyseg) {
    cancelTranslation();
    f.StaticText4->SetCaption(text(f.winchk ? TipCopyWindow : TipCopyObjectAfterPaste));
  }
  EnableField(Edit_X2, false);
  EnableField(Edit_X3, false);
  Label2->SetCaption("");
  Label3->SetCaption("");
  closingSteps();
}

void TForm_InputParameter::AskTranslation() {
  TRACE("TForm_InputParameter::AskTranslation");
  EnableField(Edit_X2, true);
  Edit_X1->SetText("");
  Edit_X2->SetText("");
  const bool metric = Converter.MetricUnits;
  Label1->SetCaption(metric ? "X(cm):" : "X(in):");
  Label2->SetCaption(metric ? "Y(cm):" : "Y(in):");
  ShowForm();
  BringToFront();
  Edit_X1->SetFocus();
}

namespace {

// Every selected working copy stays inside the int32 range when moved by
// (dx, dy) machine units.
bool selectionFits(const TForm_Nembrix& f, double dx, double dy) {
  const RecordTable& objects = ObjectArray;
  for (int32_t i = 0; i < f.objnum && i < Capacity; ++i)
    if (SelectedFlags[i] && !placement::FitsAfterTranslation(objects[i], dx, dy)) return false;
  return true;
}

}  // namespace

// The typed offsets, an empty field counting as 0, finish the paste by a click
// replayed at the last cursor position. Offsets that are no number, or would
// put a copy outside the coordinate range, cancel the copy with a message.
void TForm_InputParameter::continueTranslation() {
  TRACE("TForm_InputParameter::continueTranslation");
  TForm_Nembrix& f = *Form_Nembrix;
  const bool xEmpty = Edit_X1->Text().empty(), yEmpty = Edit_X2->Text().empty();
  double dx = 0.0, dy = 0.0;
  bool valid = (!xEmpty || !yEmpty || f.mergesel) && (xEmpty || readField(Edit_X1, dx)) &&
               (yEmpty || readField(Edit_X2, dy));
  const double factor = Converter.MetricUnits ? Converter.UnitsPerCm : Converter.UnitsPerInch;
  valid = valid && std::isfinite(dx) && std::isfinite(dy) && selectionFits(f, std::round(dx * factor), std::round(dy * factor));
  if (!valid) {
    cancelTranslation();
    Hide();
    Application->MessageBox(text(TranslationInvalid), text(TranslationInvalidCaption), MB_OK);
    FocusReturnRequest = 1;
    f.SetEnabled(true);
    f.BringToFront();
    f.StaticText4->SetCaption(text(f.winchk ? TipCopyWindowRefused : TipCopyObjectRefused));
    return;
  }
  f.InputValue1 = dx;
  f.InputValue2 = dy;
  UserEntry e;
  e.x1 = dx, e.y1 = dy, e.type = ObjectType::Line;
  Converter.UserToMachine(e);
  f.TargetPointX = MachineScratchRecord.X1;
  f.TargetPointY = MachineScratchRecord.Y1;
  f.BasePointX = f.BasePointY = 0;
  // The mark keeps the replayed click from opening a new selection window.
  f.inputtransenter = 1;
  f.MseDwnClkEventfunc(f.MouseX, f.MouseY);
}

// The copy goes back to picking: its working copies are reverted.
void TForm_InputParameter::cancelTranslation() {
  TForm_Nembrix& f = *Form_Nembrix;
  f.inputtransenter = f.copysegsel = f.pasteseg = 0;
  std::memset(SelectedFlags, 0, sizeof SelectedFlags);
  std::memset(MarkedFlags, 0, sizeof MarkedFlags);
  f.revertWorkingCopies();
}

void TForm_InputParameter::closingSteps() {
  Hide();
  Form_Nembrix->SetEnabled(true);
  Form_Nembrix->BringToFront();
  FocusReturnRequest = 1;
}
