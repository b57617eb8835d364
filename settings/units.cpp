// The unit system switch: cm or inch for the screen scale, the converter, the
// work area, the Units menu ticks and every unit-bearing Machine menu caption.
#include <string>

#include "app/Form_ManualPageSetup.h"
#include "app/Nembrix1.h"
#include "commands/Form_CircleParameters.h"
#include "commands/Form_LineParameters.h"
#include "commands/Form_ParabolicParameters.h"
#include "commands/Form_PointParameters.h"
#include "render/DrawSupport.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/convcl.h"
#include "texts/MessageSlots.h"
#include "settings/Form_ConfigPanel.h"

namespace {

// Grid spacings (base pixels) in the order of their caption slots, from
// GridMetricCaption and GridImperialCaption on.
constexpr int32_t kGridSpacings[] = {1, 2, 5, 10, 20, 25, 50};

struct UnitSystem {
  bool imperial;
  double pixelsPerCm;
  double cmPerPixel;
  int gridSlot;
};

const UnitSystem kMetric{false, 20.0, 0.05, GridMetricCaption};
const UnitSystem kImperial{true, 19.68503937007874, 0.0508, GridImperialCaption};

double Inches(double cm) { return double(static_cast<long double>(cm) * convcl::InchPerCmExtended); }

void RewriteGridCaption(TForm_Nembrix& f, const UnitSystem& u) {
  for (int i = 0; i < 7; ++i)
    if (f.GridSpacing == kGridSpacings[i]) f.Grid1->SetCaption(AttributeObject.MessageTable[u.gridSlot + i]);
}

// The coordinate, length and radius labels of the numeric dialogs.
void RewriteDialogLabels(const TForm_Nembrix& f, bool imperial) {
  const std::string x = imperial ? "X(in):" : "X(cm):", y = imperial ? "Y(in):" : "Y(cm):";
  if (Form_PointParameters) {
    Form_PointParameters->Lbl_X->SetCaption(x);
    Form_PointParameters->Lbl_Y->SetCaption(y);
  }
  if (Form_LineParameters) {
    for (TLabel* l : {Form_LineParameters->Lbl_X, Form_LineParameters->Label1}) l->SetCaption(x);
    for (TLabel* l : {Form_LineParameters->Lbl_Y, Form_LineParameters->Label2}) l->SetCaption(y);
  }
  if (Form_CircleParameters) {
    for (TLabel* l : {Form_CircleParameters->Lbl_X, Form_CircleParameters->Lbl2_X}) l->SetCaption(x);
    for (TLabel* l : {Form_CircleParameters->Lbl_Y, Form_CircleParameters->Lbl2_Y}) l->SetCaption(y);
  }
  if (Form_ParabolicParameters) {
    Form_ParabolicParameters->Lbl_X->SetCaption(x);
    Form_ParabolicParameters->Lbl_Y->SetCaption(y);
  }
  static const char* const kLength[2][3] = {{"Length(cm)", "Longeur(cm)", "Length(cm)"},
                                            {"Length(in)", "Longeur(in)", "Length(in)"}};
  static const char* const kRadius[2][3] = {{"Radius(cm):", "Rayon(cm):", "Radius(cm):"},
                                            {"Radius(in):", "Rayon(in)", "Radius(in):"}};
  if (f.LanguageIndex < 0 || f.LanguageIndex > 2) return;
  if (Form_LineParameters) Form_LineParameters->Label4->SetCaption(kLength[imperial][f.LanguageIndex]);
  if (Form_CircleParameters) Form_CircleParameters->Lbl_Radius->SetCaption(kRadius[imperial][f.LanguageIndex]);
}

// The page setup's unit box and the configuration window's unit labels and
// drill captions.
void RewriteWindowUnits(const TForm_Nembrix& f, bool imperial) {
  if (Form_ManualPageSetup) Form_ManualPageSetup->MetricSelect->SetText(imperial ? "in" : "cm");
  if (!Form_ConfigPanel) return;
  if (f.LanguageIndex >= 0 && f.LanguageIndex <= 2) {
    if (imperial) Form_ConfigPanel->ImperialRBClickfunc();
    else Form_ConfigPanel->MetricRBClickfunc();
  }
  const std::string& mark = AttributeObject.InchMarkText;
  Form_ConfigPanel->RadioButton7->SetCaption(imperial ? "0.125" + mark : "0.3175cm");
  Form_ConfigPanel->RadioButton9->SetCaption(imperial ? "0.1875" + mark : "0.4763cm");
}

void SwitchUnits(TForm_Nembrix& f, const UnitSystem& u) {
  f.PixelsPerCm = u.pixelsPerCm;
  f.CmPerPixel = u.cmPerPixel;
  Converter.UnitsPerPixel = f.CmPerPixel * Converter.UnitsPerCm;
  Converter.PixelsPerUnit = Converter.CmPerUnit * f.PixelsPerCm;

  // The work area in pixels follows its size in cm at the new scale, before
  // the repaint draws it.
  const double inCm = Converter.MetricUnits != 1 ? 2.54 : 1.0;
  f.WorkWidthPixels = draw::T(inCm * f.WorkWidth * f.PixelsPerCm * f.ZoomFactor);
  f.WorkHeightPixels = draw::T(inCm * f.WorkHeight * f.PixelsPerCm * f.ZoomFactor);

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
  f.showMachineSettings();
  RewriteGridCaption(f, u);
  RewriteDialogLabels(f, u.imperial);
  RewriteWindowUnits(f, u.imperial);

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
