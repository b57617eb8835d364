// The page setup window: Print Setup shows it after the printer set-up dialog;
// its Done lets File > Print go ahead. Only the print style takes part in
// printing; the paper-size controls stay hidden and disabled.
#include "app/Form_ManualPageSetup.h"

#include "app/tell.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "texts/MessageSlots.h"

// The constructor stores itself here, so the rest of the program reaches the single page setup
// window through this pointer.
TForm_ManualPageSetup* Form_ManualPageSetup = nullptr;
uint8_t PageSetupDone = 0;

namespace {
// Returns a reference into the message table, indexed by the slot enumerators of
// texts/MessageSlots.h, in whatever language was filled last.
const std::string& Text(int slot) { return AttributeObject.MessageTable[slot]; }

// The text without its last character (the style items drop the colon of
// their description's first line).
std::string WithoutLast(const std::string& s) { return s.empty() ? s : s.substr(0, s.size() - 1); }

// The paper presets, with the size Done writes for each, in cm.
struct PaperPreset {
  const char* name;
  const char* width;
  const char* height;
};
// Button1Click matches SizeSelect's text against these names and writes the pair of size texts.
// createControls builds SizeSelect's items from this same array, so their order follows it.
const PaperPreset kPapers[] = {
    {"Letter 8.5\"X 11\"", "21.59", "27.94"}, {"Letter 11\"X 8.5\"", "27.94", "21.59"},
    {"Wide 4\"X 7.1\"", "10.16", "18.034"},   {"Card 2.16\"X 3/58\"", "5.4864", "9.0932"},
    {"L 89mm X 127mm", "8.9", "12.7"},        {"", "21.59", "27.94"},
};

// The first character that is neither a digit nor '.' makes the entry invalid.
bool DigitsOnly(const std::string& s) {
  // Only single characters are checked, not the form of the number. An empty text passes because
  // the loop never runs.
  for (char c : s)
    if (!((c >= '0' && c <= '9') || c == '.')) return false;
  return true;
}
}  // namespace

