/*
 * Wraps Qt widgets in controls with VCL-style properties and events. Most constructors pass their
 * new widget to attach; TTabSheet repeats those steps by hand. attach tags the widget with a
 * pointer back to its control, puts the control on its parent's child list, and installs a filter
 * that turns presses and focus changes into OnMouseDown, OnEnter and OnExit. Setters write through
 * to the widget. Several of them skip work when nothing would change and count real changes in
 * file-wide counters, as the layout and pictures are set again on every timer tick. Where changes
 * made from code must fire no event, a quiet_ flag is raised around the widget call and checked by
 * the signal handlers.
 */
#include "vcl/controls.h"

#include "vcl/fonts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

namespace vcl {

namespace {
// Converts the program's std::string texts to the QString every Qt call takes.
QString qs(const std::string& s) { return QString::fromStdString(s); }

// Forwards mouse presses of any control's widget to its OnMouseDown.
class MouseForwarder : public QObject {
 public:
  // The filter's QObject parent is the widget, so the filter is deleted together with the widget.
  explicit MouseForwarder(TControl* control) : QObject(control->Widget()), control_(control) {}
  bool eventFilter(QObject*, QEvent* event) override {
    // Event filters see input before Qt turns it away from a disabled widget.
    if (!control_->Widget()->isEnabled()) return false;
    // A press is translated into the VCL button and shift state. Buttons other than right or
    // middle count as left, and the position is given in the widget's own coordinates.
    if (event->type() == QEvent::MouseButtonPress && control_->OnMouseDown) {
      auto* me = static_cast<QMouseEvent*>(event);
      TMouseButton b = me->button() == Qt::RightButton    ? TMouseButton::mbRight
                       : me->button() == Qt::MiddleButton ? TMouseButton::mbMiddle
                                                          : TMouseButton::mbLeft;
      TShiftState s;
      s.shift = me->modifiers() & Qt::ShiftModifier;
      s.ctrl = me->modifiers() & Qt::ControlModifier;
      control_->OnMouseDown(control_, b, s, int(me->position().x()), int(me->position().y()));
    } else if (event->type() == QEvent::FocusIn && control_->OnEnter) {
      control_->OnEnter(control_);
    } else if (event->type() == QEvent::FocusOut && control_->OnExit) {
      control_->OnExit(control_);
    }
    // Returning false lets every event go on to the widget, so the filter only observes and never
    // consumes.
    return false;
  }

 private:
  TControl* control_;
};
}  // namespace

// ---------------------------------------------------------------- TControl

TControl::~TControl() {
  // The control leaves its parent's child list first, so a parent deleting its children never
  // reaches a control that is already gone.
  if (parent_) std::erase(parent_->children_, this);
  // The widget goes with its control, unless its Qt parent has already taken
  // it down.
  if (owned_) delete widget_;
}

namespace {
// The name of the dynamic property that holds the back pointer from a widget to its control.
const char kControlProperty[] = "vclControl";
}

TControl* TControl::OfWidget(const QWidget* widget) {
  // A widget that never had the property yields an empty QVariant, whose void* value is null, so
  // widgets of no control give nullptr.
  return widget ? static_cast<TControl*>(widget->property(kControlProperty).value<void*>()) : nullptr;
}

void TControl::attach(QWidget* widget, TWinControl* parent) {
  widget_ = widget;
  // owned_ is a QPointer, so it turns null if Qt deletes the widget first; the destructors then
  // skip deleting it.
  owned_ = widget;
  widget_->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(this)));
  if (parent) {
    adoptBy(parent);
    // Children are placed on the parent's ClientArea, which a subclass may override, not
    // necessarily on its outer widget.
    widget_->setParent(parent->ClientArea());
  }
  // The MouseForwarder is parented to the widget, so it needs no deletion of its own.
  widget_->installEventFilter(new MouseForwarder(this));
  widget_->show();
}

// Records the parent and joins its children_ list; the parent deletes the control in
// deleteChildren unless the control is deleted first.
void TControl::adoptBy(TWinControl* parent) {
  parent_ = parent;
  parent->children_.push_back(this);
}

// Children are deleted here, while the parent's widget still exists, so each child still finds and
// deletes its own widget.
TWinControl::~TWinControl() { deleteChildren(); }

