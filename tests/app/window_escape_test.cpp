// Escape in a tool window or dialog closes it as its close box does: the window
// it was opened from is given back and nothing that was not applied changes.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <functional>

#include "app/Form_ManualPageSetup.h"
#include "commands/Form_Hatch.h"
#include "commands/Form_Leader.h"
#include "commands/Form_Pocket.h"
#include "commands/Form_Text.h"
#include "settings/DesignAttributes.h"
#include "settings/Form_ColourSelect.h"
#include "settings/Form_ConfigPanel.h"
#include "settings/Form_DesignSelect.h"
#include "tests/support/harness.h"

namespace nembrix::testing {
namespace {

// Escape as a person presses it while the control has the focus.
void PressEscape(TControl* control) {
  control->SetFocus();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(control->Widget(), &press);
  QApplication::sendEvent(control->Widget(), &release);
}

struct EscapeCase {
  const char* window;
  // Opens the window as a person does and makes a change it does not apply.
  std::function<void()> open;
  TForm* (*form)();
  // The control that has the focus when Escape is pressed.
  TControl* (*focus)();
  // The window given back: the main window unless said.
  TForm* (*returnsTo)();
  // What a change left unapplied must not have touched.
  std::function<void()> unchanged;
};

TForm* MainForm() { return &Main(); }
TForm* MaterialWindow() { return Form_DesignSelect; }

class WindowEscapeTest : public NembrixTest {
 protected:
  void TearDown() override {
    for (TForm* w : Application->Forms())
      if (w != &Main()) w->Hide();
    Main().SetEnabled(true);
    NembrixTest::TearDown();
  }
};

// The configuration window, modal and with no button that closed it, ignored
// Escape, and so did the Text, Leader, Pocket and material windows.
TEST_F(WindowEscapeTest, EscapeClosesEachWindowAsItsCloseBoxDoes) {
  TForm_Nembrix& m = Main();
  const int32_t spindle = m.SpindleRpm;
  const DesignAttributes material = CurrentDesignAttributes;
  const uint8_t pageSetup = PageSetupDone;
  const EscapeCase cases[] = {
      {"configuration",
       [&] {
         m.Configuration2->Click();
         Form_ConfigPanel->Edit11->SetText("12345");
       },
       []() -> TForm* { return Form_ConfigPanel; }, []() -> TControl* { return Form_ConfigPanel->Edit11; }, MainForm,
       [&] {
         EXPECT_EQ(m.SpindleRpm, spindle);
         EXPECT_FALSE(Form_ConfigPanel->Applied());
       }},
      {"material",
       [&] {
         m.MaterialSelection1->Click();
         Form_DesignSelect->Wood->SetChecked(true);
         EXPECT_EQ(CurrentDesignAttributes.MaterialType, 3);
       },
       []() -> TForm* { return Form_DesignSelect; }, []() -> TControl* { return Form_DesignSelect->Button1; }, MainForm,
       [&] {
         EXPECT_EQ(CurrentDesignAttributes.MaterialType, material.MaterialType);
         EXPECT_EQ(CurrentDesignAttributes.MaterialName, material.MaterialName);
       }},
      {"colour",
       [&] {
         m.MaterialSelection1->Click();
         Form_DesignSelect->Plastic->SetChecked(true);
         Form_DesignSelect->PickColour->Click();
       },
       []() -> TForm* { return Form_ColourSelect; }, []() -> TControl* { return Form_ColourSelect->Red; },
       MaterialWindow,
       [&] { EXPECT_EQ(CurrentDesignAttributes.ColourName, "White"); }},
      {"page setup",
       [&] {
         Ui().ExpectPrinterSetupDialog(true);
         m.PrintSetup1->Click();
         Form_ManualPageSetup->RadioButton2->SetChecked(true);
         Form_ManualPageSetup->Width->SetText("30");
       },
       []() -> TForm* { return Form_ManualPageSetup; }, []() -> TControl* { return Form_ManualPageSetup->Width; },
       MainForm, [&] { EXPECT_EQ(PageSetupDone, pageSetup); }},
      {"text",
       [&] {
         m.Text1->Click();
         Form_Text->Edit1->SetText("AB");
       },
       []() -> TForm* { return Form_Text; }, []() -> TControl* { return Form_Text->Edit1; }, MainForm,
       [&] { EXPECT_EQ(m.objnum, 0); }},
      {"leader", [&] { m.Leader1->Click(); }, []() -> TForm* { return Form_Leader; },
       []() -> TControl* { return Form_Leader->ScaleEdit; }, MainForm, [&] { EXPECT_EQ(m.objnum, 0); }},
      {"pocket", [&] { m.Pocket1->Click(); }, []() -> TForm* { return Form_Pocket; },
       []() -> TControl* { return Form_Pocket->TabWidthEdit; }, MainForm, [&] { EXPECT_EQ(m.offsetauto, 0); }},
      {"hatch", [&] { m.Hatch1->Click(); }, []() -> TForm* { return Form_Hatch; },
       []() -> TControl* { return Form_Hatch->ExitButton; }, MainForm, [&] { EXPECT_EQ(m.objnum, 0); }},
  };
  for (const EscapeCase& c : cases) {
    SCOPED_TRACE(c.window);
    c.open();
    TForm* window = c.form();
    ASSERT_TRUE(window->Widget()->isVisible());
    EXPECT_FALSE(c.returnsTo()->Enabled());
    PressEscape(c.focus());
    EXPECT_FALSE(window->Visible());
    EXPECT_FALSE(window->Widget()->isVisible());
    EXPECT_TRUE(c.returnsTo()->Enabled());
    c.unchanged();
    // The material window the colour window went back to closes the same way.
    if (c.returnsTo() != MainForm()) {
      PressEscape(Form_DesignSelect->Button1);
      EXPECT_FALSE(Form_DesignSelect->Visible());
      EXPECT_EQ(CurrentDesignAttributes.MaterialType, material.MaterialType);
    }
    EXPECT_TRUE(m.Enabled());
  }
}

// The configuration window has a way out a person sees, worded in the
// language in force: it closes the window as the close box does.
TEST_F(WindowEscapeTest, TheConfigurationWindowHasAVisibleCloseButtonInTheUsersLanguage) {
  TForm_Nembrix& m = Main();
  TForm_ConfigPanel& w = *Form_ConfigPanel;
  const int32_t spindle = m.SpindleRpm;
  const struct {
    void (TForm_Nembrix::*language)();
    const char* caption;
  } languages[] = {{&TForm_Nembrix::frenchfunc, "FERMER"},
                   {&TForm_Nembrix::spanishfunc, "CERRAR"},
                   {&TForm_Nembrix::englishfunc, "CLOSE"}};
  for (const auto& l : languages) {
    SCOPED_TRACE(l.caption);
    (m.*l.language)();
    m.Configuration2->Click();
    ASSERT_TRUE(w.Widget()->isVisible());
    EXPECT_TRUE(w.CloseButton->Widget()->isVisible());
    EXPECT_EQ(w.CloseButton->Caption(), l.caption);
    EXPECT_FALSE(w.CloseButton->Hint().empty());
    w.Edit11->SetText("777");
    w.CloseButton->Click();
    EXPECT_FALSE(w.Widget()->isVisible());
    EXPECT_TRUE(m.Enabled());
    EXPECT_EQ(m.SpindleRpm, spindle);
  }
}

}  // namespace
}  // namespace nembrix::testing
