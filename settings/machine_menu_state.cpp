// The Machine menu as the settings in force show it: the entry ticked in each
// group, the captions that name a unit or a custom value, and the depth of one
// pass. Every change of a Machine setting, of the unit system or of the
// language ends here, so no tick or caption says what the program does not do.
#include <cmath>
#include <string>

#include "app/Nembrix1.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/convcl.h"
#include "settings/DesignAttributes.h"
#include "settings/core/work_presets.h"
#include "settings/machine_menu.h"
#include "texts/MachineCaptions.h"
#include "texts/MessageSlots.h"

namespace {

const std::string& Text(int slot) { return AttributeObject.MessageTable[slot]; }

double Inches(double cm) { return double(static_cast<long double>(cm) * convcl::InchPerCmExtended); }
bool Near(double v, double target) { return std::fabs(v - target) <= 0.000001; }

std::string Fixed(double v, int precision, int digits) {
  return FloatToStrF(v, TFloatFormat::ffFixed, precision, digits);
}

void ReplaceAll(std::string& text, const std::string& key, const std::string& value) {
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
    text.replace(at, key.size(), value);
}

// Rows of the caption tables (texts/MachineCaptions.h).
enum CaptionRow { SmallWork, LargeWork, CustomWork, SmallDrill, LargeDrill, PresetDepth, CustomDrill, CustomDepth };

// The caption of a row in the language and unit in force, with the values in
// force. A work size keeps one decimal in cm (three in inches) however large.
std::string MenuCaption(const TForm_Nembrix& f, CaptionRow row, bool imperial) {
  const MachineCaptionTexts& texts = (imperial ? ImperialMachineCaptions : MetricMachineCaptions)[row];
  std::string text = texts.Text[f.LanguageIndex];
  ReplaceAll(text, "{T}", ToolWidthName);
  ReplaceAll(text, "{M}", AttributeObject.InchMarkText);
  if (imperial) {
    ReplaceAll(text, "{W}", Fixed(f.WorkWidth, 8, 3));
    ReplaceAll(text, "{H}", Fixed(f.WorkHeight, 8, 3));
    ReplaceAll(text, "{D}", Fixed(Inches(f.DrillDiameter), 4, 3));
    ReplaceAll(text, "{d}", Fixed(Inches(f.DepthOfCut), 4, 3));
  } else {
    ReplaceAll(text, "{W}", Fixed(f.WorkWidth, 7, 1));
    ReplaceAll(text, "{H}", Fixed(f.WorkHeight, 7, 1));
    ReplaceAll(text, "{D}", Fixed(f.DrillDiameter, 5, 4));
    ReplaceAll(text, "{d}", Fixed(f.DepthOfCut, 4, 2));
  }
  return text;
}

// The depths a material link gives, as APPLY of the configuration window sets them.
constexpr double LinkedSingleCutDepths[4] = {0.4, 0.2, 2.54, 6.0};
constexpr double LinkedDepth = 0.4;

// A link to the material, or a default work size, holds only while the value
// in force is the one it gives: a value set since in the Machine menu is then
// what the configuration window shows and what SAVE writes.
void DropBrokenLinks(TForm_Nembrix& f) {
  const bool metric = Converter.MetricUnits == 1;
  const WorkAreaPreset& large = WorkAreaPresets[1];
  auto isDefault = [&](double side, double cm, double inch) {
    return Near(metric ? side : side * 2.54, cm) || Near(metric ? Inches(side) : side, inch);
  };
  if (!isDefault(f.WorkWidth, large.WidthCm, large.WidthInch)) f.DefaultWorkWidth = 0;
  if (!isDefault(f.WorkHeight, large.HeightCm, large.HeightInch)) f.DefaultWorkHeight = 0;
  for (int i = 0; i < 4; ++i)
    if (!Near(f.MaterialSingleCutDepths[i], LinkedSingleCutDepths[i])) f.LinkSingleCutToMaterial = 0;
  if (!Near(f.DepthOfCut, LinkedDepth)) f.LinkDepthToMaterial = 0;
  if (!Near(f.DepthOfSingleCutFinish, LinkedDepth)) f.LinkSingleCutFinishToMaterial = 0;
  if (!Near(f.FinishDepthOfCut, LinkedDepth)) f.LinkFinishDepthToMaterial = 0;
}

}  // namespace

