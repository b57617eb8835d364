// Edit > Rotate as a person does it: an object or a window picked, the angle
// typed in the Input Parameters box and the centre clicked, or the centre,
// the initial direction and the final direction clicked; Duplicate deciding
// whether the picked objects stay.
#include <cmath>
#include <string>

#include "model/ComputeClass.h"
#include "tests/engine/transform_fixture.h"

namespace nembrix::testing {
namespace {

using RotateTest = TransformTest;

// A quarter turn typed: (x, y) about the centre C goes to (Cx - (y - Cy),
// Cy + (x - Cx)), clockwise on the screen. A line and a full circle land
// exactly; an arc is built again through its turned points, its angles a
// quarter turn on (within 1/60 degree); a parabola becomes a rotated parabola of 324000 (90
// degrees in 1/3600) about its turned vertex. With Duplicate on the picked
// object stays and the result is appended; with it off a routed pick goes
// with its rout element.
TEST_F(RotateTest, TypedQuarterTurnAboutAClickedCentre) {
  struct Case {
    const char* what;
    int32_t type;
  };
  for (const Case& c : {Case{"line", ObjectType::Line}, Case{"circle", ObjectType::Circle},
                        Case{"arc", -1}, Case{"parabola", ObjectType::Spline}}) {
    for (const bool duplicate : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (duplicate ? ", copy" : ", move"));
      TForm_Nembrix& m = Main();
      m.varinitnewcadobjects();
      SetDuplicate(duplicate);
      AddLine(600, 500, 700, 520);
      int32_t picked = -1;
      int pickX = 0, pickY = 0;
      if (c.type == ObjectType::Line) picked = AddLine(300, 200, 400, 200), pickX = 350, pickY = 200;
      if (c.type == ObjectType::Circle) picked = Add(ObjectType::Circle, 300, 200, 340, 200), pickX = 340, pickY = 200;
      if (c.type == -1) picked = AddQuarterArc(300, 200, 50), pickX = 350, pickY = 200;
      if (c.type == ObjectType::Spline) picked = AddParabola(300, 250, 340, 200, 380, 250), pickX = 300, pickY = 250;
      Route(0);
      Route(picked);
      DrawObject.Undo();
      const DrawingObject original = ObjectArray[picked];

      RotateTyped(pickX, pickY, "90", 250, 150);
      const int32_t cx = Units(250), cy = Units(150);
      auto quarter = [&](int32_t& x, int32_t& y) {
        const int32_t u = x - cx, v = y - cy;
        x = cx - v, y = cy + u;
      };
      ASSERT_EQ(m.objnum, duplicate ? 3 : 2);
      EXPECT_EQ(m.tracecnt, duplicate ? 2 : 1);
      if (duplicate) {
        EXPECT_EQ(ObjectArray[picked], original);
      }
      const DrawingObject& r = ObjectArray[m.objnum - 1];
      EXPECT_EQ(InRoutFlags[m.objnum - 1], 0) << "the result is not routed";
      DrawingObject e = original;
      switch (c.type) {
        case ObjectType::Line:
          quarter(e.X1, e.Y1);
          quarter(e.X2, e.Y2);
          EXPECT_EQ(r, e);
          break;
        case ObjectType::Circle:
          quarter(e.X3, e.Y3);
          e.X1 = e.X2 = e.X3 + e.Radius, e.Y1 = e.Y2 = e.Y3;
          EXPECT_EQ(r, e);
          break;
        case -1:
          quarter(e.X3, e.Y3);
          EXPECT_EQ(r.Type, ObjectType::Circle);
          // The middle point is cut to whole units before it is turned, so
          // the arc through the three points is off by a few units.
          EXPECT_NEAR(r.X3, e.X3, 4);
          EXPECT_NEAR(r.Y3, e.Y3, 4);
          EXPECT_NEAR(r.Radius, e.Radius, 4);
          EXPECT_NEAR(r.StartAngle, 90 * 3600, 60);
          EXPECT_NEAR(r.EndAngle, 180 * 3600, 60);
          break;
        default: {
          ComputeObject.MinimumDistanceToSpline(original, 0, 0, 1);
          int32_t vx = m.CurvePointX, vy = m.CurvePointY;
          quarter(vx, vy);
          EXPECT_EQ(r.Type, ObjectType::RotatedSpline);
          EXPECT_EQ(r.Radius, 90 * 3600);
          EXPECT_NEAR(r.StartAngle, vx, 1);
          EXPECT_NEAR(r.EndAngle, vy, 1);
          EXPECT_EQ(r.X1, original.X1 - m.CurvePointX);
          EXPECT_EQ(r.Y2, original.Y2 - m.CurvePointY);
        }
      }
      EXPECT_EQ(r.DrillDiameter, original.DrillDiameter);
      EXPECT_EQ(ComputeObject.integritycheck(), 0);
      EXPECT_EQ(m.rotateseg, 1) << "Rotate stays armed for the next object";
      EXPECT_EQ(m.RedoRotate, 1);
    }
  }
}

// An arc turns as a whole, its centre, ends and angles each rounded once:
// four quarter turns bring it back to the unit, and it keeps its radius at
// every step. (Built again through three rounded points it drifted: r 8000
// came back r 8003 after one turn, and centred (34994, 39987) r 8011 instead
// of (35000, 40000) r 8000 after four.) A rotated parabola's pivot comes back
// as well, and so does the pivot a parabola gets at its first turn.
TEST_F(RotateTest, FourQuarterTurnsGiveTheShapeBack) {
  TForm_Nembrix& m = Main();
  struct Case {
    const char* what;
    int kind;
  };
  for (const Case& c : {Case{"arc", 0}, Case{"arc the long way round", 1}, Case{"rotated parabola", 2},
                        Case{"parabola", 3}}) {
    SCOPED_TRACE(c.what);
    m.varinitnewcadobjects();
    SetDuplicate(false);
    if (c.kind == 0) AddArcInUnits(35000, 40000, 8000, 30 * 3600, 100 * 3600);
    if (c.kind == 1) AddArcInUnits(35000, 40000, 8000, -170 * 3600, 120 * 3600);
    if (c.kind == 2) AddRotatedParabola(300, 200);
    if (c.kind == 3) AddParabola(250, 250, 300, 200, 350, 250);
    const DrawingObject original = ObjectArray[0];
    ComputeObject.MinimumDistanceToSpline(original, 0, 0, 1);
    const int32_t vertexX = m.CurvePointX, vertexY = m.CurvePointY;
    for (int turn = 1; turn <= 4; ++turn) {
      SCOPED_TRACE("turn " + std::to_string(turn));
      const DrawingObject& o = ObjectArray[0];
      // An arc is picked at its middle, a parabola at its vertex (the pivot
      // of a rotated one).
      std::pair<int, int> pick{300, 200};
      if (c.kind < 2) pick = ArcMiddlePixel(o);
      if (o.Type == ObjectType::RotatedSpline)
        pick = {int(std::lround(o.StartAngle * Converter.PixelsPerUnit)),
                int(std::lround(o.EndAngle * Converter.PixelsPerUnit))};
      if (c.kind < 2) {
        RotateTyped(pick.first, pick.second, "90", 170, 130);
      } else {
        RotateTyped(pick.first, pick.second, "90", 300, 230);
      }
      ASSERT_EQ(m.objnum, 1);
      if (c.kind < 2) {
        EXPECT_EQ(o.Radius, 8000);
        EXPECT_EQ(o.EndAngle - o.StartAngle, original.EndAngle - original.StartAngle);
      }
    }
    if (c.kind < 3) {
      EXPECT_EQ(ObjectArray[0], original);
    } else {
      EXPECT_EQ(ObjectArray[0].Type, ObjectType::RotatedSpline);
      EXPECT_EQ(ObjectArray[0].Radius, 0);
      EXPECT_EQ(ObjectArray[0].StartAngle, vertexX);
      EXPECT_EQ(ObjectArray[0].EndAngle, vertexY);
    }
  }
}

// By mouse: the centre, the initial direction (to the right) and the final
// direction (straight down) turn a window of a point and a line by 90 degrees;
// the copies follow the mouse in between and the result starts from fresh
// copies. One undo brings the drawing back.
TEST_F(RotateTest, ByWindowWithTheAngleClicked) {
  TForm_Nembrix& m = Main();
  m.InputRotationOn = 0;
  const int32_t point = Add(ObjectType::Point, 450, 300, 450, 300);
  const int32_t line = AddLine(420, 320, 480, 340);
  const int32_t outside = AddLine(700, 600, 800, 600);
  DrawObject.Undo();
  const Drawing before = Current();
  m.Window1->Click();
  m.Rotate1->Click();
  clickAt(410, 280);
  clickAt(490, 350);
  EXPECT_EQ(Tip(), "TIP : 'click to locate ORIGIN of ROTATION'");
  ASSERT_EQ(m.objnum, 5);
  clickAt(400, 300);
  clickAt(500, 300);
  EXPECT_EQ(Tip(), "TIP : 'click location to PASTE WINDOW'");
  moveTo(450, 380);
  moveTo(330, 360);
  clickAt(400, 400);
  EXPECT_EQ(Tip(), "TIP : 'click to place FIRST point of ROTATE WINDOW'");

  const int32_t cx = Units(400), cy = Units(300);
  auto quarter = [&](int32_t& x, int32_t& y) {
    const int32_t u = x - cx, v = y - cy;
    x = cx - v, y = cy + u;
  };
  ASSERT_EQ(m.objnum, 5);
  DrawingObject p = before.objects[point], l = before.objects[line];
  quarter(p.X1, p.Y1);
  p.X2 = p.X1, p.Y2 = p.Y1;
  quarter(l.X1, l.Y1);
  quarter(l.X2, l.Y2);
  EXPECT_EQ(ObjectArray[3], p);
  EXPECT_EQ(ObjectArray[4], l);
  EXPECT_EQ(ObjectArray[outside], before.objects[outside]);
  EXPECT_EQ(m.InputValue1, 90.0);
  EXPECT_EQ(LastEditFlags[3] + LastEditFlags[4], 2);

  m.Undo2->Click();
  EXPECT_EQ(Current(), before);
}

}  // namespace
}  // namespace nembrix::testing