// Each child leaves the list as it goes; the newest goes first.
void TWinControl::deleteChildren() {
  while (!children_.empty()) delete children_.back();
}

int TControl::Left() const { return widget_->x(); }
int TControl::Top() const { return widget_->y(); }
int TControl::Width() const { return widget_->width(); }
int TControl::Height() const { return widget_->height(); }
// A control already placed where it is asked to be is left alone: the layout
// is set again on every timer tick. Top-level windows, and controls not yet
// placed or sized from code (Qt sizes those itself when they are shown), are
// always told.
namespace {
// Counts every placement that was not skipped, across all controls, for PlacementChanges.
uint64_t placementChanges = 0;
// Whether the control already stands as asked; when not, the caller places it
// and the change is counted.
bool alreadyAt(const QWidget* w, Qt::WidgetAttribute setFromCode, bool same) {
  // Qt sets WA_Moved or WA_Resized once a widget has been moved or resized explicitly. For
  // example, SetLeft(10) on a child already at x 10 that was placed before returns true, but the
  // same call on a freshly shown child is still carried out and counted.
  if (same && !w->isWindow() && w->testAttribute(setFromCode)) return true;
  ++placementChanges;
  return false;
}
}  // namespace
uint64_t TControl::PlacementChanges() { return placementChanges; }
void TControl::SetLeft(int v) {
  // Only x changes; the current y is passed back so the other coordinate stays put.
  if (!alreadyAt(widget_, Qt::WA_Moved, widget_->x() == v)) widget_->move(v, widget_->y());
}
void TControl::SetTop(int v) {
  if (!alreadyAt(widget_, Qt::WA_Moved, widget_->y() == v)) widget_->move(widget_->x(), v);
}
void TControl::SetWidth(int v) {
  // Negative sizes are clamped to 0 before comparing, so SetWidth(-5) on a zero-wide control
  // counts as no change.
  v = std::max(v, 0);
  if (!alreadyAt(widget_, Qt::WA_Resized, widget_->width() == v)) widget_->resize(v, widget_->height());
}
void TControl::SetHeight(int v) {
  v = std::max(v, 0);
  if (!alreadyAt(widget_, Qt::WA_Resized, widget_->height() == v)) widget_->resize(widget_->width(), v);
}
void TControl::SetBounds(int l, int t, int w, int h) {
  const QRect r(l, t, std::max(w, 0), std::max(h, 0));
  // Both attributes must hold to skip: the rectangle must match, the position must have been set
  // from code (checked here), and the size must have been set from code (checked by alreadyAt).
  const bool same = widget_->geometry() == r && widget_->testAttribute(Qt::WA_Moved);
  if (!alreadyAt(widget_, Qt::WA_Resized, same)) widget_->setGeometry(r);
}
bool TControl::Visible() const { return visible_; }
void TControl::SetVisible(bool v) {
  // visible_ keeps the requested state, which can differ from the widget's isVisible while a
  // parent is hidden.
  visible_ = v;
  widget_->setVisible(v);
}
bool TControl::Enabled() const { return widget_->isEnabled(); }
void TControl::SetEnabled(bool v) { widget_->setEnabled(v); }
void TControl::SetHint(const std::string& h) {
  hint_ = h;
  widget_->setToolTip(qs(h));
}
// As on the platform the program was made for, a control given the focus
// makes its window the active one, so that the keys typed next reach it.
void TControl::SetFocus() {
  QWidget* window = widget_->window();
  // Only a visible control activates its window; a hidden one just gets the focus recorded.
  if (widget_->isVisible() && !window->isActiveWindow()) {
    window->activateWindow();
    // A window system without a window manager (the offscreen one) still
    // counts a window hidden while active as its active window, and then
    // ignores the request; the widgets are told directly.
    if (window->windowHandle() && QGuiApplication::focusWindow() == window->windowHandle())
      QApplication::setActiveWindow(window);
  }
  // Focus is given in every case, after any activation, so the focus change applies in the
  // now-active window.
  widget_->setFocus(Qt::OtherFocusReason);
}
bool TControl::Focused() const { return widget_->hasFocus(); }
void TControl::SetColor(TColor c) {
  color_ = c;
  applyColor();
}
// The Window role is the background; without autoFillBackground Qt would not paint it for plain
// widgets and frames.
void TControl::applyColor() {
  QPalette pal = widget_->palette();
  pal.setColor(QPalette::Window, QColor::fromRgb(ColorToQRgb(color_)));
  widget_->setPalette(pal);
  widget_->setAutoFillBackground(true);
}
void TControl::SetFont(const TFont& f) {
  font_ = f;
  // ScreenFont maps the TFont to a QFont, and the font colour goes into both WindowText (labels,
  // frames) and Text (edit fields).
  widget_->setFont(ScreenFont(f));
  QPalette pal = widget_->palette();
  pal.setColor(QPalette::WindowText, QColor::fromRgb(ColorToQRgb(f.Color)));
  pal.setColor(QPalette::Text, QColor::fromRgb(ColorToQRgb(f.Color)));
  widget_->setPalette(pal);
}
void TControl::BringToFront() { widget_->raise(); }

