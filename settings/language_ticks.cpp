// The language switch as far as start-up needs it: the language index and the
// Language menu ticks. The texts stay English until the French and Spanish
// tables replace this file.
#include "app/Nembrix1.h"

namespace {
void SelectLanguage(TForm_Nembrix& f, int index) {
  f.LanguageIndex = index;
  f.English1->SetChecked(index == 0);
  f.French1->SetChecked(index == 1);
  f.Spanish1->SetChecked(index == 2);
}
}  // namespace

void TForm_Nembrix::englishfunc() { SelectLanguage(*this, 0); }
void TForm_Nembrix::frenchfunc() { SelectLanguage(*this, 1); }
void TForm_Nembrix::spanishfunc() { SelectLanguage(*this, 2); }
