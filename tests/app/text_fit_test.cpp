// Every text whole: each control of every window shows its whole text in the
// interface font, after start-up, in both units, with the widest cursor
// read-out and the longest properties-panel lines of each object kind.
#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>

#include "model/NembrixAttributeClass.h"
#include "model/core/convcl.h"
#include "settings/DesignAttributes.h"
#include "tests/support/harness.h"
#include "vcl/fonts.h"
#include "vcl/testing/text_fit.h"

namespace nembrix::testing {
namespace {

using vcl::testing::CutTextsOfAllForms;
using vcl::testing::Describe;

// The last record of the table: the routing line then reads its highest number.
constexpr int32_t kLastRout = 99999;

// Start-up changes settings, view and window size: each test puts them back.
class TextFitTest : public NembrixTest {
 protected:
  void SetUp() override {
    NembrixTest::SetUp();
    TForm_Nembrix& m = Main();
    savedFields_ = m;
    savedDesign_ = CurrentDesignAttributes;
    savedWidth_ = m.ClientWidth();
    savedHeight_ = m.ClientHeight();
    ObjectArray.Clear();
    m.objnum = m.tracecnt = 0;
  }
  void TearDown() override {
    TForm_Nembrix& m = Main();
    m.metricfunc();
    m.PropertiesPanelVisible = 0;
    m.ShowDepthGauge(false);
    m.ShowPropertyLines(false);
    ObjectArray.Clear();
    InRoutFlags[0] = 0;
    RoutNumbers[0] = -1;
    static_cast<NembrixFields&>(m) = savedFields_;
    CurrentDesignAttributes = savedDesign_;
    m.SetWindowState(TWindowState::wsNormal);
    m.SetClientWidth(savedWidth_);
    m.SetClientHeight(savedHeight_);
    m.LayoutStatusAndPanels();
    NembrixTest::TearDown();
  }

  static void UseUnit(bool imperial) {
    if (imperial)
      Main().imperialfunc();
    else
      Main().metricfunc();
  }

  // Moves the cursor to a drawing-area pixel that reads 99999 in both
  // coordinates in the unit in force: five digits before the point, beyond
  // the largest work area (10,000 cm, 4,000 inch).
  static void ReadOutAtItsWidest() {
    TForm_Nembrix& m = Main();
    m.ZoomFactor = 1.0;
    m.ScrollX = m.ScrollY = 0;
    double perPixel = Converter.UnitsPerPixel * (Converter.MetricUnits ? Converter.CmPerUnit : Converter.InchPerUnit);
    const int x = 300, y = 200;
    m.ViewOriginX = 99999.4 / perPixel - x;
    m.ViewOriginY = 99999.4 / perPixel - y;
    moveTo(0, 0);  // a move to where the cursor already is reads nothing
    moveTo(x, y);
  }

  // Shows the object of record 0 in the properties panel, routed as the
  // last rout element of a full table.
  static void ShowProperties(const DrawingObject& o) {
    TForm_Nembrix& m = Main();
    ObjectArray[0] = o;
    m.objnum = 1;
    InRoutFlags[0] = 1;
    RoutNumbers[0] = kLastRout;
    m.NearestRoutObjectIndex = 0;
    m.NearestRoutObjectDistance = 0;
    m.InfoF11Click(nullptr);
  }

  static void ExpectEveryTextWhole(const std::string& what) {
    auto cuts = CutTextsOfAllForms();
    EXPECT_TRUE(cuts.empty()) << what << ":\n" << Describe(cuts);
  }

