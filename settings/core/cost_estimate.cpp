// The cost estimate: sheet, taps, machining seconds and smoothing.
#include "settings/core/cost_estimate.h"

#include "settings/core/materials.h"

namespace costing {

namespace {

// The price slot of each tap 1 to 18: fine, medium and coarse threads.
constexpr int kTapPrice[19] = {-1,        TapPrice1, TapPrice1, TapPrice1, TapPrice1, TapPrice2, TapPrice2,
                               TapPrice2, TapPrice3, TapPrice3, TapPrice3, TapPrice1, TapPrice1, TapPrice1,
                               TapPrice2, TapPrice2, TapPrice2, TapPrice3, TapPrice3};

// These colour indexes are priced apart: White takes no colour factor, Burgundy the special one,
// and every other index the ordinary colour factor.
constexpr int32_t White = 12, Burgundy = 4;

}  // namespace

double MaterialCost(const CostInput& in) {
  // In imperial units each side is turned from inches to cm, so the area is in cm²: 10 by 5 inches
  // gives 25.4 × 12.7 = 322.58.
  const double k = in.Imperial ? 2.54 : 1.0;
  const double area = in.WorkWidth * k * (in.WorkHeight * k);
  const double t = in.Thickness;
  const double* p = in.Prices;
  switch (in.MaterialType) {
    case materials::Plastic: {
      const double colour = in.ColourIndex == White      ? 1.0
                            : in.ColourIndex == Burgundy ? p[SpecialColourFactor]
                                                         : p[ColourFactor];
      return area * p[PlasticPrice] * (t * 3.3333333333333335) * colour;
    }
    case materials::Aluminium6061: return area * p[AluminiumPrice] * (t * 6.25);
    case materials::Plywood: return area * p[WoodPrice] * (t * 0.9009009009009008);
    // The same area and thickness in 2024 costs four times the 6061 sheet.
    case materials::Aluminium2024: return 4 * p[AluminiumPrice] * area * (t * 6.25);
    default: return 0.0;
  }
}

CostResult EstimateCost(const CostInput& in) {
  CostResult r;
  r.MaterialCost = MaterialCost(in);
  r.Total = r.MaterialCost;
  // Without routs there are no taps and no machining: the total stays the sheet price and Timed
  // stays false.
  if (in.Routs.empty()) return r;
  const double* p = in.Prices;
  double holes[3] = {};  // fine, medium, coarse
  for (const DrawingObject& o : in.Routs)
    if (o.Type == Point && o.ThreadType >= 1 && o.ThreadType <= 18) holes[kTapPrice[o.ThreadType] - TapPrice1] += 1;
  r.TapCost = holes[0] * p[TapPrice1] + holes[1] * p[TapPrice2] + holes[2] * p[TapPrice3];
  machining::TimeInput time;
  time.Routs = in.Routs;
  time.MaterialType = in.MaterialType;
  time.DepthOfSingleCut = in.DepthOfSingleCut;
  time.HoldZDistance = in.HoldZDistance;
  r.Time = machining::SimulateMachining(time);
  r.Timed = true;
  const double seconds = r.Time.Seconds;
  r.Smoothing = in.Smoothing ? p[SmoothingFee] : 0.0;
  // The fee grows by a thousandth of itself per machining second: a fee of 20 with 600 s gives 20
  // + 12 = 32.
  if (r.Smoothing > 0.000001) r.Smoothing += seconds * 0.001 * r.Smoothing;
  r.Total = r.MaterialCost + r.Smoothing + r.TapCost + seconds * p[MachiningRate];
  return r;
}

}  // namespace costing
