// The working state the main window shares with every subsystem, grouped by
// concern. Plain data with no widget types, so the pure cores can take it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "cam/core/contour_offset.h"
#include "model/core/geometry_types.h"

using byte = uint8_t;

// The start values live in these initialisers only. The two resets
// (app/resets.cpp) put whole groups back to them: both resets restore
// CommandFields, OptionFields and ViewPlacementFields; a new drawing also
// CountFields and DrawingSessionFields; a drawing read from a file also
// OffsetWorkFields.

struct ZoomView {
  double Zoom = 1.0;
  double OriginX = 0.0, OriginY = 0.0;
};

// Counts of the drawing and of its undo ring.
struct CountFields {
  int32_t objnum = 0;
  int32_t tracecnt = 0;
  int32_t ObjectCountBeforeMerge = 0;
  int32_t RoutCountBeforeMerge = 0;
  int32_t MergeRoutInsertIndex = -1;
  int32_t UndoObjectCounts[10] = {};
  int32_t UndoRoutCounts[10] = {};
  int32_t UndoSlot = 0;
  int32_t UndoLevels = 0;  // undo steps the ring can still take back (at most 9)
  byte CapacityWarned90 = 0, CapacityWarned95 = 0, CapacityWarned99 = 0;
};

struct CommandFields {
  // Command flags: one of them arms a command.
  byte drawline = 0, drawcircle = 0, drawarc = 0, drawspline = 0, drawpoint = 0, eraseseg = 0, copyseg = 0,
       breakseg = 0, mirrorseg = 0, rotateseg = 0, routprof = 0, routprofsemiauto = 0, mergesel = 0, scalesel = 0,
       modify = 0, eraserout = 0, protrusion = 0, offsetauto = 0, zoomwin = 0;
  // Step flags of the command in progress.
  byte copysegsel = 0, pasteseg = 0, breaksegsel = 0, mirrorsegsel = 0, winoriset = 0, oriset = 0, pt2set = 0;
};

// Kept by both resets.
struct KeptFields {
  byte ZoomSavedFlags[24] = {};
  int32_t LastTimerObjectCount = 0;
  byte RoutSemiAutoAdviceShown = 0;
  // Once a run: the long-run warning of Rout Automatically, the advice of the rout window.
  byte LongRoutWarningShown = 0, RoutWindowAdviceShown = 0;
};

// What a new drawing forgets of the session: typed values, markers, the zoom
// history, the object shown in the properties panel, the redo marks.
struct DrawingSessionFields {
  byte inputrotenter = 0, inputtransenter = 0;
  byte PropertiesPanelVisible = 0;
  byte RedoPaste = 0, RedoPasteWindow = 0, RedoRotate = 0, RedoProtrude = 0, RedoProtrudeWindow = 0;
  int32_t NearestRoutObjectDistance = 1000000;
  int32_t NearestRoutObjectIndex = 0;
  int32_t RotateObjectIndex = -1;
  int32_t PropertiesObjectIndex = -1;
  double Marker1X = -1.0, Marker1Y = -1.0, Marker2X = -1.0, Marker2Y = -1.0;
  ZoomView ZoomHistory[10];
  int32_t ZoomHistoryCount = 0;
  double InputValue1 = 0.0, InputValue2 = 0.0, InputWorkHeight = 0.0, InputDrillValue = 0.0, InputDepthValue = 0.0;
};

// Working fields of the automatic contour offset: the chain of the offset
// engine and its one-time refusal warnings (point, parabola, rotated
// parabola). A reset for a drawing read from a file returns the whole group
// to these values.
struct OffsetWorkFields : offset::ChainState {
  byte OffsetRefusalWarned[3] = {};
  // The offset window: the object of the focus click, then the object offset
  // last; the focus point, machine units (kept so, a scroll between the
  // clicks does not move it); the side point handed to the engine last.
  int32_t OffsetObjectIndex = 0;
  double OffsetFocusX = 0.0, OffsetFocusY = 0.0;
  double OffsetClickX = 0.0, OffsetClickY = 0.0;
};

