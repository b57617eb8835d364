// Test binaries run Qt on the offscreen platform outside a desktop session;
// this keeps their log quiet when every test passes.
#pragma once

namespace vcl::testing {

// Call before the QApplication is built: gives Qt a private runtime folder when
// the session has none, and drops the offscreen platform's notes that it cannot
// raise or size a window. Every other message still shows.
void QuietQtForTests();

}  // namespace vcl::testing
