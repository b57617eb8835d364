// The unit-bearing Machine menu captions in English, French and Spanish, one
// row an entry in menu order: work 40 x 24, work 60 x 40, custom work, drill
// 0.3175, drill 0.4763, depth of cut, custom drill, custom depth. In the texts
// {T} is the tool-width name, {W} {H} the work area, {D} the drill, {d} the
// depth of cut and {M} the inch mark. These are the only forms the menu shows:
// the language switch, the unit switch and every setting change write them.
#pragma once

struct MachineCaptionTexts {
  const char* Text[3];
};

inline constexpr int MachineCaptionCount = 8;
extern const MachineCaptionTexts MetricMachineCaptions[MachineCaptionCount];
extern const MachineCaptionTexts ImperialMachineCaptions[MachineCaptionCount];
