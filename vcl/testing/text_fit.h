// Which texts do not fit their controls: every control of a window, measured
// with the control's own font, whatever it shows (labels, status lines, edit
// boxes, buttons, check boxes, group titles, combo boxes).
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

}  // namespace vcl::testing
