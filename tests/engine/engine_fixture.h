// Fixture of the click engine and command tests: a new drawing at the plain
// metric view, nothing armed, object snap off, the main window enabled and the
// tool windows closed; objects are placed by their window pixels.
#pragma once
#include <set>
#include <utility>
#include <vector>

#include "commands/Form_InputParameter.h"
#include "commands/Form_LineParameters.h"
#include "commands/Form_Pocket.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/convcl.h"
#include "tests/support/harness.h"

namespace nembrix::testing {

class EngineTest : public NembrixTest {
 public:
  void SetUp() override {
    NembrixTest::SetUp();
    TForm_Nembrix& f = Main();
    f.SetEnabled(true);
    f.varinitnewcadobjects();
    UsePlainMetricView();
    f.StartupRepaintPhase = 0;
    f.WorkWidthPixels = 1000;
    f.WorkHeightPixels = 600;
    f.KeepOutOn = 0;
    f.SmoothEdgesOn = f.ShowRout = 1;
    f.RoutSemiAutoAdviceShown = 1;
    f.NothingSelectedHintShown = 1;
    f.Marker1X = f.Marker2X = -1.0;
    f.ZoomSavedFlags[4] = f.ZoomSavedFlags[9] = 0;
    if (Form_Pocket) Form_Pocket->WizardClickMode = -1;
    f.MouseX = f.MouseY = -100;
    f.StaticText4->SetCaption("TIP : 'select a MENU Command'");
    FocusReturnRequest = 0;
  }
  void TearDown() override {
    // A tool window left open would keep the main window disabled.
    for (TForm* w : {static_cast<TForm*>(Form_InputParameter), static_cast<TForm*>(Form_LineParameters)}) w->Hide();
    Main().SetEnabled(true);
    Main().varinitnewcadobjects();
    NembrixTest::TearDown();
  }

  // Machine units of a window pixel at the plain view.
  static int32_t Units(int pixels) { return RoundHalfAway(pixels * Converter.UnitsPerPixel); }

  // Appends an object and returns its index.
  static int32_t Add(int32_t type, int x1, int y1, int x2, int y2) {
    TForm_Nembrix& f = Main();
    DrawingObject o = BlankRecord;
    o.Type = type;
    o.X1 = Units(x1), o.Y1 = Units(y1), o.X2 = Units(x2), o.Y2 = Units(y2);
    if (type == ObjectType::Circle) {
      o.X3 = o.X1, o.Y3 = o.Y1, o.Radius = Units(x2 - x1), o.StartAngle = 0, o.EndAngle = 1296000;
      o.X1 = o.X3 + o.Radius, o.Y1 = o.Y3, o.X2 = o.X1, o.Y2 = o.Y1;
    }
    ObjectArray[f.objnum] = o;
    return f.objnum++;
  }
  static int32_t AddLine(int x1, int y1, int x2, int y2) { return Add(ObjectType::Line, x1, y1, x2, y2); }

  // Routes an object as the next rout element.
  static void Route(int32_t object) {
    TForm_Nembrix& f = Main();
    RoutArray[f.tracecnt] = ObjectArray[object];
    InRoutFlags[object] = 1;
    RoutNumbers[object] = f.tracecnt++;
  }

  // What an undo must bring back: both tables and the links between them.
  struct Drawing {
    std::vector<DrawingObject> objects, routs;
    std::vector<int> inRout, routNumbers, lastEdit;
    bool operator==(const Drawing&) const = default;
  };
  static Drawing Current() {
    Drawing d;
    const TForm_Nembrix& f = Main();
    // Read through the const tables: a read changes nothing, not even which
    // tables share their records.
    for (int i = 0; i < f.objnum; ++i) d.objects.push_back(std::as_const(ObjectArray)[i]);
    for (int i = 0; i < f.tracecnt; ++i) d.routs.push_back(std::as_const(RoutArray)[i]);
    for (int i = 0; i < f.objnum + 2; ++i) {
      d.inRout.push_back(InRoutFlags[i]);
      d.routNumbers.push_back(RoutNumbers[i]);
      d.lastEdit.push_back(LastEditFlags[i]);
    }
    return d;
  }

  // Only the named snap switches on (grid snap among them).
  static void OnlySnapSwitches(std::initializer_list<byte TForm_Nembrix::*> on) {
    TForm_Nembrix& m = Main();
    for (auto s : {&TForm_Nembrix::snapendpoint, &TForm_Nembrix::snapmidpoint, &TForm_Nembrix::snapcenter,
                   &TForm_Nembrix::snapnearest, &TForm_Nembrix::snapvertex, &TForm_Nembrix::snaptangent,
                   &TForm_Nembrix::snapintersection, &TForm_Nembrix::snappoint, &TForm_Nembrix::snapgrid})
      m.*s = 0;
    for (auto s : on) m.*s = 1;
  }

  // The Pocket Wizard hidden, at its first page, with its start values.
  static void ResetPocketWindow() {
    TForm_Pocket& w = *Form_Pocket;
    w.Hide();
    w.CircPockRng->SetChecked(false);
    w.Automatic->SetChecked(false);
    w.PageControl1->SetActivePageIndex(0);
    w.CircPocketSize = -1.0, w.ContourPocketSize = 1.0, w.TabWidth = 0.3175, w.TabDepth = 0.2;
    w.ContPocketSizeEdit->SetText("1");
  }
  // After a wizard tool's test: the window hidden, selection by object again.
  static void LeavePocketWindow() {
    Form_Pocket->Hide();
    if (Main().winchk) Main().Segment1->Click();
  }
  // Wizard > Pocket | Tab, the page and what is typed on it, then Create: a
  // circular size (the box checked only with one), a contour size, a tab width.
  static void CreateFromPocketWindow(int page, const char* typed = nullptr) {
    TForm_Pocket& w = *Form_Pocket;
    Main().Pocket1->Click();
    w.PageControl1->SetActivePageIndex(page);
    if (page == TForm_Pocket::CircularPage) {
      w.CircPockRng->SetChecked(typed != nullptr);
      if (typed) w.CircPocketSizeEdit->SetText(typed);
    }
    if (page == TForm_Pocket::ContourPage && typed) w.ContPocketSizeEdit->SetText(typed);
    if (page == TForm_Pocket::TabPage && typed) w.TabWidthEdit->SetText(typed);
    w.CreateButton->Click();
  }

  // Saves the drawing under `path`, starts a new one and opens it again.
  static void SaveAndReopen(const std::string& path) {
    TForm_Nembrix& m = Main();
    Ui().ExpectSaveDialog(path);
    m.Save1->Click();
    m.New1->Click();
    ASSERT_EQ(m.objnum, 0);
    Ui().ExpectOpenDialog(path);
    m.Open1->Click();
  }

  static std::string Tip() { return Main().StaticText4->Caption(); }
  static const std::string& Slot(int slot) { return AttributeObject.MessageTable[slot]; }

  // The numbers of the click states that hold now.
  static std::set<int> HoldingStates() {
    const click::Snapshot snap = click::Evaluate(Main());
    std::set<int> held;
    for (int i = 0; i < ClickStateCount; ++i)
      if (snap.states[i]) held.insert(i);
    return held;
  }
};

}  // namespace nembrix::testing
