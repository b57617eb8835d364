// The program's timer keeps ticking while a real modal box is up, as the
// deferred repaint and the focus return rely on.
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "tests/vcl/vcl_test.h"
#include "vcl/vcl.h"

namespace {

class ModalTimerTest : public VclTest {
 protected:
  void TearDown() override {
    vcl::SetUserInterface(gScriptedUi);
    VclTest::TearDown();
  }
};

// Presses Yes on the real box once the timer has ticked three times with it
// up, or once it has been up for `patience` polls of 5 ms. Should the box
// never appear, it still ends the wait.
class BoxAnswerer {
 public:
  BoxAnswerer(const int& ticks, int patience) {
    QObject::connect(&poll_, &QTimer::timeout, [this, &ticks, patience] {
      ++polls_;
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box && ticksWhenShown < 0) ticksWhenShown = ticks;
      if (box && (ticks >= ticksWhenShown + 3 || ++pollsShown_ > patience)) box->button(QMessageBox::Yes)->click();
      if (polls_ > 2000) QApplication::exit(1);
    });
    poll_.start(5);
  }
  int ticksWhenShown = -1;

 private:
  QTimer poll_;
  int polls_ = 0, pollsShown_ = 0;
};

TEST_F(ModalTimerTest, TimerFiresWhileAMessageBoxIsUp) {
  TTimer timer;
  timer.SetInterval(10);
  int ticks = 0;
  timer.OnTimer = [&](TObject*) { ++ticks; };

  BoxAnswerer answerer(ticks, 2000);
  vcl::SetUserInterface(nullptr);
  int answer = Application->MessageBox("Keep ticking?", "Nembrix", MB_YESNO);

  EXPECT_EQ(answer, IDYES);
  ASSERT_GE(answerer.ticksWhenShown, 0) << "the box never came up";
  EXPECT_GE(ticks, answerer.ticksWhenShown + 3);
}

// A box that a tick wants shown: from inside the tick the timer stands still
// until it closes (a timer does not tick again while its handler runs); from
// a call the tick queued, the timer goes on.
struct BoxFromTickCase {
  const char* name;
  bool queued;
  bool ticksWhileUp;
};

class BoxFromTickTest : public ModalTimerTest, public ::testing::WithParamInterface<BoxFromTickCase> {};

TEST_P(BoxFromTickTest, TimerTicksWhileUpOnlyWhenQueued) {
  TTimer timer;
  timer.SetInterval(10);
  int ticks = 0, answer = 0;
  bool asked = false, answered = false;
  auto ask = [&] {
    answer = Application->MessageBox("Keep ticking?", "Nembrix", MB_YESNO);
    answered = true;
  };
  timer.OnTimer = [&](TObject*) {
    ++ticks;
    if (asked) return;
    asked = true;
    if (GetParam().queued)
      Application->Queue(ask);
    else
      ask();
  };

  BoxAnswerer answerer(ticks, 40);
  vcl::SetUserInterface(nullptr);
  const QDeadlineTimer deadline(10000);
  while (!answered && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  timer.SetEnabled(false);

  EXPECT_EQ(answer, IDYES);
  ASSERT_GE(answerer.ticksWhenShown, 0) << "the box never came up";
  EXPECT_EQ(ticks >= answerer.ticksWhenShown + 3, GetParam().ticksWhileUp) << ticks;
}

INSTANTIATE_TEST_SUITE_P(Callers, BoxFromTickTest,
                         ::testing::Values(BoxFromTickCase{"insideTheTick", false, false},
                                           BoxFromTickCase{"queuedByTheTick", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
