// ComputeClass nearest-object searches and nearest grid node: gather the
// main window's state, run the search, and leave its results in the fields.
#include <algorithm>
#include <vector>

#include "app/Nembrix1.h"
#include "model/ComputeClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "model/core/geometry_nearest.h"
#include "model/core/geometry_nearest_index.h"

namespace {

geometry::QueryPoints CurrentPoints(const TForm_Nembrix& f) {
  geometry::QueryPoints p;
  p.LineX = f.LineClosestPointX;
  p.LineY = f.LineClosestPointY;
  p.FootX = f.PerpendicularFootX;
  p.FootY = f.PerpendicularFootY;
  p.SplineX = f.SplineClosestPointX;
  p.SplineY = f.SplineClosestPointY;
  p.CurveX = f.CurvePointX;
  p.CurveY = f.CurvePointY;
  p.Circle = f.CircleDistanceResults;
  return p;
}

void StorePoints(TForm_Nembrix& f, const geometry::QueryPoints& p) {
  f.LineClosestPointX = p.LineX;
  f.LineClosestPointY = p.LineY;
  f.PerpendicularFootX = p.FootX;
  f.PerpendicularFootY = p.FootY;
  f.SplineClosestPointX = p.SplineX;
  f.SplineClosestPointY = p.SplineY;
  f.CurvePointX = p.CurveX;
  f.CurvePointY = p.CurveY;
  f.CircleDistanceResults = p.Circle;
}

// The box tree of the object table, brought up to date when the table
// changed since (every non-const access counts) or the count differs: a move
// of a few objects measures only those again, and the removal of an object
// renumbers the entries after it instead of building the trees anew. While
// the table knows the records handed out for writing since, only those are
// compared with what was indexed: no other record can have changed.
const geometry::NearestIndex* ObjectIndex(const DrawingObject* records, int32_t count) {
  static geometry::NearestIndex index;
  static uint64_t updatedAt = 0, mark = 0;
  count = std::clamp(count, 0, Capacity);
  if (!index.BuiltFor(records, count) || updatedAt != ObjectArray.Changes()) {
    std::vector<int32_t> written;
    const bool known = ObjectArray.WrittenNowSince(mark, written, [&](int32_t k) { index.Remove(k); });
    if (known) index.Update(records, count, written);
    else index.Update(records, count);
    updatedAt = ObjectArray.Changes();
    mark = ObjectArray.Mark();
  }
  return &index;
}

// Records past the table's high-water mark read as blank (no distance).
int32_t SearchedCount(const TForm_Nembrix& f) { return std::min(f.objnum, ObjectArray.HighWater()); }

double RunSearch(ComputeClass& self, int32_t x, int32_t y, uint8_t inMachineUnits, bool filtered) {
  TForm_Nembrix& f = *Form_Nembrix;
  if (!inMachineUnits) {
    x = Converter.PixToMach(x);
    y = Converter.PixToMach(y);
  }
  geometry::NearestSearch s;
  s.records = ObjectArray.Data();
  s.count = SearchedCount(f);
  s.index = ObjectIndex(s.records, s.count);
  if (filtered) {
    s.filter.routAutomatic = f.routprof != 0;
    s.filter.semiAutoWindow = f.routprofsemiauto != 0 && f.winchk != 0;
    s.filter.previewActive = f.MergePreviewActive || f.CopyPreviewActive || f.RotatePreviewActive;
    s.filter.inRout = InRoutFlags;
    s.filter.selected = SelectedFlags;
  }
  s.zoom = f.ZoomFactor;
  s.pointTolerance = f.PointSnapTolerance;
  s.secondNearest = f.NearestSearchFlag != 0;
  s.currentIndex = f.NearestObjectIndex;

  geometry::QueryPoints points = CurrentPoints(f);
  geometry::NearestResult r = geometry::FindNearestObject(s, x, y, points);
  StorePoints(f, points);
  f.NearestPointX = r.NearestPointX;
  f.NearestPointY = r.NearestPointY;
  f.NearestCandidate1X = r.Candidate1X;
  f.NearestCandidate1Y = r.Candidate1Y;
  f.NearestCandidate3X = r.Candidate3X;
  f.NearestCandidate3Y = r.Candidate3Y;
  if (r.Found) {
    f.NearestCircleDistanceResults = r.NearestCircle;
    f.NearestObjectIndex = f.EraseObjectIndex = r.Index;
  }
  if (r.SecondCircleWritten) f.SecondCircleDistanceResults = r.SecondCircle;
  self.LastDistance = r.LastDistance;
  self.MinimumDistance = r.Distance;
  return r.Distance;
}

}  // namespace

void ComputeClass::PrepareNearestSearch() {
  if (Form_Nembrix == nullptr) return;
  ObjectIndex(ObjectArray.Data(), SearchedCount(*Form_Nembrix));
}

double ComputeClass::MinimumDistanceConsideringAllObjects(int32_t x, int32_t y, uint8_t inMachineUnits) {
  TRACE("ComputeClass::MinimumDistanceConsideringAllObjects");
  return RunSearch(*this, x, y, inMachineUnits, true);
}

double ComputeClass::MinimumDistanceConsideringAllObjectsInclRout(int32_t x, int32_t y, uint8_t inMachineUnits) {
  TRACE("ComputeClass::MinimumDistanceConsideringAllObjectsInclRout");
  return RunSearch(*this, x, y, inMachineUnits, false);
}

void ComputeClass::ClosestGridPoint(int32_t x, int32_t y, int32_t spacing) {
  TRACE("ComputeClass::ClosestGridPoint");
  TForm_Nembrix& f = *Form_Nembrix;
  geometry::GridNode n =
      geometry::ClosestGridNode(x, y, spacing, f.ZoomFactor, f.ViewOriginX, f.ViewOriginY, f.ScrollX, f.ScrollY);
  if (!n.Valid) return;
  f.GridNodePixelX = n.PixelX;
  f.GridNodePixelY = n.PixelY;
  f.GridNodeX = n.X;
  f.GridNodeY = n.Y;
}
