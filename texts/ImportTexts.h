// Texts of the imports that the message table has no slot for, in English,
// French and Spanish (indexed by the language index of the main window).
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct ImportTexts {
  const char* Text[3];
};

// Put before the list of the DXF entities an import passed over.
extern const ImportTexts DxfPassedOverTexts;
// The count of the kinds past the named ones, "{N}" standing for the count.
extern const ImportTexts DxfOtherKindsTexts;

// "\n\n" and the sentence naming how many entities of each kind the DXF import
// passed over ("2 SPLINE, 1 TEXT"), in `language` (English for an index that
// names none); empty when it passed over none. A kind with an empty name
// counts the kinds past the named ones.
std::string DxfPassedOverText(const std::vector<std::pair<std::string, int64_t>>& passedOver, int language);
