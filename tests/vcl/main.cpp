// GoogleTest main of the window layer's tests: a Qt application on the
// offscreen platform, the application object and the scripted interface.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "vcl/forms.h"
#include "vcl/testing/quiet_qt.h"
#include "vcl/testing/scripted_ui.h"

vcl::testing::ScriptedUi* gScriptedUi = nullptr;

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  vcl::testing::QuietQtForTests();
  QApplication qt(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  vcl::TApplication app;
  app.Title = "Nembrix";
  vcl::testing::ScriptedUi ui;
  gScriptedUi = &ui;
  vcl::SetUserInterface(&ui);
  return RUN_ALL_TESTS();
}
