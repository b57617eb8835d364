// Named slots of the message table (AttributeObject.MessageTable): the code
// asks for a text by its name, never by its number.
#pragma once
#include <string>

enum MessageSlot : int {
  TipLineOtherPoint = 2,
  TipArcSecondPoint = 3,
  TipArcThirdPoint = 4,
  TipArcFirstPoint = 5,
  TipLineOtherPointFromPoint = 6,
  TipLineOtherPointFromLine = 7,
  TipLineOtherPointFromCircle = 8,
  // The tips of a snapped arc or circle step, one row of five a kind of object.
  TipCircleSecondPointFromLine = 9, TipCircleCentreFromLine, TipArcFirstPointFromLine, TipArcThirdPointFromLine,
  TipArcSecondPointFromLine,
  TipCircleSecondPointFromCircle = 14, TipCircleCentreFromCircle, TipArcFirstPointFromCircle,
  TipArcThirdPointFromCircle, TipArcSecondPointFromCircle,
  TipCircleSecondPointFromParabola = 19, TipCircleCentreFromParabola, TipArcFirstPointFromParabola,
  TipArcThirdPointFromParabola, TipArcSecondPointFromParabola,
  // The tips of a snapped parabola step, one row of four a kind of object:
  // first, tangent object, third, second point.
  TipParabolaFirstPointFromLine = 25, TipParabolaTangentFromLine, TipParabolaThirdPointFromLine,
  TipParabolaSecondPointFromLine,
  TipParabolaFirstPointFromCircle = 30, TipParabolaTangentFromCircle, TipParabolaThirdPointFromCircle,
  TipParabolaSecondPointFromCircle,
  TipParabolaFirstPointFromParabola = 35, TipParabolaTangentFromParabola, TipParabolaThirdPointFromParabola,
  TipParabolaSecondPointFromParabola,
  TipCircleSecondPoint = 39,
  TipCircleCentre = 40,
  TipCopyBasePointObject = 42,
  TipMergeTargetPoint = 43,
  TipPasteWindow = 44,
  TipPasteObject = 45,
  TipCopyObjectAfterPaste = 46,
  TipParabolaSecondPoint = 62,
  TipParabolaThirdPoint = 64,
  TipParabolaFirstPoint = 65,
  TipCopyWindowSecondPoint = 66,
  TipEraseWindowSecondPoint = 67,
  TipMirrorWindowSecondPoint = 68,
  TipRotateWindowSecondPoint = 69,
  TipRoutWindowSecondPoint = 70,
  TipScaleWindowSecondPoint = 71,
  TipEraseWindowFirstPoint = 72,
  TipScaleWindowNext = 74,
  TipCopyBasePointObjects = 76,
  TipCopyWindowAfterPaste = 77,
  TipZoomWindowSecondPoint = 79,
  TipZoomWindowFirstPoint = 80,
  TipSelectMenuCommand = 81,
  TipCircleSecondPointFromPoint = 83, TipCircleCentreFromPoint, TipArcFirstPointFromPoint, TipArcThirdPointFromPoint,
  TipArcSecondPointFromPoint,
  TipParabolaFirstPointFromPoint = 88, TipParabolaThirdPointFromPoint, TipParabolaSecondPointFromPoint,
  TipSelectMenuCommandToo = 91,
  FileCorrupted = 92,
  TipEraseObject = 126,
  TipCopyObject = 127,
  TipMirrorObject = 128,
  TipRotateObject = 129,
  TipRoutObject = 130,
  TipScaleObject = 131,
  TipBreakObject = 133,
  TipEraseWindow = 134,
  TipCopyWindow = 135,
  TipMirrorWindow = 136,
  TipRoutWindow = 137,
  TipScaleWindow = 138,
  TipRotateWindow = 139,
  TipZoomWindowFirstPointToo = 140,
  TipWorkDimensions = 149,
  TipMergeTranslation = 150,
  TipMergeBasePoint = 151,
  TipInputDrillSize = 152,
  TipProtrusionFactor = 155,
  TipSelectMenuCommandRefresh = 156,
  TipTranslationOffsets = 157,
  TipScaleWindowFactor = 160,
  TipScaleObjectFactor = 161,
  TipRotationOrigin = 164,
  TipRotateWindowRefused = 165,
  TipRotateObjectRefused = 166,
  TipCopyWindowRefused = 168,
  TipCopyObjectRefused = 169,
  TipEraseRoutObject = 170,
  TipModifyWindow = 171,
  TipModifyWindowSecondPoint = 172,
  TipEraseRoutWindow = 173,
  TipEraseRoutWindowSecondPoint = 174,
  WorkSizeInvalid = 175,
  WorkSizeInvalidCaption = 176,
  TipRotateWindowClosed = 180,
  TipRotateObjectClosed = 181,
  PrinterSetupFirst = 179,
  TipCreatePoint = 182,
  TipModifyObject = 183,
  TipLineFirstPoint = 184,
  TipArcFirstPointArmed = 186,
  TipCircleCentreArmed = 187,
  TipParabolaFirstPointArmed = 190,
  TipInputDepthOfCut = 191,
  // A refused tangent of a parabola, text and caption, by the kind of object.
  InvalidTangentFromLine = 192, InvalidTangentFromLineCaption,
  InvalidTangentFromCircle = 194, InvalidTangentFromCircleCaption,
  InvalidTangentFromParabola = 196, InvalidTangentFromParabolaCaption,
  InvalidCirclePoints = 202,
  CircleWarningCaption = 203,
  InvalidParabolicPoints = 204,
  ParabolaWarningCaption = 205,
  ExportNotSaved = 206,
  ExportWarningCaption = 207,
  SaveQuestionOpen = 208,
  SaveQuestionOpenCaption = 209,
  GuardNotSaved = 210,
  GuardNotSavedCaption = 211,
  FileNotOpen = 212,
  FileWarningCaption = 213,
  SaveQuestionExit = 214,
  SaveQuestionExitCaption = 215,
  MergeFileNotOpen = 216,
  MergeFileNotOpenCaption = 217,
  FileNotSaved = 218,
  FileNotSavedCaption = 219,
  SaveQuestionNew = 220,
  SaveQuestionNewCaption = 221,
  NewNotSaved = 222,
  NewNotSavedCaption = 223,
  SaveQuestionClose = 224,
  SaveQuestionCloseCaption = 225,
  AboutText = 226,
  ScaleFactorInvalid = 228,
  ScaleFactorInvalidCaption = 229,
  RotationAngleInvalid = 230,
  RotationAngleInvalidCaption = 231,
  TranslationInvalid = 232,
  TranslationInvalidCaption = 233,
  DrillInvalid = 238,
  DrillInvalidCaption = 239,
  DepthInvalid = 240,
  DepthInvalidCaption = 241,
  PointEntryInvalid = 244,
  PointEntryCaption = 245,
  TipParabolaFirstEndpoint = 246,
  TipParabolaSecondEndpoint = 247,
  TwoPointsEntryInvalid = 248,
  TwoPointsEntryCaption = 249,
  AngleLengthEntryInvalid = 250,
  AngleLengthEntryCaption = 251,
  ShowRoutAdvice = 254,
  ShowRoutAdviceCaption = 255,
  CircleCentreEntryInvalid = 256,
  CircleCentreEntryCaption = 257,
  CircleThreePointsEntryInvalid = 258,
  CircleThreePointsEntryCaption = 259,
  SmoothEdgesAdvice = 260,
  CostFileMissing = 261,
  ParabolaEntryInvalid = 262,
  ParabolaEntryCaption = 263,
  // The snap line as the F3 key and a language switch write it, and as a reset writes it.
  SnapOnLine = 264,
  SnapOffLine = 265,
  SnapOffStatus = 266,
  MetricReadOut = 267,
  ImperialReadOut = 268,
  MaterialFrameCaption = 326,
  PlasticName = 327,
  AluminiumButtonName = 328,
  WoodButtonName = 329,
  OptionsCaption = 330,
  TypeLabel = 331,
  ThicknessLabel = 333,
  ColourLabel = 335,
  PickColourCaption = 336,
  DoneCaption = 337,
  ResetCaption = 338,
  FirstColourName = 339,  // the twelve colour names follow in colour order, to 350
  WhiteColourName = 350,
  PrintStyleShown = 177,
  PaperSizeTitle = 352,
  PaperSizeStandard = 353,
  PaperSizeCustom = 355,
  PaperWidthLabel = 357,
  PaperHeightLabel = 358,
  PrintStyleLabel = 359,
  PageSetupDoneButton = 361,
  PageSetupCaption = 362,
  EnterDigitsOnly = 363,
  MissingInformation = 364,
  RealDimensionsStyle = 365,
  RealDimensionsLine1 = 366,
  RealDimensionsLine2 = 367,
  FitToPageStyle = 368,
  FitToPageLine1 = 369,
  FitToPageLine2 = 370,
  PlywoodName = 371,
  PlasticNoteTitle = 372,
  PlasticNoteLine1 = 398,  // and the two lines after it
  FileExistsOverwrite = 403,
  FileExistsCaption = 404,
  TipProtrudeFirstObject = 405,
  TipProtrudeNextObject = 406,
  TipProtrusionFocus = 407,
  TipProtrudeWindowFirstPoint = 408,
  TipProtrudeWindowSecondPoint = 409,
  CapacityPast90 = 413,
  CapacityPast95 = 414,
  CapacityPast99 = 415,
  NothingToRedo = 416,
  GridMetricCaption = 417,
  GridImperialCaption = 424,
  GridHiddenCaption = 431,
  DrillCustomPrefix = 432,
  DepthCustomPrefix = 433,
  DrillSizeLabel = 434,
  DepthOfCutLabel = 435,
  ThreadTypeLabel = 436,
  RoutedSuffix = 437,
  NotRoutedLine = 438,
  SlopeLabel = 439,
  SlopeP1Label = 440,
  SlopeP3Label = 441,
  ObjectNumberLabel = 442,
  ThetaLabel = 443,
  SlopeStartLabel = 444,
  SlopeEndLabel = 445,
  MaterialTitle = 446,
  MaterialTypeLabel = 447,
  MaterialThicknessLabel = 448,
  MaterialColourLabel = 449,
  RotatedParabolaTitle = 450,
  ParabolaTitle = 451,
  LineTitle = 452,
  PointTitle = 453,
  LetterPaperSize = 455,
  CircleTitle = 456,
  WorkCustomCaption = 462,
  AluminiumNoColour = 454,
  NoColour = 458,
  OtherName = 459,
  WorkCustomReset = 463,
  DrillCustomCaption = 464,
  DepthCustomReset = 465,
  TotalCostCaption = 466,
  NoThreadingInWood = 474,
  SingleDrillAdvice = 476,
  DepthClampedToMaterial = 480,
  DrillTooLargeForThread = 492,
  MachiningTimeLabel = 494,
  MergeBeforeOrAfter = 495,
  MergeBeforeOrAfterCaption = 496,
  AboutCaption = 479,
  NoteLabel = 481,
  Aluminium6061NoteTitle = 482,  // and its three lines after it
  Aluminium2024NoteTitle = 486,  // and its three lines after it
  Aluminium6061Name = 490,
  Aluminium2024Name = 491,
  ConfigFileMissing = 501,
  TangentTwoPointsLabel = 502,
  ThreePointsLabel = 503,
  SingleCutCaption = 504,
  TipOffsetWindowFirstPoint = 505,
  TipOffsetWindowSecondPoint = 506,
  TipOffsetNextObject = 507,
  TipOffsetFirstObject = 508,
  DxfNoMeasurement = 512,
  DxfZoomOutHint = 513,
  DxfImportCaption = 514,
  OffsetParabolaRefused = 515,
  OffsetRotatedParabolaRefused = 516,
  OffsetPointRefused = 517,
  OffsetRefusedCaption = 518,
  ObjectsOutsideRemoved = 533,
  ObjectsOutsideCaption = 534,
  RoutIntegrityCorrected = 535,
  RoutIntegrityCaption = 536,
  NothingSelectedHint = 537,
  NothingSelectedCaption = 538,
  ProtrusionHint = 539,
  ProtrusionHintCaption = 540,
  GCodeReportQuestion = 561,
  GCodeReportCaption = 562,
};

