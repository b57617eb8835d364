// Wizard > Fillet by clicks, as a person uses it: the radius typed in the
// Input Parameters box, then a click inside the corner of two connected lines
// rounds it; the refusals leave the drawing as it was; one undo step a click.
#include <cmath>
#include <vector>

#include "model/ComputeClass.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {
namespace {

constexpr const char* kOutside =
    "The fillet could not be created!\nMove the mouse on the inside of the line intersection and click again.";
constexpr const char* kInLine =
    "The fillet could not be created!\nThe two lines are parallel or in line: there is no corner to round.";
constexpr const char* kTooLargeForClicked =
    "The fillet could not be created!\nThe fillet radius may be too large. Try reducing the fillet radius.\nNo "
    "intersection to snap object found.";
constexpr const char* kTooLargeForConnected =
    "The fillet could not be created!\nThe fillet radius may be too large. Try reducing the fillet radius.\nNo "
    "intersection to connected object found.";
constexpr const char* kClickedEndTooClose =
    "The fillet could not be created!\nThe snap object end point is too close to the fillet end point.";
constexpr const char* kTip = "TIP : 'click on the end point of two connected lines to CREATE a FILLET'";

class FilletTest : public EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    Main().Canvas()->SetSize(1000, 700, draw::Background());
  }
  void TearDown() override {
    Main().FilletRadius = 1.0;
    Main().DuplicateOn = 1;
    EngineTest::TearDown();
  }
  // Wizard > Fillet and the radius typed in the box, then Continue.
  static void Arm(const char* radius) {
    Main().Fillet1->Click();
    Form_InputParameter->Edit_X1->SetText(radius);
    Form_InputParameter->Butn_Continue->Click();
  }
  static DrawingObject LineAt(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    DrawingObject o = BlankRecord;
    o.Type = ObjectType::Line;
    o.X1 = x1, o.Y1 = y1, o.X2 = x2, o.Y2 = y2;
    return o;
  }
  static int32_t AddInUnits(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    ObjectArray[Main().objnum] = LineAt(x1, y1, x2, y2);
    return Main().objnum++;
  }
  static std::vector<int32_t> Ends(const DrawingObject& o) { return {o.X1, o.Y1, o.X2, o.Y2}; }
};

// The corner at (300, 300) pixels of a line coming from the left and one going
// up, drawn head to tail; radius 1 cm is 5669 machine units.
struct CornerClick {
  const char* name;
  int x, y;    // inside the corner, near one of the two lines
  byte duplicate;
};

// clang-format off
const CornerClick kCornerClicks[] = {
  {"NearTheFirstLine", 292, 298, 1},
  {"NearTheSecondLine", 298, 292, 1},
  {"DuplicateOff", 292, 298, 0},
};
// clang-format on

class FilletCorner : public FilletTest, public ::testing::WithParamInterface<CornerClick> {};

