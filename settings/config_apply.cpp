// APPLY and SAVE of the configuration window. APPLY checks every entry first
// and changes nothing while any is invalid (those turn red); with all valid it
// makes the window's values the current settings, switching the language and
// the unit system on the way. SAVE writes the current settings to the user's
// own config.txt.
#include "app/Nembrix1.h"
#include "app/tell.h"
#include "model/ComputeClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "settings/Form_ConfigPanel.h"
#include "settings/core/config_file.h"
#include "settings/core/config_save.h"
#include "settings/machine_menu.h"
#include "settings/core/config_entries.h"
#include "texts/SettingsFileTexts.h"

using settingsfile::ConfigCheck;
using settingsfile::ConfigEntries;
using settingsfile::DrillEntry;
using settingsfile::Entry;

namespace {

constexpr int SlotWarningCaption = 213;

const char* const kInvalidSummary =
    "User input(s) invalid entry or out of range value. The invalid input(s) are shown in red. The invalid input(s) "
    "will not be applied. Please correct the invalid input(s) and click [APPLY] again.";
const char* const kFinishBelowRoughing =
    "The {Finish Depth of Cut} must be greater \nthan the {Depth of Cut Per Pass : Roughing}.";

// The edit of each entry.
TEdit* EditOf(TForm_ConfigPanel& w, Entry e) {
  TEdit* const edits[] = {w.EditWidth, w.EditHeight, w.Edit5,  w.Edit4,  w.Edit6,  w.Edit2,
                          w.Edit3,     w.Edit7,      w.Edit11, w.Edit8,  w.Edit9,  w.Edit10,
                          w.Edit12,    w.Edit17,     w.Edit14, w.Edit15, w.Edit16, w.Edit13};
  static_assert(std::size(edits) == settingsfile::EntryCount);
  return edits[int(e)];
}

ConfigEntries ReadEntries(TForm_ConfigPanel& w) {
  ConfigEntries e;
  // The unit the values are typed in is the one APPLY switches to.
  e.imperial = w.RadioButton4->Checked() ? true : w.RadioButton5->Checked() ? false : Converter.MetricUnits != 1;
  e.defaultWidth = w.CheckBox6->Checked();
  e.defaultHeight = w.CheckBox7->Checked();
  e.linkSingleCut = w.CheckBox3->Checked();
  e.linkDepth = w.CheckBox2->Checked();
  e.linkSingleCutFinish = w.CheckBox8->Checked();
  e.linkFinishDepth = w.CheckBox1->Checked();
  e.drill = w.RadioButton7->Checked()   ? DrillEntry::Small
            : w.RadioButton9->Checked() ? DrillEntry::Large
            : w.RadioButton8->Checked() ? DrillEntry::Custom
                                        : DrillEntry::None;
  e.rapidInController = w.CheckBox13->Checked();
  e.cuttingInController = w.CheckBox14->Checked();
  e.downInController = w.CheckBox15->Checked();
  for (int i = 0; i < settingsfile::EntryCount; ++i) e.text[i] = EditOf(w, Entry(i))->Text();
  return e;
}

// The first selected radio's index in its group, or `none`.
int32_t Selected(std::initializer_list<TRadioButton*> group, int32_t none) {
  int32_t i = 0;
  for (TRadioButton* r : group) {
    if (r->Checked()) return i;
    ++i;
  }
  return none;
}

// The work area: the large preset when both defaults are ticked, else the two
// sizes typed; the Machine menu then ticks and names it.
void ApplyWorkArea(TForm_Nembrix& f, const ConfigEntries& e, const ConfigCheck& check) {
  if (e.defaultWidth && e.defaultHeight) {
    f.Work24x32func();
    return;
  }
  f.InputValue2 = check.values.width;
  f.InputWorkHeight = check.values.height;
  ComputeObject.worksize();
}

void ApplyDrill(TForm_Nembrix& f, DrillEntry drill, double customCm) {
  if (drill == DrillEntry::None) return;
  f.DrillDiameter = drill == DrillEntry::Custom ? customCm : drill == DrillEntry::Small ? 0.3175 : 0.47625;
  f.RoutPenWidth = settingsfile::RoutPenWidthForDrill(f.DrillDiameter);
}

// A rate the person changed: -1 when the controller sets it, else the value.
void ApplyRate(const ConfigCheck& check, Entry entry, bool inController, double value, double& rate) {
  if (check.Taken(entry)) rate = inController ? -1.0 : value;
}

// Everything valid: what the person changed in the window becomes the
// current setting; every other setting stays exactly as it was.
void ApplyAll(TForm_Nembrix& f, TForm_ConfigPanel& w, const ConfigEntries& e, const ConfigCheck& check) {
  const settingsfile::ConfigValues& v = check.values;
  const bool unitChanges = e.imperial != (Converter.MetricUnits != 1);
  switch (Selected({w.RadioButton1, w.RadioButton2, w.RadioButton3}, 0)) {
    case 1: f.frenchfunc(); break;
    case 2: f.spanishfunc(); break;
    default: f.englishfunc(); break;
  }
  if (w.RadioButton4->Checked()) f.imperialfunc();
  else if (w.RadioButton5->Checked()) f.metricfunc();

  // The default work area is the large preset of the unit in force.
  if (check.Taken(Entry::Width) || (unitChanges && e.defaultWidth && e.defaultHeight)) ApplyWorkArea(f, e, check);

  if (check.Taken(Entry::SingleCut)) {
    if (e.linkSingleCut) {
      const double linked[4] = {0.4, 0.2, 2.54, 6.0};
      std::copy(std::begin(linked), std::end(linked), f.MaterialSingleCutDepths);
    } else {
      f.DepthOfSingleCut = v.singleCut;
      std::fill(std::begin(f.MaterialSingleCutDepths), std::end(f.MaterialSingleCutDepths), v.singleCut);
    }
  }
  if (check.Taken(Entry::Depth)) f.DepthOfCut = e.linkDepth ? 0.4 : v.depth;
  if (check.Taken(Entry::SingleCutFinish)) f.DepthOfSingleCutFinish = e.linkSingleCutFinish ? 0.4 : v.singleCutFinish;
  if (check.Taken(Entry::FinishDepth)) f.FinishDepthOfCut = e.linkFinishDepth ? 0.4 : v.finishDepth;
  if (check.Taken(Entry::Drill)) ApplyDrill(f, e.drill, v.drill);

  if (w.RadioButton6->Checked()) {
    f.FirstRoutLocation = 1;
    w.RadioButton10->SetChecked(false);
  } else {
    w.RadioButton10->SetChecked(true);
    f.FirstRoutLocation = 3;
  }
  if (check.Taken(Entry::Clearance)) f.Clearance = v.clearance;
  if (check.Taken(Entry::Spindle)) f.SpindleRpm = v.spindle;
  f.ZOriginAtSurface = w.RadioButton21->Checked() ? 0 : 1;
  ApplyRate(check, Entry::Rapid, e.rapidInController, v.rapid, f.RapidMoveRate);
  ApplyRate(check, Entry::Cutting, e.cuttingInController, v.cutting, f.CuttingMoveRate);
  ApplyRate(check, Entry::Down, e.downInController, v.down, f.DownCutRate);

  f.InvertXY = w.CheckBox4->Checked();
  f.IssueFeedRate = w.CheckBox5->Checked();
  f.IssueG61G64 = w.CheckBox12->Checked();
  f.ShortGCodeStyle = w.RadioButton19->Checked();
  f.IssueLineNumbers = w.CheckBox9->Checked();
  f.FeedOnSameLine = w.CheckBox10->Checked();
  f.PeckDrilling = w.CheckBox11->Checked();

  if (check.Taken(Entry::Ellipse)) {
    f.EllipseDeltaDegrees = v.ellipse;
    if (v.ellipseRaised) w.Edit12->SetText("0.1");
  }
  if (check.Taken(Entry::Parabola)) f.ParabolaDeltaX = v.parabolaDeltaX;
  if (check.Taken(Entry::CanvasTrace)) {
    f.CanvasTraceWidthCoefficient = v.canvasTrace;
    if (v.canvasTraceReset) w.Edit14->SetText("1.0");
  }
  if (check.Taken(Entry::PrintTrace)) {
    f.PrintTraceWidthCoefficient = v.printTrace;
    if (v.printTraceReset) w.Edit15->SetText("1.0");
  }
  if (check.Taken(Entry::Arrow)) {
    f.ArrowLength = v.arrow;
    if (v.arrowReset) w.Edit16->SetText("8");
  }
  if (check.Taken(Entry::Wheel)) {
    f.WheelScrollIncrement = v.wheel;
    if (v.wheelLowered) w.Edit13->SetText("100");
  }

  f.CanvasDrawingColor = Selected({w.RadioButton33, w.RadioButton34, w.RadioButton36, w.RadioButton35,
                                   w.RadioButton37, w.RadioButton38}, 0);
  f.CanvasBackgroundColor = Selected({w.RadioButton39, w.RadioButton40, w.RadioButton42, w.RadioButton41}, 0);
  f.PrintColor = Selected({w.RadioButton26, w.RadioButton27, w.RadioButton29, w.RadioButton28, w.RadioButton30}, 0);
  f.PrintFileName = w.RadioButton32->Checked() && !w.RadioButton31->Checked() ? 0 : 1;

  // The boxes last: the switches above show the Machine menu with the values
  // as they then stood, which must not undo a link or default just chosen.
  f.DefaultWorkWidth = e.defaultWidth;
  f.DefaultWorkHeight = e.defaultHeight;
  f.LinkSingleCutToMaterial = e.linkSingleCut;
  f.LinkDepthToMaterial = e.linkDepth;
  f.LinkSingleCutFinishToMaterial = e.linkSingleCutFinish;
  f.LinkFinishDepthToMaterial = e.linkFinishDepth;
  f.showMachineSettings();
}

}  // namespace

