// The configuration window's controls, page by page, its status lines and the
// behaviour of its own controls (captions, unit labels, closing).
#include "settings/Form_ConfigPanel.h"

#include <algorithm>
#include <initializer_list>

#include "app/Nembrix1.h"
#include "model/core/Trace.h"
#include "settings/config_panel_layout.h"
#include "texts/MessageTexts.h"

// Set by the constructor; null before it.
TForm_ConfigPanel* Form_ConfigPanel = nullptr;

using namespace configlayout;

namespace {

// The text, or its end after "...", whichever is the longest that `width`
// measures at most `room` pixels; whole UTF-8 characters only.
template <class Width>
std::string FittingTail(const std::string& text, int room, Width width) {
  // When the text fits, it is returned whole. Otherwise tails are tried from the shortest cut
  // upwards. Each later tail is shorter, so the first one that fits is the longest.
  if (width(text) <= room) return text;
  for (std::size_t at = 1; at < text.size(); ++at) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so a cut there would split it. For
    // example, with "/a/é" the cut skips the second byte of "é".
    if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
    const std::string tail = "..." + text.substr(at);
    if (width(tail) <= room) return tail;
  }
  // When no tail fits, "..." alone is returned whatever its width.
  return "...";
}

// A status line in its reached state (applied or saved) is bold green at size 10. Otherwise it is
// plain black at size 8.
TFont StatusFont(bool on) {
  TFont f;
  f.Size = on ? 10 : 8;
  f.Bold = on;
  f.Color = on ? clGreen : clBlack;
  return f;
}

}  // namespace

// The controls must all exist before their captions and unit labels are written. The window starts
// with centimetre labels and with both status lines in their reached state.
TForm_ConfigPanel::TForm_ConfigPanel() {
  Form_ConfigPanel = this;
  SetCaption("Configuration");
  SetClientWidth(1040);
  SetClientHeight(560);
  // Builds every page and the bottom row. The constructor's caption and label calls after it rely
  // on these controls.
  createControls();
  LanguageRBClickfunc();
  MetricRBClickfunc();
  applysettingtext(true);
  savesettingtext(true);
  OnClose = [this](TObject* s, TCloseAction& a) { CloseWindowClicked(s, a); };
  CloseOnEscape = true;
  Hide();
}

void TForm_ConfigPanel::createControls() {
  PageControl1 = new TPageControl(this);
  // The page control ends at y 478, which leaves the rows below it for APPLY (y 490) and SAVE (y
  // 524).
  PageControl1->SetBounds(8, 8, 1024, 470);
  TabSheet1 = new TTabSheet(PageControl1, "Language, Unit");
  TabSheet2 = new TTabSheet(PageControl1, "Work Area, Depth of Cut, Tool Size");
  TabSheet3 = new TTabSheet(PageControl1, "Rapid, Cutting, && Down Move Rate");
  TabSheet4 = new TTabSheet(PageControl1, "G-Code Options");
  TabSheet5 = new TTabSheet(PageControl1, "Tolerance");
  TabSheet6 = new TTabSheet(PageControl1, "Canvas/Print Color");
  TabSheet7 = new TTabSheet(PageControl1, "Quick Setting");
  // The pages are filled only after all seven tab sheets exist.
  createPage1();
  createPage2();
  createPage3();
  createPage4();
  createPage5();
  createPage6();
  createPage7();

  Button2 = new TButton(this);
  Button2->SetCaption("APPLY");
  Button2->SetHint(
      "Click to permanently apply your settings. When the text is gray the [APPLY] button needs to be clicked.");
  Button2->SetBounds(16, 490, 110, 28);
  Button2->OnClick = [this](TObject* s) { ApplyClickEvent(s); };
  // The APPLY status line, written by applysettingtext.
  Label34 = Label(this, "", 140, 494, 470);
  Button1 = new TButton(this);
  Button1->SetCaption("SAVE");
  Button1->SetHint("Click to permanently save your settings.");
  Button1->SetBounds(16, 524, 110, 28);
  Button1->OnClick = [this](TObject* s) { SaveClickEvent(s); };
  // As wide as the room up to the close button: a SAVE names its file here.
  Label35 = Label(this, "", 140, 528, 770);
  CloseButton = new TButton(this);
  CloseButton->SetBounds(922, 524, 110, 28);
  CloseButton->OnClick = [this](TObject*) { Close(); };
  // The close button starts in English; applyTexts changes it for another language.
  applyTexts(EnglishLanguage);
}

