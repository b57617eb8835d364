// Geometry queries and table operations on the drawing. One global instance,
// ComputeObject.
#pragma once
#include <cstdint>

#include "model/core/Records.h"

class ComputeClass {
 public:
  // Only the nearest-object searches use these.
  double LastDistance = 0.0;
  double MinimumDistance = 0.0;

  // ---- record tables: deletions
  void DeleteObjectFromArray(int32_t k);
  void DeleteRoutObjectFromArray(int32_t r, int32_t k, bool links);
  // Removes object i with its rout element: later objects, their side arrays
  // and their rout links move down one place, and every rout number above
  // the removed element falls by one.
  void RemoveObject(int32_t i);
  // Removes every object whose entry of `remove` (the first objnum entries) is
  // set, in one pass, leaving what RemoveObject of each in ascending index
  // order would leave; returns how many went.
  int32_t RemoveObjects(const uint8_t* remove);

  // ---- rout link integrity and the out-of-area check
  // Checks the rout links; when broken erases every rout (live, saved and in
  // the undo ring) with three beeps and returns 1, else returns 0.
  uint8_t integritycheck();
  // Removes the objects outside the work area, with one message, and pushes
  // an undo snapshot.
  void objectoutcheck();

  // ---- work area
  // Takes the entered work size (InputValue2 x InputWorkHeight), sets the pixel size and repaints.
  void worksize();

  // ---- distances, nearest object and grid node
  // Distances in machine units; inMachineUnits 0 takes x, y as base pixels.
  double MinimumDistanceToPoint(DrawingObject r, int32_t x, int32_t y, uint8_t inMachineUnits);
  double MinimumDistanceToLine(DrawingObject r, int32_t x, int32_t y, uint8_t inMachineUnits);
  double DistanceToPerpendicularLine(DrawingObject r, int32_t x, int32_t y, uint8_t limitToSegment);
  void MinimumDistanceToCircle(DrawingObject r, int32_t x, int32_t y, uint8_t inMachineUnits);
  int32_t MinimumDistanceToSpline(DrawingObject r, int32_t x, int32_t y, uint8_t inMachineUnits);
  bool PointWithinArcAngularRange(DrawingObject r, double x, double y);
  double MinimumDistanceConsideringAllObjects(int32_t x, int32_t y, uint8_t inMachineUnits);
  double MinimumDistanceConsideringAllObjectsInclRout(int32_t x, int32_t y, uint8_t inMachineUnits);
  void ClosestGridPoint(int32_t x, int32_t y, int32_t spacing);
  // Brings what the searches above read up to date with the drawing now, as
  // the next search would: for idle time, so that search does not wait.
  void PrepareNearestSearch();

  // ---- objects through three points, intersections, breaking
  // Crossings of two objects: 0.0 when found, 1,000,000,000.0 when not.
  double FindIntersectionLineLine(DrawingObject a, DrawingObject b);
  double FindIntersectionLineArc(DrawingObject line, DrawingObject arc, double x, double y);
  double FindIntersectionLineSpline(DrawingObject line, DrawingObject spline, double x, double y);
  double FindIntersectionLineRotatedSpline(DrawingObject line, DrawingObject spline, double x, double y);
  double FindIntersectionArcArc(DrawingObject a, DrawingObject b, double x, double y);
  double FindIntersectionArcSpline(DrawingObject arc, DrawingObject spline, double x, double y);
  double FindIntersectionArcRotatedSpline(DrawingObject arc, DrawingObject spline, double x, double y);
  double FindIntersectionSplineSpline(DrawingObject a, DrawingObject b, double x, double y);
  double FindIntersectionRotatedSplineSpline(DrawingObject rotated, DrawingObject spline, double x, double y);
  double FindIntersectionRotatedSplineRotatedSpline(DrawingObject a, DrawingObject b, double x, double y);
  // Crossing of the object under the cursor with the next-nearest object.
  double FindIntersectionConsideringAllObjects(double x, double y);

  // ---- trace markers
  // Entries that close a mouse-move and a timer sequence in the call trace.
  void endofmousemove();
  void endoftimer();
};

extern ComputeClass ComputeObject;
