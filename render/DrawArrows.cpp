// The machining order on screen and paper: an arrow head at the end of every
// routed element, dash-dot-dot jump lines with heads between elements, and
// the green dash from the work area's origin to the first element.
#include <cmath>
#include <utility>

#include "app/Nembrix1.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "model/core/convcl.h"

namespace {

constexpr double kPi = 3.14159265359;

// A point in machine units; its equality compares both coordinates and tells whether a jump line
// is needed between two elements.
struct MachinePoint {
  int32_t x, y;
  bool operator==(const MachinePoint&) const = default;
};

// Machine units to centimetres or inches, so that the zero tests in directionOf measure a real
// length.
double unitScale() { return Converter.MetricUnits ? Converter.CmPerUnit : Converter.InchPerUnit; }

// Direction in degrees of a vector (y down), its quadrant from the vector and
// its angle from the slope q.
double directionOf(double dx, double dy, double q) {
  const double k = unitScale();
  // A component under 0.000001 cm or inch counts as zero, so an axis-parallel vector gets exactly
  // 90, -90, 0 or 180 without the slope q, which would be undefined for a vertical one.
  const bool dxZero = std::fabs(dx * k) < 0.000001, dyZero = std::fabs(dy * k) < 0.000001;
  if (dxZero) return dy > 0 ? 90.0 : -90.0;
  if (dyZero) return dx > 0 ? 0.0 : 180.0;
  // Atan gives -90 to 90 degrees and the signs of dx and dy pick the quadrant: for dx = -1, dy = 1
  // and q = -1, a is -45 and the result is 135; for dx = -1, dy = -1 and q = 1, a is 45 and the
  // result is -135.
  const double a = std::atan(q) * 180.0 / kPi;
  if (dx > 0 && dy > 0) return a;
  if (dx > 0) return -std::fabs(a);
  if (dy > 0) return a + 180.0;
  return a - 180.0;
}

// Only one turn is taken off or added, so a value beyond 720 in size stays outside the range;
// values from -360 to 360 pass unchanged.
double wrapped(double e) {
  if (e > 360.0) return e - 360.0;
  if (e < -360.0) return e + 360.0;
  return e;
}

// A rotated parabola's own-frame point turned about its pivot, machine units.
void rotatedPoint(const DrawingObject& o, double x, double y, double& rx, double& ry) {
  // Radius divided by 3600 gives the turn in degrees; the pivot is stored in StartAngle and
  // EndAngle, which are added after the turn.
  const double theta = o.Radius / 3600.0 * (kPi / 180.0);
  rx = std::cos(theta) * x - std::sin(theta) * y + o.StartAngle;
  ry = std::sin(theta) * x + std::cos(theta) * y + o.EndAngle;
}

// A rotated parabola's end points are turned and rounded with draw::R; every other record's stored
// point is taken as it is.
MachinePoint startOf(const DrawingObject& o) {
  if (o.Type != ObjectType::RotatedSpline) return {o.X1, o.Y1};
  double x, y;
  rotatedPoint(o, o.X1, o.Y1, x, y);
  return {draw::R(x), draw::R(y)};
}

MachinePoint endOf(const DrawingObject& o) {
  if (o.Type != ObjectType::RotatedSpline) return {o.X2, o.Y2};
  double x, y;
  rotatedPoint(o, o.X2, o.Y2, x, y);
  return {draw::R(x), draw::R(y)};
}

// Points get no arrow head.
bool hasDirection(int32_t type) {
  return type == ObjectType::Line || type == ObjectType::Circle || type == ObjectType::Spline ||
         type == ObjectType::RotatedSpline;
}

// Direction of travel at the end of a rout element.
double elementDirection(const DrawingObject& e) {
  switch (e.Type) {
    case ObjectType::Line: {
      const double dx = double(e.X2) - e.X1, dy = double(e.Y2) - e.Y1;
      return directionOf(dx, dy, dx != 0.0 ? dy / dx : 0.0);
    }
    case ObjectType::Circle:
      // The tangent at the end angle: an arc whose start is not after its end adds 90 degrees,
      // otherwise subtracts 90; an arc ending at 324000 (90 degrees) with a smaller start gives
      // 180.
      return wrapped(e.StartAngle <= e.EndAngle ? e.EndAngle / 3600.0 + 90.0 : e.EndAngle / 3600.0 - 90.0);
    default: {
      // Slope of the parabola at its end point X2, its quadrant taken from the vector from (X3,
      // Y3) to (X2, Y2); a rotated parabola adds its turn.
      const double q = 2.0 * e.CoefA * e.X2 + e.CoefB;
      const double d = directionOf(double(e.X2) - e.X3, double(e.Y2) - e.Y3, q);
      return e.Type == ObjectType::RotatedSpline ? wrapped(d + e.Radius / 3600.0) : d;
    }
  }
}

// What differs between the screen and the printer.
struct ArrowDevice {
  TCanvas& canvas;
  bool colouring;
  bool printer;
  void colour(TColor c) {
    if (!colouring) return;
    if (!printer) {
      canvas.Pen.Color = draw::Mapped(c, 0);
      return;
    }
    // Entry 0 is never read: PrintColor 1 to 4 forces black, red, green or blue, any other value
    // keeps the colour asked for.
    static const TColor overrides[5] = {0, clBlack, clRed, clGreen, clBlue};
    const int32_t p = Form_Nembrix->PrintColor;
    canvas.Pen.Color = p >= 1 && p <= 4 ? overrides[p] : c;
  }
  void arrow(const DrawingObject& r, double e, double x, double y) {
    printer ? DrawObject.ArrowToPrinter(r, e, x, y) : DrawObject.Arrow(r, e, x, y);
  }
  void dash(MachinePoint a, MachinePoint b) {
    printer ? DrawObject.DashToPrinter(a.x, a.y, b.x, b.y) : DrawObject.Dash(a.x, a.y, b.x, b.y);
  }
};

void dashed(ArrowDevice& d, TColor colour, MachinePoint a, MachinePoint b) {
  // The style is set back to solid afterwards so that the arrow heads and later drawing are not
  // dashed.
  d.canvas.Pen.Style = TPenStyle::psDashDotDot;
  d.colour(colour);
  d.dash(a, b);
  d.canvas.Pen.Style = TPenStyle::psSolid;
}

void routingArrows(ArrowDevice d) {
  const TForm_Nembrix& f = *Form_Nembrix;
  const int32_t n = f.objnum < Capacity ? f.objnum : Capacity;
  for (int32_t i = 0; i < n; ++i) {
    if (!InRoutFlags[i]) continue;
    // The object's place in the rout order; RoutArray holds the elements by that place.
    const int32_t r = RoutNumbers[i];
    if (r < 0 || r >= Capacity || r >= f.tracecnt) continue;  // a broken link draws nothing
    const DrawingObject& e = std::as_const(RoutArray)[r];
    // With FirstRoutLocation 3 the first element gets a green dash from the work area's origin (0,
    // 0).
    if (r == 0 && f.FirstRoutLocation == 3) dashed(d, clGreen, MachinePoint{0, 0}, startOf(e));
    if (r > 0) {
      const MachinePoint p = endOf(std::as_const(RoutArray)[r - 1]), s = startOf(e);
      if (!(s == p)) {
        dashed(d, clBlack, p, s);
        const double dx = double(s.x) - p.x, dy = double(s.y) - p.y;
        const double b = directionOf(dx, dy, dx != 0.0 ? dy / dx : 0.0);
        d.colour(clBlack);
        // A blank record typed as rotated parabola makes tipOf put the tip at the given start
        // point instead of a record's end point.
        DrawingObject jump = BlankRecord;
        jump.Type = ObjectType::RotatedSpline;
        d.arrow(jump, b, s.x, s.y);
      }
    }
    // The type tested is the object's own, in ObjectArray; the jump above is drawn even when no
    // arrow follows.
    if (!hasDirection(std::as_const(ObjectArray)[i].Type)) continue;
    d.colour(r == 0 ? clGreen : clBlack);
    double tx = 0.0, ty = 0.0;
    // Only a rotated parabola needs its tip computed here; for other types tipOf ignores tx and
    // ty.
    if (e.Type == ObjectType::RotatedSpline) rotatedPoint(e, e.X2, e.Y2, tx, ty);
    d.arrow(e, elementDirection(e), tx, ty);
  }
}

// One arrow head: tip and two barbs of length L pointing back at +-22.5 degrees.
void headAt(TCanvas& c, double tipX, double tipY, const draw::View& v, double e, double L) {
  // Exact window pixels before the scroll, which is taken off only after rounding so the barbs
  // start from the unrounded tip.
  const double J = (tipX - v.ox) * v.zoom, N = (tipY - v.oy) * v.zoom;
  const int32_t x = draw::R(J) - v.sx, y = draw::R(N) - v.sy;
  // 180 minus 22.5 on each side, so both barbs point back along the direction of travel.
  for (double side : {-157.5, 157.5}) {
    const double a = (e + side) * kPi / 180.0;
    const int32_t bx = draw::R(J + L * std::cos(a)) - v.sx, by = draw::R(N + L * std::sin(a)) - v.sy;
    c.MoveTo(x, y);
    c.LineTo(bx, by);
    // LineTo leaves its last pixel unpainted, so the barb's end is set by hand.
    c.SetPixel(bx, by, c.Pen.Color);
  }
}

void tipOf(const DrawingObject& record, double x, double y, double& tx, double& ty) {
  const draw::BaseRecord b = draw::ToBasePixels(record);
  const bool given = record.Type == ObjectType::RotatedSpline;
  tx = given ? x * Converter.PixelsPerUnit : b.X2;
  ty = given ? y * Converter.PixelsPerUnit : b.Y2;
}

void lineAt(TCanvas& c, double x1, double y1, double x2, double y2, const draw::View& v) {
  c.MoveTo(v.X(x1), v.Y(y1));
  c.LineTo(v.X(x2), v.Y(y2));
  c.SetPixel(v.X(x2), v.Y(y2), c.Pen.Color);
}

// Erase at the previous view after a scroll, then draw at the current view.
template <class DrawAt>
void screenPasses(TCanvas& c, DrawAt drawAt) {
  // The erase pass draws in the background colour; the pen colour is put back before the draw
  // pass.
  const TColor noted = c.Pen.Color;
  // Only after a scroll since the last move does the old picture sit elsewhere and need erasing at
  // the previous view.
  if (DrawPassFlags.Erase == 1 && draw::ScrolledSinceLastMove()) {
    c.Pen.Color = draw::Background();
    drawAt(draw::PreviousView());
    c.Pen.Color = noted;
  }
  if (DrawPassFlags.Draw == 1) drawAt(draw::CurrentView());
}

}  // namespace