void TControl::Repaint() {
  // Only a shown widget is painted synchronously; a hidden one has nothing to draw.
  if (widget_ && widget_->isVisible()) widget_->repaint();
}

// ---------------------------------------------------------------- containers

TPanel::TPanel(TWinControl* parent) {
  auto* frame = new QFrame();
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  attach(frame, parent);
  // attach does not apply the colour, so the panel paints its clBtnFace background from the start.
  applyColor();
}
// The caption is only stored; the frame shows no text.
void TPanel::SetCaption(const std::string& c) { caption_ = c; }
void TPanel::SetBevelOuter(TBevelStyle style) {
  // Panel plus the raise or sink flag; any style but bsRaised gives a sunken bevel.
  static_cast<QFrame*>(widget_)->setFrameStyle(QFrame::Panel |
                                               (style == TBevelStyle::bsRaised ? QFrame::Raised : QFrame::Sunken));
}

TGroupBox::TGroupBox(TWinControl* parent) { attach(new QGroupBox(), parent); }
std::string TGroupBox::Caption() const { return static_cast<QGroupBox*>(widget_)->title().toStdString(); }
void TGroupBox::SetCaption(const std::string& c) { static_cast<QGroupBox*>(widget_)->setTitle(qs(c)); }

// ---------------------------------------------------------------- texts

TLabel::TLabel(TWinControl* parent) {
  label_ = new QLabel();
  attach(label_, parent);
}
// The read-out is set on every mouse move: the same text again is no change.
void TLabel::SetCaption(const std::string& c) {
  // The text is set only if either the stored caption or the label's own text differs, so a label
  // changed behind the wrapper's back is still brought back in line.
  if (c == caption_ && label_->text() == qs(c)) return;
  caption_ = c;
  label_->setText(qs(c));
}
// Measures with the label's current font metrics, so the result follows any SetFont.
int TLabel::TextWidth(const std::string& text) const { return label_->fontMetrics().horizontalAdvance(qs(text)); }
void TLabel::applyColor() { TControl::applyColor(); }

