// Texts of the warnings that the message table has no slot for (its slots
// past 562 stay unused), in English, French and Spanish.
#pragma once

struct WarningTexts {
  const char* Text[3];
  // The text in the main window's language (English for an index that names none).
  const char* In(int language) const { return Text[language >= 0 && language <= 2 ? language : 0]; }
};

// A warning with no French or Spanish wording yet: the English text in every
// language until one is written.
constexpr WarningTexts EnglishEverywhere(const char* text) { return {{text, text, text}}; }

// Asked before an export whose rapid moves would run at the material's surface.
extern const WarningTexts RapidsAtSurfaceQuestionTexts;
extern const WarningTexts RapidsAtSurfaceCaptionTexts;
// Refusals of a circular pocket around a circle: no size, or passes that
// would leave the work area.
extern const WarningTexts OuterPocketNeedsSizeTexts;
extern const WarningTexts OuterPocketLeavesWorkAreaTexts;
extern const WarningTexts OuterPocketCaptionTexts;

// Refusals of the drawing tools (click steps and tool windows), English in
// every language for now.
extern const WarningTexts RectangleCornersCoincideTexts;
extern const WarningTexts EllipseCornersTooCloseTexts;
extern const WarningTexts EllipseStepNotPositiveTexts;
extern const WarningTexts TabNotOnALineTexts;
extern const WarningTexts TabTooBigTexts;
extern const WarningTexts TabTooCloseToAnEndTexts;
extern const WarningTexts LeaderPointsCoincideTexts;
extern const WarningTexts AutoRoutKeepOutTexts;
extern const WarningTexts PocketSizeInvalidTexts;
extern const WarningTexts TabSizeInvalidTexts;
extern const WarningTexts PocketZoneNeedsWindowTexts;
extern const WarningTexts PocketNeedsSegmentTexts;
extern const WarningTexts TextTooLargeTexts;
extern const WarningTexts TextSizeInvalidTexts;
extern const WarningTexts LeaderNeedsSegmentTexts;
extern const WarningTexts LeaderDimensionsInvalidTexts;
extern const WarningTexts SymbolScaleInvalidTexts;
// The caption "Warning !" without leading blanks (several tools' boxes).
extern const WarningTexts PlainWarningCaptionTexts;
// The fillet tool's refusals, English in every language for now.
extern const WarningTexts FilletOutsideCornerTexts;
extern const WarningTexts FilletLinesInLineTexts;
extern const WarningTexts FilletTooLargeForClickedTexts;
extern const WarningTexts FilletClickedEndTooCloseTexts;
extern const WarningTexts FilletTooLargeForConnectedTexts;
extern const WarningTexts FilletConnectedEndTooCloseTexts;
extern const WarningTexts FilletRadiusInvalidTexts;
extern const WarningTexts FilletRadiusDefaultTexts;
// Said when a builder would append past the capacity of its table.
extern const WarningTexts TableFullTexts;
