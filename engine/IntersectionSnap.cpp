// ComputeClass intersection snap: the crossing of the object under the
// cursor with the next-nearest object, nearest to the click.
#include <cmath>

#include "app/Nembrix1.h"
#include "model/ComputeClass.h"
#include "model/core/Trace.h"
#include "model/core/geometry_types.h"

namespace {

// One query per unordered pair of kinds; a mixed pair reaches it from two table rows.
enum class Pair { LineLine, LineArc, LineSpline, LineRotated, ArcArc, ArcSpline, ArcRotated, SplineSpline,
                  RotatedSpline, RotatedRotated };

// The query for each pair of kinds and whether the operands change places.
struct PairRow {
  // Object Type values, matched against the first and the second object in that order.
  int32_t first, second;
  Pair query;
  // True when the row's order is the reverse of the query's parameter order, so the two operands
  // are exchanged before the call.
  bool swap;
};

// Searched linearly, first match wins; for example a circle first and a line second hits the
// Circle/Line row, so FindIntersectionLineArc gets the line as its first operand.
constexpr PairRow kPairs[] = {
    {Line, Line, Pair::LineLine, false},
    {Line, Circle, Pair::LineArc, false},
    {Circle, Line, Pair::LineArc, true},
    {Line, Spline, Pair::LineSpline, false},
    {Spline, Line, Pair::LineSpline, true},
    {Line, RotatedSpline, Pair::LineRotated, false},
    {RotatedSpline, Line, Pair::LineRotated, true},
    {Circle, Circle, Pair::ArcArc, false},
    {Circle, Spline, Pair::ArcSpline, false},
    {Spline, Circle, Pair::ArcSpline, true},
    {Circle, RotatedSpline, Pair::ArcRotated, false},
    {RotatedSpline, Circle, Pair::ArcRotated, true},
    {Spline, Spline, Pair::SplineSpline, false},
    {RotatedSpline, Spline, Pair::RotatedSpline, false},
    {Spline, RotatedSpline, Pair::RotatedSpline, true},
    {RotatedSpline, RotatedSpline, Pair::RotatedRotated, false},
};

// Kinds missing from the table fall through to NotFound; every query but line/line also gets the
// click point.
double RunPair(ComputeClass& c, const DrawingObject& f, const DrawingObject& s, double x, double y) {
  for (const PairRow& row : kPairs) {
    if (row.first != f.Type || row.second != s.Type) continue;
    const DrawingObject& a = row.swap ? s : f;
    const DrawingObject& b = row.swap ? f : s;
    switch (row.query) {
      case Pair::LineLine: return c.FindIntersectionLineLine(a, b);
      case Pair::LineArc: return c.FindIntersectionLineArc(a, b, x, y);
      case Pair::LineSpline: return c.FindIntersectionLineSpline(a, b, x, y);
      case Pair::LineRotated: return c.FindIntersectionLineRotatedSpline(a, b, x, y);
      case Pair::ArcArc: return c.FindIntersectionArcArc(a, b, x, y);
      case Pair::ArcSpline: return c.FindIntersectionArcSpline(a, b, x, y);
      case Pair::ArcRotated: return c.FindIntersectionArcRotatedSpline(a, b, x, y);
      case Pair::SplineSpline: return c.FindIntersectionSplineSpline(a, b, x, y);
      case Pair::RotatedSpline: return c.FindIntersectionRotatedSplineSpline(a, b, x, y);
      case Pair::RotatedRotated: return c.FindIntersectionRotatedSplineRotatedSpline(a, b, x, y);
    }
  }
  return geometry::NotFound;  // a point object crosses nothing
}

}  // namespace

// Needs NearestObjectIndex from an earlier search; the first object is hidden, a second search
// finds the next-nearest, and both the type and the index are restored before any later return.
double ComputeClass::FindIntersectionConsideringAllObjects(double x, double y) {
  TRACE("ComputeClass::FindIntersectionConsideringAllObjects");
  TForm_Nembrix& f = *Form_Nembrix;
  int32_t first = f.NearestObjectIndex;
  // Fewer than two objects or a stale index ends here with no field written.
  if (f.objnum <= 1 || first < 0 || first >= f.objnum || first >= Capacity) return geometry::NotFound;
  f.IntersectFirstObjectIndex = first;
  // The first object is hidden while the next-nearest one is searched.
  int32_t savedType = ObjectArray[first].Type;
  ObjectArray[first].Type = Hidden;
  // Third argument 1 marks the truncated point as machine units; the search overwrites
  // NearestObjectIndex, hence the restore below.
  double found = MinimumDistanceConsideringAllObjects(geometry::Truncate(x), geometry::Truncate(y), 1);
  int32_t second = f.NearestObjectIndex;
  f.IntersectSecondObjectIndex = second;
  f.NearestObjectIndex = first;
  ObjectArray[first].Type = savedType;
  // Line/line keeps these fields as they are, so they stay at NoneLimit, d2 becomes huge and the
  // first crossing wins.
  f.SecondIntersectionX = f.SecondIntersectionY = geometry::NoneLimit;
  // No second object, or only the first one again: there is no crossing.
  if (second == first || found >= geometry::NoneLimit || second < 0 || second >= f.objnum) return geometry::NotFound;

  double result = RunPair(*this, ObjectArray[first], ObjectArray[second], x, y);
  double d1 = std::hypot(f.IntersectionPointX - x, f.IntersectionPointY - y);
  double d2 = std::hypot(f.SecondIntersectionX - x, f.SecondIntersectionY - y);
  double distance = d1;
  // Ties go to the second crossing, since the test is not d1 < d2.
  if (!(d1 < d2)) {
    f.IntersectionPointX = f.SecondIntersectionX;
    f.IntersectionPointY = f.SecondIntersectionY;
    distance = d2;
  }
  // A result below 1.0 returns the distance to the chosen crossing; anything else is passed
  // through as the query gave it.
  return result < 1.0 ? distance : result;
}
