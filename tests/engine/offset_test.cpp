// Edit > Automatic Contour Offseting by clicks: object by object and by
// window, inside and outside, with Duplicate on and off, the refusals and the
// undo steps, as a person uses it.
#include "commands/Form_Pocket.h"
#include "model/ComputeClass.h"
#include "model/DrawObjectClass.h"
#include "tests/engine/engine_fixture.h"
#include "texts/MessageSlots.h"

namespace nembrix::testing {
namespace {

constexpr int32_t R = 1800;  // half of a 0.635 cm drill, machine units

class OffsetTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Main().DrillDiameter = 0.635;
  }
  // The command armed from its menu entry, by window or by object.
  static void Arm(bool byWindow) {
    TForm_Nembrix& m = Main();
    (byWindow ? m.Window1 : m.Segment1)->Click();
    m.AutomaticContourOffseting1->Click();
  }
  // A rectangle of lines from (100, 100) to (300, 250) window pixels,
  // counter-clockwise on the machine axes; returns its first index.
  static int32_t AddRectangle() {
    const int32_t first = AddLine(100, 100, 300, 100);
    AddLine(300, 100, 300, 250);
    AddLine(300, 250, 100, 250);
    AddLine(100, 250, 100, 100);
    return first;
  }
  // The offset rectangle at distance d outside (d < 0: inside), from object i on.
  static void ExpectRectangleAt(int32_t i, int32_t d) {
    const int32_t x1 = Units(100) - d, y1 = Units(100) - d, x2 = Units(300) + d, y2 = Units(250) + d;
    const int32_t expected[4][4] = {{x1, y1, x2, y1}, {x2, y1, x2, y2}, {x2, y2, x1, y2}, {x1, y2, x1, y1}};
    for (int k = 0; k < 4; ++k) {
      const DrawingObject& o = ObjectArray[i + k];
      SCOPED_TRACE(k);
      EXPECT_EQ(o.Type, ObjectType::Line);
      EXPECT_EQ(o.X1, expected[k][0]);
      EXPECT_EQ(o.Y1, expected[k][1]);
      EXPECT_EQ(o.X2, expected[k][2]);
      EXPECT_EQ(o.Y2, expected[k][3]);
    }
  }
};

TEST_F(OffsetTest, ArmingByObjectAndByWindow) {
  TForm_Nembrix& m = Main();
  m.ToolFirstStepDone = 1;
  m.OffsetRefusalWarned[1] = 1;
  Arm(false);
  EXPECT_EQ(m.offsetauto, 1);
  EXPECT_EQ(m.drawline, 0);
  EXPECT_EQ(m.oriset, 0);
  EXPECT_EQ(m.ToolFirstStepDone, 0);
  EXPECT_EQ(m.OffsetRefusalWarned[1], 0);
  EXPECT_EQ(Form_Pocket->WizardClickMode, -1);
  EXPECT_EQ(Tip(), "TIP : 'click on one of the sides of the FIRST OBJECT to be AUTOMATICALLY OFFSET'");
  Arm(true);
  EXPECT_EQ(m.copyseg, 1);
  EXPECT_EQ(m.drawline, 1);
  EXPECT_EQ(m.oriset, 1);
  EXPECT_EQ(m.CopySourceObject, -1);
  EXPECT_EQ(m.AutomaticContourOffseting1->ShortCutCode(), ShortCut('O', scCtrl));
}

// Four clicks outside a rectangle: four lines 1800 units out, joined at the
// corners, the contour closed; each click one undo step.
TEST_F(OffsetTest, RectangleByObjectOutsideThenInside) {
  TForm_Nembrix& m = Main();
  AddRectangle();
  Arm(false);
  DrawObject.Undo();
  const Drawing before = Current();
  clickAt(200, 97);
  EXPECT_EQ(Tip(), "TIP : 'click on one of the sides of the NEXT OBJECT to be AUTOMATICALLY OFFSET'");
  clickAt(303, 175);
  clickAt(200, 253);
  clickAt(97, 175);
  ASSERT_EQ(m.objnum, 8);
  ExpectRectangleAt(4, R);
  EXPECT_EQ(m.ToolFirstStepDone, 0) << "the contour closed";
  for (int i = 0; i < 4; ++i) m.Undo2->Click();
  EXPECT_EQ(Current(), before);

  // The same clicks just inside give the smaller rectangle.
  clickAt(200, 103);
  clickAt(297, 175);
  clickAt(200, 247);
  clickAt(103, 175);
  ASSERT_EQ(m.objnum, 8);
  ExpectRectangleAt(4, -R);
}

// Duplicate off: each clicked source is replaced by its offset, its rout
// element goes, the links stay sound and the contour still closes.
TEST_F(OffsetTest, DuplicateOffReplacesTheSources) {
  TForm_Nembrix& m = Main();
  const int32_t other = AddLine(400, 400, 500, 400);
  AddRectangle();
  for (int32_t i = 0; i < 5; ++i) Route(i);
  m.DuplicateOn = 0;
  Arm(false);
  clickAt(200, 97);
  clickAt(303, 175);
  clickAt(200, 253);
  clickAt(97, 175);
  ASSERT_EQ(m.objnum, 5);
  EXPECT_EQ(ObjectArray[other].X1, Units(400));
  ExpectRectangleAt(1, R);
  EXPECT_EQ(m.tracecnt, 1);
  EXPECT_EQ(ComputeObject.integritycheck(), 0);
}

