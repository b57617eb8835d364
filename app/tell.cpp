// Every box the program shows goes through here, so each is in the current
// language and each asks for the keyboard focus back once it is answered.
#include "app/tell.h"

#include "app/Nembrix1.h"
#include "model/NembrixAttributeClass.h"
#include "texts/MessageTexts.h"

std::string Said::Text() const {
  if (row_ != nullptr) return row_->In(Form_Nembrix != nullptr ? Form_Nembrix->LanguageIndex : EnglishLanguage);
  if (slot_ < 0) return text_;
  return slot_ < MessageSlotCount ? AttributeObject.MessageTable[slot_] : std::string();
}

int Tell(const Said& text, const Said& caption, int buttons) {
  const int answer = Application->MessageBox(text.Text(), caption.Text(), buttons);
  AskFocusBack();
  return answer;
}

void Tell(const Said& text) {
  ShowMessage(text.Text());
  AskFocusBack();
}

void AskFocusBack() { FocusReturnRequest = 1; }
