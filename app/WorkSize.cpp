// A newly entered work-area size: kept in the user unit, turned into pixels
// at the current zoom (truncated), then the work area is repainted.
#include "app/Nembrix1.h"
#include "model/ComputeClass.h"
#include "render/DrawSupport.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/convcl.h"

void ComputeClass::worksize() {
  TForm_Nembrix& f = *Form_Nembrix;
  f.WorkWidth = f.InputValue2;
  f.WorkHeight = f.InputWorkHeight;
  const double inCm = Converter.MetricUnits ? 1.0 : 2.54;
  f.WorkWidthPixels = draw::T(inCm * f.WorkWidth * f.PixelsPerCm * f.ZoomFactor);
  f.WorkHeightPixels = draw::T(inCm * f.WorkHeight * f.PixelsPerCm * f.ZoomFactor);
  f.fullRepaint();
}
