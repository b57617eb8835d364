// Snaps, grid and option toggles through the Option menu and the option panel,
// and the panel's check boxes and pictures as the next timer tick shows them.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "commands/Form_InputParameter.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/convcl.h"
#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

using Item = TMenuItem* TForm_Nembrix::*;
using Box = TCheckBox* TForm_Nembrix::*;

// The nine snaps in panel order: nearest, center, grid, midpoint, endpoint,
// vertex, tangent, point, intersection.
const Item kSnapItems[9] = {&TForm_Nembrix::Nearest1,  &TForm_Nembrix::Center1,  &TForm_Nembrix::Grid2,
                            &TForm_Nembrix::MidPoint1, &TForm_Nembrix::EndPoint1, &TForm_Nembrix::Vertex1,
                            &TForm_Nembrix::Tangent1,  &TForm_Nembrix::Point2,   &TForm_Nembrix::Intersection1};
// Parallel to kSnapItems: index i names the same snap in both arrays and in the flag order of
// snapFlags and restoreStart. A click index from a SnapCase can therefore pick either the menu
// entry or the panel box, and the three nine-digit strings compare position by position.
const Box kSnapBoxes[9] = {&TForm_Nembrix::Nearest,  &TForm_Nembrix::Center,  &TForm_Nembrix::Grid,
                           &TForm_Nembrix::MidPoint, &TForm_Nembrix::EndPoint, &TForm_Nembrix::Vertex,
                           &TForm_Nembrix::Tangent,  &TForm_Nembrix::Point,   &TForm_Nembrix::Intersection};

// The snap flags as a text of nine 0/1 digits in panel order.
std::string snapFlags() {
  const TForm_Nembrix& m = Main();
  // Read in the same order as the arrays above, so the start state, with center, midpoint and
  // endpoint on, reads "010110000".
  const byte flags[9] = {m.snapnearest, m.snapcenter,  m.snapgrid,  m.snapmidpoint,    m.snapendpoint,
                         m.snapvertex,  m.snaptangent, m.snappoint, m.snapintersection};
  std::string s;
  for (byte f : flags) s += f ? '1' : '0';
  return s;
}

// Builds the nine-digit string from a predicate on the snap index, so menu marks and panel marks
// come out in the same form as snapFlags and can be compared to the same expected text.
template <class Get>
std::string marks(Get checked) {
  std::string s;
  for (int i = 0; i < 9; ++i) s += checked(i) ? '1' : '0';
  return s;
}
std::string menuMarks() {
  // The click handlers set the menu marks themselves, so these can be read right after a click.
  return marks([](int i) { return (Main().*kSnapItems[i])->Checked(); });
}
std::string panelMarks() {
  // The panel boxes are refreshed from the flags on a timer tick, so callers tick before reading
  // them.
  return marks([](int i) { return (Main().*kSnapBoxes[i])->Checked(); });
}

// A press of the left button on a control, as the window system delivers it.
void pressOn(TControl* control) {
  // The point (3, 3) lies inside the control in both its local and window coordinates; the left
  // button is both the button pressed and the only button held.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  // sendEvent delivers synchronously, so the control's press handler has run by the time pressOn
  // returns.
  QApplication::sendEvent(control->Widget(), &press);
}

