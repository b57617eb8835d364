// The Input Parameters box: its fields, what the opener asks in them, and
// Continue and close, which run the handlers the box was given and then give
// the main window back.
#include "commands/Form_InputParameter.h"

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"

TForm_InputParameter* Form_InputParameter = nullptr;

TForm_InputParameter::TForm_InputParameter() {
  Form_InputParameter = this;
  SetCaption("Input Parameters");
  SetClientWidth(296);
  SetClientHeight(218);
  // Lets the box see Enter and Esc even while a field has the focus.
  KeyPreview = true;
  createControls();
  OnShow = [this](TObject* s) { OnShowEvent(s); };
  OnClose = [this](TObject*, TCloseAction&) { CloseWindowClickedfunc(); };
  OnKeyPress = [this](TObject*, char& key) {
    if (key == 13) Butn_ContinueClickEventfunc();
    if (key == 27) CloseWindowClickedfunc();
    // Zeroed only after it has been acted on, so the focused field never receives the Enter or
    // Esc.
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
  // Pointers to the members let one loop build all three rows; the third row's label starts empty.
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
  // The second and third fields start disabled, and therefore hidden when the box is shown.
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
  // Visibility follows the enabled state at show time: AskValues with `second` false leaves the
  // second field hidden.
  Edit_X2->SetVisible(Edit_X2->Enabled());
  Edit_X3->SetVisible(Edit_X3->Enabled());
}

bool TForm_InputParameter::ReadField(const TEdit* field, double& value) {
  const std::string typed = field->Text();
  // An empty field is rejected before any conversion is tried.
  if (typed.empty()) return false;
  return TryStrToFloat(typed, value);
}

void TForm_InputParameter::Butn_ContinueClickEventfunc() {
  TRACE("TForm_InputParameter::Butn_ContinueClickEventfunc");
  // The handler runs before the fields are reset, so it still sees what was typed; with no handler
  // set, the box simply closes.
  if (ContinueHandler) ContinueHandler(*this);
  EnableField(Edit_X2, false);
  EnableField(Edit_X3, false);
  Label2->SetCaption("");
  Label3->SetCaption("");
  // Only Continue repaints the main window; closing does not.
  Form_Nembrix->fullRepaint();
  closingSteps();
}

void TForm_InputParameter::CloseWindowClickedfunc() {
  TRACE("TForm_InputParameter::CloseWindowClickedfunc");
  if (CloseHandler) CloseHandler(*this);
  EnableField(Edit_X2, false);
  EnableField(Edit_X3, false);
  Label2->SetCaption("");
  Label3->SetCaption("");
  closingSteps();
}

void TForm_InputParameter::AskTranslation() {
  TRACE("TForm_InputParameter::AskTranslation");
  const bool metric = Converter.MetricUnits;
  // Both fields start empty, and their labels name the unit in force, for example "X(cm):".
  AskValues(metric ? "X(cm):" : "X(in):", "", metric ? "Y(cm):" : "Y(in):", "", true);
  Open();
}

void TForm_InputParameter::AskValues(const std::string& label1, const std::string& value1, const std::string& label2,
                                     const std::string& value2, bool second) {
  // Only the second field follows `second`; the third stays as the last Continue or close left it,
  // which is disabled.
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
  // The main window waits until closingSteps enables it again.
  if (Form_Nembrix) Form_Nembrix->SetEnabled(false);
}

void TForm_InputParameter::closingSteps() {
  Hide();
  Form_Nembrix->SetEnabled(true);
  Form_Nembrix->BringToFront();
  AskFocusBack();
}
