// GoogleTest main of the program's test binaries: a Qt application on the
// offscreen platform, every window created once, and the scripted interface.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

#include "app/CreateForms.h"
#include "tests/support/harness.h"
#include "vcl/testing/quiet_qt.h"

namespace nembrix::testing {
void InstallScriptedUi();
void CaptureStartState();
}

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The user's own settings folder is a fresh one of this run: no test reads
  // or writes the settings of the person running the tests.
  QTemporaryDir userConfig(QDir::tempPath() + "/nembrix-config-XXXXXX");
  setenv("XDG_CONFIG_HOME", userConfig.path().toLocal8Bit().constData(), 1);
  vcl::testing::QuietQtForTests();
  QApplication qt(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  nembrix::testing::InstallScriptedUi();
  TApplication app;
  Application->Initialize();
  Application->Title = "Nembrix";
  CreateAllForms();
  nembrix::testing::CaptureStartState();
  return RUN_ALL_TESTS();
}
