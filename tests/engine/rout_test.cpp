// Routing as a person does it: Machine > Rout Automatically and Rout
// Semi-Automatically (by object and by window), Erase > Rout(s) and Edit >
// Attributes, each through its menu entry and clicks in the drawing area.
#include <string>
#include <vector>

#include "engine/core/rout_chain.h"
#include "model/ComputeClass.h"
#include "render/DrawSupport.h"
#include "texts/MessageSlots.h"
#include "tests/cam/cam_records.h"
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {
namespace {

constexpr const char* kExportTip = "TIP : 'To save sequence of machining select -> Menu | Machine | Export'";

class RoutTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Main().Canvas()->SetSize(1000, 700, draw::Background());
    Main().LongRoutWarningShown = Main().RoutWindowAdviceShown = 1;
  }
  void TearDown() override {
    Main().KeepOutOn = 0;
    if (Main().winchk) Main().Segment1->Click();
    EngineTest::TearDown();
  }
  static void ArmAuto() { Main().Rout1->Click(); }
  static void ArmSemiAuto(bool byWindow) {
    (byWindow ? Main().Window1 : Main().Segment1)->Click();
    Main().RoutSemiAutomatic1->Click();
  }
  // The element an object makes, entered forward or reversed.
  static DrawingObject Element(int32_t object, bool reversed) {
    return routing::RoutElement(std::as_const(ObjectArray)[object], reversed);
  }
  // The rout as (object, reversed) in machining order, read from the links.
  static std::vector<routing::Step> Rout() {
    std::vector<routing::Step> steps(size_t(Main().tracecnt));
    for (int32_t i = 0; i < Main().objnum; ++i)
      if (InRoutFlags[i]) steps.at(size_t(RoutNumbers[i])) = {i, !(RoutArray[RoutNumbers[i]] == Element(i, false))};
    for (size_t r = 0; r < steps.size(); ++r)
      EXPECT_EQ(RoutArray[int32_t(r)], Element(steps[r].object, steps[r].reversed)) << "element " << r;
    return steps;
  }
  static std::vector<routing::Step> Steps(std::initializer_list<routing::Step> s) { return s; }
};

// A square A(100,100) B(300,100) C(300,300) D(100,300) drawn as four lines in
// mixed directions: A-B, C-B, C-D, A-D.
void DrawSquare() {
  EngineTest::AddLine(100, 100, 300, 100);
  EngineTest::AddLine(300, 300, 300, 100);
  EngineTest::AddLine(300, 300, 100, 300);
  EngineTest::AddLine(100, 100, 100, 300);
}

