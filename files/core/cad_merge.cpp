// The part of a drawing file that a merge or an append puts into the open
// drawing: its checks, the change of a library piece, and the insertion into
// the record tables with the selection and the rout links.
#include "files/core/cad_merge.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "model/core/geometry_threepoints.h"

namespace cadfile {

int32_t PartLink(const CadDrawing& part, size_t k) {
  if (k >= part.Links.size()) return -1;
  const int32_t v = part.Links[k];
  return v >= 0 && v <= LastRoutNumber ? v : -1;
}

bool PartLinksSound(const CadDrawing& part) {
  const size_t routs = part.Routs.size();
  if (routs > part.Objects.size()) return false;
  int64_t highest = -1;
  for (size_t k = 0; k < part.Objects.size(); ++k) {
    const int32_t v = PartLink(part, k);
    if (v < 0) continue;
    if (size_t(v) >= routs || part.Routs[size_t(v)].Type != part.Objects[k].Type) return false;
    highest = std::max<int64_t>(highest, v);
  }
  return highest == int64_t(routs) - 1;
}

namespace {

bool HasParabola(const std::vector<DrawingObject>& records) {
  return std::any_of(records.begin(), records.end(), [](const DrawingObject& r) { return r.Type == Spline; });
}

// Scales coordinates about the origin: the factor and the product in extended
// precision, the product stored as a double and rounded half away from zero,
// then the offset added. Remembers a result outside the 32-bit range.
class Scaler {
 public:
  explicit Scaler(double percent) : factor_(static_cast<long double>(0.01) * percent) {}
  void operator()(int32_t& v, int32_t offset) {
    const double scaled = static_cast<double>(factor_ * v);
    const double moved = std::round(scaled) + offset;
    if (!(moved >= std::numeric_limits<int32_t>::min() && moved <= std::numeric_limits<int32_t>::max())) {
      fits_ = false;
      return;
    }
    v = static_cast<int32_t>(moved);
  }
  double Factor() const { return static_cast<double>(factor_); }
  bool Fits() const { return fits_; }

