// The cost of having the routed part cut: the sheet for the whole work area,
// the tapped holes, the machining time and the edge smoothing, priced from
// the cost file's table. Pure: settings and routs in, the price out.
#pragma once
#include <cstdint>
#include <span>

#include "model/core/Records.h"
#include "settings/core/machining_time.h"

namespace costing {

// The cost file's prices by their place in CostTable.
enum Price { PlasticPrice, AluminiumPrice, WoodPrice, MachiningRate, TapPrice1, TapPrice2, TapPrice3,
             ColourFactor, SpecialColourFactor, SmoothingFee };

struct CostInput {
  double WorkWidth = 0, WorkHeight = 0;  // in the unit in force
  bool Imperial = false;
  int32_t MaterialType = 4, ColourIndex = -1;
  double Thickness = 0.635;  // cm
  bool Smoothing = false;
  const double* Prices = nullptr;  // the twelve values of CostTable
  std::span<const DrawingObject> Routs;
  double DepthOfSingleCut = 0.4;  // cm per pass of the material
  double HoldZDistance = 0.15875;
};

struct CostResult {
  double Total = 0;
  double MaterialCost = 0, TapCost = 0, Smoothing = 0;
  bool Timed = false;  // there were routs, so the machining was simulated
  machining::TimeResult Time;
};

// The sheet alone: the price of the material's thinnest sheet per cm², grown
// linearly with the thickness. A material of no listed kind has no price.
double MaterialCost(const CostInput& in);

// The whole estimate. Without routs it is the sheet alone; with a chain too
// long for the chain buffer (Time.Error set) the total means nothing.
CostResult EstimateCost(const CostInput& in);

}  // namespace costing
