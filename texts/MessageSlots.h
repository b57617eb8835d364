// Named slots of the message table (AttributeObject.MessageTable): the code
// asks for a text by its name, never by its number.
#pragma once
#include <string>

enum MessageSlot : int {
  TipZoomWindowFirstPoint = 80,
  TipSelectMenuCommand = 81,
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
  TipTranslationOffsets = 157,
  TipEraseRoutObject = 170,
  TipModifyWindow = 171,
  TipEraseRoutWindow = 173,
  PrinterSetupFirst = 179,
  TipModifyObject = 183,
  InvalidCirclePoints = 202,
  CircleWarningCaption = 203,
  InvalidParabolicPoints = 204,
  ParabolaWarningCaption = 205,
  ExportWarningCaption = 207,
  FileNotOpen = 212,
  FileWarningCaption = 213,
  AboutText = 226,
  CostFileMissing = 261,
  SnapOffStatus = 266,
  MetricReadOut = 267,
  ImperialReadOut = 268,
  CapacityPast90 = 413,
  CapacityPast95 = 414,
  CapacityPast99 = 415,
  GridMetricCaption = 417,
  GridImperialCaption = 424,
  GridHiddenCaption = 431,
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
  CircleTitle = 456,
  WorkCustomCaption = 462,
  DrillCustomCaption = 464,
  AboutCaption = 479,
  ConfigFileMissing = 501,
  TangentTwoPointsLabel = 502,
  ThreePointsLabel = 503,
  SingleCutCaption = 504,
  ObjectsOutsideRemoved = 533,
  ObjectsOutsideCaption = 534,
};

// Texts the message table has no slot for.
// Said when a builder would append past the capacity of its table.
inline constexpr const char* TableFullText =
    "The drawing is full: it holds 100000 objects, the most it can hold. Nothing was added.";
// Said when the printer fails while the drawing is printed.
inline constexpr const char* PrintFailedText = "The drawing could not be printed.";
// Said when a help file is missing or the desktop cannot open it.
inline std::string HelpFileMissingText(const std::string& name) { return "File " + name + " not found."; }
inline std::string HelpFileNotOpenedText(const std::string& path) { return "File " + path + " could not be opened."; }
