// The leader window: the arrow scale and the five leader dimensions, kept in
// cm and shown in the user's unit; Insert Leader reads the dimensions of the
// chosen page and arms the measurement or the reference leader for clicks.
#include "commands/Form_Leader.h"

#include <string>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "commands/draw_windows.h"
#include "commands/wizard_tools.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"

TForm_Leader* Form_Leader = nullptr;

const char* const TForm_Leader::PictureFiles[3] = {"leadrefpic1.bmp", "leadrefpic2.bmp", "leadmeaspic.bmp"};

namespace {

// Centimetres to inches, equal to 1 / 2.54.
constexpr double kInchPerCmShown = 0.3937007874015747699;
// Upper bound for the C, D and E entries, and for every entry read by Insert Leader.
constexpr double kLargestDim = 10000.0;

bool metric() { return Converter.MetricUnits != 0; }

// A label's wording with the user's unit in its brackets.
std::string withUnit(const char* before, const char* after) {
  return std::string(before) + (metric() ? "(cm)" : "(in)") + after;
}

// The measurement wording of A to E.
std::string measurementLabel(int dim) {
  static const char* const kWords[TForm_Leader::DimCount][2] = {
      {"A:Leader Arrow Width ", ""},   {"B:Leader Arrow Height ", ""}, {"C:Leader Spacing ", " "},
      {"D:Leader Vertical Height ", ""}, {"E:Leader Clearance ", ""}};
  // In metric units, dimension 0 reads "A:Leader Arrow Width (cm)".
  return withUnit(kWords[dim][0], kWords[dim][1]);
}

// A length kept in cm, as the edits show it: in the user's unit, rounded to
// four significant digits with three decimals.
std::string shownLength(double cm) {
  // In inches, 1 cm is shown as 0.3937…, which appears as "0.394".
  return FloatToStrF(metric() ? cm : cm * kInchPerCmShown, TFloatFormat::ffFixed, 4, 3);
}

// The number in an edit; false when it is empty or holds no number.
bool typedNumber(const TEdit* edit, double& value) {
  return !edit->Text().empty() && drawwindow::ReadNumber(edit, value);
}

// Inverse of the display conversion: 1 typed inch is kept as 2.54 cm.
double toCm(double typed) { return metric() ? typed : typed * 2.54; }

TLabel* newLabel(TWinControl* parent, int left, int top, int width, const std::string& caption) {
  TLabel* l = new TLabel(parent);
  l->SetBounds(left, top, width, 20);
  l->SetCaption(caption);
  return l;
}

TEdit* newEdit(TWinControl* parent, int left, int top) {
  TEdit* e = new TEdit(parent);
  e->SetBounds(left, top, 90, 24);
  return e;
}

}  // namespace

TForm_Leader::TForm_Leader() {
  Form_Leader = this;
  SetCaption("Leader Wizard");
  SetClientWidth(560);
  SetClientHeight(300);
  createControls();
  drawwindow::LoadIcon(*this);
  showPicture(ReferencePicture, PictureFiles[0]);
  showPicture(MeasurementPicture, PictureFiles[2]);
  OnClose = [this](TObject* s, TCloseAction& a) { LeaderOnCloseEvent(s, a); };
  CloseOnEscape = true;
}