// Clicked on the second line near its start, the square is routed from that
// line forward and round; near its end, from that line reversed and round the
// other way. Either way one chain of four, the links sound, the command done.
TEST_F(RoutTest, ClosedSquareBecomesOneChainFromTheClickedLine) {
  struct Case {
    const char* where;
    int x, y;
    std::vector<routing::Step> rout;
  } cases[] = {
      {"near the start", 300, 290, {{1, false}, {0, true}, {3, false}, {2, true}}},
      {"near the end", 300, 110, {{1, true}, {2, false}, {3, true}, {0, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Main().varinitnewcadobjects();
    DrawSquare();
    ArmAuto();
    EXPECT_EQ(Tip(), Slot(148));
    const int beeps = Ui().Beeps();
    clickAt(c.x, c.y);
    EXPECT_EQ(Rout(), c.rout);
    EXPECT_EQ(Main().tracecnt, 4);
    EXPECT_EQ(RoutArray[4], BlankRecord);
    EXPECT_EQ(ComputeObject.integritycheck(), 0);
    EXPECT_EQ(Main().routprof, 0) << "the command routes once";
    EXPECT_EQ(Tip(), kExportTip);
    EXPECT_EQ(Ui().Beeps(), beeps + 1);
  }
}

// The kept-out line touching the chain gets no element; the line 200 cm away,
// farther than any search used to reach, is routed after the near chain; the
// point on the chain's end joins it.
TEST_F(RoutTest, KeptOutObjectsStayOutAndFarObjectsAreRouted) {
  const int32_t near = AddLine(100, 100, 200, 100);
  const int32_t keptOut = AddLine(200, 100, 200, 200);
  ObjectArray[keptOut].Depth = -1000000.0;
  const int32_t far = AddLine(4000, 100, 4100, 100);
  const int32_t point = Add(ObjectType::Point, 100, 100, 100, 100);
  ArmAuto();
  clickAt(195, 100);
  EXPECT_EQ(Rout(), Steps({{near, true}, {point, false}, {far, false}}));
  EXPECT_EQ(InRoutFlags[keptOut], 0);
  EXPECT_EQ(RoutNumbers[keptOut], -1);
  EXPECT_TRUE(Ui().CallsOf(vcl::UiCall::MessageBox).empty()) << "nothing routable was left out";
}

// With routs already made the run asks first: No leaves everything as it was,
// the tip included, and the command armed; Yes routes anew. The long-run
// warning comes once a run of the program, above ten objects.
TEST_F(RoutTest, ExistingRoutsAreOverwrittenOnlyAfterYes) {
  Main().LongRoutWarningShown = 0;
  for (int k = 0; k < 11; ++k) AddLine(50 + 40 * k, 500, 70 + 40 * k, 520);
  ArmAuto();
  Ui().ExpectMessageBox(IDOK, "Automatic routing can take a long time");
  clickAt(50, 500);
  ASSERT_EQ(Main().tracecnt, 11);
  const Drawing routed = Current();

  ArmAuto();
  const std::string tip = Tip();
  Ui().ExpectMessageBox(IDNO, "Rout Automatically will overwrite all existing routs");
  clickAt(470, 520);
  EXPECT_EQ(Current(), routed);
  EXPECT_EQ(Tip(), tip);
  EXPECT_EQ(Main().routprof, 1);

  Ui().ExpectMessageBox(IDYES, "Rout Automatically will overwrite all existing routs");
  clickAt(470, 520);
  EXPECT_EQ(Rout().front(), (routing::Step{10, true}));
  EXPECT_EQ(Main().tracecnt, 11);
  const auto boxes = Ui().CallsOf(vcl::UiCall::MessageBox);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[1].caption, "      Warning !");
}

// With Keep Out of Routing ticked the click only says so.
TEST_F(RoutTest, KeepOutRefusesTheRun) {
  AddLine(100, 100, 200, 100);
  Main().KeepOutOn = 1;
  ArmAuto();
  const Drawing before = Current();
  Ui().ExpectMessageBox(IDOK, "first uncheck the 'Keep Out of Routing'");
  clickAt(150, 100);
  EXPECT_EQ(Current(), before);
  EXPECT_EQ(Main().routprof, 1);
  EXPECT_EQ(Ui().CallsOf(vcl::UiCall::MessageBox).at(0).caption, "Warning !");
}

// By object each click appends the clicked object at the end of the rout,
// entered at the end nearer the click; a full circle by the side of the click;
// a kept-out object not at all.
TEST_F(RoutTest, SemiAutomaticByObjectAppendsTheClickedObject) {
  const int32_t a = AddLine(100, 100, 300, 100);
  const int32_t b = AddLine(400, 100, 600, 100);
  const int32_t circle = Add(ObjectType::Circle, 200, 400, 260, 400);  // starts at (260, 400)
  const int32_t circle2 = Add(ObjectType::Circle, 500, 400, 560, 400);
  const int32_t keptOut = AddLine(100, 600, 300, 600);
  ObjectArray[keptOut].Depth = -1.0;
  ArmSemiAuto(false);
  clickAt(290, 100);  // near a's end
  clickAt(410, 100);  // near b's start
  clickAt(258, 396);  // above the circle's start
  clickAt(558, 404);  // below the other's
  clickAt(200, 600);
  EXPECT_EQ(Rout(), Steps({{a, true}, {b, false}, {circle, true}, {circle2, false}}));
  EXPECT_EQ(Tip(), Slot(82));
  EXPECT_EQ(Main().routprofsemiauto, 1);
  EXPECT_EQ(RoutArray[4], BlankRecord);
  EXPECT_EQ(ComputeObject.integritycheck(), 0);
}

// By window exactly the unrouted, routable objects with an end inside are
// chained, starting from the end of the last rout inside the window, and
// appended after the routs there were; nothing outside joins a chain.
TEST_F(RoutTest, SemiAutomaticByWindowRoutsExactlyTheObjectsInside) {
  const int32_t routedInside = AddLine(120, 120, 150, 120);
  const int32_t chainA = AddLine(180, 180, 150, 120);  // touches the routed line's end
  const int32_t chainB = AddLine(180, 180, 260, 180);  // one end outside
  const int32_t crossing = AddLine(50, 150, 300, 150);  // both ends outside
  const int32_t keptOut = AddLine(130, 130, 140, 190);
  ObjectArray[keptOut].Depth = -1000000.0;
  const int32_t outsideTouching = AddLine(260, 180, 300, 300);
  const int32_t elsewhere = AddLine(600, 500, 700, 500);
  Route(elsewhere);
  Route(routedInside);
  ArmSemiAuto(true);
  EXPECT_EQ(Tip(), Slot(153));
  clickAt(100, 100);
  EXPECT_EQ(Tip(), Slot(70));
  clickAt(200, 200);
  EXPECT_EQ(Rout(), Steps({{elsewhere, false}, {routedInside, false}, {chainA, true}, {chainB, false}}));
  for (int32_t i : {crossing, keptOut, outsideTouching}) EXPECT_EQ(InRoutFlags[i], 0) << i;
  EXPECT_EQ(Tip(), Slot(73));
  EXPECT_EQ(Main().routprof, 1) << "routed objects are no longer picked";
  EXPECT_EQ(SelectedFlags[chainA], 0);
  EXPECT_EQ(ComputeObject.integritycheck(), 0);

  // A window with nothing new in it changes nothing but still adds an undo step.
  const Drawing before = Current();
  const int32_t slot = Main().UndoSlot;
  clickAt(100, 100);
  clickAt(200, 200);
  EXPECT_EQ(Current(), before);
  EXPECT_NE(Main().UndoSlot, slot);
}

// Erasing the rout of one element of a chain keeps the object and closes the
// gap; by window only the routed objects inside lose theirs. The links stay
// sound throughout.
TEST_F(RoutTest, ErasingRoutsKeepsTheLinksSound) {
  DrawSquare();
  ArmAuto();
  clickAt(300, 290);  // rout 1, 0r, 3, 2r
  Main().Routs1->Click();
  EXPECT_EQ(Tip(), Slot(TipEraseRoutObject));
  clickAt(100, 200);  // line 3, element 2
  EXPECT_EQ(Rout(), Steps({{1, false}, {0, true}, {2, true}}));
  EXPECT_EQ(Main().objnum, 4);
  EXPECT_EQ(Tip(), Slot(189));
  EXPECT_EQ(ComputeObject.integritycheck(), 0);

  Main().Window1->Click();
  Main().Routs1->Click();
  clickAt(150, 50);
  clickAt(350, 150);  // lines 0 and 1 have an end inside
  EXPECT_EQ(Rout(), Steps({{2, true}}));
  EXPECT_EQ(RoutNumbers[2], 0);
  EXPECT_EQ(Tip(), Slot(TipEraseRoutWindow));
  EXPECT_EQ(ComputeObject.integritycheck(), 0);
  Main().Undo2->Click();
  EXPECT_EQ(Rout(), Steps({{1, false}, {0, true}, {2, true}}));
}

// Attributes give the current drill, depth and tap; Keep Out keeps out only
// unrouted lines and arcs; a routed object's element takes the values too.
TEST_F(RoutTest, AttributesByObjectAndByWindow) {
  const int32_t routed = AddLine(100, 100, 200, 100);
  const int32_t unrouted = AddLine(100, 200, 200, 200);
  const int32_t point = Add(ObjectType::Point, 300, 300, 300, 300);
  DrawingObject parabola = SplineRout(Units(400), Units(100), Units(450), Units(150), Units(500), Units(100), 0.4);
  ObjectArray[Main().objnum] = parabola;
  const int32_t spline = Main().objnum++;
  Route(routed);
  TForm_Nembrix& m = Main();
  m.DrillDiameter = 0.5, m.DepthOfCut = 0.7, m.ThreadType = 4, m.KeepOutOn = 1;
  m.Attributes1->Click();
  EXPECT_EQ(Tip(), Slot(TipModifyObject));
  for (auto [x, y] : {std::pair{150, 100}, {150, 200}, {300, 300}, {450, 150}}) clickAt(x, y);
  EXPECT_EQ(Tip(), Slot(188));
  EXPECT_DOUBLE_EQ(ObjectArray[routed].Depth, 0.7);
  EXPECT_DOUBLE_EQ(ObjectArray[unrouted].Depth, -1000000.0);
  EXPECT_DOUBLE_EQ(ObjectArray[spline].Depth, 0.7);
  EXPECT_DOUBLE_EQ(ObjectArray[routed].DrillDiameter, 0.5);
  EXPECT_EQ(ObjectArray[point].ThreadType, 4);
  EXPECT_EQ(ObjectArray[routed].ThreadType, 0);
  EXPECT_EQ(RoutArray[0].Depth, 0.7);
  EXPECT_EQ(RoutArray[0].DrillDiameter, 0.5);

  // By window: ten objects inside, three beeps; the one outside keeps its values.
  m.varinitnewcadobjects();
  m.KeepOutOn = 0;
  for (int k = 0; k < 10; ++k) AddLine(100 + 10 * k, 100, 105 + 10 * k, 150);
  const int32_t outside = AddLine(500, 500, 600, 500);
  m.DepthOfCut = 0.2;
  m.Window1->Click();
  m.Attributes1->Click();
  clickAt(90, 90);
  const int beeps = Ui().Beeps();
  clickAt(250, 200);
  EXPECT_EQ(Ui().Beeps(), beeps + 3);
  for (int k = 0; k < 10; ++k) EXPECT_DOUBLE_EQ(ObjectArray[k].Depth, 0.2);
  EXPECT_DOUBLE_EQ(ObjectArray[outside].Depth, 0.4);
  EXPECT_EQ(Tip(), Slot(TipModifyWindow));
}

}  // namespace
}  // namespace nembrix::testing
