// The reset between tests: what one test leaves in the windows, which live for
// the whole test binary, the next one does not meet. Each case failed a test
// that ran after it in some shuffled order.
#include <functional>
#include <string>

#include "app/Form_ManualPageSetup.h"
#include "settings/Form_ConfigPanel.h"
#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

// Whether the main window's close reaches its handler: the handler refuses
// the close, so asking changes nothing.
std::string CloseReachesTheHandler() {
  TForm_Nembrix& m = Main();
  const auto handler = m.OnClose;
  bool asked = false;
  m.OnClose = [&](TObject*, TCloseAction& action) {
    asked = true;
    action = TCloseAction::caNone;
  };
  m.Close();
  m.OnClose = handler;
  return asked ? "asked" : "not asked";
}

struct LeftCase {
  const char* name;
  // What one test leaves behind.
  std::function<void()> leave;
  // What the next test would see of it.
  std::function<std::string()> seen;
};

const LeftCase kLeft[] = {
    // The window system's close then no longer reached the close handler.
    {"main window shown and closed by the window system",
     [] {
       TForm_Nembrix& m = Main();
       const auto show = m.OnShow;
       const auto close = m.OnClose;
       m.OnShow = nullptr, m.OnClose = nullptr;
       m.ShowForm();
       m.Close();
       m.OnShow = show, m.OnClose = close;
     },
     CloseReachesTheHandler},
    // A test that failed with a tool window open failed every test after it:
    // the main window, disabled, took no clicks.
    {"tool window left open",
     [] { Main().Configuration2->Click(); },
     [] {
       return std::to_string(Form_ConfigPanel->Visible()) + " enabled " + std::to_string(Main().Enabled());
     }},
    // Ticking the same preset again filled nothing.
    {"preset ticked and the window hidden without its close",
     [] {
       Main().Configuration2->Click();
       Form_ConfigPanel->PageControl1->SetActivePageIndex(6);
       Form_ConfigPanel->RadioButton17->SetChecked(true);
       Form_ConfigPanel->Hide();
       Main().SetEnabled(true);
     },
     [] {
       return "page " + std::to_string(Form_ConfigPanel->PageControl1->ActivePageIndex()) + " ticked " +
              std::to_string(Form_ConfigPanel->RadioButton17->Checked());
     }},
    // Done then asked for the missing height.
    {"custom paper size chosen in the page setup",
     [] { Form_ManualPageSetup->RadioButton2->SetChecked(true); },
     [] { return std::to_string(Form_ManualPageSetup->RadioButton1->Checked()); }},
    // A language switch translated the tip it found; a fit test measured the
    // property line it found.
    {"command's tip and a long property line",
     [] {
       Main().StaticText4->SetCaption("TIP : 'click on OBJECT to COPY'");
       Main().Edit3->SetText("Slope P1 (deg.) : -179.99999 and much more text than the box can show");
     },
     [] { return Main().StaticText4->Caption() + " | " + Main().Edit3->Text(); }},
};

class ResetBetweenTests : public NembrixTest {};

TEST_F(ResetBetweenTests, WhatATestLeavesInTheWindowsTheNextDoesNotSee) {
  for (const LeftCase& c : kLeft) {
    SCOPED_TRACE(c.name);
    const std::string before = c.seen();
    c.leave();
    EXPECT_NE(c.seen(), before) << "the case leaves nothing";
    ResetToNewDrawing();
    EXPECT_EQ(c.seen(), before);
  }
}

}  // namespace
}  // namespace nembrix::testing
