// ComputeClass distance queries: measure one object from a point and leave
// the nearest points in the main window's result fields.
#include "app/Nembrix1.h"
#include "model/ComputeClass.h"
#include "model/core/geometry_distance.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"

namespace {

// The query point in machine units.
void ToMachine(int32_t& x, int32_t& y, uint8_t inMachineUnits) {
  // A nonzero flag leaves the point as given; zero converts both coordinates from pixels, so a
  // caller already holding machine units must pass 1 or the point is converted twice.
  if (inMachineUnits) return;
  x = Converter.PixToMach(x);
  y = Converter.PixToMach(y);
}

// Form_Nembrix is dereferenced without a check, so the main window must exist; the nearest search
// later reads these four fields back as its starting points.
void KeepLineResult(const geometry::LineDistanceResult& r) {
  Form_Nembrix->LineClosestPointX = r.ClosestX;
  Form_Nembrix->LineClosestPointY = r.ClosestY;
  Form_Nembrix->PerpendicularFootX = r.FootX;
  Form_Nembrix->PerpendicularFootY = r.FootY;
}

}  // namespace

// Only returns the distance; unlike the other queries it writes no result field.
double ComputeClass::MinimumDistanceToPoint(DrawingObject r, int32_t x, int32_t y, uint8_t inMachineUnits) {
  TRACE("ComputeClass::MinimumDistanceToPoint");
  ToMachine(x, y, inMachineUnits);
  return geometry::DistanceToPoint(r, x, y);
}

// Besides the distance, leaves the closest point and the perpendicular foot in the main window.
double ComputeClass::MinimumDistanceToLine(DrawingObject r, int32_t x, int32_t y, uint8_t inMachineUnits) {
  TRACE("ComputeClass::MinimumDistanceToLine");
  ToMachine(x, y, inMachineUnits);
  geometry::LineDistanceResult out = geometry::DistanceToLine(r, x, y);
  KeepLineResult(out);
  return out.Distance;
}

// No unit conversion here: x and y are used as given, and a nonzero limitToSegment becomes true.
double ComputeClass::DistanceToPerpendicularLine(DrawingObject r, int32_t x, int32_t y, uint8_t limitToSegment) {
  TRACE("ComputeClass::DistanceToPerpendicularLine");
  geometry::LineDistanceResult out = geometry::DistanceToAxisLine(r, x, y, limitToSegment != 0);
  KeepLineResult(out);
  return out.Distance;
}

// Nothing is returned; the whole result lives only in CircleDistanceResults.
void ComputeClass::MinimumDistanceToCircle(DrawingObject r, int32_t x, int32_t y, uint8_t inMachineUnits) {
  TRACE("ComputeClass::MinimumDistanceToCircle");
  ToMachine(x, y, inMachineUnits);
  Form_Nembrix->CircleDistanceResults = geometry::DistanceToCircle(r, x, y);
}

// Writes both the curve vertex and the closest point on the spline before returning the distance.
int32_t ComputeClass::MinimumDistanceToSpline(DrawingObject r, int32_t x, int32_t y, uint8_t inMachineUnits) {
  TRACE("ComputeClass::MinimumDistanceToSpline");
  ToMachine(x, y, inMachineUnits);
  geometry::SplineDistanceResult out = geometry::DistanceToSpline(r, x, y);
  Form_Nembrix->CurvePointX = out.VertexX;
  Form_Nembrix->CurvePointY = out.VertexY;
  Form_Nembrix->SplineClosestPointX = out.ClosestX;
  Form_Nembrix->SplineClosestPointY = out.ClosestY;
  return out.Distance;
}

// Takes double coordinates and converts nothing.
bool ComputeClass::PointWithinArcAngularRange(DrawingObject r, double x, double y) {
  TRACE("ComputeClass::PointWithinArcAngularRange");
  return geometry::PointWithinArcAngularRange(r, x, y);
}