void TForm_ConfigPanel::createPage1() {
  TGroupBox* language = Group(TabSheet1, 16, 16, 340, 150);
  Label15 = Label(language, "Work Language", 12, 8);
  RadioButton1 = Radio(language, "English", 24, 36, 120);
  RadioButton2 = Radio(language, "French", 24, 68, 120);
  RadioButton3 = Radio(language, "Spanish", 24, 100, 120);
  ImageUSAflag = Picture(language, 160, 34, 36, 24);
  ImageQCflag = Picture(language, 160, 66, 36, 24);
  ImageMEXflag = Picture(language, 160, 98, 36, 24);
  // All three language radios end in EnglishOnClickEvent.
  RadioButton1->OnClick = [this](TObject* s) { EnglishOnClickEvent(s); };
  RadioButton2->OnClick = [this](TObject* s) { FrenchOnClickEvent(s); };
  RadioButton3->OnClick = [this](TObject* s) { SpanishOnClickEvent(s); };

  TGroupBox* unit = Group(TabSheet1, 16, 184, 340, 120);
  Label17 = Label(unit, "Work Unit", 12, 8);
  RadioButton4 = Radio(unit, "Imperial (inch)", 24, 36);
  RadioButton5 = Radio(unit, "SI (cm)", 24, 68);
  ImageUnit = Picture(unit, 220, 34, 100, 60);
  RadioButton4->OnClick = [this](TObject* s) { ImperialRBClickEvent(s); };
  RadioButton5->OnClick = [this](TObject* s) { MetricRBClickEvent(s); };
}

void TForm_ConfigPanel::createPage2() {
  auto change = [this](TObject* s) { ChangeEvent(s); };
  TGroupBox* work = Group(TabSheet2, 8, 8, 370, 116);
  Label4 = Label(work, "Work Area", 10, 6);
  Label2 = Label(work, "", 10, 34, 110);
  EditWidth = Edit(work, 124, 32);
  Label3 = Label(work, "", 10, 66, 110);
  EditHeight = Edit(work, 124, 64);
  CheckBox6 = Check(work, "Use Default Width", 224, 34);
  CheckBox7 = Check(work, "Use Default Height", 224, 66);
  ImageWorkPiece = Picture(work, 10, 92, 1, 1);
  CheckBox6->OnClick = [this](TObject* s) { WidthClickEvent(s); };
  CheckBox7->OnClick = [this](TObject* s) { HeightClickEvent(s); };

  TGroupBox* finish = Group(TabSheet2, 8, 132, 370, 140);
  Label7 = Label(finish, "Finish Depth of Cut", 10, 6);
  Label7->SetHint("Depth of cut at which the finish cycle starts.");
  CheckBox1 = Check(finish, "Link to Material", 10, 32);
  Label5 = Label(finish, "", 10, 62, 60);
  Edit2 = Edit(finish, 74, 60);
  Edit2->SetHint(
      "Should be a multiple of the {Depth of Cut per Pass : Roughing}. If there is no finish cycle, set the Finish "
      "Depth of Cut to  the same value as the maximum Depth of Cut.");
  Memo1 = Note(finish, {"note:", "When equal to [Depth", "of Cut], there is no", "Finishing Pass Cycle."}, 190, 28,
               170, 88);
  TFont blue;
  blue.Color = clBlue;
  Memo1->SetFont(blue);
  CheckBox1->OnClick = [this](TObject* s) { FinishCutClickEvent(s); };

  TGroupBox* depth = Group(TabSheet2, 8, 280, 370, 90);
  Label9 = Label(depth, "Depth of Cut", 10, 6);
  CheckBox2 = Check(depth, "Link to Material", 10, 32);
  Label10 = Label(depth, "", 10, 60, 60);
  Edit4 = Edit(depth, 74, 58);
  ImageDepthofCut = Picture(depth, 190, 28, 1, 1);
  CheckBox2->OnClick = [this](TObject* s) { RoughCutClickEvent(s); };

  TGroupBox* pass = Group(TabSheet2, 390, 8, 376, 150);
  Label11 = Label(pass, "Depth of Cut per Pass", 10, 6);
  CheckBox3 = Check(pass, "Link to Material", 10, 32);
  Label12 = Label(pass, "", 10, 58, 130);
  Edit5 = Edit(pass, 150, 56);
  CheckBox8 = Check(pass, "Link to Material", 10, 88);
  Label13 = Label(pass, "", 10, 114, 130);
  Edit6 = Edit(pass, 150, 112);
  CheckBox3->OnClick = [this](TObject* s) { RoughCutPerPassClickEvent(s); };
  CheckBox8->OnClick = [this](TObject* s) { FinishCutPerPassClickEvent(s); };

  TGroupBox* drill = Group(TabSheet2, 390, 166, 376, 130);
  Label8 = Label(drill, "Tool Diameter", 10, 6);
  RadioButton7 = Radio(drill, "0.125\"", 10, 32, 130);
  RadioButton9 = Radio(drill, "0.1875\"", 10, 60, 130);
  RadioButton8 = Radio(drill, "Custom   (in):", 10, 88, 150);
  Edit3 = Edit(drill, 170, 86);
  ImageDiameter = Picture(drill, 280, 30, 1, 1);
  RadioButton7->OnClick = [this](TObject* s) { Drill125ClickEvent(s); };
  RadioButton9->OnClick = [this](TObject* s) { Drill1875ClickEvent(s); };
  RadioButton8->OnClick = [this](TObject* s) { DrillCustomClickEvent(s); };

  // Any edit on this page counts as a change; markChanged decides whether it shows.
  for (TEdit* e : {EditWidth, EditHeight, Edit2, Edit4, Edit5, Edit6, Edit3}) e->OnChange = change;
}

