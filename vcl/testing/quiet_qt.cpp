/*
 * Prepares a test process for Qt: supplies a per-user runtime folder when none is set, then
 * filters one offscreen-platform warning and passes all other messages on.
 */
#include "vcl/testing/quiet_qt.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace vcl::testing {

namespace {

QtMessageHandler previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith("This plugin does not support")) return;
  if (previousHandler) {
    previousHandler(type, context, message);
    return;
  }
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

void QuietQtForTests() {
  if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
    const std::string folder = "/tmp/nembrix-test-runtime-" + std::to_string(getuid());
    mkdir(folder.c_str(), 0700);
    // mkdir's mode is masked by the umask and ignored for an existing folder, so the mode is set
    // again.
    chmod(folder.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
  }
  previousHandler = qInstallMessageHandler(quietHandler);
}

}  // namespace vcl::testing
