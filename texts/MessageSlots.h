// Named slots of the message table (AttributeObject.MessageTable): the code
// asks for a text by its name, never by its number.
#pragma once

enum MessageSlot : int {
  TipZoomWindowFirstPoint = 80,
  TipSelectMenuCommand = 81,
  FileCorrupted = 92,
  TipZoomWindowFirstPointToo = 140,
  TipTranslationOffsets = 157,
  InvalidCirclePoints = 202,
  CircleWarningCaption = 203,
  InvalidParabolicPoints = 204,
  ParabolaWarningCaption = 205,
  FileNotOpen = 212,
  FileWarningCaption = 213,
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
  WorkCustomCaption = 462,
  DrillCustomCaption = 464,
  ConfigFileMissing = 501,
  SingleCutCaption = 504,
  ObjectsOutsideRemoved = 533,
  ObjectsOutsideCaption = 534,
};

// Said when a builder would append past the capacity of its table; the
// message table has no slot for it.
inline constexpr const char* TableFullText =
    "The drawing is full: it holds 100000 objects, the most it can hold. Nothing was added.";