void TForm_ConfigPanel::createPage3() {
  auto change = [this](TObject* s) { ChangeEvent(s); };
  TGroupBox* location = Group(TabSheet3, 8, 8, 370, 90);
  Label19 = Label(location, "1st Rout Location", 10, 6);
  RadioButton6 = Radio(location, "Machine Home (x=0, y=0)", 20, 32);
  RadioButton10 = Radio(location, "Nembrix Rout XY Location", 20, 60);

  TGroupBox* clearance = Group(TabSheet3, 8, 106, 370, 64);
  Label16 = Label(clearance, "Clearance to Material", 10, 6);
  Label14 = Label(clearance, "", 10, 34, 120);
  Edit7 = Edit(clearance, 140, 32);
  ImageOrigin = Picture(clearance, 250, 30, 1, 1);

  TGroupBox* spindle = Group(TabSheet3, 8, 178, 370, 64);
  Label36 = Label(spindle, "CNC Spindle RPM (+CW, - CCW)", 10, 6);
  Label37 = Label(spindle, "Speed  (rpm):", 10, 34, 120);
  Edit11 = Edit(spindle, 140, 32);

  TGroupBox* origin = Group(TabSheet3, 8, 250, 370, 90);
  Label30 = Label(origin, "Cutting Tool Z-Axis Origin Defined at :", 10, 6);
  RadioButton21 = Radio(origin, "Clearance Height", 20, 32);
  RadioButton22 = Radio(origin, "Material Work Surface", 20, 60);
  ImageClearance = Picture(origin, 250, 30, 1, 1);

  struct RateRow {
    TLabel** title;
    const char* caption;
    TCheckBox** box;
    TLabel** unit;
    TEdit** edit;
    void (TForm_ConfigPanel::*click)(TObject*);
  };
  // The three rate groups are built from one table. Each group's fields are filled through the
  // pointers in its row.
  const RateRow rates[] = {
      {&Label21, "Rapid Move Rate", &CheckBox13, &Label18, &Edit8, &TForm_ConfigPanel::RapidRateClickEvent},
      {&Label22, "Cutting Move Rate", &CheckBox14, &Label20, &Edit9, &TForm_ConfigPanel::CutRateClickEvent},
      {&Label24, "Down Cutting Rate", &CheckBox15, &Label23, &Edit10, &TForm_ConfigPanel::DownRateClickEvent},
  };
  int y = 8;
  for (const RateRow& r : rates) {
    TGroupBox* g = Group(TabSheet3, 390, y, 376, 110);
    *r.title = Label(g, r.caption, 10, 6);
    *r.box = Check(g, "Rate Defined in Machine Controller", 20, 32);
    *r.unit = Label(g, "", 20, 64, 140);
    *r.edit = Edit(g, 170, 62);
    // The member pointer is copied into the lambda because r refers into a local array that ends
    // with this function.
    auto click = r.click;
    (*r.box)->OnClick = [this, click](TObject* s) { (this->*click)(s); };
    (*r.edit)->OnChange = change;
    // Groups are stacked 118 pixels apart in the right column, at y 8, 126 and 244.
    y += 118;
  }
  for (TEdit* e : {Edit7, Edit11}) e->OnChange = change;
  // Clicks on these radios count as changes, just as edits do.
  for (TRadioButton* r : {RadioButton6, RadioButton10, RadioButton21, RadioButton22}) r->OnClick = change;
}

