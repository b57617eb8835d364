// The 200 ms timer, driven tick by tick: the deferred repaint, the capacity
// warnings, the depth caption, the focus return and the layout it keeps.
#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "render/DrawLayers.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/Trace.h"
#include "model/core/convcl.h"
#include "texts/MessageSlots.h"
#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

// A pixel inside the work area that only a full repaint clears.
constexpr int kDotX = 120, kDotY = 90;
constexpr TColor kDot = 0x00123456;

class TimerTest : public NembrixTest {
 protected:
  void SetUp() override {
    NembrixTest::SetUp();
    TForm_Nembrix& m = Main();
    if (m.Canvas()->Width() < m.ClientWidth() || m.Canvas()->Height() < m.ClientHeight())
      m.Canvas()->SetSize(m.ClientWidth(), m.ClientHeight());
    m.WorkWidthPixels = int(m.WorkWidth * m.PixelsPerCm);
    m.WorkHeightPixels = int(m.WorkHeight * m.PixelsPerCm);
    // The Machine menu shows the settings the test starts from: a caption an
    // earlier test left (the depth per pass of its material) would otherwise
    // be written again by the first tick under test, and ask for a repaint.
    m.showMachineSettings();
    m.StartupRepaintPhase = 0;
    m.StartupTickCount = 0;
    m.LiveFeedbackDrawn = 0;
    FocusReturnRequest = 0;
    m.Tag = 0;
    m.objnum = 0;
    m.LastTimerObjectCount = 0;
    m.CapacityWarned90 = m.CapacityWarned95 = m.CapacityWarned99 = 0;
  }
  void TearDown() override {
    TForm_Nembrix& m = Main();
    m.Tag = 0;
    m.SetEnabled(true);
    NembrixTest::TearDown();
  }
  static void putDot() { Main().Canvas()->SetPixel(kDotX, kDotY, kDot); }
  static bool dotShown() { return Main().Canvas()->Pixel(kDotX, kDotY) == kDot; }
};

struct RequestCase {
  const char* name;
  std::function<void()> request;
};

class RepaintRequestTest : public TimerTest, public ::testing::WithParamInterface<RequestCase> {};

