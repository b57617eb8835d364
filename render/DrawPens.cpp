// The colour and width every object is drawn with, on the screen and on
// paper: tap colours and sizes, depth levels, edit and selection highlights.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/Nembrix1.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "render/WorkerThreads.h"
#include "settings/DesignAttributes.h"

DepthLevel DepthLevels[5];
double PrintShrink = 1.0;
int32_t PrinterPixelRatio = 1;

namespace {

// Colour of a point by its tap (ThreadType 0 to 18).
const TColor TapColours[19] = {clRed,    clNavy,  clMaroon, clBlack, clOlive, clFuchsia, clPurple,
                               clSilver, clWhite, clYellow, clTeal,  clGray,  clGreen,   clLime,
                               clSilver, clAqua,  clBlue,   clGray,  clBtnShadow};

// Size factor of a tap for the two standard drills: a factor f, or one of
// the two marks below.
constexpr double Plain = 0.0;   // the drill alone
constexpr double Fixed = -1.0;  // a constant 1.0 in place of the drill term
struct TapSize {
  double smallDrill, largeDrill;  // 0.3175 cm, 0.47625 cm
};
const TapSize TapSizes[19] = {
    {Plain, Plain}, {Plain, Fixed}, {1.25, Fixed},  {1.25, Fixed},  {1.375, Fixed}, {1.704, 1.136}, {1.625, 1.083},
    {2.125, 1.417}, {2.5, 1.667},   {3.0, 2.0},     {3.375, 2.25},  {Plain, Fixed}, {1.323, Fixed}, {1.575, 1.05},
    {2.142, 1.428}, {2.866, 1.911}, {2.71, 1.806},  {2.772, 1.845}, {3.244, 2.163}};

enum class Kind { Point, Line, Circle, Spline };

int32_t tapOf(const DrawingObject& o) { return o.ThreadType >= 0 && o.ThreadType <= 18 ? o.ThreadType : 0; }

bool isKind(const DrawingObject& o, Kind k) {
  switch (k) {
    case Kind::Point: return o.Type == ObjectType::Point;
    case Kind::Line: return o.Type == ObjectType::Line;
    case Kind::Circle: return o.Type == ObjectType::Circle;
    case Kind::Spline: return o.Type == ObjectType::Spline || o.Type == ObjectType::RotatedSpline;
  }
  return false;
}

// The drill term of an object's width in cm; false for a fixed tap.
bool drillTerm(const DrawingObject& o, Kind k, double& term) {
  term = o.DrillDiameter;
  if (k != Kind::Point) return true;
  const TapSize& t = TapSizes[tapOf(o)];
  double f = Plain;
  if (std::fabs(o.DrillDiameter - 0.3175) <= 0.01) f = t.smallDrill;
  else if (std::fabs(o.DrillDiameter - 0.47625) <= 0.01) f = t.largeDrill;
  if (f == Fixed) return false;
  if (f != Plain) term = o.DrillDiameter * f * 1.25;
  return true;
}

// Rounded half away from zero, and one less when even.
int32_t oddWidth(double v) {
  int32_t w = draw::R(v);
  return w % 2 == 0 ? w - 1 : w;
}

bool isThroughCut(const DrawingObject& o) { return o.Depth + 0.000001 >= CurrentDesignAttributes.MaterialThickness; }

int depthLevelOf(const DrawingObject& o) {
  for (int k = 0; k < 5; ++k)
    if (DepthLevels[k].used && o.Depth - DepthLevels[k].depth < 0.05) return k;
  return -1;
}

// Edit results and selections shown in their own colours, in this order,
// each overriding the one before (colours not mapped).
TColor highlight(int32_t i, Kind k, TColor colour) {
  const TForm_Nembrix& f = *Form_Nembrix;
  const DrawingObject& o = std::as_const(ObjectArray)[i];
  if (i == f.PropertiesObjectIndex && isKind(o, k) && !(f.PropertiesDrawMode && RoutNumbers[i] == f.tracecnt - 1))
    colour = clAqua;
  if (f.winchk == 0) {
    bool pending = (f.mirrorsegsel && i == f.RotateObjectIndex) ||
                   ((f.copysegsel || (f.mirrorsegsel && f.rotateseg)) && i == f.objnum - 1);
    bool broken = k != Kind::Point && f.breaksegsel && i == f.BreakObjectIndex;
    if (pending || broken) {
      bool navy = k == Kind::Point ? f.DuplicateOn : (f.DuplicateOn || f.breaksegsel);
      colour = navy ? clNavy : clGray;
    }
  }
  const bool selected = SelectedFlags[i] && f.winchk;
  const bool mirror = k == Kind::Spline ? (f.mirrorsegsel || f.rotateseg) : f.mirrorsegsel;
  if (mirror && selected) colour = f.DuplicateOn ? clNavy : clGray;
  if (f.copysegsel && selected) colour = f.DuplicateOn ? clNavy : clGray;
  if (f.mergesel && SelectedFlags[i]) colour = clGray;
  return colour;
}

void drawKind(DrawObjectClass& d, Kind k, bool printer, const DrawingObject& o) {
  if (!isKind(o, k)) return;
  switch (k) {
    case Kind::Point: printer ? d.PointToPrinter(o) : d.Point(o); break;
    case Kind::Line: printer ? d.LineToPrinter(o) : d.Line(o); break;
    case Kind::Circle: printer ? d.CircleToPrinter(o) : d.Circle(o); break;
    case Kind::Spline: printer ? d.SplineToPrinter(o) : d.Spline(o); break;
  }
}

void applyWidth(TCanvas& c, int32_t w) {
  if (w >= 1) c.Pen.Width = w;
}

Kind kindOf(const DrawingObject& o) {
  switch (o.Type) {
    case ObjectType::Point: return Kind::Point;
    case ObjectType::Circle: return Kind::Circle;
    case ObjectType::Spline:
    case ObjectType::RotatedSpline: return Kind::Spline;
    default: return Kind::Line;
  }
}

}  // namespace

