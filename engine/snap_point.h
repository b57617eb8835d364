// The points a click gives the drawing commands and the point pickers: the
// free point (the click, or the grid node under grid snap), the snapped point
// of the object under the cursor, and the point of a wizard tool.
#pragma once
#include <cstdint>
#include <optional>

#include "model/core/geometry_parabola_tangent.h"

class TForm_Nembrix;

namespace snap {

// A point in machine units.
struct Point {
  int32_t x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// The click at (X, Y) in machine units, unrounded and never snapped.
struct ExactPoint {
  double x = 0.0, y = 0.0;
};
ExactPoint ClickInUnits(const TForm_Nembrix& f, int32_t X, int32_t Y);

// Grid snap is in force: the grid and object snap are both on.
bool GridInForce(const TForm_Nembrix& f);
// The free position of a click at (X, Y) in base pixels: the grid node under
// the cursor while grid snap is in force, else the click itself.
void FreeBase(const TForm_Nembrix& f, int32_t X, int32_t Y, double& bx, double& by);
// The free position in machine units, rounded half away from zero.
Point FreePoint(const TForm_Nembrix& f, int32_t X, int32_t Y);
// Where a machine point shows in the drawing area at the current view.
void WindowPixel(const TForm_Nembrix& f, Point p, int32_t& X, int32_t& Y);

// The point of the object the last mouse move found nearest, for a click at
// (X, Y): among that object's candidate points (end points, midpoint, centre,
// nearest point, vertex, middle point, intersection) whose snap switch is on,
// the first unless a later one is strictly nearer to the click. With
// `tangentFrom`, the tangent point from there to an arc or parabola competes
// too. None when no candidate's switch is on. With `end`, a parabola's end
// point chosen is told there (the other candidates give None).
std::optional<Point> SnappedPoint(TForm_Nembrix& f, int32_t X, int32_t Y, const Point* tangentFrom = nullptr,
                                  geometry::ParabolaEnd* end = nullptr);

// The point a wizard tool takes: the grid node under grid snap; else with
// object snap on the snapped point of the nearest object; else, or when that
// gives none, the click itself.
Point WizardToolPoint(TForm_Nembrix& f, int32_t X, int32_t Y);

}  // namespace snap
