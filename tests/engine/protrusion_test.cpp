// Edit > Protrusion as a person does it: the factor typed in the Input
// Parameters box, the focus clicked, then objects or windows; the images
// scaled about the focus appended at the end.
#include <string>

#include "model/ComputeClass.h"
#include "tests/engine/transform_fixture.h"

namespace nembrix::testing {
namespace {

using ProtrusionTest = TransformTest;

// Protrusion by 50 % about a focus: every point moves halfway to the focus, a
// circle about the focus becomes the concentric circle of half the radius,
// arcs keep their angles, a rotated parabola its angle; a kept-out line takes
// the depth of cut. The focus is where the click snapped.
TEST_F(ProtrusionTest, ProtrusionHalvesDistancesToTheFocus) {
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(c.what);
    TForm_Nembrix& m = Main();
    m.varinitnewcadobjects();
    const auto [x, y] = AddKind(Kind(c.kind));
    ArmProtrusion(false, "50", 300, 200);
    const int32_t fx = m.BasePointX, fy = m.BasePointY;
    EXPECT_NEAR(fx, Units(300), Units(10));
    const DrawingObject s = ObjectArray[0];
    auto half = [](int32_t v, int32_t f) { return f + RoundHalfAway(v * 0.5) - RoundHalfAway(f * 0.5); };
    clickAt(x, y);
    EXPECT_EQ(Tip(), "TIP : 'click on next OBJECT to PROTRUDE'");
    ASSERT_EQ(m.objnum, 2);
    EXPECT_EQ(m.RedoProtrude, 1);
    EXPECT_EQ(m.ProtrusionValue, 50.0);
    const DrawingObject& r = ObjectArray[1];
    EXPECT_EQ(r.Type, s.Type);
    EXPECT_EQ(r.Depth, c.kind == kLine ? m.DepthOfCut : s.Depth);
    switch (Kind(c.kind)) {
      case kRotated:
        EXPECT_EQ(r.Radius, s.Radius);
        EXPECT_NEAR(r.StartAngle, (fx + s.StartAngle) / 2, 1);
        EXPECT_NEAR(r.EndAngle, (fy + s.EndAngle) / 2, 1);
        EXPECT_NEAR(r.X1, s.X1 / 2, 1);
        break;
      case kCircle:
      case kArc:
        EXPECT_EQ(r.X3, half(s.X3, fx));
        EXPECT_EQ(r.Y3, half(s.Y3, fy));
        EXPECT_EQ(r.Radius, RoundHalfAway(s.Radius * 0.5));
        EXPECT_EQ(r.StartAngle, s.StartAngle);
        EXPECT_EQ(r.EndAngle, s.EndAngle);
        break;
      default:
        EXPECT_NEAR(r.X1, half(s.X1, fx), 1);
        EXPECT_NEAR(r.Y1, half(s.Y1, fy), 1);
        EXPECT_NEAR(r.X2, half(s.X2, fx), 1);
        EXPECT_NEAR(r.Y2, half(s.Y2, fy), 1);
    }
  }
}

// Protrusion by window with Duplicate off: the objects whose image was made
// are replaced, and only their images are marked for the repeat; a parabola
// too small to be built at 10 % keeps its place with the warning.
TEST_F(ProtrusionTest, ProtrusionWindowKeepsTheSourceWhoseImageFailed) {
  TForm_Nembrix& m = Main();
  SetDuplicate(false);
  ArmProtrusion(true, "10", 300, 200);
  const int32_t fx = m.BasePointX, fy = m.BasePointY;
  const int32_t line = AddLine(250, 150, 350, 150);
  DrawObject.SpineUsing3Points(fx + 100, fy, fx + 105, fy + 5, fx + 110, fy, 1, 0);
  const DrawingObject tiny = ObjectArray[m.objnum - 1];
  AddLine(700, 600, 800, 600);
  const DrawingObject lineBefore = ObjectArray[line];
  LastEditFlags[2] = 1;  // a mark left by an earlier command
  Ui().ExpectMessageBox(IDOK, "Invalid parabolic points.");
  clickAt(200, 100);
  EXPECT_EQ(Tip(), "TIP : 'click to place SECOND point to define PROTRUDE WINDOW'");
  clickAt(400, 300);
  EXPECT_EQ(Tip(), "TIP : 'click to place FIRST point of PROTRUDE WINDOW'");
  ASSERT_EQ(m.objnum, 3);
  EXPECT_EQ(ObjectArray[0], tiny) << "the parabola whose image failed stays";
  EXPECT_EQ(ObjectArray[1].Type, ObjectType::Line);
  EXPECT_EQ(ObjectArray[2].Type, ObjectType::Line);
  EXPECT_EQ(ObjectArray[2].X1, fx + RoundHalfAway(lineBefore.X1 * 0.1) - RoundHalfAway(fx * 0.1));
  EXPECT_EQ(LastEditFlags[0] + LastEditFlags[1] + LastEditFlags[2], 1);
  EXPECT_EQ(LastEditFlags[2], 1);
  EXPECT_EQ(m.RedoProtrudeWindow, 1);
}

// A focus snapped to an end point left of the drawing's origin is a focus like
// any other. It was taken for "no point", so the click after it became the
// focus instead of protruding the object clicked.
TEST_F(ProtrusionTest, FocusLeftOfTheOriginIsTaken) {
  TForm_Nembrix& m = Main();
  const int32_t edge = AddLine(0, 200, 100, 200);
  ObjectArray[edge].X1 = -1;
  const int32_t circle = Add(ObjectType::Circle, 300, 200, 340, 200);
  const DrawingObject s = ObjectArray[circle];
  OnlySnapSwitches({&TForm_Nembrix::snapendpoint});
  if (!m.snapon) key(114);
  ArmProtrusion(false, "50", 1, 200);
  EXPECT_EQ(m.BasePointX, -1);
  EXPECT_EQ(m.BasePointY, s.Y3);
  clickAt(340, 200);
  EXPECT_EQ(Tip(), "TIP : 'click on next OBJECT to PROTRUDE'");
  ASSERT_EQ(m.objnum, 3);
  const DrawingObject& r = ObjectArray[2];
  EXPECT_EQ(r.X3, -1 + RoundHalfAway(s.X3 * 0.5) - RoundHalfAway(-1 * 0.5));
  EXPECT_EQ(r.Radius, RoundHalfAway(s.Radius * 0.5));
  key(114);
}

// A scale or protrusion whose result would leave the int32 coordinates is
// refused with a message before anything changes, undo ring included.
TEST_F(ProtrusionTest, ResultOutsideTheCoordinatesIsRefused) {
  for (const bool protrusion : {false, true}) {
    SCOPED_TRACE(protrusion ? "protrusion" : "scale");
    TForm_Nembrix& m = Main();
    m.varinitnewcadobjects();
    const int32_t far = AddLine(150, 150, 250, 150);
    ObjectArray[far].X2 = 300000000;
    AddLine(150, 120, 250, 120);
    DrawObject.Undo();
    if (protrusion) ArmProtrusion(false, "1000", 500, 500);
    else ArmScale(false, "1000");
    const Untouched before = Snapshot();
    Ui().ExpectMessageBox(IDOK, "The result would lie outside the coordinates a drawing can hold.");
    clickAt(200, 150);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(m.RedoProtrude, 0);
  }
}

}  // namespace
}  // namespace nembrix::testing