void TForm_ConfigPanel::createPage4() {
  auto change = [this](TObject* s) { ChangeEvent(s); };
  struct OptionRow {
    TLabel** title;
    const char* caption;
    TCheckBox** box;
    const char* boxCaption;
  };
  // A row with no check box builds the group of G-code style radios instead.
  const OptionRow rows[] = {
      {&Label26, "Invert X with Y when Generating G-Code", &CheckBox4, "Invert X with Y"},
      {&Label27, "Issue G-Code Feedrate", &CheckBox5, "Issue Fx.xx Command"},
      {&Label28, "Issue G-Code Exact path (G61) and Path Blending (G64)", &CheckBox12,
       "G61 and G64 Commands are Issued"},
      {&Label29, "G-Code Group 01 Command Style for G-Code Generation", nullptr, nullptr},
      {&Label31, "Issue G-Code Line Number (e.g. N100) before g-code command", &CheckBox9,
       "G-Code Line Number are Issued"},
      {&Label32, "Issue Feed Rate on same G-Code Block Line", &CheckBox10,
       "Feed Rate is Issued on Same G-Code Block Line"},
      {&Label33, "Perform Peck Drilling Operation", &CheckBox11, "Peck Drilling"},
  };
  int y = 8;
  for (const OptionRow& r : rows) {
    *r.title = Label(TabSheet4, r.caption, 16, y);
    if (r.box) {
      *r.box = Check(TabSheet4, r.boxCaption, 40, y + 22);
      (*r.box)->OnClick = change;
      // A check box row takes 52 pixels; the style group row takes 84.
      y += 52;
    } else {
      TGroupBox* style = Group(TabSheet4, 32, y + 20, 420, 56);
      RadioButton19 = Radio(style, "G0 , G1 , G2 , G3 ", 8, 6);
      RadioButton20 = Radio(style, "G00, G01, G02, G03", 8, 30);
      RadioButton19->OnClick = change;
      RadioButton20->OnClick = change;
      y += 84;
    }
  }
}

void TForm_ConfigPanel::createPage5() {
  auto change = [this](TObject* s) { ChangeEvent(s); };
  int y = 8;
  // Captures y by reference, so each call continues below the last: 20 pixels per title line, then
  // 34 for the range label and edit. The first row puts its title at y 8, its second line at 28
  // and its edit at 48, and the next row starts at 82.
  auto row = [&](TLabel*& title, const char* caption, TLabel** second, const char* secondCaption, TLabel*& range,
                 const char* rangeCaption, TEdit*& edit) {
    title = Label(TabSheet5, caption, 16, y);
    y += 20;
    if (second) {
      *second = Label(TabSheet5, secondCaption, 16, y);
      y += 20;
    }
    // The label sits 2 pixels lower than the edit so their texts line up.
    range = Label(TabSheet5, rangeCaption, 40, y + 2, 120);
    edit = Edit(TabSheet5, 170, y);
    edit->OnChange = change;
    y += 34;
  };
  row(Label39, "Delta Degree Increment Used when Transforming a .dxf Ellipse Object", &Label40,
      "into a sequence of Nembrix line segments", Label38, "degree :", Edit12);
  row(Label55, "parabola objects export delta x increment used during exporting to .dxf", &Label56,
      "(decreasing this parameter will result in the creation of a large number of line elements)", Label54, "",
      Edit17);
  row(Label46, "Trace Width Coefficient for Displaying Routed Objects on the Canvas ", nullptr, nullptr, Label45,
      "0.5 to 1.5 :", Edit14);
  row(Label48, "Trace Width Coefficient for Printing Routed Objects on Paper", nullptr, nullptr, Label47,
      "0.5 to 1.5 :", Edit15);
  row(Label50, "Arrow Lenght in Pixel when \"Display Routing Arrow\"", nullptr, nullptr, Label49, "2 to 20 :",
      Edit16);
  row(Label42, "mouse middle button scroll increment (lower value=finner motion of the mouse", &Label43,
      "middle wheel for scrolling up and down)", Label41, "Scrooll Count :", Edit13);
}

