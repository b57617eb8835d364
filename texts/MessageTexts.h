// The texts of the message table: one row a slot, and the fill of the table.
// Pure data and string work; no widget header.
#pragma once
#include <cstdint>
#include <span>
#include <string>

constexpr int MessageSlotCount = 600;
// Slots 0 to 562 are in use; 272 to 299 and 377 are never filled.
constexpr int LastMessageSlot = 562;

struct SlotText {
  int16_t Slot;
  // The text; "{W}" stands for ToolWidthName, "{D}" for DepthOfCutPrefix,
  // "{P}", "{K}" and "{V}" for the product title, kind and version.
  const char* Text;
};

// True for the slots a language fills: 0 to 562 without 272 to 299 and 377.
bool IsLanguageSlot(int slot);

// The English rows, in slot order. Slots in use that have no row are empty.
std::span<const SlotText> EnglishSlotTexts();

// A row's text with its placeholders replaced by the current program-wide texts.
std::string ExpandSlotText(const char* text);

// Gives every language slot its English text (an empty text where English has
// none), in slot order; the never-filled slots and 563 to 599 are not touched.
void FillEnglishMessageTable(std::string (&table)[MessageSlotCount]);
