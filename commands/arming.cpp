// Command arming: every menu entry that starts a command cancels what is in
// progress as Escape does, leaves drawing mode, arms its own command byte
// alone and shows the first step's tip. Also the Draw entries that open their
// parameter windows, the routing advice and Keep Out.
#include "app/Nembrix1.h"
#include "app/tell.h"
#include "commands/Form_CircleParameters.h"
#include "commands/Form_InputParameter.h"
#include "commands/Form_LineParameters.h"
#include "commands/Form_ParabolicParameters.h"
#include "commands/Form_PointParameters.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "texts/MessageSlots.h"

namespace {

// A command entry: the byte it arms and its first tip by window, by object.
struct ArmEntry {
  byte CommandFields::*command;
  int tipByWindow, tipByObject;
};

// clang-format off
constexpr ArmEntry kErase{&CommandFields::eraseseg, 124, 125};
constexpr ArmEntry kCopy{&CommandFields::copyseg, 141, 142};
constexpr ArmEntry kRotate{&CommandFields::rotateseg, 146, 147};
constexpr ArmEntry kMirror{&CommandFields::mirrorseg, 143, 144};
constexpr ArmEntry kBreak{&CommandFields::breakseg, 145, 145};
constexpr ArmEntry kScale{&CommandFields::scalesel, 155, 155};
constexpr ArmEntry kRoutAuto{&CommandFields::routprof, 148, 148};
constexpr ArmEntry kRoutSemiAuto{&CommandFields::routprofsemiauto, 153, 154};
constexpr ArmEntry kModify{&CommandFields::modify, TipModifyWindow, TipModifyObject};
constexpr ArmEntry kEraseRout{&CommandFields::eraserout, TipEraseRoutWindow, TipEraseRoutObject};
// clang-format on

const std::string& text(int slot) { return AttributeObject.MessageTable[slot]; }

// A tool window shown in front; the main window waits until it is closed.
void openToolWindow(TForm* window) {
  if (!window) return;
  if (!window->OnClose)
    window->OnClose = [](TObject*, TCloseAction&) {
      if (Form_Nembrix) Form_Nembrix->SetEnabled(true);
      AskFocusBack();
    };
  window->ShowForm();
  window->BringToFront();
  Form_Nembrix->SetEnabled(false);
}

}  // namespace

void TForm_Nembrix::armCommand(byte CommandFields::*command, int tipByWindow, int tipByObject) {
  TRACE("TForm_Nembrix::armCommand");
  int escape = 27;
  EscKeyPressfunc(escape);
  DrawObject.NotInDrawingMode();
  clearCommandSet();
  this->*command = 1;
  StaticText4->SetCaption(text(winchk ? tipByWindow : tipByObject));
}

// Every command byte and the step bytes of a command in progress.
void TForm_Nembrix::clearCommandSet() {
  for (auto flag : kCommandBytes) this->*flag = 0;
  copysegsel = pasteseg = breaksegsel = mirrorsegsel = winoriset = 0;
}

// ---------------------------------------------------------------- Erase, Edit

void TForm_Nembrix::EraseSegmentClickEvent(TObject*) { armCommand(kErase.command, kErase.tipByWindow, kErase.tipByObject); }
void TForm_Nembrix::Copy1Click(TObject*) { armCommand(kCopy.command, kCopy.tipByWindow, kCopy.tipByObject); }
void TForm_Nembrix::Rotate1Click(TObject*) { armCommand(kRotate.command, kRotate.tipByWindow, kRotate.tipByObject); }
void TForm_Nembrix::Mirror1Click(TObject*) { armCommand(kMirror.command, kMirror.tipByWindow, kMirror.tipByObject); }
void TForm_Nembrix::Break1Click(TObject*) { armCommand(kBreak.command, kBreak.tipByWindow, kBreak.tipByObject); }

void TForm_Nembrix::Attributes1Click(TObject*) { armCommand(kModify.command, kModify.tipByWindow, kModify.tipByObject); }

namespace {
// The Input Parameters box asks for one factor in percent, in the language
// in force.
void askFactor(const TForm_Nembrix& f) {
  static const char* const kFactorLabels[3] = {"Factor(%):", "Facteur(%):", "Factor(%):"};
  const int language = f.LanguageIndex >= 0 && f.LanguageIndex <= 2 ? f.LanguageIndex : 0;
  Form_InputParameter->AskValues(kFactorLabels[language], "", "", "", false);
  Form_InputParameter->Open();
}
}  // namespace