void TForm_ConfigPanel::createPage6() {
  auto change = [this](TObject* s) { ChangeEvent(s); };
  struct ColourRow {
    TRadioButton** radio;
    const char* caption;
  };
  auto group = [&](TLabel*& title, const char* caption, int x, int y, std::initializer_list<ColourRow> radios) {
    // The group height is 28 pixels plus 26 per radio. Six radios give 184, so the group at y 8
    // ends at 192, before the group placed at y 200.
    TGroupBox* g = Group(TabSheet6, x, y, 370, 28 + 26 * int(radios.size()));
    title = Label(g, caption, 10, 6);
    int ry = 30;
    for (const ColourRow& r : radios) {
      *r.radio = Radio(g, r.caption, 24, ry);
      (*r.radio)->OnClick = change;
      ry += 26;
    }
  };
  group(Label52, "Canvas Drawing Color", 8, 8,
        {{&RadioButton33, "Default Nembrix"}, {&RadioButton34, "Black"}, {&RadioButton36, "Red"},
         {&RadioButton35, "Green"}, {&RadioButton37, "Blue"}, {&RadioButton38, "White"}});
  group(Label53, "Canvas Background Color", 8, 200,
        {{&RadioButton39, "Default Nembrix"}, {&RadioButton40, "White"}, {&RadioButton42, "Black"},
         {&RadioButton41, "Light Gray"}});
  group(Label44, "Print Color", 390, 8,
        {{&RadioButton26, "Default Nembrix"}, {&RadioButton27, "Black"}, {&RadioButton29, "Red"},
         {&RadioButton28, "Green"}, {&RadioButton30, "Blue"}});
  // The five print colours above end at 8 + 158 = 166, before this group at y 174.
  group(Label51, "Print File Name at Bottom of Printed Page", 390, 174,
        {{&RadioButton31, "Yes"}, {&RadioButton32, "No"}});
}

// ---------------------------------------------------------------- states

void TForm_ConfigPanel::applyTexts(int language) {
  // Indexed by language, so language must lie in 0 to LanguageCount - 1.
  static const char* const close[LanguageCount] = {"CLOSE", "FERMER", "CERRAR"};
  static const char* const hint[LanguageCount] = {
      "Click to close the window. What was not applied is not made current.",
      "Cliquer pour fermer la fenêtre. Ce qui n'a pas été appliqué ne devient pas courant.",
      "Haga clic para cerrar la ventana. Lo que no se aplicó no se vuelve actual."};
  CloseButton->SetCaption(close[language]);
  CloseButton->SetHint(hint[language]);
}

// applied_ is read by closeWindow.
void TForm_ConfigPanel::applysettingtext(bool applied) {
  applied_ = applied;
  Label34->SetCaption(applied ? "(Settings are current.)" : "(Settings will be applied and made current.)");
  Label34->SetFont(StatusFont(applied));
}

void TForm_ConfigPanel::savesettingtext(bool saved, const std::string& where) {
  saved_ = saved;
  Label35->SetFont(StatusFont(saved));
  std::string caption =
      saved ? "(Current settings were saved.)" : "(Current settings will be saved and applied when the program is started.)";
  // A file name is added only to the saved state, and only when one is given.
  if (saved && !where.empty()) {
    // The file after the state, cut from its start when the line has no room
    // for all of it; the hint holds it whole.
    caption += "  ";
    // The room left for the file name is the label width less 4 pixels and less the state text
    // with its two spaces. A 770-pixel label with 300 pixels of state leaves 466.
    const int room = Label35->Width() - 4 - Label35->TextWidth(caption);
    caption += FittingTail(where, room, [this](const std::string& t) { return Label35->TextWidth(t); });
  }
  Label35->SetCaption(caption);
  // The hint holds the whole file name only while the line shows saved; otherwise it is cleared.
  Label35->SetHint(saved ? where : "");
}

void TForm_ConfigPanel::markChanged() {
  // Changes made while the window is hidden are ignored, including those made while it is being
  // built, so they do not turn the APPLY line to pending.
  if (!Visible()) return;
  // The quick setting is cleared first, then the APPLY line shows that settings are pending.
  clearquicksetting();
  applysettingtext(false);
}