draw::TraceWidths draw::ScreenTraceWidths(const DrawingObject& o) {
  return ScreenTraceWidths(o, Form_Nembrix->ZoomFactor);
}

draw::TraceWidths draw::ScreenTraceWidths(const DrawingObject& o, double zoom) {
  const TForm_Nembrix& f = *Form_Nembrix;
  double term = 0.0;
  const double base = drillTerm(o, kindOf(o), term)
                          ? term * (1.0 / 0.3175) * 6.3611730386 * f.CanvasTraceWidthCoefficient
                          : 1.0 * f.CanvasTraceWidthCoefficient;
  const int32_t w = oddWidth(base);
  return {w, zoom > 1.0 ? oddWidth(base * zoom) : w};
}

namespace {

void screenPen(DrawObjectClass& d, int32_t i, Kind k) {
  if (i < 0 || i >= Capacity) return;
  const TForm_Nembrix& f = *Form_Nembrix;
  TCanvas& c = draw::Target();
  const DrawingObject& o = std::as_const(ObjectArray)[i];
  const TColor red = draw::NormalRed();
  TColor colour = red;
  if (k == Kind::Point) colour = draw::Mapped(TapColours[tapOf(o)], 0);
  else if (k != Kind::Spline && o.Depth < -1.0) colour = draw::Mapped(clHighlight, 0);  // kept out of routing
  c.Pen.Style = TPenStyle::psSolid;
  colour = highlight(i, k, colour);

  const draw::TraceWidths widths = draw::ScreenTraceWidths(o);
  draw::SetDrawPenWidth(widths.unzoomed);
  const int32_t wz = widths.zoomed;

  if (InRoutFlags[i] && f.ShowRout) {
    applyWidth(c, wz);
    if (colour == red) {
      static const TColor levelColours[5] = {clInfoBk, clSilver, clGray, clWindowFrame, clMaroon};
      const int level = depthLevelOf(o);
      if (RoutNumbers[i] == 0) colour = draw::Mapped(isThroughCut(o) ? clGreen : clOlive, 0);
      else if (level >= 0) colour = draw::Mapped(levelColours[level], 0);
    }
  } else if (InRoutFlags[i]) {
    c.Pen.Width = 1;
    if (colour == red) colour = draw::Mapped(RoutNumbers[i] == 0 ? clGreen : clFuchsia, 0);
  } else {
    c.Pen.Width = 1;
  }
  c.Pen.Color = colour;
  drawKind(d, k, false, o);
  c.Pen.Width = 1;
  if (k == Kind::Point) c.Pen.Color = red;
}

void printerPen(DrawObjectClass& d, int32_t i, Kind k) {
  if (i < 0 || i >= Capacity) return;
  TForm_Nembrix& f = *Form_Nembrix;
  TCanvas& c = *Printer()->Canvas();
  const DrawingObject& o = std::as_const(ObjectArray)[i];
  TColor colour = k == Kind::Point ? TapColours[tapOf(o)] : clRed;
  c.Pen.Style = TPenStyle::psSolid;
  colour = highlight(i, k, colour);

  const double shrink = PrintShrink > 0.0 ? PrintShrink : 1.0;
  double term = 0.0;
  // A fixed tap stands for one base width: on paper the printer's own base
  // width, not a pen one centimetre wide.
  const int32_t w = drillTerm(o, k, term)
                        ? oddWidth(term * f.PixelsPerCm * f.PrintTraceWidthCoefficient / shrink)
                        : PrinterPixelRatio;
  f.DrawPenWidth = w;
  const int32_t wz = f.ZoomFactor > 1.0 ? oddWidth(w * f.ZoomFactor) : w;

  if (InRoutFlags[i] && f.ShowRout) {
    applyWidth(c, wz);
    if (colour == clRed) {
      if (RoutNumbers[i] == 0) colour = isThroughCut(o) ? clGreen : clOlive;
      else if (!isThroughCut(o)) colour = clMaroon;
    }
  } else {
    applyWidth(c, PrinterPixelRatio);
    if (InRoutFlags[i] && colour == clRed) colour = RoutNumbers[i] == 0 ? clGreen : clFuchsia;
  }
  static const TColor overrides[5] = {0, clBlack, clRed, clGreen, clBlue};
  if (f.PrintColor >= 1 && f.PrintColor <= 4) colour = overrides[f.PrintColor];
  c.Pen.Color = colour;
  drawKind(d, k, true, o);
  applyWidth(c, PrinterPixelRatio);
  if (k == Kind::Point) c.Pen.Color = clRed;
}

// The depths of the objects above -1,000,000, each once: the first of equal
// values (0 and -0) in table order. False when there are more than `most`.
bool depthsInUse(std::vector<double>& depths, size_t most) {
  // The depths first met in each range of the table, in order (on threads
  // for a large drawing), then those of the ranges in turn: a depth is kept
  // where it is first met in the table.
  auto firstMet = [most](std::vector<double>& met, int32_t from, int32_t to) {
    for (int32_t i = from; i < to; ++i) {
      const double depth = std::as_const(ObjectArray)[i].Depth;
      if (!(depth > -1000000.0) || std::find(met.begin(), met.end(), depth) != met.end()) continue;
      if (met.size() == most) return false;
      met.push_back(depth);
    }
    return true;
  };
  depths.clear();
  const int32_t n = std::min(Form_Nembrix->objnum, Capacity);
  if (draw::RangeCount(n) == 1) return firstMet(depths, 0, n);
  std::vector<std::vector<double>> met(size_t(draw::RangeCount(n)));
  std::vector<char> few(met.size(), 0);
  draw::InRanges(n, [&](int range, int32_t from, int32_t to) { few[size_t(range)] = firstMet(met[size_t(range)], from, to); });
  for (size_t r = 0; r < met.size(); ++r) {
    if (!few[r]) return false;
    for (double depth : met[r]) {
      if (std::find(depths.begin(), depths.end(), depth) != depths.end()) continue;
      if (depths.size() == most) return false;
      depths.push_back(depth);
    }
  }
  return true;
}

// Largest depth above -1,000,000 that passes the test, or nothing: the first
// in table order of equal ones. Taken from `depths` when given.
template <class Test>
bool deepest(Test test, double& found, const std::vector<double>* depths) {
  bool any = false;
  auto offer = [&](double depth) {
    if (depth > -1000000.0 && test(depth) && (!any || depth > found)) found = depth, any = true;
  };
  if (depths) {
    for (double depth : *depths) offer(depth);
    return any;
  }
  const int32_t n = Form_Nembrix->objnum;
  for (int32_t i = 0; i < n && i < Capacity; ++i) offer(std::as_const(ObjectArray)[i].Depth);
  return any;
}

}  // namespace

