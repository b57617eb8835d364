// Opening the configuration window: its controls filled from the current
// settings in the window's unit, and the handlers of its unit radios and of
// the boxes that enable or grey an edit.
#include "app/Nembrix1.h"
#include "app/tell.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "settings/DesignAttributes.h"
#include "settings/Form_ConfigPanel.h"
#include "settings/core/materials.h"
#include "settings/machine_menu.h"

namespace {

constexpr long double InchPerCm = convcl::InchPerCmExtended;

std::string Fixed(double v, int precision, int digits) {
  return FloatToStrF(v, TFloatFormat::ffFixed, precision, digits);
}

// A length or rate held in cm, in the window's unit.
double Shown(const TForm_ConfigPanel& w, double cm) {
  return w.ShowsInches() ? double(static_cast<long double>(cm) * InchPerCm) : cm;
}

// An edit the user may type in, or a greyed one showing a fixed text.
void Enable(TEdit* e, const std::string& text) {
  e->SetText(text);
  e->SetEnabled(true);
  e->SetColor(clWindow);
}
void Grey(TEdit* e, const std::string& text) {
  e->SetText(text);
  e->SetEnabled(false);
  e->SetColor(clInactiveCaption);
}

// The work width or height in the window's unit, from the program's unit.
std::string WorkText(const TForm_ConfigPanel& w, double value) {
  const bool programInches = Converter.MetricUnits != 1;
  if (!programInches && w.ShowsInches()) value = double(static_cast<long double>(value) * InchPerCm);
  else if (programInches && !w.ShowsInches()) value *= 2.54;
  return Fixed(value, 5, 1);
}

struct WorkBox {
  TCheckBox* TForm_ConfigPanel::*box;
  TEdit* TForm_ConfigPanel::*edit;
  double NembrixFields::*value;
  const char* cmDefault;
  const char* inchDefault;
};
const WorkBox kWidth{&TForm_ConfigPanel::CheckBox6, &TForm_ConfigPanel::EditWidth, &NembrixFields::WorkWidth, "58.7",
                     "23.1"};
const WorkBox kHeight{&TForm_ConfigPanel::CheckBox7, &TForm_ConfigPanel::EditHeight, &NembrixFields::WorkHeight,
                      "38.4", "15.1"};

void ShowWork(TForm_ConfigPanel& w, const TForm_Nembrix& f, const WorkBox& b) {
  TEdit* e = w.*b.edit;
  if ((w.*b.box)->Checked()) Grey(e, w.ShowsInches() ? b.inchDefault : b.cmDefault);
  else Enable(e, WorkText(w, f.*b.value));
}

// A depth that may follow the material: its box, edit and field.
struct LinkedDepth {
  TCheckBox* TForm_ConfigPanel::*box;
  TEdit* TForm_ConfigPanel::*edit;
  double SettingFields::*value;
  byte SettingFields::*link;
};
const LinkedDepth kDepths[] = {
    {&TForm_ConfigPanel::CheckBox3, &TForm_ConfigPanel::Edit5, &SettingFields::DepthOfSingleCut,
     &SettingFields::LinkSingleCutToMaterial},
    {&TForm_ConfigPanel::CheckBox2, &TForm_ConfigPanel::Edit4, &SettingFields::DepthOfCut,
     &SettingFields::LinkDepthToMaterial},
    {&TForm_ConfigPanel::CheckBox8, &TForm_ConfigPanel::Edit6, &SettingFields::DepthOfSingleCutFinish,
     &SettingFields::LinkSingleCutFinishToMaterial},
    {&TForm_ConfigPanel::CheckBox1, &TForm_ConfigPanel::Edit2, &SettingFields::FinishDepthOfCut,
     &SettingFields::LinkFinishDepthToMaterial},
};

// The depth a link gives: 0.4 cm, and for the depth per pass the material's
// own (0.4 plastic, 0.2 aluminium, 2.54 plywood, 6 cm any other), the one the
// export then takes.
double LinkedValue(const LinkedDepth& d) {
  if (d.value != &SettingFields::DepthOfSingleCut) return 0.4;
  constexpr double perMaterial[4] = {0.4, 0.2, 2.54, 6.0};
  return perMaterial[materials::SingleCutIndex(CurrentDesignAttributes.MaterialType)];
}

void ShowDepth(TForm_ConfigPanel& w, const TForm_Nembrix& f, const LinkedDepth& d) {
  TEdit* e = w.*d.edit;
  const double linked = LinkedValue(d);
  if ((w.*d.box)->Checked()) Grey(e, w.ShowsInches() ? Fixed(Shown(w, linked), 5, 3) : FloatToStr(linked));
  else Enable(e, Fixed(Shown(w, f.*d.value), 5, 3));
}

// A rate that may be left to the machine controller.
struct Rate {
  TCheckBox* TForm_ConfigPanel::*box;
  TEdit* TForm_ConfigPanel::*edit;
  double SettingFields::*value;
};
const Rate kRates[] = {
    {&TForm_ConfigPanel::CheckBox13, &TForm_ConfigPanel::Edit8, &SettingFields::RapidMoveRate},
    {&TForm_ConfigPanel::CheckBox14, &TForm_ConfigPanel::Edit9, &SettingFields::CuttingMoveRate},
    {&TForm_ConfigPanel::CheckBox15, &TForm_ConfigPanel::Edit10, &SettingFields::DownCutRate},
};

void ShowRate(TForm_ConfigPanel& w, const TForm_Nembrix& f, const Rate& r) {
  TEdit* e = w.*r.edit;
  if ((w.*r.box)->Checked()) Grey(e, "");
  else Enable(e, Fixed(Shown(w, f.*r.value), 5, 3));
}

void SelectDrill(TForm_ConfigPanel& w, TRadioButton* chosen) {
  for (TRadioButton* r : {w.RadioButton7, w.RadioButton9, w.RadioButton8}) r->SetChecked(r == chosen);
}

// Selects the radio of `value` in a group (index = value), the first one for
// a value outside the group.
void SelectValue(std::initializer_list<TRadioButton*> group, int32_t value) {
  int i = 0;
  TRadioButton* chosen = *group.begin();
  for (TRadioButton* r : group) {
    if (i++ == value) chosen = r;
  }
  for (TRadioButton* r : group) r->SetChecked(r == chosen);
}

void SelectPair(TRadioButton* first, TRadioButton* second, bool firstChosen) {
  if (firstChosen) {
    second->SetChecked(false);
    first->SetChecked(true);
  } else {
    first->SetChecked(false);
    second->SetChecked(true);
  }
}

}  // namespace

