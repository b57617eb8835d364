// F9 and Edit > Redo: the last paste, rotation or protrusion repeated on what
// it produced, one object set and one undo step per repeat.
#include <cmath>
#include <string>

#include "model/ComputeClass.h"
#include "tests/engine/transform_fixture.h"

namespace nembrix::testing {
namespace {

constexpr int kF9 = 120;

using RedoTest = TransformTest;

// With nothing to repeat, F9 and the menu entry beep once and say so; the
// drawing and the undo ring stay as they were.
TEST_F(RedoTest, NothingToRedoBeepsAndChangesNothing) {
  struct Case {
    const char* what;
    bool menu;
    byte TForm_Nembrix::*flag;
  };
  for (const Case& c : {Case{"F9 on a new drawing", false, nullptr}, Case{"menu on a new drawing", true, nullptr},
                        Case{"paste repeat with no object left", false, &TForm_Nembrix::RedoPaste},
                        Case{"protrusion repeat with no object left", true, &TForm_Nembrix::RedoProtrude}}) {
    SCOPED_TRACE(c.what);
    Main().varinitnewcadobjects();
    if (c.flag) Main().*c.flag = 1;
    const Untouched before = Snapshot();
    const int beeps = Ui().Beeps();
    Ui().ExpectMessage("Nothing to Redo !");
    if (c.menu) Main().Redo1->Click();
    else key(kF9);
    EXPECT_EQ(Ui().Beeps(), beeps + 1);
    EXPECT_EQ(Snapshot(), before);
  }
}

// A point turned by a typed 90 degrees about a clicked centre, then three F9:
// each repeat turns the last result again, the fourth position being the
// start exactly; one undo takes back one repeat. A click ends the series.
TEST_F(RedoTest, RotationRepeatsOnItsLastResult) {
  TForm_Nembrix& m = Main();
  Add(ObjectType::Point, 400, 200, 400, 200);
  DrawObject.Undo();
  RotateTyped(400, 200, "90", 300, 200);
  const int32_t cx = m.RotationCentreX, cy = m.RotationCentreY;
  const DrawingObject start = ObjectArray[0];
  for (int k = 1; k <= 3; ++k) key(kF9);
  ASSERT_EQ(m.objnum, 5);
  const int32_t u = start.X1 - cx, v = start.Y1 - cy;
  const int32_t expected[4][2] = {{cx - v, cy + u}, {cx - u, cy - v}, {cx + v, cy - u}, {cx + u, cy + v}};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(ObjectArray[k + 1].X1, expected[k][0]);
    EXPECT_EQ(ObjectArray[k + 1].Y1, expected[k][1]);
    EXPECT_EQ(LastEditFlags[k + 1], k == 3 ? 1 : 0) << "the marks name the last repeat's result";
  }
  m.Undo2->Click();
  EXPECT_EQ(m.objnum, 4);
  EXPECT_EQ(LastEditFlags[3], 1);