struct CursorFields {
  int32_t MouseX = 0, MouseY = 0;
  int32_t PreviousMouseX = 0, PreviousMouseY = 0;
  int32_t FirstPointPixelX = 0, FirstPointPixelY = 0, LastPointPixelX = 0, LastPointPixelY = 0;
  int32_t SecondPointPixelX = 0, SecondPointPixelY = 0;
  // The points an arc, circle or parabola has taken so far, machine units.
  int32_t ClickPoint1X = 0, ClickPoint1Y = 0, ClickPoint2X = 0, ClickPoint2Y = 0, ClickPoint3X = 0, ClickPoint3Y = 0;
  int32_t WindowCornerPixelX = 0, WindowCornerPixelY = 0;
  int32_t LinePointCount = 0;
  // The line chain in progress: where its first segment goes in the object
  // table and its first point (machine units), so that an undo can take it
  // back to a point of its own.
  int32_t LineChainFirstObject = 0, LineChainStartX = 0, LineChainStartY = 0;
  int32_t NearestObjectDistance = 0;
  int32_t NearestObjectIndex = 0;
  int32_t EraseObjectIndex = 0, CopySourceObject = 0, BreakObjectIndex = 0;
  int32_t RotateSourceObject = -1;  // Rotate by object: the picked object
  int32_t RotationCentreX = -1, RotationCentreY = 0;  // machine units: the point a point picker took
  byte RotationCentreTaken = 0;                        // a point picker took a point this click
  // Copy, move and merge placement, machine units: the base point, where the
  // working copies stand now, the target point; the object count before a
  // copy window appended its working copies.
  int32_t BasePointX = 0, BasePointY = 0, MoveBasePointX = 0, MoveBasePointY = 0, TargetPointX = 0, TargetPointY = 0;
  int32_t ObjectCountBeforeCopy = 0;
  double RubberBandRadius = 0.0;
  double CopyReferenceX = 0.0, CopyReferenceY = 0.0;
  double InitialRotationAngle = 0.0;  // degrees, from the rotation centre to the second base-point click
  double ProtrusionValue = 80.0;
  double ProtrusionWidth = 0.222;
  byte MergePreviewActive = 0, CopyPreviewActive = 0, RotatePreviewActive = 0;
  byte PropertiesDrawMode = 0;
  byte NearestSearchFlag = 0;
  // Once-only notices.
  byte EscOnceFlag = 0, FinishCycleNoticeShown = 0, NothingSelectedHintShown = 0;
};

// Zoom, origin and scroll of the view, now and at the last mouse move.
struct ViewPlacementFields {
  double ZoomFactor = 1.0;
  double ViewOriginX = 0.0, ViewOriginY = 0.0;
  int32_t ScrollX = 0, ScrollY = 0;
  double LastMoveZoomFactor = 1.0;
  double LastMoveOriginX = 0.0, LastMoveOriginY = 0.0;
  int32_t LastMoveScrollX = 0, LastMoveScrollY = 0, LastPointScrollX = 0, LastPointScrollY = 0;
  byte ScrollRedrawPending = 0;
};

struct ViewFields {
  double PixelsPerCm = 20.0;
  double CmPerPixel = 0.05;
  double WorkWidth = 58.7, WorkHeight = 38.4;
  int32_t WorkWidthPixels = 0, WorkHeightPixels = 0;
  byte RepaintGuard = 0;
  byte RepaintsHeld = 0;  // set while an open takes a drawing in: fullRepaint draws nothing
  byte StartupRepaintPhase = 1;
  int32_t StartupTickCount = 0;  // ticks counted while StartupRepaintPhase is set
  byte LiveFeedbackDrawn = 0;    // the last mouse move drew command feedback
  byte CursorBeyondWorkArea = 0;  // the cursor or the circle band is past the work area's right or bottom edge
};

// The snaps and options of a clean start, with their menu ticks.
struct OptionFields {
  byte snapon = 0;
  byte snapcenter = 1, snapmidpoint = 1, snapendpoint = 1;
  byte snapnearest = 0, snapgrid = 0, snapvertex = 0, snaptangent = 0, snappoint = 0, snapintersection = 0;
  byte SavedSnapFlags[8] = {0, 1, 1, 1, 0, 0, 0, 0};
  byte DuplicateOn = 1;
  byte InputRotationOn = 1;
  byte InputTranslationOn = 0;
  byte TwoPointsTangentOn = 0;
  byte winchk = 0;  // 0 select by object, 1 by window
  byte ShowRout = 1, ShowRoutArrow = 0;
  int32_t GridSpacing = 10;
  byte GridVisible = 0;
  byte StatusLinesVisible = 1;
};

struct SnapOptionFields {
  byte HorizontalParabola = 0;
  byte OptionPanelVisible = 1;
  byte KeepOutOn = 0;
  byte SmoothEdgesOn = 1;
  byte InputWorkSizePending = 0, InputDrillPending = 0, InputDepthPending = 0;
  double InputSingleCutValue = 0.0;
};

struct AppearanceFields {
  int32_t RoutPenWidth = 7, DrawPenWidth = 7;
  double CanvasTraceWidthCoefficient = 1.0, PrintTraceWidthCoefficient = 1.0;
  int32_t ArrowLength = 8;
  int32_t SavedPenColor = 255;
  int32_t CanvasDrawingColor = 0, CanvasBackgroundColor = 0, PrintColor = 0;
  byte PrintFileName = 1;
};