// Texts the message table has no slot for.
// Said when an arc would be offset inwards past its centre.
inline constexpr const char* OffsetNegativeRadiusText =
    "An arc/circle can not have a negative radius. The current arc/circle offset operation was aborted !";
// The tip line while a long operation runs inside its click.
inline constexpr const char* PleaseWaitTipText =
    "Please Wait ... Please Wait ... Please Wait ... Please Wait ... Please Wait ... Please Wait ... "
    "Please Wait ... Please Wait ... Please Wait ... Please Wait ... Please Wait ...  Please Wait ... "
    "Please Wait ... Please Wait ... Please Wait ... Please Wait ... Please Wait ... Please Wait ...";
// Said after a rout run that left objects it could have routed without rout.
inline std::string UnroutedObjectsText(int count) {
  return count == 1 ? "1 object that can be routed could not be routed; it has no rout."
                    : std::to_string(count) + " objects that can be routed could not be routed; they have no rout.";
}
// Said when a builder would append past the capacity of its table.
inline constexpr const char* TableFullText =
    "The drawing is full: it holds 100000 objects, the most it can hold. Nothing was added.";
// Said when a mirror, scale, protrusion or repeat would put a point outside
// the coordinates a drawing can hold.
inline constexpr const char* TransformOutOfRangeText =
    "The result would lie outside the coordinates a drawing can hold. Nothing was changed.";