// createControls must come before SetCaptions, which writes to the controls it creates. FormCreate
// runs last and fills the description list from the message table.
TForm_ManualPageSetup::TForm_ManualPageSetup() {
  Form_ManualPageSetup = this;
  SetClientWidth(432);
  SetClientHeight(406);
  createControls();
  SetCaptions();
  OnActivate = [this](TObject* s) { FormActivate(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { CloseWindowClicked(s, a); };
  CloseOnEscape = true;
  FormCreate(this);
}

void TForm_ManualPageSetup::createControls() {
  Label4 = new TLabel(this);
  Label4->SetBounds(24, 24, 200, 20);
  Style = new TComboBox(this);
  Style->SetBounds(24, 48, 384, 24);
  // These English items only hold the places. SetCaptions then replaces both with the
  // message-table texts.
  Style->SetItems({"Real Dimensions", "Fit to Page"});
  Style->SetText("Real Dimensions");
  Style->OnChange = [this](TObject* s) { StyleChange(s); };
  StyleDescription = new TListBox(this);
  StyleDescription->SetBounds(24, 84, 384, 72);

  Label3 = new TLabel(this);
  Label3->SetBounds(24, 172, 200, 20);
  RadioButton1 = new TRadioButton(this);
  RadioButton1->SetBounds(24, 196, 160, 20);
  // Starting checked means Button1Click takes the preset branch while the paper controls stay
  // hidden and disabled.
  RadioButton1->SetChecked(true);
  RadioButton1->OnClick = [this](TObject* s) { RadioButton1Click(s); };
  SizeSelect = new TComboBox(this);
  SizeSelect->SetBounds(192, 194, 216, 24);
  std::vector<std::string> papers;
  for (const PaperPreset& p : kPapers) papers.push_back(p.name);
  SizeSelect->SetItems(papers);
  SizeSelect->SetText(papers.front());
  RadioButton2 = new TRadioButton(this);
  RadioButton2->SetBounds(24, 232, 384, 20);
  RadioButton2->OnClick = [this](TObject* s) { RadioButton2Click(s); };
  Label1 = new TLabel(this);
  Label1->SetBounds(48, 264, 60, 20);
  Width = new TEdit(this);
  Width->SetBounds(112, 262, 80, 24);
  Width->OnExit = [this](TObject* s) { WidthExit(s); };
  Label2 = new TLabel(this);
  Label2->SetBounds(48, 296, 60, 20);
  Height = new TEdit(this);
  Height->SetBounds(112, 294, 80, 24);
  Height->OnExit = [this](TObject* s) { HeightExit(s); };
  MetricSelect = new TComboBox(this);
  MetricSelect->SetBounds(216, 262, 80, 24);
  MetricSelect->SetItems({"in", "cm", "", ""});
  MetricSelect->SetText("cm");
  MetricSelect->OnChange = [this](TObject* s) { MetricSelectChange(s); };
  // Hides and disables the whole paper-size group, leaving only the print style and Done usable.
  for (TControl* c : std::initializer_list<TControl*>{Label3, RadioButton1, SizeSelect, RadioButton2, Label1, Width,
                                                       Label2, Height, MetricSelect}) {
    c->SetVisible(false);
    c->SetEnabled(false);
  }

  Button1 = new TButton(this);
  Button1->SetBounds(312, 354, 96, 32);
  Button1->OnClick = [this](TObject* s) { Button1Click(s); };
}

void TForm_ManualPageSetup::SetCaptions() {
  TRACE("TForm_ManualPageSetup::SetCaptions");
  Label3->SetCaption(Text(PaperSizeTitle));
  RadioButton1->SetCaption(Text(PaperSizeStandard));
  RadioButton2->SetCaption(Text(PaperSizeCustom));
  Label1->SetCaption(Text(PaperWidthLabel));
  Label2->SetCaption(Text(PaperHeightLabel));
  Label4->SetCaption(Text(PrintStyleLabel));
  Button1->SetCaption(Text(PageSetupDoneButton));
  SetCaption(Text(PageSetupCaption));
  // Replacing the items keeps the style shown in the box.
  Style->SetItems({WithoutLast(Text(RealDimensionsStyle)), WithoutLast(Text(FitToPageStyle))});
}

int TForm_ManualPageSetup::SelectedStyle() const {
  const int index = Style->ItemIndex();
  // For example, if the user types "Fit" while ItemIndex is still 1, the text differs from the
  // item, so the result is -1.
  if (index < 0 || index >= Style->ItemCount() || Style->Items()[index] != Style->Text()) return -1;
  return index;
}

void TForm_ManualPageSetup::FormCreate(TObject*) {
  TRACE("TForm_ManualPageSetup::FormCreate");
  StyleDescription->SetItems({Text(RealDimensionsStyle), Text(RealDimensionsLine1), Text(RealDimensionsLine2)});
  Width->SetText("");
  Height->SetText("");
}

void TForm_ManualPageSetup::StyleChange(TObject*) {
  TRACE("TForm_ManualPageSetup::StyleChange");
  // The list is cleared first, so a style of -1 leaves the description empty.
  StyleDescription->ClearItems();
  const int style = SelectedStyle();
  if (style == 0) StyleDescription->SetItems({Text(RealDimensionsStyle), Text(RealDimensionsLine1), Text(RealDimensionsLine2)});
  else if (style == 1) StyleDescription->SetItems({Text(FitToPageStyle), Text(FitToPageLine1), Text(FitToPageLine2)});
}

void TForm_ManualPageSetup::FormActivate(TObject*) {
  TRACE("TForm_ManualPageSetup::FormActivate");
  // Each activation clears both sizes, so a custom size from an earlier visit is never reused.
  Width->SetText("");
  Height->SetText("");
}

void TForm_ManualPageSetup::Button1Click(TObject*) {
  TRACE("TForm_ManualPageSetup::Button1Click");
  if (RadioButton1->Checked()) {
    // Starts from the first preset, and the loop keeps the last name that matches. If SizeSelect
    // holds a text that matches no name, the result is 21.59 by 27.94.
    const PaperPreset* paper = &kPapers[0];
    for (const PaperPreset& p : kPapers)
      if (SizeSelect->Text() == p.name) paper = &p;
    Width->SetText(paper->width);
    Height->SetText(paper->height);
    PageSetupDone = 1;
  } else if (Width->Text().empty() || Height->Text().empty()) {
    PageSetupDone = 0;
  } else {
    if (MetricSelect->Text() == "in") {
      // Converts inches to centimetres, so 8.5 becomes 21.59. A text that cannot be read as a
      // number gives 0.
      Width->SetText(FloatToStr(StrToFloatDef(Width->Text(), 0.0) * 2.54));
      Height->SetText(FloatToStr(StrToFloatDef(Height->Text(), 0.0) * 2.54));
    }
    PageSetupDone = 1;
  }
  // On success the window hides. On failure it beeps, shows the missing-information message and
  // stays open.
  if (PageSetupDone) {
    backToMainWindow();
    return;
  }
  Beep();
  Tell(MissingInformation);
}

void TForm_ManualPageSetup::backToMainWindow() {
  // Hides this window, then re-enables the main form and brings it to the front so it takes input
  // again.
  Hide();
  if (TForm* main = Application->MainForm()) {
    main->SetEnabled(true);
    main->BringToFront();
  }
}

void TForm_ManualPageSetup::CloseWindowClicked(TObject*, TCloseAction& action) {
  TRACE("TForm_ManualPageSetup::CloseWindowClicked");
  // caHide keeps the form object alive, so Print Setup can show the same window again.
  action = TCloseAction::caHide;
  backToMainWindow();
}

void TForm_ManualPageSetup::RadioButton1Click(TObject*) {
  TRACE("TForm_ManualPageSetup::RadioButton1Click");
  MetricSelect->SetEnabled(false);
  Width->SetEnabled(false);
  Height->SetEnabled(false);
  SizeSelect->SetEnabled(true);
  Width->SetColor(clScrollBar);
  Height->SetColor(clScrollBar);
  // Button1Click compares this message text with the preset names. If it matches none, Done falls
  // back to the first preset.
  SizeSelect->SetText(Text(LetterPaperSize));
}

void TForm_ManualPageSetup::RadioButton2Click(TObject*) {
  TRACE("TForm_ManualPageSetup::RadioButton2Click");
  SizeSelect->SetEnabled(false);
  MetricSelect->SetEnabled(true);
  Width->SetEnabled(true);
  Height->SetEnabled(true);
  Width->SetText("");
  Height->SetText("");
  // clWindow gives the editable look, while clScrollBar in RadioButton1Click marks the fields as
  // unused.
  Width->SetColor(clWindow);
  Height->SetColor(clWindow);
}

namespace {
// An invalid entry is reported but left in the field unchanged.
void CheckDigits(const std::string& text) {
  if (DigitsOnly(text)) return;
  Tell(EnterDigitsOnly);
}
}  // namespace

void TForm_ManualPageSetup::WidthExit(TObject*) { CheckDigits(Width->Text()); }
void TForm_ManualPageSetup::HeightExit(TObject*) { CheckDigits(Height->Text()); }
// The unit is read only when Done is pressed, so nothing happens on change.
void TForm_ManualPageSetup::MetricSelectChange(TObject*) {}