  clickAt(900, 650);
  Ui().ExpectMessage("Nothing to Redo !");
  key(kF9);
  EXPECT_EQ(m.objnum, 4);
}

// Repeats of a window rotation with Duplicate off move the whole set on, the
// routed source losing its rout; a parabola's angle stays within one turn
// however often it is turned (170 degrees three times is 510, kept as 150).
TEST_F(RedoTest, WindowRotationRepeatsMoveTheSetAndKeepAnglesInOneTurn) {
  TForm_Nembrix& m = Main();
  SetDuplicate(false);
  const int32_t line = AddLine(420, 300, 470, 320);
  AddParabola(420, 360, 450, 340, 480, 360);
  const int32_t outside = AddLine(800, 600, 900, 600);
  Route(line);
  Route(outside);
  DrawObject.Undo();
  m.Window1->Click();
  m.Rotate1->Click();
  clickAt(400, 280);
  clickAt(500, 380);
  Form_InputParameter->Edit_X1->SetText("170");
  Form_InputParameter->Butn_Continue->Click();
  clickAt(450, 330);
  ASSERT_EQ(m.objnum, 3);
  EXPECT_EQ(ObjectArray[0], Current().objects[0]);
  EXPECT_EQ(ObjectArray[2].Radius, 170 * 3600);
  key(kF9);
  key(kF9);
  ASSERT_EQ(m.objnum, 3);
  EXPECT_EQ(m.tracecnt, 1);
  EXPECT_EQ(RoutNumbers[0], 0);
  EXPECT_EQ(ObjectArray[2].Type, ObjectType::RotatedSpline);
  EXPECT_EQ(ObjectArray[2].Radius, 150 * 3600);
  EXPECT_EQ(LastEditFlags[1] + LastEditFlags[2], 2);
  EXPECT_EQ(ComputeObject.integritycheck(), 0);
}

// A line copied by clicks, then three F9: each repeat adds a copy one paste
// vector further on; with Duplicate off only the last one stays.
TEST_F(RedoTest, PasteRepeatsByTheSameVector) {
  for (const bool duplicate : {true, false}) {
    SCOPED_TRACE(duplicate ? "copy" : "move");
    TForm_Nembrix& m = Main();
    m.varinitnewcadobjects();
    SetDuplicate(duplicate);
    AddLine(100, 100, 200, 100);
    DrawObject.Undo();
    const DrawingObject source = ObjectArray[0];
    m.Segment1->Click();
    m.Copy1->Click();
    clickAt(150, 100);
    clickAt(100, 100);
    clickAt(150, 120);
    const int32_t dx = m.TargetPointX - m.BasePointX, dy = m.TargetPointY - m.BasePointY;
    ASSERT_NE(dx, 0);
    for (int k = 0; k < 3; ++k) key(kF9);
    ASSERT_EQ(m.objnum, duplicate ? 5 : 1);
    const DrawingObject& last = ObjectArray[m.objnum - 1];
    EXPECT_EQ(last.X1, source.X1 + 4 * dx);
    EXPECT_EQ(last.Y2, source.Y2 + 4 * dy);
  }
}

// A line protruded by 80 % about a focus, then F9 after F9: the factor is
// renewed to 75, 66.67 and 50 %, so the line ends at a fifth of its distance
// from the focus; the fourth F9 renews it to 0 and is refused, as is every
// later one. A protrusion of 100 % cannot be repeated at all.
TEST_F(RedoTest, ProtrusionSeriesRenewsTheFactorUntilItStops) {
  struct Case {
    const char* factor;
    int repeats;
    double lastFactor, reach;
  };
  for (const Case& c : {Case{"80", 3, 0.0, 0.2}, Case{"100", 0, 100.0, 1.0}}) {
    SCOPED_TRACE(c.factor);
    TForm_Nembrix& m = Main();
    m.varinitnewcadobjects();
    ArmProtrusion(false, c.factor, 300, 300);
    const int32_t fx = m.BasePointX, fy = m.BasePointY;
    AddLine(500, 200, 600, 250);
    const DrawingObject source = ObjectArray[0];
    clickAt(550, 225);
    ASSERT_EQ(m.objnum, 2);
    for (int k = 0; k < c.repeats; ++k) key(kF9);
    const Untouched before = Snapshot();
    for (int k = 0; k < 2; ++k) {
      Ui().ExpectMessage("Nothing to Redo !");
      key(kF9);
    }
    EXPECT_EQ(Snapshot(), before);
    EXPECT_NEAR(m.ProtrusionValue, c.lastFactor, 1e-9);
    ASSERT_EQ(m.objnum, 2 + c.repeats);
    const DrawingObject& last = ObjectArray[m.objnum - 1];
    EXPECT_NEAR(last.X1 - fx, c.reach * (source.X1 - fx), 3);
    EXPECT_NEAR(last.Y2 - fy, c.reach * (source.Y2 - fy), 3);
  }
}

// A window protrusion repeated with Duplicate off replaces the set each time
// by the renewed factor (80 %, then 75 %); the marks follow the images.
TEST_F(RedoTest, WindowProtrusionRepeatReplacesTheSet) {
  TForm_Nembrix& m = Main();
  SetDuplicate(false);
  ArmProtrusion(true, "80", 300, 300);
  const int32_t fx = m.BasePointX, fy = m.BasePointY;
  AddLine(350, 250, 450, 250);
  Add(ObjectType::Circle, 400, 350, 440, 350);
  AddLine(800, 600, 900, 600);
  const DrawingObject circle = ObjectArray[1];
  clickAt(330, 200);
  clickAt(470, 400);
  ASSERT_EQ(m.objnum, 3);
  key(kF9);
  ASSERT_EQ(m.objnum, 3);
  EXPECT_EQ(ObjectArray[0].Y1, Units(600)) << "the object outside stays first";
  EXPECT_EQ(LastEditFlags[0], 0);
  EXPECT_EQ(LastEditFlags[1] + LastEditFlags[2], 2);
  const DrawingObject& c = ObjectArray[2];
  EXPECT_EQ(c.Type, ObjectType::Circle);
  EXPECT_NEAR(c.Radius, circle.Radius * 0.6, 2);
  EXPECT_NEAR(c.X3 - fx, (circle.X3 - fx) * 0.6, 2);
  EXPECT_NEAR(c.Y3 - fy, (circle.Y3 - fy) * 0.6, 2);
  EXPECT_NEAR(m.ProtrusionValue, 75.0, 1e-9);
}

}  // namespace
}  // namespace nembrix::testing
