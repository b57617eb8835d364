// Communicate > Compute Cost: the estimate of the current drawing, material
// and settings, shown in a box; the machining seconds are kept for the next.
#include <string>

#include "app/Nembrix1.h"
#include "app/tell.h"
#include "cam/export_files.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Records.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "settings/DesignAttributes.h"
#include "settings/core/cost_estimate.h"
#include "settings/core/materials.h"
#include "texts/MessageSlots.h"

namespace {

// ChainStart is a zero-based position in the rout list, shown counting from one: a chain opened by
// the first rout (ChainStart 0) is reported as "rout element 1".
std::string ChainTooLongText(int32_t element) {
  return "The routs that start with rout element " + std::to_string(element + 1) + " form one chain of more than " +
         std::to_string(machining::ChainCapacity) +
         " cuts, more than the machining time can follow.\nLeave a gap wider than the hold distance somewhere in "
         "the chain, then compute the cost again.";
}

}  // namespace

// Builds a CostInput from the form's work area, unit flag, design attributes, price table and rout
// table, then runs EstimateCost. It returns no value after warning about an over-long chain;
// otherwise it returns the total. As a side effect, it stores the depth per pass and, when the
// result was timed, the machining seconds.
std::optional<double> TForm_Nembrix::ComputeCostfunc() {
  TRACE("TForm_Nembrix::ComputeCostfunc");
  const DesignAttributes& d = CurrentDesignAttributes;
  costing::CostInput in;
  in.WorkWidth = WorkWidth;
  in.WorkHeight = WorkHeight;
  // Any value of MetricUnits other than 1 counts as imperial.
  in.Imperial = Converter.MetricUnits != 1;
  in.MaterialType = d.MaterialType;
  in.ColourIndex = d.ColourIndex;
  in.Thickness = d.MaterialThickness;
  in.Smoothing = SmoothEdgesOn != 0;
  in.Prices = CostTable;
  const cam::RoutTableView table(tracecnt);
  in.Routs = table.Routs();
  // The time is simulated with the depth per pass the export takes.
  if (!in.Routs.empty()) DepthOfSingleCut = MaterialSingleCutDepths[materials::SingleCutIndex(d.MaterialType)];
  // With no routs, DepthOfSingleCut keeps its earlier value and the material's entry is not looked
  // up.
  in.DepthOfSingleCut = DepthOfSingleCut;
  in.HoldZDistance = HoldZDistance;
  const costing::CostResult r = costing::EstimateCost(in);
  // The warning replaces the total: the caller shows nothing, and MachiningTime keeps the last
  // timed value.
  if (r.Time.Error == machining::TimeError::ChainTooLong) {
    Tell(ChainTooLongText(r.Time.ChainStart), FileWarningCaption);
    return std::nullopt;
  }
  // An untimed result leaves the seconds of an earlier estimate in MachiningTime, and that is what
  // the click handler then shows.
  if (r.Timed) MachiningTime = r.Time.Seconds;
  return r.Total;
}

void TForm_Nembrix::ComputeCost1Click(TObject*) {
  TRACE("TForm_Nembrix::ComputeCost1Click");
  const std::optional<double> total = ComputeCostfunc();
  if (!total) return;
  // Fixed notation with two decimals, for example 12.5 shown as "12.50$".
  Tell(FloatToStrF(*total, TFloatFormat::ffFixed, 5, 2) + "$", TotalCostCaption);
  if (!TraceOff) {
    Tell(AttributeObject.MessageTable[MachiningTimeLabel] + FloatToStrF(MachiningTime, TFloatFormat::ffFixed, 6, 2) +
         "sec");
  }
}
