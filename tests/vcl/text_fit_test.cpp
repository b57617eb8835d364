// The interface font and the check that finds texts wider than their controls.
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>

#include "tests/vcl/vcl_test.h"
#include "vcl/fonts.h"
#include "vcl/testing/text_fit.h"
#include "vcl/vcl.h"

namespace {

using vcl::testing::CutTexts;

class TextFitTest : public VclTest {
 protected:
  TForm form;
};

TEST_F(TextFitTest, TheDialogFontNamesGiveTheInterfaceFontInPixelsOfTheDesign) {
  struct Case {
    const char* name;
    int points;
    int pixels;
  } cases[] = {{"MS Sans Serif", 8, 11}, {"Sans Serif", 8, 11}, {"", 10, 13}, {"MS Shell Dlg", 12, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TFont f;
    f.Name = c.name;
    f.Size = c.points;
    QFontInfo info(vcl::ScreenFont(f));
    EXPECT_EQ(info.family().toStdString(), vcl::InterfaceFontFamily);
    EXPECT_EQ(info.pixelSize(), c.pixels);
  }
  // The application's own default, which every control starts with.
  EXPECT_EQ(QFontInfo(QApplication::font()).family().toStdString(), vcl::InterfaceFontFamily);
  EXPECT_EQ(QApplication::font().pixelSize(), vcl::InterfaceFontPixels);
}

// Each kind of control is measured in its own way; only the ones too narrow
// are named, with the window, the control's name and its place.
TEST_F(TextFitTest, OnlyTheControlsTooNarrowForTheirTextsAreNamed) {
  form.SetCaption("Probe");
  const std::string text = "Slope P1 (deg.) : -179.99999";
  TStaticText narrowStatic(&form), wideStatic(&form);
  narrowStatic.Name = "Narrow";
  narrowStatic.SetBounds(0, 0, 60, 17);
  wideStatic.SetBounds(0, 20, 300, 17);
  TEdit narrowEdit(&form), wideEdit(&form);
  narrowEdit.SetBounds(0, 40, 60, 21);
  wideEdit.SetBounds(0, 70, 300, 21);
  TCheckBox narrowBox(&form), wideBox(&form);
  narrowBox.SetBounds(0, 100, 60, 17);
  wideBox.SetBounds(0, 120, 300, 17);
  TButton narrowButton(&form), wideButton(&form);
  narrowButton.SetBounds(0, 140, 60, 25);
  wideButton.SetBounds(0, 170, 300, 25);
  TComboBox narrowCombo(&form);
  narrowCombo.SetBounds(0, 200, 60, 21);
  for (TStaticText* t : {&narrowStatic, &wideStatic}) t->SetCaption(text + "           ");
  for (TEdit* e : {&narrowEdit, &wideEdit}) e->SetText(text);
  for (TCheckBox* b : {&narrowBox, &wideBox}) b->SetCaption(text);
  for (TButton* b : {&narrowButton, &wideButton}) b->SetCaption(text);
  narrowCombo.SetText(text);

  auto cuts = CutTexts(form);
  std::vector<std::string> named;
  for (const auto& c : cuts) {
    named.push_back(c.control);
    EXPECT_EQ(c.text, text + (c.control.find("TStaticText") != std::string::npos ? "           " : ""));
    EXPECT_GT(c.needed, c.room);
  }
  EXPECT_EQ(named,
            (std::vector<std::string>{"Probe: TStaticText Narrow at 0,0 (60 x 17)", "Probe: TEdit at 0,40 (60 x 21)",
                                      "Probe: TCheckBox at 0,100 (60 x 17)", "Probe: TButton at 0,140 (60 x 25)",
                                      "Probe: TComboBox at 0,200 (60 x 21)"}))
      << vcl::testing::Describe(cuts);
}

// Blanks at the end show nothing, so a text whose letters fit is whole.
TEST_F(TextFitTest, TrailingBlanksNeedNoRoom) {
  TStaticText status(&form);
  status.SetCaption("Snap (F3) : OFF" + std::string(34, ' '));
  status.SetBounds(0, 0, 120, 17);
  EXPECT_TRUE(CutTexts(form).empty()) << vcl::testing::Describe(CutTexts(form));
}

// A text set from code shows its start, in an edit box and in a combo box,
// even when it is wider than the box (Qt would scroll to its end).
TEST_F(TextFitTest, ATextTooWideShowsFromItsStart) {
  TEdit edit(&form);
  edit.SetBounds(0, 0, 60, 21);
  edit.SetText("Drill Size        : 0.31750");
  EXPECT_EQ(static_cast<QLineEdit*>(edit.Widget())->cursorPosition(), 0);
  TComboBox combo(&form);
  combo.SetBounds(0, 30, 60, 21);
  combo.SetItems({"Aluminum 6061-T6 with a long note"});
  combo.SetItemIndex(0);
  EXPECT_EQ(static_cast<QComboBox*>(combo.Widget())->lineEdit()->cursorPosition(), 0);
  combo.SetText("Aluminum 2024-T3 with a long note");
  EXPECT_EQ(static_cast<QComboBox*>(combo.Widget())->lineEdit()->cursorPosition(), 0);
}

// A panel laid over a label's text hides it; one under the label, beside its
// text, or holding the label does not. A shape inside a panel covers the
// panel's own label where they meet.
TEST_F(TextFitTest, OnlyTextsThatAnotherControlLiesOverAreCovered) {
  form.SetCaption("Probe");
  TPanel lower(&form);  // created first: below the labels
  lower.SetBounds(0, 0, 300, 100);
  TLabel under(&form), beside(&form);
  under.Name = "Under";
  under.SetCaption("DUPLICATE");
  under.SetBounds(0, 0, 200, 14);
  beside.SetCaption("SNAP");
  beside.SetBounds(0, 40, 200, 14);
  TPanel over(&form), right(&form);
  over.SetBounds(20, 0, 100, 20);
  right.SetBounds(120, 35, 80, 20);  // right of "SNAP", over the label's empty part
  TPanel holder(&form);
  holder.SetBounds(0, 120, 200, 100);
  TLabel inside(&holder);
  inside.SetCaption("SELECT");
  inside.SetBounds(4, 4, 96, 14);
  TShape gauge(&holder);
  gauge.SetBounds(20, 10, 25, 57);

  auto covered = vcl::testing::CoveredTexts(form);
  std::vector<std::pair<std::string, std::string>> found;
  for (const auto& c : covered) found.emplace_back(c.text, c.cover);
  EXPECT_EQ(found, (std::vector<std::pair<std::string, std::string>>{{"DUPLICATE", "Probe: TPanel at 20,0 (100 x 20)"},
                                                                     {"SELECT", "Probe: control at 20,10 (25 x 57)"}}))
      << vcl::testing::Describe(covered);
  EXPECT_EQ(covered.front().control, "Probe: TLabel Under at 0,0 (200 x 14)");
  gauge.SetVisible(false);
  over.SetVisible(false);
  EXPECT_TRUE(vcl::testing::CoveredTexts(form).empty());
}

}  // namespace
