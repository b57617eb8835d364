// The text window as a person uses it: the scale, height and width that follow
// one another, and Insert Text, which puts one letter file per character into
// the drawing, set by the advance widths, selected for the merge placement.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "commands/Form_Text.h"
#include "commands/core/stroke_font.h"
#include "model/DrawObjectClass.h"
#include "render/DrawSupport.h"
#include "tests/engine/engine_fixture.h"

namespace nembrix::testing {
namespace {

const char kInvalidSize[] = "You've entered an invalid : Scale Factor, Text Width, or Text Height.";
const char kNotOpen[] = "File not open.";

class TextWindowTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TForm_Text& w = *Form_Text;
    w.Hide();
    w.Fonts[strokefont::Outline]->SetChecked(true);
    w.TextScale = 100.0, w.TextHeight = w.FontBaseHeight = 1.4, w.TextWidth = w.FontBaseWidth = 1.05516;
    w.ScaleEdit->SetText("100");
    w.Edit1->SetText("");
    install_ = Main().InstallFolder;
  }
  void TearDown() override {
    Form_Text->Hide();
    Main().InstallFolder = install_;
    if (Converter.ImperialUnits) Main().UnitMetricClickEvent(nullptr);
    EngineTest::TearDown();
  }

  // A person clicks into the edit, then types.
  static void Type(TEdit* edit, const std::string& text) {
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(edit->Widget(), &release);
    edit->SetText(text);
  }
  static void Insert(const std::string& text) {
    Main().Text1->Click();
    Form_Text->Edit1->SetText(text);
    Form_Text->InsertButton->Click();
  }
  // The letter's objects as the drawing takes them: scaled about the letter's
  // origin (rounded half away from zero), moved by dx, with the current drill
  // and depth.
  static std::vector<DrawingObject> Placed(char c, int scale, int32_t dx) {
    const auto scaled = [scale](int32_t v) {
      return int32_t(std::round(double(static_cast<long double>(0.01) * scale * v)));
    };
    std::vector<DrawingObject> out;
    for (DrawingObject o : strokefont::LoadLetter(Main().InstallFolder, c, strokefont::Outline).Objects) {
      o.X1 = scaled(o.X1) + dx, o.X2 = scaled(o.X2) + dx, o.Y1 = scaled(o.Y1), o.Y2 = scaled(o.Y2);
      o.DrillDiameter = Main().DrillDiameter, o.Depth = Main().DepthOfCut;
      out.push_back(o);
    }
    return out;
  }
  static std::vector<DrawingObject> Objects() {
    return std::vector<DrawingObject>(&ObjectArray[0], &ObjectArray[0] + Main().objnum);
  }
  // Objects moved by (dx, dy) machine units.
  static std::vector<DrawingObject> Moved(std::vector<DrawingObject> objects, int32_t dx, int32_t dy) {
    for (DrawingObject& o : objects) o.X1 += dx, o.X2 += dx, o.Y1 += dy, o.Y2 += dy;
    return objects;
  }
  // The letters as inserted, moved with the text's base point (the left end
  // of its base line) to where the placement holds it now.
  static std::vector<DrawingObject> AtBasePoint(const std::vector<DrawingObject>& letters) {
    return Moved(letters, Main().MoveBasePointX, Main().MoveBasePointY);
  }

 private:
  std::string install_;
};

struct Letter {
  char c;
  int32_t dx;  // machine units
};

struct InsertCase {
  const char* name;
  const char* text;  // UTF-8, as the edit holds it
  const char* scale;
  std::vector<Letter> letters;
  uint8_t multiLetter;
};

// A blank and "]" advance without objects of their own; an accented letter
// has no letter file and advances as a blank.
const InsertCase kInsertCases[] = {
    {"TwoLettersAtFullSize", "AB", "100", {{'A', 0}, {'B', 5982}}, 1},
    {"TwoLettersAtDoubleSize", "AB", "200", {{'A', 0}, {'B', 11964}}, 1},
    {"OneLetter", "A", "100", {{'A', 0}}, 0},
    {"Backslash", "\\A", "100", {{'\\', 0}, {'A', 6647}}, 1},
    {"ClosingBracketAdvances365", "]A", "100", {{']', 0}, {'A', 20693}}, 1},
    {"Blank", "A B", "100", {{'A', 0}, {' ', 5982}, {'B', 10304}}, 1},
    {"AccentedLetterSkippedAsABlank", "A\xC3\xA9" "B", "100", {{'A', 0}, {'B', 10304}}, 1},
    {"LettersRoundedOneByOne", "III", "50", {{'I', 0}, {'I', 1329}, {'I', 2658}}, 1},
};

