// The click states a click is judged by, for commands armed from the menus and
// the step bytes a half-done command leaves.
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {
namespace {

using click::State;

struct StateCase {
  const char* name;
  void (*arrange)(TForm_Nembrix& m);
  int cursorX, cursorY;
  std::set<int> holding;
};

class ClickStates : public EngineTest, public ::testing::WithParamInterface<StateCase> {};

// A line from (100, 100) to (300, 100), a point at (100, 300); the cursor is
// placed where the case says and the states read as the next click would.
TEST_P(ClickStates, ExactlyTheStatesOfTheTableHold) {
  AddLine(100, 100, 300, 100);
  Add(ObjectType::Point, 100, 300, 100, 300);
  GetParam().arrange(Main());
  moveTo(GetParam().cursorX, GetParam().cursorY);
  EXPECT_EQ(HoldingStates(), GetParam().holding);
}

void snapOn(TForm_Nembrix&) { key(114); }

// clang-format off
const StateCase kStateCases[] = {
  // The next point of a line on the end of another line, object snap on.
  {"LineSecondPointSnappedToALine", [](TForm_Nembrix& m) { snapOn(m); m.drawline = m.oriset = 1; },
   150, 102, {State::SnapLineSecondLinePoint}},
  {"LineFirstPointFree", [](TForm_Nembrix& m) { m.drawline = 1; }, 150, 102, {State::FirstLinePoint}},
  // Object snap picks the nearest line however far it is.
  {"LineFirstPointSnapsFarAway", [](TForm_Nembrix& m) { snapOn(m); m.drawline = 1; },
   600, 150, {State::SnapLineFirstLinePoint}},
  // A point object needs the point or nearest snap.
  {"LineOnAPointWithoutPointSnap", [](TForm_Nembrix& m) { snapOn(m); m.drawline = m.oriset = 1; },
   100, 301, {}},
  {"LineOnAPointWithPointSnap", [](TForm_Nembrix& m) { snapOn(m); m.Point2->Click(); m.drawline = m.oriset = 1; },
   100, 301, {State::SnapPointSecondLinePoint}},
  {"EraseNearALine", [](TForm_Nembrix& m) { m.Segment2->Click(); }, 200, 103, {State::EraseSegment}},
  {"EraseAwayFromEverything", [](TForm_Nembrix& m) { m.Segment2->Click(); }, 600, 500, {}},
  {"EraseByWindow", [](TForm_Nembrix& m) { m.Window1->Click(); m.Segment2->Click(); },
   600, 500, {State::WindowOrigin}},
  {"CopyPick", [](TForm_Nembrix& m) { m.Copy1->Click(); }, 200, 101, {State::CopySegment}},
  // After the pick, one click gives the base point through the line step.
  {"CopyBasePoint", [](TForm_Nembrix& m) { m.Copy1->Click(); m.copysegsel = m.drawline = m.oriset = 1; },
   600, 500, {State::SecondLinePoint, State::SetBasePoint}},
  {"RotatePickFeedsMirror", [](TForm_Nembrix& m) { m.Rotate1->Click(); }, 200, 101,
   {State::RotateSegment, State::MirrorSegment}},
  {"MirrorPick", [](TForm_Nembrix& m) { m.Mirror1->Click(); }, 200, 101, {State::MirrorSegment}},
  {"BreakPick", [](TForm_Nembrix& m) { m.Break1->Click(); }, 200, 101, {State::BreakSegment}},
  {"RoutAutomatically", [](TForm_Nembrix& m) { m.Rout1->Click(); }, 200, 101, {State::RoutProfil}},
  {"RoutSemiAutomatically", [](TForm_Nembrix& m) { m.RoutSemiAutomatic1->Click(); }, 200, 101,
   {State::RoutProfilSemiAuto}},
  {"ZoomWindowFirstCorner", [](TForm_Nembrix& m) { m.Window2->Click(); }, 600, 500, {State::ZoomOrigin}},
  // The drawing tools of the wizards also take a click on nothing.
  {"EllipseCorner", [](TForm_Nembrix& m) { m.offsetauto = 1; Form_Pocket->WizardClickMode = 5; },
   600, 500, {State::OffsetAutoSegment}},
  {"NothingArmed", [](TForm_Nembrix&) {}, 200, 101, {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, ClickStates, ::testing::ValuesIn(kStateCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ClickEngineTest : public EngineTest {};

// A command is armed but the click meets none of its steps: three beeps every
// time, the hint box only the first time in the run.
TEST_F(ClickEngineTest, AClickOnNothingBeepsAndHintsOnce) {
  Main().NothingSelectedHintShown = 0;
  Main().Segment2->Click();
  Ui().ExpectMessageBox(IDOK, "Nothing was Selected !");
  clickAt(600, 500);
  EXPECT_EQ(Ui().Beeps(), 3);
  ASSERT_EQ(Ui().CallsOf(vcl::UiCall::MessageBox).size(), 1u);
  EXPECT_EQ(Ui().CallsOf(vcl::UiCall::MessageBox)[0].caption, "Hint !");
  clickAt(610, 500);
  EXPECT_EQ(Ui().Beeps(), 6);
  EXPECT_EQ(Ui().CallsOf(vcl::UiCall::MessageBox).size(), 1u);
}

TEST_F(ClickEngineTest, AClickWithNothingArmedAsksForACommandWithoutABeep) {
  Main().StaticText4->SetCaption("something else");
  clickAt(200, 101);
  EXPECT_EQ(Tip(), "TIP : 'select a MENU Command'");
  EXPECT_EQ(Ui().Beeps(), 0);
}

// Whatever the previous click left, a click starts with nothing to repeat and
// no point taken, and a replayed translation is over once the click ran.
TEST_F(ClickEngineTest, EveryClickStartsFromTheResets) {
  TForm_Nembrix& m = Main();
  m.RedoPaste = m.RedoPasteWindow = m.RedoRotate = m.RedoProtrude = m.RedoProtrudeWindow = 1;
  m.RotationCentreX = 1234;
  m.RotationCentreTaken = 1;
  m.inputtransenter = 1;
  clickAt(300, 300);
  EXPECT_EQ(m.RedoPaste + m.RedoPasteWindow + m.RedoRotate + m.RedoProtrude + m.RedoProtrudeWindow, 0);
  EXPECT_EQ(m.RotationCentreX, -1);
  EXPECT_EQ(m.RotationCentreTaken, 0);
  EXPECT_EQ(m.inputtransenter, 0);
}

// Guards against a stale index: the object under the cursor is gone when the
// click ends, and the click at the same place must not keep pointing at it.
TEST_F(ClickEngineTest, TheTailSearchesTheNearestObjectAgain) {
  AddLine(100, 100, 300, 100);
  AddLine(100, 200, 300, 200);
  moveTo(200, 199);
  ASSERT_EQ(Main().NearestObjectIndex, 1);
  ObjectArray[1] = BlankRecord;
  Main().objnum = 1;
  Main().MseDwnClkEventfunc(200, 199);
  EXPECT_EQ(Main().NearestObjectIndex, 0);
  EXPECT_EQ(Main().NearestObjectDistance, 99);
}

// A full table takes nothing more: the append is refused with a message and
// the drawing stays as it is.
TEST_F(ClickEngineTest, AnAppendPastTheCapacityIsRefused) {
  TForm_Nembrix& m = Main();
  EXPECT_TRUE(m.roomForRecords(1, 1));
  m.objnum = Capacity;
  Ui().ExpectMessageBox(IDOK, "The drawing is full");
  EXPECT_FALSE(m.roomForRecords(1, 0));
  EXPECT_EQ(m.objnum, Capacity);
  m.objnum = 0;
  m.tracecnt = Capacity - 1;
  EXPECT_TRUE(m.roomForRecords(0, 1));
  Ui().ExpectMessageBox(IDOK, "The drawing is full");
  EXPECT_FALSE(m.roomForRecords(0, 2));
  m.tracecnt = 0;
}

// The developer dump names its four files once, then writes the states
// before and after the steps of every click.
TEST_F(ClickEngineTest, TheStateDumpWritesTheClickStates) {
  TempDir dir;
  for (const char* name : {"ESCbegin.txt", "ESCend.txt", "trackbegin.txt", "trackend.txt"})
    Ui().ExpectSaveDialog(dir.file(name));
  AddLine(100, 100, 300, 100);
  Main().Segment2->Click();
  StateDumpOn = 1;
  clickAt(200, 101);
  StateDumpOn = 0;
  StateDumpNamed = 0;
  const std::string begin = readFile(dir.file("trackbegin.txt"));
  EXPECT_NE(begin.find("eraseseg         1\n"), std::string::npos);
  EXPECT_NE(begin.find("EraseSegment              1\n"), std::string::npos);
  EXPECT_NE(readFile(dir.file("trackend.txt")).find("EraseSegment              1\n"), std::string::npos);
  EXPECT_NE(readFile(dir.file("ESCbegin.txt")).find("EraseSegment              0\n"), std::string::npos);
  EXPECT_EQ(Ui().CallsOf(vcl::UiCall::SaveDialog)[2].fileName, dir.file("trackbegin.txt"));
}

}  // namespace
}  // namespace nembrix::testing
