// Which texts do not fit their controls: every control of a window, measured
// with the control's own font, whatever it shows (labels, status lines, edit
// boxes, buttons, check boxes, group titles, combo boxes); and which texts
// another control covers.
#pragma once
#include <string>
#include <vector>

namespace vcl {
class TForm;
}

namespace vcl::testing {

struct CutText {
  std::string control;  // the window's caption, then the control's kind, name and place
  std::string text;
  int needed = 0;  // pixels the text needs
  int room = 0;    // pixels the control gives it
};

// The texts of one window that do not fit. Blanks at the end of a text show
// nothing and are not counted.
std::vector<CutText> CutTexts(const TForm& form);
// The same over every window the application created, so a new window is
// checked as soon as it exists.
std::vector<CutText> CutTextsOfAllForms();
// One line a cut text, naming the control.
std::string Describe(const std::vector<CutText>& cuts);

struct CoveredText {
  std::string control;  // as in CutText
  std::string text;
  std::string cover;  // the control that lies over it
};

// The texts of one window that another control lies over: a shown control
// stacked above the text's own, neither its parent nor its child, that
// overlaps where the text is drawn.
std::vector<CoveredText> CoveredTexts(const TForm& form);
std::string Describe(const std::vector<CoveredText>& covered);

}  // namespace vcl::testing
