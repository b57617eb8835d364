// Geometry queries and table operations on the drawing. One global instance,
// ComputeObject.
#pragma once
#include <cstdint>

#include "model/Records.h"

class ComputeClass {
 public:
  // Only the nearest-object searches use these.
  double LastDistance = 0.0;
  double MinimumDistance = 0.0;

  // ---- record tables: deletions
  void DeleteObjectFromArray(int32_t k);
  void DeleteRoutObjectFromArray(int32_t r, int32_t k, bool links);

  // ---- rout link integrity and the out-of-area check

  // ---- work area

  // ---- distances, nearest object and grid node

  // ---- objects through three points, intersections, breaking

  // ---- trace markers
};

extern ComputeClass ComputeObject;