class InsertTextTest : public TextWindowTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(InsertTextTest, LettersStandAtTheirAdvancesSelectedForPlacement) {
  const InsertCase& c = GetParam();
  const int32_t existing = AddLine(10, 10, 60, 10);
  Main().Text1->Click();
  Type(Form_Text->ScaleEdit, c.scale);
  Form_Text->Edit1->SetText(c.text);
  Form_Text->InsertButton->Click();

  std::vector<DrawingObject> want;
  for (const Letter& l : c.letters) {
    const std::vector<DrawingObject> letter = Placed(l.c, std::stoi(c.scale), l.dx);
    want.insert(want.end(), letter.begin(), letter.end());
  }
  want = AtBasePoint(want);
  want.insert(want.begin(), ObjectArray[existing]);
  EXPECT_EQ(Objects(), want);
  for (int32_t i = 0; i < Main().objnum; ++i) EXPECT_EQ(SelectedFlags[i], i != existing) << i;
  EXPECT_EQ(Main().tracecnt, 0);
  EXPECT_EQ(Form_Text->MultiLetterPending, c.multiLetter);
  EXPECT_EQ(Main().mergesel + Main().copyseg + Main().oriset + Main().drawline + Main().pasteseg, 5);
  EXPECT_EQ(Tip(), "TIP : 'click to define FINAL location for MERGE OBJECT(s)'");
  EXPECT_FALSE(Form_Text->Visible());
  EXPECT_TRUE(Main().Enabled());
  // The font's base width is not the running advance: the next insert starts alike.
  EXPECT_DOUBLE_EQ(Form_Text->FontBaseWidth, 1.05516);
}

INSTANTIATE_TEST_SUITE_P(Texts, InsertTextTest, ::testing::ValuesIn(kInsertCases),
                         [](const auto& info) { return std::string(info.param.name); });

// "AB" follows the cursor by the left end of its base line and lands with it
// where the click is: every letter moves alike, the selection and the pending
// letter loop are cleared, and one undo takes the text away. The letters sat
// unseen above the work area and moved by the difference of two blind clicks.
TEST_F(TextWindowTest, InsertedTextFollowsTheCursorAndLandsWhereClicked) {
  DrawObject.Undo();
  const Drawing before = Current();
  Insert("AB");
  std::vector<DrawingObject> want = Placed('A', 100, 0);
  const std::vector<DrawingObject> b = Placed('B', 100, 5982);
  want.insert(want.end(), b.begin(), b.end());
  ASSERT_EQ(Objects(), AtBasePoint(want));

  moveTo(400, 400);
  EXPECT_EQ(Objects(), Moved(want, Units(400), Units(400)));
  moveTo(450, 420);
  clickAt(500, 460);
  want = Moved(want, Units(500), Units(460));
  EXPECT_EQ(Objects(), want);
  for (int32_t i = 0; i < Main().objnum; ++i) EXPECT_EQ(SelectedFlags[i], 0);
  EXPECT_EQ(Form_Text->MultiLetterPending, 0);
  EXPECT_EQ(Main().mergesel + Main().copyseg + Main().pasteseg + Main().oriset, 0);
  Main().Undo2->Click();
  EXPECT_EQ(Current(), before);
}

