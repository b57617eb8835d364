// The import texts that no message slot holds, in the three languages.
#include "texts/ImportTexts.h"

// The lead-in of the list that DxfPassedOverText builds, ending in a space so the first count
// follows it directly.
const ImportTexts DxfPassedOverTexts = {{"These entities of the file were passed over and not imported: ",
                                         "Ces entités du fichier ont été ignorées et non importées : ",
                                         "Estas entidades del archivo se omitieron y no se importaron: "}};
// Stands for the entities with an empty name: DxfPassedOverText puts the count in place of the
// first {N} only.
const ImportTexts DxfOtherKindsTexts = {{"{N} of other kinds", "{N} d'autres types", "{N} de otros tipos"}};

// Builds "count name" items joined by ", " after two line breaks and the lead-in, and ends them
// with a period; an empty list gives an empty string. Example: {{"LINE", 3}, {"", 2}} in English
// gives "\n\nThese entities of the file were passed over and not imported: 3 LINE, 2 of other
// kinds."
std::string DxfPassedOverText(const std::vector<std::pair<std::string, int64_t>>& passedOver, int language) {
  if (passedOver.empty()) return "";
  // Any language outside 0..2 falls back to the first text of each triple.
  const int l = language >= 0 && language <= 2 ? language : 0;
  std::string out = std::string("\n\n") + DxfPassedOverTexts.Text[l];
  for (size_t k = 0; k < passedOver.size(); ++k) {
    const auto& [name, count] = passedOver[k];
    if (k > 0) out += ", ";
    if (name.empty()) {
      std::string others = DxfOtherKindsTexts.Text[l];
      others.replace(others.find("{N}"), 3, std::to_string(count));
      out += others;
    } else {
      out += std::to_string(count) + " " + name;
    }
  }
  return out + ".";
}