// The factor is asked in the Input Parameters box, whose Continue applies it.
void TForm_Nembrix::ScaleClick(TObject*) {
  TRACE("TForm_Nembrix::ScaleClick");
  armCommand(kScale.command, kScale.tipByWindow, kScale.tipByObject);
  askFactor(*this);
}

// ---------------------------------------------------------------- Draw

// The Draw entries only cancel; their parameter window arms the command.
namespace {
void openDrawWindow(TForm_Nembrix& f, TForm* window) {
  int escape = 27;
  f.EscKeyPressfunc(escape);
  DrawObject.NotInDrawingMode();
  openToolWindow(window);
}
}  // namespace

void TForm_Nembrix::DrawLineClickEvent(TObject*) { openDrawWindow(*this, Form_LineParameters); }
void TForm_Nembrix::DrawArcClickEvent(TObject*) { openDrawWindow(*this, Form_CircleParameters); }
void TForm_Nembrix::DrawSpineClickEvent(TObject*) { openDrawWindow(*this, Form_ParabolicParameters); }
void TForm_Nembrix::DrawPointClickEvent(TObject*) { openDrawWindow(*this, Form_PointParameters); }

// ---------------------------------------------------------------- Machine: routing

namespace {
// Routing leaves rough edges unless the smoothing is on.
void adviseSmoothEdges(const TForm_Nembrix& f) {
  if (f.SmoothEdgesOn) return;
  Beep();
  Tell(SmoothEdgesAdvice);
}

void adviseShowRout(const TForm_Nembrix& f, int textSlot) {
  if (f.ShowRout) return;
  Tell(textSlot, textSlot + 1);
}
}  // namespace

void TForm_Nembrix::Rout1Click(TObject*) {
  TRACE("TForm_Nembrix::Rout1Click");
  int escape = 27;
  EscKeyPressfunc(escape);
  adviseSmoothEdges(*this);
  adviseShowRout(*this, 252);
  armCommand(kRoutAuto.command, kRoutAuto.tipByWindow, kRoutAuto.tipByObject);
}

void TForm_Nembrix::RoutSemiAutoClick(TObject*) {
  TRACE("TForm_Nembrix::RoutSemiAutoClick");
  int escape = 27;
  EscKeyPressfunc(escape);
  adviseSmoothEdges(*this);
  if (!RoutSemiAutoAdviceShown) {
    adviseShowRout(*this, 460);
    Tell(499, 500);
    RoutSemiAutoAdviceShown = 1;
  }
  armCommand(kRoutSemiAuto.command, kRoutSemiAuto.tipByWindow, kRoutSemiAuto.tipByObject);
}

// The routs being hidden, the user is told where to show them; the command is
// armed all the same.
void TForm_Nembrix::Routs1Click(TObject*) {
  TRACE("TForm_Nembrix::Routs1Click");
  int escape = 27;
  EscKeyPressfunc(escape);
  adviseShowRout(*this, ShowRoutAdvice);
  armCommand(kEraseRout.command, kEraseRout.tipByWindow, kEraseRout.tipByObject);
}

// Protrusion takes its factor in the Input Parameters box, then its focus
// point through the line steps, then the objects.
void TForm_Nembrix::Protrusion1Click(TObject*) {
  TRACE("TForm_Nembrix::Protrusion1Click");
  int escape = 27;
  EscKeyPressfunc(escape);
  adviseSmoothEdges(*this);
  Tell(ProtrusionHint, ProtrusionHintCaption);
  armCommand(&CommandFields::protrusion, TipProtrusionFactor, TipProtrusionFactor);
  copyseg = drawline = oriset = 1;
  CopySourceObject = -1;
  askFactor(*this);
}

// ---------------------------------------------------------------- Select, Option

void TForm_Nembrix::Segment1Click(TObject*) {
  TRACE("TForm_Nembrix::Segment1Click");
  if (winchk) selectModefunc(0);
}

void TForm_Nembrix::Window1Click(TObject*) {
  TRACE("TForm_Nembrix::Window1Click");
  if (!winchk) selectModefunc(1);
}

// New objects get the keep-out depth while the option is ticked.
void TForm_Nembrix::KeepOut1Click(TObject*) {
  TRACE("TForm_Nembrix::KeepOut1Click");
  const bool on = !KeepOut1->Checked();
  KeepOut1->SetChecked(on);
  KeepOutOn = on ? 1 : 0;
}
