// Fixture of the geometry tests: an empty drawing at the plain metric view,
// no command armed, and records built directly in machine units.
#pragma once
#include <cmath>
#include <cstring>

#include "model/ComputeClass.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/convcl.h"
#include "model/core/geometry_distance.h"
#include "tests/support/harness.h"

namespace nembrix::testing {

class GeometryTest : public NembrixTest {
 public:
  void SetUp() override {
    NembrixTest::SetUp();
    TForm_Nembrix& f = Main();
    UsePlainMetricView();
    f.routprof = f.routprofsemiauto = f.winchk = 0;
    f.MergePreviewActive = f.CopyPreviewActive = f.RotatePreviewActive = 0;
    f.NearestSearchFlag = 0;
    f.NearestObjectIndex = f.EraseObjectIndex = 0;
    ObjectArray.Clear();
    RoutArray.Clear();
    f.objnum = f.tracecnt = 0;
    std::memset(InRoutFlags, 0, 64);
    std::memset(SelectedFlags, 0, 64);
    ArcFailed = SpineFailed = RoutSpineFailed = 0;
    FocusReturnRequest = 0;
  }
  static DrawingObject LineRec(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    DrawingObject o = BlankRecord;
    o.Type = ObjectType::Line;
    o.X1 = x1, o.Y1 = y1, o.X2 = x2, o.Y2 = y2;
    return o;
  }
  // An arc about (cx, cy) from a to b degrees, its end points on the circle.
  static DrawingObject ArcRec(int32_t cx, int32_t cy, int32_t r, double a, double b) {
    DrawingObject o = BlankRecord;
    o.Type = ObjectType::Circle;
    o.X3 = cx, o.Y3 = cy, o.Radius = r;
    o.StartAngle = RoundHalfAway(a * 3600), o.EndAngle = RoundHalfAway(b * 3600);
    o.X1 = RoundHalfAway(cx + r * std::cos(a * M_PI / 180)), o.Y1 = RoundHalfAway(cy + r * std::sin(a * M_PI / 180));
    o.X2 = RoundHalfAway(cx + r * std::cos(b * M_PI / 180)), o.Y2 = RoundHalfAway(cy + r * std::sin(b * M_PI / 180));
    return o;
  }
  static DrawingObject PointRec(int32_t x, int32_t y) {
    DrawingObject o = BlankRecord;
    o.Type = ObjectType::Point;
    o.X1 = o.X2 = x, o.Y1 = o.Y2 = y;
    return o;
  }
  // y = a x² + b x + c from x1 to x2, its middle point at x3.
  static DrawingObject ParabolaRec(double a, double b, double c, int32_t x1, int32_t x3, int32_t x2) {
    DrawingObject o = BlankRecord;
    o.Type = ObjectType::Spline;
    auto f = [&](double x) { return RoundHalfAway(a * x * x + b * x + c); };
    o.X1 = x1, o.Y1 = f(x1), o.X3 = x3, o.Y3 = f(x3), o.X2 = x2, o.Y2 = f(x2);
    o.CoefA = a, o.CoefB = b, o.CoefC = c;
    return o;
  }
  // The same in a rotated frame about (px, py).
  static DrawingObject RotatedRec(double a, double b, double c, int32_t x1, int32_t x3, int32_t x2, double degrees,
                                  int32_t px, int32_t py) {
    DrawingObject o = ParabolaRec(a, b, c, x1, x3, x2);
    o.Type = ObjectType::RotatedSpline;
    o.Radius = RoundHalfAway(degrees * 3600);
    o.StartAngle = px, o.EndAngle = py;
    return o;
  }
  static void Add(const DrawingObject& o) { ObjectArray[Main().objnum++] = o; }
};

}  // namespace nembrix::testing
