// Drawing of objects, grid, marks and rout arrows on the screen and the
// printer. No members; one global instance, DrawObject.
#pragma once
#include <cstdint>

#include "model/core/Records.h"

class DrawObjectClass {
 public:
  // ---- drawing mode
  void NotInDrawingMode();

  // ---- undo ring
  // Pushes a snapshot of the drawing into the next of the ten undo slots;
  // slot n (1 to 10) is entry n - 1 of the undo tables and counts.
  void Undo();

  // ---- primitives on the screen and the printer
  // Draw one record with the pen the caller set on the canvas.
  void Point(DrawingObject o);
  void Line(DrawingObject o);
  void Circle(DrawingObject o);
  void Spline(DrawingObject o);
  // The record with the primitive of its type (both parabola types by Spline);
  // types 0 and 1 are not drawn.
  void ByType(DrawingObject o);
  void PointToPrinter(DrawingObject o);
  void LineToPrinter(DrawingObject o);
  void CircleToPrinter(DrawingObject o);
  void SplineToPrinter(DrawingObject o);

  // ---- per-object pens
  // Set the pen for ObjectArray[index] and draw it when it is of the kind.
  void Pointfunc(int32_t index);
  void Linefunc(int32_t index);
  void Circlefunc(int32_t index);
  void Splinefunc(int32_t index);
  void PointToPrinterfunc(int32_t index);
  void LineToPrinterfunc(int32_t index);
  void CircleToPrinterfunc(int32_t index);
  void SplineToPrinterfunc(int32_t index);
  // Rebuilds DepthLevels from the depths of the drawing.
  void RebuildDepthLevels();

  // ---- work-area redraw, grid, marks
  void AllObjects();
  // The rout arrows and the grid (those asked for) erased, every object drawn
  // again, then the arrows and the grid drawn over them.
  void AllObjectsUnderOverlays(bool withArrows, bool withGrid, int32_t gridSpacing);
  void AllObjectsToPrinter();
  // Grid of dots every `spacing` base pixels; show 0 draws it in the background.
  void Grid(int32_t spacing, uint8_t show);
  // A plus of five pixels at a point in base pixels, in the pen colour.
  void Marking(double x, double y);

  // ---- rout arrows
  void DrawRoutingArrow(uint8_t colouring);
  void Arrow(DrawingObject record, double direction, double x, double y);
  void Dash(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void DrawRoutingArrow();
  void ArrowToPrinter(DrawingObject record, double direction, double x, double y);
  void DashToPrinter(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

  // ---- objects through three points, breaking at an intersection
  // unitIsMachine 1: machine units; 0: the user unit.
  void ArcUsing3Points(double x1, double y1, double x2, double y2, double x3, double y3, uint8_t unitIsMachine);
  void SpineUsing3Points(double x1, double y1, double x2, double y2, double x3, double y3, uint8_t unitIsMachine,
                         uint8_t horizontal);
  void RoutSpineUsing3Points(double x1, double y1, double x2, double y2, double x3, double y3, uint8_t unitIsMachine,
                             uint8_t horizontal);
  // Split the object BreakObjectIndex at a crossing; true when replaced by two pieces.
  bool ArcsFromIntersection(int32_t x, int32_t y);
  bool SplinesFromIntersection(int32_t x, int32_t y);
  bool RotatedSplinesFromIntersection(int32_t x, int32_t y);
};

extern DrawObjectClass DrawObject;

// Failure flags of the three-point builders: 1 after a refusal, 0 after success.
extern uint8_t ArcFailed, SpineFailed, RoutSpineFailed;

// Erase and draw passes of the screen drawing routines: both 1 at rest.
struct DrawPassFlagsType {
  uint8_t Erase = 1;
  uint8_t Draw = 1;
};
extern DrawPassFlagsType DrawPassFlags;

// One erase or one draw pass: sets the flags for its scope and puts both back
// to 1, at rest, when the scope ends.
class DrawPass {
 public:
  enum Kind { EraseOnly, DrawOnly };
  explicit DrawPass(Kind kind) noexcept { DrawPassFlags = {kind == EraseOnly, kind == DrawOnly}; }
  ~DrawPass() { DrawPassFlags = {}; }
  DrawPass(const DrawPass&) = delete;
  DrawPass& operator=(const DrawPass&) = delete;
};


// The up to five cut depths whose colours tell routs apart; entry 4 the deepest.
struct DepthLevel {
  double depth = 0.4;  // cm
  uint8_t used = 0;
};
extern DepthLevel DepthLevels[5];

// Set by printing, read by the printer pens: the fit-to-page factor of the
// last print (1.0 at real size) and printer pixels per screen pixel.
extern double PrintShrink;
extern int32_t PrinterPixelRatio;