TStaticText::TStaticText(TWinControl* parent) : TLabel(parent) {
  label_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

TEdit::TEdit(TWinControl* parent) {
  edit_ = new QLineEdit();
  attach(edit_, parent);
  color_ = clWindow;
  // textChanged fires for typing and for setText alike, so OnChange follows both user and code
  // changes.
  QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this] {
    if (OnChange) OnChange(this);
  });
  struct KeyFilter : QObject {
    TEdit* owner;
    explicit KeyFilter(TEdit* e) : QObject(e->Widget()), owner(e) {}
    bool eventFilter(QObject*, QEvent* ev) override {
      // Disabled edits pass all events on untouched.
      if (!owner->Widget()->isEnabled()) return false;
      if (ev->type() == QEvent::MouseButtonRelease && owner->OnClick) owner->OnClick(owner);
      if (ev->type() != QEvent::KeyPress || !owner->OnKeyPress) return false;
      auto* ke = static_cast<QKeyEvent*>(ev);
      QString t = ke->text();
      // Return and Enter map to 13 and Escape to 27. Other keys give the first character of their
      // text, so keys with no text give 0 and are passed through.
      char c = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter ? char(13)
               : ke->key() == Qt::Key_Escape                            ? char(27)
               : t.isEmpty()                                           ? 0
                                                                       : t.at(0).toLatin1();
      if (c == 0) return false;
      owner->OnKeyPress(owner, c);
      // The handler gets c by reference; if it sets c to 0 the filter returns true and the key
      // never reaches the line edit.
      return c == 0;
    }
  };
  edit_->installEventFilter(new KeyFilter(this));
}
std::string TEdit::Text() const { return edit_->text().toStdString(); }
// A text longer than the box shows from its start, as the texts are read from
// the left (Qt would leave the cursor, and so the view, at the end).
void TEdit::SetText(const std::string& t) {
  // Setting only on a real change avoids a textChanged signal, and so an OnChange, for the same
  // text.
  if (edit_->text() != qs(t)) edit_->setText(qs(t));
  // The cursor goes to the start every time, even when the text was unchanged.
  edit_->setCursorPosition(0);
}
bool TEdit::ReadOnly() const { return edit_->isReadOnly(); }
void TEdit::SetReadOnly(bool v) { edit_->setReadOnly(v); }
void TEdit::SelectAll() { edit_->selectAll(); }
void TEdit::applyColor() {
  QPalette pal = edit_->palette();
  pal.setColor(QPalette::Base, QColor::fromRgb(ColorToQRgb(color_)));
  edit_->setPalette(pal);
}

TMemo::TMemo(TWinControl* parent) {
  memo_ = new QPlainTextEdit();
  attach(memo_, parent);
}
std::vector<std::string> TMemo::Lines() const {
  std::vector<std::string> out;
  QString text = memo_->toPlainText();
  // Splitting an empty text would give one empty line; returning early gives an empty vector
  // instead. "a\nb" gives {"a","b"}, and "a\n" gives {"a",""}.
  if (text.isEmpty()) return out;
  for (const QString& l : text.split('\n')) out.push_back(l.toStdString());
  return out;
}
void TMemo::SetLines(const std::vector<std::string>& lines) {
  QStringList l;
  for (auto& s : lines) l << qs(s);
  // Lines are joined with '\n', so Lines() returns the same vector for any input whose strings
  // hold no newline.
  memo_->setPlainText(l.join('\n'));
}
void TMemo::AddLine(const std::string& line) { memo_->appendPlainText(qs(line)); }
void TMemo::Clear() { memo_->clear(); }
std::string TMemo::Text() const { return memo_->toPlainText().toStdString(); }

// ---------------------------------------------------------------- buttons

TButton::TButton(TWinControl* parent) {
  button_ = new QPushButton();
  attach(button_, parent);
  // clicked fires for user clicks and animateClick, not for Click(), which calls OnClick directly.
  QObject::connect(button_, &QPushButton::clicked, button_, [this] {
    if (OnClick) OnClick(this);
  });
}
void TButton::SetCaption(const std::string& c) {
  caption_ = c;
  button_->setText(qs(c));
}
void TButton::Click() {
  // Click from code honours Enabled, as a person could not click a disabled button.
  if (Enabled() && OnClick) OnClick(this);
}
void TBitBtn::SetGlyph(const TBitmap& bitmap) {
  button_->setIcon(QIcon(QPixmap::fromImage(bitmap.Image())));
}

namespace {
uint64_t toggles = 0;
}  // namespace
TCheckBox::TCheckBox(TWinControl* parent) {
  box_ = new QCheckBox();
  attach(box_, parent);
  // toggled fires on any change of state, from code or the mouse, and counts it before calling
  // OnClick.
  QObject::connect(box_, &QCheckBox::toggled, box_, [this] {
    ++toggles;
    if (OnClick) OnClick(this);
  });
}
uint64_t TCheckBox::Toggles() { return toggles; }
void TCheckBox::SetCaption(const std::string& c) {
  caption_ = c;
  box_->setText(qs(c));
}
bool TCheckBox::Checked() const { return box_->isChecked(); }
void TCheckBox::SetChecked(bool v) { box_->setChecked(v); }

