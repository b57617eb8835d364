// Copy, move and merge placement as a person does them: Edit > Copy by object
// or by window with a base and a target click, or with the offsets typed in the
// Input Parameters box, the working copies following the mouse, undo, Escape.
#include <QImage>
#include <string>
#include <vector>

#include "model/ComputeClass.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {
namespace {

class CopyMoveTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Main().Canvas()->SetSize(1000, 700, draw::Background());
  }
  void TearDown() override {
    if (Main().InputTranslationOn) Main().InputTranslation1->Click();
    if (!Main().DuplicateOn) Main().Duplicate1->Click();
    EngineTest::TearDown();
  }
  // Edit > Copy, picking by object or by window.
  static void ArmCopy(bool byWindow) {
    TForm_Nembrix& m = Main();
    (byWindow ? m.Window1 : m.Segment1)->Click();
    m.Copy1->Click();
  }
  static void SetDuplicate(bool on) {
    if (bool(Main().DuplicateOn) != on) Main().Duplicate1->Click();
  }
  static void TypedTranslation() {
    if (!Main().InputTranslationOn) Main().InputTranslation1->Click();
  }
  static DrawingObject Shifted(DrawingObject o, int32_t dx, int32_t dy) {
    o.X1 += dx, o.X2 += dx, o.Y1 += dy, o.Y2 += dy;
    if (o.Type == ObjectType::Circle) o.X3 += dx, o.Y3 += dy;
    return o;
  }
  // The machine offset from one free click to another.
  static int32_t Offset(int from, int to) { return Units(to) - Units(from); }
  // Types the offsets into the open box and presses Continue.
  static void TypeOffsets(const std::string& dx, const std::string& dy) {
    TForm_InputParameter& box = *Form_InputParameter;
    box.Edit_X1->SetText(dx);
    box.Edit_X2->SetText(dy);
    box.Butn_Continue->Click();
  }
};

// By object: the copy sits at the base-to-target offset and the picked line
// stays with its rout; with Duplicate off the line itself moves to the end of
// the table and loses its rout element. One undo brings the drawing back.
TEST_F(CopyMoveTest, CopyAndMoveByObjectWithTwoClicks) {
  for (const bool duplicate : {true, false}) {
    SCOPED_TRACE(duplicate ? "copy" : "move");
    TForm_Nembrix& m = Main();
    m.varinitnewcadobjects();
    SetDuplicate(duplicate);
    const int32_t kept = AddLine(300, 300, 400, 320);
    const int32_t line = AddLine(100, 100, 200, 100);
    Route(kept);
    Route(line);
    DrawObject.Undo();
    const Drawing before = Current();
    const DrawingObject original = ObjectArray[line];

    ArmCopy(false);
    clickAt(150, 100);
    EXPECT_EQ(Tip(), "TIP : 'click to locate INITIAL TRANSLATION point for OBJECT'");
    EXPECT_EQ(m.objnum, 3) << "the working copy";
    clickAt(150, 100);
    EXPECT_EQ(Tip(), "TIP : 'click location to PASTE OBJECT'");
    clickAt(250, 160);
    EXPECT_EQ(Tip(), "TIP : 'click on OBJECT to COPY'");

    const DrawingObject moved = Shifted(original, Offset(150, 250), Offset(100, 160));
    if (duplicate) {
      ASSERT_EQ(m.objnum, 3);
      EXPECT_EQ(ObjectArray[line], original);
      EXPECT_EQ(ObjectArray[2], moved);
      EXPECT_EQ(m.tracecnt, 2);
      EXPECT_EQ(InRoutFlags[2], 0) << "a copy is not routed";
    } else {
      ASSERT_EQ(m.objnum, 2);
      EXPECT_EQ(ObjectArray[0], before.objects[kept]);
      EXPECT_EQ(ObjectArray[1], moved);
      EXPECT_EQ(m.tracecnt, 1);
      EXPECT_EQ(InRoutFlags[1], 0);
      EXPECT_EQ(RoutNumbers[0], 0);
    }
    EXPECT_EQ(ComputeObject.integritycheck(), 0);
    EXPECT_EQ(m.RedoPaste, 1);
    EXPECT_EQ(m.copyseg, 1) << "Copy stays armed for the next object";

    m.Undo2->Click();
    EXPECT_EQ(Current(), before);
  }
}

// By window: every object inside is copied at the offset, the one outside is
// not; the copies are marked for Redo; with Duplicate off the originals go.
TEST_F(CopyMoveTest, CopyAndMoveByWindowWithTwoClicks) {
  for (const bool duplicate : {true, false}) {
    SCOPED_TRACE(duplicate ? "copy" : "move");
    TForm_Nembrix& m = Main();
    m.varinitnewcadobjects();
    SetDuplicate(duplicate);
    const int32_t line = AddLine(120, 120, 180, 160);
    const int32_t outside = AddLine(400, 50, 500, 60);
    const int32_t circle = Add(ObjectType::Circle, 150, 150, 170, 150);
    const int32_t point = Add(ObjectType::Point, 130, 190, 130, 190);
    DrawObject.Undo();
    const Drawing before = Current();

    ArmCopy(true);
    clickAt(100, 100);
    clickAt(200, 200);
    EXPECT_EQ(Tip(), "TIP : 'click to locate INITIAL TRANSLATION point for OBJECT(S)'");
    ASSERT_EQ(m.objnum, 7);
    clickAt(100, 100);
    EXPECT_EQ(Tip(), "TIP : 'click location to PASTE WINDOW'");
    moveTo(300, 300);
    moveTo(120, 400);
    clickAt(300, 130);
    EXPECT_EQ(Tip(), "TIP : 'click to place FIRST point of  COPY WINDOW'");

    const int32_t dx = Offset(100, 300), dy = Offset(100, 130);
    std::vector<DrawingObject> expected;
    if (duplicate) expected = before.objects;
    if (!duplicate) expected.push_back(before.objects[outside]);
    for (int32_t i : {line, circle, point}) expected.push_back(Shifted(before.objects[i], dx, dy));
    EXPECT_EQ(Current().objects, expected);
    const int32_t first = duplicate ? 4 : 1;
    for (int32_t i = 0; i < m.objnum; ++i) EXPECT_EQ(LastEditFlags[i], i >= first) << i;
    EXPECT_EQ(m.RedoPasteWindow, 1);

    m.Undo2->Click();
    EXPECT_EQ(Current(), before);
  }
}

