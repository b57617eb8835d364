// The large work-area preset shared by the Machine menu and the configuration
// window's APPLY: 58.7 x 38.4 cm, or 23.125 x 15.125 inch under inches.
#include "app/Nembrix1.h"
#include "model/DrawSupport.h"
#include "model/NembrixAttributeClass.h"
#include "model/Trace.h"
#include "model/convcl.h"

namespace {
constexpr int SlotWorkCustom = 463;
}

void TForm_Nembrix::Work24x32func() {
  TRACE("TForm_Nembrix::Work24x32func");
  Work12x16->SetChecked(false);
  WorkCustom2->SetChecked(false);
  Work24x32->SetChecked(true);
  WorkCustom2->SetCaption(AttributeObject.MessageTable[SlotWorkCustom]);
  Converter.UnitsPerPixel = CmPerPixel * Converter.UnitsPerCm;
  Converter.PixelsPerUnit = Converter.CmPerUnit * PixelsPerCm;
  const bool metric = Converter.MetricUnits == 1;
  WorkWidth = metric ? 58.7 : 23.125;
  WorkHeight = metric ? 38.4 : 15.125;
  const double inCm = metric ? 1.0 : 2.54;
  WorkWidthPixels = draw::T(inCm * WorkWidth * PixelsPerCm * ZoomFactor);
  WorkHeightPixels = draw::T(inCm * WorkHeight * PixelsPerCm * ZoomFactor);
  RepaintGuard = 1;
  AttributeObject.UpdateFillExtArea();
  RepaintGuard = 0;
}
