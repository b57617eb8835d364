// The View menu's toggles (status lines, option panel, routs, rout arrows),
// Refresh, and Machine > Work : Custom, which asks for the work size in the
// Input Parameters box.
#include "app/Nembrix1.h"
#include "commands/Form_InputParameter.h"
#include "commands/wizard_tools.h"
#include "model/ComputeClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "texts/MessageSlots.h"

// ---------------------------------------------------------------- status lines and option panel

void TForm_Nembrix::showStatusLines(bool show) {
  TRACE("TForm_Nembrix::showStatusLines");
  for (TControl* c : {static_cast<TControl*>(StaticText2), static_cast<TControl*>(StaticText3),
                      static_cast<TControl*>(StaticText4), static_cast<TControl*>(StaticText5),
                      static_cast<TControl*>(Shape1), static_cast<TControl*>(Shape2)})
    c->SetVisible(show);
}

void TForm_Nembrix::toggleStatusLines() {
  TRACE("TForm_Nembrix::toggleStatusLines");
  StatusLinesVisible = StatusLinesVisible ? 0 : 1;
  showStatusLines(StatusLinesVisible);
}

void TForm_Nembrix::toggleOptionPanel() {
  TRACE("TForm_Nembrix::toggleOptionPanel");
  OptionPanelVisible = OptionPanelVisible ? 0 : 1;
  Panel1->SetVisible(OptionPanelVisible);
}

void TForm_Nembrix::Tip1Click(TObject*) {
  TRACE("TForm_Nembrix::Tip1Click");
  toggleStatusLines();
  fullRepaint();
}

void TForm_Nembrix::PropertiesF71Click(TObject*) {
  TRACE("TForm_Nembrix::PropertiesF71Click");
  toggleOptionPanel();
}

// ---------------------------------------------------------------- routs and rout arrows

namespace {
// Routs and rout arrows are never both on: an entry flips its own display and
// tick and turns the other off.
void flipRoutDisplay(TForm_Nembrix& f, byte& own, TMenuItem* ownItem, byte& other, TMenuItem* otherItem) {
  own = own ? 0 : 1;
  ownItem->SetChecked(own);
  otherItem->SetChecked(false);
  other = 0;
  f.fullRepaint();
}
}  // namespace

void TForm_Nembrix::RoutElements1Click(TObject*) {
  TRACE("TForm_Nembrix::RoutElements1Click");
  flipRoutDisplay(*this, ShowRout, RoutElements1, ShowRoutArrow, ShowRoutArrow1);
}

void TForm_Nembrix::DisplayRoutArrowClicked(TObject*) {
  TRACE("TForm_Nembrix::DisplayRoutArrowClicked");
  flipRoutDisplay(*this, ShowRoutArrow, ShowRoutArrow1, ShowRout, RoutElements1);
}

// ---------------------------------------------------------------- refresh

// Leaves no command armed and draws everything again from the drawing, after
// the objects outside the work area are removed.
void TForm_Nembrix::Refresh2Click(TObject*) {
  TRACE("TForm_Nembrix::Refresh2Click");
  if (StatusLinesVisible) showStatusLines(false);
  int escape = 27;
  EscKeyPressfunc(escape);
  clearCommandSet();
  Marker1X = Marker1Y = Marker2X = Marker2Y = -1.0;
  RotateObjectIndex = -1;
  wizard::Armed = wizard::AutoOffset;
  ComputeObject.objectoutcheck();
  fullRepaint();
  if (StatusLinesVisible) showStatusLines(true);
  StaticText4->SetCaption(AttributeObject.MessageTable[TipSelectMenuCommandRefresh]);
}

// ---------------------------------------------------------------- Machine > Work : Custom

// Asks for a work width and height; the box's Continue applies them. The
// command in progress is not cancelled, but scale, protrusion, rotate and
// copy, which read the same box, are disarmed.
void TForm_Nembrix::WorkCustom2Click(TObject*) {
  TRACE("TForm_Nembrix::WorkCustom2Click");
  AttributeObject.SavedInputTipText = StaticText4->Caption();
  StaticText4->SetCaption(AttributeObject.MessageTable[TipWorkDimensions]);
  const bool metric = Converter.MetricUnits;
  // The whole value, so that a size such as 38.45 is offered unchanged.
  Form_InputParameter->AskValues(metric ? "X(cm):" : "X(in):", FloatToStr(WorkWidth), metric ? "Y(cm):" : "Y(in):",
                                 FloatToStr(WorkHeight), true);
  openInputSetting(InputWorkSizePending);
}