void DrawObjectClass::RebuildDepthLevels() {
  for (auto& level : DepthLevels) level = DepthLevel{0.4, 0};
  const double thickness = CurrentDesignAttributes.MaterialThickness;
  // One walk over the table for the five levels, unless the depths are many.
  std::vector<double> inUse;
  const std::vector<double>* depths = depthsInUse(inUse, 64) ? &inUse : nullptr;
  double d = 0.0;
  if (deepest([&](double x) { return !(x - 0.01 > thickness); }, d, depths) && d > -10.0)
    DepthLevels[4] = DepthLevel{d, 1};
  for (int k = 3; k >= 0; --k) {
    const double limit = DepthLevels[k + 1].depth - 0.1;
    if (deepest([&](double x) { return x < limit; }, d, depths) && d > -10.0) DepthLevels[k] = DepthLevel{d, 1};
    else DepthLevels[k] = DepthLevel{DepthLevels[k + 1].depth, 0};
  }
}

void DrawObjectClass::Pointfunc(int32_t index) { screenPen(*this, index, Kind::Point); }
void DrawObjectClass::Linefunc(int32_t index) { screenPen(*this, index, Kind::Line); }
void DrawObjectClass::Circlefunc(int32_t index) { screenPen(*this, index, Kind::Circle); }
void DrawObjectClass::Splinefunc(int32_t index) { screenPen(*this, index, Kind::Spline); }
void DrawObjectClass::PointToPrinterfunc(int32_t index) { printerPen(*this, index, Kind::Point); }
void DrawObjectClass::LineToPrinterfunc(int32_t index) { printerPen(*this, index, Kind::Line); }
void DrawObjectClass::CircleToPrinterfunc(int32_t index) { printerPen(*this, index, Kind::Circle); }
void DrawObjectClass::SplineToPrinterfunc(int32_t index) { printerPen(*this, index, Kind::Spline); }