// Both lines cut back to the tangent points, an arc of the radius about the
// centre the offsets meet at, tangent to both; the cut pieces leave the screen
// and the arc shows; one undo takes the fillet back; saved and opened again
// the drawing is the same.
TEST_P(FilletCorner, RadiusOneBetweenPerpendicularLines) {
  TForm_Nembrix& m = Main();
  const CornerClick& c = GetParam();
  m.DuplicateOn = c.duplicate;
  const int32_t first = AddLine(100, 300, 300, 300), second = AddLine(300, 300, 300, 100);
  DrawObject.Undo();
  Arm("1");
  EXPECT_EQ(Tip(), kTip);
  const Drawing before = Current();
  clickAt(c.x, c.y);

  const int32_t r = 5669, corner = Units(300), cx = corner - r, cy = corner - r;
  ASSERT_EQ(m.objnum, 3);
  EXPECT_EQ(Ends(ObjectArray[first]), (std::vector<int32_t>{Units(100), corner, cx, corner}));
  EXPECT_EQ(Ends(ObjectArray[second]), (std::vector<int32_t>{corner, cy, corner, Units(100)}));
  const DrawingObject& arc = ObjectArray[2];
  EXPECT_EQ(arc.Type, ObjectType::Circle);
  EXPECT_NEAR(arc.X3, cx, 1);
  EXPECT_NEAR(arc.Y3, cy, 1);
  EXPECT_NEAR(arc.Radius, r, 1);
  // Its ends are the tangent points, one on each line.
  const std::vector<int32_t> ends = Ends(arc);
  const std::vector<int32_t> forward = {cx, corner, corner, cy}, backward = {corner, cy, cx, corner};
  EXPECT_TRUE(ends == forward || ends == backward) << arc.X1 << "," << arc.Y1 << " " << arc.X2 << "," << arc.Y2;
  EXPECT_EQ(arc.DrillDiameter, m.DrillDiameter);
  EXPECT_EQ(arc.Depth, m.DepthOfCut);
  // On screen: the arc through its middle, the corner itself gone.
  EXPECT_EQ(m.Canvas()->Pixel(294, 294), draw::NormalRed());
  const auto blank = m.Canvas()->Pixel(600, 500);
  EXPECT_EQ(m.Canvas()->Pixel(299, 300), blank);
  EXPECT_EQ(m.Canvas()->Pixel(300, 299), blank);
  EXPECT_EQ(m.offsetauto, 1) << "the tool stays armed";
  EXPECT_EQ(Tip(), kTip);

  TempDir dir;
  ASSERT_TRUE(m.writecadfilefunc(dir.file("fillet.cad")));
  const std::vector<DrawingObject> made(&ObjectArray[0], &ObjectArray[0] + 3);
  m.Undo2->Click();
  EXPECT_EQ(Current(), before);
  ASSERT_TRUE(m.readcadfilefunc(dir.file("fillet.cad")));
  ASSERT_EQ(m.objnum, 3);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(ObjectArray[k], made[k]) << k;
}

INSTANTIATE_TEST_SUITE_P(Clicks, FilletCorner, ::testing::ValuesIn(kCornerClicks),
                         [](const auto& info) { return std::string(info.param.name); });

// Routed lines that are cut lose their rout elements, the rout numbers above
// close up and the links stay sound; the arc is not routed; with Keep Out on
// it is kept out of routing.
TEST_F(FilletTest, CutLinesLeaveTheRoutsAndKeepOutHoldsForTheArc) {
  TForm_Nembrix& m = Main();
  const int32_t other = AddLine(500, 500, 600, 500);
  const int32_t first = AddLine(100, 300, 300, 300), second = AddLine(300, 300, 300, 100);
  Route(first);
  Route(other);
  Route(second);
  m.KeepOut1->Click();
  Arm("1");
  clickAt(292, 298);
  m.KeepOut1->Click();
  ASSERT_EQ(m.objnum, 4);
  EXPECT_EQ(m.tracecnt, 1);
  EXPECT_EQ(InRoutFlags[first] + InRoutFlags[second] + InRoutFlags[3], 0);
  EXPECT_EQ(RoutNumbers[other], 0);
  EXPECT_TRUE(RoutArray[0] == ObjectArray[other]);
  EXPECT_EQ(ObjectArray[3].Depth, -1000000.0);
  EXPECT_EQ(ComputeObject.integritycheck(), 0);
}

// A line the arc takes whole (its length is the radius) is deleted: the other
// line and the arc are what is left.
TEST_F(FilletTest, ALineTakenWholeIsDeleted) {
  TForm_Nembrix& m = Main();
  const int32_t corner = Units(300), r = 5669;
  AddInUnits(Units(100), corner, corner, corner);
  AddInUnits(corner, corner, corner, corner - r);
  Arm("1");
  clickAt(292, 298);
  ASSERT_EQ(m.objnum, 2);
  EXPECT_EQ(Ends(ObjectArray[0]), (std::vector<int32_t>{Units(100), corner, corner - r, corner}));
  EXPECT_EQ(ObjectArray[1].Type, ObjectType::Circle);
  EXPECT_NEAR(ObjectArray[1].X2 + ObjectArray[1].X1, 2 * corner - r, 2);
}

// Each refusal says why (or, with no line meeting the clicked end, nothing)
// and leaves the drawing exactly as it was; the click is still one undo step.
struct RefusalCase {
  const char* name;
  const char* radius;
  int32_t lines[3][4];  // in machine units; a row of zeros is no line
  int clickX, clickY;
  const char* message;  // nullptr: nothing is said
};