// A typed translation of (2.5 cm, -1 cm) moves by 14173 and -5669 machine
// units, with no base-point click; a lone dx moves along x only.
TEST_F(CopyMoveTest, TypedTranslationMovesByTheTypedOffsets) {
  struct Case {
    const char *dx, *dy;
    int32_t ux, uy;
  };
  for (const Case& c : {Case{"2.5", "-1", 14173, -5669}, Case{"2", "", 11339, 0}}) {
    SCOPED_TRACE(std::string(c.dx) + "," + c.dy);
    TForm_Nembrix& m = Main();
    m.varinitnewcadobjects();
    TypedTranslation();
    const int32_t line = AddLine(100, 100, 200, 100);
    DrawObject.Undo();
    const DrawingObject original = ObjectArray[line];

    ArmCopy(false);
    clickAt(150, 100);
    TForm_InputParameter& box = *Form_InputParameter;
    EXPECT_TRUE(box.Visible());
    EXPECT_FALSE(m.Enabled());
    EXPECT_EQ(box.Label1->Caption(), "X(cm):");
    EXPECT_EQ(box.Label2->Caption(), "Y(cm):");
    EXPECT_EQ(Tip(), "TIP : 'Enter x and y TRANSLATION in Input Parameter Box'");
    TypeOffsets(c.dx, c.dy);

    EXPECT_FALSE(box.Visible());
    EXPECT_TRUE(m.Enabled());
    ASSERT_EQ(m.objnum, 2);
    EXPECT_EQ(ObjectArray[0], original);
    EXPECT_EQ(ObjectArray[1], Shifted(original, c.ux, c.uy));
    EXPECT_EQ(m.TargetPointX, c.ux);
    EXPECT_EQ(m.TargetPointY, c.uy);
  }
}

// Offsets that are both empty, no number, or that would carry a coordinate
// past the 32-bit range are refused with the message: the working copy goes
// and the drawing is as before, Copy waiting for the next pick.
TEST_F(CopyMoveTest, RefusedTypedOffsetsChangeNothing) {
  struct Case {
    const char *name, *dx, *dy;
  };
  for (const Case& c : {Case{"empty", "", ""}, Case{"not a number", "2x", "1"}, Case{"past range", "400000", "0"},
                        Case{"far negative", "0", "-1e12"}}) {
    SCOPED_TRACE(c.name);
    TForm_Nembrix& m = Main();
    m.varinitnewcadobjects();
    TypedTranslation();
    AddLine(100, 100, 200, 100);
    DrawObject.Undo();
    const Drawing before = Current();
    ArmCopy(false);
    clickAt(150, 100);
    Ui().ExpectMessageBox(IDOK, "Translation values outside limits or Entry Invalid.");
    TypeOffsets(c.dx, c.dy);
    EXPECT_EQ(Current(), before);
    EXPECT_FALSE(Form_InputParameter->Visible());
    EXPECT_TRUE(m.Enabled());
    EXPECT_EQ(Tip(), "TIP : 'click on OBJECT to COPY'");
    EXPECT_EQ(m.copysegsel + m.pasteseg + m.inputtransenter, 0);
    EXPECT_EQ(m.copyseg, 1);
  }
}

// The working copies follow the mouse, and Escape during the drag leaves the
// work area pixel for pixel as it was before the command.
TEST_F(CopyMoveTest, PreviewFollowsTheMouseAndEscapeLeavesNoMark) {
  TForm_Nembrix& m = Main();
  const int32_t line = AddLine(100, 100, 200, 100);
  Add(ObjectType::Circle, 300, 300, 340, 300);
  DrawObject.Undo();
  m.fullRepaint();
  const Drawing before = Current();
  const QImage picture = m.Canvas()->Image().copy();

  ArmCopy(false);
  clickAt(150, 100);
  clickAt(150, 100);
  moveTo(250, 200);
  EXPECT_EQ(ObjectArray[2], Shifted(ObjectArray[line], Offset(150, 250), Offset(100, 200)));
  EXPECT_NE(m.Canvas()->Pixel(250, 200), m.Canvas()->Pixel(250, 260)) << "the copy shows under the cursor";
  moveTo(320, 320);
  moveTo(180, 240);
  key(27);
  EXPECT_EQ(Current(), before);
  EXPECT_TRUE(m.Canvas()->Image() == picture);
}

}  // namespace
}  // namespace nembrix::testing
