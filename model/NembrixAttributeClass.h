// The cursor read-out text, the text table and the saved tip text, with the
// work-area repaint and the pen reset. One global instance, AttributeObject.
#pragma once
#include <string>

class NembrixAttributeClass {
 public:
  std::string CursorPositionText;
  std::string MessageTable[600];
  std::string SavedInputTipText;

  // Resets the screen pen: copy mode, normal red, width 1, solid.
  void PenStyleForDrawing();

  // ---- work-area repaint

  // ---- option panel
};

extern NembrixAttributeClass AttributeObject;

// Set by every handler that showed a box or dialog; the timer gives the focus
// back to the main window.
extern uint8_t FocusReturnRequest;