struct ToleranceFields {
  double PointSnapTolerance = 600.0;
  double ParabolaDiscriminantTolerance = 0.001;
  double ArcDiscriminantTolerance = 100000.0;
  double IntersectionRangeTolerance = 10.0;
  int32_t ArcPointTolerance = 10;
};

struct SettingFields {
  int32_t LanguageIndex = 0;
  double ContinuousRoutingTolerance = 0.5;
  double HoldZDistance = 0.15875;
  double DrillDiameter = 0.3175;
  double DepthOfCut = 0.4;
  double DepthOfSingleCut = 0.4;
  double MaterialSingleCutDepths[4] = {0.4, 0.2, 2.54, 6.0};
  double FinishDepthOfCut = 0.4, DepthOfSingleCutFinish = 0.4;
  byte DefaultWorkWidth = 1, DefaultWorkHeight = 1, LinkSingleCutToMaterial = 1, LinkDepthToMaterial = 1,
       LinkSingleCutFinishToMaterial = 1, LinkFinishDepthToMaterial = 1;
  double FilletRadius = 1.0;
  int32_t ThreadType = 0;
  double Clearance = 0.0;
  int32_t FirstRoutLocation = 3;
  double RapidMoveRate = -1.0, CuttingMoveRate = -1.0, DownCutRate = -1.0;
  int32_t InvertXY = 0, IssueFeedRate = 0;
  int32_t IssueG61G64 = 1;
  int32_t ShortGCodeStyle = 0, ZOriginAtSurface = 0;
  byte IssueLineNumbers = 1;
  int32_t SpindleRpm = 600;
  byte FeedOnSameLine = 0, PeckDrilling = 0;
  double EllipseDeltaDegrees = 5.0;
  int32_t WheelScrollIncrement = 10;
  int32_t ParabolaDeltaX = 100;
};

// Prices of the cost file, in its order.
struct CostFields {
  int32_t CostFileFirstInt = -1;
  double CostTable[12] = {0.00222, 0.00908, 0.00305, 0.03, 1.5, 2.0, 2.5, 1.2, 2.0, 2.5, 10.0, 2.5};
  double MachiningTime = 0.0;  // seconds found by the last estimate that had routs
};

struct TextFields {
  std::string InstallFolder;
  // The user's own folder (settings saved by the configuration window); the
  // installation folder holds the defaults and is never written.
  std::string UserFolder;
  std::string CurrentFileName;
  std::string SavedTipText;
  std::string SavedRoutTipText;  // the tip before Rout Automatically showed "Please Wait ..."
};

// The drawing as it stood when it was last saved or opened, beside the saved
// copies of the record tables: the unsaved-changes test compares against it.
struct SavedDrawingFields {
  int32_t SavedObjectCount = 0, SavedRoutCount = 0;
  std::vector<int32_t> SavedLinks;  // per saved object: its rout number, or -1
  std::string SavedHeaderLine;      // the header line as the file wrote it
};

// Results of the distance, nearest-object, grid and intersection queries,
// in machine units unless said.
struct GeometryResultFields {
  int32_t LineClosestPointX = 0, LineClosestPointY = 0;
  int32_t PerpendicularFootX = 0, PerpendicularFootY = 0;
  int32_t SplineClosestPointX = 0, SplineClosestPointY = 0;
  int32_t CurvePointX = 0, CurvePointY = 0;
  // Current block, and the copies kept by the nearest and second-nearest pass.
  CircleDistanceBlock CircleDistanceResults, NearestCircleDistanceResults, SecondCircleDistanceResults;
  int32_t NearestPointX = 0, NearestPointY = 0;
  int32_t NearestCandidate1X = 0, NearestCandidate1Y = 0;
  int32_t NearestCandidate3X = 0, NearestCandidate3Y = 0;
  int32_t GridNodePixelX = 0, GridNodePixelY = 0;  // window pixels
  double GridNodeX = 0.0, GridNodeY = 0.0;          // window pixels, unrounded
  int32_t IntersectionPointX = 0, IntersectionPointY = 0;
  int32_t SecondIntersectionX = 0, SecondIntersectionY = 0;
  int32_t IntersectionScratchX = 0, IntersectionScratchY = 0;
  int32_t IntersectionScratch2X = 0, IntersectionScratch2Y = 0;
  int32_t IntersectFirstObjectIndex = 0, IntersectSecondObjectIndex = 0;
};

struct NembrixFields : CountFields,
                       CommandFields,
                       KeptFields,
                       DrawingSessionFields,
                       OffsetWorkFields,
                       CursorFields,
                       ViewPlacementFields,
                       ViewFields,
                       OptionFields,
                       SnapOptionFields,
                       AppearanceFields,
                       ToleranceFields,
                       SettingFields,
                       CostFields,
                       TextFields,
                       SavedDrawingFields,
                       GeometryResultFields {};