int WorkPresetInForce(double width, double height, bool metric) {
  const double widthCm = metric ? width : width * 2.54, heightCm = metric ? height : height * 2.54;
  const double widthInch = metric ? Inches(width) : width, heightInch = metric ? Inches(height) : height;
  for (int i = 0; i < 2; ++i) {
    const WorkAreaPreset& p = WorkAreaPresets[i];
    if ((Near(widthCm, p.WidthCm) && Near(heightCm, p.HeightCm)) ||
        (Near(widthInch, p.WidthInch) && Near(heightInch, p.HeightInch)))
      return i;
  }
  return -1;
}

int DrillPresetInForce(double drillCm) {
  if (Near(drillCm, 0.3175)) return 0;
  if (Near(drillCm, 0.47625)) return 1;
  return -1;
}

bool DepthPresetInForce(double depthCm) { return Near(depthCm, LinkedDepth); }

double TForm_Nembrix::singleCutInForce() const {
  switch (CurrentDesignAttributes.MaterialType) {
    case 1: return MaterialSingleCutDepths[0];
    case 2:
    case 5: return MaterialSingleCutDepths[1];
    case 3: return MaterialSingleCutDepths[2];
    case 4: return MaterialSingleCutDepths[3];
    default: return DepthOfSingleCut;
  }
}

void TForm_Nembrix::showMachineSettings() {
  DropBrokenLinks(*this);
  // The depth per pass the export takes for the material in force is the one
  // shown, written and compared with.
  DepthOfSingleCut = singleCutInForce();
  tickMachineMenu();
}

void TForm_Nembrix::tickMachineMenu() {
  const bool metric = Converter.MetricUnits == 1;
  const int work = WorkPresetInForce(WorkWidth, WorkHeight, metric);
  Work12x16->SetChecked(work == 0);
  Work24x32->SetChecked(work == 1);
  WorkCustom2->SetChecked(work < 0);
  const int drill = DrillPresetInForce(DrillDiameter);
  BiteDremel181->SetChecked(drill == 0);
  DrillDiameter04763cm1->SetChecked(drill == 1);
  DrillCustom1->SetChecked(drill < 0);
  const bool presetDepth = DepthPresetInForce(DepthOfCut);
  DepthofCut500cm1->SetChecked(presetDepth);
  DepthofCut1->SetChecked(!presetDepth);
  none1->SetChecked(ThreadType == 0);
  for (int i = 0; i < 18; ++i) TapItems[i]->SetChecked(ThreadType == i + 1);
  SmoothEdges1->SetChecked(SmoothEdgesOn != 0);

  updateSingleCutCaption();
  // A language the tables do not have leaves the captions as they are.
  if (LanguageIndex < 0 || LanguageIndex > 2) return;
  const bool imperial = !metric;
  if (imperial) AttributeObject.InchMarkText.assign(1, '"');
  Work12x16->SetCaption(MenuCaption(*this, SmallWork, imperial));
  Work24x32->SetCaption(MenuCaption(*this, LargeWork, imperial));
  WorkCustom2->SetCaption(work < 0 ? MenuCaption(*this, CustomWork, imperial) : Text(WorkCustomReset));
  BiteDremel181->SetCaption(MenuCaption(*this, SmallDrill, imperial));
  DrillDiameter04763cm1->SetCaption(MenuCaption(*this, LargeDrill, imperial));
  DrillCustom1->SetCaption(drill < 0 ? MenuCaption(*this, CustomDrill, imperial) : Text(DrillCustomCaption));
  DepthofCut500cm1->SetCaption(MenuCaption(*this, PresetDepth, imperial));
  DepthofCut1->SetCaption(presetDepth ? Text(DepthCustomReset) : MenuCaption(*this, CustomDepth, imperial));
}
