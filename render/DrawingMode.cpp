// Leaving drawing mode and resetting the screen pen.
#include "app/Nembrix1.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"

// Zeroes both settings on the form when drawing mode is left.
void DrawObjectClass::NotInDrawingMode() {
  Form_Nembrix->oriset = 0;
  Form_Nembrix->winoriset = 0;
}

void NembrixAttributeClass::PenStyleForDrawing() {
  TCanvas* c = Form_Nembrix->Canvas();
  // pmCopy sets pixels to the pen colour outright instead of mixing it with what is already drawn.
  c->Pen.Mode = TPenMode::pmCopy;
  c->Pen.Color = Form_Nembrix->pencolorfunc(Form_Nembrix, clRed, 0);
  c->Pen.Width = 1;
  c->Pen.Style = TPenStyle::psSolid;
}
