// The File menu's drawing commands: Open, New, Save, Save As and Exit, the
// closing of the main window, and the unsaved-changes guard they share.
#include "app/Nembrix1.h"
#include "app/tell.h"
#include "commands/Form_ParabolicParameters.h"
#include "model/ComputeClass.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"
#include "texts/MessageSlots.h"

namespace {

const std::string& Text(int slot) { return AttributeObject.MessageTable[slot]; }

int Box(int textSlot, int captionSlot, int buttons) {
  int answer = Tell(textSlot, captionSlot, buttons);
  return answer;
}

// The guard's question and its "File not saved." box, by caller.
struct GuardTexts {
  int question, questionCaption, notSaved, notSavedCaption;
};

GuardTexts TextsFor(TForm_Nembrix::GuardCaller caller) {
  switch (caller) {
    case TForm_Nembrix::GuardCaller::New: return {SaveQuestionNew, SaveQuestionNewCaption, NewNotSaved, NewNotSavedCaption};
    case TForm_Nembrix::GuardCaller::Exit: return {SaveQuestionExit, SaveQuestionExitCaption, GuardNotSaved, GuardNotSavedCaption};
    case TForm_Nembrix::GuardCaller::CloseWindow: return {SaveQuestionClose, SaveQuestionCloseCaption, GuardNotSaved, GuardNotSavedCaption};
    case TForm_Nembrix::GuardCaller::OpenOrImport: break;
  }
  return {SaveQuestionOpen, SaveQuestionOpenCaption, GuardNotSaved, GuardNotSavedCaption};
}

// A name typed without an extension is saved as a drawing file.
std::string WithCadExtension(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return name.empty() || name.find('.', 1) != std::string::npos ? path : path + ".cad";
}

constexpr char CadFilter[] = "\"cad Files\"|*.cad";

// Every file command first cancels the command in progress and leaves drawing mode.
void CancelCommandInProgress(TForm_Nembrix& m) {
  int escape = 27;
  m.EscKeyPressfunc(escape);
  DrawObject.NotInDrawingMode();
}

}  // namespace

// The dialogs of the drawing commands and the window's close; the menu entries
// reach their handlers through the command table (app/main_menu.cpp).
void TForm_Nembrix::setUpFileCommands() {
  OpenDialog1.Title = "Open cad Format File";
  OpenDialog1.Filter = CadFilter;
  OpenDialog1.DefaultExt = "txt";
  SaveDialog1.Title = "Save File to cad Format";
  SaveDialog1.Filter = CadFilter;
  SaveDialog1.DefaultExt = "cad";
  OpenDialog2.Title = "Open cad Format File";
  OpenDialog2.Filter = CadFilter;
  OpenDialog2.DefaultExt = "txt";
  OnClose = [this](TObject* s, TCloseAction& action) { CloseWindowClicked(s, action); };
}

// Inconsistent rout links are erased by the check; nothing may be saved then.
bool TForm_Nembrix::integrityFault() {
  if (!ComputeObject.integritycheck()) return false;
  Box(RoutIntegrityCorrected, RoutIntegrityCaption, MB_OK);
  return true;
}

TForm_Nembrix::NameChoice TForm_Nembrix::chooseSaveName(std::string& path) {
  const bool chosen = SaveDialog1.Execute();
  AskFocusBack();
  if (!chosen) return NameChoice::Cancelled;
  path = WithCadExtension(SaveDialog1.FileName);
  if (FileExists(path) && Box(FileExistsOverwrite, FileExistsCaption, MB_YESNO) != IDYES) return NameChoice::Declined;
  return NameChoice::Chosen;
}

// The drawing counts as saved, and the caption and current file change, only
// once the file is in place.
bool TForm_Nembrix::saveDrawingTo(const std::string& path, int& saveError) {
  if (!writecadfilefunc(path, &saveError)) return false;
  markDrawingSaved();
  SetCaption("Nembrix : " + path);
  CurrentFileName = path;
  return true;
}

void TForm_Nembrix::FileSaveAsClickEvent(TObject*) {
  CancelCommandInProgress(*this);
  if (integrityFault()) return;
  std::string path;
  NameChoice choice = chooseSaveName(path);
  if (choice == NameChoice::Declined) return;
  int error = 0;
  if (choice == NameChoice::Cancelled || !saveDrawingTo(path, error)) TellNotSaved(FileNotSaved, FileNotSavedCaption, error);
}

void TForm_Nembrix::FileSaveClickEvent(TObject*) {
  CancelCommandInProgress(*this);
  if (integrityFault()) return;
  std::string path = CurrentFileName;
  NameChoice choice = path.empty() ? chooseSaveName(path) : NameChoice::Chosen;
  if (choice == NameChoice::Declined) return;
  int error = 0;
  if (choice == NameChoice::Cancelled || !saveDrawingTo(path, error)) TellNotSaved(FileNotSaved, FileNotSavedCaption, error);
}

bool TForm_Nembrix::savecurrentworkspacefunc(GuardCaller caller) {
  if (!drawingmodifiedfunc()) return true;
  if (integrityFault()) return false;
  const GuardTexts texts = TextsFor(caller);
  const int answer = Box(texts.question, texts.questionCaption, MB_YESNOCANCEL);
  if (answer == IDNO) return true;
  if (answer != IDYES) return false;
  // Whatever stops the save keeps the drawing: the caller does not go on.
  std::string path;
  NameChoice choice = chooseSaveName(path);
  if (choice == NameChoice::Declined) return false;
  int error = 0;
  if (choice == NameChoice::Cancelled || !saveDrawingTo(path, error)) {
    TellNotSaved(texts.notSaved, texts.notSavedCaption, error);
    return false;
  }
  return true;
}

void TForm_Nembrix::Open1Click(TObject*) {
  CancelCommandInProgress(*this);
  fullRepaint();
  if (!savecurrentworkspacefunc(GuardCaller::OpenOrImport)) return;
  const bool chosen = OpenDialog1.Execute();
  AskFocusBack();
  if (chosen) readcadfilefunc(OpenDialog1.FileName);
  fullRepaint();
  StaticText4->SetCaption(Text(TipSelectMenuCommand));
}

void TForm_Nembrix::FileNewClickEvent(TObject*) {
  CancelCommandInProgress(*this);
  fullRepaint();
  if (!savecurrentworkspacefunc(GuardCaller::New)) return;
  varinitnewcadobjects();
  resetStatusLinesAndGrid();
  SetCaption("Nembrix");
  StaticText4->SetCaption(Text(TipSelectMenuCommand));
  // The box's handler flips the option, so the option is cleared after it.
  if (Form_ParabolicParameters) Form_ParabolicParameters->CheckBox1HoriPara->SetChecked(false);
  HorizontalParabola = 0;
  ScrollBar1->SetPosition(0);
  ScrollBar2->SetPosition(0);
  fullRepaint();
}

void TForm_Nembrix::Exit1Click(TObject*) {
  CancelCommandInProgress(*this);
  if (savecurrentworkspacefunc(GuardCaller::Exit)) cleardynamemallocexitappfunc();
}

void TForm_Nembrix::CloseWindowClicked(TObject*, TCloseAction& action) {
  CancelCommandInProgress(*this);
  if (savecurrentworkspacefunc(GuardCaller::CloseWindow)) {
    cleardynamemallocexitappfunc();
    return;
  }
  action = TCloseAction::caNone;
}

// The tables are the program's lifetime storage: the process's end releases them.
void TForm_Nembrix::cleardynamemallocexitappfunc() {
  Hide();
  ExitProcess(0);
}
