// The Input Parameters box for the Machine menu settings: the custom work
// size, drill diameter, and depth of cut with its depth per pass, each checked
// against its limits in the unit in force and applied.
#include <string>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "commands/Form_InputParameter.h"
#include "commands/input_parameter_modes.h"
#include "model/ComputeClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "settings/DesignAttributes.h"
#include "settings/core/config_file.h"
#include "settings/core/materials.h"
#include "settings/machine_menu.h"
#include "texts/MessageSlots.h"

namespace input_modes {
namespace {

const std::string& text(int slot) { return AttributeObject.MessageTable[slot]; }

// The factor from the unit typed to cm.
double cmPerTypedUnit() { return Converter.MetricUnits ? 1.0 : 2.54; }

}  // namespace

void CloseSetting(uint8_t& pending) {
  Form_Nembrix->StaticText4->SetCaption(AttributeObject.SavedInputTipText);
  pending = 0;
}

// The typed width and height become the work area, in the current unit, when
// both lie within the limits; the Machine menu then ticks and names it.
void ContinueWorkSize(TForm_InputParameter& box) {
  TRACE("TForm_InputParameter::continueWorkSize");
  TForm_Nembrix& f = *Form_Nembrix;
  const bool metric = Converter.MetricUnits;
  const double low = metric ? 1.0 : 0.4, high = metric ? 10000.0 : 4000.0;
  double width = 0.0, height = 0.0;
  const bool read = TForm_InputParameter::ReadField(box.Edit_X1, width) && TForm_InputParameter::ReadField(box.Edit_X2, height);
  if (read && width >= low && width <= high && height >= low && height <= high) {
    f.InputValue2 = width;
    f.InputWorkHeight = height;
    ComputeObject.worksize();
    f.showMachineSettings();
  } else {
    Beep();
    Tell(WorkSizeInvalid, WorkSizeInvalidCaption);
  }
  TForm_InputParameter::EnableField(box.Edit_X2, false);
  CloseSetting(f.InputWorkSizePending);
}

// A drill of 0.0025 to 26 cm (0.001 to 10.1 inch) becomes the drill of new
// objects and routs, and the Machine menu ticks and names it.
void ContinueDrill(TForm_InputParameter& box) {
  TRACE("TForm_InputParameter::continueDrill");
  TForm_Nembrix& f = *Form_Nembrix;
  const bool metric = Converter.MetricUnits;
  double drill = 0.0;
  const bool read = TForm_InputParameter::ReadField(box.Edit_X1, drill);
  if (read) f.InputDrillValue = drill;
  const bool valid = read && drill >= (metric ? 0.0025 : 0.001) && drill <= (metric ? 26.0 : 10.1);
  if (valid) {
    f.DrillDiameter = drill * cmPerTypedUnit();
    f.RoutPenWidth = settingsfile::RoutPenWidthForDrill(f.DrillDiameter);
    f.showMachineSettings();
  } else {
    Beep();
    Tell(DrillInvalid, DrillInvalidCaption);
  }
  CloseSetting(f.InputDrillPending);
}

// The depth of cut, from 0 to the greatest depth for the material and drill,
// then the depth per pass. A depth past the greatest is held to it and the
// message names the depth applied; the depth per pass is then left alone.
void ContinueDepth(TForm_InputParameter& box) {
  TRACE("TForm_InputParameter::continueDepth");
  TForm_Nembrix& f = *Form_Nembrix;
  const bool metric = Converter.MetricUnits;
  const int32_t material = CurrentDesignAttributes.MaterialType;
  const double deepest = materials::MaxDepthOfCut(material, f.DrillDiameter, CurrentDesignAttributes.MaterialThickness,
                                                  materials::LimitFor::InputDialog);
  const double limit = metric ? deepest : deepest * convcl::InchPerCm;
  double depth = 0.0;
  const bool read = TForm_InputParameter::ReadField(box.Edit_X1, depth);
  if (read) f.InputDepthValue = depth;
  const bool depthValid = read && depth >= 0.0 && depth <= limit;
  const bool tooDeep = read && depth > limit;
  if (depthValid) f.DepthOfCut = depth * cmPerTypedUnit();
  if (tooDeep) f.DepthOfCut = deepest;
  f.showMachineSettings();

  bool valid = false;
  double single = 0.0;
  if (depthValid && TForm_InputParameter::ReadField(box.Edit_X2, single)) {
    f.InputSingleCutValue = single;
    valid = single >= (metric ? 0.001 : 0.0004) && single <= limit;
  }
  if (valid) {
    f.DepthOfSingleCut = single * cmPerTypedUnit();
    f.MaterialSingleCutDepths[materials::SingleCutIndex(material)] = f.DepthOfSingleCut;
    FinishAtDeepestObject(f);
  } else {
    const std::string message = tooDeep ? DepthClampedText(MachineLength(f.DepthOfCut)) : text(DepthInvalid);
    Tell(message, DepthInvalidCaption);
  }
  CloseSetting(f.InputDepthPending);
}

}  // namespace input_modes
