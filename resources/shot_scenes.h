// The drawing the pictures of the help pages and the manual show, and what is
// done to it before each picture, as a person does it with menus and clicks.
// The picture program takes its pictures from these; the tests run them on
// their own main window and check that each picture shows what its caption
// says. Positions are pixels of the drawing area at the start view.
#pragma once
#include <QRect>

class TForm_Nembrix;

namespace shots {

// A name plate: a frame with rounded corners and four mounting holes.
struct Plate {
  int left, top, right, bottom;
  int corner;      // radius of the rounded corners
  int holeInset;   // from the frame's sides to the holes' centres
  int holeRadius;
};
inline constexpr Plate kPlate{40, 40, 600, 360, 30, 40, 12};
inline constexpr int kPlateObjects = 12;  // four lines, four corners, four holes

// The one click of the text tool: the lower-left corner of "NEMBRIX" goes
// there, which centres the line on the plate.
inline constexpr int kTextX = 122, kTextY = 234;
inline constexpr double kTextScale = 250;

// The widest picture, in pixels: the width of the manual's text, in which a
// picture no wider is printed at its own size, its text as on the screen.
inline constexpr int kPrintedWidth = 640;

// The part of the drawing area the pictures of the drawing show: the plate
// with a margin, from the work area's corner.
inline constexpr QRect kDrawingShown{0, 0, 640, 400};

// Draws the plate and writes "NEMBRIX" on it with Wizard > Text and one click.
void DrawNamePlate(TForm_Nembrix& m);
// Machine > Rout Automatically from a click on the frame's top side, with the
// rout arrows shown.
void RoutPlate(TForm_Nembrix& m);
// Edit > Automatic Contour Offseting by clicks, Select > Segment: every side
// and corner of the frame clicked on its outer side, then every hole inside,
// so the part is cut to size and the holes are not cut too large.
void OffsetPlate(TForm_Nembrix& m);

// One timer tick or more, then the events waiting.
void Tick(TForm_Nembrix& m, int count = 2);
// A left click in the drawing area, after moving there.
void ClickAt(TForm_Nembrix& m, int x, int y);

}  // namespace shots
