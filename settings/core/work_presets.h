// The work-area presets of the Machine menu (Work12x16 and Work24x32):
// the one table the start-up, the drawing-file reader and the menu share.
#pragma once

struct WorkAreaPreset {
  double WidthCm, HeightCm;
  double WidthInch, HeightInch;  // the area the preset sets in inches
};

inline constexpr WorkAreaPreset WorkAreaPresets[2] = {{38.1, 22.2, 15.0, 8.75}, {58.7, 38.4, 23.125, 15.125}};

// The index of the preset a work area in cm equals (each side within
// 0.000001), or -1 for a custom work area.
inline int MatchingWorkAreaPreset(double widthCm, double heightCm) {
  auto near = [](double v, double target) { return v >= target - 0.000001 && v <= target + 0.000001; };
  for (int i = 0; i < 2; ++i)
    if (near(widthCm, WorkAreaPresets[i].WidthCm) && near(heightCm, WorkAreaPresets[i].HeightCm)) return i;
  return -1;
}
