// The snap point of the drawing steps and point pickers: the candidates of the
// object under the cursor by its type and the snap switches, chosen by
// distance to the click (geometry in model/core/geometry_snap.cpp).
#include "engine/snap_point.h"

#include <cmath>

#include "app/Nembrix1.h"
#include "model/ComputeClass.h"
#include "model/core/convcl.h"
#include "model/core/geometry_snap.h"
#include "model/core/geometry_types.h"

namespace snap {

// The click goes from screen pixels to base pixels by adding the scroll, dividing by the zoom and
// adding the view origin, then to machine units by the units per pixel. For example, X = 10,
// ScrollX = 0, zoom 2 and origin 5 give 10 base pixels. The result stays unrounded so that
// candidate distances compare exactly.
ExactPoint ClickInUnits(const TForm_Nembrix& f, int32_t X, int32_t Y) {
  const double u = Converter.UnitsPerPixel;
  return {((X + f.ScrollX) / f.ZoomFactor + f.ViewOriginX) * u, ((Y + f.ScrollY) / f.ZoomFactor + f.ViewOriginY) * u};
}

namespace {

using geometry::SnapCandidate;

using Exact = ExactPoint;

// A candidate at (x, y), scored by its distance to the exact click: (3, 4) against a click at (0,
// 0) scores 5.
SnapCandidate At(bool enabled, int32_t x, int32_t y, Exact c) {
  return {enabled, std::hypot(x - c.x, y - c.y), x, y};
}

// The crossing of the nearest object with the next nearest one. The search
// behind it overwrites the nearest-object results, so it comes last.
SnapCandidate Intersection(TForm_Nembrix& f, Exact c) {
  // With the switch off, the candidate is default-constructed. Otherwise it takes the distance the
  // search returns and the crossing point the search leaves in the form.
  if (!f.snapintersection) return {};
  const double d = ComputeObject.FindIntersectionConsideringAllObjects(c.x, c.y);
  return {true, d, f.IntersectionPointX, f.IntersectionPointY};
}

SnapCandidate Tangent(const geometry::TangentPoint& t) { return {t.found, t.distance, t.x, t.y}; }

// The candidates of a record, in the order the choice reads them.
int Candidates(TForm_Nembrix& f, const DrawingObject& k, Exact c, const Point* q, SnapCandidate* out) {
  int n = 0;
  switch (k.Type) {
    case ObjectType::Line: {
      // The midpoint is rounded only for the point it gives. Its distance on the next candidate
      // uses the unrounded midpoint, so rounding does not sway the choice.
      const int32_t mx = geometry::Round((double(k.X1) + k.X2) / 2.0);
      const int32_t my = geometry::Round((double(k.Y1) + k.Y2) / 2.0);
      // The order is start, midpoint, end, nearest. Because a later candidate wins only when
      // strictly nearer, an end point wins a tie with the midpoint.
      out[n++] = At(f.snapendpoint, k.X1, k.Y1, c);
      out[n++] = {f.snapmidpoint != 0,
                  std::hypot((double(k.X1) + k.X2) / 2.0 - c.x, (double(k.Y1) + k.Y2) / 2.0 - c.y), mx, my};
      out[n++] = At(f.snapendpoint, k.X2, k.Y2, c);
      out[n++] = At(f.snapnearest, f.NearestPointX, f.NearestPointY, c);
      break;
    }
    case ObjectType::Circle: {
      // The nearest point on the arc is read from the results the last nearest-object search left
      // in the form.
      const CircleDistanceBlock& near = f.NearestCircleDistanceResults;
      out[n++] = At(f.snapendpoint, k.X1, k.Y1, c);
      out[n++] = At(f.snapcenter, k.X3, k.Y3, c);
      out[n++] = At(f.snapendpoint, k.X2, k.Y2, c);
      out[n++] = At(f.snapnearest, near.ArcNearestX, near.ArcNearestY, c);
      // The tangent competes only when a point to draw from is given and tangent snap is on.
      if (q && f.snaptangent) out[n++] = Tangent(geometry::ArcTangentFrom(k, q->x, q->y, c.x, c.y));
      break;
    }
    case ObjectType::Spline:
    case ObjectType::RotatedSpline: {
      int32_t x, y;
      // The ends are taken where DrawnParabolaPoint places them, not as the record stores them.
      // They must stay at indices 0 and 1, because SnappedPoint reads those indices to report
      // which end was chosen.
      geometry::DrawnParabolaPoint(k, k.X1, k.Y1, x, y);
      out[n++] = At(f.snapendpoint, x, y, c);
      geometry::DrawnParabolaPoint(k, k.X2, k.Y2, x, y);
      out[n++] = At(f.snapendpoint, x, y, c);
      out[n++] = At(f.snapnearest, f.NearestCandidate1X, f.NearestCandidate1Y, c);
      out[n++] = At(f.snapvertex, f.NearestCandidate3X, f.NearestCandidate3Y, c);
      if (q && f.snaptangent) out[n++] = Tangent(geometry::ParabolaTangentFrom(k, q->x, q->y, c.x, c.y));
      geometry::DrawnParabolaPoint(k, k.X3, k.Y3, x, y);
      out[n++] = At(f.snapmidpoint, x, y, c);
      break;
    }
    case ObjectType::Point:
      // A point has one candidate, enabled by either point or nearest snap, and it returns before
      // the intersection candidate is added.
      out[n++] = At(f.snappoint || f.snapnearest, k.X1, k.Y1, c);
      return n;
    default:
      // Other kinds give no candidates, so nothing can be chosen.
      return 0;
  }
  out[n++] = Intersection(f, c);
  return n;
}

}  // namespace

std::optional<Point> SnappedPoint(TForm_Nembrix& f, int32_t X, int32_t Y, const Point* tangentFrom,
                                  geometry::ParabolaEnd* end) {
  // End is cleared first, so every early return reports None.
  if (end) *end = geometry::ParabolaEnd::None;
  const int32_t index = f.NearestObjectIndex;
  if (index < 0 || index >= f.objnum || index >= Capacity) return std::nullopt;
  const DrawingObject k = ObjectArray[index];
  // Eight slots are enough: the most a parabola gives, with its tangent and the intersection, is
  // seven.
  SnapCandidate candidates[8];
  const int count = Candidates(f, k, ClickInUnits(f, X, Y), tangentFrom, candidates);
  const int chosen = geometry::ChooseSnapCandidate(candidates, count);
  if (chosen < 0) return std::nullopt;
  // A parabola's candidates start with its start and its end point.
  const bool parabola = k.Type == ObjectType::Spline || k.Type == ObjectType::RotatedSpline;
  // Only indices 0 and 1 name an end. For example, a chosen vertex at index 3 leaves None.
  if (end && parabola && chosen < 2) *end = chosen == 0 ? geometry::ParabolaEnd::Start : geometry::ParabolaEnd::End;
  return Point{candidates[chosen].x, candidates[chosen].y};
}

bool GridInForce(const TForm_Nembrix& f) { return f.snapgrid && f.snapon; }

void FreeBase(const TForm_Nembrix& f, int32_t X, int32_t Y, double& bx, double& by) {
  if (GridInForce(f)) {
    // The grid node is a screen position, so it takes the same scroll, zoom and origin steps as a
    // click.
    bx = (f.ScrollX + f.GridNodeX) / f.ZoomFactor + f.ViewOriginX;
    by = (f.ScrollY + f.GridNodeY) / f.ZoomFactor + f.ViewOriginY;
  } else {
    bx = (X + f.ScrollX) / f.ZoomFactor + f.ViewOriginX;
    by = (Y + f.ScrollY) / f.ZoomFactor + f.ViewOriginY;
  }
}

Point FreePoint(const TForm_Nembrix& f, int32_t X, int32_t Y) {
  double bx, by;
  FreeBase(f, X, Y, bx, by);
  return {Converter.PixToMachDbl(bx), Converter.PixToMachDbl(by)};
}

void WindowPixel(const TForm_Nembrix& f, Point p, int32_t& X, int32_t& Y) {
  // This is the inverse of the click conversion: machine units times pixels per unit give base
  // pixels, and BaseToScreen applies the view.
  X = BaseToScreen(p.x * Converter.PixelsPerUnit, f.ViewOriginX, f.ZoomFactor, f.ScrollX);
  Y = BaseToScreen(p.y * Converter.PixelsPerUnit, f.ViewOriginY, f.ZoomFactor, f.ScrollY);
}

Point WizardToolPoint(TForm_Nembrix& f, int32_t X, int32_t Y) {
  // GridInForce needs snapon too, so object snap is tried only when the grid is off. Under grid
  // snap, FreePoint gives the grid node.
  if (!GridInForce(f) && f.snapon) {
    if (std::optional<Point> p = SnappedPoint(f, X, Y)) return *p;
  }
  // The grid node under grid snap, else the click itself.
  return FreePoint(f, X, Y);
}

}  // namespace snap
