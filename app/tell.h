// The one way the program tells the user something: a box whose text is taken
// in the main window's language when it shows, after which the next timer tick
// gives the keyboard focus back to the drawing window.
#pragma once
#include <string>
#include <string_view>

#include "texts/WarningTexts.h"
#include "vcl/types.h"

// What a box says: a slot of the message table, a row of the warnings kept in
// the three languages, or a text the caller put together from such parts.
class Said {
 public:
  Said(int slot) : slot_(slot) {}
  Said(const WarningTexts& row) : row_(&row) {}
  Said(std::string text) : text_(std::move(text)) {}
  Said(const char* text) : text_(text) {}

  // The text in the main window's current language.
  std::string Text() const;

 private:
  int slot_ = -1;
  const WarningTexts* row_ = nullptr;
  std::string text_;
};

// Whether a box asks for the keyboard focus back once it is answered. Every
// box does, but for the few notices that leave the focus where the person
// had it: the export's rout-link warning, the through-cut warning and the
// finish-cycle notice.
enum class Focus { Back, LeftAlone };

// A message box with `caption` and `buttons` (MB_OK, MB_YESNO, ...); returns
// the button pressed (IDOK, IDYES, IDNO or IDCANCEL).
int Tell(const Said& text, const Said& caption, int buttons = MB_OK, Focus focus = Focus::Back);
// The plain message window, which has no caption.
void Tell(const Said& text);
// The box of a save that failed: `notSaved` ("File not saved.") and, on its
// next line, the reason of `error` (the errno of the failure) in words; for
// error 0 (the save was cancelled, or its failure already told) the text alone.
void TellNotSaved(const Said& notSaved, const Said& caption, int error);
// Saves `content` at `path` safely (the file there stays whole on a failure);
// false after the box of TellNotSaved when it could not.
bool SaveOrTellWhy(const std::string& path, std::string_view content, const Said& notSaved, const Said& caption);

// Asks the next timer tick to give the keyboard focus back to the drawing
// window (once that window is enabled): after a dialog, or when a control of
// the main window may have taken the focus. Every box asks for it itself,
// unless told to leave the focus alone.
void AskFocusBack();
