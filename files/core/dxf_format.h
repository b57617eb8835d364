// DXF exchange: the reader that turns the two-dimensional entities of a DXF
// text file into drawing records, and the writer that turns the drawing's
// objects into DXF text. Data in, data out: nothing here touches a window or
// the record tables.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/core/Records.h"

namespace dxf {

// ---- reading

struct DxfReadOptions {
  // The unit used when the file has no $MEASUREMENT header variable.
  bool MetricUnits = true;
  double UnitsPerInch = 14400.0;
  double UnitsPerMm = 566.929133858;
  // Angle step, in degrees, of the lines that stand for an ellipse.
  double EllipseStepDegrees = 5.0;
  // Largest distance, in machine units, between an arc's given end and the
  // end rebuilt from its rounded centre, radius and angles.
  int32_t ArcTolerance = 10;
  // Every record starts as this one (drill, depth and tap number of the window).
  DrawingObject Template = BlankRecord;
  // Reading stops once this many records were made.
  int32_t MaxObjects = Capacity;
};

enum class DxfReadError {
  None,
  NotDxf,          // empty, binary, or no "0 SECTION" pair where the file starts
  NoEntities,      // no ENTITIES section
  Corrupted,       // a group code that is not a whole number, a value that is not a number, a missing line
  Truncated,       // the file ends inside the ENTITIES section
  OutOfRange,      // a coordinate that does not fit the drawing's 32-bit machine units
  BadEllipseStep,  // an ellipse met with a step of zero or less
};

struct DxfReadResult {
  DxfReadError Error = DxfReadError::None;
  int64_t Line = 0;              // 1-based line where reading failed
  bool MeasurementSeen = false;  // the header held $MEASUREMENT
  bool Inches = false;           // the unit the coordinates were read in
  bool CapacityReached = false;  // reading stopped at MaxObjects records
  std::vector<DrawingObject> Objects;  // empty on any error
  // The entities of the ENTITIES section that made nothing: their name in
  // capitals (printable characters only, at most 32) and how many, in the
  // order first met. Past 12 names the rest count under an empty name.
  std::vector<std::pair<std::string, int64_t>> PassedOver;
};

// Reads the entities of the ENTITIES section: POINT, LINE, CIRCLE, ARC,
// LWPOLYLINE and the older POLYLINE with its VERTEX entities (bulges become
// arcs; meshes and a spline's control points are passed over) and ELLIPSE (as
// lines). Coordinates are scaled to machine units and mirrored top to bottom,
// since DXF's y grows upwards and the work area's downwards.
DxfReadResult ParseDxfText(std::string_view text, const DxfReadOptions& options);

// ---- writing

struct DxfWriteOptions {
  bool MetricUnits = true;  // millimetres, else inches
  double CmPerUnit = 1.0 / 5669.29133858;
  double InchPerUnit = 1.0 / 14400.0;
  // The work area in the unit in force (cm or inch).
  double WorkWidth = 58.7, WorkHeight = 38.4;
  // x step, in machine units, of the polyline that stands for a parabola.
  int32_t ParabolaStep = 100;
};

enum class DxfWriteError {
  None,
  BadParabolaStep,  // a parabola met with a step of zero or less
  TooManyVertices,  // a parabola would need more than Capacity vertices at that step
};

// The whole DXF text, each line ending in CR LF; empty on an error.
DxfWriteError FormatDxfText(std::span<const DrawingObject> objects, const DxfWriteOptions& options,
                            std::string& out);

}  // namespace dxf
