// APPLY and SAVE of the configuration window. APPLY checks every entry first
// and changes nothing while any is invalid (those turn red); with all valid it
// makes the window's values the current settings, switching the language and
// the unit system on the way. SAVE writes the current settings to the user's
// own config.txt.
#include "app/Nembrix1.h"
#include "model/ComputeClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "settings/Form_ConfigPanel.h"
#include "settings/core/config_file.h"
#include "settings/core/config_save.h"
#include "settings/machine_menu.h"
#include "settings/core/config_entries.h"
#include "settings/core/user_folder.h"

using settingsfile::ConfigCheck;
using settingsfile::ConfigEntries;
using settingsfile::DrillEntry;
using settingsfile::Entry;

namespace {

constexpr int SlotWarningCaption = 213;
constexpr int SlotCustomDrill = 432;
constexpr int SlotCustomDepth = 433;
constexpr int SlotCustomWork = 462;
constexpr int SlotDrillName = 464;
constexpr int SlotConfigMissing = 501;

const char* const kInvalidSummary =
    "User input(s) invalid entry or out of range value. The invalid input(s) are shown in red. The invalid input(s) "
    "will not be applied. Please correct the invalid input(s) and click [APPLY] again.";
const char* const kFinishBelowRoughing =
    "The {Finish Depth of Cut} must be greater \nthan the {Depth of Cut Per Pass : Roughing}.";

const std::string& Text(int slot) { return AttributeObject.MessageTable[slot]; }
bool Near(double v, double target) { return v >= target - 0.000001 && v <= target + 0.000001; }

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

void TickWork(TForm_Nembrix& f, TMenuItem* ticked) {
  for (TMenuItem* item : {f.Work12x16, f.Work24x32, f.WorkCustom2}) item->SetChecked(item == ticked);
}

void ApplyWorkArea(TForm_Nembrix& f, TForm_ConfigPanel& w, const ConfigCheck& check) {
  if (f.DefaultWorkWidth && f.DefaultWorkHeight) {
    f.Work24x32func();
    return;
  }
  f.InputValue2 = check.values.width;
  f.InputWorkHeight = check.values.height;
  ComputeObject.worksize();
  const bool imperial = Converter.MetricUnits != 1;
  const double k = imperial ? 2.54 : 1.0;
  const double width = f.WorkWidth * k, height = f.WorkHeight * k;
  if (Near(width, 38.1) && Near(height, 22.2)) {
    TickWork(f, f.Work12x16);
    f.WorkCustom2->SetCaption(Text(SlotCustomWork));
  } else if (Near(width, 58.7) && Near(height, 38.4)) {
    TickWork(f, f.Work24x32);
    f.WorkCustom2->SetCaption(Text(SlotCustomWork));
  } else {
    TickWork(f, f.WorkCustom2);
    static const char* const kPrefix[] = {"Custom : ", "Utilisateur : ", "Trabajo : "};
    const std::string W = w.EditWidth->Text(), H = w.EditHeight->Text();
    const std::string& mark = AttributeObject.InchMarkText;
    if (f.LanguageIndex >= 0 && f.LanguageIndex <= 2)
      f.WorkCustom2->SetCaption(kPrefix[f.LanguageIndex] +
                                (imperial ? W + mark + "x" + H + mark : W + "cmx" + H + "cm"));
  }
}

std::string LengthCaption(int slot, double cm) { return MachineLengthCaption(slot, cm); }

void ApplyDrill(TForm_Nembrix& f, DrillEntry drill, double customCm) {
  if (drill == DrillEntry::None) return;
  f.BiteDremel181->SetChecked(drill == DrillEntry::Small);
  f.DrillDiameter04763cm1->SetChecked(drill == DrillEntry::Large);
  f.DrillCustom1->SetChecked(drill == DrillEntry::Custom);
  if (drill == DrillEntry::Custom) {
    f.DrillDiameter = customCm;
    f.DrillCustom1->SetCaption(LengthCaption(SlotCustomDrill, customCm));
  } else {
    f.DrillDiameter = drill == DrillEntry::Small ? 0.3175 : 0.47625;
    f.DrillCustom1->SetCaption(Text(SlotDrillName));
  }
  f.RoutPenWidth = settingsfile::RoutPenWidthForDrill(f.DrillDiameter);
}

// Everything valid: the window's values become the current settings.
void ApplyAll(TForm_Nembrix& f, TForm_ConfigPanel& w, const ConfigEntries& e, const ConfigCheck& check) {
  const settingsfile::ConfigValues& v = check.values;
  f.DefaultWorkWidth = e.defaultWidth;
  f.DefaultWorkHeight = e.defaultHeight;
  f.LinkSingleCutToMaterial = e.linkSingleCut;
  f.LinkDepthToMaterial = e.linkDepth;
  f.LinkSingleCutFinishToMaterial = e.linkSingleCutFinish;
  f.LinkFinishDepthToMaterial = e.linkFinishDepth;

  switch (Selected({w.RadioButton1, w.RadioButton2, w.RadioButton3}, 0)) {
    case 1: f.frenchfunc(); break;
    case 2: f.spanishfunc(); break;
    default: f.englishfunc(); break;
  }
  if (w.RadioButton4->Checked()) f.imperialfunc();
  else if (w.RadioButton5->Checked()) f.metricfunc();

  ApplyWorkArea(f, w, check);

  if (f.LinkSingleCutToMaterial) {
    const double linked[4] = {0.4, 0.2, 2.54, 6.0};
    std::copy(std::begin(linked), std::end(linked), f.MaterialSingleCutDepths);
  } else {
    f.DepthOfSingleCut = v.singleCut;
    std::fill(std::begin(f.MaterialSingleCutDepths), std::end(f.MaterialSingleCutDepths), v.singleCut);
  }
  if (f.LinkDepthToMaterial) {
    f.DepthOfCut = 0.4;
  } else {
    f.DepthOfCut = v.depth;
    f.DepthofCut1->SetChecked(true);
    f.DepthofCut500cm1->SetChecked(false);
    f.DepthofCut1->SetCaption(LengthCaption(SlotCustomDepth, f.DepthOfCut));
  }
  f.DepthOfSingleCutFinish = f.LinkSingleCutFinishToMaterial ? 0.4 : v.singleCutFinish;
  f.FinishDepthOfCut = f.LinkFinishDepthToMaterial ? 0.4 : v.finishDepth;
  ApplyDrill(f, e.drill, v.drill);

  if (w.RadioButton6->Checked()) {
    f.FirstRoutLocation = 1;
    w.RadioButton10->SetChecked(false);
  } else {
    w.RadioButton10->SetChecked(true);
    f.FirstRoutLocation = 3;
  }
  f.Clearance = v.clearance;
  f.SpindleRpm = v.spindle;
  f.ZOriginAtSurface = w.RadioButton21->Checked() ? 0 : 1;
  f.RapidMoveRate = e.rapidInController ? -1.0 : v.rapid;
  f.CuttingMoveRate = e.cuttingInController ? -1.0 : v.cutting;
  f.DownCutRate = e.downInController ? -1.0 : v.down;

  f.InvertXY = w.CheckBox4->Checked();
  f.IssueFeedRate = w.CheckBox5->Checked();
  f.IssueG61G64 = w.CheckBox12->Checked();
  f.ShortGCodeStyle = w.RadioButton19->Checked();
  f.IssueLineNumbers = w.CheckBox9->Checked();
  f.FeedOnSameLine = w.CheckBox10->Checked();
  f.PeckDrilling = w.CheckBox11->Checked();

  f.EllipseDeltaDegrees = v.ellipse;
  if (v.ellipseRaised) w.Edit12->SetText("0.1");
  f.ParabolaDeltaX = v.parabolaDeltaX;
  f.CanvasTraceWidthCoefficient = v.canvasTrace;
  if (v.canvasTraceReset) w.Edit14->SetText("1.0");
  f.PrintTraceWidthCoefficient = v.printTrace;
  if (v.printTraceReset) w.Edit15->SetText("1.0");
  f.ArrowLength = v.arrow;
  if (v.arrowReset) w.Edit16->SetText("8");
  f.WheelScrollIncrement = v.wheel;
  if (v.wheelLowered) w.Edit13->SetText("100");

  f.CanvasDrawingColor = Selected({w.RadioButton33, w.RadioButton34, w.RadioButton36, w.RadioButton35,
                                   w.RadioButton37, w.RadioButton38}, 0);
  f.CanvasBackgroundColor = Selected({w.RadioButton39, w.RadioButton40, w.RadioButton42, w.RadioButton41}, 0);
  f.PrintColor = Selected({w.RadioButton26, w.RadioButton27, w.RadioButton29, w.RadioButton28, w.RadioButton30}, 0);
  f.PrintFileName = w.RadioButton32->Checked() && !w.RadioButton31->Checked() ? 0 : 1;
}

}  // namespace