TRadioButton::TRadioButton(TWinControl* parent) {
  radio_ = new QRadioButton();
  attach(radio_, parent);
  QObject::connect(radio_, &QRadioButton::toggled, radio_, [this](bool on) {
    // Only the button turning on fires OnClick; the sibling that an exclusive group turns off
    // fires nothing.
    if (on && OnClick) OnClick(this);
  });
}
void TRadioButton::SetCaption(const std::string& c) {
  caption_ = c;
  radio_->setText(qs(c));
}
bool TRadioButton::Checked() const { return radio_->isChecked(); }
void TRadioButton::SetChecked(bool v) {
  if (v) {
    radio_->setChecked(true);
  } else if (radio_->isChecked()) {
    // Qt will not clear an exclusive button on its own.
    radio_->setAutoExclusive(false);
    radio_->setChecked(false);
    radio_->setAutoExclusive(true);
  }
}

// ---------------------------------------------------------------- lists

namespace {
// An edited combo box's text shows from its start, as an edit box's does.
void ShowFromStart(QComboBox* combo) {
  // Only an editable combo has a line edit; all combos made here are editable.
  if (QLineEdit* edit = combo->lineEdit()) edit->setCursorPosition(0);
}
}  // namespace

TComboBox::TComboBox(TWinControl* parent) {
  combo_ = new QComboBox();
  // Editable, so Text can hold a value that is not among the items.
  combo_->setEditable(true);
  attach(combo_, parent);
  QObject::connect(combo_, &QComboBox::currentTextChanged, combo_, [this] {
    if (!quiet_ && OnChange) OnChange(this);
  });
}
std::vector<std::string> TComboBox::Items() const {
  std::vector<std::string> out;
  for (int i = 0; i < combo_->count(); ++i) out.push_back(combo_->itemText(i).toStdString());
  return out;
}
void TComboBox::SetItems(const std::vector<std::string>& items) {
  // quiet_ stops currentTextChanged from reaching OnChange while the list is rebuilt.
  quiet_ = true;
  QString keep = combo_->currentText();
  combo_->clear();
  for (auto& s : items) combo_->addItem(qs(s));
  // Adding to an empty QComboBox makes its first item current. The index is reset and the typed
  // text put back, so rebuilding the list leaves Text as it was.
  combo_->setCurrentIndex(-1);
  combo_->setEditText(keep);
  quiet_ = false;
  ShowFromStart(combo_);
}
void TComboBox::AddItem(const std::string& item) {
  quiet_ = true;
  QString keep = combo_->currentText();
  int idx = combo_->currentIndex();
  combo_->addItem(qs(item));
  // The previous index is restored because adding the first item to an empty box would otherwise
  // select it.
  combo_->setCurrentIndex(idx);
  combo_->setEditText(keep);
  quiet_ = false;
  ShowFromStart(combo_);
}
void TComboBox::ClearItems() {
  quiet_ = true;
  QString keep = combo_->currentText();
  combo_->clear();
  // clear also empties the edit text, which is restored from keep.
  combo_->setEditText(keep);
  quiet_ = false;
  ShowFromStart(combo_);
}
int TComboBox::ItemCount() const { return combo_->count(); }
int TComboBox::ItemIndex() const { return combo_->currentIndex(); }
// Choosing an item from code fires no OnChange, as with the original control.
void TComboBox::SetItemIndex(int index) {
  quiet_ = true;
  // Any index outside 0..count-1 selects nothing rather than being passed to Qt.
  combo_->setCurrentIndex(index >= 0 && index < combo_->count() ? index : -1);
  // Only a negative index also empties the text; an index past the end leaves the edit text as Qt
  // leaves it.
  if (index < 0) combo_->setEditText(QString());
  quiet_ = false;
  ShowFromStart(combo_);
}
std::string TComboBox::Text() const { return combo_->currentText().toStdString(); }
void TComboBox::SetText(const std::string& t) {
  quiet_ = true;
  combo_->setEditText(qs(t));
  quiet_ = false;
  ShowFromStart(combo_);
}

