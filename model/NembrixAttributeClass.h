// The cursor read-out text, the text table and the saved tip text, with the
// work-area repaint and the pen reset. One global instance, AttributeObject.
#pragma once
#include <cstdint>
#include <string>

class NembrixAttributeClass {
 public:
  // The inch mark appended to imperial captions; empty until the first
  // switch to inches.
  std::string InchMarkText;
  std::string CursorPositionText;
  std::string MessageTable[600];
  std::string SavedInputTipText;

  // Resets the screen pen: copy mode, normal red, width 1, solid.
  void PenStyleForDrawing();
  // The text without a matching pair of surrounding double quotes.
  std::string removeQuote(const std::string& text);

  // ---- work-area repaint
  // The central repaint; with RepaintGuard set it clears the work area first
  // (TForm_Nembrix::fullRepaint does that).
  void UpdateFillExtArea();
  // The frame of the work area.
  void UpdateBorder();
  // The coordinate read-out of a window pixel in the first status line.
  void UpdateDisplayOfCursorPosition(int32_t x, int32_t y);
  void CursorTurnToCross();
  void CursorTurnToDrag();

  // ---- option panel
  // Sets the option panel's check boxes and pictures from the main window's
  // flags, without running the panel's own handlers.
  void UpdateProperties();
};

extern NembrixAttributeClass AttributeObject;

// Asks the timer to give the focus back to the main window; set through
// AskFocusBack (app/tell.h), which every box and every handler that showed a
// dialog calls.
extern uint8_t FocusReturnRequest;