void TForm_ConfigPanel::ApplyClickEvent(TObject*) {
  TRACE("TForm_ConfigPanel::ApplyClickEvent");
  TForm_Nembrix& f = *Form_Nembrix;
  const ConfigEntries entries = ReadEntries(*this);
  const ConfigCheck check =
      settingsfile::CheckConfigEntries(entries, settingsfile::ChangedEntries(entries, shown_), f.singleCutInForce());
  for (int i = 0; i < settingsfile::EntryCount; ++i) {
    if (check.invalid[i]) EditOf(*this, Entry(i))->SetColor(clRed);
    else if (check.read[i]) EditOf(*this, Entry(i))->SetColor(clWindow);
  }
  if (!check.AllValid()) {
    // Nothing is applied, so the saved state stays as it was.
    if (check.finishBelowRoughing) Tell(kFinishBelowRoughing, PlainWarningCaptionTexts);
    Tell(kInvalidSummary, PlainWarningCaptionTexts);
    applysettingtext(false);
    return;
  }
  ApplyAll(f, *this, entries, check);
  rememberShownEntries();
  applysettingtext(true);
  showSavedState();
}

void TForm_ConfigPanel::rememberShownEntries(bool unitEntriesOnly) {
  const ConfigEntries before = shown_;
  shown_ = ReadEntries(*this);
  if (!unitEntriesOnly) return;
  // Entries without a unit are not filled again: what the person typed there stays a change.
  for (Entry e : {Entry::Spindle, Entry::Ellipse, Entry::CanvasTrace, Entry::PrintTrace, Entry::Arrow, Entry::Wheel})
    shown_[e] = before[e];
}

void TForm_ConfigPanel::SaveClickEvent(TObject*) {
  TRACE("TForm_ConfigPanel::SaveClickEvent");
  TForm_Nembrix& f = *Form_Nembrix;
  const settingsfile::UnitFlags units{Converter.MetricUnits, Converter.ImperialUnits};
  // The settings go to the user's own folder, made on the first save; the
  // installed config.txt stays the defaults of every user.
  const safesave::SaveStatus status = settingsfile::SaveConfigInto(f.UserFolder, f, units);
  const std::string path = f.UserFolder.empty() ? std::string("config.txt") : f.UserFilePath("config.txt");
  if (!status.Saved()) {
    // The saved state stays as it was; the box says why and names the file.
    Beep();
    Tell(SettingsNotSavedText(path, status.Error, f.LanguageIndex), SlotWarningCaption);
    closeWindow();
    return;
  }
  savesettingtext(true, path);
  closeWindow();
  // The window is gone at once: the main window's status line says where the settings went.
  f.StaticText4->SetCaption(SettingsSavedText(path, f.LanguageIndex));
}