TListBox::TListBox(TWinControl* parent) {
  list_ = new QListWidget();
  attach(list_, parent);
  // itemClicked is a user signal, so SetItemIndex and SetItems fire no OnClick.
  QObject::connect(list_, &QListWidget::itemClicked, list_, [this] {
    if (OnClick) OnClick(this);
  });
}
std::vector<std::string> TListBox::Items() const {
  std::vector<std::string> out;
  for (int i = 0; i < list_->count(); ++i) out.push_back(list_->item(i)->text().toStdString());
  return out;
}
void TListBox::SetItems(const std::vector<std::string>& items) {
  list_->clear();
  for (auto& s : items) list_->addItem(qs(s));
}
void TListBox::AddItem(const std::string& item) { list_->addItem(qs(item)); }
void TListBox::ClearItems() { list_->clear(); }
int TListBox::ItemCount() const { return list_->count(); }
int TListBox::ItemIndex() const { return list_->currentRow(); }
// A row outside the list is left for QListWidget to handle.
void TListBox::SetItemIndex(int index) { list_->setCurrentRow(index); }

// ---------------------------------------------------------------- scroll bar

TScrollBar::TScrollBar(TWinControl* parent, TScrollKind kind) : kind_(kind) {
  bar_ = new QScrollBar(kind == TScrollKind::sbHorizontal ? Qt::Horizontal : Qt::Vertical);
  // The bar starts at 0..100 until SetMin or SetMax change it.
  bar_->setRange(0, 100);
  attach(bar_, parent);
  QObject::connect(bar_, &QScrollBar::actionTriggered, bar_, [this](int action) {
    if (quiet_ || !OnScroll) return;
    // Any action not listed, such as dragging the thumb, reports scTrack.
    TScrollCode code = TScrollCode::scTrack;
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd: code = TScrollCode::scLineDown; break;
      case QAbstractSlider::SliderSingleStepSub: code = TScrollCode::scLineUp; break;
      case QAbstractSlider::SliderPageStepAdd: code = TScrollCode::scPageDown; break;
      case QAbstractSlider::SliderPageStepSub: code = TScrollCode::scPageUp; break;
      case QAbstractSlider::SliderToMinimum: code = TScrollCode::scTop; break;
      case QAbstractSlider::SliderToMaximum: code = TScrollCode::scBottom; break;
      default: break;
    }
    // On actionTriggered Qt has already moved sliderPosition for the action but not yet set the
    // value. pos is that new position, which the handler may change.
    int pos = bar_->sliderPosition();
    OnScroll(this, code, pos);
    quiet_ = true;
    // The possibly changed position is written back under quiet_, so it becomes the value Qt then
    // applies without firing OnScroll again.
    bar_->setSliderPosition(pos);
    quiet_ = false;
  });
}
int TScrollBar::Max() const { return bar_->maximum(); }
void TScrollBar::SetMax(int v) { bar_->setMaximum(v); }
int TScrollBar::Min() const { return bar_->minimum(); }
void TScrollBar::SetMin(int v) { bar_->setMinimum(v); }
int TScrollBar::Position() const { return bar_->value(); }
void TScrollBar::SetPosition(int v) {
  quiet_ = true;
  // quiet_ keeps setValue from reaching OnScroll, although actionTriggered only comes from user
  // actions.
  bar_->setValue(v);
  quiet_ = false;
}
int TScrollBar::LargeChange() const { return bar_->pageStep(); }
void TScrollBar::SetLargeChange(int v) { bar_->setPageStep(v); }
int TScrollBar::SmallChange() const { return bar_->singleStep(); }
void TScrollBar::SetSmallChange(int v) { bar_->setSingleStep(v); }

// ---------------------------------------------------------------- pictures and shapes