  NembrixFields savedFields_;
  int savedWidth_ = 0, savedHeight_ = 0;
  DesignAttributes savedDesign_;
};

// Coordinates at the far side of the largest work area, negative as a moved
// object may be; numbers with all the digits their formats allow.
constexpr int32_t kFar = -2879999;  // about -10,160 cm, -4,000 inch

DrawingObject Base(int32_t type) {
  DrawingObject o = BlankRecord;
  o.Type = type;
  o.X1 = kFar + 1, o.Y1 = kFar + 3, o.X2 = kFar + 7, o.Y2 = kFar + 9, o.X3 = kFar + 5, o.Y3 = kFar + 6;
  o.DrillDiameter = 25.9999;  // the largest custom drill is 26 cm
  o.Depth = -0.987654;        // a depth above the keep-out mark shows its number
  o.ThreadType = 18;
  o.CoefA = -1.23456789012345e-5;
  o.CoefB = -0.123456789012345;
  o.CoefC = -123456.789012345;
  return o;
}

struct KindCase {
  const char* name;
  DrawingObject object;
};

std::vector<KindCase> Kinds() {
  DrawingObject point = Base(ObjectType::Point);
  DrawingObject line = Base(ObjectType::Line);
  DrawingObject parabola = Base(ObjectType::Spline);
  DrawingObject rotated = Base(ObjectType::RotatedSpline);
  rotated.Radius = -1234567;      // -342.9352... degrees
  rotated.StartAngle = kFar + 2;  // the pivot
  rotated.EndAngle = kFar + 4;
  DrawingObject arc = Base(ObjectType::Circle);
  arc.Radius = -kFar;
  arc.StartAngle = -1295999;  // -359.9997 degrees
  arc.EndAngle = -1295998;
  DrawingObject keepOut = Base(ObjectType::Line);
  keepOut.Depth = -1000000;
  return {{"point", point},       {"line", line},
          {"parabola", parabola}, {"rotated parabola", rotated},
          {"arc", arc},           {"keep-out line", keepOut}};
}

TEST_F(TextFitTest, TheInterfaceFontIsTheInstalledOneAtTheDesignedSize) {
  ASSERT_TRUE(vcl::InterfaceFontInstalled()) << "the setup script installs fonts-liberation";
  QFontInfo info(QApplication::font());
  EXPECT_EQ(info.family().toStdString(), vcl::InterfaceFontFamily);
  EXPECT_EQ(info.pixelSize(), vcl::InterfaceFontPixels);
  // The properties lines name the designed dialog font and get the same one.
  QFontInfo line(Main().Edit2->Widget()->font());
  EXPECT_EQ(line.family().toStdString(), vcl::InterfaceFontFamily);
  EXPECT_EQ(line.pixelSize(), vcl::InterfaceFontPixels);
  EXPECT_TRUE(Main().Edit1->Widget()->font().bold());
}

TEST_F(TextFitTest, EveryWindowAfterStartUpInBothUnitsWithTheWidestReadOut) {
  Main().Initialize(&Main());
  ASSERT_TRUE(Ui().Calls().empty()) << "start-up with the shipped files is quiet";
  tick();
  ExpectEveryTextWhole("after start-up");
  for (bool imperial : {false, true}) {
    UseUnit(imperial);
    ReadOutAtItsWidest();
    ASSERT_NE(Main().StaticText2->Caption().find("X: 99999.0000  Y: 99999.0000"), std::string::npos)
        << Main().StaticText2->Caption();
    ExpectEveryTextWhole(imperial ? "imperial" : "metric");
  }
}

TEST_F(TextFitTest, PropertiesPanelWithTheLongestLinesOfEachObjectKind) {
  for (bool imperial : {false, true}) {
    UseUnit(imperial);
    for (const KindCase& k : Kinds()) {
      ShowProperties(k.object);
      ASSERT_TRUE(Main().Edit1->Visible());
      ExpectEveryTextWhole(std::string(k.name) + (imperial ? ", imperial" : ", metric"));
    }
  }
}

TEST_F(TextFitTest, PropertiesPanelWithTheLongestMaterialLines) {
  DesignAttributes& d = CurrentDesignAttributes;
  d.MaterialName = "Aluminum 2024-T3";
  d.ColourName = "Dark Grey";
  d.ThicknessTextCm = "25.400cm";
  d.ThicknessTextInch = "10.0000\"";
  for (bool imperial : {false, true}) {
    UseUnit(imperial);
    Main().PropertiesPanelVisible = 0;
    Main().NearestRoutObjectDistance = 1000000;
    Main().InfoF11Click(nullptr);
    ASSERT_EQ(Main().Edit2->Text(), "Type : Aluminum 2024-T3");
    ExpectEveryTextWhole(imperial ? "material, imperial" : "material, metric");
  }
}

// No control of the main window lies over another's text, in any language or
// unit, with the properties panel showing the material or an object with its
// depth gauge: the panel used to cover the left 53 pixels of the option panel
// ("Rotation" read "on"; INPUT, SELECT and DUPLICATE were hidden) and the
// gauge the DUPLICATE label.
TEST_F(TextFitTest, NoControlOfTheMainWindowCoversAnothersText) {
  TForm_Nembrix& m = Main();
  m.Initialize(&m);
  ASSERT_TRUE(Ui().Calls().empty()) << "start-up with the shipped files is quiet";
  DrawingObject line = Kinds()[1].object;
  line.Depth = 0.3;
  for (TMenuItem* language : {m.English1, m.French1, m.Spanish1}) {
    language->Click();
    for (bool imperial : {false, true}) {
      UseUnit(imperial);
      const std::string what = language->Caption() + (imperial ? ", imperial" : ", metric");
      ShowProperties(line);
      ASSERT_TRUE(m.Shape3->Visible());
      tick();
      auto covered = vcl::testing::CoveredTexts(m);
      EXPECT_TRUE(covered.empty()) << what << ", an object:\n" << vcl::testing::Describe(covered);
      m.PropertiesPanelVisible = 0;
      m.NearestRoutObjectDistance = 1000000;
      m.InfoF11Click(nullptr);
      ASSERT_TRUE(m.Edit1->Visible());
      covered = vcl::testing::CoveredTexts(m);
      EXPECT_TRUE(covered.empty()) << what << ", the material:\n" << vcl::testing::Describe(covered);
    }
  }
  m.englishfunc();
}

// A unit switch shows the new unit in the read-out at once, at the last
// cursor position, without waiting for the mouse to move.
TEST_F(TextFitTest, AUnitSwitchShowsTheNewUnitInTheReadOutAtOnce) {
  UsePlainMetricView();
  moveTo(100, 50);
  EXPECT_EQ(Main().StaticText2->Caption().rfind("METRIC [cm]: X: 5.0000  Y: 2.5000", 0), 0u);
  Main().imperialfunc();
  EXPECT_EQ(Main().StaticText2->Caption().rfind("IMPERIAL [inchs] : X: 2.0000  Y: 1.0000", 0), 0u)
      << Main().StaticText2->Caption();
  Main().metricfunc();
  EXPECT_EQ(Main().StaticText2->Caption().rfind("METRIC [cm]: X: 5.0000  Y: 2.5000", 0), 0u);
}

// A line longer than its box shows its start: the kind of object and the
// name of each value, never the end with the first letters scrolled away.
TEST_F(TextFitTest, ATextTooWideForItsBoxShowsFromItsStart) {
  TEdit* e = Main().Edit3;
  const std::string before = e->Text();
  e->SetText("Slope P1 (deg.) : -179.99999 and much more text than the box can show");
  auto* edit = static_cast<QLineEdit*>(e->Widget());
  EXPECT_EQ(edit->cursorPosition(), 0);
  e->SetText("Slope P1 (deg.) : -179.99999 and much more text than the box can show");
  EXPECT_EQ(edit->cursorPosition(), 0);
  // The panel's line as it was: the fit tests that follow measure it.
  e->SetText(before);
}

}  // namespace
}  // namespace nembrix::testing
