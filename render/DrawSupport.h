// Helpers shared by the drawing routines: rounding to pixels, the two views
// (current and previous), the visible limits of the drawing area and the pure
// geometry of line clipping and parabola fitting.
#pragma once
#include <cstdint>

#include "model/core/Records.h"
#include "vcl/graphics.h"

namespace draw {

// Values beyond +-2e9 are held there and NaN gives 0, so no coordinate
// conversion is ever undefined.
inline double Held(double v) {
  constexpr double kLimit = 2.0e9;
  v = v == v ? v : 0.0;
  v = v > kLimit ? kLimit : v;
  return v < -kLimit ? -kLimit : v;
}
// Rounds half away from zero, held as above. Inline and without branches: the
// arc walk calls it twice a vertex. A held value converts to an int32_t
// exactly, cut toward zero.
inline int32_t R(double v) {
  v = Held(v);
  const int32_t n = int32_t(v);
  const double f = v - double(n);
  return n + int32_t(f >= 0.5) - int32_t(f <= -0.5);
}
// Cuts the fraction off, with the same guards as R.
inline int32_t T(double v) { return int32_t(Held(v)); }

// out[k] = R(a + m * t[k]) - s for k < n, two at a time where the processor
// allows: the arc walk's vertices.
void RoundedOffsets(double a, double m, const double* t, int n, int32_t s, int32_t* out);
// The same for values a + m * t[k] in [-2e9, 2e9], which R does not hold,
// through the shorter rounding of the arc walk's vector runs, `lanes` (8, 4
// or 1) at a time, or fewer where the processor lacks them; returns the lanes
// taken.
int NearRoundedOffsets(double a, double m, const double* t, int n, int32_t s, int32_t* out, int lanes);

// A view of the drawing: zoom, pan (base pixels) and scroll offsets.
struct View {
  double zoom;
  double ox, oy;
  int32_t sx, sy;
  // Window position of a base-pixel value: R((b - origin) * zoom) - scroll.
  int32_t X(double bx) const { return R((bx - ox) * zoom) - sx; }
  int32_t Y(double by) const { return R((by - oy) * zoom) - sy; }
  // The unrounded position.
  double ExactX(double bx) const { return (bx - ox) * zoom - sx; }
  double ExactY(double by) const { return (by - oy) * zoom - sy; }
};

// A thread that draws part of the objects of a repaint: its own canvas, and
// its own copies of the pen fields the screen routines set and read, so no
// thread writes what another reads. Off such a thread the routines draw on
// the main window's canvas and use the window's fields.
struct DrawWorker {
  vcl::TCanvas* canvas = nullptr;
  int32_t drawPenWidth = 0, savedPenColor = 0;
  bool setSavedPenColor = false;
};
extern thread_local DrawWorker* CurrentWorker;
vcl::TCanvas& Target();
int32_t DrawPenWidth();
void SetDrawPenWidth(int32_t w);
int32_t SavedPenColor();
void SetSavedPenColor(int32_t colour);

View CurrentView();
View PreviousView();

// The odd pen widths, in pixels, of an object drawn routed on the screen: at
// zoom 1 and at the current zoom, or the one given (the same at zoom 1 and
// below).
struct TraceWidths {
  int32_t unzoomed, zoomed;
};
TraceWidths ScreenTraceWidths(const DrawingObject& o);
TraceWidths ScreenTraceWidths(const DrawingObject& o, double zoom);
// True when the scroll offsets changed since the last mouse move or repaint.
bool ScrolledSinceLastMove();

// Right and bottom limits of the visible drawing area, in client pixels.
struct Limits {
  int32_t right, bottom;
  bool Visible(int32_t x, int32_t y) const { return x >= -1 && x <= right - 1 && y <= bottom - 1; }
};
Limits VisibleLimits();

// The mapped colours: the normal drawing colour and the background colour.
vcl::TColor Mapped(vcl::TColor colour, uint8_t isBackground);
vcl::TColor NormalRed();
vcl::TColor Background();

// A line reduced to what can be seen: the six clipping steps and the
// rejection of lines wholly outside. Positions are the exact window ones.
struct ClippedLine {
  bool visible;
  int32_t x1, y1, x2, y2;
};
ClippedLine ClipLine(double a1, double b1, double a2, double b2, Limits lim);

// y = a x^2 + b x + c through three points; false (and nothing set) when the
// three x values do not give a solution.
struct Parabola {
  double a, b, c;
  double operator()(double x) const { return a * x * x + b * x + c; }
};
bool FitParabola(double x1, double y1, double x3, double y3, double x2, double y2, Parabola& out);

// A record in base pixels (through the converter); the angles unscaled.
struct BaseRecord {
  double X1, Y1, X2, Y2, X3, Y3, Radius, StartAngle, EndAngle;
};
BaseRecord ToBasePixels(const DrawingObject& o);
// The same worked out without the converter's shared record, so on any thread.
BaseRecord BasePixelsOf(const DrawingObject& o);

// The shapes as polylines on a canvas under a view. With limits, vertices that
// are not visible are skipped (screen); without, every vertex is drawn to
// (printer). The parabola is stepped across the x range of a window of the
// given size. Every end vertex drawn to gets its pixel set as well.
void ArcPolyline(vcl::TCanvas& c, const BaseRecord& b, const View& v, const Limits* lim);
void SplinePolyline(vcl::TCanvas& c, const DrawingObject& o, const BaseRecord& b, const View& v, const Limits* lim,
                    int32_t windowWidth, int32_t windowHeight);
// The cosine and sine of an angle in degrees as ArcPolyline works them out
// for its vertices: whole degrees from a table, others by the library.
void ArcCosSin(double degrees, double& c, double& s);
// Whether ArcPolyline takes the same vertices under view `now` as under
// `was`: false unless that is certain. Only views of the same scroll are
// compared.
bool SameArcVertices(const BaseRecord& b, const View& was, const View& now);

}  // namespace draw
