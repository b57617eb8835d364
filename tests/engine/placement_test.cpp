// Merge placement and the rotate preview as a person sees them: the merged
// objects and their rout elements (parabolas among them) follow the mouse and
// land at the clicked offset, wiped without a mark at their rout width; the
// working copies of a rotation turn about the centre as the cursor goes round.
#include <QImage>
#include <cmath>
#include <string>
#include <vector>

#include "engine/placement.h"
#include "model/ComputeClass.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "tests/engine/engine_fixture.h"
#include "texts/MessageSlots.h"

namespace nembrix::testing {
namespace {

class PlacementTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Main().Canvas()->SetSize(1000, 700, draw::Background());
  }
  void TearDown() override {
    Main().ShowRoutArrow = 0;
    EngineTest::TearDown();
  }
  // A parabola through three window pixels, start to end left to right.
  static int32_t AddParabola(int x1, int y1, int xm, int ym, int x2, int y2) {
    TForm_Nembrix& f = Main();
    DrawObject.SpineUsing3Points(Units(x1), Units(y1), Units(xm), Units(ym), Units(x2), Units(y2), 1, 0);
    EXPECT_EQ(SpineFailed, 0);
    return f.objnum - 1;
  }
  static DrawingObject Shifted(DrawingObject o, int32_t dx, int32_t dy) {
    o.X1 += dx, o.X2 += dx, o.Y1 += dy, o.Y2 += dy;
    if (o.Type == ObjectType::Circle || o.Type == ObjectType::Spline) o.X3 += dx, o.Y3 += dy;
    return o;
  }
  // A parabola is rebuilt: its points move, its coefficients follow.
  static void ExpectSamePlace(const DrawingObject& actual, const DrawingObject& expected) {
    if (expected.Type != ObjectType::Spline) {
      EXPECT_EQ(actual, expected);
      return;
    }
    EXPECT_EQ(actual.Type, expected.Type);
    EXPECT_EQ(std::vector<int32_t>({actual.X1, actual.Y1, actual.X3, actual.Y3, actual.X2, actual.Y2}),
              std::vector<int32_t>({expected.X1, expected.Y1, expected.X3, expected.Y3, expected.X2, expected.Y2}));
    EXPECT_EQ(actual.DrillDiameter, expected.DrillDiameter);
    EXPECT_EQ(actual.Depth, expected.Depth);
  }
  static bool SameAsFullRepaint() {
    const QImage shown = Main().Canvas()->Image().copy();
    Main().fullRepaint();
    return Main().Canvas()->Image() == shown;
  }
};

// A merged part of a line and a parabola, both routed, is placed by a base
// and a target click, whether the merge put its rout elements behind the rout
// (insert index -1) or in front of it (insert index 2). The drawing's own line
// and element stay; the links between objects and elements are unchanged.
// While it follows the mouse, every step leaves the picture a full repaint
// would draw, routed widths and routing arrows included.
TEST_F(PlacementTest, MergedObjectsAndRoutElementsFollowTheMouseAndLand) {
  for (const bool inFront : {false, true}) {
    SCOPED_TRACE(inFront ? "elements in front" : "elements behind");
    TForm_Nembrix& m = Main();
    m.varinitnewcadobjects();
    m.ShowRoutArrow = 1;
    const int32_t own = AddLine(500, 400, 600, 450);
    const int32_t line = AddLine(100, 100, 200, 100);
    const int32_t parabola = AddParabola(120, 200, 160, 150, 200, 200);
    if (inFront) {
      Route(line);
      Route(parabola);
      Route(own);
      m.MergeRoutInsertIndex = 2;
    } else {
      Route(own);
      Route(line);
      Route(parabola);
      m.MergeRoutInsertIndex = -1;
      m.RoutCountBeforeMerge = 1;
    }
    SelectedFlags[line] = SelectedFlags[parabola] = 1;
    m.mergesel = m.copyseg = m.drawline = m.oriset = 1;
    DrawObject.Undo();
    m.fullRepaint();
    const Drawing before = Current();

    clickAt(50, 50);
    EXPECT_EQ(Tip(), Slot(TipMergeTargetPoint));
    for (const auto& [x, y] : {std::pair{90, 80}, std::pair{300, 260}, std::pair{260, 330}}) {
      moveTo(x, y);
      ExpectSamePlace(ObjectArray[line], Shifted(before.objects[line], Units(x) - Units(50), Units(y) - Units(50)));
      EXPECT_TRUE(SameAsFullRepaint()) << "after the move to " << x << "," << y;
    }
    clickAt(350, 150);

    const int32_t dx = Units(350) - Units(50), dy = Units(150) - Units(50);
    ASSERT_EQ(m.objnum, 3);
    ASSERT_EQ(m.tracecnt, 3);
    EXPECT_EQ(ObjectArray[own], before.objects[own]);
    ExpectSamePlace(ObjectArray[line], Shifted(before.objects[line], dx, dy));
    ExpectSamePlace(ObjectArray[parabola], Shifted(before.objects[parabola], dx, dy));
    for (int32_t i : {line, parabola, own}) {
      const DrawingObject& element = before.routs[RoutNumbers[i]];
      ExpectSamePlace(RoutArray[RoutNumbers[i]], i == own ? element : Shifted(element, dx, dy));
    }
    EXPECT_EQ(Current().inRout, before.inRout);
    EXPECT_EQ(Current().routNumbers, before.routNumbers);
    EXPECT_EQ(m.mergesel + m.copyseg + m.pasteseg, 0);
    EXPECT_EQ(SelectedFlags[line] + SelectedFlags[parabola], 0);
    EXPECT_EQ(ComputeObject.integritycheck(), 0);
  }
}

