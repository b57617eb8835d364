// The mouse: what a move leaves behind (nearest object in pixels, grid node,
// cursor shape, rubber bands) and what the buttons do.
#include <QRect>
#include <algorithm>
#include <functional>
#include <vector>

#include "render/DrawSupport.h"
#include "settings/DesignAttributes.h"
#include "tests/model/geometry_records.h"

namespace nembrix::testing {
namespace {

// Gives each mouse test a fixed canvas of 1000 by 700 pixels in the background colour, with every
// drawing mode, snap, marker and panel switched off, so that what a move leaves behind comes only
// from the test's own objects and settings.
class MouseTest : public GeometryTest {
 public:
  void SetUp() override {
    GeometryTest::SetUp();
    TForm_Nembrix& f = Main();
    f.WorkWidthPixels = 1000;
    f.WorkHeightPixels = 600;
    f.StartupRepaintPhase = 0;
    f.drawline = f.drawcircle = f.oriset = f.copyseg = f.KeepOutOn = 0;
    f.snapon = f.snapgrid = f.GridVisible = 0;
    f.Marker1X = f.Marker1Y = f.Marker2X = f.Marker2Y = -1.0;
    f.PropertiesPanelVisible = 0;
    f.ShowDepthGauge(false);
    f.ShowPropertyLines(false);
    // Puts the last mouse position off the canvas, so the first moveTo of a test never counts as a
    // move to the same position again.
    f.MouseX = f.MouseY = -100;
    f.Canvas()->SetSize(1000, 700, draw::Background());
  }
  void TearDown() override {
    Main().ShowPropertyLines(false);
    GeometryTest::TearDown();
  }
  // Appends at index objnum, so objects get indices 0, 1, … in call order, which the index checks
  // below rely on; RoutNumbers of -1 leaves the object out of the routing, unlike the routed
  // objects set up by hand further down.
  static void Add(const DrawingObject& o) {
    ObjectArray[Main().objnum] = o;
    RoutNumbers[Main().objnum] = -1;
    ++Main().objnum;
  }
  // Returns the canvas pixel as stored, so expectations compare it with ColorToRGB of a drawing
  // colour rather than with the colour itself.
  static TColor At(int x, int y) { return Main().Canvas()->Pixel(x, y); }
};

// A horizontal line 100 pixels down (28346 units at zoom 1), from x 0 to 200.
constexpr int32_t kLineY = 28346;

// cursorY and snap set up the move; pixels is the expected distance to the line and cursor the
// expected cursor shape.
struct NearCase {
  const char* name;
  int cursorY;
  uint8_t snap;
  int32_t pixels;
  TCursor cursor;
};

class NearestOnMove : public MouseTest, public ::testing::WithParamInterface<NearCase> {};

// The line runs along pixel row 100 from x 0 to 200, so at x 60 the distance is cursorY - 100: 104
// gives 4 and a cross with snap on, 105 gives 5 and no cross, and with snap off even 4 gives no
// cross.
TEST_P(NearestOnMove, DistanceInPixelsAndTheCrossOnlyWithinFivePixelsWithSnapOn) {
  Add(LineRec(0, kLineY, 56693, kLineY));
  Main().snapon = GetParam().snap;
  moveTo(60, GetParam().cursorY);
  EXPECT_EQ(Main().NearestObjectDistance, GetParam().pixels);
  EXPECT_EQ(Main().NearestRoutObjectDistance, GetParam().pixels);
  EXPECT_EQ(Main().NearestObjectIndex, 0);
  EXPECT_EQ(Main().Cursor(), GetParam().cursor);
}

// The lambda makes each case's name the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(Cases, NearestOnMove,
                         ::testing::Values(NearCase{"FourPixelsSnapOn", 104, 1, 4, TCursor::crCross},
                                           NearCase{"FivePixelsSnapOn", 105, 1, 5, TCursor::crDrag},
                                           NearCase{"FourPixelsSnapOff", 104, 0, 4, TCursor::crDrag},
                                           NearCase{"OnTheLineSnapOn", 100, 1, 0, TCursor::crCross}),
                         [](const auto& info) { return std::string(info.param.name); });

// The grid node is kept in window pixels with the scroll taken out: x 14 + 7 = 21 lies nearest the
// node at 20, which is 13 on the window; y 26 lies nearest 30. No band is under way, so no live
// feedback is drawn.
TEST_F(MouseTest, AMoveKeepsTheViewAndTheGridNodeForTheNextSteps) {
  Main().GridSpacing = 10;
  Main().ScrollX = 7;
  moveTo(14, 26);
  EXPECT_EQ(Main().MouseX, 14);
  EXPECT_EQ(Main().GridNodePixelX, 13);
  EXPECT_EQ(Main().GridNodePixelY, 30);
  EXPECT_EQ(Main().LastMoveScrollX, 7);
  EXPECT_EQ(Main().LiveFeedbackDrawn, 0);
}

// The node (60, 40) is √8 ≈ 2.83 pixels from the cursor, reported as 3; that is under five pixels,
// so grid snap gives the cross although the line is too far.
TEST_F(MouseTest, AGridNodeNearerThanTheObjectsGivesTheCrossUnderGridSnap) {
  Add(LineRec(0, kLineY, 56693, kLineY));
  Main().snapon = Main().snapgrid = Main().GridVisible = 1;
  moveTo(62, 42);  // node (60, 40); the line is 58 pixels away
  EXPECT_EQ(Main().NearestObjectDistance, 3);
  EXPECT_EQ(Main().Cursor(), TCursor::crCross);
}

TEST_F(MouseTest, TheSamePositionAgainDoesNothingUnlessABandIsUnderWay) {
  Add(LineRec(0, kLineY, 56693, kLineY));
  moveTo(60, 104);
  // A value no move would compute, so an unchanged 99 shows that the repeated move did nothing.
  Main().NearestObjectDistance = 99;
  moveTo(60, 104);
  EXPECT_EQ(Main().NearestObjectDistance, 99);

  // Once a line band is under way, the same position is handled again and the distance of 4 comes
  // back.
  Main().drawline = Main().oriset = 1;
  Main().LastPointPixelX = Main().FirstPointPixelX = 20;
  Main().LastPointPixelY = Main().FirstPointPixelY = 300;
  moveTo(60, 104);
  EXPECT_EQ(Main().NearestObjectDistance, 4);
}

// FirstPointPixel follows the free end of the band while LastPointPixel keeps its anchor at (100,
// 300): the move to (300, 300) draws along row 300, and the move to (100, 500) erases that and
// draws down column 100.
TEST_F(MouseTest, TheLineRubberBandIsErasedAndDrawnAgainAtTheCursor) {
  TForm_Nembrix& f = Main();
  f.drawline = f.oriset = 1;
  f.LastPointPixelX = f.FirstPointPixelX = 100;
  f.LastPointPixelY = f.FirstPointPixelY = 300;
  moveTo(300, 300);
  EXPECT_EQ(At(200, 300), ColorToRGB(draw::NormalRed()));
  EXPECT_EQ(f.FirstPointPixelX, 300);
  moveTo(100, 500);
  EXPECT_EQ(At(200, 300), ColorToRGB(draw::Background())) << "the old band is erased";
  EXPECT_EQ(At(100, 400), ColorToRGB(draw::NormalRed()));
  // With keep-out on, the band is drawn in the mapped highlight colour, and the vertical band of
  // the previous move is erased.
  f.KeepOutOn = 1;
  moveTo(300, 300);
  EXPECT_EQ(At(200, 300), ColorToRGB(draw::Mapped(clHighlight, 0))) << "keep-out colour";
  EXPECT_EQ(At(100, 400), ColorToRGB(draw::Background()));
}

// The band is erased where it crossed an object, and the redraw over the
// feedback puts the object back there.
TEST_F(MouseTest, AnObjectUnderTheOldBandIsDrawnAgain) {
  TForm_Nembrix& f = Main();
  Add(LineRec(56693, 28346, 56693, 141732));  // x 200, y 100 to 500
  Add(LineRec(226772, 28346, 226772, 141732));  // x 800, far from the band
  f.fullRepaint();
  // Reads the pixels as the full repaint drew them, to compare with after the band has passed.
  const TColor object = At(200, 300), far = At(800, 300);
  ASSERT_NE(object, ColorToRGB(draw::Background()));
  f.drawline = f.oriset = 1;
  f.LastPointPixelX = f.FirstPointPixelX = 100;
  f.LastPointPixelY = f.FirstPointPixelY = 300;
  moveTo(300, 300);
  moveTo(100, 500);
  EXPECT_EQ(At(200, 300), object);
  EXPECT_EQ(At(250, 300), ColorToRGB(draw::Background()));
  EXPECT_EQ(At(800, 300), far);
}

// The redraw over a band puts every object back in the order of the repaint:
// where an object the band crossed meets a later one far from the band, the
// later one stays on top, as the repaint drew it.
TEST_F(MouseTest, ObjectsFarFromTheBandKeepTheOrderOfTheRepaint) {
  // The horizontal line is added first and the routed vertical line second, so the repaint draws
  // the routed one on top at (700, 300).
  TForm_Nembrix& f = Main();
  Add(LineRec(42520, 85039, 226772, 85039));    // y 300, x 150 to 800
  Add(LineRec(198425, 56693, 198425, 113386));  // x 700, y 200 to 400, routed
  // Add leaves objects unrouted, so the second object is routed by hand here and its flag is put
  // back to 0 at the end.
  InRoutFlags[1] = 1;
  RoutNumbers[1] = 0;
  RoutArray[0] = ObjectArray[1];
  f.tracecnt = 1;
  f.fullRepaint();
  const TColor crossing = At(700, 300);
  ASSERT_NE(crossing, At(600, 300)) << "the routed line shows in its own colour";
  f.drawline = f.oriset = 1;
  f.LastPointPixelX = f.FirstPointPixelX = 100;
  f.LastPointPixelY = f.FirstPointPixelY = 100;
  // The band from (100, 100) to (200, 400) crosses row 300 near x 167, on the horizontal line, so
  // erasing it makes that line be drawn again.
  moveTo(200, 400);
  moveTo(210, 420);
  EXPECT_EQ(At(700, 300), crossing);
  InRoutFlags[1] = 0;
}

// ---------------------------------------------------------------- what a move has shown again

struct FeedbackCase {
  // start puts the form into the mode under test; draws says whether the eight moves are expected
  // to change any pixel at all.
  const char* name;
  void (*start)(TForm_Nembrix&);
  bool draws = true;
};

class ShownAgainOnMove : public MouseTest, public ::testing::WithParamInterface<FeedbackCase> {
 protected:
  // The pixels of the canvas a move changed outside what it told the window
  // to show again, and how many it told.
  struct Told {
    // outside counts changed pixels lying in no told rectangle, changed counts all changed pixels,
    // and rects counts the rectangles told.
    int outside = 0, changed = 0;
    size_t rects = 0;
  };
  // Snapshots the image, then compares every pixel after the move, so one call walks the whole
  // 1000 by 700 canvas.
  static Told move(int x, int y) {
    TCanvas& c = *Main().Canvas();
    const QImage before = c.Image().copy();
    std::vector<QRect> told;
    // The handler already installed is kept and still called, so the window's own handling runs as
    // usual during the move.
    const std::function<void()> shown = c.OnChanged;
    c.OnChanged = [&] {
      told.insert(told.end(), c.ChangedRects().begin(), c.ChangedRects().end());
      if (shown) shown();
    };
    moveTo(x, y);
    // Puts the old handler back before told, which the lambda holds by reference, goes out of
    // scope.
    c.OnChanged = shown;
    Told t;
    t.rects = told.size();
    for (int py = 0; py < c.Height(); ++py)
      for (int px = 0; px < c.Width(); ++px)
        if (c.Image().pixel(px, py) != before.pixel(px, py)) {
          ++t.changed;
          // none_of yields a bool that adds 0 or 1.
          t.outside += std::none_of(told.begin(), told.end(), [&](const QRect& r) { return r.contains(px, py); });
        }
    return t;
  }
};

// The rubber bands, the drawing put back over them, the frame and the marks:
// every pixel a move changes lies in what it tells the window to show again,
// so the screen keeps up with the canvas. A plain move after them changes and
// tells nothing of the drawing area.
TEST_P(ShownAgainOnMove, EveryChangedPixelIsToldAndAPlainMoveTellsNothing) {
  TForm_Nembrix& f = Main();
  Add(LineRec(56693, 28346, 56693, 141732));      // x 200, y 100 to 500
  Add(ArcRec(113386, 85039, 28346, 0, 360));       // about (400, 300), radius 100
  Add(LineRec(14173, 113386, 240945, 120472));     // slanting across
  f.Marker1X = 500, f.Marker1Y = 150;
  f.fullRepaint();
  GetParam().start(f);
  int changed = 0;
  for (int k = 0; k < 8; ++k) {
    // The eight positions run from (150, 520) to (731, 191) in steps of (83, -47), crossing the
    // objects and the marker.
    const Told t = move(150 + 83 * k, 520 - 47 * k);
    EXPECT_EQ(t.outside, 0) << "move " << k << ": " << t.changed << " pixels changed";
    changed += t.changed;
  }
  EXPECT_EQ(changed > 0, GetParam().draws);
  // Clearing zoomwin and winoriset as well ends the zoom-window case.
  f.drawline = f.drawcircle = f.oriset = f.zoomwin = f.winoriset = 0;
  // The result of this move is not checked; only the next move, made with no feedback drawn, must
  // change and tell nothing.
  move(300, 200);
  const Told plain = move(310, 205);
  EXPECT_EQ(plain.changed, 0);
  EXPECT_EQ(plain.rects, 0u);
}

INSTANTIATE_TEST_SUITE_P(Feedback, ShownAgainOnMove,
                         ::testing::Values(FeedbackCase{"lineBand",
                                                        [](TForm_Nembrix& f) {
                                                          f.drawline = f.oriset = 1;
                                                          f.LastPointPixelX = f.FirstPointPixelX = 100;
                                                          f.LastPointPixelY = f.FirstPointPixelY = 300;
                                                        }},
                                           FeedbackCase{"circleBand",
                                                        [](TForm_Nembrix& f) {
                                                          f.drawcircle = f.oriset = 1;
                                                          // The circle band starts with radius 0 at (450,
                                                          // 320), so the first move sets its size.
                                                          f.RubberBandRadius = 0;
                                                          f.LastPointPixelX = f.FirstPointPixelX = 450;
                                                          f.LastPointPixelY = f.FirstPointPixelY = 320;
                                                        }},
                                           FeedbackCase{"zoomWindow",
                                                        [](TForm_Nembrix& f) {
                                                          f.zoomwin = f.winoriset = 1;
                                                          f.WindowCornerPixelX = f.FirstPointPixelX = 60;
                                                          f.WindowCornerPixelY = f.FirstPointPixelY = 40;
                                                        }},
                                           FeedbackCase{"noFeedback", [](TForm_Nembrix&) {}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- buttons and the panel

// A routed line entered at its far end: the panel shows the machining order.
class PanelTest : public MouseTest {
 public:
  // The table holds the line from x 2.54 to 7.62 cm at 28800 units (101.6 pixels) down, while the
  // routing copy runs the other way, which is why the panel shows x1 as 7.62 and a slope of 180
  // degrees.
  void SetUp() override {
    MouseTest::SetUp();
    Add(LineRec(14400, 28800, 43200, 28800));
    RoutArray[0] = LineRec(43200, 28800, 14400, 28800);
    InRoutFlags[0] = 1;
    RoutNumbers[0] = 0;
    Main().tracecnt = 1;
  }
  // Takes k counted from 1, as the panel's lines are numbered in the expectations.
  static std::string Line(int k) { return Main().PropertyEdits[k - 1]->Text(); }
};

TEST_F(PanelTest, AMiddleClickNearARoutedLineShowsItInMachiningOrder) {
  const uint64_t changes = ObjectArray.Changes();
  middleClickAt(100, 102);
  // Only read: the layers and indices cached from the table stay valid.
  EXPECT_EQ(ObjectArray.Changes(), changes);
  EXPECT_TRUE(Main().Panel2->Visible());
  const char* expected[] = {"Line : units cm",        "x1 = 7.62000",           "y1 = 5.08000",
                            "x2 = 2.54000",           "y2 = 5.08000",           "Lenght = 5.08000",
                            "Slope (deg.) = 180.00000", "Drill Size        : 0.31750", "Depth of Cut : 0.40000",
                            "Object # 1 routed",      ""};
  // The eleven lines include "Object # 1", the table's index 0 counted from 1, and an empty last
  // line.
  for (int k = 1; k <= 11; ++k) EXPECT_EQ(Line(k), expected[k - 1]) << "line " << k;
  EXPECT_EQ(Main().PropertiesObjectIndex, 0);
  EXPECT_EQ(Main().PropertiesPanelVisible, 0) << "showing an object leaves the flag";
  EXPECT_EQ(Main().Tag, 2);
}

// A middle click far from every object toggles the panel: the first shows the material properties
// and sets the flag, the second hides the panel and its edit and clears the flag and the object
// index.
TEST_F(PanelTest, FarClicksShowTheMaterialThenHideThePanel) {
  middleClickAt(700, 500);
  EXPECT_TRUE(Main().Panel2->Visible());
  EXPECT_EQ(Line(1), "Material Properties");
  EXPECT_EQ(Line(2), "Type : " + CurrentDesignAttributes.MaterialName);
  EXPECT_EQ(Line(3), "Thickness : " + CurrentDesignAttributes.ThicknessTextCm);
  EXPECT_EQ(Line(4), "Colour : " + CurrentDesignAttributes.ColourName);
  EXPECT_EQ(Line(5), "");
  EXPECT_EQ(Main().PropertiesPanelVisible, 1);
  middleClickAt(700, 500);
  EXPECT_FALSE(Main().Panel2->Visible());
  EXPECT_FALSE(Main().Edit19->Visible());
  EXPECT_EQ(Main().PropertiesPanelVisible, 0);
  EXPECT_EQ(Main().PropertiesObjectIndex, -1);
}

TEST_F(PanelTest, AnObjectAtNinePixelsIsShownAndAtTenItIsNot) {
  // The line is 9.4 pixels from y 111 and 10.4 from y 112, so an object is shown only while it
  // lies under ten pixels away.
  middleClickAt(100, 111);  // 28800 units is 101.6 pixels down
  EXPECT_EQ(Line(1), "Line : units cm");
  // Hides the lines between the two clicks, so the second click's text cannot be left over from
  // the first.
  Main().ShowPropertyLines(false);
  middleClickAt(100, 112);
  EXPECT_EQ(Line(1), "Material Properties");
}

// depth and thickness set the object and the material; shown, height and depthLine are the
// expected gauge shapes, gauge height and ninth panel line.
struct GaugeCase {
  const char* name;
  double depth, thickness;
  bool shown;
  int height;
  const char* depthLine;
};

class DepthGauge : public PanelTest, public ::testing::WithParamInterface<GaugeCase> {};

// A thickness of 0 shows a through cut instead of dividing by it.
TEST_P(DepthGauge, ShowsTheCutAgainstTheMaterial) {
  ObjectArray[0].Depth = GetParam().depth;
  CurrentDesignAttributes.MaterialThickness = GetParam().thickness;
  middleClickAt(100, 102);
  EXPECT_EQ(Main().Shape4->Visible(), GetParam().shown);
  EXPECT_EQ(Main().Shape3->Visible(), GetParam().shown);
  if (GetParam().shown) {
    EXPECT_EQ(Main().Shape4->Height(), GetParam().height);
  }
  EXPECT_EQ(Line(9), GetParam().depthLine);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DepthGauge,
    ::testing::Values(GaugeCase{"PartWay", 0.4, 0.635, true, 36, "Depth of Cut : 0.40000"},
                      GaugeCase{"NoDepth", 0.0, 0.635, true, 0, "Depth of Cut : 0.00000"},
                      GaugeCase{"Through", 1.0, 0.635, true, 57, "Depth of Cut : 1.00000"},
                      GaugeCase{"NoThickness", 0.4, 0.0, true, 57, "Depth of Cut : 0.40000"},
                      GaugeCase{"KeepOut", -1000000.0, 0.635, false, 0, "Keep Out of Rout Line"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelTest, ImperialUnitsShowInchesAndTheInchMark) {
  // The unit flags are put back right after the click, because the panel's texts are fixed by the
  // click itself.
  Converter.MetricUnits = 0;
  Converter.ImperialUnits = 1;
  middleClickAt(100, 102);
  Converter.MetricUnits = 1;
  Converter.ImperialUnits = 0;
  EXPECT_EQ(Line(1), "Line : units \"");
  // 43200 units are 7.62 cm, which is 3 inches; the 0.3175 cm drill is 0.125 inch.
  EXPECT_EQ(Line(2), "x1 = 3.00000");
  EXPECT_EQ(Line(8), "Drill Size        : 0.12500");
}

TEST_F(PanelTest, AVerticalLineShowsNinetyDegrees) {
  // The routing copy is replaced too, so the panel reads the same vertical line; y grows from the
  // first end to the second, giving 90 degrees.
  ObjectArray[0] = LineRec(14400, 14400, 14400, 28800);
  RoutArray[0] = ObjectArray[0];
  middleClickAt(51, 60);
  EXPECT_EQ(Line(7), "Slope (deg.) = 90.00000");
}

TEST_F(PanelTest, AButtonPressHidesAndShowsThePanelKeepingItsTexts) {
  middleClickAt(100, 102);
  // The right click far from the line leaves the panel and its edit visible with the line's texts.
  rightClickAt(700, 500);
  EXPECT_TRUE(Main().Panel2->Visible());
  EXPECT_TRUE(Main().Edit19->Visible());
  EXPECT_EQ(Line(1), "Line : units cm");
}

}  // namespace
}  // namespace nembrix::testing