// Many requests before the timer runs give one repaint, on the second tick.
TEST_P(RepaintRequestTest, ManyRequestsGiveOneRepaintOnTheSecondTick) {
  TForm_Nembrix& m = Main();
  for (int i = 0; i < 25; ++i) GetParam().request();
  putDot();
  tick();
  EXPECT_TRUE(dotShown()) << "repainted on the first tick";
  tick();
  EXPECT_FALSE(dotShown()) << "no repaint on the second tick";
  EXPECT_EQ(m.Tag, -1);
  putDot();
  tick(3);
  EXPECT_TRUE(dotShown()) << "a second repaint followed";
  EXPECT_EQ(m.Tag, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, RepaintRequestTest,
    ::testing::Values(RequestCase{"resize", [] { Main().OnResize(&Main()); }},
                      RequestCase{"menuChange",
                                  [] { Main().DepthofCut1->SetEnabled(!Main().DepthofCut1->Enabled()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimerTest, PaintRepaintsAtOnceAndAgainTwoTicksLater) {
  TForm_Nembrix& m = Main();
  putDot();
  m.OnPaint(&m);  // only shows the program's own drawing: no request
  EXPECT_TRUE(dotShown());
  EXPECT_EQ(m.Tag, 0);
  m.OnPaint(&m);  // the window system asks for the picture
  EXPECT_FALSE(dotShown());
  EXPECT_EQ(m.Tag, 2);
  putDot();
  tick();
  EXPECT_TRUE(dotShown());
  tick();
  EXPECT_FALSE(dotShown());
}

struct StartupCase {
  const char* name;
  byte feedbackDrawn;
  bool repainted;
};

class StartupTest : public TimerTest, public ::testing::WithParamInterface<StartupCase> {};

TEST_P(StartupTest, FirstTickRepaintsUnlessFeedbackIsOnScreen) {
  TForm_Nembrix& m = Main();
  m.StartupRepaintPhase = 1;
  m.LiveFeedbackDrawn = GetParam().feedbackDrawn;
  putDot();
  tick();
  EXPECT_EQ(!dotShown(), GetParam().repainted);
  EXPECT_EQ(m.StartupRepaintPhase, 0);
  EXPECT_EQ(m.StartupTickCount, 0);
  putDot();
  tick(3);
  EXPECT_TRUE(dotShown()) << "the start-up repaint happens once";
}

INSTANTIATE_TEST_SUITE_P(Phases, StartupTest,
                         ::testing::Values(StartupCase{"quiet", 0, true}, StartupCase{"feedbackShown", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimerTest, FocusReturnRepaintsOnceTheMainWindowIsEnabled) {
  TForm_Nembrix& m = Main();
  FocusReturnRequest = 1;
  m.SetEnabled(false);
  putDot();
  tick(2);
  EXPECT_EQ(FocusReturnRequest, 1) << "waits while a tool window is up";
  EXPECT_TRUE(dotShown());
  m.SetEnabled(true);
  tick();
  EXPECT_EQ(FocusReturnRequest, 0);
  EXPECT_FALSE(dotShown());
  EXPECT_TRUE(m.Panel1->Enabled());
}

TEST_F(TimerTest, PendingRepaintServesAFocusReturn) {
  TForm_Nembrix& m = Main();
  m.Tag = 2;
  FocusReturnRequest = 1;
  putDot();
  tick();
  EXPECT_EQ(FocusReturnRequest, 0);
  EXPECT_TRUE(dotShown()) << "the pending repaint serves";
  tick();
  EXPECT_FALSE(dotShown());
}

struct CapacityCase {
  const char* name;
  std::vector<int32_t> counts;  // the object count at successive ticks
  std::vector<std::string> shown;
};

// Answers as the scripted answers do, and notes for each message whether the
// work area had been repainted by the time it came up.
class PaintNotingUi : public vcl::testing::ScriptedUi {
 public:
  void ShowMessage(const std::string& text) override {
    repaintedBefore.push_back(Main().Canvas()->Pixel(kDotX, kDotY) != kDot);
    ScriptedUi::ShowMessage(text);
  }
  std::vector<bool> repaintedBefore;
};

class CapacityTest : public TimerTest, public ::testing::WithParamInterface<CapacityCase> {};

// Each threshold warns once; a count that passed several at once warns once,
// with the highest; the drawing is on screen before the message comes up.
TEST_P(CapacityTest, OneWarningForTheHighestThresholdPassedAfterThePaint) {
  TForm_Nembrix& m = Main();
  PaintNotingUi ui;
  vcl::SetUserInterface(&ui);
  for (const std::string& text : GetParam().shown) ui.ExpectMessage(text);
  for (int32_t count : GetParam().counts) {
    putDot();
    m.objnum = count;
    tick();
    QApplication::processEvents();  // the warning comes once the tick is over
  }
  EXPECT_TRUE(ui.AllAnswered());
  EXPECT_EQ(ui.CallsOf(vcl::UiCall::Message).size(), GetParam().shown.size());
  EXPECT_EQ(ui.repaintedBefore, std::vector<bool>(GetParam().shown.size(), true));
  tick(2);  // nothing more
  m.objnum = 10;
  tick();
  m.objnum = GetParam().counts.back();
  tick();  // removing and adding objects again brings no warning back
  QApplication::processEvents();
  EXPECT_EQ(ui.CallsOf(vcl::UiCall::Message).size(), GetParam().shown.size());
  vcl::SetUserInterface(&Ui());
}

const std::string kPast90 = "Project exceeded 90% memory capacity.", kPast95 = "Project exceeded 95% memory capacity.",
                  kPast99 = "Project exceeded 99% memory capacity. Please save your work Immediately !";

INSTANTIATE_TEST_SUITE_P(Counts, CapacityTest,
                         ::testing::Values(CapacityCase{"exactly90000", {90000}, {}},
                                           CapacityCase{"passed90000", {90001}, {kPast90}},
                                           CapacityCase{"jumpPast95000", {95001}, {kPast95}},
                                           CapacityCase{"jumpPast99000", {99001}, {kPast99}},
                                           CapacityCase{"stepByStep", {90001, 95001, 99001}, {kPast90, kPast95, kPast99}},
                                           CapacityCase{"from90To99", {90001, 99001}, {kPast90, kPast99}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Answers a message only once the real timer ticked with it up (or five
// seconds passed), noting what the window showed when it came up.
class TickWatchingUi : public vcl::testing::ScriptedUi {
 public:
  void ShowMessage(const std::string& text) override {
    TForm_Nembrix& m = Main();
    panelFilled = !m.Image1->Picture.Empty() && m.Grid->Checked() == (m.snapgrid != 0);
    const QImage shown = m.Canvas()->Image().copy();
    m.fullRepaint();
    painted = shown == m.Canvas()->Image();
    const int before = ticks;
    QTimer wake;  // the wait below ends even when the timer stays still
    wake.start(10);
    const QDeadlineTimer deadline(5000);
    while (ticks == before && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    tickedWhileUp = ticks > before;
    ScriptedUi::ShowMessage(text);
  }
  int ticks = 0;
  bool panelFilled = false, painted = false, tickedWhileUp = false;
};

// The capacity warning of a large drawing, driven by the real timer: it is
// not shown from inside the tick, so the timer goes on while it is up (a
// window opened inside the tick stopped it, the option panel left blank and
// unticked until the window closed), and the drawing is painted before it.
TEST_F(TimerTest, TimerTicksWhileTheCapacityWarningIsUp) {
  TForm_Nembrix& m = Main();
  TickWatchingUi ui;
  vcl::SetUserInterface(&ui);
  ui.ExpectMessage(kPast90);
  for (int32_t i = 0; i < 3; ++i) {
    DrawingObject o = BlankRecord;
    o.Type = ObjectType::Line;
    o.X1 = 1000 + 3000 * i, o.Y1 = 2000, o.X2 = 4000 + 3000 * i, o.Y2 = 9000;
    ObjectArray[i] = o;
  }
  m.objnum = 90001;  // the rest hidden records
  m.snapgrid = m.Grid->Checked() ? 0 : 1;  // as start-up leaves the panel: not yet set from the flags
  m.Image1->ClearPicture();
  putDot();
  TNotifyEvent handler = m.Timer1->OnTimer;
  m.Timer1->OnTimer = [&](vcl::TObject* s) {
    ++ui.ticks;
    handler(s);
  };
  m.Timer1->SetInterval(20);
  QTimer wake;
  wake.start(10);
  const QDeadlineTimer deadline(10000);
  while (ui.Calls().empty() && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  m.Timer1->SetInterval(200);
  m.Timer1->OnTimer = handler;
  EXPECT_TRUE(ui.AllAnswered());
  EXPECT_TRUE(ui.tickedWhileUp) << "the timer stood still while the warning was up";
  EXPECT_TRUE(ui.panelFilled) << "the option panel was not set before the warning";
  EXPECT_TRUE(ui.painted) << "the drawing was not painted before the warning";
  vcl::SetUserInterface(&Ui());
}

// A resize lays the drawing area out at once, so the paint it brings draws up
// to the edges the next ticks keep, and the repaint of the countdown finds the
// objects' layer as that paint left it instead of drawing every object again.
TEST_F(TimerTest, AResizeDrawsTheObjectsOnce) {
  TForm_Nembrix& m = Main();
  for (int32_t i = 0; i < 40; ++i) {
    DrawingObject o = BlankRecord;
    o.Type = ObjectType::Line;
    o.X1 = 1000 * i, o.Y1 = 2000, o.X2 = 1000 * i + 3000, o.Y2 = 9000;
    ObjectArray[i] = o;
  }
  m.objnum = 40;
  const int width = m.ClientWidth();
  tick(3);
  for (int narrower : {16, 0}) {
    m.SetClientWidth(width - narrower);
    m.OnResize(&m);
    m.Border(&m);  // the paint the resize brings
    EXPECT_EQ(m.ScrollBar2->Left(), m.ClientWidth() - m.ScrollBar2->Width()) << narrower;
    EXPECT_EQ(draw::LastObjectsLayerUpdate(), draw::ObjectsLayer::Update::Redrawn) << narrower;
    tick(3);
    EXPECT_EQ(draw::LastObjectsLayerUpdate(), draw::ObjectsLayer::Update::Kept) << narrower;
  }
}

TEST_F(TimerTest, ObjectCountChangeDropsThePropertiesObject) {
  TForm_Nembrix& m = Main();
  m.PropertiesObjectIndex = 3;
  tick();
  EXPECT_EQ(m.PropertiesObjectIndex, 3);
  m.objnum = 4;
  tick();
  EXPECT_EQ(m.PropertiesObjectIndex, -1);
  EXPECT_EQ(m.LastTimerObjectCount, 4);
}

struct DepthCase {
  const char* name;
  bool metric;
  double depth;
  const char* caption;
};

class DepthCaptionTest : public TimerTest, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(DepthCaptionTest, FollowsDepthAndUnitWithinOneTick) {
  TForm_Nembrix& m = Main();
  double oldDepth = m.DepthOfSingleCut;
  Converter.MetricUnits = GetParam().metric;
  m.DepthOfSingleCut = GetParam().depth;
  tick();
  std::string caption = m.DepthofSingleCutcm->Caption();
  Converter.MetricUnits = 1;
  m.DepthOfSingleCut = oldDepth;
  tick();
  EXPECT_EQ(caption, GetParam().caption);
}

INSTANTIATE_TEST_SUITE_P(Units, DepthCaptionTest,
                         ::testing::Values(DepthCase{"metric", true, 0.4, "Depth of Single Cut : 0.40cm"},
                                           DepthCase{"metricDeep", true, 2.54, "Depth of Single Cut : 2.54cm"},
                                           DepthCase{"imperial", false, 0.4, "Depth of Single Cut : 0.157\""},
                                           DepthCase{"imperialInch", false, 2.54, "Depth of Single Cut : 1.000\""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The caption is written again when its text changes or when anything else
// wrote the entry, not only when the depth or the unit changes.
TEST_F(TimerTest, DepthCaptionComesBackAfterOtherWriters) {
  TForm_Nembrix& m = Main();
  const double oldDepth = m.DepthOfSingleCut;
  Converter.MetricUnits = 1;
  m.DepthOfSingleCut = 0.4;
  tick();
  ASSERT_EQ(m.DepthofSingleCutcm->Caption(), "Depth of Single Cut : 0.40cm");
  m.DepthofSingleCutcm->SetCaption("Depth of Single Cut : 0.10cm");
  tick();
  EXPECT_EQ(m.DepthofSingleCutcm->Caption(), "Depth of Single Cut : 0.40cm");
  std::string& text = AttributeObject.MessageTable[SingleCutCaption];
  const std::string kept = text;
  text = "Passe : ";
  tick();
  const std::string renamed = m.DepthofSingleCutcm->Caption();
  text = kept;
  tick();
  const std::string back = m.DepthofSingleCutcm->Caption();
  m.DepthOfSingleCut = oldDepth;
  tick();
  EXPECT_EQ(renamed, "Passe : 0.40cm");
  EXPECT_EQ(back, "Depth of Single Cut : 0.40cm");
}

TEST_F(TimerTest, ShiftFlagLastsUntilTheNextTick) {
  Main().NearestSearchFlag = 1;
  tick();
  EXPECT_EQ(Main().NearestSearchFlag, 0);
}

TEST_F(TimerTest, FullTraceRingWrapsWithThreeBeepsOnceWritten) {
  uint8_t off = TraceOff, saved = TraceSaved;
  TraceOff = 0;
  TraceSaved = 1;
  TraceIndex = TraceCapacity;
  int beeps = Ui().Beeps();
  tick();
  int32_t index = TraceIndex;
  TraceOff = off;
  TraceSaved = saved;
  EXPECT_EQ(Ui().Beeps() - beeps, 3);
  EXPECT_LT(index, 100);
}

TEST_F(TimerTest, BorderLinesAreDrawnInsideTheScrollBars) {
  TForm_Nembrix& m = Main();
  int w = m.ClientWidth() - m.ScrollBar2->Width() - 1;
  int h = m.ClientHeight() - m.ScrollBar1->Height() - 1;
  m.Canvas()->SetPixel(w, h / 2, kDot);
  m.Canvas()->SetPixel(w / 2, h, kDot);
  tick();
  EXPECT_EQ(m.Canvas()->Pixel(w, h / 2), ColorToRGB(clBtnShadow));
  EXPECT_EQ(m.Canvas()->Pixel(w / 2, h), ColorToRGB(clBtnShadow));
}

// Idle ticks leave the picture alone: no pixel written, no screen update.
TEST_F(TimerTest, IdleTicksDrawNothing) {
  TForm_Nembrix& m = Main();
  tick(3);
  const uint64_t updates = m.Canvas()->Notifications();
  const qint64 image = m.Canvas()->Image().cacheKey();
  const std::string caption = m.DepthofSingleCutcm->Caption();
  tick(5);
  EXPECT_EQ(m.Canvas()->Notifications(), updates);
  EXPECT_EQ(m.Canvas()->Image().cacheKey(), image);
  EXPECT_EQ(m.DepthofSingleCutcm->Caption(), caption);
}

// The option panel's boxes and the flags they show.
struct OptionBox {
  const char* name;
  TCheckBox* TForm_Nembrix::*box;
  byte TForm_Nembrix::*flag;
};
const OptionBox kOptionBoxes[] = {
    {"Rotation", &TForm_Nembrix::Rotation, &TForm_Nembrix::InputRotationOn},
    {"Translation", &TForm_Nembrix::Translation, &TForm_Nembrix::InputTranslationOn},
    {"Nearest", &TForm_Nembrix::Nearest, &TForm_Nembrix::snapnearest},
    {"Center", &TForm_Nembrix::Center, &TForm_Nembrix::snapcenter},
    {"Grid", &TForm_Nembrix::Grid, &TForm_Nembrix::snapgrid},
    {"MidPoint", &TForm_Nembrix::MidPoint, &TForm_Nembrix::snapmidpoint},
    {"EndPoint", &TForm_Nembrix::EndPoint, &TForm_Nembrix::snapendpoint},
    {"Vertex", &TForm_Nembrix::Vertex, &TForm_Nembrix::snapvertex},
    {"Tangent", &TForm_Nembrix::Tangent, &TForm_Nembrix::snaptangent},
    {"Point", &TForm_Nembrix::Point, &TForm_Nembrix::snappoint},
    {"Intersection", &TForm_Nembrix::Intersection, &TForm_Nembrix::snapintersection},
};

// Nor do they touch a control: no control placed, no menu entry rewritten, no
// box ticked or unticked, no picture handed to its label again.
TEST_F(TimerTest, IdleTicksTouchNoControl) {
  TForm_Nembrix& m = Main();
  tick(3);
  int menuChanges = 0, toggles = 0;
  const TNotifyEvent menuChanged = m.MainMenu1->OnChange;
  m.MainMenu1->OnChange = [&](TObject*) { ++menuChanges; };
  std::vector<QMetaObject::Connection> connections;
  for (const OptionBox& b : kOptionBoxes)
    connections.push_back(
        QObject::connect(static_cast<QAbstractButton*>((m.*b.box)->Widget()), &QAbstractButton::toggled, [&] { ++toggles; }));
  auto pictures = [&] {
    std::vector<qint64> keys;
    for (TImage* i : {m.Image1, m.Image3, m.Image4, m.Image5})
      keys.push_back(static_cast<QLabel*>(i->Widget())->pixmap().cacheKey());
    return keys;
  };
  const std::vector<qint64> shown = pictures();
  const uint64_t placements = TControl::PlacementChanges();
  tick(5);
  const uint64_t placedSince = TControl::PlacementChanges() - placements;
  m.MainMenu1->OnChange = menuChanged;
  for (const QMetaObject::Connection& c : connections) QObject::disconnect(c);
  EXPECT_EQ(placedSince, 0u);
  EXPECT_EQ(menuChanges, 0);
  EXPECT_EQ(toggles, 0);
  EXPECT_EQ(pictures(), shown);
}

// A box another writer ticked or unticked shows its flag again after the next
// tick, and a changed flag shows in its box; neither runs the box's handler.
TEST_F(TimerTest, OptionBoxesShowTheirFlagsQuietly) {
  TForm_Nembrix& m = Main();
  tick();
  for (const OptionBox& b : kOptionBoxes) {
    TCheckBox& box = *(m.*b.box);
    byte& flag = m.*b.flag;
    const TNotifyEvent handler = std::move(box.OnClick);
    box.OnClick = nullptr;
    box.SetChecked(!flag);
    int clicks = 0;
    box.OnClick = [&](TObject*) { ++clicks; };
    tick();
    const bool keptFlag = box.Checked() == (flag != 0);
    flag = flag ? 0 : 1;
    tick();
    const bool followedFlag = box.Checked() == (flag != 0);
    flag = flag ? 0 : 1;
    tick();
    box.OnClick = handler;
    EXPECT_TRUE(keptFlag) << b.name;
    EXPECT_TRUE(followedFlag) << b.name;
    EXPECT_EQ(box.Checked(), flag != 0) << b.name;
    EXPECT_EQ(clicks, 0) << b.name;
  }
}

// A picture of the option panel that another writer replaced or cleared is
// the flags' picture again after the next tick.
TEST_F(TimerTest, OptionPicturesComeBackAfterOtherWriters) {
  TForm_Nembrix& m = Main();
  tick();
  std::vector<QImage> shown;
  for (TImage* i : {m.Image1, m.Image3, m.Image4}) shown.push_back(i->Picture.Bitmap.Image());
  m.Image1->ClearPicture();
  m.Image3->SetPicture(m.PictureBitmaps[0]);
  m.Image4->SetPicture(m.PictureBitmaps[0]);
  tick();
  std::vector<QImage> back;
  for (TImage* i : {m.Image1, m.Image3, m.Image4}) back.push_back(i->Picture.Bitmap.Image());
  EXPECT_EQ(back, shown);
  for (TImage* i : {m.Image1, m.Image3, m.Image4})
    EXPECT_EQ(static_cast<QLabel*>(i->Widget())->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              i->Picture.Bitmap.Image().convertToFormat(QImage::Format_RGB32));
}

struct LayoutCase {
  const char* name;
  // Puts something out of the layout's place; returns what puts it back.
  std::function<std::function<void()>(TForm_Nembrix&)> disturb;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class LayoutTest : public TimerTest, public ::testing::WithParamInterface<LayoutCase> {};

// Whatever moved or resized since the last tick, the next tick lays the
// status lines, scroll bars and panels out again for the sizes of the moment.
TEST_P(LayoutTest, NextTickPutsEverythingInPlace) {
  TForm_Nembrix& m = Main();
  tick(2);
  const std::function<void()> undo = GetParam().disturb(m);
  tick();
  const int cw = m.ClientWidth(), ch = m.ClientHeight();
  const int W = cw - m.ScrollBar2->Width(), H = ch - m.ScrollBar1->Height();
  const std::vector<int> placed{m.ScrollBar1->Left(), m.ScrollBar1->Top(),    m.ScrollBar1->Width(),
                                m.ScrollBar2->Left(), m.ScrollBar2->Top(),    m.ScrollBar2->Height(),
                                m.StaticText2->Top(), m.StaticText3->Top(),   m.StaticText4->Top(),
                                m.StaticText5->Top(), m.StaticText4->Width(), m.StaticText5->Width(),
                                m.Shape1->Top(),      m.Shape2->Width(),      m.Panel1->Left(),
                                m.Panel2->Left(),     m.Edit1->Left(),        m.Edit19->Left()};
  const int panel = W - 1 - m.Panel1->Width();
  // The properties panel stands just left of the option panel, its lines in it.
  const int properties = panel - m.Panel2->Width();
  const std::vector<int> expected{0,      H,      W,      W,      0,      H,      H - 35,          H - 18, H - 35,
                                  H - 18, W - TForm_Nembrix::ReadOutWidth - 1, W - TForm_Nembrix::ReadOutWidth - 1,
                                  H - 35, W - TForm_Nembrix::ReadOutWidth, panel, properties, properties + 2,
                                  properties + 2};
  undo();
  tick();
  EXPECT_EQ(placed, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Disturbances, LayoutTest,
    ::testing::Values(
        LayoutCase{"statusLineMoved",
                   [](TForm_Nembrix& m) -> std::function<void()> {
                     m.StaticText3->SetTop(4);
                     m.StaticText4->SetWidth(30);
                     return [] {};
                   }},
        LayoutCase{"propertyFieldMoved",
                   [](TForm_Nembrix& m) -> std::function<void()> {
                     m.Edit19->SetLeft(3);
                     return [] {};
                   }},
        LayoutCase{"scrollBarMoved",
                   [](TForm_Nembrix& m) -> std::function<void()> {
                     m.ScrollBar1->SetBounds(0, 0, 50, m.ScrollBar1->Height());
                     return [] {};
                   }},
        LayoutCase{"optionPanelWidened",
                   [](TForm_Nembrix& m) -> std::function<void()> {
                     const int width = m.Panel1->Width();
                     m.Panel1->Widget()->resize(width + 24, m.Panel1->Height());
                     return [&m, width] { m.Panel1->SetWidth(width); };
                   }},
        LayoutCase{"windowNarrowed",
                   [](TForm_Nembrix& m) -> std::function<void()> {
                     const int width = m.ClientWidth(), height = m.ClientHeight();
                     m.SetClientWidth(width - 40);
                     m.SetClientHeight(height - 30);
                     return [&m, width, height] {
                       m.SetClientWidth(width);
                       m.SetClientHeight(height);
                     };
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

struct OverwriteCase {
  const char* name;
  // Writes kDot over the border pixel at (x, y) of a settled canvas.
  std::function<void(TCanvas&, int x, int y)> overwrite;
};

class BorderOverwriteTest : public TimerTest, public ::testing::WithParamInterface<OverwriteCase> {};

// However its pixels were written over after idle ticks, with or without
// telling the window, the next tick draws the border again.
TEST_P(BorderOverwriteTest, NextTickDrawsTheBorderAgain) {
  TForm_Nembrix& m = Main();
  const int w = m.ClientWidth() - m.ScrollBar2->Width() - 1;
  const int h = m.ClientHeight() - m.ScrollBar1->Height() - 1;
  tick(3);
  TCanvas& c = *m.Canvas();
  GetParam().overwrite(c, w, h / 2);
  GetParam().overwrite(c, w / 2, h);
  ASSERT_EQ(c.Pixel(w, h / 2), kDot);
  tick();
  EXPECT_EQ(c.Pixel(w, h / 2), ColorToRGB(clBtnShadow));
  EXPECT_EQ(c.Pixel(w / 2, h), ColorToRGB(clBtnShadow));
}

INSTANTIATE_TEST_SUITE_P(
    Writers, BorderOverwriteTest,
    ::testing::Values(OverwriteCase{"pixelSet", [](TCanvas& c, int x, int y) { c.SetPixel(x, y, kDot); }},
                      OverwriteCase{"filledOver",
                                    [](TCanvas& c, int x, int y) {
                                      const TColor brush = c.Brush.Color;
                                      c.Brush.Color = kDot;
                                      c.FillRect(x, y, x + 1, y + 1);
                                      c.Brush.Color = brush;
                                    }},
                      OverwriteCase{"layerLaidOverQuietly",
                                    [](TCanvas& c, int x, int y) {
                                      QImage layer(c.Width(), c.Height(), QImage::Format_RGB32);
                                      std::memset(layer.bits(), 0, size_t(layer.sizeInBytes()));
                                      layer.setPixel(x, y, 0xFF000000u | ColorToQRgb(kDot));
                                      c.LayOver(layer, nullptr, false);
                                    }},
                      OverwriteCase{"imageWrittenDirectly",
                                    [](TCanvas& c, int x, int y) { c.Image().setPixel(x, y, ColorToQRgb(kDot)); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimerTest, HiddenStatusLinesStayWhereTheyAreButPanelsFollowTheWidth) {
  TForm_Nembrix& m = Main();
  int oldWidth = m.ClientWidth();
  int statusTop = m.StaticText2->Top();
  m.StatusLinesVisible = 0;
  m.SetClientWidth(oldWidth - 100);
  m.SetClientHeight(m.ClientHeight() - 40);
  tick();
  int panelLeft = m.Panel1->Left(), expectedLeft = m.ClientWidth() - m.ScrollBar2->Width() - 1 - m.Panel1->Width();
  int top = m.StaticText2->Top(), editLeft = m.Edit19->Left();
  m.StatusLinesVisible = 1;
  m.SetClientWidth(oldWidth);
  m.SetClientHeight(m.ClientHeight() + 40);
  tick();
  EXPECT_EQ(top, statusTop);
  EXPECT_EQ(panelLeft, expectedLeft);
  EXPECT_EQ(m.Panel2->Left(), m.Panel1->Left() - m.Panel2->Width());
  EXPECT_EQ(editLeft, panelLeft - m.Panel2->Width() + 2);
  EXPECT_EQ(m.StaticText4->Width(), m.ClientWidth() - m.ScrollBar2->Width() - TForm_Nembrix::ReadOutWidth - 1);
}

TEST_F(TimerTest, ClosedOptionPanelClearsItsFlag) {
  TForm_Nembrix& m = Main();
  m.OptionPanelVisible = 1;
  m.Panel1->SetVisible(false);
  tick();
  EXPECT_EQ(m.OptionPanelVisible, 0);
  m.Panel1->SetVisible(true);
  m.OptionPanelVisible = 1;
}

}  // namespace
}  // namespace nembrix::testing