// Machine units of the pixels 100, 200, 300, 500 at the plain view.
constexpr int32_t P100 = 28346, P200 = 56693, P300 = 85039, P500 = 141732;

// clang-format off
const RefusalCase kRefusalCases[] = {
  {"Parallel", "1", {{P100, P300, P300, P300}, {P300, P300, P500, P300}}, 292, 298, kInLine},
  {"FoldedBack", "1", {{P100, P300, P300, P300}, {P300, P300, P200, P300}}, 292, 301, kInLine},
  {"BeyondTheCorner", "1", {{P100, P300, P300, P300}, {P300, P300, P300, P100}}, 302, 302, kOutside},
  {"BelowTheFirstLine", "1", {{P100, P300, P300, P300}, {P300, P300, P300, P100}}, 296, 302, kOutside},
  {"BothStartAtTheCorner", "1", {{P300, P300, P100, P300}, {P300, P300, P300, P100}}, 292, 298, kOutside},
  {"OneUnitApart", "1", {{P100, P300, P300, P300}, {P300 + 1, P300, P300 + 1, P100}}, 292, 298, nullptr},
  {"TooLargeForTheClickedLine", "3", {{P300 - 10000, P300, P300, P300}, {P300, P300, P300, P100}}, 296, 299,
   kTooLargeForClicked},
  {"TooLargeForTheConnectedLine", "3", {{P100, P300, P300, P300}, {P300, P300, P300, P300 - 10000}}, 292, 299,
   kTooLargeForConnected},
  {"CutOnTheCorner", "0.01", {{P100, P300, P300, P300}, {P300, P300, P500, P300 - 17600}}, 296, 299,
   kClickedEndTooClose},
};
// clang-format on

class FilletRefusal : public FilletTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(FilletRefusal, LeavesTheDrawingAsItWas) {
  TForm_Nembrix& m = Main();
  const RefusalCase& c = GetParam();
  for (const auto& l : c.lines)
    if (l[0] || l[1] || l[2] || l[3]) AddInUnits(l[0], l[1], l[2], l[3]);
  // A routed line, so that rout links are part of what must stay.
  Route(0);
  DrawObject.Undo();
  Arm(c.radius);
  const Drawing before = Current();
  const int32_t slot = m.UndoSlot;
  if (c.message) Ui().ExpectMessageBox(IDOK, c.message);
  const int beeps = Ui().Beeps();
  clickAt(c.clickX, c.clickY);
  EXPECT_EQ(Current(), before);
  EXPECT_EQ(Ui().Beeps(), beeps + (c.message ? 1 : 0));
  if (c.message) {
    EXPECT_EQ(Ui().CallsOf(vcl::UiCall::MessageBox).back().caption, "Warning !");
  }
  EXPECT_EQ(m.UndoSlot, slot == 10 ? 1 : slot + 1);
  EXPECT_EQ(m.offsetauto, 1);
  EXPECT_EQ(Tip(), kTip);
}

INSTANTIATE_TEST_SUITE_P(Cases, FilletRefusal, ::testing::ValuesIn(kRefusalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Corner after corner: the tool stays armed and each click starts afresh,
// so the four corners of a rectangle are rounded by four clicks.
TEST_F(FilletTest, FourCornersOfARectangle) {
  TForm_Nembrix& m = Main();
  AddLine(100, 100, 300, 100);
  AddLine(300, 100, 300, 250);
  AddLine(300, 250, 100, 250);
  AddLine(100, 250, 100, 100);
  Arm("0.5");
  clickAt(292, 102);
  clickAt(298, 242);
  clickAt(108, 248);
  clickAt(102, 108);
  ASSERT_EQ(m.objnum, 8);
  const int32_t r = 2835;
  for (int k = 0; k < 4; ++k) {
    const DrawingObject& side = ObjectArray[k];
    EXPECT_EQ(std::abs(side.X2 - side.X1) + std::abs(side.Y2 - side.Y1),
              (k % 2 ? Units(150) : Units(200)) - 2 * r)
        << "side " << k;
    EXPECT_EQ(ObjectArray[4 + k].Type, ObjectType::Circle);
    EXPECT_NEAR(ObjectArray[4 + k].Radius, r, 1);
  }
}

}  // namespace
}  // namespace nembrix::testing
