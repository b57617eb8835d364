// The Input Parameters box: its fields, the dispatch of Continue and close by
// the pending mode, and the modes of the commands (scale and protrusion
// factor, rotation angle, translation, fillet radius).
#include "commands/Form_InputParameter.h"

#include <cmath>
#include <cstring>

#include "app/Nembrix1.h"
#include "commands/Form_Pocket.h"
#include "engine/placement.h"
#include "model/ComputeClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "settings/machine_menu.h"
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

bool TForm_InputParameter::ReadField(const TEdit* field, double& value) {
  const std::string typed = field->Text();
  if (typed.empty()) return false;
  return TryStrToFloat(typed, value);
}

namespace {
const std::string& text(int slot) { return AttributeObject.MessageTable[slot]; }
}  // namespace

void TForm_InputParameter::Butn_ContinueClickEventfunc() {
  TRACE("TForm_InputParameter::Butn_ContinueClickEventfunc");
  TForm_Nembrix& f = *Form_Nembrix;
  if (f.scalesel || f.protrusion)
    continueFactor();
  else if (f.InputWorkSizePending)
    continueWorkSize();
  else if (f.InputDrillPending)
    continueDrill();
  else if (f.InputDepthPending)
    continueDepth();
  else if (f.InputRotationOn && f.rotateseg)
    continueRotation();
  else if (f.InputTranslationOn && f.copyseg)
    continueTranslation();
  else if (f.offsetauto && Form_Pocket && Form_Pocket->WizardClickMode == 4)
    continueFillet();
  EnableField(Edit_X2, false);
  EnableField(Edit_X3, false);
  Label2->SetCaption("");
  Label3->SetCaption("");
  f.fullRepaint();
  closingSteps();
}

void TForm_InputParameter::CloseWindowClickedfunc() {
  TRACE("TForm_InputParameter::CloseWindowClickedfunc");
  TForm_Nembrix& f = *Form_Nembrix;
  if (f.protrusion || f.scalesel) {
    cancelFactor();
  } else if (f.InputWorkSizePending) {
    closeSetting(f.InputWorkSizePending);
  } else if (f.InputDrillPending) {
    closeSetting(f.InputDrillPending);
  } else if (f.InputDepthPending) {
    f.DepthofCut1->SetCaption(MachineLengthCaption(DepthCustomPrefix, f.DepthOfCut));
    closeSetting(f.InputDepthPending);
  } else if (f.InputRotationOn && f.rotateseg) {
    cancelRotation();
    f.StaticText4->SetCaption(text(f.winchk ? TipRotateWindowClosed : TipRotateObjectClosed));
  } else if (f.mergesel) {
    int escape = 27;
    f.EscKeyPressfunc(escape);
  } else if (f.InputTranslationOn && f.copyseg) {
    cancelTranslation();
    f.StaticText4->SetCaption(text(f.winchk ? TipCopyWindow : TipCopyObjectAfterPaste));
  } else if (f.offsetauto && Form_Pocket && Form_Pocket->WizardClickMode == 4) {
    f.StaticText4->SetCaption(TipFilletCorner);
    Beep();
    f.FilletRadius = 1.0;
    Application->MessageBox(FilletRadiusDefaultText, FilletWarningCaption, MB_OK);
  }
  EnableField(Edit_X2, false);
  EnableField(Edit_X3, false);
  Label2->SetCaption("");
  Label3->SetCaption("");
  closingSteps();
}

void TForm_InputParameter::AskTranslation() {
  TRACE("TForm_InputParameter::AskTranslation");
  const bool metric = Converter.MetricUnits;
  AskValues(metric ? "X(cm):" : "X(in):", "", metric ? "Y(cm):" : "Y(in):", "", true);
  Open();
}

void TForm_InputParameter::AskValues(const std::string& label1, const std::string& value1, const std::string& label2,
                                     const std::string& value2, bool second) {
  EnableField(Edit_X2, second);
  Edit_X1->SetText(value1);
  Edit_X2->SetText(value2);
  Label1->SetCaption(label1);
  Label2->SetCaption(label2);
}

void TForm_InputParameter::Open() {
  ShowForm();
  BringToFront();
  SetActiveControl(Edit_X1);
  Edit_X1->SelectAll();
  if (Form_Nembrix) Form_Nembrix->SetEnabled(false);
}

// ---------------------------------------------------------------- scale and protrusion

