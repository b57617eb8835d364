// The green marks of the points a curve command has taken so far, drawn and
// wiped on the drawing area; the mouse-move update redraws them while they are
// set (an X of -1 parks a mark).
#pragma once
#include "app/Nembrix1.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "engine/snap_point.h"
#include "model/core/convcl.h"

namespace marks {

// Mark 1 or 2 at (bx, by) in base pixels, in green; the pen goes back to red.
inline void Set(TForm_Nembrix& f, int which, double bx, double by) {
  double& mx = which == 1 ? f.Marker1X : f.Marker2X;
  double& my = which == 1 ? f.Marker1Y : f.Marker2Y;
  mx = bx;
  my = by;
  TCanvas& c = *f.Canvas();
  c.Pen.Color = clGreen;
  DrawObject.Marking(mx, my);
  c.Pen.Color = draw::NormalRed();
}

// The mark of a machine point.
inline void SetAtMachine(TForm_Nembrix& f, int which, int32_t x, int32_t y) {
  Set(f, which, x * Converter.PixelsPerUnit, y * Converter.PixelsPerUnit);
}

// The free point of a click in machine units, with mark `which` (1 or 2; 0
// for none) drawn at it. Under grid snap the click position becomes the grid
// node for the rest of the click.
inline snap::Point TakeFreePoint(TForm_Nembrix& f, int32_t& X, int32_t& Y, int which) {
  double bx, by;
  snap::FreeBase(f, X, Y, bx, by);
  const snap::Point p{Converter.PixToMachDbl(bx), Converter.PixToMachDbl(by)};
  if (snap::GridInForce(f)) X = f.GridNodePixelX, Y = f.GridNodePixelY;
  if (which) Set(f, which, bx, by);
  return p;
}

// Wipes mark 1, or both marks, in the background colour and parks them.
inline void WipeFirst(TForm_Nembrix& f) {
  TCanvas& c = *f.Canvas();
  c.Pen.Color = draw::Background();
  DrawObject.Marking(f.Marker1X, f.Marker1Y);
  f.Marker1X = -1.0;
  c.Pen.Color = draw::NormalRed();
}
inline void WipeBoth(TForm_Nembrix& f) {
  TCanvas& c = *f.Canvas();
  c.Pen.Color = draw::Background();
  DrawObject.Marking(f.Marker1X, f.Marker1Y);
  DrawObject.Marking(f.Marker2X, f.Marker2Y);
  f.Marker1X = f.Marker2X = -1.0;
  c.Pen.Color = draw::NormalRed();
}

}  // namespace marks