// Said when the line clicked for a mirror has no length.
inline constexpr const char* MirrorLineTooShortText =
    "The mirror line is shorter than one machine unit. Click on a longer line.";
// Said when a merged file or a library piece would not fit into the tables.
inline constexpr const char* MergeTooLargeText =
    "The drawing cannot take this file: it would hold more than 100000 objects or 100000 rout elements, the most "
    "it can hold. Nothing of the file was added.";
// Said when a library piece at its scale and offset would lie outside the coordinates the drawing can hold.
inline constexpr const char* PieceOutOfRangeText =
    "At this scale and offset the piece would lie outside the coordinates a drawing can hold. Nothing of the file "
    "was added.";
// Said when a G-code program would make more objects than the tables hold.
inline constexpr const char* GCodeTableFullText =
    "The drawing is full: it holds 100000 objects, the most it can hold. The rest of the G-code program was not "
    "imported.";
// The fillet tool's tip, the same in every language.
inline constexpr const char* TipFilletCorner = "TIP : 'click on the end point of two connected lines to CREATE a FILLET'";
// Said when a typed depth of cut past the greatest depth for the material and
// drill was held to that depth; the depth is named in the unit in force.
inline std::string DepthClampedText(const std::string& depth) {
  return "Depth of Cut outside limits: the greatest depth for this material and drill, " + depth +
         ", was applied. The depth per pass was not changed.";
}
// Said when the typed thickness of the material Other is no number above zero.
inline constexpr const char* MaterialThicknessInvalidText =
    "The thickness must be a number greater than 0. The material keeps its thickness.";
