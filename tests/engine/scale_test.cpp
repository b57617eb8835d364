// Edit > Scale as a person does it: the factor typed in the Input Parameters
// box, then objects or windows clicked; the images scaled about the drawing's
// origin appended at the end.
#include <string>

#include "model/ComputeClass.h"
#include "tests/engine/transform_fixture.h"

namespace nembrix::testing {
namespace {

using ScaleTest = TransformTest;

// Scale 200 % about the drawing's origin doubles every coordinate and radius;
// arcs keep their angles, a rotated parabola its angle with its pivot
// doubled; drill and depth are copied (a kept-out line stays kept out), only
// a point keeps its tap. Duplicate off replaces the source and its rout.
TEST_F(ScaleTest, ScaleDoublesDistancesFromTheOrigin) {
  for (const KindCase& c : kKinds) {
    for (const bool duplicate : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (duplicate ? ", copy" : ", move"));
      TForm_Nembrix& m = Main();
      m.varinitnewcadobjects();
      SetDuplicate(duplicate);
      const auto [x, y] = AddKind(Kind(c.kind));
      ObjectArray[0].DrillDiameter = 0.25;
      Route(0);
      DrawObject.Undo();
      const DrawingObject s = ObjectArray[0];
      ArmScale(false, "200");
      EXPECT_EQ(Tip(), "TIP : 'click on OBJECT to SCALE'");
      moveTo(0, 0);  // the mouse comes in from elsewhere, as a person's does
      clickAt(x, y);
      ASSERT_EQ(m.objnum, duplicate ? 2 : 1);
      EXPECT_EQ(m.tracecnt, duplicate ? 1 : 0);
      const DrawingObject& r = ObjectArray[m.objnum - 1];
      EXPECT_EQ(InRoutFlags[m.objnum - 1], 0);
      EXPECT_EQ(r.Type, s.Type);
      EXPECT_EQ(r.DrillDiameter, 0.25);
      EXPECT_EQ(r.Depth, s.Depth);
      EXPECT_EQ(r.ThreadType, c.kind == kPoint ? 2 : 0);
      if (c.kind == kRotated) {
        EXPECT_EQ(r.Radius, s.Radius);
        EXPECT_EQ(r.StartAngle, 2 * s.StartAngle);
        EXPECT_EQ(r.EndAngle, 2 * s.EndAngle);
        EXPECT_NEAR(r.X1, 2 * s.X1, 1);
        EXPECT_NEAR(r.Y2, 2 * s.Y2, 1);
      } else {
        EXPECT_EQ(r.X1, 2 * s.X1);
        EXPECT_EQ(r.Y1, 2 * s.Y1);
        EXPECT_EQ(r.X2, 2 * s.X2);
        EXPECT_EQ(r.Y2, 2 * s.Y2);
      }
      if (c.kind == kCircle || c.kind == kArc) {
        EXPECT_EQ(r.X3, 2 * s.X3);
        EXPECT_EQ(r.Radius, 2 * s.Radius);
        EXPECT_EQ(r.StartAngle, s.StartAngle);
        EXPECT_EQ(r.EndAngle, s.EndAngle);
      }
      if (c.kind == kParabola) {
        EXPECT_EQ(r.Y3, 2 * s.Y3);
      }
      EXPECT_EQ(m.scalesel, 1) << "Scale stays armed";
    }
  }
}

// Scaled images of every kind are saved and opened again as they were.
TEST_F(ScaleTest, ImagesSurviveSaveAndOpen) {
  TForm_Nembrix& m = Main();
  for (const KindCase& c : kKinds) AddKind(Kind(c.kind));
  ArmScale(true, "150");
  clickAt(200, 120);
  clickAt(400, 300);
  ASSERT_EQ(m.objnum, 12);
  int escape = 27;
  m.EscKeyPressfunc(escape);
  const std::vector<DrawingObject> images(&ObjectArray[0], &ObjectArray[0] + m.objnum);

  TempDir dir;
  SaveAndReopen(dir.file("images.cad"));
  ASSERT_EQ(m.objnum, int32_t(images.size()));
  for (int32_t i = 0; i < m.objnum; ++i) {
    SCOPED_TRACE(i);
    DrawingObject opened = ObjectArray[i], saved = images[size_t(i)];
    EXPECT_NEAR(opened.CoefA, saved.CoefA, 1e-9 * (1 + std::fabs(saved.CoefA)));
    EXPECT_NEAR(opened.CoefB, saved.CoefB, 1e-9 * (1 + std::fabs(saved.CoefB)));
    EXPECT_NEAR(opened.CoefC, saved.CoefC, 1e-6 * (1 + std::fabs(saved.CoefC)));
    opened.CoefA = saved.CoefA, opened.CoefB = saved.CoefB, opened.CoefC = saved.CoefC;
    if (saved.Type == ObjectType::Point) opened.X3 = saved.X3, opened.Y3 = saved.Y3;
    EXPECT_EQ(opened, saved);
  }
}

}  // namespace
}  // namespace nembrix::testing
