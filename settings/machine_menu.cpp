// The Machine menu settings every new object and rout takes: the work-area
// presets, the drill presets, the 0.40 cm depth preset, the thread hole of new
// points and the edge-smoothing option, with the depth limit they enforce.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "commands/Form_InputParameter.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Records.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "settings/DesignAttributes.h"
#include "settings/core/config_file.h"
#include "settings/core/config_entries.h"
#include "settings/core/materials.h"
#include "settings/core/work_presets.h"
#include "settings/machine_menu.h"
#include "texts/MessageSlots.h"

namespace {

// Each text comes from the message table, so it is in whichever language the last switch filled
// in.
const std::string& Text(int slot) { return AttributeObject.MessageTable[slot]; }

// The finish-cycle notice, the same English text in every language.
const char* const FinishCycleNoticeText =
    "The finish cycle depth of cut has been automatically set to the same value as \nthe maximum objects depth. "
    "This implies that there will be no finish cycle.\n\nIf you would like to have a finish cycle, go to the "
    "[Configuration Panel]\nand set the finish depth of cut to a value less than the maximum objects depth.";

// Taps too fine for the 0.47625 cm drill.
bool NeedsSmallDrill(int tap) { return tap <= 4 || tap == 11 || tap == 12; }

}  // namespace

namespace {
// The product is taken in long double and then narrowed back to double.
double Inches(double cm) { return double(static_cast<long double>(cm) * convcl::InchPerCmExtended); }
}  // namespace

// Any MetricUnits value other than 1 counts as inches. For example, 0.4 cm reads "0.40cm" in
// metric.
std::string MachineLength(double cm) {
  if (Converter.MetricUnits == 1) return FloatToStrF(cm, TFloatFormat::ffFixed, 4, 2) + "cm";
  return FloatToStrF(Inches(cm), TFloatFormat::ffFixed, 5, 3) + AttributeObject.InchMarkText;
}

std::string ParabolaStepText(int32_t units, bool imperial) {
  return FloatToStrF(settingsfile::ParabolaStepInUnit(units, imperial), TFloatFormat::ffFixed, 7,
                     settingsfile::ParabolaStepDecimals(imperial));
}

// ---------------------------------------------------------------- work area

void TForm_Nembrix::applyWorkPreset(int preset) {
  // The converter scale is recomputed from the current pixel scale before the new size is applied.
  // Callers pass preset 0 or 1 only.
  Converter.UnitsPerPixel = CmPerPixel * Converter.UnitsPerCm;
  Converter.PixelsPerUnit = Converter.CmPerUnit * PixelsPerCm;
  const WorkAreaPreset& p = WorkAreaPresets[preset];
  const bool metric = Converter.MetricUnits == 1;
  // The work size is held in the unit in force, so the preset's cm or inch figures are taken as
  // they are.
  WorkWidth = metric ? p.WidthCm : p.WidthInch;
  WorkHeight = metric ? p.HeightCm : p.HeightInch;
  const double cmPerUnit = metric ? 1.0 : 2.54;
  // Inches go back to cm through 2.54 before scaling, and the cast truncates. For example, 30 cm
  // at 20 pixels/cm and zoom 1 gives 600 pixels.
  WorkWidthPixels = int32_t(cmPerUnit * WorkWidth * PixelsPerCm * ZoomFactor);
  WorkHeightPixels = int32_t(cmPerUnit * WorkHeight * PixelsPerCm * ZoomFactor);
  // The ticks and captions are refreshed before the repaint draws the new area.
  showMachineSettings();
  fullRepaint();
}

void TForm_Nembrix::Work12x16Click(TObject*) {
  TRACE("TForm_Nembrix::Work12x16Click");
  applyWorkPreset(0);
}

void TForm_Nembrix::Work24x32Click(TObject*) { Work24x32func(); }

// The larger preset; the configuration window's APPLY calls it too.
void TForm_Nembrix::Work24x32func() {
  TRACE("TForm_Nembrix::Work24x32func");
  applyWorkPreset(1);
}

// ---------------------------------------------------------------- drill

void TForm_Nembrix::clampCustomDepth(double limit) {
  // The 0.4 cm preset depth and any depth not above the limit stay unchanged. For example, limit
  // 0.3 and depth 0.5 give 0.3, then the menu is refreshed and the user is told.
  if (DepthPresetInForce(DepthOfCut) || !(DepthOfCut > limit)) return;
  DepthOfCut = limit;
  showMachineSettings();
  Tell(DepthClampedToMaterial);
}

void TForm_Nembrix::chooseDrillPreset(double drillCm) {
  // Only a drill above 0.4 cm, such as 0.47625, beeps and shows the single-drill advice.
  const bool large = drillCm > 0.4;
  if (large) {
    Beep();
    Tell(SingleDrillAdvice);
  }
  // The diameter is stored before the clamp because the material's depth limit is computed from
  // it.
  DrillDiameter = drillCm;
  clampCustomDepth(materials::MaxDepthOfCut(CurrentDesignAttributes.MaterialType, DrillDiameter,
                                            CurrentDesignAttributes.MaterialThickness,
                                            materials::LimitFor::MachineMenu));
  // The rout pen width follows the new diameter.
  RoutPenWidth = settingsfile::RoutPenWidthForDrill(DrillDiameter);
  showMachineSettings();
  fullRepaint();
}

void TForm_Nembrix::BiteDremel181Click(TObject*) {
  TRACE("TForm_Nembrix::BiteDremel181Click");
  chooseDrillPreset(0.3175);
}

void TForm_Nembrix::DrillDiameter04763cm1Click(TObject*) {
  TRACE("TForm_Nembrix::DrillDiameter04763cm1Click");
  chooseDrillPreset(0.47625);
}

// ---------------------------------------------------------------- depth of cut

