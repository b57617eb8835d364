// Shared pieces of the window layer's tests: the scripted interface installed
// by the test main, and a fixture that starts every test with it empty.
#pragma once
#include <gtest/gtest.h>

#include "vcl/testing/scripted_ui.h"

extern vcl::testing::ScriptedUi* gScriptedUi;

class VclTest : public ::testing::Test {
 protected:
  vcl::testing::ScriptedUi& Ui() { return *gScriptedUi; }
  void SetUp() override { Ui().Reset(); }
  void TearDown() override { Ui().Reset(); }
};
