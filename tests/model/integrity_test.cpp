// The rout link check with its repair, and the removal of objects outside the
// work area with its one message and one undo snapshot.
#include <algorithm>
#include <cstring>
#include <functional>

#include "model/ComputeClass.h"
#include "model/DrawObjectClass.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/convcl.h"
#include "tests/support/harness.h"

namespace {

using nembrix::testing::Main;
using nembrix::testing::Ui;

// Starts from BlankRecord, so any field not set here keeps the blank record's default, including
// its drill diameter and depth.
DrawingObject make(int32_t type, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  DrawingObject o = BlankRecord;
  o.Type = type;
  o.X1 = x1;
  o.Y1 = y1;
  o.X2 = x2;
  o.Y2 = y2;
  return o;
}

// An empty drawing, metric, 20 pixels per cm, a work area of 10 x 8 cm.
class DrawingTest : public nembrix::testing::NembrixTest {
 protected:
  // The four Converter fields are set together so units, pixels and centimetres agree: 0.05 cm per
  // pixel is 20 pixels per cm, the same figure as PixelsPerCm.
  void SetUp() override {
    NembrixTest::SetUp();
    TForm_Nembrix& f = Main();
    Converter.MetricUnits = 1;
    Converter.ImperialUnits = 0;
    Converter.UnitsPerPixel = 0.05 * Converter.UnitsPerCm;
    Converter.PixelsPerUnit = Converter.CmPerUnit * 20.0;
    f.PixelsPerCm = 20.0;
    f.WorkWidth = 10.0;
    f.WorkHeight = 8.0;
    // The text is filled in only when the table lacks it, so ExpectMessageBox can compare against
    // MessageTable[533] whether or not the program's own table was loaded.
    if (AttributeObject.MessageTable[533].empty())
      AttributeObject.MessageTable[533] = "An object(s) outside of the Canvas area has been automatically deleted.";
  }
  // A new drawing between the cases of one test, through the program's reset.
  static void clearDrawing() { Main().varinitnewcadobjects(); }
  // Appends an object; routed, it gets the next rout element, a copy of it.
  static void add(const DrawingObject& o, bool routed = false) {
    // Rout numbers are handed out from tracecnt in call order, so objects added routed get 0, 1, 2
    // … whatever their object index.
    TForm_Nembrix& f = Main();
    ObjectArray[f.objnum] = o;
    if (routed) {
      RoutArray[f.tracecnt] = o;
      InRoutFlags[f.objnum] = 1;
      RoutNumbers[f.objnum] = f.tracecnt++;
    }
    ++f.objnum;
  }
  // Width and height of the work area in machine units: 10 and 8 cm.
  static constexpr int32_t W = 56692, H = 45354;
};

using IntegrityTest = DrawingTest;

// A sound drawing must pass with no repair: the result is 0, the rout count is unchanged and
// nothing beeps.
TEST_F(IntegrityTest, SoundLinksChangeNothing) {
  const struct {
    const char* name;
    std::function<void()> build;
  } cases[] = {
      {"empty drawing", [] {}},
      {"routed and unrouted objects",
       [] {
         add(make(Line, 0, 0, 10, 10), true);
         add(make(Circle, 0, 0, 10, 10));
         add(make(Point, 5, 5, 5, 5), true);
       }},
      // Only the highest number is compared with the count.
      {"numbers 0, 2 and 2 with three routs",
       [] {
         // The three lines are numbered 0, 1 and 2; renumbering object 1 to 2 gives a duplicate,
         // but the highest number, 2, still fits the count of 3, so the check passes.
         for (int i = 0; i < 3; ++i) add(make(Line, i, 0, 10, 10), true);
         RoutNumbers[1] = 2;
       }},
  };
  for (const auto& c : cases) {
    clearDrawing();
    c.build();
    const int32_t routs = Main().tracecnt;
    EXPECT_EQ(ComputeObject.integritycheck(), 0) << c.name;
    EXPECT_EQ(Main().tracecnt, routs) << c.name;
    EXPECT_EQ(Ui().Beeps(), 0) << c.name;
  }
}

// Each case breaks one rule in a drawing of two routed objects and one unrouted one; the repair
// must erase every rout, in the live drawing, the saved copy and all ten undo slots, and must
// leave the objects alone.
TEST_F(IntegrityTest, EachBrokenRuleIsRepairedByErasingEveryRout) {
  const struct {
    const char* name;
    std::function<void()> breakIt;
  } cases[] = {
      {"rout count without routed objects",
       [] {
         // Both routed flags and numbers are cleared while tracecnt stays 2.
         InRoutFlags[0] = InRoutFlags[1] = 0;
         RoutNumbers[0] = RoutNumbers[1] = -1;
       }},
      {"routed object without a rout number", [] { RoutNumbers[1] = -1; }},
      {"highest number below the count", [] { RoutNumbers[1] = 0; }},
      {"rout number past the count", [] { RoutNumbers[1] = 7; }},
      {"more routs than objects",
       [] {
         // Only the count shrinks, so the two rout elements now outnumber the single object.
         Main().objnum = 1;
       }},
      {"rout element of another type", [] { RoutArray[0].Type = Circle; }},
      {"routed flag past the object count", [] {
         // Index 500 lies past objnum of 3, so the entry must be found even outside the used
         // range.
         InRoutFlags[500] = 1;
         RoutNumbers[500] = 9;
       }},
  };
  for (const auto& c : cases) {
    clearDrawing();
    Ui().Reset();
    add(make(Line, 0, 0, 10, 10), true);
    add(make(Point, 5, 5, 5, 5), true);
    add(make(Circle, 1, 1, 9, 9));
    // The saved copy and every undo slot get the same rout links, so the asserts below can tell
    // that the repair reached each of them.
    SavedObjectArray.CopyFrom(ObjectArray);
    SavedRoutArray.CopyFrom(RoutArray);
    for (int s = 0; s < 10; ++s) {
      UndoObjectArrays[s].CopyFrom(ObjectArray);
      UndoRoutArrays[s].CopyFrom(RoutArray);
      Main().UndoObjectCounts[s] = 3;
      Main().UndoRoutCounts[s] = 2;
      UndoInRoutFlags[s][0] = 1;
      UndoRoutNumbers[s][0] = 0;
      // The last-edit flag of the unrouted circle is set as well; the repair is expected to clear
      // it too.
      UndoLastEditFlags[s][2] = 1;
    }
    c.breakIt();
    // Taken after breakIt, because one case changes objnum itself.
    const int32_t objects = Main().objnum;

    EXPECT_EQ(ComputeObject.integritycheck(), 1) << c.name;
    EXPECT_EQ(Ui().Beeps(), 3) << c.name;
    EXPECT_EQ(Main().tracecnt, 0) << c.name;
    EXPECT_EQ(std::count(std::begin(InRoutFlags), std::end(InRoutFlags), 1), 0) << c.name;
    // Every one of the Capacity entries must read -1, not only those below the object count.
    EXPECT_EQ(std::count(std::begin(RoutNumbers), std::end(RoutNumbers), -1), Capacity) << c.name;
    EXPECT_EQ(RoutArray[0], BlankRecord) << c.name;
    EXPECT_EQ(SavedRoutArray[0], BlankRecord) << c.name;
    for (int s = 0; s < 10; ++s) {
      EXPECT_EQ(UndoRoutArrays[s][0], BlankRecord) << c.name;
      EXPECT_EQ(Main().UndoRoutCounts[s], 0) << c.name << " slot " << s;
      EXPECT_EQ(UndoInRoutFlags[s][0], 0) << c.name;
      EXPECT_EQ(UndoRoutNumbers[s][0], -1) << c.name;
      EXPECT_EQ(UndoLastEditFlags[s][2], 0) << c.name;
      // The object side of each undo slot stays as it was: count 3, with the point at index 1.
      EXPECT_EQ(Main().UndoObjectCounts[s], 3) << c.name;
      EXPECT_EQ(UndoObjectArrays[s][1].Type, Point) << c.name;
    }
    // The objects stay as they were.
    EXPECT_EQ(Main().objnum, objects) << c.name;
    EXPECT_EQ(ObjectArray[0], make(Line, 0, 0, 10, 10)) << c.name;
    EXPECT_EQ(SavedObjectArray[1], make(Point, 5, 5, 5, 5)) << c.name;
    // The repaired drawing passes.
    EXPECT_EQ(ComputeObject.integritycheck(), 0) << c.name;
  }
}

using UndoPushTest = DrawingTest;

// Each push fills the next slot, 1 to 10 and round again, with the whole drawing.
TEST_F(UndoPushTest, FillsTheNextSlotAndWrapsAfterTen) {
  // Odd changes add a routed line and even ones an unrouted line. For change 5 the routed lines
  // are changes 1, 3 and 5, so the slot holds 3 routs and the new line has number 5 / 2 = 2.
  // Change 11 wraps to slot (11 − 1) % 10 + 1 = 1.
  for (int change = 1; change <= 11; ++change) {
    add(make(Line, change, 0, 10, 10), change % 2 == 1);
    LastEditFlags[Main().objnum - 1] = 1;
    DrawObject.Undo();
    const int slot = (change - 1) % 10 + 1;
    ASSERT_EQ(Main().UndoSlot, slot) << change;
    EXPECT_EQ(Main().UndoObjectCounts[slot - 1], change) << change;
    EXPECT_EQ(Main().UndoRoutCounts[slot - 1], (change + 1) / 2) << change;
    EXPECT_EQ(UndoObjectArrays[slot - 1][change - 1], make(Line, change, 0, 10, 10)) << change;
    EXPECT_EQ(UndoInRoutFlags[slot - 1][change - 1], change % 2) << change;
    EXPECT_EQ(UndoRoutNumbers[slot - 1][change - 1], change % 2 ? change / 2 : -1) << change;
    EXPECT_EQ(UndoLastEditFlags[slot - 1][change - 1], 1) << change;
  }
  // Slot 2 still holds the drawing of the second change.
  EXPECT_EQ(Main().UndoObjectCounts[1], 2);
  // Read through a const reference, so the read goes through the table's read-only access. Index 2
  // was past the two objects of that snapshot.
  EXPECT_EQ(std::as_const(UndoObjectArrays[1])[2], BlankRecord);
}

// A slot that held a larger drawing keeps nothing of it after a snapshot of a
// smaller one: the copy of the side arrays reaches as far as the old snapshot.
TEST_F(UndoPushTest, ASmallerSnapshotLeavesNothingOfTheOlderOneInTheSlot) {
  // Six routed, last-edited lines fill the first snapshot, so indices 1 to 5 of slot 1 hold
  // non-blank values that the next snapshot has to clear.
  for (int i = 0; i < 6; ++i) {
    add(make(Line, i, 0, 10, 10), true);
    LastEditFlags[i] = 1;
  }
  DrawObject.Undo();
  // The live drawing emptied; the slot keeps its snapshot.
  ObjectArray.Clear();
  RoutArray.Clear();
  std::fill_n(InRoutFlags, 6, 0);
  std::fill_n(RoutNumbers, 6, -1);
  std::fill_n(LastEditFlags, 6, 0);
  // UndoSlot goes back to 0, so the next push lands in slot 1 again, over the six-object snapshot.
  Main().objnum = Main().tracecnt = Main().UndoSlot = 0;
  add(make(Point, 5, 5, 5, 5));
  DrawObject.Undo();
  ASSERT_EQ(Main().UndoSlot, 1);
  for (int i = 1; i < 6; ++i) {
    EXPECT_EQ(std::as_const(UndoObjectArrays[0])[i], BlankRecord) << i;
    EXPECT_EQ(UndoInRoutFlags[0][i], 0) << i;
    EXPECT_EQ(UndoRoutNumbers[0][i], -1) << i;
    EXPECT_EQ(UndoLastEditFlags[0][i], 0) << i;
  }
  // The single point is unrouted, so index 0 must also lose the link the first snapshot wrote
  // there.
  EXPECT_EQ(UndoRoutNumbers[0][0], -1);
  EXPECT_EQ(UndoInRoutFlags[0][0], 0);
}

using OutOfAreaTest = DrawingTest;

// Radius holds the turn angle and StartAngle and EndAngle the pivot. With 3600 steps to a degree,
// as turnedParabola uses, 648000 is 180 degrees and 324000 is 90. Turned 180 degrees about (0,
// 100), the points (1000, 0) and (5000, 0) land at (−1000, 200) and (−5000, 200), both left of the
// area.
DrawingObject rotatedSpline(int32_t angle, int32_t pivotX, int32_t pivotY) {
  DrawingObject o = make(RotatedSpline, 1000, 0, 5000, 0);
  o.X3 = 3000;
  o.Radius = angle;
  o.StartAngle = pivotX;
  o.EndAngle = pivotY;
  return o;
}

TEST_F(OutOfAreaTest, RemovesWhatLiesOutsideWithOneMessage) {
  // Both stored points, (1000, 1000), lie inside the area. The arc about centre x 40000 with
  // radius 39000 reaches x 79000, past W of 56692, yet the case expects the circle kept.
  DrawingObject bulging = make(Circle, 1000, 1000, 1000, 1000);
  bulging.X3 = 40000;
  bulging.Y3 = 1000;
  bulging.Radius = 39000;
  const struct {
    const char* name;
    DrawingObject object;
    bool removed;
  } cases[] = {
      {"point on the far corner", make(Point, W, H, W, H), false},
      {"point one unit past the width", make(Point, W + 1, 0, W + 1, 0), true},
      {"point one unit above the origin", make(Point, 0, -1, 0, -1), true},
      {"line with both ends negative", make(Line, -10, 5, 100, -3), true},
      {"line with one end negative", make(Line, -10, 5, 100, 200), false},
      {"line with both ends beyond the far edges", make(Line, W + 1, 0, 0, H + 1), true},
      {"line across the whole area", make(Line, -5, -5, W + 5, H + 5), false},
      {"circle bulging out", bulging, false},
      {"parabola with both ends to the left", make(Spline, -100, 50, -1, 500), true},
      {"rotated parabola turned out of the area", rotatedSpline(1296000 / 2, 0, 100), true},
      {"rotated parabola turned into the area", rotatedSpline(324000, 100, 100), false},
  };
  // Each case runs alone on a new drawing, and the message box is expected only when that object
  // goes.
  for (const auto& c : cases) {
    clearDrawing();
    Ui().Reset();
    add(c.object);
    if (c.removed) Ui().ExpectMessageBox(IDOK, AttributeObject.MessageTable[533]);
    ComputeObject.objectoutcheck();
    EXPECT_EQ(Main().objnum, c.removed ? 0 : 1) << c.name;
    EXPECT_EQ(Ui().Beeps(), c.removed ? 3 : 0) << c.name;
    EXPECT_TRUE(Ui().AllAnswered()) << c.name;
    // UndoSlot is 1 whether or not anything was removed, so objectoutcheck pushes a snapshot in
    // every case.
    EXPECT_EQ(Main().UndoSlot, 1) << c.name;
  }
}

// The point at x −5 and the line starting past W go, one of them routed. The routed line and
// routed point that stay must be renumbered 0 and 1, leaving tracecnt at 2 and the check passing.
TEST_F(OutOfAreaTest, SeveralObjectsOutsideGiveOneMessageAndOneUndoSnapshot) {
  add(make(Point, -5, 5, -5, 5), true);
  add(make(Line, 10, 10, 200, 200), true);
  add(make(Line, W + 1, 5, W + 9, 5));
  add(make(Point, 40, 40, 40, 40), true);
  Ui().ExpectMessageBox(IDOK, AttributeObject.MessageTable[533]);
  ComputeObject.objectoutcheck();
  const auto boxes = Ui().CallsOf(vcl::UiCall::MessageBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, AttributeObject.MessageTable[533]);
  // The caption is message 534 and the text is 533.
  EXPECT_EQ(boxes[0].caption, AttributeObject.MessageTable[534]);
  EXPECT_EQ(Ui().Beeps(), 3);
  ASSERT_EQ(Main().objnum, 2);
  EXPECT_EQ(ObjectArray[0], make(Line, 10, 10, 200, 200));
  EXPECT_EQ(ObjectArray[1], make(Point, 40, 40, 40, 40));
  EXPECT_EQ(Main().tracecnt, 2);
  EXPECT_EQ(ComputeObject.integritycheck(), 0);
  // The snapshot holds the drawing after the removal.
  EXPECT_EQ(Main().UndoSlot, 1);
  EXPECT_EQ(Main().UndoObjectCounts[0], 2);
  EXPECT_EQ(Main().UndoRoutCounts[0], 2);
  EXPECT_EQ(UndoObjectArrays[0][1], make(Point, 40, 40, 40, 40));
  EXPECT_EQ(UndoRoutNumbers[0][1], 1);
}

// The removed object disappears from the screen before any repaint.
TEST_F(OutOfAreaTest, ARemovedObjectIsErasedFromTheScreen) {
  // Zoom 1, with no origin or scroll offset, maps machine units straight to pixels: W + 1 units is
  // about 10 cm, or 200 pixels, so the line runs from (200, 0) to (0, 160) with its midpoint at
  // (100, 80).
  TForm_Nembrix& f = Main();
  f.ZoomFactor = f.LastMoveZoomFactor = 1.0;
  f.ViewOriginX = f.ViewOriginY = f.LastMoveOriginX = f.LastMoveOriginY = 0.0;
  f.ScrollX = f.ScrollY = f.LastMoveScrollX = f.LastMoveScrollY = 0;
  const DrawingObject across = make(Line, W + 1, 0, 0, H + 1);  // 200,0 to 0,160 on the screen
  add(across);
  f.SetClientWidth(1024);
  f.SetClientHeight(700);
  f.LayoutStatusAndPanels();
  TCanvas& c = *f.Canvas();
  c.SetSize(f.ClientWidth(), f.ClientHeight());
  c.Pen.Width = 1;
  c.Pen.Color = clRed;
  DrawObject.Line(across);
  ASSERT_EQ(ColorToRGB(c.Pixel(100, 80)), ColorToRGB(clRed));
  Ui().ExpectMessageBox(IDOK, AttributeObject.MessageTable[533]);
  ComputeObject.objectoutcheck();
  // After removal the midpoint pixel must hold the background colour that pencolorfunc gives for
  // clBtnFace, so the line was drawn over on the canvas.
  EXPECT_EQ(ColorToRGB(c.Pixel(100, 80)), ColorToRGB(f.pencolorfunc(&f, clBtnFace, 1)));
}

// With imperial units, WorkWidth 4 means 4 inches, that is 10.16 cm, or about 57,600 units at
// 5669.2 units per cm. The point at 57000 stays and the one at 58000 goes; read as 4 cm, the first
// point would be removed as well.
TEST_F(OutOfAreaTest, WorkSizeInInchesIsScaledToCentimetres) {
  Converter.MetricUnits = 0;
  Converter.ImperialUnits = 1;
  Converter.UnitsPerPixel = 0.0508 * Converter.UnitsPerCm;
  Main().PixelsPerCm = 50.0 / 2.54;
  Main().WorkWidth = 4.0;  // 57,600 units
  Main().WorkHeight = 4.0;
  add(make(Point, 57000, 57000, 57000, 57000));
  add(make(Point, 58000, 100, 58000, 100));
  Ui().ExpectMessageBox(IDOK, AttributeObject.MessageTable[533]);
  ComputeObject.objectoutcheck();
  ASSERT_EQ(Main().objnum, 1);
  EXPECT_EQ(ObjectArray[0].X1, 57000);
}

}  // namespace
