// The Machine menu settings every new object and rout takes: the work-area
// presets, the drill presets, the 0.40 cm depth preset, the thread hole of new
// points and the edge-smoothing option, with the depth limit they enforce.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/Nembrix1.h"
#include "model/NembrixAttributeClass.h"
#include "model/Records.h"
#include "model/Trace.h"
#include "model/convcl.h"
#include "settings/DesignAttributes.h"
#include "settings/config_file.h"
#include "settings/core/materials.h"
#include "settings/core/work_presets.h"
#include "settings/machine_menu.h"
#include "texts/MessageSlots.h"

namespace {

const std::string& Text(int slot) { return AttributeObject.MessageTable[slot]; }

// The finish-cycle notice, the same English text in every language.
const char* const FinishCycleNoticeText =
    "The finish cycle depth of cut has been automatically set to the same value as \nthe maximum objects depth. "
    "This implies that there will be no finish cycle.\n\nIf you would like to have a finish cycle, go to the "
    "[Configuration Panel]\nand set the finish depth of cut to a value less than the maximum objects depth.";

// Taps too fine for the 0.47625 cm drill.
bool NeedsSmallDrill(int tap) { return tap <= 4 || tap == 11 || tap == 12; }

}  // namespace

std::string MachineLengthCaption(int slot, double cm) {
  if (Converter.MetricUnits == 1) return Text(slot) + FloatToStrF(cm, TFloatFormat::ffFixed, 4, 2) + "cm";
  const double inches = double(static_cast<long double>(cm) * convcl::InchPerCmExtended);
  return Text(slot) + FloatToStrF(inches, TFloatFormat::ffFixed, 5, 3) + AttributeObject.InchMarkText;
}

// ---------------------------------------------------------------- work area

void TForm_Nembrix::applyWorkPreset(int preset) {
  Work12x16->SetChecked(preset == 0);
  Work24x32->SetChecked(preset == 1);
  WorkCustom2->SetChecked(false);
  WorkCustom2->SetCaption(Text(WorkCustomReset));
  Converter.UnitsPerPixel = CmPerPixel * Converter.UnitsPerCm;
  Converter.PixelsPerUnit = Converter.CmPerUnit * PixelsPerCm;
  const WorkAreaPreset& p = WorkAreaPresets[preset];
  const bool metric = Converter.MetricUnits == 1;
  WorkWidth = metric ? p.WidthCm : p.WidthInch;
  WorkHeight = metric ? p.HeightCm : p.HeightInch;
  const double cmPerUnit = metric ? 1.0 : 2.54;
  WorkWidthPixels = int32_t(cmPerUnit * WorkWidth * PixelsPerCm * ZoomFactor);
  WorkHeightPixels = int32_t(cmPerUnit * WorkHeight * PixelsPerCm * ZoomFactor);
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
  if (!DepthofCut1->Checked() || !(DepthOfCut > limit)) return;
  DepthOfCut = limit;
  DepthofCut1->SetCaption(MachineLengthCaption(DepthCustomPrefix, DepthOfCut));
  ShowMessage(Text(DepthClampedToMaterial));
  FocusReturnRequest = 1;
}

void TForm_Nembrix::chooseDrillPreset(double drillCm) {
  const bool large = drillCm > 0.4;
  if (large) {
    Beep();
    ShowMessage(Text(SingleDrillAdvice));
    FocusReturnRequest = 1;
  }
  BiteDremel181->SetChecked(!large);
  DrillDiameter04763cm1->SetChecked(large);
  DrillCustom1->SetChecked(false);
  DrillCustom1->SetCaption(Text(DrillCustomCaption));
  DrillDiameter = drillCm;
  clampCustomDepth(materials::MaxDepthOfCut(CurrentDesignAttributes.MaterialType, DrillDiameter,
                                            CurrentDesignAttributes.MaterialThickness,
                                            materials::LimitFor::MachineMenu));
  RoutPenWidth = settingsfile::RoutPenWidthForDrill(DrillDiameter);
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
  for (int32_t i = 0; i < objnum && i < Capacity; ++i) deepest = std::max(deepest, ObjectArray[i].Depth);
  return deepest;
}

void TForm_Nembrix::DepthofCut500cm1Click(TObject*) {
  TRACE("TForm_Nembrix::DepthofCut500cm1Click");
  DepthofCut500cm1->SetChecked(true);
  DepthofCut1->SetChecked(false);
  DepthofCut1->SetCaption(Text(DepthCustomReset));
  DepthOfCut = 0.4;
  DepthOfSingleCut = 0.4;
  MaterialSingleCutDepths[materials::SingleCutIndex(CurrentDesignAttributes.MaterialType)] = 0.4;
  LinkSingleCutFinishToMaterial = 0;
  LinkFinishDepthToMaterial = 0;
  DepthOfSingleCutFinish = DepthOfSingleCut;
  FinishDepthOfCut = std::max(maxfinishdepthfunc(), DepthOfCut);
  if (!FinishCycleNoticeShown) {
    Application->MessageBox(FinishCycleNoticeText, "Take Notice !", MB_OK);
    FinishCycleNoticeShown = 1;
  }
}

// ---------------------------------------------------------------- thread holes

void TForm_Nembrix::none1Click(TObject*) {
  TRACE("TForm_Nembrix::none1Click");
  ThreadType = 0;
  none1->SetChecked(true);
  for (TMenuItem* tap : TapItems) tap->SetChecked(false);
}

void TForm_Nembrix::TapClick(int tap) {
  TRACE("TForm_Nembrix::TapClick");
  if (tap < 1 || tap > 18) return;
  const bool drillTooLarge = NeedsSmallDrill(tap) && std::fabs(DrillDiameter - 0.47625) < 0.01;
  const bool wood = CurrentDesignAttributes.MaterialType == materials::Plywood;
  if (drillTooLarge) {
    ShowMessage(Text(DrillTooLargeForThread));
    FocusReturnRequest = 1;
  }
  if (wood) {
    ShowMessage(Text(NoThreadingInWood));
    FocusReturnRequest = 1;
  }
  if (drillTooLarge || wood) return;
  ThreadType = tap;
  none1->SetChecked(false);
  for (int i = 0; i < 18; ++i) TapItems[i]->SetChecked(i + 1 == tap);
}

// ---------------------------------------------------------------- smoothing

void TForm_Nembrix::SmoothEdges1Click(TObject*) {
  TRACE("TForm_Nembrix::SmoothEdges1Click");
  const bool on = !SmoothEdges1->Checked();
  SmoothEdges1->SetChecked(on);
  SmoothEdgesOn = on ? 1 : 0;
}
