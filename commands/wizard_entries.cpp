// The Wizard menu: the pocket window, the entries that arm a wizard tool under
// offsetauto as the tool's row says, what they ask for, and the notes that
// point to the parts library.
#include <cstring>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "commands/Form_InputParameter.h"
#include "commands/Form_Pocket.h"
#include "commands/wizard_tools.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "settings/machine_menu.h"

namespace {

// The drawing tools work on single objects: with Select > Window checked the
// entry only says so and leaves everything as it was.
bool refusedByWindowSelection(const TForm_Nembrix& f, const char* what) {
  if (!f.winchk) return false;
  Beep();
  Tell(std::string("Before creating ") + what + ", you must have:\n|Select| -> |Segment| checked in the main menu.");
  return true;
}

bool metric() { return Converter.MetricUnits != 0; }

void libraryNote(const TForm_Nembrix& f, const char* what, const char* folder) {
  Tell(std::string("To insert ") + what + " go to [File]->[Merge] then browse the parts library.\n\nThe path is :\n" +
       f.InstallFolder + "/library/" + folder);
}

}  // namespace

void TForm_Nembrix::armWizardTool(int32_t kind, bool byWindow) {
  TRACE("TForm_Nembrix::armWizardTool");
  int escape = 27;
  EscKeyPressfunc(escape);
  PrevOffsetSource = BlankRecord;
  PrevOffsetSegment = BlankRecord;
  offsetauto = 1;
  ToolFirstStepDone = 0;
  std::memset(&OffsetRefusalWarned, 0, sizeof OffsetRefusalWarned);
  if (byWindow) {
    // The next click starts the window: the click engine reads copyseg,
    // drawline and oriset with no source object yet.
    copyseg = drawline = oriset = 1;
    CopySourceObject = -1;
  } else {
    DrawObject.NotInDrawingMode();
    drawline = 0;
  }
  // Every other command and step byte; copyseg and drawline are the window's.
  const byte keptCopy = copyseg, keptLine = drawline;
  clearCommandSet();
  offsetauto = 1;
  copyseg = keptCopy;
  drawline = keptLine;
  wizard::Armed = kind;
  if (const char* tip = wizard::ArmingTip(kind)) StaticText4->SetCaption(tip);
}

void TForm_Nembrix::Pocket1Click(TObject*) {
  TRACE("TForm_Nembrix::Pocket1Click");
  if (Form_Pocket) Form_Pocket->FillAndShow();
}

// The entries of the tools that have their own: the row of the entry chosen
// names the refusal's noun and what the entry asks for once the tool is armed.
void TForm_Nembrix::WizardToolClick(TObject* sender) {
  TRACE("TForm_Nembrix::WizardToolClick");
  const wizard::Tool* tool = wizard::ArmedByEntry(*this, sender);
  if (!tool || refusedByWindowSelection(*this, tool->armedBy.noun)) return;
  armWizardTool(tool->kind, false);
  if (tool->armedBy.ask) tool->armedBy.ask(*this);
}

namespace wizard {

// Its Continue stores FilletRadius and the clicks on two lines follow.
void AskFilletRadius(TForm_Nembrix&) {
  Form_InputParameter->AskValues(metric() ? "Radius (cm):" : "Radius (in):", "", "", "", false);
  Form_InputParameter->Open();
}

void NoteEllipseStep(TForm_Nembrix& f) {
  if (f.EllipseStepNoteShown) return;
  const char* where = metric() ? "cm\nto use a different step size value go to\nthe menu item : [CONFIGURATION] then select\n"
                                 "the [TOLERANCE] tab and change the value\nof the [delta x increment](2nd box from top)."
                               : "inch\nto use a different step size value go to\nthe menu item : [CONFIGURATION] then "
                                 "select\nthe [TOLERANCE] tab and change the value\nof the [delta x increment] (2nd box "
                                 "from top).";
  Tell("The ellipse step size was set to : " + ParabolaStepText(f.ParabolaDeltaX, !metric()) + where);
  f.EllipseStepNoteShown = 1;
}

}  // namespace wizard

// The parts library is merged through File > Merge; these entries say where it lies.
void TForm_Nembrix::ElecSymbOnClickEvent(TObject*) { libraryNote(*this, "an eletrical symbol", "electrical_symbol"); }
void TForm_Nembrix::MechSymbOnClickEvent(TObject*) { libraryNote(*this, "a mechanical symbol", "mechanical_symbol"); }
void TForm_Nembrix::DraftingSymbOnClickEvent(TObject*) { libraryNote(*this, "a drafting symbol", "drafting_symbol"); }
void TForm_Nembrix::DrawingTemplateOnClickEvent(TObject*) {
  libraryNote(*this, "a drawing template", "drawing_template");
}