// A factor in percent, above 0 and at most 1000, for the clicks that follow;
// any other entry disarms the command.
void TForm_InputParameter::continueFactor() {
  TRACE("TForm_InputParameter::continueFactor");
  TForm_Nembrix& f = *Form_Nembrix;
  double factor = 0.0;
  const bool read = ReadField(Edit_X1, factor);
  if (read) f.InputValue1 = factor;
  f.StaticText4->SetCaption(text(f.protrusion ? TipProtrusionFocus : f.winchk ? TipScaleWindowFactor : TipScaleObjectFactor));
  if (read && factor > 0.0 && factor <= 1000.0) return;
  Hide();
  Application->MessageBox(text(ScaleFactorInvalid), text(ScaleFactorInvalidCaption), MB_OK);
  FocusReturnRequest = 1;
  f.SetEnabled(true);
  f.BringToFront();
  cancelFactor();
}

// Scale or protrusion disarmed: nothing is armed.
void TForm_InputParameter::cancelFactor() {
  TForm_Nembrix& f = *Form_Nembrix;
  if (f.protrusion) f.copyseg = f.drawline = f.oriset = 0;
  f.scalesel = f.protrusion = 0;
  f.StaticText4->SetCaption(text(TipSelectMenuCommandToo));
}

// ---------------------------------------------------------------- rotation

// An angle of -360 to 360 degrees: the next click gives the origin of the
// rotation. Any other entry sends Rotate back to picking.
void TForm_InputParameter::continueRotation() {
  TRACE("TForm_InputParameter::continueRotation");
  TForm_Nembrix& f = *Form_Nembrix;
  double angle = 0.0;
  const bool read = ReadField(Edit_X1, angle);
  if (read) f.InputValue1 = angle;
  if (read && angle >= -360.0 && angle <= 360.0) {
    f.inputrotenter = 1;
    f.StaticText4->SetCaption(text(TipRotationOrigin));
    return;
  }
  cancelRotation();
  Hide();
  Application->MessageBox(text(RotationAngleInvalid), text(RotationAngleInvalidCaption), MB_OK);
  FocusReturnRequest = 1;
  f.SetEnabled(true);
  f.BringToFront();
  f.StaticText4->SetCaption(text(f.winchk ? TipRotateWindowRefused : TipRotateObjectRefused));
}

// The rotation goes back to its first step: the working copies are reverted.
void TForm_InputParameter::cancelRotation() {
  TForm_Nembrix& f = *Form_Nembrix;
  f.copyseg = f.drawline = f.oriset = f.pasteseg = f.inputrotenter = f.mirrorsegsel = 0;
  std::memset(SelectedFlags, 0, sizeof SelectedFlags);
  std::memset(MarkedFlags, 0, sizeof MarkedFlags);
  f.revertWorkingCopies();
  f.RotateObjectIndex = -1;
}

// ---------------------------------------------------------------- fillet

// A fillet radius within the limits, or the default 1 cm with a warning.
void TForm_InputParameter::continueFillet() {
  TRACE("TForm_InputParameter::continueFillet");
  TForm_Nembrix& f = *Form_Nembrix;
  const bool metric = Converter.MetricUnits;
  double radius = 0.0;
  const bool read = ReadField(Edit_X1, radius);
  if (read) f.InputDrillValue = radius;
  if (read && radius >= (metric ? 0.0025 : 0.001) && radius <= (metric ? 2600.0 : 1000.1)) {
    f.FilletRadius = metric ? radius : radius * 2.54;
  } else {
    Beep();
    f.FilletRadius = 1.0;
    Application->MessageBox(FilletRadiusInvalidText, FilletWarningCaption, MB_OK);
    FocusReturnRequest = 1;
  }
  f.StaticText4->SetCaption(TipFilletCorner);
}

// ---------------------------------------------------------------- translation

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
  bool valid = (!xEmpty || !yEmpty || f.mergesel) && (xEmpty || ReadField(Edit_X1, dx)) &&
               (yEmpty || ReadField(Edit_X2, dy));
  const double factor = Converter.MetricUnits ? Converter.UnitsPerCm : Converter.UnitsPerInch;
  valid = valid && std::isfinite(dx) && std::isfinite(dy) && selectionFits(f, std::round(dx * factor), std::round(dy * factor));
  if (!valid && f.mergesel) {
    // A merged part has no working copies to revert: it stays where its file
    // put it, as when the box is closed.
    Hide();
    Application->MessageBox(text(TranslationInvalid), text(TranslationInvalidCaption), MB_OK);
    FocusReturnRequest = 1;
    int escape = 27;
    f.EscKeyPressfunc(escape);
    return;
  }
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
