// Every box the program shows goes through here, so each is in the current
// language and each asks for the keyboard focus back once it is answered
// (but for the few notices told to leave it alone).
#include "app/tell.h"

#include "app/core/NembrixFields.h"
#include "files/core/safe_save.h"
#include "model/NembrixAttributeClass.h"
#include "texts/MessageTexts.h"
#include "texts/SettingsFileTexts.h"
#include "vcl/forms.h"

namespace {
// The language of the main window (the first form created), found through its
// fields so that this file needs nothing else of the window; English before
// the window exists.
int CurrentLanguage() {
  const TForm* main = Application != nullptr ? Application->MainForm() : nullptr;
  const auto* fields = dynamic_cast<const NembrixFields*>(main);
  return fields != nullptr ? fields->LanguageIndex : EnglishLanguage;
}
}  // namespace

std::string Said::Text() const {
  if (row_ != nullptr) return row_->In(CurrentLanguage());
  if (slot_ < 0) return text_;
  return slot_ < MessageSlotCount ? AttributeObject.MessageTable[slot_] : std::string();
}

int Tell(const Said& text, const Said& caption, int buttons, Focus focus) {
  const int answer = Application->MessageBox(text.Text(), caption.Text(), buttons);
  if (focus == Focus::Back) AskFocusBack();
  return answer;
}

void Tell(const Said& text) {
  ShowMessage(text.Text());
  AskFocusBack();
}

void TellNotSaved(const Said& notSaved, const Said& caption, int error) {
  Tell(NotSavedText(notSaved.Text(), error, CurrentLanguage()), caption);
}

bool SaveOrTellWhy(const std::string& path, std::string_view content, const Said& notSaved, const Said& caption) {
  const safesave::SaveStatus saved = safesave::SaveFileReportingWhy(path, content);
  if (!saved.Saved()) TellNotSaved(notSaved, caption, saved.Error);
  return saved.Saved();
}

void AskFocusBack() { FocusReturnRequest = 1; }