void TForm_Nembrix::configdispvalunitchangefunc() {
  TRACE("TForm_Nembrix::configdispvalunitchangefunc");
  TForm_ConfigPanel& w = *Form_ConfigPanel;
  w.CheckBox6->SetChecked(DefaultWorkWidth != 0);
  w.CheckBox7->SetChecked(DefaultWorkHeight != 0);
  ShowWork(w, *this, kWidth);
  ShowWork(w, *this, kHeight);
  for (const LinkedDepth& d : kDepths) {
    (w.*d.box)->SetChecked(this->*d.link != 0);
    ShowDepth(w, *this, d);
  }
  // The radio of the drill the Machine menu ticks.
  if (const int preset = DrillPresetInForce(DrillDiameter); preset >= 0) {
    SelectDrill(w, preset == 0 ? w.RadioButton7 : w.RadioButton9);
    Grey(w.Edit3, "");
  } else {
    SelectDrill(w, w.RadioButton8);
    Enable(w.Edit3, Fixed(Shown(w, DrillDiameter), 5, 3));
  }
  w.Edit7->SetText(Fixed(Shown(w, Clearance), 5, 3));
  for (const Rate& r : kRates) {
    (w.*r.box)->SetChecked(this->*r.value < 0);
    ShowRate(w, *this, r);
  }
  w.Edit17->SetText(ParabolaStepText(ParabolaDeltaX, w.ShowsInches()));
}

void TForm_Nembrix::Configuration1Click(TObject*) {
  TRACE("TForm_Nembrix::Configuration1Click");
  TForm_ConfigPanel& w = *Form_ConfigPanel;
  showMachineSettings();
  // The window is hidden while it is filled, so its change handlers mark nothing.
  w.Hide();
  SelectValue({w.RadioButton1, w.RadioButton2, w.RadioButton3}, LanguageIndex);
  w.LanguageRBClickfunc();
  const bool inches = Converter.ImperialUnits == 1;
  SelectPair(w.RadioButton4, w.RadioButton5, inches);
  if (inches) w.ImperialRBClickfunc();
  else w.MetricRBClickfunc();
  configdispvalunitchangefunc();

  SelectPair(w.RadioButton6, w.RadioButton10, FirstRoutLocation == 1);
  w.Edit11->SetText(IntToStr(SpindleRpm));
  SelectPair(w.RadioButton21, w.RadioButton22, ZOriginAtSurface == 0);
  w.CheckBox4->SetChecked(InvertXY != 0);
  w.CheckBox5->SetChecked(IssueFeedRate != 0);
  w.CheckBox12->SetChecked(IssueG61G64 != 0);
  w.CheckBox9->SetChecked(IssueLineNumbers != 0);
  w.CheckBox10->SetChecked(FeedOnSameLine != 0);
  w.CheckBox11->SetChecked(PeckDrilling != 0);
  SelectPair(w.RadioButton19, w.RadioButton20, ShortGCodeStyle != 0);

  w.Edit12->SetText(FloatToStr(EllipseDeltaDegrees));
  w.Edit14->SetText(FloatToStr(CanvasTraceWidthCoefficient));
  w.Edit15->SetText(FloatToStr(PrintTraceWidthCoefficient));
  w.Edit16->SetText(IntToStr(ArrowLength));
  w.Edit13->SetText(IntToStr(WheelScrollIncrement));

  SelectValue({w.RadioButton33, w.RadioButton34, w.RadioButton36, w.RadioButton35, w.RadioButton37, w.RadioButton38},
              CanvasDrawingColor);
  SelectValue({w.RadioButton39, w.RadioButton40, w.RadioButton42, w.RadioButton41}, CanvasBackgroundColor);
  SelectValue({w.RadioButton26, w.RadioButton27, w.RadioButton29, w.RadioButton28, w.RadioButton30}, PrintColor);
  SelectPair(w.RadioButton31, w.RadioButton32, PrintFileName != 0);
  w.rememberShownEntries();
  w.applysettingtext(true);
  // A change made since outside the window (the Machine, Units or Language
  // menu, the Input Parameters box) is not saved until SAVE writes it.
  w.showSavedState();

  w.ShowForm();
  w.BringToFront();
  SetEnabled(false);
}

