// The unit system switch: cm or inch for the screen scale, the converter, the
// work area, the Units menu ticks and every unit-bearing Machine menu caption.
#include <string>

#include "app/Nembrix1.h"
#include "model/NembrixAttributeClass.h"
#include "model/convcl.h"

namespace {

using Item = TMenuItem* TForm_Nembrix::*;

// When a caption is rewritten.
enum class When { Always, IfTicked };

// One Machine menu caption in English, French and Spanish. In the texts,
// {T} is the tool-width name, {W} {H} the work area, {D} the drill, {d} the
// depth of cut and {M} the inch mark.
struct CaptionRow {
  Item item;
  When when;
  const char* text[3];
};

// clang-format off
const CaptionRow kMetricCaptions[] = {
  {&TForm_Nembrix::Work12x16, When::Always,
   {"Work : 40.0cmx24.1cm", "Aire de Machinage : 40.0cmx24.1cm", "Plano : 40.0cmx24.1cm"}},
  {&TForm_Nembrix::Work24x32, When::Always,
   {"Work : 60.6cmx40.3cm", "Aire de Machinage : 60.6cmx40.3cm", "Plano : 60.6cmx40.3cm"}},
  {&TForm_Nembrix::WorkCustom2, When::IfTicked,
   {"Custom : {W}cmx{H}cm", "Aire de Machinage : {W}cmx{H}cm", "A medida : {W}cmx{H}cm"}},
  {&TForm_Nembrix::BiteDremel181, When::Always,
   {"{T} : 0.3175cm", "Diamètre Mèche : 0.3175cm", "Diámetro de Taladro : 0.3175cm"}},
  {&TForm_Nembrix::DrillDiameter04763cm1, When::Always,
   {"{T} : 0.4763cm", "Diamètre Mèche : 0.4763cm", "Diámetro de Taladro : 0.4763cm"}},
  {&TForm_Nembrix::DepthofCut500cm1, When::Always,
   {"&Depth of Cut : 0.40cm", "&Profondeur de Coupe : 0.40cm", "&Profundidad de Corte : 0.40cm"}},
  {&TForm_Nembrix::DrillCustom1, When::IfTicked,
   {"{T} : Custom {D}cm", "Diamètre Mèche : Utilisateur {D}cm", "Diámetro de Taladro    : {D}cm"}},
  {&TForm_Nembrix::DepthofCut1, When::IfTicked,
   {"Depth of Cut : Custom {d}cm", "Profondeur de Coupe : Utilisateur {d}cm", "&Profundidad de Corte : {d}cm"}},
};

const CaptionRow kImperialCaptions[] = {
  {&TForm_Nembrix::Work12x16, When::Always,
   {"Work : 15.750{M}x9.500{M}", "Aire de Machinage : 15.750{M}x9.500{M}", "Plano : 15.750{M}x9.500{M}"}},
  {&TForm_Nembrix::Work24x32, When::Always,
   {"Work : 23.875{M}x15.875{M}", "Aire de Machinage : 23.875{M}x15.875{M}", "Plano : 23.875{M}x15.875{M}"}},
  {&TForm_Nembrix::WorkCustom2, When::IfTicked,
   {"Custom : {W}{M}x{H}{M}", "Aire de Machinage : {W}{M}x{H}{M}", "A medida : {W}{M}x{H}{M}"}},
  {&TForm_Nembrix::BiteDremel181, When::Always,
   {"{T} : 0.125{M}", "Diamètre Mèche : 0.125{M}", "Diámetro de Taladro : 0.125{M}"}},
  {&TForm_Nembrix::DrillDiameter04763cm1, When::Always,
   {"{T} : 0.1875{M}", "Diamètre Mèche : 0.1875{M}", "Diámetro de Taladro : 0.1875{M}"}},
  {&TForm_Nembrix::DepthofCut500cm1, When::Always,
   {"Depth of Cut : 0.157{M}", "Profondeur de Coupe : 0.157{M}", "Profundidad de Corte : 0.157{M}"}},
  {&TForm_Nembrix::DrillCustom1, When::IfTicked,
   {"{T} : Custom {D}{M}", "Diamètre Mèche : Utilisateur {D}{M}", "Diámetro de Taladro : {D}{M}"}},
  {&TForm_Nembrix::DepthofCut1, When::IfTicked,
   {"Depth of Cut : Custom {d}{M}", "Profondeur de Coupe : Utilisateur {d}{M}", "Profundidad de Corte : {d}{M}"}},
};
// clang-format on

// Grid spacings (base pixels) in the order of their caption slots: the metric
// captions from slot 417, the imperial ones from slot 424.
constexpr int32_t kGridSpacings[] = {1, 2, 5, 10, 20, 25, 50};
constexpr int SlotMetricGrid = 417;
constexpr int SlotImperialGrid = 424;

struct UnitSystem {
  bool imperial;
  double pixelsPerCm;
  double cmPerPixel;
  const CaptionRow* captions;
  int gridSlot;
};

const UnitSystem kMetric{false, 20.0, 0.05, kMetricCaptions, SlotMetricGrid};
const UnitSystem kImperial{true, 19.68503937007874, 0.0508, kImperialCaptions, SlotImperialGrid};

std::string Fixed(double v, int precision, int digits) {
  return FloatToStrF(v, TFloatFormat::ffFixed, precision, digits);
}
double Inches(double cm) { return double(static_cast<long double>(cm) * convcl::InchPerCmExtended); }

void ReplaceAll(std::string& text, const std::string& key, const std::string& value) {
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
    text.replace(at, key.size(), value);
}

// The caption text with its values in the unit of the switch.
std::string Compose(const TForm_Nembrix& f, const char* pattern, bool imperial) {
  std::string text = pattern;
  ReplaceAll(text, "{T}", ToolWidthName);
  ReplaceAll(text, "{M}", AttributeObject.InchMarkText);
  if (imperial) {
    ReplaceAll(text, "{W}", Fixed(f.WorkWidth, 5, 3));
    ReplaceAll(text, "{H}", Fixed(f.WorkHeight, 5, 3));
    ReplaceAll(text, "{D}", Fixed(Inches(f.DrillDiameter), 4, 3));
    ReplaceAll(text, "{d}", Fixed(Inches(f.DepthOfCut), 4, 3));
  } else {
    ReplaceAll(text, "{W}", Fixed(f.WorkWidth, 3, 1));
    ReplaceAll(text, "{H}", Fixed(f.WorkHeight, 3, 1));
    ReplaceAll(text, "{D}", Fixed(f.DrillDiameter, 5, 4));
    ReplaceAll(text, "{d}", Fixed(f.DepthOfCut, 4, 2));
  }
  return text;
}

void RewriteMachineCaptions(TForm_Nembrix& f, const UnitSystem& u) {
  if (f.LanguageIndex < 0 || f.LanguageIndex > 2) return;
  for (int i = 0; i < 8; ++i) {
    const CaptionRow& row = u.captions[i];
    TMenuItem* item = f.*row.item;
    if (row.when == When::IfTicked && !item->Checked()) continue;
    item->SetCaption(Compose(f, row.text[f.LanguageIndex], u.imperial));
  }
}

void RewriteGridCaption(TForm_Nembrix& f, const UnitSystem& u) {
  for (int i = 0; i < 7; ++i)
    if (f.GridSpacing == kGridSpacings[i]) f.Grid1->SetCaption(AttributeObject.MessageTable[u.gridSlot + i]);
}

void SwitchUnits(TForm_Nembrix& f, const UnitSystem& u) {
  f.PixelsPerCm = u.pixelsPerCm;
  f.CmPerPixel = u.cmPerPixel;
  Converter.UnitsPerPixel = f.CmPerPixel * Converter.UnitsPerCm;
  Converter.PixelsPerUnit = Converter.CmPerUnit * f.PixelsPerCm;

  f.fullRepaint();

  // The work area is held in the selected unit: convert it only on a change.
  bool wasImperial = Converter.MetricUnits != 1;
  if (u.imperial && !wasImperial) {
    f.WorkWidth = Inches(f.WorkWidth);
    f.WorkHeight = Inches(f.WorkHeight);
  } else if (!u.imperial && wasImperial) {
    f.WorkWidth *= 2.54;
    f.WorkHeight *= 2.54;
  }
  Converter.MetricUnits = u.imperial ? 0 : 1;
  Converter.ImperialUnits = u.imperial ? 1 : 0;
  f.Metric1->SetChecked(!u.imperial);
  f.Imperial1->SetChecked(u.imperial);

  if (u.imperial) AttributeObject.InchMarkText.assign(1, '"');
  RewriteMachineCaptions(f, u);
  RewriteGridCaption(f, u);

  // The properties panel, when shown, is filled again in the new unit.
  f.PropertiesPanelVisible = 0;
  if (f.Edit1->Visible()) f.MseDwnClkEventObjPropfunc(f.MouseX, f.MouseY);
  // The cursor read-out shows the new unit at once, not at the next move.
  AttributeObject.UpdateDisplayOfCursorPosition(f.MouseX, f.MouseY);
}

}  // namespace

void TForm_Nembrix::metricfunc() { SwitchUnits(*this, kMetric); }

void TForm_Nembrix::imperialfunc() { SwitchUnits(*this, kImperial); }

void TForm_Nembrix::UnitMetricClickEvent(TObject*) { metricfunc(); }

void TForm_Nembrix::UnitImperialClickEvent(TObject*) { imperialfunc(); }