double TForm_Nembrix::maxfinishdepthfunc() {
  TRACE("TForm_Nembrix::maxfinishdepthfunc");
  double deepest = 0.0;
  // At most Capacity objects are scanned. With no objects, or only negative depths, the result is
  // 0.
  for (int32_t i = 0; i < objnum && i < Capacity; ++i) deepest = std::max(deepest, ObjectArray[i].Depth);
  return deepest;
}

void TForm_Nembrix::DepthofCut500cm1Click(TObject*) {
  TRACE("TForm_Nembrix::DepthofCut500cm1Click");
  // The depth, the depth per pass and the current material's per-pass entry all become 0.4 cm
  // before the finish cycle is aligned.
  DepthOfCut = 0.4;
  DepthOfSingleCut = 0.4;
  MaterialSingleCutDepths[materials::SingleCutIndex(CurrentDesignAttributes.MaterialType)] = 0.4;
  FinishAtDeepestObject(*this);
}

void FinishAtDeepestObject(TForm_Nembrix& f) {
  // The links are cleared so the finishing values set here are not replaced by the material's.
  f.LinkSingleCutFinishToMaterial = 0;
  f.LinkFinishDepthToMaterial = 0;
  f.DepthOfSingleCutFinish = f.DepthOfSingleCut;
  // The finish depth is never below the depth of cut. For example, a deepest object of 0.3 with
  // depth 0.4 gives 0.4.
  f.FinishDepthOfCut = std::max(f.maxfinishdepthfunc(), f.DepthOfCut);
  f.showMachineSettings();
  // The flag limits the notice to its first occurrence.
  if (!f.FinishCycleNoticeShown) {
    Tell(FinishCycleNoticeText, "Take Notice !", MB_OK, Focus::LeftAlone);
    f.FinishCycleNoticeShown = 1;
  }
}

// Drill Diameter : Custom asks the diameter in the Input Parameters box,
// whose Continue applies it; the ticks stay until then.
void TForm_Nembrix::DrillCustom1Click(TObject*) {
  TRACE("TForm_Nembrix::DrillCustom1Click");
  // The tip line's text is kept in SavedInputTipText before the prompt replaces it.
  AttributeObject.SavedInputTipText = StaticText4->Caption();
  StaticText4->SetCaption(Text(TipInputDrillSize));
  const bool metric = Converter.MetricUnits == 1;
  // In inches, the box shows 0.3175 cm as 0.12500.
  const double drill = metric ? DrillDiameter : DrillDiameter / 2.54;
  Form_InputParameter->AskValues(metric ? "Diam.(cm):" : "Diam.(in):", FloatToStrF(drill, TFloatFormat::ffFixed, 7, 5),
                                 "", "", false);
  openInputSetting(InputDrillPending);
}

// Depth of Cut : Custom asks the depth of cut and the depth per pass of the
// material in the Input Parameters box, whose Continue applies them.
void TForm_Nembrix::DepthofCut1Click(TObject*) {
  TRACE("TForm_Nembrix::DepthofCut1Click");
  AttributeObject.SavedInputTipText = StaticText4->Caption();
  StaticText4->SetCaption(Text(TipInputDepthOfCut));
  const bool metric = Converter.MetricUnits == 1;
  // k turns cm into inches for display. For example, 0.4 cm shows as 0.15748.
  const double k = metric ? 1.0 : 1.0 / 2.54;
  const double single = MaterialSingleCutDepths[materials::SingleCutIndex(CurrentDesignAttributes.MaterialType)];
  Form_InputParameter->AskValues(metric ? "Depth(cm):" : "Depth(in):",
                                 FloatToStrF(DepthOfCut * k, TFloatFormat::ffFixed, 7, 5),
                                 metric ? "Single DOC(cm):" : "Single DOC(in):",
                                 FloatToStrF(single * k, TFloatFormat::ffFixed, 7, 5), true);
  openInputSetting(InputDepthPending);
}

// One setting of the box pending; the commands that read the box disarmed.
void TForm_Nembrix::openInputSetting(uint8_t& pending) {
  // All pending flags are cleared first so that only the one passed by reference is set when
  // Continue applies the box.
  InputWorkSizePending = InputDrillPending = InputDepthPending = 0;
  scalesel = protrusion = rotateseg = copyseg = 0;
  pending = 1;
  Form_InputParameter->Open();
}

// ---------------------------------------------------------------- thread holes

void TForm_Nembrix::none1Click(TObject*) {
  TRACE("TForm_Nembrix::none1Click");
  ThreadType = 0;
  showMachineSettings();
}

void TForm_Nembrix::TapClick(int tap) {
  TRACE("TForm_Nembrix::TapClick");
  // Taps outside 1 to 18 are ignored, which matches the 18 tap items ticked in tickMachineMenu.
  if (tap < 1 || tap > 18) return;
  // The large drill is recognised within 0.01 cm of 0.47625. Both messages can appear before the
  // tap is refused.
  const bool drillTooLarge = NeedsSmallDrill(tap) && std::fabs(DrillDiameter - 0.47625) < 0.01;
  const bool wood = CurrentDesignAttributes.MaterialType == materials::Plywood;
  if (drillTooLarge) {
    Tell(DrillTooLargeForThread);
  }
  if (wood) {
    Tell(NoThreadingInWood);
  }
  if (drillTooLarge || wood) return;
  ThreadType = tap;
  showMachineSettings();
}

// ---------------------------------------------------------------- smoothing

void TForm_Nembrix::SmoothEdges1Click(TObject*) {
  TRACE("TForm_Nembrix::SmoothEdges1Click");
  // Any nonzero value switches off, and 0 switches on.
  SmoothEdgesOn = SmoothEdgesOn ? 0 : 1;
  showMachineSettings();
}
