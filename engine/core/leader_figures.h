// The figures of the two leader tools, built from the clicked points and the
// leader dimensions: the measurement leader (extension lines, closed arrow
// heads and a dimension line with a gap for its value) and the reference
// leader (an identifier, its connector, the leader line and its arrow head).
// Pure: points in machine units in, records out.
#pragma once
#include <cstdint>
#include <string>

#include "model/core/Records.h"
#include "model/core/geometry_intersections.h"

namespace leader {

struct Point {
  int32_t x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// The five leader dimensions in cm: A arrow width, B arrow height, C spacing
// (or the identifier's length or diameter), D vertical height (or the
// identifier's height), E clearance.
struct Dims {
  double A = 1.0, B = 1.0, C = 2.0, D = 1.0, E = 1.0;
};

// The direction in degrees, in (-180, 180], of the vector from (x1, y1) to
// (x2, y2); 0 for no vector.
double DirectionDegrees(double x1, double y1, double x2, double y2);

// Two measured points this close (at most 10 machine units apart in x and in
// y) give no measurement.
bool PointsCoincide(Point p1, Point p2);

// The ten lines of a measurement leader between p1 and p2, standing on the
// side of the measured line nearer the side click (cx, cy); the ties and the
// figure built on the side (sin theta, -cos theta) keep that side. The gap in
// the middle of the dimension line is where the measured value goes.
struct MeasurementFigure {
  Point starts[10], ends[10];
  double theta = 0.0;          // direction of the measured line, [-90, 90] degrees
  double gapX = 0, gapY = 0;   // middle of the gap, machine units
  double length = 0.0;         // distance between the two points, machine units
};
MeasurementFigure Measurement(Point p1, Point p2, const Dims& d, double cx, double cy, double drillCm,
                              double unitsPerCm);

// The records of a reference leader, in the order they are appended. Each is
// a Line, or for the circular identifier one Circle; only the geometry is set.
// `drawNow` tells the records that show at once (the circle and a leader line
// left whole show at the next repaint).
struct ReferenceFigure {
  DrawingObject records[9];
  bool drawNow[9] = {};
  int count = 0;
  bool arrowHead = false;  // the leader line met the arrow's circle and was cut
};
// p1 the identifier's centre, p2 the elbow, p3 the arrow point, (cx, cy) the
// unsnapped third click.
ReferenceFigure Reference(Point p1, Point p2, Point p3, double cx, double cy, const Dims& d, bool rectangular,
                          double unitsPerCm, const geometry::IntersectionTolerances& tol);

// The value a measurement shows: the length (machine units) in cm, or in
// inches when not metric, with three decimals.
std::string MeasuredValueText(double lengthUnits, bool metric, double unitsPerCm, double unitsPerInch);

}  // namespace leader
