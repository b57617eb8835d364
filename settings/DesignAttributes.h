// The stock the part is cut from: material, sheet thickness and colour, with
// the texts shown for them. One record in force and the copy taken when the
// material window is shown.
#pragma once
#include <cstdint>
#include <string>

struct DesignAttributes {
  int32_t ColourIndex = -1;  // 1 to 12, -1 for no colour
  std::string ColourName = "N/A";
  int32_t MaterialType = 4;  // 1 plastic, 2 aluminium 6061-T6, 3 plywood, 4 other, 5 aluminium 2024-T3
  std::string MaterialName = "Other";
  double MaterialThickness = 0.635;  // cm
  std::string ThicknessTextInch = "0.25\"";
  std::string ThicknessTextCm = "0.635cm";
};

extern DesignAttributes CurrentDesignAttributes;
extern DesignAttributes SavedDesignAttributes;