// ---------------------------------------------------------------- the window's own handlers

void TForm_ConfigPanel::WidthClickEvent(TObject* s) {
  ShowWork(*this, *Form_Nembrix, kWidth);
  ChangeEvent(s);
}
void TForm_ConfigPanel::HeightClickEvent(TObject* s) {
  ShowWork(*this, *Form_Nembrix, kHeight);
  ChangeEvent(s);
}
void TForm_ConfigPanel::RoughCutPerPassClickEvent(TObject* s) {
  ShowDepth(*this, *Form_Nembrix, kDepths[0]);
  ChangeEvent(s);
}
void TForm_ConfigPanel::RoughCutClickEvent(TObject* s) {
  ShowDepth(*this, *Form_Nembrix, kDepths[1]);
  ChangeEvent(s);
}
void TForm_ConfigPanel::FinishCutPerPassClickEvent(TObject* s) {
  ShowDepth(*this, *Form_Nembrix, kDepths[2]);
  ChangeEvent(s);
}
void TForm_ConfigPanel::FinishCutClickEvent(TObject* s) {
  ShowDepth(*this, *Form_Nembrix, kDepths[3]);
  ChangeEvent(s);
}
void TForm_ConfigPanel::Drill125ClickEvent(TObject* s) {
  SelectDrill(*this, RadioButton7);
  Grey(Edit3, "");
  ChangeEvent(s);
}
void TForm_ConfigPanel::Drill1875ClickEvent(TObject* s) {
  SelectDrill(*this, RadioButton9);
  Grey(Edit3, "");
  ChangeEvent(s);
}
void TForm_ConfigPanel::DrillCustomClickEvent(TObject* s) {
  SelectDrill(*this, RadioButton8);
  const double drill = Form_Nembrix->DrillDiameter;
  Enable(Edit3, ShowsInches() ? Fixed(Shown(*this, drill), 5, 3) : Fixed(drill, 4, 2));
  ChangeEvent(s);
}
void TForm_ConfigPanel::RapidRateClickEvent(TObject* s) {
  ShowRate(*this, *Form_Nembrix, kRates[0]);
  ChangeEvent(s);
}
void TForm_ConfigPanel::CutRateClickEvent(TObject* s) {
  ShowRate(*this, *Form_Nembrix, kRates[1]);
  ChangeEvent(s);
}
void TForm_ConfigPanel::DownRateClickEvent(TObject* s) {
  ShowRate(*this, *Form_Nembrix, kRates[2]);
  ChangeEvent(s);
}

namespace {
void SwitchWindowUnit(TForm_ConfigPanel& w, bool inches, const char* notice) {
  if (inches) w.ImperialRBClickfunc();
  else w.MetricRBClickfunc();
  Form_Nembrix->configdispvalunitchangefunc();
  // The same settings in the other unit: nothing the person changed.
  w.rememberShownEntries(true);
  if (!w.Visible()) return;
  w.clearquicksetting();
  w.applysettingtext(false);
  Tell(notice);
}
}  // namespace

void TForm_ConfigPanel::ImperialRBClickEvent(TObject*) {
  SwitchWindowUnit(*this, true,
                   "The settings that were previously made current\nhave been converted to Imperial Unit (in).");
}
void TForm_ConfigPanel::MetricRBClickEvent(TObject*) {
  SwitchWindowUnit(*this, false,
                   "The settings that were previously made current\nhave been converted to Metric SI Unit (cm).");
}
