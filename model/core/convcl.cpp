// The unit converter and its two shared scratch records; the one instance,
// Converter, is built with the record tables.
#include "model/core/convcl.h"

#include <cmath>
#include <limits>

#include "model/core/Trace.h"

// Starts blank; each conversion writes only some fields (the third point, radius and angles only
// for some types), so any field a call skips keeps what the last call left.
DrawingObject MachineScratchRecord = BlankRecord;
PixelRecord PixelScratchRecord;

// The offset is rounded first, then the scroll is subtracted in 64 bits and clamped to int32.
// Example: base 10.4, origin 0, zoom 2, scroll 5 gives 20.8, rounded to 21, then 16.
int32_t BaseToScreen(double base, double origin, double zoom, int32_t scroll) {
  const int64_t s = static_cast<int64_t>(RoundHalfAway((base - origin) * zoom)) - scroll;
  return RoundHalfAway(static_cast<double>(s));
}

double ScreenToBase(int32_t screen, int32_t scroll, double zoom, double origin) {
  if (zoom == 0.0) return origin;
  return (static_cast<double>(screen) + scroll) / zoom + origin;
}

// 5669.29133858 is 14400 / 2.54, so both unit systems count 1/14400 inch. The pixel factors stay
// 0, making every pixel conversion yield 0 until they are set.
convcl::convcl()
    : CmPerUnit(1.0 / 5669.29133858),
      UnitsPerCm(5669.29133858),
      UnitsPerPixel(0.0),
      PixelsPerUnit(0.0),
      InchPerUnit(1.0 / 14400.0),
      UnitsPerInch(14400.0),
      MetricUnits(1),
      ImperialUnits(0) {
  TRACE("convcl::convcl");
}

void convcl::UserToMachine(const UserEntry& e) {
  TRACE("convcl::UserToMachine");
  // Example: 1.5 in metric is 1.5 × 5669.29… = 8503.94, stored as 8504. Angles count 3600 per
  // degree, whatever the unit.
  const double f = MetricUnits ? UnitsPerCm : UnitsPerInch;
  DrawingObject& m = MachineScratchRecord;
  m.X1 = RoundHalfAway(e.x1 * f);
  m.Y1 = RoundHalfAway(e.y1 * f);
  m.X2 = RoundHalfAway(e.x2 * f);
  m.Y2 = RoundHalfAway(e.y2 * f);
  m.Type = e.type;
  if (e.type == Circle) {
    m.X3 = RoundHalfAway(e.x3 * f);
    m.Y3 = RoundHalfAway(e.y3 * f);
    m.Radius = RoundHalfAway(e.radius * f);
    m.StartAngle = RoundHalfAway(e.startAngle * 3600.0);
    m.EndAngle = RoundHalfAway(e.endAngle * 3600.0);
  } else if (e.type == 1 || e.type == Spline) {
    m.X3 = RoundHalfAway(e.x3 * f);
    m.Y3 = RoundHalfAway(e.y3 * f);
  }
}

// Unlike UserToMachine, type 1 gets no third point here; only Circle and Spline do.
void convcl::PixelToMachineDouble(double x1, double y1, double x2, double y2, double x3, double y3, double radius,
                                  double startAngle, double endAngle, int32_t type) {
  TRACE("convcl::PixelToMachineDouble");
  const double f = UnitsPerPixel;
  DrawingObject& m = MachineScratchRecord;
  m.X1 = RoundHalfAway(x1 * f);
  m.Y1 = RoundHalfAway(y1 * f);
  m.X2 = RoundHalfAway(x2 * f);
  m.Y2 = RoundHalfAway(y2 * f);
  m.Type = type;
  if (type == Circle) {
    m.X3 = RoundHalfAway(x3 * f);
    m.Y3 = RoundHalfAway(y3 * f);
    m.Radius = RoundHalfAway(radius * f);
    m.StartAngle = RoundHalfAway(startAngle * 3600.0);
    m.EndAngle = RoundHalfAway(endAngle * 3600.0);
  } else if (type == Spline) {
    m.X3 = RoundHalfAway(x3 * f);
    m.Y3 = RoundHalfAway(y3 * f);
  }
}

// RotatedSpline also gets its third point scaled, but its radius, start and end fields are left
// untouched here.
void convcl::MachineToPixelDouble(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                                  int32_t radius, int32_t startAngle, int32_t endAngle, int32_t type) {
  TRACE("convcl::MachineToPixelDouble");
  const double p = PixelsPerUnit;
  PixelRecord& r = PixelScratchRecord;
  r.X1 = x1 * p;
  r.Y1 = y1 * p;
  r.X2 = x2 * p;
  r.Y2 = y2 * p;
  r.Type = type;
  if (type == Circle) {
    r.X3 = x3 * p;
    r.Y3 = y3 * p;
    r.Radius = radius * p;
    r.StartAngle = startAngle;
    r.EndAngle = endAngle;
  } else if (type == Spline || type == RotatedSpline) {
    r.X3 = x3 * p;
    r.Y3 = y3 * p;
  }
}

// The int32 times double product is a double, so no integer overflow occurs; out-of-range results
// saturate in RoundHalfAway.
int32_t convcl::MachToPix(int32_t units) const {
  TRACE("convcl::MachToPix");
  return RoundHalfAway(units * PixelsPerUnit);
}

int32_t convcl::PixToMach(int32_t pixels) const {
  TRACE("convcl::PixToMach");
  return RoundHalfAway(pixels * UnitsPerPixel);
}

int32_t convcl::PixToMachDbl(double pixels) const {
  TRACE("convcl::PixToMachDbl");
  return RoundHalfAway(pixels * UnitsPerPixel);
}
