// Events of controls, menus and forms as the program relies on them: what a
// change made from code fires, what it does not, and input a form refuses.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <functional>
#include <memory>

#include "tests/vcl/vcl_test.h"
#include "vcl/vcl.h"

namespace {

class ControlsTest : public VclTest {
 protected:
  TForm form;
  std::vector<std::string> fired;
  TNotifyEvent record(const std::string& name) {
    return [this, name](TObject*) { fired.push_back(name); };
  }
};

TEST_F(ControlsTest, SettingCheckedFromCodeFiresOnClickOnlyWhenItChanges) {
  TCheckBox box(&form);
  box.OnClick = record("box");
  box.SetChecked(true);
  box.SetChecked(true);
  box.SetChecked(false);
  EXPECT_EQ(fired, (std::vector<std::string>{"box", "box"}));
  EXPECT_FALSE(box.Checked());
}

TEST_F(ControlsTest, SettingTextFromCodeFiresOnChangeOnlyWhenItChanges) {
  TEdit edit(&form);
  edit.OnChange = [&](TObject*) { fired.push_back(edit.Text()); };
  edit.SetText("12.5");
  edit.SetText("12.5");
  edit.SetText("");
  EXPECT_EQ(fired, (std::vector<std::string>{"12.5", ""}));
}

// Checking a radio button fires its OnClick; the button it clears, and a
// button cleared from code, fire nothing.
TEST_F(ControlsTest, RadioButtonsFireOnlyWhenChecked) {
  TRadioButton a(&form), b(&form);
  a.OnClick = record("a");
  b.OnClick = record("b");
  a.SetChecked(true);
  b.SetChecked(true);
  EXPECT_FALSE(a.Checked());
  b.SetChecked(false);
  EXPECT_FALSE(b.Checked());
  EXPECT_EQ(fired, (std::vector<std::string>{"a", "b"}));
}

TEST_F(ControlsTest, MenuItemTicksFireNoClickButTellTheMenu) {
  TMainMenu menu;
  TMenuItem* view = menu.Add("&View");
  TMenuItem* grid = view->Add("&Grid");
  grid->OnClick = record("click");
  menu.OnChange = record("change");
  grid->SetChecked(true);
  grid->SetChecked(true);
  grid->SetCaption("&Grid On");
  grid->SetEnabled(false);
  EXPECT_EQ(fired, (std::vector<std::string>{"change", "change", "change"}));
  // A disabled item cannot be chosen.
  grid->Click();
  EXPECT_EQ(fired.size(), 3u);
  grid->SetEnabled(true);
  grid->Click();
  EXPECT_EQ(fired.back(), "click");
}

// A ticked entry chosen from the menu shows the tick its handler leaves, not
// the one Qt turns over by itself: choosing Depth of Cut : Custom a second
// time used to show it unticked while it stayed in force.
TEST_F(ControlsTest, AChosenEntryShowsTheTickItsHandlerLeaves) {
  TMainMenu menu;
  TMenuItem* machine = menu.Add("&Machine");
  TMenuItem* custom = machine->Add("Depth of &Cut : Custom");
  bool tick = true;
  custom->OnClick = [&](TObject*) { custom->SetChecked(tick); };
  custom->SetChecked(true);
  for (bool wanted : {true, true, false, false, true}) {
    tick = wanted;
    custom->Action()->trigger();
    EXPECT_EQ(custom->Checked(), wanted);
    EXPECT_EQ(custom->Action()->isChecked(), wanted);
  }
  // A handler that leaves the tick alone leaves it shown as it was.
  custom->OnClick = record("click");
  custom->Action()->trigger();
  EXPECT_TRUE(custom->Action()->isChecked());
  EXPECT_EQ(fired, std::vector<std::string>{"click"});
}

// While a modeless tool window is up the main window is disabled: neither
// the mouse nor the keyboard reaches its handlers or its controls.
TEST_F(ControlsTest, ADisabledFormTakesNoInput) {
  TCheckBox box(&form);
  box.SetBounds(10, 10, 120, 20);
  box.OnClick = record("box");
  box.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { fired.push_back("box mouse"); };
  form.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { fired.push_back("mouse"); };
  form.OnKeyDown = [&](TObject*, int&, TShiftState) { fired.push_back("key"); };
  form.ShowForm();
  form.SetEnabled(false);

  QPointF inBox(15, 10);
  QMouseEvent press(QEvent::MouseButtonPress, inBox, inBox, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, inBox, inBox, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(box.Widget(), &press);
  QApplication::sendEvent(box.Widget(), &release);
  QPointF inArea(200, 200);
  QMouseEvent areaPress(QEvent::MouseButtonPress, inArea, inArea, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form.ClientArea(), &areaPress);
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(form.ClientArea(), &esc);
  form.SimulateMouseDown(TMouseButton::mbLeft, 50, 50);
  form.SimulateKeyDown(vk::Escape);
  EXPECT_TRUE(fired.empty());
  EXPECT_FALSE(box.Checked());

  // Enabled again, the same input arrives.
  form.SetEnabled(true);
  QApplication::sendEvent(form.ClientArea(), &areaPress);
  QKeyEvent esc2(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(form.ClientArea(), &esc2);
  EXPECT_EQ(fired, (std::vector<std::string>{"mouse", "key"}));
  form.Widget()->hide();
}

// A control placed and sized from code keeps that place and size when it is
// shown again, even when they were the ones it already had (Qt fits a control
// nobody sized to its contents); placing it again where it stands changes
// nothing.
TEST_F(ControlsTest, PlaceAndSizeSetFromCodeHoldWhenShown) {
  form.ShowForm();
  TLabel label(&form), bounded(&form);
  label.SetCaption("A caption far wider than the size the label starts with");
  bounded.SetCaption("Another caption far wider than its starting size");
  const std::vector<int> start{label.Left(), label.Top(), label.Width(), label.Height()};
  label.SetLeft(start[0]);
  label.SetTop(start[1]);
  label.SetWidth(start[2]);
  label.SetHeight(start[3]);
  bounded.SetBounds(start[0], start[1], start[2], start[3]);
  for (TLabel* l : {&label, &bounded}) {
    l->SetVisible(false);
    l->SetVisible(true);
    EXPECT_EQ((std::vector<int>{l->Left(), l->Top(), l->Width(), l->Height()}), start);
  }
  label.SetBounds(5, 6, 70, 20);
  label.SetLeft(5);
  label.SetWidth(70);
  EXPECT_EQ((std::vector<int>{label.Left(), label.Top(), label.Width(), label.Height()}),
            (std::vector<int>{5, 6, 70, 20}));
  form.Widget()->hide();
}

// The placement count moves with every real move or resize and stands still
// when a control is placed where it already is: a layout done again on every
// timer tick relies on it to tell that nothing was placed since.
TEST_F(ControlsTest, PlacementsAreCountedOnlyWhenSomethingMoves) {
  TLabel label(&form);
  label.SetBounds(5, 6, 70, 20);
  struct Case {
    const char* name;
    std::function<void()> place;
    bool moves;
  };
  const Case cases[] = {
      {"sameBounds", [&] { label.SetBounds(5, 6, 70, 20); }, false},
      {"sameLeft", [&] { label.SetLeft(5); }, false},
      {"sameTop", [&] { label.SetTop(6); }, false},
      {"sameWidth", [&] { label.SetWidth(70); }, false},
      {"sameHeight", [&] { label.SetHeight(20); }, false},
      {"newLeft", [&] { label.SetLeft(9); }, true},
      {"newTop", [&] { label.SetTop(8); }, true},
      {"newWidth", [&] { label.SetWidth(60); }, true},
      {"newHeight", [&] { label.SetHeight(22); }, true},
      {"newBounds", [&] { label.SetBounds(5, 6, 70, 20); }, true},
  };
  for (const Case& c : cases) {
    const uint64_t before = TControl::PlacementChanges();
    c.place();
    EXPECT_EQ(TControl::PlacementChanges() != before, c.moves) << c.name;
  }
}

// Showing the picture a control already shows leaves the label as it was;
// a bitmap changed in place since is shown anew.
TEST_F(ControlsTest, ThePictureAlreadyShownIsNotTakenAgain) {
  TImage image(&form);
  QImage red(8, 8, QImage::Format_RGB32);
  red.fill(Qt::red);
  TBitmap bitmap(red);
  image.SetPicture(bitmap);
  auto* label = static_cast<QLabel*>(image.Widget());
  const qint64 shown = label->pixmap().cacheKey();
  image.SetPicture(bitmap);
  EXPECT_EQ(label->pixmap().cacheKey(), shown);
  bitmap.Image().fill(Qt::blue);
  image.SetPicture(bitmap);
  EXPECT_NE(label->pixmap().cacheKey(), shown);
  EXPECT_EQ(label->pixmap().toImage().pixel(3, 3), QColor(Qt::blue).rgb());
  EXPECT_EQ(image.Picture.Bitmap.Image().pixel(3, 3), QColor(Qt::blue).rgb());
  image.ClearPicture();
  EXPECT_TRUE(label->pixmap().isNull());
  image.SetPicture(bitmap);
  EXPECT_FALSE(label->pixmap().isNull());
}

// A picture takes its press; the form's own area must not see it as a press
// of its own (a click on the option panel is not a click in the drawing).
TEST_F(ControlsTest, APressOnAPictureStaysWithThePicture) {
  TImage image(&form);
  image.SetBounds(10, 10, 40, 40);
  image.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { fired.push_back("image"); };
  form.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { fired.push_back("form"); };
  form.ShowForm();
  QPointF inImage(5, 5);
  QMouseEvent press(QEvent::MouseButtonPress, inImage, inImage, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(image.Widget(), &press);
  QPointF inArea(200, 200);
  QMouseEvent areaPress(QEvent::MouseButtonPress, inArea, inArea, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form.ClientArea(), &areaPress);
  EXPECT_EQ(fired, (std::vector<std::string>{"image", "form"}));
  form.Widget()->hide();
}

// A form with KeyPreview sees a key once, before the control that has the
// focus, and may swallow it by setting it to 0.
TEST_F(ControlsTest, KeyPreviewSeesEachKeyOnceBeforeTheControl) {
  TPanel panel(&form);
  TEdit edit(&panel);
  form.KeyPreview = true;
  int swallow = 0;
  form.OnKeyDown = [&](TObject*, int& key, TShiftState) {
    fired.push_back("form " + std::to_string(key));
    if (key == swallow) key = 0;
  };
  edit.OnChange = [&](TObject*) { fired.push_back("edit " + edit.Text()); };
  struct Case {
    QWidget* target;
    Qt::Key key;
    const char* text;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {edit.Widget(), Qt::Key_7, "7", {"form 55", "edit 7"}},
      {edit.Widget(), Qt::Key_Escape, "", {"form 27"}},
      {form.ClientArea(), Qt::Key_Escape, "", {"form 27"}},
      {panel.Widget(), Qt::Key_F3, "", {"form 114"}},
  };
  for (const Case& c : cases) {
    fired.clear();
    QKeyEvent e(QEvent::KeyPress, c.key, Qt::NoModifier, QString::fromLatin1(c.text));
    QApplication::sendEvent(c.target, &e);
    EXPECT_EQ(fired, c.expected) << c.key;
  }
  fired.clear();
  swallow = '8';
  QKeyEvent eight(QEvent::KeyPress, Qt::Key_8, Qt::NoModifier, "8");
  QApplication::sendEvent(edit.Widget(), &eight);
  EXPECT_EQ(fired, (std::vector<std::string>{"form 56"}));
  EXPECT_EQ(edit.Text(), "7");
}

// Each form previews the keys of its own controls only, a form without
// KeyPreview is not asked first, and a form that goes leaves the others
// previewing theirs.
TEST_F(ControlsTest, KeyPreviewStaysWithEachFormsOwnControls) {
  auto other = std::make_unique<TForm>();
  TForm plainForm;
  TEdit mine(&form), plain(&plainForm);
  TEdit* theirs = new TEdit(other.get());  // goes with its form
  form.KeyPreview = other->KeyPreview = true;
  form.OnKeyDown = [this](TObject*, int& key, TShiftState) { fired.push_back("form " + std::to_string(key)); };
  other->OnKeyDown = [this](TObject*, int& key, TShiftState) { fired.push_back("other " + std::to_string(key)); };
  plainForm.OnKeyDown = [this](TObject*, int& key, TShiftState) { fired.push_back("plain " + std::to_string(key)); };
  auto press = [](TEdit* target) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
    QApplication::sendEvent(target->Widget(), &e);
  };
  press(&mine);
  press(theirs);
  press(&plain);
  EXPECT_EQ(fired, (std::vector<std::string>{"form 55", "other 55"}));
  EXPECT_EQ((std::vector<std::string>{mine.Text(), theirs->Text(), plain.Text()}),
            (std::vector<std::string>{"7", "7", "7"}));
  fired.clear();
  other.reset();
  press(&mine);
  press(&plain);
  EXPECT_EQ(fired, (std::vector<std::string>{"form 55"}));
}

// The start-up runs from OnShow: it must come once per showing, not again
// when the window system maps the window.
TEST_F(ControlsTest, OnShowComesOncePerShowing) {
  form.OnShow = record("show");
  form.ShowForm();
  QApplication::processEvents();
  EXPECT_EQ(fired.size(), 1u);
  form.Hide();
  form.ShowForm();
  QApplication::processEvents();
  EXPECT_EQ(fired.size(), 2u);
  form.Hide();
}

// The main window is maximised from its OnShow, which then trims its client
// size; once shown it still fills the screen.
TEST_F(ControlsTest, AFormMaximisedInOnShowFillsTheScreen) {
  form.OnShow = [&](TObject*) {
    int w = form.ClientWidth(), h = form.ClientHeight();
    form.SetWindowState(TWindowState::wsMaximized);
    form.SetClientHeight(h - 38);
    form.SetClientWidth(w - 10);
  };
  form.ShowForm();
  QApplication::processEvents();
  const QRect screen = form.Widget()->screen()->availableGeometry();
  EXPECT_EQ(form.Widget()->frameGeometry().size(), screen.size());
  form.SetWindowState(TWindowState::wsNormal);
  form.Hide();
}

TEST_F(ControlsTest, ClosingAFormAsksOnCloseWhichMayRefuse) {
  TCloseAction answer = TCloseAction::caNone;
  form.OnClose = [&](TObject*, TCloseAction& action) { action = answer; };
  form.ShowForm();
  form.Close();
  EXPECT_TRUE(form.Widget()->isVisible());
  answer = TCloseAction::caHide;
  form.Close();
  EXPECT_FALSE(form.Widget()->isVisible());
}

// Escape that nothing in the window took closes a window that asks for it, as
// its close box does (OnClose may still refuse); a handler that swallows the
// key, previewed or not, keeps the window open, and without the wish Escape
// closes nothing.
TEST_F(ControlsTest, EscapeClosesAFormThatAsksForItAsItsCloseBoxDoes) {
  TEdit edit(&form);
  const auto escape = [&edit] {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(edit.Widget(), &press);
  };
  form.OnClose = [&](TObject*, TCloseAction&) { fired.push_back("close"); };
  form.ShowForm();
  escape();
  EXPECT_TRUE(form.Visible());
  EXPECT_TRUE(fired.empty());

  form.CloseOnEscape = true;
  for (bool preview : {false, true}) {
    form.KeyPreview = preview;
    form.OnKeyDown = [](TObject*, int& key, TShiftState) { key = 0; };
    escape();
    EXPECT_TRUE(form.Visible()) << preview;
    form.OnKeyDown = nullptr;
    fired.clear();
    escape();
    EXPECT_FALSE(form.Visible()) << preview;
    EXPECT_FALSE(form.Widget()->isVisible()) << preview;
    EXPECT_EQ(fired, (std::vector<std::string>{"close"})) << preview;
    form.ShowForm();
  }
  form.Hide();
}

// A form owns the controls created on it, nested ones included: they go with
// it, and one deleted earlier leaves its parent, so nothing leaks or goes
// twice. Sheets go with their page control without firing OnHide.
TEST(ControlOwnership, ControlsGoWithTheirParentAndLeaveItWhenDeletedFirst) {
  struct Probe : TEdit {
    Probe(TWinControl* parent, std::vector<std::string>& gone, std::string name)
        : TEdit(parent), gone_(gone), name_(std::move(name)) {}
    ~Probe() override { gone_.push_back(name_); }
    std::vector<std::string>& gone_;
    std::string name_;
  };
  std::vector<std::string> gone;
  auto* form = new TForm;
  auto* panel = new TPanel(form);
  new Probe(panel, gone, "on panel");
  auto* early = new Probe(form, gone, "early");
  new Probe(form, gone, "on form");
  auto* pages = new TPageControl(form);
  auto* sheet = new TTabSheet(pages, "one");
  new TTabSheet(pages, "two");
  new Probe(sheet, gone, "on sheet");
  sheet->OnHide = [&](TObject*) { gone.push_back("hide"); };
  delete early;
  EXPECT_EQ(gone, (std::vector<std::string>{"early"}));
  delete form;
  EXPECT_EQ(gone, (std::vector<std::string>{"early", "on sheet", "on form", "on panel"}));
}

}  // namespace

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// A handler that goes on computing lets no paint event through: Repaint paints
// the control there and then, so a tip set just before is on the screen.
TEST_F(ControlsTest, RepaintPaintsAtOnceWithoutTheEventLoop) {
  form.Show();
  TStaticText tip(&form);
  tip.SetCaption("Please Wait ...");
  QApplication::processEvents();
  PaintCounter counter;
  tip.Widget()->installEventFilter(&counter);
  tip.SetCaption("Please Wait ... Please Wait ...");
  EXPECT_EQ(counter.paints, 0) << "a caption alone waits for the event loop";
  tip.Repaint();
  EXPECT_GE(counter.paints, 1);
  tip.Widget()->removeEventFilter(&counter);
}

}  // namespace
