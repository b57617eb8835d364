// What the numeric windows of the Draw menu share: their icon, switching an
// entry group, reading a typed number or three typed points, the work-area
// test, the way back to the main window, arming the mouse command, the warning
// of an invalid entry and the append of the object they create.
#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include "app/core/NembrixFields.h"
#include "model/core/Records.h"
#include "vcl/vcl.h"

namespace drawwindow {

// The window icon from the installation folder, when it loads.
void LoadIcon(TForm& window);
// A label or an edit box of a Draw window at its place in the layout.
TLabel* NewLabel(TForm& window, int left, int top, int width);
TEdit* NewEdit(TForm& window, int left, int top);
// An entry group on (enabled, window colour, its first box active) or off
// (disabled, greyed).
void SetGroup(TForm& window, std::initializer_list<TEdit*> group, bool on);
// The number typed in a box; false when the box is empty or holds no number.
bool ReadNumber(const TEdit* box, double& value);
// Reads the boxes in order into their fields, each box's text passing through
// `scratch`; false at the first box that is empty or holds no number.
bool ReadBoxes(std::initializer_list<std::pair<TEdit*, double*>> boxes, std::string& scratch);
// True when (x, y), in the drawing's unit, lies in the work area, edges included.
bool InsideWorkArea(double x, double y);
// Three points typed as x and y of each in turn (the six boxes in that order);
// false when a box is empty or holds no number, or a point lies outside the
// work area.
struct ThreePoints {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
};
bool ReadThreePointsInWorkArea(TEdit* x1, TEdit* y1, TEdit* x2, TEdit* y2, TEdit* x3, TEdit* y3, ThreePoints& p,
                               std::string& scratch);
// Hides the window and gives the main window back, in front (and focused).
void BackToMainWindow(TForm& window, bool focus);
// A wizard window's way back (Exit, or its command done): the main window is
// asked to take the focus back, then BackToMainWindow with the focus.
void BackFromWizardWindow(TForm& window);
// A wizard window closed by its title bar: the main window is enabled again
// and asked to take the focus back.
void WizardWindowClosed();
// Arms `command` for the mouse with every other command and step cleared and
// shows its first tip.
void ArmForMouse(byte CommandFields::*command, int tipSlot);
// The warning of an entry that is out of range or not a number.
void WarnInvalid(int textSlot, int captionSlot);
// Appends a new object, draws it and pushes an undo snapshot; a full table
// takes none and says so.
void AppendObject(const DrawingObject& o);

}  // namespace drawwindow
