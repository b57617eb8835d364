// The program's timer keeps ticking while a real modal box is up, as the
// deferred repaint and the focus return rely on.
#include <QApplication>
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

TEST_F(ModalTimerTest, TimerFiresWhileAMessageBoxIsUp) {
  TTimer timer;
  timer.SetInterval(10);
  int ticks = 0;
  int ticksWhenShown = -1;
  timer.OnTimer = [&](TObject*) { ++ticks; };

  // Once the box is up and the timer has ticked a few times, a person presses
  // Yes. Should the box never appear, the watcher still ends the wait.
  QTimer watcher;
  int polls = 0;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    ++polls;
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box && ticksWhenShown < 0) ticksWhenShown = ticks;
    if (box && ticks >= ticksWhenShown + 3) box->button(QMessageBox::Yes)->click();
    if (polls > 2000) QApplication::exit(1);
  });
  watcher.start(5);

  vcl::SetUserInterface(nullptr);
  int answer = Application->MessageBox("Keep ticking?", "Nembrix", MB_YESNO);
  watcher.stop();

  EXPECT_EQ(answer, IDYES);
  ASSERT_GE(ticksWhenShown, 0) << "the box never came up";
  EXPECT_GE(ticks, ticksWhenShown + 3);
}

}  // namespace