// The rotate preview: the working copies of a point, a line, a full circle
// and a parabola turn about the centre by the cursor's angle; the parabola
// becomes a rotated parabola about its vertex. The cursor on the centre
// counts as angle 0, so the turns come back. The picked objects stay, and
// Escape gives back the drawing and its picture.
TEST_F(PlacementTest, RotatePreviewTurnsTheWorkingCopiesAboutTheCentre) {
  TForm_Nembrix& m = Main();
  m.Rotate1->Click();
  const int32_t point = Add(ObjectType::Point, 400, 250, 400, 250);
  const int32_t line = AddLine(400, 300, 450, 300);
  const int32_t circle = Add(ObjectType::Circle, 360, 300, 380, 300);
  const int32_t parabola = AddParabola(420, 340, 440, 320, 460, 340);
  DrawObject.Undo();
  m.fullRepaint();
  const Drawing before = Current();
  const QImage picture = m.Canvas()->Image().copy();
  const int32_t picked = m.objnum;
  for (int32_t i = 0; i < picked; ++i) {
    placement::AppendWorkingCopy(m, i);
    MarkedFlags[i] = SelectedFlags[picked + i] = 1;
  }
  m.mirrorsegsel = m.copyseg = m.drawline = m.oriset = m.pasteseg = 1;
  const int32_t bx = Units(400), by = Units(300);
  m.BasePointX = bx, m.BasePointY = by;
  m.CopyReferenceX = 0.0;

  // A quarter turn clockwise on the screen: (x, y) about B goes to (-y, x).
  auto quarter = [&](int32_t& x, int32_t& y) {
    const int32_t u = x - bx, v = y - by;
    x = bx - v, y = by + u;
  };
  moveTo(400, 360);
  EXPECT_EQ(m.CopyReferenceX, 90.0);
  EXPECT_EQ(m.objnum, 2 * picked);
  DrawingObject p = before.objects[point], l = before.objects[line], c = before.objects[circle];
  quarter(p.X1, p.Y1);
  p.X2 = p.X1, p.Y2 = p.Y1;
  quarter(l.X1, l.Y1);
  quarter(l.X2, l.Y2);
  quarter(c.X3, c.Y3);
  c.X1 = c.X2 = c.X3 + c.Radius, c.Y1 = c.Y2 = c.Y3;
  EXPECT_EQ(ObjectArray[picked + point], p);
  EXPECT_EQ(ObjectArray[picked + line], l);
  EXPECT_EQ(ObjectArray[picked + circle], c);
  const DrawingObject& turned = ObjectArray[picked + parabola];
  EXPECT_EQ(turned.Type, ObjectType::RotatedSpline);
  EXPECT_EQ(turned.Radius, 90 * 3600);
  ComputeObject.MinimumDistanceToSpline(before.objects[parabola], 0, 0, 1);
  int32_t vx = m.CurvePointX, vy = m.CurvePointY;
  quarter(vx, vy);
  EXPECT_NEAR(turned.StartAngle, vx, 1) << "the pivot is the turned vertex, truncated";
  EXPECT_NEAR(turned.EndAngle, vy, 1);
  for (int32_t i = 0; i < picked; ++i) EXPECT_EQ(ObjectArray[i], before.objects[i]) << "picked object " << i;

  // Across the left of the centre the angle jumps from 180 to -180 degrees.
  moveTo(300, 300);
  moveTo(300, 299);
  moveTo(400, 300);
  EXPECT_EQ(m.CopyReferenceX, 0.0);
  for (int32_t i : {point, line}) {
    EXPECT_NEAR(ObjectArray[picked + i].X1, before.objects[i].X1, 2) << i;
    EXPECT_NEAR(ObjectArray[picked + i].Y1, before.objects[i].Y1, 2) << i;
  }
  EXPECT_NEAR(std::remainder(ObjectArray[picked + parabola].Radius, 1296000.0), 0.0, 2.0);

  key(27);
  EXPECT_EQ(Current(), before);
  EXPECT_TRUE(m.Canvas()->Image() == picture);
}

}  // namespace
}  // namespace nembrix::testing
