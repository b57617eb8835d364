// The nearest-object search over a table of records and the nearest grid
// node. Pure functions: records, filter and view in, winner and points out.
#pragma once
#include <cstdint>

#include "model/core/Records.h"
#include "model/core/geometry_types.h"

namespace geometry {

// Which objects a search may not pick.
struct NearestFilter {
  bool routAutomatic = false;   // routed objects are skipped
  bool semiAutoWindow = false;  // unselected objects are skipped
  bool previewActive = false;   // selected objects are skipped
  const uint8_t* inRout = nullptr;
  const uint8_t* selected = nullptr;
};

// What the per-type distances leave behind; the search reads it when it takes
// a new minimum, whatever the winner's type, so it is carried in and out.
struct QueryPoints {
  int32_t LineX = 0, LineY = 0, FootX = 0, FootY = 0;
  int32_t SplineX = 0, SplineY = 0, CurveX = 0, CurveY = 0;
  CircleDistanceBlock Circle;
};

class NearestIndex;

struct NearestSearch {
  const DrawingObject* records = nullptr;
  int32_t count = 0;
  NearestFilter filter;
  double zoom = 1.0;
  double pointTolerance = 600.0;  // machine units at zoom 1
  bool secondNearest = false;     // Shift held: the next-nearest object
  int32_t currentIndex = 0;       // the nearest index before the search
  // When built for these records and count: the same answer as the sweep in
  // table order, from measuring only the records that can be the nearest.
  const NearestIndex* index = nullptr;
};

// No object nearer than this is "nothing found".
constexpr double NearestNone = 1000000.0;
constexpr int32_t NoCandidate = 1000000;

struct NearestResult {
  double Distance = NearestNone;
  double LastDistance = 1000001.0;
  bool Found = false;
  int32_t Index = 0;
  int32_t NearestPointX = NoCandidate, NearestPointY = NoCandidate;
  int32_t Candidate1X = NoCandidate, Candidate1Y = NoCandidate;
  int32_t Candidate3X = NoCandidate, Candidate3Y = NoCandidate;
  CircleDistanceBlock NearestCircle, SecondCircle;
  bool SecondCircleWritten = false;
};

// Distance of one record to (x, y) by its type; false for a type that has no
// distance. Updates the query points as the per-type distances do.
bool MeasureObject(const DrawingObject& r, int32_t x, int32_t y, QueryPoints& points, double& distance);

NearestResult FindNearestObject(const NearestSearch& s, int32_t x, int32_t y, QueryPoints& points);

struct GridNode {
  bool Valid = false;
  int32_t PixelX = 0, PixelY = 0;
  double X = 0.0, Y = 0.0;
};

// The grid node nearest to the cursor (x, y) in window pixels.
GridNode ClosestGridNode(int32_t x, int32_t y, int32_t spacing, double zoom, double originX, double originY,
                         int32_t scrollX, int32_t scrollY);

}  // namespace geometry