void TForm_Leader::createControls() {
  ScaleLabel = newLabel(this, 12, 14, 200, "Leader Arrow Scaling (%) ");
  ScaleEdit = newEdit(this, 216, 10);
  ScaleEdit->SetText("100");
  // The edits start from the kept centimetre values, shown in the user's unit.
  const double start[DimCount] = {ArrowWidthBase, ArrowHeightBase, Cdim, Ddim, Edim};
  for (int i = 0; i < DimCount; ++i) {
    DimLabels[i] = newLabel(this, 12, 56 + 34 * i, 200, measurementLabel(i));
    DimEdits[i] = newEdit(this, 216, 52 + 34 * i);
    DimEdits[i]->SetText(shownLength(start[i]));
  }

  // The edits that mark themselves active when a person clicks or tabs in.
  auto activates = [this](TEdit* edit, Active which) {
    edit->OnClick = [this, which](TObject*) { active_ = which; };
    edit->OnEnter = [this, which](TObject*) { active_ = which; };
  };
  activates(ScaleEdit, Active::Scale);
  // Only Scale, A and B mark themselves active; the C, D and E handlers run on every change
  // without checking active_.
  activates(DimEdits[A], Active::Width);
  activates(DimEdits[B], Active::Height);
  ScaleEdit->OnChange = [this](TObject* s) { ScaleFactOnChangeEvent(s); };
  DimEdits[A]->OnChange = [this](TObject* s) { WidthOnChangeEvent(s); };
  DimEdits[B]->OnChange = [this](TObject* s) { HeightOnChangeEvent(s); };
  DimEdits[C]->OnChange = [this](TObject* s) { CdimOnChangeEvent(s); };
  DimEdits[D]->OnChange = [this](TObject* s) { DdimOnChangeEvent(s); };
  DimEdits[E]->OnChange = [this](TObject* s) { EdimOnChangeEvent(s); };

  PageControl1 = new TPageControl(this);
  PageControl1->SetBounds(324, 8, 228, 236);
  static const char* const kPageCaptions[PageCount] = {"Reference", "Measurement", "Radius", "Diameter"};
  for (int i = 0; i < PageCount; ++i) Pages[i] = new TTabSheet(PageControl1, kPageCaptions[i]);
  // The Radius and Diameter pages exist but have no visible tabs.
  Pages[RadiusPage]->SetTabVisible(false);
  Pages[DiameterPage]->SetTabVisible(false);

  ReferencePicture = new TImage(Pages[ReferencePage]);
  ReferencePicture->SetBounds(24, 8, 160, 110);
  RadioButton1 = new TRadioButton(Pages[ReferencePage]);
  RadioButton1->SetBounds(16, 130, 190, 22);
  RadioButton1->SetCaption("Rectangular Identifier");
  RadioButton1->SetChecked(true);
  RadioButton2 = new TRadioButton(Pages[ReferencePage]);
  RadioButton2->SetBounds(16, 158, 190, 22);
  RadioButton2->SetCaption("Circular Identifier");
  RadioButton1->OnClick = [this](TObject* s) { RadioButton1OnClickEvent(s); };
  RadioButton2->OnClick = [this](TObject* s) { RadioButton2OnClickEvent(s); };
  MeasurementPicture = new TImage(Pages[MeasurementPage]);
  MeasurementPicture->SetBounds(24, 8, 160, 110);

  Pages[ReferencePage]->OnShow = [this](TObject* s) { TabSheet1OnShowEvent(s); };
  Pages[ReferencePage]->OnHide = [this](TObject* s) { TabSheet1OnHideEvent(s); };
  // The window opens on the Measurement page.
  PageControl1->SetActivePageIndex(MeasurementPage);

  RoutedFrame = new TBevel(this);
  RoutedFrame->SetBounds(8, 224, 300, 28);
  // The routing frame and its tick box are built but kept hidden.
  RoutedFrame->SetVisible(false);
  Routed = new TCheckBox(this);
  Routed->SetBounds(16, 228, 120, 22);
  Routed->SetCaption("Routed");
  Routed->SetVisible(false);

  InsertButton = new TButton(this);
  InsertButton->SetBounds(12, 258, 200, 32);
  InsertButton->SetCaption("Insert Leader");
  InsertButton->OnClick = [this](TObject* s) { InsertLeaderOnClickEvent(s); };
  ExitButton = new TButton(this);
  ExitButton->SetBounds(452, 258, 100, 32);
  ExitButton->SetCaption("Exit");
  ExitButton->OnClick = [this](TObject* s) { OnClickEvent(s); };
}

