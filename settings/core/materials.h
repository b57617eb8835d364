// What the material kind decides beside its price: the depth-per-pass entry it
// remembers and the deepest cut allowed for it and the drill. Pure.
#pragma once
#include <cmath>
#include <cstdint>

namespace materials {

// Material kinds of DesignAttributes::MaterialType.
inline constexpr int32_t Plastic = 1, Aluminium6061 = 2, Plywood = 3, Other = 4, Aluminium2024 = 5;

// The MaterialSingleCutDepths entry of a material kind: plastic, aluminium
// (both kinds), plywood, anything else.
inline int SingleCutIndex(int32_t materialType) {
  switch (materialType) {
    case Plastic: return 0;
    case Aluminium6061:
    case Aluminium2024: return 1;
    case Plywood: return 2;
    default: return 3;
  }
}

// Who asks for the limit: the answer for a material of no listed kind differs.
enum class LimitFor { MachineMenu, MaterialWindow, InputDialog };

// The deepest cut (cm) allowed for the material and drill. Plywood is held to
// 2.54 cm with either preset drill.
inline double MaxDepthOfCut(int32_t materialType, double drillCm, double thicknessCm, LimitFor who) {
  switch (materialType) {
    case Plastic: return 1.4;
    case Aluminium6061:
    case Aluminium2024: return 1.0;
    case Plywood:
      return std::fabs(drillCm - 0.3175) < 0.0001 || std::fabs(drillCm - 0.47625) < 0.0001 ? 2.54 : 6.0;
    default:
      switch (who) {
        case LimitFor::MachineMenu: return 6.0;
        case LimitFor::InputDialog: return 100.0;
        case LimitFor::MaterialWindow: return thicknessCm < 5.0 ? 6.0 : thicknessCm + 1.0;
      }
      return 6.0;
  }
}

}  // namespace materials
