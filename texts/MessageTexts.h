// The texts of the message table in the three languages: one row a slot, and
// the fill of the table.
// Pure data and string work; no widget header.
#pragma once
#include <cstdint>
#include <span>
#include <string>

constexpr int MessageSlotCount = 600;
// Slots 0 to 567 are in use; 272 to 299 and 377 are never filled.
constexpr int LastMessageSlot = 567;

struct SlotText {
  int16_t Slot;
  // The text; "{W}" stands for ToolWidthName, "{D}" for DepthOfCutPrefix,
  // "{P}", "{K}" and "{V}" for the product title, kind and version.
  // SameAsEnglish: the slot keeps the English text in this language.
  const char* Text;
};
inline constexpr const char* SameAsEnglish = nullptr;

// True for the slots a language fills: 0 to 567 without 272 to 299 and 377.
bool IsLanguageSlot(int slot);

// The languages, numbered as the language index of the main window.
constexpr int EnglishLanguage = 0, FrenchLanguage = 1, SpanishLanguage = 2;
constexpr int LanguageCount = 3;

// Each language's rows, in slot order; every language has a row for the same
// slots. Slots in use that have no row are empty.
std::span<const SlotText> EnglishSlotTexts();
std::span<const SlotText> FrenchSlotTexts();
std::span<const SlotText> SpanishSlotTexts();
// The rows of a language; English for an index that names none.
std::span<const SlotText> LanguageSlotTexts(int language);

// A row's text with its placeholders replaced by the current program-wide texts.
std::string ExpandSlotText(const char* text);

// Gives every language slot its text in `language` (an empty text where the
// language has none), in slot order; the never-filled slots and 568 to 599 are
// not touched.
void FillMessageTable(int language, std::string (&table)[MessageSlotCount]);
void FillEnglishMessageTable(std::string (&table)[MessageSlotCount]);
