// Texts of the warnings that the message table has no slot for (its slots
// past 562 stay unused), in English, French and Spanish.
#pragma once

struct WarningTexts {
  const char* Text[3];
  // The text in the main window's language (English for an index that names none).
  const char* In(int language) const { return Text[language >= 0 && language <= 2 ? language : 0]; }
};

// Asked before an export whose rapid moves would run at the material's surface.
extern const WarningTexts RapidsAtSurfaceQuestionTexts;
extern const WarningTexts RapidsAtSurfaceCaptionTexts;
// Refusals of a circular pocket around a circle: no size, or passes that
// would leave the work area.
extern const WarningTexts OuterPocketNeedsSizeTexts;
extern const WarningTexts OuterPocketLeavesWorkAreaTexts;
extern const WarningTexts OuterPocketCaptionTexts;
