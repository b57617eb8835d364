// Every object of the drawing, once per call, on the screen (erase sweep,
// then passes from unrouted through shallow to deep routs, selected last) and
// on the printer.
#include <cstring>
#include <utility>

#include "app/Nembrix1.h"
#include "model/DrawObjectClass.h"
#include "model/DrawSupport.h"
#include "settings/DesignAttributes.h"

namespace {

using PerObject = void (DrawObjectClass::*)(int32_t);

// The per-object function of a record's type, or none.
PerObject screenFunctionOf(int32_t type) {
  switch (type) {
    case ObjectType::Point: return &DrawObjectClass::Pointfunc;
    case ObjectType::Line: return &DrawObjectClass::Linefunc;
    case ObjectType::Circle: return &DrawObjectClass::Circlefunc;
    case ObjectType::Spline:
    case ObjectType::RotatedSpline: return &DrawObjectClass::Splinefunc;
    default: return nullptr;
  }
}

PerObject printerFunctionOf(int32_t type) {
  switch (type) {
    case ObjectType::Point: return &DrawObjectClass::PointToPrinterfunc;
    case ObjectType::Line: return &DrawObjectClass::LineToPrinterfunc;
    case ObjectType::Circle: return &DrawObjectClass::CircleToPrinterfunc;
    case ObjectType::Spline:
    case ObjectType::RotatedSpline: return &DrawObjectClass::SplineToPrinterfunc;
    default: return nullptr;
  }
}

int32_t objectCount() {
  const int32_t n = Form_Nembrix->objnum;
  return n < 0 ? 0 : (n > Capacity ? Capacity : n);
}

// One pass: draws each pending object that meets the condition and clears
// its pending flag.
template <class Condition>
void pass(DrawObjectClass& d, uint8_t* pending, PerObject (*functionOf)(int32_t), Condition condition) {
  const int32_t n = objectCount();
  for (int32_t i = 0; i < n; ++i) {
    if (pending[i] != 1 || !condition(i)) continue;
    if (PerObject fn = functionOf(std::as_const(ObjectArray)[i].Type)) (d.*fn)(i);
    pending[i] = 0;
  }
}

bool throughCut(int32_t i) { return std::as_const(ObjectArray)[i].Depth + 0.000001 >= CurrentDesignAttributes.MaterialThickness; }

}  // namespace

void DrawObjectClass::AllObjects() {
  RebuildDepthLevels();
  const int32_t n = objectCount();
  // The erase sweep removes images at the previous view, which only differs
  // after a scroll.
  if (draw::ScrolledSinceLastMove()) {
    const DrawPass erasing(DrawPass::EraseOnly);
    for (int32_t i = 0; i < n; ++i) {
      Pointfunc(i);
      Linefunc(i);
      Circlefunc(i);
      Splinefunc(i);
    }
  }
  const DrawPass drawing(DrawPass::DrawOnly);
  std::memset(DrawPending, 1, sizeof DrawPending);

  pass(*this, DrawPending, screenFunctionOf, [](int32_t i) { return !InRoutFlags[i] && !SelectedFlags[i]; });
  for (int k = 0; k < 5; ++k) {
    if (!DepthLevels[k].used) continue;
    const double level = DepthLevels[k].depth;
    pass(*this, DrawPending, screenFunctionOf, [level](int32_t i) {
      return InRoutFlags[i] && std::as_const(ObjectArray)[i].Depth - level < 0.05 && !SelectedFlags[i];
    });
  }
  pass(*this, DrawPending, screenFunctionOf,
       [](int32_t i) { return InRoutFlags[i] && throughCut(i) && !SelectedFlags[i]; });
  // Routs that no depth level holds (at -10 cm or less) are drawn too, still
  // below the selected objects.
  pass(*this, DrawPending, screenFunctionOf, [](int32_t i) { return !SelectedFlags[i]; });
  pass(*this, DrawPending, screenFunctionOf, [](int32_t i) { return SelectedFlags[i] != 0; });
}

void DrawObjectClass::AllObjectsUnderOverlays(bool withArrows, bool withGrid, int32_t gridSpacing) {
  {
    const DrawPass erasing(DrawPass::EraseOnly);
    if (withArrows) DrawRoutingArrow(1);
    if (withGrid) Grid(gridSpacing, 1);
  }
  AllObjects();
  const DrawPass drawing(DrawPass::DrawOnly);
  if (withArrows) DrawRoutingArrow(1);
  if (withGrid) Grid(gridSpacing, 1);
}

void DrawObjectClass::AllObjectsToPrinter() {
  std::memset(PrintPending, 1, sizeof PrintPending);
  pass(*this, PrintPending, printerFunctionOf, [](int32_t i) { return !InRoutFlags[i] && !SelectedFlags[i]; });
  pass(*this, PrintPending, printerFunctionOf,
       [](int32_t i) { return InRoutFlags[i] && !throughCut(i) && !SelectedFlags[i]; });
  pass(*this, PrintPending, printerFunctionOf,
       [](int32_t i) { return InRoutFlags[i] && throughCut(i) && !SelectedFlags[i]; });
  pass(*this, PrintPending, printerFunctionOf, [](int32_t i) { return SelectedFlags[i] != 0; });
}
