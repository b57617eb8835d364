// The language switch: English, French or Spanish made current. Every switch
// runs the same steps in the same order over the language's own texts: the
// Language menu ticks, the message table, the status line, the captions, and
// the tip line shown again in the new language.
#include <string>

#include "app/Nembrix1.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/convcl.h"
#include "settings/language_captions.h"
#include "texts/MessageSlots.h"
#include "texts/MessageTexts.h"

namespace {

// The tips a switch compares the tip line with, and the one it shows when no
// slot holds the tip line's text.
constexpr int LastTipSlot = 560;
constexpr int DefaultTipSlot = 78;

// The last slot whose text (in the language still in force) is the tip line's.
int TipSlot(const std::string& tip) {
  int found = DefaultTipSlot;
  for (int slot = 0; slot <= LastTipSlot; ++slot)
    if (AttributeObject.MessageTable[slot] == tip) found = slot;
  return found;
}

void SwitchLanguage(TForm_Nembrix& f, int language) {
  f.English1->SetChecked(language == EnglishLanguage);
  f.French1->SetChecked(language == FrenchLanguage);
  f.Spanish1->SetChecked(language == SpanishLanguage);

  const int tip = TipSlot(f.StaticText4->Caption());
  f.LanguageIndex = language;
  FillMessageTable(language, AttributeObject.MessageTable);

  const std::string& snap = AttributeObject.MessageTable[f.snapon ? SnapOnLine : SnapOffLine];
  f.StaticText3->SetCaption(snap + std::string(34, ' '));
  f.StaticText3->SetWidth(TForm_Nembrix::ReadOutWidth);

  const bool imperial = Converter.MetricUnits != 1;
  f.writeMenuCaptions(language);
  language::WriteParameterWindowCaptions(language, imperial);
  language::WriteCustomValueTexts(f, imperial);
  f.showMachineSettings();
  language::WriteLegend(f, language);
  language::WriteSlotCaptions();
  language::WriteOptionPanelCaptions(f, language);

  f.StaticText4->SetCaption(AttributeObject.MessageTable[tip]);
  // The cursor read-out names its unit in the new language at once, not at
  // the next mouse move.
  AttributeObject.UpdateDisplayOfCursorPosition(f.MouseX, f.MouseY);
}

}  // namespace

void TForm_Nembrix::englishfunc() { SwitchLanguage(*this, EnglishLanguage); }
void TForm_Nembrix::frenchfunc() { SwitchLanguage(*this, FrenchLanguage); }
void TForm_Nembrix::spanishfunc() { SwitchLanguage(*this, SpanishLanguage); }

void TForm_Nembrix::English1Click(TObject*) { englishfunc(); }
void TForm_Nembrix::French1Click(TObject*) { frenchfunc(); }
void TForm_Nembrix::Spanish1Click(TObject*) { spanishfunc(); }