void TForm_ConfigPanel::ChangeEvent(TObject*) { markChanged(); }

// ---------------------------------------------------------------- captions and unit labels

bool TForm_ConfigPanel::ShowsInches() const { return !RadioButton5->Checked(); }

// Writes the same seven tab captions that createControls gives the sheets.
void TForm_ConfigPanel::LanguageRBClickfunc() {
  TabSheet1->SetCaption("Language, Unit");
  TabSheet2->SetCaption("Work Area, Depth of Cut, Tool Size");
  // "&&" shows one ampersand; a single "&" would mark the next letter as an access key.
  TabSheet3->SetCaption("Rapid, Cutting, && Down Move Rate");
  TabSheet4->SetCaption("G-Code Options");
  TabSheet5->SetCaption("Tolerance");
  TabSheet6->SetCaption("Canvas/Print Color");
  TabSheet7->SetCaption("Quick Setting");
}

namespace {
// The unit labels of the window: inch text, cm text.
struct UnitLabel {
  // A pointer to a label field of the window, so one table can drive every unit caption.
  TLabel* TForm_ConfigPanel::*label;
  const char* inches;
  const char* cm;
};
const UnitLabel kUnitLabels[] = {
    {&TForm_ConfigPanel::Label2, "Width   (in):", "Width   (cm):"},
    {&TForm_ConfigPanel::Label3, "Height (in):", "Height (cm):"},
    {&TForm_ConfigPanel::Label5, "(in):", "(cm):"},
    {&TForm_ConfigPanel::Label10, "(in):", "(cm):"},
    {&TForm_ConfigPanel::Label12, "Roughing (in):", "Roughing (cm):"},
    {&TForm_ConfigPanel::Label13, "Finishing  (in):", "Finishing  (cm):"},
    {&TForm_ConfigPanel::Label14, "Height  (in):", "Height  (cm):"},
    {&TForm_ConfigPanel::Label18, "Rate   (in/min):", "Rate   (cm/min):"},
    {&TForm_ConfigPanel::Label20, "Rate   (in/min):", "Rate   (cm/min):"},
    {&TForm_ConfigPanel::Label23, "Rate   (in/min):", "Rate   (cm/min):"},
    {&TForm_ConfigPanel::Label54, "0.004\" to 0.4\":", "0.01cm to 1cm:"},
};

// Writes each label's inch or centimetre text, then the custom tool-size radio's caption, which is
// not in the table.
void WriteUnitLabels(TForm_ConfigPanel& w, bool inches) {
  for (const UnitLabel& u : kUnitLabels) (w.*u.label)->SetCaption(inches ? u.inches : u.cm);
  w.RadioButton8->SetCaption(inches ? "Custom   (in):" : "Custom   (cm):");
}
}  // namespace

void TForm_ConfigPanel::ImperialRBClickfunc() { WriteUnitLabels(*this, true); }
void TForm_ConfigPanel::MetricRBClickfunc() { WriteUnitLabels(*this, false); }

void TForm_ConfigPanel::EnglishOnClickEvent(TObject*) {
  LanguageRBClickfunc();
  // The unit labels follow the imperial radio, so a language click keeps the chosen units.
  WriteUnitLabels(*this, RadioButton4->Checked());
  markChanged();
}
// French and Spanish go through the English handler.
void TForm_ConfigPanel::FrenchOnClickEvent(TObject* s) { EnglishOnClickEvent(s); }
void TForm_ConfigPanel::SpanishOnClickEvent(TObject* s) { EnglishOnClickEvent(s); }

// ---------------------------------------------------------------- closing

void TForm_ConfigPanel::closeWindow() {
  // Closing with settings not applied returns the page control to the first page and clears the
  // quick setting.
  if (!applied_) {
    PageControl1->SetActivePageIndex(0);
    clearquicksetting();
  }
  Hide();
  // When a main window exists, it is enabled, raised and focused after this window hides.
  if (Form_Nembrix) {
    Form_Nembrix->SetEnabled(true);
    Form_Nembrix->BringToFront();
    Form_Nembrix->SetFocus();
  }
}

void TForm_ConfigPanel::CloseWindowClicked(TObject*, TCloseAction& action) {
  TRACE("TForm_ConfigPanel::CloseWindowClicked");
  // The window object is kept and only hidden, then closeWindow handles the rest.
  action = TCloseAction::caHide;
  closeWindow();
}