// From the installation folder only; a picture that cannot be read stays empty.
void TForm_Leader::showPicture(TImage* image, const char* file) {
  const std::string folder = Form_Nembrix ? Form_Nembrix->InstallFolder : std::string();
  TBitmap bitmap;
  if (!folder.empty() && bitmap.LoadFromFile(folder + "/" + file)) {
    image->SetPicture(bitmap);
  } else {
    image->ClearPicture();
  }
}

void TForm_Leader::FillAndShow() {
  TRACE("TForm_Leader::FillAndShow");
  showMeasurementLabels();
  // The scale edit is the active one before the edits are written, so the
  // values shown never pass back through the A and B handlers.
  active_ = Active::Scale;
  // A and B show base × scale %: a 0.5 cm base at 200 % is shown as 1 cm.
  DimEdits[A]->SetText(shownLength(ArrowWidthBase * LeaderScale / 100.0));
  DimEdits[B]->SetText(shownLength(ArrowHeightBase * LeaderScale / 100.0));
  DimEdits[C]->SetText(shownLength(Cdim));
  DimEdits[D]->SetText(shownLength(Ddim));
  DimEdits[E]->SetText(shownLength(Edim));
  // Reapplies the reference wording over the measurement labels just written, since the reference
  // page may already be showing.
  if (PageControl1->ActivePageIndex() == ReferencePage) TabSheet1OnShowEvent(this);
  ShowForm();
  BringToFront();
  Form_Nembrix->SetEnabled(false);
}

void TForm_Leader::showMeasurementLabels() {
  for (int i = 0; i < DimCount; ++i) DimLabels[i]->SetCaption(measurementLabel(i));
}

void TForm_Leader::ScaleFactOnChangeEvent(TObject*) {
  // Text written by code while another edit is active does nothing here; only the scale box's own
  // typing changes the scale.
  if (active_ != Active::Scale) return;
  double value = 0.0;
  if (!typedNumber(ScaleEdit, value)) return;
  // The value is kept before the range test, so a scale outside 1 to 10000 is stored but leaves A
  // and B unchanged.
  LeaderScale = value;
  if (!(LeaderScale >= 1.0 && LeaderScale <= 10000.0)) return;
  // The percentage × 0.01: scale 150 with a 0.4 cm base shows 0.6 cm.
  DimEdits[A]->SetText(shownLength(LeaderScale * ArrowWidthBase * 0.01));
  DimEdits[B]->SetText(shownLength(LeaderScale * ArrowHeightBase * 0.01));
}

void TForm_Leader::WidthOnChangeEvent(TObject*) {
  double value = 0.0;
  if (active_ != Active::Width || !typedNumber(DimEdits[A], value)) return;
  const double cm = toCm(value);
  // Accepted only within a factor of 100 of the current base: a 0.5 cm base accepts 0.005 to 50
  // cm.
  if (cm >= ArrowWidthBase * 0.01 && cm <= ArrowWidthBase * 100.0) ArrowWidthBase = cm;
}

void TForm_Leader::HeightOnChangeEvent(TObject*) {
  double value = 0.0;
  if (active_ != Active::Height || !typedNumber(DimEdits[B], value)) return;
  const double cm = toCm(value);
  if (cm >= ArrowHeightBase * 0.01 && cm <= ArrowHeightBase * 100.0) ArrowHeightBase = cm;
}

void TForm_Leader::keepDim(Dim dim, double& kept) {
  double value = 0.0;
  if (!typedNumber(DimEdits[dim], value)) return;
  const double cm = toCm(value);
  // A change of 0.005 or less keeps the old value: kept 1.2345 is shown as "1.235", and reading
  // that back leaves 1.2345 in place.
  if (cm >= 0.0 && cm <= kLargestDim && (cm - kept > 0.005 || kept - cm > 0.005)) kept = cm;
}

void TForm_Leader::CdimOnChangeEvent(TObject*) { keepDim(C, Cdim); }
void TForm_Leader::DdimOnChangeEvent(TObject*) { keepDim(D, Ddim); }
void TForm_Leader::EdimOnChangeEvent(TObject*) { keepDim(E, Edim); }