// Every test here works on the one main form. Restoring the start state both before and after each
// test means no test depends on what another left behind.
class TogglesTest : public NembrixTest {
 protected:
  void SetUp() override {
    NembrixTest::SetUp();
    // Runs after the base setup, on top of whatever it prepared.
    restoreStart();
  }
  void TearDown() override {
    // Restored before the base teardown, so the next suite finds the form in the start state.
    restoreStart();
    NembrixTest::TearDown();
  }
  // The start state of snaps and options, menu marks included.
  static void restoreStart() {
    TForm_Nembrix& m = Main();
    // Center, midpoint and endpoint on, which is the "start" case's "010110000".
    const byte start[9] = {0, 1, 0, 1, 1, 0, 0, 0, 0};
    byte* flags[9] = {&m.snapnearest, &m.snapcenter,  &m.snapgrid,  &m.snapmidpoint,    &m.snapendpoint,
                      &m.snapvertex,  &m.snaptangent, &m.snappoint, &m.snapintersection};
    // Each flag and its menu mark are written together so they agree; the panel boxes are left to
    // the next tick.
    for (int i = 0; i < 9; ++i) {
      *flags[i] = start[i];
      (m.*kSnapItems[i])->SetChecked(start[i]);
    }
    const byte saved[8] = {0, 1, 1, 1, 0, 0, 0, 0};
    // The saved snap set also gets fixed bytes, so the cases that turn a replacing snap off again
    // all start from the same saved set.
    std::copy(saved, saved + 8, m.SavedSnapFlags);
    // Duplicate and input rotation start on, translation and two-points tangent off; each flag is
    // paired with its menu mark below.
    m.DuplicateOn = m.InputRotationOn = 1;
    m.InputTranslationOn = m.TwoPointsTangentOn = 0;
    m.Duplicate1->SetChecked(true);
    m.InputRotation1->SetChecked(true);
    m.InputTranslation1->SetChecked(false);
    m.Tangent2pts1->SetChecked(false);
    // The grid starts hidden with spacing 10; GridTest changes the spacing before it shows the
    // grid.
    m.GridVisible = 0;
    m.GridSpacing = 10;
    m.Grid1->SetChecked(false);
    m.Grid1->SetCaption(AttributeObject.MessageTable[431]);
    // No drawing command is armed, so option toggles take their plain path unless a test arms one.
    m.drawline = m.oriset = m.copysegsel = m.mergesel = m.pasteseg = m.drawspline = m.pt2set = m.rotateseg = 0;
    m.snapon = 0;
    // Selection starts by object: Segment1 ticked, Window1 not, winchk 0. Presses on Image3 switch
    // all three.
    m.Segment1->SetChecked(true);
    m.Window1->SetChecked(false);
    m.winchk = 0;
    // Cleared so the focus tests can see a new request being raised.
    FocusReturnRequest = 0;
    // Some tests leave the form disabled while the input box is shown, so it is re-enabled here.
    m.SetEnabled(true);
  }
};

// One snap sequence. The name becomes the test name suffix, clicks lists snap indices in click
// order, and flags is the expected nine-digit result.
struct SnapCase {
  const char* name;
  std::vector<int> clicks;  // snaps in panel order, 0 nearest ... 8 intersection
  const char* flags;
};

class SnapSequenceTest : public TogglesTest, public ::testing::WithParamInterface<SnapCase> {};

// Menu clicks set the flags and marks at once, but the panel boxes match only after a tick. For
// example, gridReplacesNearestAndLosesTheSavedSet clicks nearest, grid, grid: grid replaces
// nearest, and turning grid off restores nothing, giving "000000000".
TEST_P(SnapSequenceTest, MenuSequenceGivesFlagsMarksAndBoxes) {
  TForm_Nembrix& m = Main();
  for (int i : GetParam().clicks) (m.*kSnapItems[i])->Click();
  EXPECT_EQ(snapFlags(), GetParam().flags);
  EXPECT_EQ(menuMarks(), GetParam().flags);
  tick();
  EXPECT_EQ(panelMarks(), GetParam().flags);
}