TEST_F(OffsetTest, RefusalsAreShownOncePerArming) {
  TForm_Nembrix& m = Main();
  Add(ObjectType::Point, 200, 200, 200, 200);
  Add(ObjectType::Circle, 400, 200, 403, 200);  // radius 3 pixels: less than the tool radius
  Arm(false);
  Ui().ExpectMessageBox(IDOK, "A point can't be automatically offseted because a point is not a curve.");
  const int beeps = Ui().Beeps();
  for (int i = 0; i < 3; ++i) {
    clickAt(201, 200);
    EXPECT_EQ(Tip(), "TIP : 'click on one of the sides of the NEXT OBJECT to be AUTOMATICALLY OFFSET'");
  }
  EXPECT_EQ(Ui().Beeps(), beeps + 1);
  EXPECT_EQ(m.objnum, 2);
  // Toward the centre of a circle smaller than the tool: refused, nothing made.
  m.StaticText4->SetCaption("unchanged");
  Ui().ExpectMessage(OffsetNegativeRadiusText);
  clickAt(400, 201);
  EXPECT_EQ(m.objnum, 2);
  EXPECT_EQ(Tip(), "unchanged");
  // Outside it: a circle of radius 3 pixels + 1800 units.
  clickAt(404, 200);
  ASSERT_EQ(m.objnum, 3);
  EXPECT_EQ(ObjectArray[2].Radius, Units(3) + R);
}

// By window: a focus click near a side picks the first object and the side;
// the window's lines are offset chain by chain, the first object (index 0) no
// less than the others, and with Duplicate off the sources go.
TEST_F(OffsetTest, WindowOffsetsEveryContourOnTheFocusSide) {
  struct Case {
    const char* what;
    int focusY;   // below or above the bottom side
    int32_t d;    // distance out (below 0: in)
    byte duplicate;
  } cases[] = {{"outside", 95, R, 1}, {"inside", 105, -R, 1}, {"outside, Duplicate off", 95, R, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TForm_Nembrix& m = Main();
    m.varinitnewcadobjects();
    m.DuplicateOn = c.duplicate;
    // A separate line first, then the rectangle.
    AddLine(150, 400, 250, 400);
    AddRectangle();
    Arm(true);
    clickAt(200, c.focusY);
    EXPECT_EQ(Tip(), "TIP : 'click to place FIRST point of AUTOMATIC OFFSET WINDOW'");
    clickAt(50, 50);
    EXPECT_EQ(Tip(), "TIP : 'click to place SECOND point of AUTOMATIC OFFSET WINDOW'");
    clickAt(350, 450);
    EXPECT_EQ(Tip(), "TIP : 'click on one of the sides of the FIRST OBJECT to be AUTOMATICALLY OFFSET'");
    const int32_t first = c.duplicate ? 5 : 0;
    ASSERT_EQ(m.objnum, first + 5);
    // The rectangle first (from the focus object), then the lone line.
    ExpectRectangleAt(first, c.d);
    EXPECT_EQ(ObjectArray[first + 4].Type, ObjectType::Line);
    EXPECT_EQ(std::abs(ObjectArray[first + 4].Y1 - Units(400)), R);
    // Ready for the next window.
    EXPECT_EQ(m.copyseg, 1);
    EXPECT_EQ(m.drawline, 1);
    EXPECT_EQ(m.winoriset, 0);
    EXPECT_EQ(m.ToolFirstStepDone, 0);
  }
}

// A focus click snapped to an end point left of the drawing's origin is a
// focus click like any other; it was taken for a click that gave no point.
TEST_F(OffsetTest, WindowFocusLeftOfTheOriginIsTaken) {
  TForm_Nembrix& m = Main();
  ObjectArray[AddLine(0, 200, 100, 200)].X1 = -1;
  OnlySnapSwitches({&TForm_Nembrix::snapendpoint});
  if (!m.snapon) key(114);
  Arm(true);
  clickAt(1, 202);
  EXPECT_EQ(Tip(), "TIP : 'click to place FIRST point of AUTOMATIC OFFSET WINDOW'");
  EXPECT_EQ(m.copysegsel, 1);
  key(114);
}

// The focus point is kept in machine units: scrolling between the focus
// click and the window does not move it to the other side.
TEST_F(OffsetTest, ScrollBetweenTheClicksKeepsTheFocusSide) {
  TForm_Nembrix& m = Main();
  AddRectangle();
  Arm(true);
  clickAt(200, 97);
  m.ScrollY = m.LastMoveScrollY = 20;
  clickAt(50, 30);
  clickAt(350, 280);
  ASSERT_EQ(m.objnum, 8);
  ExpectRectangleAt(4, R);
}

}  // namespace
}  // namespace nembrix::testing