// Said when the printer fails while the drawing is printed.
inline constexpr const char* PrintFailedText = "The drawing could not be printed.";
// Said when a help file is missing or the desktop cannot open it.
inline std::string HelpFileMissingText(const std::string& name) { return "File " + name + " not found."; }
inline std::string HelpFileNotOpenedText(const std::string& path) { return "File " + path + " could not be opened."; }
// Added to the DXF import's closing box when the file held more objects than fit.
inline constexpr const char* DxfImportStoppedFullText =
    "\n\nThe drawing is full: the import stopped at 100000 objects, the most it can hold; the rest of the file "
    "was not read.";
// Put before "File not saved." when the DXF export cannot write the parabolas.
inline constexpr const char* ParabolaStepZeroText = "The parabola step of the configuration must be above 0. ";
inline constexpr const char* ParabolaTooManyVerticesText =
    "A parabola would need more than 100000 vertices at the parabola step of the configuration. ";
// Why the DXF import refused a file; each is followed by DxfNothingImportedText.
inline constexpr const char* DxfNothingImportedText = " Nothing was imported; the drawing was not changed.";
inline constexpr const char* DxfNotDxfText = "This file is not a DXF text file.";
inline constexpr const char* DxfNoEntitiesText = "This DXF file has no ENTITIES section, so it holds nothing to import.";
inline constexpr const char* DxfTruncatedText = "This DXF file ends inside its ENTITIES section: it is incomplete.";
inline constexpr const char* DxfEllipseStepText = "The ellipse step of the configuration must be above 0 degrees.";
inline std::string DxfDamagedText(long long line) {
  return "This DXF file is damaged (near line " + std::to_string(line) + ").";
}
inline std::string DxfOutOfRangeText(long long line) {
  return "This DXF file holds coordinates too large for the drawing (near line " + std::to_string(line) + ").";
}