void DrawObjectClass::DrawRoutingArrow(uint8_t colouring) {
  routingArrows(ArrowDevice{*Form_Nembrix->Canvas(), colouring != 0, false});
}

void DrawObjectClass::DrawRoutingArrow() { routingArrows(ArrowDevice{*Printer()->Canvas(), true, true}); }

void DrawObjectClass::Arrow(DrawingObject record, double direction, double x, double y) {
  TCanvas& c = *Form_Nembrix->Canvas();
  double tx, ty;
  tipOf(record, x, y, tx, ty);
  const double L = Form_Nembrix->ArrowLength;
  screenPasses(c, [&](const draw::View& v) { headAt(c, tx, ty, v, direction, L); });
}

void DrawObjectClass::Dash(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  TCanvas& c = *Form_Nembrix->Canvas();
  const double p = Converter.PixelsPerUnit;
  screenPasses(c, [&](const draw::View& v) { lineAt(c, x1 * p, y1 * p, x2 * p, y2 * p, v); });
}

void DrawObjectClass::ArrowToPrinter(DrawingObject record, double direction, double x, double y) {
  double tx, ty;
  tipOf(record, x, y, tx, ty);
  // On paper the head is five times the screen length, with no erase pass.
  headAt(*Printer()->Canvas(), tx, ty, draw::CurrentView(), direction, 5.0 * Form_Nembrix->ArrowLength);
}

void DrawObjectClass::DashToPrinter(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const double p = Converter.PixelsPerUnit;
  lineAt(*Printer()->Canvas(), x1 * p, y1 * p, x2 * p, y2 * p, draw::CurrentView());
}
