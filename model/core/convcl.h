// The unit converter: user units (cm or inch, degrees), machine units and base
// pixels, the one view formula, and rounding half away from zero.
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

#include "model/core/Records.h"

// Rounds half away from zero: R(2.5) = 3, R(-2.5) = -3, R(2.4999) = 2.
// Values past the int32 range saturate at its ends and NaN gives 0, so no
// conversion is ever undefined. Inline: every coordinate of every record
// read, imported or drawn passes here. Within the range the whole part is
// taken by truncation and the half by what is left, which the subtraction
// gives exactly.
inline int32_t RoundHalfAway(double v) {
  if (!(v > -2147483648.5 && v < 2147483647.5)) {
    if (std::isnan(v)) return 0;
    return v < 0 ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
  }
  const int64_t whole = int64_t(v);
  const double rest = v - double(whole);
  return int32_t(whole + int64_t(rest >= 0.5) - int64_t(rest <= -0.5));
}

// A position in base pixels (zoom 1, no pan, no scroll) on the screen, and
// back: screen = R((base - origin) x zoom) - scroll, base = (screen + scroll) /
// zoom + origin. A zoom of 0 leaves the origin.
int32_t BaseToScreen(double base, double origin, double zoom, int32_t scroll);
double ScreenToBase(int32_t screen, int32_t scroll, double zoom, double origin);

// The arguments of convcl::UserToMachine: lengths in the user unit, angles in
// degrees.
struct UserEntry {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, radius = 0, startAngle = 0, endAngle = 0;
  int32_t type = 0;
};

// Results of convcl::MachineToPixelDouble: base pixels, angles unscaled.
struct PixelRecord {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, Radius = 0, StartAngle = 0, EndAngle = 0;
  int32_t Type = 0;
};

class convcl {
 public:
  convcl();

  // The one inch factor. Products taken in extended precision (the settings
  // file, the unit switch) use the long double form; the double form is the
  // same factor rounded once.
  static constexpr long double InchPerCmExtended = 0.39370078740157479763L;
  static constexpr double InchPerCm = static_cast<double>(InchPerCmExtended);
  static constexpr double CmPerInch = 2.54;

  double CmPerUnit;
  double UnitsPerCm;
  double UnitsPerPixel;
  double PixelsPerUnit;
  double InchPerUnit;
  double UnitsPerInch;
  uint8_t MetricUnits;
  uint8_t ImperialUnits;

  // User values to MachineScratchRecord (factor: units per cm or per inch).
  void UserToMachine(const UserEntry& e);
  // Base pixels to MachineScratchRecord (factor: UnitsPerPixel).
  void PixelToMachineDouble(double x1, double y1, double x2, double y2, double x3, double y3, double radius,
                            double startAngle, double endAngle, int32_t type);
  // Machine units to PixelScratchRecord, unrounded.
  void MachineToPixelDouble(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t radius,
                            int32_t startAngle, int32_t endAngle, int32_t type);
  int32_t MachToPix(int32_t units) const;
  int32_t PixToMach(int32_t pixels) const;
  int32_t PixToMachDbl(double pixels) const;
};

extern convcl Converter;
// Shared results of the converter: a caller reads them before the next call.
extern DrawingObject MachineScratchRecord;
extern PixelRecord PixelScratchRecord;
