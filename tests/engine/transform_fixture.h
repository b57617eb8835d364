// Fixture of the transform tests (rotate, mirror, scale, protrusion, redo):
// a work area of 1000 x 700 pixels, Duplicate and Input Rotation put back on
// after each test, and builders of arcs and parabolas by window pixels.
#pragma once
#include <cmath>
#include <string>

#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {

class TransformTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Main().Canvas()->SetSize(1000, 700, draw::Background());
  }
  void TearDown() override {
    SetDuplicate(true);
    Main().InputRotationOn = 1;
    EngineTest::TearDown();
  }
  static void SetDuplicate(bool on) {
    if (bool(Main().DuplicateOn) != on) Main().Duplicate1->Click();
  }
  // An arc of `radius` pixels about a centre from 0 to `degrees` (clockwise
  // on the screen).
  static int32_t AddArc(int cx, int cy, int radius, int degrees) {
    const int32_t i = Add(ObjectType::Circle, cx, cy, cx + radius, cy);
    DrawingObject& o = ObjectArray[i];
    o.EndAngle = degrees * 3600;
    const double a = degrees * 3.14159265359 / 180.0;
    o.X2 = RoundHalfAway(o.X3 + o.Radius * std::cos(a)), o.Y2 = RoundHalfAway(o.Y3 + o.Radius * std::sin(a));
    return i;
  }
  static int32_t AddQuarterArc(int cx, int cy, int radius) { return AddArc(cx, cy, radius, 90); }
  // An arc in machine units, its ends the rounded points at its angles
  // (1/3600 degree).
  static int32_t AddArcInUnits(int32_t cx, int32_t cy, int32_t radius, int32_t start, int32_t end) {
    constexpr double k = 3.14159265359 / 180.0 / 3600.0;
    DrawingObject o = BlankRecord;
    o.Type = ObjectType::Circle;
    o.X3 = cx, o.Y3 = cy, o.Radius = radius, o.StartAngle = start, o.EndAngle = end;
    o.X1 = RoundHalfAway(cx + radius * std::cos(start * k)), o.Y1 = RoundHalfAway(cy + radius * std::sin(start * k));
    o.X2 = RoundHalfAway(cx + radius * std::cos(end * k)), o.Y2 = RoundHalfAway(cy + radius * std::sin(end * k));
    ObjectArray[Main().objnum] = o;
    return Main().objnum++;
  }
  // The window pixel of the middle of an arc, where a click picks it.
  static std::pair<int, int> ArcMiddlePixel(const DrawingObject& o) {
    const double m = (o.StartAngle + o.EndAngle) / 2.0 / 3600.0 * 3.14159265359 / 180.0;
    return {int(std::lround((o.X3 + o.Radius * std::cos(m)) * Converter.PixelsPerUnit)),
            int(std::lround((o.Y3 + o.Radius * std::sin(m)) * Converter.PixelsPerUnit))};
  }
  static int32_t AddParabola(int x1, int y1, int xm, int ym, int x2, int y2) {
    DrawObject.SpineUsing3Points(Units(x1), Units(y1), Units(xm), Units(ym), Units(x2), Units(y2), 1, 0);
    return Main().objnum - 1;
  }
  // A rotated parabola of 30 degrees pivoted at its vertex, at the pixel.
  static int32_t AddRotatedParabola(int px, int py) {
    DrawObject.SpineUsing3Points(-Units(40), Units(20), 0, 0, Units(40), Units(20), 1, 0);
    DrawingObject& o = ObjectArray[Main().objnum - 1];
    o.Type = ObjectType::RotatedSpline;
    o.Radius = 30 * 3600;
    o.StartAngle = Units(px), o.EndAngle = Units(py);
    return Main().objnum - 1;
  }
  enum Kind { kPoint, kLine, kCircle, kArc, kParabola, kRotated };
  // One object of each kind around (300, 200): a tapped point, a kept-out
  // line, a full circle, an arc from 0 to 60 degrees and both parabolas;
  // returns the pixel that picks it.
  static std::pair<int, int> AddKind(Kind kind) {
    switch (kind) {
      case kPoint: ObjectArray[Add(ObjectType::Point, 300, 200, 300, 200)].ThreadType = 2; return {300, 200};
      case kLine: ObjectArray[AddLine(250, 200, 350, 200)].Depth = -1.0; return {300, 200};
      case kCircle: Add(ObjectType::Circle, 300, 200, 340, 200); return {340, 200};
      case kArc: AddArc(300, 200, 50, 60); return {350, 200};
      case kParabola: AddParabola(250, 250, 300, 200, 350, 250); return {250, 250};
      case kRotated: AddRotatedParabola(300, 200); return {300, 200};
    }
    return {0, 0};
  }
  // Picks by object, types the angle and clicks the centre.
  static void RotateTyped(int pickX, int pickY, const std::string& angle, int centreX, int centreY) {
    TForm_Nembrix& m = Main();
    m.InputRotationOn = 1;
    m.Segment1->Click();
    m.Rotate1->Click();
    clickAt(pickX, pickY);
    EXPECT_EQ(Tip(),
              "TIP : 'Enter rotation angle in degrees in Input Parameter Box [Clockwise +] [Counter Clockwise -]'");
    EXPECT_EQ(Form_InputParameter->Label1->Caption(), "Angle(deg):");
    Form_InputParameter->Edit_X1->SetText(angle);
    Form_InputParameter->Butn_Continue->Click();
    EXPECT_EQ(Tip(), "TIP : 'click to locate ORIGIN of ROTATION'");
    clickAt(centreX, centreY);
    EXPECT_EQ(Tip(), "TIP : 'click on OBJECT to ROTATE'");
  }
  static void TypeFactor(const std::string& factor) {
    Form_InputParameter->Edit_X1->SetText(factor);
    Form_InputParameter->Butn_Continue->Click();
  }
  static void ArmScale(bool byWindow, const std::string& factor) {
    (byWindow ? Main().Window1 : Main().Segment1)->Click();
    Main().Scale1->Click();
    TypeFactor(factor);
  }
  // Arms Protrusion with the factor and clicks the focus.
  static void ArmProtrusion(bool byWindow, const std::string& factor, int focusX, int focusY) {
    (byWindow ? Main().Window1 : Main().Segment1)->Click();
    Ui().ExpectMessageBox(IDOK, "Note : Protrusion can be performed");
    Main().Protrusion1->Click();
    TypeFactor(factor);
    EXPECT_EQ(Tip(), "TIP : 'click to locate FOCUS of PROTRUSION'");
    clickAt(focusX, focusY);
    EXPECT_EQ(Tip(), byWindow ? "TIP : 'click to place FIRST point of PROTRUDE WINDOW'"
                              : "TIP : 'click on first OBJECT to PROTRUDE'");
  }
  // Everything a refused command must leave as it was: the drawing with its
  // rout links and the place in the undo ring.
  struct Untouched {
    Drawing drawing;
    int32_t undoSlot, undoLevels;
    bool operator==(const Untouched&) const = default;
  };
  static Untouched Snapshot() { return {Current(), Main().UndoSlot, Main().UndoLevels}; }
};

// The kinds AddKind builds, by name.
struct KindCase {
  const char* what;
  int kind;
};
inline const KindCase kKinds[] = {{"point", 0}, {"kept-out line", 1}, {"full circle", 2},
                           {"arc", 3},   {"parabola", 4},      {"rotated parabola", 5}};

}  // namespace nembrix::testing