TImage::TImage(TWinControl* parent) {
  label_ = new QLabel();
  attach(label_, parent);
  struct ClickFilter : QObject {
    TImage* owner;
    explicit ClickFilter(TImage* i) : QObject(i->Widget()), owner(i) {}
    bool eventFilter(QObject*, QEvent* ev) override {
      // A click is taken on release, and only while the image is enabled; the event still reaches
      // the label.
      if (ev->type() == QEvent::MouseButtonRelease && owner->OnClick && owner->Widget()->isEnabled())
        owner->OnClick(owner);
      return false;
    }
  };
  label_->installEventFilter(new ClickFilter(this));
}
namespace {
uint64_t pictureChanges = 0;
}  // namespace
uint64_t TImage::PictureChanges() { return pictureChanges; }
void TImage::Refresh() {
  if (Picture.Empty()) {
    // A shownKey_ of 0 marks that nothing is shown, so clearing an already empty label is not
    // counted.
    if (shownKey_ != 0) {
      label_->clear();
      ++pictureChanges;
    }
    shownKey_ = 0;
    return;
  }
  const qint64 key = Picture.Bitmap.Image().cacheKey();
  // An unchanged image with unchanged Stretch is not converted to a pixmap again.
  if (key == shownKey_ && Stretch == shownStretch_) return;
  ++pictureChanges;
  QPixmap pm = QPixmap::fromImage(Picture.Bitmap.Image());
  // With Stretch the pixmap is scaled to the label's size; without it the pixmap is shown at its
  // own size.
  label_->setScaledContents(Stretch);
  label_->setPixmap(pm);
  shownKey_ = key;
  shownStretch_ = Stretch;
}
void TImage::SetPicture(const TBitmap& bitmap) {
  // The picture already shown (set on every timer tick) is not taken again.
  const qint64 key = bitmap.Image().cacheKey();
  // The skip needs the incoming bitmap's key to be nonzero and to match what is shown and what
  // Picture holds, with Stretch unchanged.
  if (key != 0 && key == shownKey_ && Stretch == shownStretch_ && Picture.Bitmap.Image().cacheKey() == key) return;
  ++pictureChanges;
  Picture.Bitmap = bitmap;
  Refresh();
}
void TImage::ClearPicture() {
  // Only clearing a non-empty picture counts; Refresh then counts once more if the label showed
  // something.
  if (!Picture.Empty()) ++pictureChanges;
  Picture.Clear();
  Refresh();
}

namespace {
class ShapeWidget : public QWidget {
 public:
  explicit ShapeWidget(TShape* s) : shape_(s) {}
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // Colours and pen width are read at paint time, so changing Pen, Brush or Shape shows after
    // Refresh.
    p.setPen(QPen(QColor::fromRgb(ColorToQRgb(shape_->Pen.Color)), shape_->Pen.Width));
    p.setBrush(QColor::fromRgb(ColorToQRgb(shape_->Brush.Color)));
    // The rectangle is shrunk by one pixel on the right and bottom, so the outline's last line
    // falls inside the widget.
    QRect r = rect().adjusted(0, 0, -1, -1);
    // Only stEllipse draws an ellipse; every other shape type is drawn as a rectangle.
    if (shape_->Shape == TShapeType::stEllipse)
      p.drawEllipse(r);
    else
      p.drawRect(r);
  }

 private:
  TShape* shape_;
};
}  // namespace

TShape::TShape(TWinControl* parent) {
  // The brush is white until the program changes it.
  Brush.Color = clWhite;
  attach(new ShapeWidget(this), parent);
}
// update schedules a paint rather than painting at once.
void TShape::Refresh() { widget_->update(); }
void TShape::SetHeightClamped(int h) {
  // A MaxHeight of 0 or below sets no limit. With MaxHeight 50, h 80 becomes 50 and h 30 stays 30.
  if (MaxHeight > 0 && h > MaxHeight) h = MaxHeight;
  SetHeight(h);
}

TBevel::TBevel(TWinControl* parent) {
  auto* frame = new QFrame();
  frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  attach(frame, parent);
}
void TBevel::SetStyle(TBevelStyle style) {
  style_ = style;
  // Box plus the raise or sink flag; any style but bsRaised draws sunken.
  static_cast<QFrame*>(widget_)->setFrameStyle(QFrame::Box |
                                               (style == TBevelStyle::bsRaised ? QFrame::Raised : QFrame::Sunken));
}

// ---------------------------------------------------------------- pages

