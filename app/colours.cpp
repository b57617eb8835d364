// The colour mapping of screen drawing: the two colour settings change the
// normal red and the button face used as background; every other colour stays.
#include "app/Nembrix1.h"

namespace {
// Drawing colours by CanvasDrawingColor 1 to 5.
constexpr TColor kDrawingColours[5] = {clBlack, clRed, clGreen, clBlue, clWhite};
// Background colours by CanvasBackgroundColor 1 to 3.
constexpr TColor kBackgroundColours[3] = {clWhite, clBlack, clAppWorkSpace};
}  // namespace

TColor TForm_Nembrix::pencolorfunc(TForm_Nembrix* form, TColor colour, byte isBackground) {
  const TForm_Nembrix& f = form ? *form : *this;
  int32_t drawing = f.CanvasDrawingColor, background = f.CanvasBackgroundColor;
  if (drawing > 0 && isBackground == 0 && colour == clRed) return drawing <= 5 ? kDrawingColours[drawing - 1] : clRed;
  if (background > 0 && isBackground == 1 && colour == clBtnFace)
    return background <= 3 ? kBackgroundColours[background - 1] : clBtnFace;
  return colour;
}
