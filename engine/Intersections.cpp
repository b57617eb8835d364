// ComputeClass pairwise intersection queries: run the pure query and leave
// the crossing in the main window's intersection fields.
#include "app/Nembrix1.h"
#include "model/ComputeClass.h"
#include "model/core/Trace.h"
#include "model/core/geometry_intersections.h"

namespace {

// Read afresh on each call, so changed window fields apply to the next query; only the three line
// queries take them.
geometry::IntersectionTolerances Tolerances() {
  const TForm_Nembrix& f = *Form_Nembrix;
  geometry::IntersectionTolerances t;
  t.Range = f.IntersectionRangeTolerance;
  t.ArcDiscriminant = f.ArcDiscriminantTolerance;
  t.ParabolaDiscriminant = f.ParabolaDiscriminantTolerance;
  return t;
}

// Every query but line/line starts both crossing fields at "none".
double Keep(const geometry::IntersectionResult& r, bool resetOnEntry = true) {
  TForm_Nembrix& f = *Form_Nembrix;
  // With the reset, a query that finds nothing leaves the first crossing at NoPoint, and the
  // second crossing is taken from the result whether or not a point was found.
  if (resetOnEntry) {
    f.IntersectionPointX = f.IntersectionPointY = geometry::NoPoint;
    f.SecondIntersectionX = r.SecondX;
    f.SecondIntersectionY = r.SecondY;
  }
  // Without the reset, which only line/line uses, the first crossing changes only when the query
  // wrote one, so earlier values survive.
  if (r.PointWritten) {
    f.IntersectionPointX = r.PointX;
    f.IntersectionPointY = r.PointY;
  }
  // Both scratch pairs are written only when flagged, so otherwise they keep what an earlier query
  // left there.
  if (r.ScratchWritten) {
    f.IntersectionScratchX = r.ScratchX;
    f.IntersectionScratchY = r.ScratchY;
  }
  if (r.Scratch2Written) {
    f.IntersectionScratch2X = r.Scratch2X;
    f.IntersectionScratch2Y = r.Scratch2Y;
  }
  // The points reach callers only through the fields; the return value is the query's result
  // unchanged.
  return r.Result;
}

}  // namespace

// Takes no click point and no tolerances, and leaves the second crossing untouched.
double ComputeClass::FindIntersectionLineLine(DrawingObject a, DrawingObject b) {
  TRACE("ComputeClass::FindIntersectionLineLine");
  return Keep(geometry::IntersectLineLine(a, b), false);
}

// The line must come first; RunPair swaps a circle-first pair into this order.
double ComputeClass::FindIntersectionLineArc(DrawingObject line, DrawingObject arc, double x, double y) {
  TRACE("ComputeClass::FindIntersectionLineArc");
  return Keep(geometry::IntersectLineArc(line, arc, x, y, Tolerances()));
}

double ComputeClass::FindIntersectionLineSpline(DrawingObject line, DrawingObject spline, double x, double y) {
  TRACE("ComputeClass::FindIntersectionLineSpline");
  return Keep(geometry::IntersectLineSpline(line, spline, x, y, Tolerances()));
}

double ComputeClass::FindIntersectionLineRotatedSpline(DrawingObject line, DrawingObject spline, double x, double y) {
  TRACE("ComputeClass::FindIntersectionLineRotatedSpline");
  return Keep(geometry::IntersectLineRotatedSpline(line, spline, x, y, Tolerances()));
}

double ComputeClass::FindIntersectionArcArc(DrawingObject a, DrawingObject b, double x, double y) {
  TRACE("ComputeClass::FindIntersectionArcArc");
  return Keep(geometry::IntersectArcArc(a, b, x, y));
}

// The arc and spline queries below take no tolerances.
double ComputeClass::FindIntersectionArcSpline(DrawingObject arc, DrawingObject spline, double x, double y) {
  TRACE("ComputeClass::FindIntersectionArcSpline");
  return Keep(geometry::IntersectArcSpline(arc, spline, x, y));
}

double ComputeClass::FindIntersectionArcRotatedSpline(DrawingObject arc, DrawingObject spline, double x, double y) {
  TRACE("ComputeClass::FindIntersectionArcRotatedSpline");
  return Keep(geometry::IntersectArcRotatedSpline(arc, spline, x, y));
}

double ComputeClass::FindIntersectionSplineSpline(DrawingObject a, DrawingObject b, double x, double y) {
  TRACE("ComputeClass::FindIntersectionSplineSpline");
  return Keep(geometry::IntersectSplineSpline(a, b, x, y));
}

// The rotated spline is the first operand; a spline-first pair is swapped by RunPair.
double ComputeClass::FindIntersectionRotatedSplineSpline(DrawingObject rotated, DrawingObject spline, double x,
                                                         double y) {
  TRACE("ComputeClass::FindIntersectionRotatedSplineSpline");
  return Keep(geometry::IntersectRotatedSplineSpline(rotated, spline, x, y));
}

double ComputeClass::FindIntersectionRotatedSplineRotatedSpline(DrawingObject a, DrawingObject b, double x,
                                                                double y) {
  TRACE("ComputeClass::FindIntersectionRotatedSplineRotatedSpline");
  return Keep(geometry::IntersectRotatedSplineRotatedSpline(a, b, x, y));
}