TPageControl::TPageControl(TWinControl* parent) {
  tabs_ = new QTabWidget();
  attach(tabs_, parent);
  QObject::connect(tabs_, &QTabWidget::currentChanged, tabs_, [this](int index) {
    // quiet_ hides changes made while tabs are added, removed or chosen from code, all of which
    // keep current_ themselves.
    if (quiet_) return;
    // current_ is the page that was shown before this signal; it is read before being overwritten.
    TTabSheet* old = current_ >= 0 && current_ < int(pages_.size()) ? pages_[size_t(current_)] : nullptr;
    TTabSheet* now = index >= 0 && index < int(pages_.size()) ? pages_[size_t(index)] : nullptr;
    current_ = index;
    // OnHide of the old page comes before OnShow of the new one, and both come before OnChange.
    if (old && old != now && old->OnHide) old->OnHide(old);
    if (now && now != old && now->OnShow) now->OnShow(now);
    if (OnChange) OnChange(this);
  });
}
int TPageControl::ActivePageIndex() const { return tabs_->currentIndex(); }
// Choosing a page from code shows and hides the sheets but fires no OnChange.
void TPageControl::SetActivePageIndex(int index) {
  // An index outside the pages is ignored, leaving the current page as it is.
  if (index < 0 || index >= int(pages_.size())) return;
  TTabSheet* old = current_ >= 0 && current_ < int(pages_.size()) ? pages_[size_t(current_)] : nullptr;
  quiet_ = true;
  tabs_->setCurrentIndex(index);
  quiet_ = false;
  current_ = index;
  TTabSheet* now = pages_[size_t(index)];
  if (old && old != now && old->OnHide) old->OnHide(old);
  // Choosing the page that is already current fires neither OnHide nor OnShow.
  if (now != old && now->OnShow) now->OnShow(now);
}
// The sheets go while the page control still knows its pages.
TPageControl::~TPageControl() { deleteChildren(); }
TTabSheet* TPageControl::Page(int index) const {
  // Out of range gives nullptr, not an exception.
  return index >= 0 && index < int(pages_.size()) ? pages_[size_t(index)] : nullptr;
}

TTabSheet::TTabSheet(TPageControl* owner, const std::string& caption) : owner_(owner), caption_(caption) {
  auto* page = new QWidget();
  // attach is not used because addTab gives the page its Qt parent; the remaining steps of attach
  // are done here.
  widget_ = page;
  owned_ = page;
  page->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(this)));
  page->installEventFilter(new MouseForwarder(this));
  // The first tab added makes QTabWidget emit currentChanged, which quiet_ keeps from firing
  // OnShow or OnChange.
  owner->quiet_ = true;
  owner->tabs_->addTab(page, qs(caption));
  owner->quiet_ = false;
  owner->pages_.push_back(this);
  // The first sheet becomes the current one, matching the index QTabWidget gave it.
  if (owner->current_ < 0) owner->current_ = 0;
  // The sheet is owned by its page control, which deletes it in its destructor.
  adoptBy(owner);
}
// The tab goes quietly, and the page control no longer lists the sheet.
TTabSheet::~TTabSheet() {
  // The sheet leaves pages_ before its widget goes, so the currentChanged that the tab's removal
  // can emit never sees this sheet.
  std::erase(owner_->pages_, this);
  owner_->quiet_ = true;
  if (owned_) delete widget_;
  owner_->quiet_ = false;
  // Removing a tab can move the current index, so current_ is read back from the tab widget.
  owner_->current_ = owner_->tabs_->currentIndex();
}
void TTabSheet::SetCaption(const std::string& c) {
  caption_ = c;
  // The tab is found by its widget, so the index stays right after other sheets are removed.
  owner_->tabs_->setTabText(PageIndex(), qs(c));
}
void TTabSheet::SetTabVisible(bool v) {
  tabVisible_ = v;
  owner_->tabs_->setTabVisible(PageIndex(), v);
}
int TTabSheet::PageIndex() const { return owner_->tabs_->indexOf(widget_); }

// ---------------------------------------------------------------- timer

TTimer::TTimer() : timer_(std::make_unique<QTimer>()) {
  // The lambda is the timer's only link to OnTimer, and the connection ends with timer_.
  QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] {
    if (OnTimer) OnTimer(this);
  });
  // The timer starts at construction with the defaults, every 1000 ms and enabled.
  restart();
}
TTimer::~TTimer() = default;
void TTimer::SetInterval(int ms) {
  interval_ = ms;
  restart();
}
void TTimer::SetEnabled(bool v) {
  enabled_ = v;
  restart();
}
void TTimer::restart() {
  timer_->stop();
  // Every setter stops first, so a new interval takes effect from now. An interval of 0 or less,
  // or a disabled timer, leaves it stopped.
  if (enabled_ && interval_ > 0) timer_->start(interval_);
}

}  // namespace vcl