 private:
  long double factor_;
  bool fits_ = true;
};

// y = a x^2 + b x + c scaled by s about the origin, then moved by (dx, dy);
// used when the changed points no longer hold a parabola at the machine
// resolution, so the curve stays the one asked for.
void ScaleCoefficients(DrawingObject& r, double s, double dx, double dy) {
  const double a = r.CoefA / s, b = r.CoefB, c = r.CoefC * s;
  r.CoefA = a;
  r.CoefB = b - 2.0 * a * dx;
  r.CoefC = a * dx * dx - b * dx + c + dy;
}

void ChangeRecord(DrawingObject& r, Scaler& scale, const PieceChange& change) {
  const int32_t dx = change.Dx, dy = change.Dy;
  switch (r.Type) {
    case Point:
      scale(r.X1, dx), scale(r.Y1, dy);
      r.X2 = r.X1, r.Y2 = r.Y1;
      break;
    case Line:
      scale(r.X1, dx), scale(r.Y1, dy), scale(r.X2, dx), scale(r.Y2, dy);
      break;
    case Circle:
      scale(r.X1, dx), scale(r.Y1, dy), scale(r.X2, dx), scale(r.Y2, dy), scale(r.X3, dx), scale(r.Y3, dy);
      scale(r.Radius, 0);
      break;
    case Spline: {
      const DrawingObject before = r;
      scale(r.X1, dx), scale(r.Y1, dy), scale(r.X3, dx), scale(r.Y3, dy), scale(r.X2, dx), scale(r.Y2, dy);
      if (!geometry::StoreParabolaCoefficients(r)) {
        r.CoefA = before.CoefA, r.CoefB = before.CoefB, r.CoefC = before.CoefC;
        ScaleCoefficients(r, scale.Factor(), dx, dy);
      }
      break;
    }
    case RotatedSpline: {
      // The points lie in the parabola's own frame about the pivot; scaling
      // both scales the curve, and the offset moves the pivot alone.
      const DrawingObject before = r;
      scale(r.X1, 0), scale(r.Y1, 0), scale(r.X3, 0), scale(r.Y3, 0), scale(r.X2, 0), scale(r.Y2, 0);
      scale(r.StartAngle, dx), scale(r.EndAngle, dy);
      if (!geometry::StoreParabolaCoefficients(r)) {
        r.CoefA = before.CoefA, r.CoefB = before.CoefB, r.CoefC = before.CoefC;
        ScaleCoefficients(r, scale.Factor(), 0.0, 0.0);
      }
      break;
    }
    default:
      break;
  }
  r.DrillDiameter = change.DrillDiameter;
  r.Depth = change.Depth;
}

}  // namespace

bool PartFits(const CadDrawing& part, int32_t objnum, int32_t tracecnt) {
  if (objnum < 0 || tracecnt < 0) return false;
  const int64_t objects = int64_t(objnum) + int64_t(part.Objects.size()) + (HasParabola(part.Objects) ? 1 : 0);
  const int64_t routs = int64_t(tracecnt) + int64_t(part.Routs.size()) + (HasParabola(part.Routs) ? 1 : 0);
  return objects <= Capacity && routs <= Capacity;
}

bool ChangePiece(CadDrawing& part, const PieceChange& change) {
  if (!std::isfinite(change.ScalePercent) || change.ScalePercent <= 0.0) return false;
  CadDrawing changed = part;
  Scaler scale(change.ScalePercent);
  if (!(scale.Factor() > 0.0)) return false;
  for (DrawingObject& r : changed.Objects) ChangeRecord(r, scale, change);
  for (DrawingObject& r : changed.Routs) ChangeRecord(r, scale, change);
  if (!scale.Fits()) return false;
  part = std::move(changed);
  return true;
}

namespace {

// The marks that belong to one object and move with it.
uint8_t* const kObjectMarks[] = {SelectedFlags, MarkedFlags, LastEditFlags, RedoResultFlags};

void NewObjectAt(const CadDrawing& part, size_t k, int32_t at, int32_t routBase) {
  ObjectArray[at] = part.Objects[k];
  for (uint8_t* marks : kObjectMarks) marks[at] = 0;
  SelectedFlags[at] = 1;
  const int32_t v = PartLink(part, k);
  InRoutFlags[at] = v >= 0 ? 1 : 0;
  RoutNumbers[at] = v >= 0 ? routBase + v : -1;
}

void InsertInFront(const CadDrawing& part, int32_t n, int32_t r) {
  const auto m = static_cast<int32_t>(part.Objects.size());
  const auto rm = static_cast<int32_t>(part.Routs.size());
  for (int32_t i = n - 1; i >= 0; --i) ObjectArray[i + m] = std::as_const(ObjectArray)[i];
  for (uint8_t* marks : kObjectMarks) std::memmove(marks + m, marks, size_t(n));
  std::memmove(InRoutFlags + m, InRoutFlags, size_t(n));
  std::memmove(RoutNumbers + m, RoutNumbers, size_t(n) * sizeof RoutNumbers[0]);
  // The existing rout elements move up behind the part's.
  for (int32_t i = m; i < m + n; ++i)
    if (InRoutFlags[i] && RoutNumbers[i] >= 0) RoutNumbers[i] += rm;
  for (int32_t i = r - 1; i >= 0; --i) RoutArray[i + rm] = std::as_const(RoutArray)[i];
  for (int32_t k = 0; k < m; ++k) NewObjectAt(part, size_t(k), k, 0);
  for (int32_t k = 0; k < rm; ++k) RoutArray[k] = part.Routs[size_t(k)];
}

void AppendAfter(const CadDrawing& part, int32_t n, int32_t r) {
  for (size_t k = 0; k < part.Objects.size(); ++k) NewObjectAt(part, k, n + int32_t(k), r);
  for (size_t k = 0; k < part.Routs.size(); ++k) RoutArray[r + int32_t(k)] = part.Routs[k];
}

}  // namespace

void InsertPart(const CadDrawing& part, MergePlace place, int32_t& objnum, int32_t& tracecnt) {
  if (!PartFits(part, objnum, tracecnt)) return;
  if (place == MergePlace::Front)
    InsertInFront(part, objnum, tracecnt);
  else
    AppendAfter(part, objnum, tracecnt);
  objnum += static_cast<int32_t>(part.Objects.size());
  tracecnt += static_cast<int32_t>(part.Routs.size());
}

}  // namespace cadfile
