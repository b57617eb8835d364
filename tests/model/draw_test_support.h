// Fixture of the drawing tests: a cleared canvas the size of the client area,
// a metric scale of 20 pixels per cm, the plain view, and records built from
// window pixels.
#pragma once
#include <cstring>
#include <string>

#include "model/DrawObjectClass.h"
#include "model/core/convcl.h"
#include "settings/DesignAttributes.h"
#include "tests/support/harness.h"

namespace nembrix::testing {

class DrawFixture : public NembrixTest {
 public:
  void SetUp() override {
    NembrixTest::SetUp();
    TForm_Nembrix& f = Main();
    f.SetClientWidth(1024);
    f.SetClientHeight(700);
    f.StatusLinesVisible = 1;
    f.LayoutStatusAndPanels();
    Canvas().SetSize(f.ClientWidth(), f.ClientHeight());
    UsePlainMetricView();
    f.CanvasDrawingColor = f.CanvasBackgroundColor = 0;
    f.CanvasTraceWidthCoefficient = 1.0;
    f.ShowRout = 1;
    f.DrawPenWidth = 7;
    f.objnum = f.tracecnt = 0;
    f.PropertiesObjectIndex = -1;
    f.PropertiesDrawMode = 0;
    f.winchk = f.copysegsel = f.mirrorsegsel = f.rotateseg = f.breaksegsel = f.mergesel = 0;
    f.DuplicateOn = 1;
    CurrentDesignAttributes.MaterialThickness = 0.635;
    std::memset(InRoutFlags, 0, 64);
    std::memset(SelectedFlags, 0, 64);
    for (int i = 0; i < 64; ++i) RoutNumbers[i] = -1;
    DrawPassFlags = {1, 1};
    Clear();
  }
  void TearDown() override {
    Main().LayoutStatusAndPanels();
    NembrixTest::TearDown();
  }

  static TCanvas& Canvas() { return *Main().Canvas(); }
  static TColor Background() { return ColorToRGB(clBtnFace); }
  // The whole client area in the button face, as an empty window shows it.
  static void Clear() {
    Canvas().Brush.Color = clBtnFace;
    Canvas().FillRect(0, 0, Canvas().Width(), Canvas().Height());
  }
  static void Pen(TColor colour, int width = 1) {
    Canvas().Pen.Color = colour;
    Canvas().Pen.Width = width;
    Canvas().Pen.Style = TPenStyle::psSolid;
  }
  static TColor At(int x, int y) { return ColorToRGB(Canvas().Pixel(x, y)); }

  // Machine units of a window pixel at zoom 1 with no pan or scroll.
  static int32_t M(double pixels) { return RoundHalfAway(pixels * Converter.UnitsPerPixel); }
  static DrawingObject LineRec(double x1, double y1, double x2, double y2) {
    DrawingObject o = BlankRecord;
    o.Type = ObjectType::Line;
    o.X1 = M(x1), o.Y1 = M(y1), o.X2 = M(x2), o.Y2 = M(y2);
    return o;
  }
  // An arc about (cx, cy) from a to b degrees (clockwise on the screen).
  static DrawingObject ArcRec(double cx, double cy, double r, double a, double b) {
    DrawingObject o = BlankRecord;
    o.Type = ObjectType::Circle;
    o.X3 = M(cx), o.Y3 = M(cy), o.Radius = M(r);
    o.StartAngle = int32_t(a * 3600), o.EndAngle = int32_t(b * 3600);
    return o;
  }
  static DrawingObject PointRec(double x, double y) {
    DrawingObject o = BlankRecord;
    o.Type = ObjectType::Point;
    o.X1 = M(x), o.Y1 = M(y);
    return o;
  }
  static DrawingObject SplineRec(double x1, double y1, double x3, double y3, double x2, double y2) {
    DrawingObject o = BlankRecord;
    o.Type = ObjectType::Spline;
    o.X1 = M(x1), o.Y1 = M(y1), o.X3 = M(x3), o.Y3 = M(y3), o.X2 = M(x2), o.Y2 = M(y2);
    return o;
  }
  // Appends a record to the drawing; returns its index.
  static int32_t Add(const DrawingObject& o) {
    int32_t i = Main().objnum++;
    ObjectArray[i] = o;
    InRoutFlags[i] = 0;
    SelectedFlags[i] = 0;
    RoutNumbers[i] = -1;
    return i;
  }
  // Makes object i rout element r.
  static void Rout(int32_t i, int32_t r) {
    InRoutFlags[i] = 1;
    RoutNumbers[i] = r;
    RoutArray[r] = ObjectArray[i];
    if (Main().tracecnt <= r) Main().tracecnt = r + 1;
  }
  // Number of pixels of the colour in a run through (x, y), vertically.
  static int Thickness(int x, int y, TColor colour) {
    int n = 0;
    for (int yy = y - 40; yy <= y + 40; ++yy) n += At(x, yy) == ColorToRGB(colour);
    return n;
  }
};

}  // namespace nembrix::testing