// The text shows on the work area as soon as it is inserted, its base point
// where the cursor last was in the drawing area, moved only as far as the
// whole text needs to show there. It sat unseen above the work area.
TEST_F(TextWindowTest, InsertedTextShowsAtOnceWhereTheCursorWas) {
  TForm_Nembrix& m = Main();
  m.Canvas()->SetSize(1000, 700, draw::Background());
  const struct {
    const char* what;
    int cursorX, cursorY;
  } cases[] = {{"cursor on the work area", 300, 200},
               {"cursor at the top, on its way to the menu", 300, 2},
               {"cursor past the right edge", 1200, 300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    m.varinitnewcadobjects();
    moveTo(c.cursorX, c.cursorY);
    Insert("AB");
    ASSERT_EQ(m.pasteseg, 1);
    // The last pixels of the work area the window shows.
    const draw::Limits shown = draw::VisibleLimits();
    const int32_t lastX = std::min(m.WorkWidthPixels, shown.right) - 1;
    const int32_t lastY = std::min(m.WorkHeightPixels, shown.bottom) - 1;
    // The text's reach in window pixels.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const DrawingObject& o : Objects())
      for (const double x : {o.X1, o.X2}) left = std::min(left, x), right = std::max(right, x);
    for (const DrawingObject& o : Objects())
      for (const double y : {o.Y1, o.Y2}) top = std::min(top, y), bottom = std::max(bottom, y);
    const double k = Converter.PixelsPerUnit;
    left *= k, top *= k, right *= k, bottom *= k;
    EXPECT_GE(left, -0.5);
    EXPECT_GE(top, -0.5);
    EXPECT_LE(right, lastX + 0.5);
    EXPECT_LE(bottom, lastY + 0.5);
    if (c.cursorX < lastX && c.cursorY > 30) {
      EXPECT_EQ(m.MoveBasePointX, Units(c.cursorX));
      EXPECT_EQ(m.MoveBasePointY, Units(c.cursorY));
    }
    int drawn = 0;
    for (int x = int(left); x <= int(right); ++x)
      for (int y = int(top); y <= int(bottom); ++y) drawn += m.Canvas()->Pixel(x, y) != draw::Background();
    EXPECT_GT(drawn, 40) << "the letters show on the screen";
    int escape = 27;
    m.EscKeyPressfunc(escape);
  }
}

// The text is held to 259 characters; the rest of a longer line is left out.
TEST_F(TextWindowTest, LongTextIsHeldToItsBuffer) {
  Insert(std::string(300, 'I'));
  const size_t perLetter = Placed('I', 100, 0).size();
  ASSERT_EQ(Form_Text->TextLength, 259);
  EXPECT_EQ(Form_Text->TextChars[259], '\0');
  ASSERT_EQ(size_t(Main().objnum), 259 * perLetter);
  EXPECT_EQ(ObjectArray[Main().objnum - 1], AtBasePoint(Placed('I', 100, 258 * 2659)).back());
}

// A letter file missing from the library is reported; the other letters keep
// their places and the placement starts.
TEST_F(TextWindowTest, MissingLetterFileIsReportedAndTheRestPlaced) {
  TempDir library;
  std::filesystem::create_directories(library.path() + "/library/Outline");
  std::filesystem::copy_file(Main().InstallFolder + "/library/Outline/chr65.cad",
                             library.path() + "/library/Outline/chr65.cad");
  const std::vector<DrawingObject> a = Placed('A', 100, 2 * 6979);
  Main().InstallFolder = library.path();
  Ui().ExpectMessageBox(IDOK, kNotOpen);
  Ui().ExpectMessageBox(IDOK, kNotOpen);
  Insert("BBA");
  EXPECT_EQ(Objects(), AtBasePoint(a));
  EXPECT_EQ(Main().mergesel, 1);
}

// A text that would not fit into the drawing is refused whole, once.
TEST_F(TextWindowTest, TextThatDoesNotFitIsRefusedWhole) {
  const int32_t room = int32_t(Placed('A', 100, 0).size()) + 1;
  Main().objnum = Capacity - room;
  Ui().ExpectMessage("The drawing cannot take this text");
  Insert("AA");
  EXPECT_EQ(Main().objnum, Capacity - room);
  EXPECT_EQ(Main().mergesel, 0);
  EXPECT_TRUE(Form_Text->Visible());
  Main().objnum = 0;
}

// An empty text inserts nothing and starts nothing; the window stays.
TEST_F(TextWindowTest, EmptyTextLeavesTheWindowOpen) {
  Insert("");
  EXPECT_EQ(Main().objnum, 0);
  EXPECT_EQ(Main().mergesel, 0);
  EXPECT_TRUE(Form_Text->Visible());
  EXPECT_FALSE(Main().Enabled());
}

struct LinkCase {
  const char* name;
  bool imperial;
  int edit;  // 0 scale, 1 height, 2 width
  const char* typed;
  double scale, height, width;  // the fields afterwards (cm)
  const char* scaleShown;       // the scale edit afterwards
  const char* heightShown;      // the height edit afterwards
  bool insertRefused;
};

const LinkCase kLinkCases[] = {
    {"Scale", false, 0, "200", 200, 2.8, 2.11032, "200", "2.800", false},
    {"ScaleAtMost", false, 0, "10000", 10000, 140, 105.516, "10000", "140.000", false},
    {"ScaleTooLargeIsKeptButRefused", false, 0, "10001", 10001, 1.4, 1.05516, "10001", "1.400", true},
    {"ScaleEmptyChangesNothing", false, 0, "", 100, 1.4, 1.05516, "", "1.400", false},
    {"Height", false, 1, "2.8", 200, 2.8, 2.11032, "200.000", "2.8", false},
    {"HeightTooSmallIsKeptButRefused", false, 1, "0.01", 100, 0.01, 1.05516, "100", "0.01", true},
    {"HeightInInches", true, 1, "1", 181.4285714, 2.54, 1.914362, "181.400", "1", false},
};

class TextSizeTest : public TextWindowTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(TextSizeTest, ScaleHeightAndWidthFollowTheTypedOne) {
  const LinkCase& c = GetParam();
  if (c.imperial) Main().UnitImperialClickEvent(nullptr);
  Main().Text1->Click();
  TForm_Text& w = *Form_Text;
  TEdit* edits[3] = {w.ScaleEdit, w.HeightEdit, w.WidthEdit};
  Type(edits[c.edit], c.typed);
  EXPECT_NEAR(w.TextScale, c.scale, 1e-6);
  EXPECT_NEAR(w.TextHeight, c.height, 1e-6);
  EXPECT_NEAR(w.TextWidth, c.width, 1e-6);
  EXPECT_EQ(w.ScaleEdit->Text(), c.scaleShown);
  EXPECT_EQ(w.HeightEdit->Text(), c.heightShown);
  if (c.insertRefused) Ui().ExpectMessage(kInvalidSize);
  w.Edit1->SetText("A");
  w.InsertButton->Click();
  EXPECT_EQ(Main().objnum > 0, !c.insertRefused);
}

INSTANTIATE_TEST_SUITE_P(Edits, TextSizeTest, ::testing::ValuesIn(kLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Text written into an edit by the program, or into an edit the person is not
// in, changes nothing; a text that is no number is the conversion error.
TEST_F(TextWindowTest, OnlyTheEditThePersonIsInActs) {
  Main().Text1->Click();
  TForm_Text& w = *Form_Text;
  Type(w.ScaleEdit, "150");
  w.HeightEdit->SetText("5");
  EXPECT_DOUBLE_EQ(w.TextScale, 150);
  EXPECT_DOUBLE_EQ(w.TextHeight, 2.1);
  Ui().ExpectException("'1,5' is not a valid floating point value");
  Type(w.ScaleEdit, "1,5");
  EXPECT_DOUBLE_EQ(w.TextScale, 150);
}

// Wizard > Text: the sizes in the user's unit, the window in front of a
// disabled main window; Exit gives the main window back.
TEST_F(TextWindowTest, MenuEntryShowsTheWindowInTheUsersUnit) {
  TForm_Text& w = *Form_Text;
  EXPECT_EQ(w.Caption(), "Text Wizard");
  EXPECT_TRUE(w.Fonts[strokefont::Outline]->Checked());
  EXPECT_FALSE(w.Fonts[strokefont::Verdana]->Enabled());
  EXPECT_FALSE(w.Fonts[strokefont::Arial]->Enabled());
  EXPECT_FALSE(w.Fonts[strokefont::NewRomain]->Visible());
  EXPECT_FALSE(w.Fonts[strokefont::Custom]->Visible());
  EXPECT_FALSE(w.RoutingPanel->Visible());
  EXPECT_TRUE(w.RadioButton6->Checked());
  EXPECT_FALSE(w.CheckBox1->Enabled());
  EXPECT_FALSE(w.FontPicture->Picture.Empty());

  Main().Text1->Click();
  EXPECT_TRUE(w.Visible());
  EXPECT_FALSE(Main().Enabled());
  EXPECT_EQ(w.HeightLabel->Caption(), "Height (cm) :");
  EXPECT_EQ(w.HeightEdit->Text(), "1.400");
  EXPECT_FALSE(w.WidthEdit->Visible());
  w.ExitButton->Click();
  EXPECT_FALSE(w.Visible());
  EXPECT_TRUE(Main().Enabled());

  Main().UnitImperialClickEvent(nullptr);
  Main().Text1->Click();
  EXPECT_EQ(w.HeightLabel->Caption(), "Height (in) :");
  EXPECT_EQ(w.HeightEdit->Text(), "0.551");
}

}  // namespace
}  // namespace nembrix::testing