void TForm_ConfigPanel::ApplyClickEvent(TObject*) {
  TRACE("TForm_ConfigPanel::ApplyClickEvent");
  TForm_Nembrix& f = *Form_Nembrix;
  const ConfigEntries entries = ReadEntries(*this);
  const ConfigCheck check = settingsfile::CheckConfigEntries(entries, f.DepthOfSingleCut);
  for (int i = 0; i < settingsfile::EntryCount; ++i) {
    if (check.invalid[i]) EditOf(*this, Entry(i))->SetColor(clRed);
    else if (check.read[i]) EditOf(*this, Entry(i))->SetColor(clWindow);
  }
  if (!check.AllValid()) {
    // Nothing is applied, so the saved state stays as it was.
    if (check.finishBelowRoughing) Application->MessageBox(kFinishBelowRoughing, "Warning !", MB_OK);
    Application->MessageBox(kInvalidSummary, "Warning !", MB_OK);
    FocusReturnRequest = 1;
    applysettingtext(false);
    return;
  }
  ApplyAll(f, *this, entries, check);
  applysettingtext(true);
  savesettingtext(false);
}

void TForm_ConfigPanel::SaveClickEvent(TObject*) {
  TRACE("TForm_ConfigPanel::SaveClickEvent");
  TForm_Nembrix& f = *Form_Nembrix;
  const settingsfile::UnitFlags units{Converter.MetricUnits, Converter.ImperialUnits};
  // The settings go to the user's own folder, made on the first save; the
  // installed config.txt stays the defaults of every user.
  const bool saved =
      userfolder::MakeUserFolder(f.UserFolder) && settingsfile::SaveConfigFile(f.UserFilePath("config.txt"), f, units);
  if (saved) {
    savesettingtext(true);
  } else {
    Beep();
    Application->MessageBox(Text(SlotConfigMissing), Text(SlotWarningCaption), MB_OK);
    FocusReturnRequest = 1;
  }
  closeWindow();
}