// The same sequences, driven by presses on the panel boxes, must reach the same flags.
TEST_P(SnapSequenceTest, PanelSequenceGivesTheSameFlags) {
  TForm_Nembrix& m = Main();
  // Object snap on (F3) enables the snap boxes.
  for (Box b : kSnapBoxes) (m.*b)->SetEnabled(true);
  // Presses only reach boxes that are enabled, hence the loop above.
  for (int i : GetParam().clicks) pressOn(m.*kSnapBoxes[i]);
  tick();
  // restoreStart does not touch the boxes' enabled state, so they are disabled again here.
  for (Box b : kSnapBoxes) (m.*b)->SetEnabled(false);
  EXPECT_EQ(snapFlags(), GetParam().flags);
  EXPECT_EQ(panelMarks(), GetParam().flags);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sequences, SnapSequenceTest, ::testing::Values(
    SnapCase{"start", {}, "010110000"},
    SnapCase{"nearestOn", {0}, "100000000"},
    SnapCase{"nearestOnOff", {0, 0}, "010110000"},
    SnapCase{"vertexBesideNearest", {0, 5, 0}, "010111000"},
    SnapCase{"gridReplacesNearestAndLosesTheSavedSet", {0, 2, 2}, "000000000"},
    SnapCase{"centerOffStaysOff", {1, 8, 8}, "000110000"},
    SnapCase{"pointOnAndOffMeanwhileComesBack", {0, 7, 7, 0}, "010110010"},
    SnapCase{"intersectionReplacesGrid", {2, 8}, "000000001"},
    SnapCase{"ordinaryToggles", {3, 6, 6, 5}, "010011000"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(TogglesTest, PanelCheckBoxesShowTheFlagsWhateverTheyDidThemselves) {
  TForm_Nembrix& m = Main();
  // Marking boxes by hand changes no flag; the next tick sets every box back from the flags.
  m.Vertex->SetChecked(true);  // a box ticked by hand, no flag behind it
  m.Center->SetChecked(false);
  tick();
  EXPECT_EQ(snapFlags(), "010110000");
  EXPECT_EQ(panelMarks(), "010110000");
}

// Entering a panel control, or the panel itself, raises a focus-return request; the next tick
// serves it and clears it.
TEST_F(TogglesTest, PanelFocusIsHandedBackOnTheNextTick) {
  TForm_Nembrix& m = Main();
  m.Nearest->OnEnter(m.Nearest);
  EXPECT_EQ(FocusReturnRequest, 1);
  tick();
  EXPECT_EQ(FocusReturnRequest, 0);
  m.Panel1->OnEnter(m.Panel1);
  EXPECT_EQ(FocusReturnRequest, 1);
  // Serves the request the panel raised before the test ends.
  tick();
}

// ---------------------------------------------------------------- grid

struct GridCase {
  const char* name;
  bool shown;
  int spacing;
  // Counts of GridIncrease and GrigSmaller clicks, applied in that order.
  int bigger, smaller;
  int expectedSpacing;
  const char* caption;
};

class GridTest : public TogglesTest, public ::testing::WithParamInterface<GridCase> {};

// The spacing steps only while the grid is shown. In these cases the caption gives spacing/20 in
// cm, e.g. 10 → 0.5cm and 25 → 1.25cm. upAndDown goes 2 → 5 → 10 → 5, and further clicks at 50 or
// at 1 leave the spacing there.
TEST_P(GridTest, StepsTheSpacingOnlyWhileShown) {
  const GridCase& c = GetParam();
  TForm_Nembrix& m = Main();
  m.GridSpacing = c.spacing;
  // One click turns the grid on from its hidden start.
  if (c.shown) m.Grid1->Click();
  for (int i = 0; i < c.bigger; ++i) m.GridIncrease->Click();
  for (int i = 0; i < c.smaller; ++i) m.GrigSmaller->Click();
  EXPECT_EQ(m.GridSpacing, c.expectedSpacing);
  EXPECT_EQ(m.GridVisible, c.shown ? 1 : 0);
  EXPECT_EQ(m.Grid1->Checked(), c.shown);
  EXPECT_EQ(m.Grid1->Caption(), c.caption);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Spacings, GridTest, ::testing::Values(
    GridCase{"shownAtStart", true, 10, 0, 0, 10, "Grid = 0.5cm"},
    GridCase{"oneBigger", true, 10, 1, 0, 20, "Grid = 1.0cm"},
    GridCase{"biggestStays", true, 25, 3, 0, 50, "Grid = 2.5cm"},
    GridCase{"finestStays", true, 5, 0, 4, 1, "Grid = 0.05cm"},
    GridCase{"upAndDown", true, 2, 2, 1, 5, "Grid = 0.25cm"},
    GridCase{"twentyFive", true, 50, 0, 1, 25, "Grid = 1.25cm"},
    GridCase{"hiddenKeepsSpacing", false, 10, 2, 0, 10, "Grid"},
    GridCase{"hiddenKeepsSpacingDown", false, 1, 0, 1, 1, "Grid"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(TogglesTest, HidingTheGridPutsThePlainCaptionBack) {
  // Two clicks show the grid, then hide it again.
  TForm_Nembrix& m = Main();
  m.Grid1->Click();
  m.Grid1->Click();
  EXPECT_EQ(m.GridVisible, 0);
  EXPECT_FALSE(m.Grid1->Checked());
  EXPECT_EQ(m.Grid1->Caption(), "Grid");
}

TEST_F(TogglesTest, ImperialGridCaptionUsesTheInchMark) {
  TForm_Nembrix& m = Main();
  // Set before the click so the caption is written in inches; spacing 10 shows 0.2".
  Converter.MetricUnits = 0;
  m.Grid1->Click();
  std::string caption = m.Grid1->Caption();
  // Units are put back before the check, so a failed check still leaves metric units for later
  // tests.
  Converter.MetricUnits = 1;
  EXPECT_EQ(caption, "Grid = 0.2\"");
}

// ---------------------------------------------------------------- options

TEST_F(TogglesTest, DuplicateAndInputRotationToggleMarkAndFlag) {
  // Both options start on, so one click each turns them off.
  TForm_Nembrix& m = Main();
  m.Duplicate1->Click();
  m.InputRotation1->Click();
  EXPECT_EQ(m.DuplicateOn, 0);
  EXPECT_FALSE(m.Duplicate1->Checked());
  EXPECT_EQ(m.InputRotationOn, 0);
  EXPECT_FALSE(m.InputRotation1->Checked());
  // Pressing the panel's Rotation picture turns input rotation back on; the box shows it after the
  // tick.
  pressOn(m.Rotation);
  tick();
  EXPECT_EQ(m.InputRotationOn, 1);
  EXPECT_TRUE(m.Rotation->Checked());
}

// With no move in progress, the toggle changes only the flag and the mark: the form stays enabled
// and the tip is untouched.
TEST_F(TogglesTest, InputTranslationWithoutAMoveOnlyToggles) {
  TForm_Nembrix& m = Main();
  m.StaticText4->SetCaption("TIP : 'select a MENU Command'");
  m.InputTranslation1->Click();
  EXPECT_EQ(m.InputTranslationOn, 1);
  EXPECT_TRUE(m.InputTranslation1->Checked());
  EXPECT_TRUE(m.Enabled());
  EXPECT_EQ(m.StaticText4->Caption(), "TIP : 'select a MENU Command'");
  tick();
  EXPECT_TRUE(m.Translation->Checked());
}

// With drawline, oriset and copysegsel set, turning input translation on disables the form and
// shows the Input Parameters box with tip slot 157. It also switches from line drawing to pasting.
TEST_F(TogglesTest, InputTranslationDuringAMoveAsksTheOffsets) {
  TForm_Nembrix& m = Main();
  m.drawline = m.oriset = m.copysegsel = 1;
  m.InputTranslation1->Click();
  // The state is read first, then the box is hidden and the form re-enabled before any check, so a
  // failing check leaves neither behind.
  bool enabled = m.Enabled();
  bool boxShown = Form_InputParameter->Visible();
  Form_InputParameter->Hide();
  m.SetEnabled(true);
  EXPECT_FALSE(enabled);
  EXPECT_TRUE(boxShown);
  EXPECT_EQ(m.StaticText4->Caption(), AttributeObject.MessageTable[157]);
  EXPECT_EQ(m.pasteseg, 1);
  EXPECT_EQ(m.oriset, 0);
  EXPECT_EQ(m.drawline, 0);
}

struct ParabolaCase {
  const char* name;
  // twoPointsBefore is the mode before the click; the other bytes are the step flags used to
  // choose the tip.
  byte twoPointsBefore, oriset, pt2set, snapon, snapgrid;
  int tipSlot;  // -1: the tip stays
};

class ParabolaTipTest : public TogglesTest, public ::testing::WithParamInterface<ParabolaCase> {};

// With a parabola armed, the click flips the mode and writes the tip for the step reached in the
// new mode. In twoPointsSecond the mode becomes two points plus tangent with the origin set,
// giving slot 247. With both points set, the tip changes only when snap is on and grid snap is
// off.
TEST_P(ParabolaTipTest, TipFollowsTheStepReached) {
  const ParabolaCase& c = GetParam();
  TForm_Nembrix& m = Main();
  m.drawspline = 1;
  m.TwoPointsTangentOn = c.twoPointsBefore;
  m.Tangent2pts1->SetChecked(c.twoPointsBefore);
  m.oriset = c.oriset;
  m.pt2set = c.pt2set;
  m.snapon = c.snapon;
  m.snapgrid = c.snapgrid;
  m.StaticText4->SetCaption("unchanged");
  m.Tangent2pts1->Click();
  EXPECT_EQ(m.TwoPointsTangentOn, c.twoPointsBefore ? 0 : 1);
  EXPECT_EQ(m.StaticText4->Caption(), c.tipSlot < 0 ? "unchanged" : AttributeObject.MessageTable[c.tipSlot]);
  // Label5 names the mode after the click.
  EXPECT_EQ(m.Label5->Caption(), c.twoPointsBefore ? "3 POINTS" : "2PTS+TANGENT");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Steps, ParabolaTipTest, ::testing::Values(
    ParabolaCase{"twoPointsFirst", 0, 0, 0, 0, 0, 246},
    ParabolaCase{"twoPointsSecond", 0, 1, 0, 0, 0, 247},
    ParabolaCase{"twoPointsTangent", 0, 1, 1, 1, 0, 26},
    ParabolaCase{"tangentWithoutSnap", 0, 1, 1, 0, 0, -1},
    ParabolaCase{"tangentWithGridSnap", 0, 1, 1, 1, 1, -1},
    ParabolaCase{"threePointsFirst", 1, 0, 0, 0, 0, 29},
    ParabolaCase{"threePointsSecond", 1, 1, 0, 0, 0, 28},
    ParabolaCase{"threePointsThird", 1, 1, 1, 0, 0, 159}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(TogglesTest, ParabolaToggleOutsideTheCommandKeepsTheTip) {
  // With no parabola armed, pressing the parabola picture still flips the mode from 0 to 1, but it
  // leaves the tip alone and raises a focus-return request.
  TForm_Nembrix& m = Main();
  m.StaticText4->SetCaption("unchanged");
  pressOn(m.Image5);
  EXPECT_EQ(m.TwoPointsTangentOn, 1);
  EXPECT_EQ(m.StaticText4->Caption(), "unchanged");
  EXPECT_EQ(FocusReturnRequest, 1);
}

// Each press on Image3 flips winchk and moves the tick between Window1 and Segment1.
TEST_F(TogglesTest, SelectPictureSwitchesBetweenObjectAndWindow) {
  TForm_Nembrix& m = Main();
  pressOn(m.Image3);
  EXPECT_EQ(m.winchk, 1);
  EXPECT_TRUE(m.Window1->Checked());
  EXPECT_FALSE(m.Segment1->Checked());
  EXPECT_EQ(FocusReturnRequest, 1);
  pressOn(m.Image3);
  EXPECT_EQ(m.winchk, 0);
  EXPECT_TRUE(m.Segment1->Checked());
  EXPECT_FALSE(m.Window1->Checked());
}

struct SelectTipCase {
  const char* name;
  // Pointer to the form's byte flag that arms the command.
  byte TForm_Nembrix::*armed;
  byte TForm_Nembrix::*also;  // a second flag armed beside it, or nullptr
  const char* tip;            // nullptr: the tip stays
};

class SelectTipTest : public TogglesTest, public ::testing::WithParamInterface<SelectTipCase> {};

// Switching to selection by window names the window of the armed command;
// the offset and the protrusion show the tip their cancel wrote.
TEST_P(SelectTipTest, TipOfTheArmedCommandByWindow) {
  const SelectTipCase& c = GetParam();
  TForm_Nembrix& m = Main();
  // Armed through the member pointer, so one test body covers each command.
  m.*c.armed = 1;
  if (c.also) m.*c.also = 1;
  m.StaticText4->SetCaption("unchanged");
  pressOn(m.Image3);
  std::string tip = m.StaticText4->Caption();
  // The cancel may have moved the tool back to a step of its own.
  for (auto flag : kCommandBytes) m.*flag = 0;
  // oriset is cleared here as well.
  m.oriset = 0;
  EXPECT_EQ(tip, c.tip ? c.tip : "unchanged");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Commands, SelectTipTest, ::testing::Values(
    SelectTipCase{"offsetShowsItsCancelTip", &TForm_Nembrix::offsetauto, nullptr,
                  "TIP : 'click on one of the sides of the FIRST OBJECT to be AUTOMATICALLY OFFSET'"},
    SelectTipCase{"protrusionShowsItsCancelTip", &TForm_Nembrix::protrusion, &TForm_Nembrix::eraseseg,
                  "TIP : 'click to locate FOCUS of PROTRUSION'"},
    SelectTipCase{"rotateAfterScale", &TForm_Nembrix::rotateseg, &TForm_Nembrix::scalesel,
                  "TIP : 'click to place FIRST point of SCALE WINDOW'"},
    SelectTipCase{"breakHasNoWindowTip", &TForm_Nembrix::breakseg, nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---------------------------------------------------------------- pictures

bool showing(TImage* image, int picture) {
  // True when the image holds the form's picture at that index.
  return image->Picture.Bitmap.Image() == Main().PictureBitmaps[picture].Image();
}

// With rotateseg armed, the rotate-line picture shows while input rotation is off and the number
// picture while it is on. With no rotation armed, the translate picture shows unless input
// translation is on.
TEST_F(TogglesTest, InputPictureFollowsRotateAndTheInputOptions) {
  TForm_Nembrix& m = Main();
  // Indices into PictureBitmaps for the input picture.
  enum { kInpNum = 0, kInpRotLine = 1, kInpTrans = 2 };
  m.rotateseg = 1;
  m.InputRotationOn = 0;
  tick();
  EXPECT_TRUE(showing(m.Image1, kInpRotLine));
  m.InputRotationOn = 1;
  tick();
  EXPECT_TRUE(showing(m.Image1, kInpNum));
  m.rotateseg = 0;
  tick();
  EXPECT_TRUE(showing(m.Image1, kInpTrans));
  m.InputTranslationOn = 1;
  tick();
  EXPECT_TRUE(showing(m.Image1, kInpNum));
}

// At start the pictures are select-by-object, duplicate-on and no parabola picture. Selecting by
// window, turning duplicate off and arming a horizontal three-point parabola picks 3, 6 and 7. A
// vertical two-points-tangent parabola shows 10, and with no parabola armed Image5 is empty again.
TEST_F(TogglesTest, SelectDuplicateAndParabolaPictures) {
  TForm_Nembrix& m = Main();
  tick();
  EXPECT_TRUE(showing(m.Image3, 4));  // sel_seg
  EXPECT_TRUE(showing(m.Image4, 5));  // dupli_on
  EXPECT_TRUE(m.Image5->Picture.Empty());
  m.winchk = 1;
  m.DuplicateOn = 0;
  m.drawspline = 1;
  m.HorizontalParabola = 1;
  tick();
  EXPECT_TRUE(showing(m.Image3, 3));  // sel_win
  EXPECT_TRUE(showing(m.Image4, 6));  // dupli_off
  EXPECT_TRUE(showing(m.Image5, 7));  // para_hori_3pts
  m.TwoPointsTangentOn = 1;
  m.HorizontalParabola = 0;
  tick();
  EXPECT_TRUE(showing(m.Image5, 10));  // para_verti_2pts_tang
  m.drawspline = 0;
  m.HorizontalParabola = 0;
  tick();
  EXPECT_TRUE(m.Image5->Picture.Empty());
}

}  // namespace
}  // namespace nembrix::testing
