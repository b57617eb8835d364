// What the Input Parameters box does for the commands that ask in it: the
// scale and protrusion factor, the rotation angle, the translation and the
// fillet radius; and which mode Continue and close serve, by the command or
// setting the main window has pending. The box itself knows none of them.
#include "commands/input_parameter_modes.h"

#include <cmath>
#include <cstring>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "commands/Form_InputParameter.h"
#include "commands/wizard_tools.h"
#include "engine/placement.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "settings/machine_menu.h"
#include "texts/MessageSlots.h"

namespace input_modes {
namespace {

using Box = TForm_InputParameter;

const std::string& text(int slot) { return AttributeObject.MessageTable[slot]; }

void cancelFactor();
void cancelRotation();
void cancelTranslation();

// ---------------------------------------------------------------- scale and protrusion

// A factor in percent, above 0 and at most 1000, for the clicks that follow;
// any other entry disarms the command.
void continueFactor(TForm_InputParameter& box) {
  TRACE("TForm_InputParameter::continueFactor");
  TForm_Nembrix& f = *Form_Nembrix;
  double factor = 0.0;
  const bool read = Box::ReadField(box.Edit_X1, factor);
  if (read) f.InputValue1 = factor;
  f.StaticText4->SetCaption(text(f.protrusion ? TipProtrusionFocus : f.winchk ? TipScaleWindowFactor : TipScaleObjectFactor));
  if (read && factor > 0.0 && factor <= 1000.0) return;
  box.Hide();
  Tell(ScaleFactorInvalid, ScaleFactorInvalidCaption);
  f.SetEnabled(true);
  f.BringToFront();
  cancelFactor();
}

// Scale or protrusion disarmed: nothing is armed.
void cancelFactor() {
  TForm_Nembrix& f = *Form_Nembrix;
  if (f.protrusion) f.copyseg = f.drawline = f.oriset = 0;
  f.scalesel = f.protrusion = 0;
  f.StaticText4->SetCaption(text(TipSelectMenuCommandToo));
}

// ---------------------------------------------------------------- rotation

// An angle of -360 to 360 degrees: the next click gives the origin of the
// rotation. Any other entry sends Rotate back to picking.
void continueRotation(TForm_InputParameter& box) {
  TRACE("TForm_InputParameter::continueRotation");
  TForm_Nembrix& f = *Form_Nembrix;
  double angle = 0.0;
  const bool read = Box::ReadField(box.Edit_X1, angle);
  if (read) f.InputValue1 = angle;
  if (read && angle >= -360.0 && angle <= 360.0) {
    f.inputrotenter = 1;
    f.StaticText4->SetCaption(text(TipRotationOrigin));
    return;
  }
  cancelRotation();
  box.Hide();
  Tell(RotationAngleInvalid, RotationAngleInvalidCaption);
  f.SetEnabled(true);
  f.BringToFront();
  f.StaticText4->SetCaption(text(f.winchk ? TipRotateWindowRefused : TipRotateObjectRefused));
}

// The rotation goes back to its first step: the working copies are reverted.
void cancelRotation() {
  TForm_Nembrix& f = *Form_Nembrix;
  f.copyseg = f.drawline = f.oriset = f.pasteseg = f.inputrotenter = f.mirrorsegsel = 0;
  std::memset(SelectedFlags, 0, sizeof SelectedFlags);
  std::memset(MarkedFlags, 0, sizeof MarkedFlags);
  f.revertWorkingCopies();
  f.RotateObjectIndex = -1;
}

// ---------------------------------------------------------------- fillet

// A fillet radius within the limits, or the default 1 cm with a warning.
void continueFillet(TForm_InputParameter& box) {
  TRACE("TForm_InputParameter::continueFillet");
  TForm_Nembrix& f = *Form_Nembrix;
  const bool metric = Converter.MetricUnits;
  double radius = 0.0;
  const bool read = Box::ReadField(box.Edit_X1, radius);
  if (read) f.InputDrillValue = radius;
  if (read && radius >= (metric ? 0.0025 : 0.001) && radius <= (metric ? 2600.0 : 1000.1)) {
    f.FilletRadius = metric ? radius : radius * 2.54;
  } else {
    Beep();
    f.FilletRadius = 1.0;
    Tell(FilletRadiusInvalidTexts, PlainWarningCaptionTexts);
  }
  f.StaticText4->SetCaption(TipFilletCorner);
}

// ---------------------------------------------------------------- translation

// Every selected working copy stays inside the int32 range when moved by
// (dx, dy) machine units.
bool selectionFits(const TForm_Nembrix& f, double dx, double dy) {
  const RecordTable& objects = ObjectArray;
  for (int32_t i = 0; i < f.objnum && i < Capacity; ++i)
    if (SelectedFlags[i] && !placement::FitsAfterTranslation(objects[i], dx, dy)) return false;
  return true;
}

// The typed offsets, an empty field counting as 0, finish the paste by a click
// replayed at the last cursor position. Offsets that are no number, or would
// put a copy outside the coordinate range, cancel the copy with a message.
void continueTranslation(TForm_InputParameter& box) {
  TRACE("TForm_InputParameter::continueTranslation");
  TForm_Nembrix& f = *Form_Nembrix;
  const bool xEmpty = box.Edit_X1->Text().empty(), yEmpty = box.Edit_X2->Text().empty();
  double dx = 0.0, dy = 0.0;
  bool valid = (!xEmpty || !yEmpty || f.mergesel) && (xEmpty || Box::ReadField(box.Edit_X1, dx)) &&
               (yEmpty || Box::ReadField(box.Edit_X2, dy));
  const double factor = Converter.MetricUnits ? Converter.UnitsPerCm : Converter.UnitsPerInch;
  valid = valid && std::isfinite(dx) && std::isfinite(dy) && selectionFits(f, std::round(dx * factor), std::round(dy * factor));
  if (!valid && f.mergesel) {
    // A merged part has no working copies to revert: it stays where its file
    // put it, as when the box is closed.
    box.Hide();
    Tell(TranslationInvalid, TranslationInvalidCaption);
    int escape = 27;
    f.EscKeyPressfunc(escape);
    return;
  }
  if (!valid) {
    cancelTranslation();
    box.Hide();
    Tell(TranslationInvalid, TranslationInvalidCaption);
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
void cancelTranslation() {
  TForm_Nembrix& f = *Form_Nembrix;
  f.inputtransenter = f.copysegsel = f.pasteseg = 0;
  std::memset(SelectedFlags, 0, sizeof SelectedFlags);
  std::memset(MarkedFlags, 0, sizeof MarkedFlags);
  f.revertWorkingCopies();
}

// The fillet wizard waits for its radius.
bool filletPending(const TForm_Nembrix& f) {
  return f.offsetauto && wizard::Armed == wizard::Fillet;
}

}  // namespace

void Continue(TForm_InputParameter& box) {
  TForm_Nembrix& f = *Form_Nembrix;
  if (f.scalesel || f.protrusion)
    continueFactor(box);
  else if (f.InputWorkSizePending)
    ContinueWorkSize(box);
  else if (f.InputDrillPending)
    ContinueDrill(box);
  else if (f.InputDepthPending)
    ContinueDepth(box);
  else if (f.InputRotationOn && f.rotateseg)
    continueRotation(box);
  else if (f.InputTranslationOn && f.copyseg)
    continueTranslation(box);
  else if (filletPending(f))
    continueFillet(box);
}

void Close(TForm_InputParameter&) {
  TForm_Nembrix& f = *Form_Nembrix;
  if (f.protrusion || f.scalesel) {
    cancelFactor();
  } else if (f.InputWorkSizePending) {
    CloseSetting(f.InputWorkSizePending);
  } else if (f.InputDrillPending) {
    CloseSetting(f.InputDrillPending);
  } else if (f.InputDepthPending) {
    f.showMachineSettings();
    CloseSetting(f.InputDepthPending);
  } else if (f.InputRotationOn && f.rotateseg) {
    cancelRotation();
    f.StaticText4->SetCaption(text(f.winchk ? TipRotateWindowClosed : TipRotateObjectClosed));
  } else if (f.mergesel) {
    int escape = 27;
    f.EscKeyPressfunc(escape);
  } else if (f.InputTranslationOn && f.copyseg) {
    cancelTranslation();
    f.StaticText4->SetCaption(text(f.winchk ? TipCopyWindow : TipCopyObjectAfterPaste));
  } else if (filletPending(f)) {
    f.StaticText4->SetCaption(TipFilletCorner);
    Beep();
    f.FilletRadius = 1.0;
    Tell(FilletRadiusDefaultTexts, PlainWarningCaptionTexts);
  }
}

void Install(TForm_InputParameter& box) {
  box.ContinueHandler = Continue;
  box.CloseHandler = Close;
}

}  // namespace input_modes