// The reference page names C and D after the identifier and hides what it
// does not use.
void TForm_Leader::showReferenceFields() {
  const bool rectangular = RadioButton1->Checked();
  // The circular identifier hides D; E is hidden on the reference page either way.
  DimLabels[D]->SetVisible(rectangular);
  DimEdits[D]->SetVisible(rectangular);
  DimLabels[E]->SetVisible(false);
  DimEdits[E]->SetVisible(false);
  if (rectangular) {
    DimLabels[C]->SetCaption(withUnit("C:Reference Lenght ", " "));
    DimLabels[D]->SetCaption(withUnit("D:Reference Height ", ""));
  } else {
    DimLabels[C]->SetCaption(withUnit("C:Reference Diam. ", " "));
  }
}

void TForm_Leader::TabSheet1OnShowEvent(TObject*) { showReferenceFields(); }

void TForm_Leader::TabSheet1OnHideEvent(TObject*) {
  // Leaving the reference page shows D and E again and puts the measurement wording back on C, D
  // and E.
  for (int dim : {D, E}) {
    DimLabels[dim]->SetVisible(true);
    DimEdits[dim]->SetVisible(true);
  }
  for (int dim : {C, D, E}) DimLabels[dim]->SetCaption(measurementLabel(dim));
}

// The identifiers' buttons lie on the reference page: a choice made while
// another page shows (from code) changes the picture alone.
void TForm_Leader::RadioButton1OnClickEvent(TObject*) {
  if (PageControl1->ActivePageIndex() == ReferencePage) showReferenceFields();
  showPicture(ReferencePicture, PictureFiles[0]);
}

void TForm_Leader::RadioButton2OnClickEvent(TObject*) {
  if (PageControl1->ActivePageIndex() == ReferencePage) showReferenceFields();
  showPicture(ReferencePicture, PictureFiles[1]);
}

void TForm_Leader::InsertLeaderOnClickEvent(TObject*) {
  TRACE("TForm_Leader::InsertLeaderOnClickEvent");
  TForm_Nembrix& main = *Form_Nembrix;
  // Without Segment1 ticked, the window beeps, shows the message and closes without reading
  // anything.
  if (!main.Segment1->Checked()) {
    Beep();
    Tell(LeaderNeedsSegmentTexts);
    backToMainWindow();
    return;
  }
  const bool reference = PageControl1->ActivePageIndex() == ReferencePage;
  Dim read[DimCount] = {A, B, C, D, E};
  int count = DimCount;
  // Rectangular reads A to D (4 values), circular A to C (3), and the measurement page all five.
  if (reference) count = RadioButton1->Checked() ? 4 : 3;
  for (int i = 0; i < count; ++i) {
    double value = 0.0;
    // The first bad box stops the loop with the window left open; values read before it are
    // already stored in LeaderDims.
    if (!typedNumber(DimEdits[read[i]], value) || !(value >= 0.0 && value <= kLargestDim)) {
      Beep();
      Tell(LeaderDimensionsInvalidTexts);
      return;
    }
    // Kept in centimetres whatever unit was typed.
    LeaderDims[read[i]] = toCm(value);
  }
  // The leader the page's row names: the reference page's, or the measurement's.
  if (const wizard::Tool* tool = wizard::ArmedByPage(wizard::Window::Leader, PageControl1->ActivePageIndex()))
    main.armWizardTool(tool->kind, false);
  LeaderStepDone = 0;
  backToMainWindow();
}

void TForm_Leader::OnClickEvent(TObject*) { backToMainWindow(); }

void TForm_Leader::LeaderOnCloseEvent(TObject*, TCloseAction&) {
  drawwindow::WizardWindowClosed();
}

void TForm_Leader::backToMainWindow() {
  drawwindow::BackFromWizardWindow(*this);
}

void TForm_Nembrix::LeaderOnClickEvent(TObject*) {
  TRACE("TForm_Nembrix::LeaderOnClickEvent");
  // Nothing happens when the window has not been built yet.
  if (Form_Leader) Form_Leader->FillAndShow();
}
