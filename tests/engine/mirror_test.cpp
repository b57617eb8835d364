// Edit > Mirror as a person does it: an object or a window picked, then a
// line of the drawing clicked; the image appended, Duplicate deciding whether
// the picked objects stay.
#include <cstdlib>
#include <string>

#include "engine/core/transform_math.h"
#include "engine/snap_point.h"
#include "model/ComputeClass.h"
#include "tests/engine/transform_fixture.h"

namespace nembrix::testing {
namespace {

class MirrorTest : public TransformTest {
 protected:
  // The mirror line: the diagonal y = x from pixel (100, 100) to (650, 650).
  static int32_t AddDiagonal() { return AddLine(100, 100, 650, 650); }

  static void MirrorByObject(int pickX, int pickY, int lineX, int lineY) {
    Main().Segment1->Click();
    Main().Mirror1->Click();
    EXPECT_EQ(Tip(), "TIP : 'click on OBJECT to MIRROR'");
    clickAt(pickX, pickY);
    EXPECT_EQ(Tip(), "TIP : 'click on LINE to MIRROR OBJECT'");
    clickAt(lineX, lineY);
  }

  // The three stored points of a parabola as they lie in the drawing.
  static std::vector<transform::RealPoint> TruePoints(const DrawingObject& o) {
    if (o.Type == ObjectType::Spline)
      return {{double(o.X1), double(o.Y1)}, {double(o.X3), double(o.Y3)}, {double(o.X2), double(o.Y2)}};
    return {transform::PlacedPoint(o, o.X1, o.Y1), transform::PlacedPoint(o, o.X3, o.Y3),
            transform::PlacedPoint(o, o.X2, o.Y2)};
  }
};

// The reflection about y = x exchanges the coordinates, up to the rounding of
// the perpendicular's foot.
void ExpectSwapped(int32_t x, int32_t y, int32_t imageX, int32_t imageY) {
  EXPECT_NEAR(imageX, y, 1);
  EXPECT_NEAR(imageY, x, 1);
}

// Every kind mirrored about the 45 degree line: a point keeps its tap, a
// kept-out line takes the depth of cut, a full circle starts again at its
// reflected centre plus the radius, an arc from 0 to 60 degrees becomes the
// arc from 30 to 90 (its sense kept), and both kinds of parabola become a
// rotated parabola pivoted at the reflected vertex that passes through the
// reflected points. Duplicate on keeps the pick; off removes it with its rout.
TEST_F(MirrorTest, EveryKindAboutTheDiagonal) {
  enum Kind { kPoint, kLine, kCircle, kArc, kParabola, kRotated };
  struct Case {
    const char* what;
    Kind kind;
  };
  for (const Case& c : {Case{"point", kPoint}, Case{"kept-out line", kLine}, Case{"full circle", kCircle},
                        Case{"arc", kArc}, Case{"parabola", kParabola}, Case{"rotated parabola", kRotated}}) {
    for (const bool duplicate : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (duplicate ? ", copy" : ", move"));
      TForm_Nembrix& m = Main();
      m.varinitnewcadobjects();
      SetDuplicate(duplicate);
      AddDiagonal();
      int32_t picked = -1;
      int pickX = 0, pickY = 0;
      switch (c.kind) {
        case kPoint:
          picked = Add(ObjectType::Point, 500, 150, 500, 150), pickX = 500, pickY = 150;
          ObjectArray[picked].ThreadType = 3;
          break;
        case kLine:
          picked = AddLine(400, 100, 600, 160), pickX = 500, pickY = 130;
          ObjectArray[picked].Depth = -1.0;
          break;
        case kCircle: picked = Add(ObjectType::Circle, 500, 150, 540, 150), pickX = 540, pickY = 150; break;
        case kArc: picked = AddArc(500, 150, 50, 60), pickX = 550, pickY = 150; break;
        case kParabola: picked = AddParabola(450, 250, 500, 200, 550, 250), pickX = 450, pickY = 250; break;
        case kRotated: picked = AddRotatedParabola(500, 200), pickX = 500, pickY = 200; break;
      }
      Route(picked);
      DrawObject.Undo();
      const DrawingObject source = ObjectArray[picked];
      ComputeObject.MinimumDistanceToSpline(source, 0, 0, 1);
      const int32_t vertexX = m.CurvePointX, vertexY = m.CurvePointY;

      MirrorByObject(pickX, pickY, 200, 200);
      EXPECT_EQ(Tip(), "TIP : 'click on OBJECT to MIRROR'");
      ASSERT_EQ(m.objnum, duplicate ? 3 : 2);
      EXPECT_EQ(m.tracecnt, duplicate ? 1 : 0);
      if (duplicate) {
        EXPECT_EQ(ObjectArray[picked], source);
      }
      const DrawingObject& r = ObjectArray[m.objnum - 1];
      EXPECT_EQ(InRoutFlags[m.objnum - 1], 0) << "the image is not routed";
      EXPECT_EQ(r.DrillDiameter, source.DrillDiameter);
      switch (c.kind) {
        case kPoint:
          EXPECT_EQ(r.Type, ObjectType::Point);
          ExpectSwapped(source.X1, source.Y1, r.X1, r.Y1);
          EXPECT_EQ(r.X2, r.X1);
          EXPECT_EQ(r.ThreadType, 3);
          break;
        case kLine:
          ExpectSwapped(source.X1, source.Y1, r.X1, r.Y1);
          ExpectSwapped(source.X2, source.Y2, r.X2, r.Y2);
          EXPECT_EQ(r.Depth, m.DepthOfCut);
          break;
        case kCircle:
          ExpectSwapped(source.X3, source.Y3, r.X3, r.Y3);
          EXPECT_EQ(r.X1, r.X3 + source.Radius);
          EXPECT_EQ(r.Y1, r.Y3);
          EXPECT_EQ(r.Radius, source.Radius);
          EXPECT_EQ(r.EndAngle, source.EndAngle);
          break;
        case kArc:
          EXPECT_EQ(r.Type, ObjectType::Circle);
          // The arc is built again through its reflected start, middle and
          // end, each cut to whole units: within a thousandth of the radius
          // and a twentieth of a degree.
          EXPECT_NEAR(r.X3, source.Y3, 15);
          EXPECT_NEAR(r.Y3, source.X3, 15);
          EXPECT_NEAR(r.Radius, source.Radius, 15);
          EXPECT_NEAR(r.StartAngle, 30 * 3600, 180);
          EXPECT_NEAR(r.EndAngle, 90 * 3600, 180);
          break;
        default: {
          EXPECT_EQ(r.Type, ObjectType::RotatedSpline);
          EXPECT_EQ(r.Radius, c.kind == kParabola ? -90 * 3600 : -120 * 3600);
          ExpectSwapped(vertexX, vertexY, r.StartAngle, r.EndAngle);
          for (const transform::RealPoint& p : TruePoints(source))
            EXPECT_LE(ComputeObject.MinimumDistanceToSpline(r, RoundHalfAway(p.y), RoundHalfAway(p.x), 1), 2)
                << "the image passes through the reflection of (" << p.x << ", " << p.y << ")";
        }
      }
      EXPECT_EQ(ComputeObject.integritycheck(), 0);
      EXPECT_EQ(m.mirrorseg, 1) << "Mirror stays armed for the next object";
    }
  }
}

// An arc is reflected as a whole, its centre, ends and angles each rounded
// once: mirrored twice about the same line it comes back to the unit (exactly
// about the diagonal, whose images of whole points are whole points) and keeps
// its radius. (Built again through three rounded points, r 6000 became r 5997.)
TEST_F(MirrorTest, ArcMirroredTwiceComesBack) {
  TForm_Nembrix& m = Main();
  struct Case {
    const char* what;
    int x1, y1, x2, y2;  // the mirror line, window pixels
    int32_t within;
  } cases[] = {{"the diagonal", 100, 100, 650, 650, 0}, {"a slanted line", 120, 90, 610, 430, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m.varinitnewcadobjects();
    SetDuplicate(false);
    AddLine(c.x1, c.y1, c.x2, c.y2);
    AddArcInUnits(120000, 50000, 6000, -40 * 3600, 75 * 3600);
    const DrawingObject original = ObjectArray[1];
    for (int time = 1; time <= 2; ++time) {
      const auto [x, y] = ArcMiddlePixel(ObjectArray[1]);
      MirrorByObject(x, y, (c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2);
      ASSERT_EQ(m.objnum, 2);
      EXPECT_EQ(ObjectArray[1].Radius, 6000) << "mirror " << time;
      EXPECT_EQ(ObjectArray[1].EndAngle - ObjectArray[1].StartAngle, original.EndAngle - original.StartAngle);
    }
    const DrawingObject& back = ObjectArray[1];
    for (auto f : {&DrawingObject::X1, &DrawingObject::Y1, &DrawingObject::X2, &DrawingObject::Y2, &DrawingObject::X3,
                   &DrawingObject::Y3, &DrawingObject::StartAngle, &DrawingObject::EndAngle})
      EXPECT_LE(std::abs(back.*f - original.*f), c.within) << back.*f << " for " << original.*f;
  }
}

// A parabola mirrored twice about the same line comes back as a rotated
// parabola of angle 0 pivoted at its vertex, on the same curve.
TEST_F(MirrorTest, ParabolaMirroredTwiceComesBack) {
  TForm_Nembrix& m = Main();
  AddDiagonal();
  const int32_t p = AddParabola(450, 250, 500, 200, 550, 250);
  const DrawingObject source = ObjectArray[p];
  ComputeObject.MinimumDistanceToSpline(source, 0, 0, 1);
  const int32_t vx = m.CurvePointX, vy = m.CurvePointY;
  SetDuplicate(false);
  MirrorByObject(450, 250, 200, 200);
  ASSERT_EQ(m.objnum, 2);
  const DrawingObject once = ObjectArray[1];
  int32_t onScreenX = 0, onScreenY = 0;
  snap::WindowPixel(m, {once.StartAngle, once.EndAngle}, onScreenX, onScreenY);
  clickAt(onScreenX, onScreenY);
  clickAt(200, 200);
  ASSERT_EQ(m.objnum, 2);
  const DrawingObject& twice = ObjectArray[1];
  EXPECT_EQ(twice.Type, ObjectType::RotatedSpline);
  EXPECT_EQ(twice.Radius, 0);
  EXPECT_NEAR(twice.StartAngle, vx, 2);
  EXPECT_NEAR(twice.EndAngle, vy, 2);
  for (const transform::RealPoint& q : TruePoints(source))
    EXPECT_LE(ComputeObject.MinimumDistanceToSpline(twice, RoundHalfAway(q.x), RoundHalfAway(q.y), 1), 2);
}

// By window with Duplicate off: every object inside is replaced by its image
// and a mirror line inside the window is reflected onto itself; the routed
// source loses its rout element. One undo brings the drawing back, and there
// is nothing to redo after a mirror.
TEST_F(MirrorTest, ByWindowReplacesTheObjectsInside) {
  TForm_Nembrix& m = Main();
  SetDuplicate(false);
  const int32_t diagonal = AddLine(300, 300, 360, 360);
  const int32_t point = Add(ObjectType::Point, 340, 310, 340, 310);
  const int32_t outside = AddLine(700, 600, 800, 600);
  Route(point);
  Route(outside);
  DrawObject.Undo();
  const Drawing before = Current();
  m.Window1->Click();
  m.Mirror1->Click();
  clickAt(280, 280);
  clickAt(380, 380);
  EXPECT_EQ(Tip(), "TIP : 'click on LINE to MIRROR WINDOW'");
  clickAt(330, 330);
  EXPECT_EQ(Tip(), "TIP : 'click to place FIRST point of MIRROR WINDOW'");
  ASSERT_EQ(m.objnum, 3);
  EXPECT_EQ(ObjectArray[0], before.objects[outside]);
  EXPECT_EQ(RoutNumbers[0], 0) << "the rout of the object outside is renumbered";
  EXPECT_EQ(m.tracecnt, 1);
  const DrawingObject& line = ObjectArray[1];
  EXPECT_EQ(line.X1, before.objects[diagonal].X1);
  EXPECT_EQ(line.Y2, before.objects[diagonal].Y2);
  ExpectSwapped(before.objects[point].X1, before.objects[point].Y1, ObjectArray[2].X1, ObjectArray[2].Y1);
  EXPECT_EQ(ComputeObject.integritycheck(), 0);

  Ui().ExpectMessage("Nothing to Redo !");
  key(120);
  m.Undo2->Click();
  EXPECT_EQ(Current(), before);
}

// A mirror line of no length is refused with a message; nothing changes, not
// even the undo ring, and the pick waits for a proper line.
TEST_F(MirrorTest, LineOfNoLengthIsRefused) {
  TForm_Nembrix& m = Main();
  const int32_t point = Add(ObjectType::Point, 500, 150, 500, 150);
  AddLine(250, 150, 250, 150);
  AddDiagonal();
  DrawObject.Undo();
  const Untouched before = Snapshot();
  Ui().ExpectMessageBox(IDOK, "The mirror line is shorter than one machine unit.");
  MirrorByObject(500, 150, 250, 150);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(Tip(), "TIP : 'click on LINE to MIRROR OBJECT'");
  clickAt(400, 400);
  ASSERT_EQ(m.objnum, 4);
  ExpectSwapped(ObjectArray[point].X1, ObjectArray[point].Y1, ObjectArray[3].X1, ObjectArray[3].Y1);
}

}  // namespace
}  // namespace nembrix::testing
