// The Input Parameters box in the modes of the commands: the scale and
// protrusion factor, the rotation angle and the fillet radius, each checked
// against its limits by Continue (or Enter), and what closing the box does.
#include <cstring>
#include <functional>
#include <string>

#include "engine/placement.h"
#include "model/DrawObjectClass.h"
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {
namespace {

class InputParameterTest : public EngineTest {
 protected:
  void TearDown() override {
    Main().metricfunc();
    Main().offsetauto = 0;
    EngineTest::TearDown();
  }
  static TForm_InputParameter& Box() { return *Form_InputParameter; }
  // Types into the box and presses Enter, which acts as Continue.
  static void Enter(const std::string& typed) {
    Box().Edit_X1->SetText(typed);
    char enter = 13;
    Box().OnKeyPress(&Box(), enter);
  }
  static void Escape() {
    char escape = 27;
    Box().OnKeyPress(&Box(), escape);
  }
  // The box closed and the main window given back.
  static void ExpectClosed() {
    EXPECT_FALSE(Box().Visible());
    EXPECT_TRUE(Main().Enabled());
    EXPECT_EQ(FocusReturnRequest, 1);
  }
  // Rotate picked one line: its working copy appended and selected, the line
  // marked, the angle asked in the box.
  static void PickForTypedRotation(bool byWindow) {
    TForm_Nembrix& m = Main();
    (byWindow ? m.Window1 : m.Segment1)->Click();
    m.Rotate1->Click();
    AddLine(100, 100, 200, 100);
    DrawObject.Undo();
    placement::AppendWorkingCopy(m, 0);
    MarkedFlags[0] = SelectedFlags[1] = 1;
    m.copyseg = m.drawline = m.oriset = m.mirrorsegsel = 1;
    m.RotateObjectIndex = 0;
    m.InputRotationOn = 1;
    Box().ShowForm();
    m.SetEnabled(false);
  }
};

// Scale and protrusion take a factor above 0 and at most 1000 percent and stay
// armed for their clicks; any other factor disarms them with the message.
TEST_F(InputParameterTest, FactorWithinLimitsKeepsScaleOrProtrusionArmed) {
  struct Case {
    const char* what;
    bool protrusion, byWindow;
    const char* typed;
    bool accepted;
    const char* tip;
  };
  const Case cases[] = {
      {"scale by object at the largest", false, false, "1000", true, "TIP : 'click on OBJECT to SCALE'"},
      {"scale by window", false, true, "50", true, "TIP : 'click to define  FIRST point of SCALE WINDOW'"},
      {"scale of zero", false, false, "0", false, "TIP : 'select a MENU Command'"},
      {"scale past the largest", false, false, "1000.5", false, "TIP : 'select a MENU Command'"},
      {"scale of no number", false, false, "1o0", false, "TIP : 'select a MENU Command'"},
      {"protrusion", true, false, "150", true, "TIP : 'click to locate FOCUS of PROTRUSION'"},
      {"protrusion left empty", true, false, "", false, "TIP : 'select a MENU Command'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TForm_Nembrix& m = Main();
    Ui().Reset();
    FocusReturnRequest = 0;
    (c.byWindow ? m.Window1 : m.Segment1)->Click();
    if (c.protrusion) {
      Ui().ExpectMessageBox(IDOK, "Note : Protrusion can be performed");
      m.Protrusion1->Click();
    } else {
      m.Scale1->Click();
    }
    ASSERT_TRUE(Box().Visible());
    if (!c.accepted) Ui().ExpectMessageBox(IDOK, "Scale Factor outside allowable limits or Entry Invalid.");
    Enter(c.typed);
    EXPECT_EQ(Tip(), c.tip);
    EXPECT_EQ(m.scalesel, c.accepted && !c.protrusion);
    EXPECT_EQ(m.protrusion + m.copyseg + m.drawline + m.oriset, c.accepted && c.protrusion ? 4 : 0);
    if (c.accepted) {
      EXPECT_EQ(m.InputValue1, std::stod(c.typed));
    }
    ExpectClosed();
    if (!c.accepted) {
      EXPECT_EQ(Ui().Calls().back().caption, "      Warning !");
    }
  }
}

// A rotation angle of -360 to 360 degrees waits for the origin click; any
// other angle, or closing the box, reverts the working copy and sends Rotate
// back to picking, with the tip of its pick mode.
TEST_F(InputParameterTest, RotationAngleWithinLimitsOrBackToPicking) {
  struct Case {
    const char* what;
    bool byWindow;
    const char* typed;  // nullptr: the box is closed
    bool accepted;
    const char* tip;
  };
  const Case cases[] = {
      {"a full turn", false, "360", true, "TIP : 'click to locate ORIGIN of ROTATION'"},
      {"a full turn back", true, "-360", true, "TIP : 'click to locate ORIGIN of ROTATION'"},
      {"past a full turn", false, "361", false, "TIP : 'click on OBJECT to ROTATE'"},
      {"empty, by window", true, "", false, "TIP : 'click to place FIRST point of ROTATE WINDOW'"},
      {"closed", false, nullptr, false, "TIP : 'click on OBJECT to ROTATE'"},
      {"closed, by window", true, nullptr, false, "TIP : 'click to place FIRST point  of  ROTATE WINDOW'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TForm_Nembrix& m = Main();
    m.varinitnewcadobjects();
    Ui().Reset();
    PickForTypedRotation(c.byWindow);
    const Drawing before = Current();
    if (c.typed) {
      if (!c.accepted) Ui().ExpectMessageBox(IDOK, "Rotation Angle outside limits or Entry Invalid.");
      Enter(c.typed);
    } else {
      Escape();
    }
    EXPECT_EQ(Tip(), c.tip);
    EXPECT_EQ(m.rotateseg, 1) << "Rotate stays armed";
    EXPECT_EQ(m.inputrotenter, c.accepted);
    if (c.accepted) {
      EXPECT_EQ(Current(), before);
      EXPECT_EQ(m.InputValue1, std::stod(c.typed));
    } else {
      EXPECT_EQ(m.objnum, 1) << "the working copy is reverted";
      EXPECT_EQ(m.copyseg + m.drawline + m.oriset + m.pasteseg + m.mirrorsegsel, 0);
      EXPECT_EQ(SelectedFlags[0] + SelectedFlags[1] + MarkedFlags[0], 0);
      EXPECT_EQ(m.RotateObjectIndex, -1);
    }
    ExpectClosed();
  }
}

// The fillet radius in the unit typed, or the default 1 cm with a beep and a
// warning when it is out of limits or the box is closed.
TEST_F(InputParameterTest, FilletRadiusOrTheDefault) {
  struct Case {
    const char* what;
    bool imperial;
    const char* typed;  // nullptr: the box is closed
    double radius;
    const char* message;  // nullptr: accepted in silence
  };
  const Case cases[] = {
      {"half a centimetre", false, "0.5", 0.5, nullptr},
      {"the largest in inches", true, "1000.1", 2540.254, nullptr},
      {"below the smallest", false, "0.002", 1.0, "Fillet radius outside limits or Entry Invalid.\nFillet radius set"},
      {"closed", false, nullptr, 1.0, "Fillet radius set to default value."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TForm_Nembrix& m = Main();
    if (c.imperial) m.imperialfunc();
    else m.metricfunc();
    Ui().Reset();
    m.FilletRadius = 3.0;
    m.offsetauto = 1;
    Form_Pocket->WizardClickMode = 4;
    Box().ShowForm();
    if (c.message) Ui().ExpectMessageBox(IDOK, c.message);
    if (c.typed) Enter(c.typed);
    else Escape();
    EXPECT_NEAR(m.FilletRadius, c.radius, 1e-9);
    EXPECT_EQ(Ui().Beeps(), c.message ? 1 : 0);
    if (c.message) {
      EXPECT_EQ(Ui().Calls().back().caption, "Warning !");
    }
    EXPECT_EQ(Tip(), "TIP : 'click on the end point of two connected lines to CREATE a FILLET'");
    ExpectClosed();
  }
}

// Every entry that opens the box prepares it for what it asks: its own
// label, the first field emptied (or its offered value selected, so that
// typing replaces it) and holding the keyboard focus, the second field as the
// entry needs it. Guards against Scale opening the box as the last command
// left it ("Y :" or "Angle(deg):" with 90, no focus), so that the keys a
// person types went nowhere or onto the old value.
TEST_F(InputParameterTest, EveryEntryOpensTheBoxReadyForTyping) {
  struct Case {
    const char* what;
    std::function<void()> open;
    const char* label;
    const char* offered;  // what the first field shows on opening
    bool second;          // the second field usable
    const char* typed;
    std::function<void()> check;  // after the typed value and Enter
  };
  TForm_Nembrix& m = Main();
  const Case cases[] = {
      {"scale", [&] { m.Scale1->Click(); }, "Factor(%):", "", false, "200",
       [&] {
         EXPECT_EQ(m.scalesel, 1);
         EXPECT_EQ(Tip(), "TIP : 'click on OBJECT to SCALE'");
         clickAt(150, 100);
         ASSERT_EQ(m.objnum, 2);
         EXPECT_EQ(ObjectArray[1].X1, 2 * ObjectArray[0].X1);
         EXPECT_EQ(ObjectArray[1].X2, 2 * ObjectArray[0].X2);
         EXPECT_EQ(ObjectArray[1].Y1, 2 * ObjectArray[0].Y1);
       }},
      {"protrusion",
       [&] {
         Ui().ExpectMessageBox(IDOK, "Note : Protrusion can be performed");
         m.Protrusion1->Click();
       },
       "Factor(%):", "", false, "150", [&] { EXPECT_EQ(m.InputValue1, 150.0); }},
      {"fillet", [&] { m.Fillet1->Click(); }, "Radius (cm):", "", false, "0.5",
       [&] { EXPECT_EQ(m.FilletRadius, 0.5); }},
      {"typed rotation",
       [&] {
         m.Rotate1->Click();
         clickAt(150, 100);
       },
       "Angle(deg):", "", false, "45",
       [&] {
         EXPECT_EQ(m.InputValue1, 45.0);
         EXPECT_EQ(m.inputrotenter, 1);
       }},
      {"typed translation",
       [&] {
         m.InputTranslation1->Click();
         m.Copy1->Click();
         clickAt(150, 100);
       },
       "X(cm):", "", true, "2",
       [&] {
         ASSERT_EQ(m.objnum, 2);
         EXPECT_EQ(ObjectArray[1].X1 - ObjectArray[0].X1, RoundHalfAway(2 * Converter.UnitsPerCm));
         EXPECT_EQ(ObjectArray[1].Y1, ObjectArray[0].Y1);
       }},
      {"custom work size", [&] { m.WorkCustom2->Click(); }, "X(cm):", "58.7", true, "50",
       [&] {
         EXPECT_EQ(m.WorkWidth, 50.0);
         EXPECT_EQ(m.WorkHeight, 38.4);
       }},
      {"custom drill", [&] { m.DrillCustom1->Click(); }, "Diam.(cm):", "0.31750", false, "0.5",
       [&] { EXPECT_EQ(m.DrillDiameter, 0.5); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m.varinitnewcadobjects();
    m.InputRotationOn = 1;
    m.InputTranslationOn = 0;
    m.WorkWidth = 58.7, m.WorkHeight = 38.4;
    m.DrillDiameter = 0.3175;
    Ui().Reset();
    AddLine(100, 100, 200, 100);
    DrawObject.Undo();
    // The box as an earlier typed rotation and translation left it, the focus
    // back on the drawing.
    Box().Label1->SetCaption("Angle(deg):");
    Box().Edit_X1->SetText("90");
    Box().EnableField(Box().Edit_X2, true);
    Box().Edit_X2->SetText("7");
    m.SetFocus();
    c.open();
    ASSERT_TRUE(Box().Visible());
    EXPECT_FALSE(m.Enabled());
    EXPECT_EQ(Box().Label1->Caption(), c.label);
    EXPECT_EQ(Box().Edit_X1->Text(), c.offered);
    EXPECT_EQ(Box().Edit_X2->Enabled(), c.second);
    if (!c.second) {
      EXPECT_EQ(Box().Edit_X2->Text(), "");
    }
    ASSERT_TRUE(typeKeys(c.typed)) << "no field has the keyboard focus";
    EXPECT_EQ(Box().Edit_X1->Text(), c.typed) << "the keys go into the first field, replacing what it offered";
    ASSERT_TRUE(pressEnter());
    EXPECT_FALSE(Box().Visible());
    c.check();
    if (m.InputTranslationOn) m.InputTranslation1->Click();
    int escape = 27;
    m.EscKeyPressfunc(escape);
  }
  m.Segment1->Click();
}

// The factor's label reads in the language in force.
TEST_F(InputParameterTest, ScaleAsksTheFactorInTheLanguageInForce) {
  TForm_Nembrix& m = Main();
  const struct {
    TMenuItem* language;
    const char* label;
  } cases[] = {{m.French1, "Facteur(%):"}, {m.Spanish1, "Factor(%):"}, {m.English1, "Factor(%):"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    c.language->Click();
    Box().Label1->SetCaption("X :");
    m.Scale1->Click();
    EXPECT_EQ(Box().Label1->Caption(), c.label);
    Escape();
  }
}

// With no mode pending Continue only closes the box: nothing else changes.
TEST_F(InputParameterTest, ContinueWithNoModeOnlyCloses) {
  TForm_Nembrix& m = Main();
  AddLine(100, 100, 200, 100);
  const Drawing before = Current();
  m.InputRotationOn = 0;
  Box().ShowForm();
  Box().EnableField(Box().Edit_X2, true);
  Box().Label2->SetCaption("Y :");
  m.SetEnabled(false);
  Enter("12");
  EXPECT_EQ(Current(), before);
  EXPECT_EQ(Tip(), "TIP : 'select a MENU Command'");
  EXPECT_FALSE(Box().Edit_X2->Enabled());
  EXPECT_EQ(Box().Label2->Caption(), "");
  EXPECT_EQ(Box().Edit_X1->Text(), "12") << "the first field keeps its text";
  ExpectClosed();
  m.InputRotationOn = 1;
}

}  // namespace
}  // namespace nembrix::testing
