#include "vcl/forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <clocale>
#include <vector>

#include "vcl/dialogs.h"
#include "vcl/fonts.h"

namespace vcl {

TApplication* Application = nullptr;

namespace {
TShiftState shiftOf(Qt::KeyboardModifiers m, Qt::MouseButtons b = Qt::NoButton) {
  TShiftState s;
  s.shift = m & Qt::ShiftModifier;
  s.ctrl = m & Qt::ControlModifier;
  s.alt = m & Qt::AltModifier;
  s.left = b & Qt::LeftButton;
  s.right = b & Qt::RightButton;
  s.middle = b & Qt::MiddleButton;
  return s;
}

// The virtual-key number of a Qt key.
int virtualKey(int qtKey) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return vk::F1 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::Return;
    case Qt::Key_Escape: return vk::Escape;
    case Qt::Key_Shift: return vk::Shift;
    case Qt::Key_Control: return vk::Control;
    case Qt::Key_Backspace: return vk::Back;
    case Qt::Key_Tab: return vk::Tab;
    case Qt::Key_Space: return vk::Space;
    case Qt::Key_Left: return vk::Left;
    case Qt::Key_Up: return vk::Up;
    case Qt::Key_Right: return vk::Right;
    case Qt::Key_Down: return vk::Down;
    case Qt::Key_Delete: return vk::Delete;
    default: return 0;
  }
}
}  // namespace

// The drawing surface of a form: shows the backing image and turns mouse and
// wheel input into the form's events.
class ClientWidget : public QWidget {
 public:
  explicit ClientWidget(TForm* form) : form_(form) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    const bool drawn = form_->drawnSincePaint_;
    form_->drawnSincePaint_ = false;
    form_->asked_.clear();
    QPainter p(this);
    const QImage& img = form_->canvas_.Image();
    // A rectangle at a time, held to it, in strips of a few rows: Qt blits
    // such pieces itself, where a painting of many rows under a clip of many
    // rectangles is handed out to a pool of threads, which costs more than
    // it saves for a few rows.
    constexpr int kStrip = 32;
    if (!img.isNull())
      for (const QRect& r : e->region())
        for (int top = r.top(); top <= r.bottom(); top += kStrip) {
          const QRect strip(r.left(), top, r.width(), std::min(kStrip, r.bottom() + 1 - top));
          p.setClipRect(strip);
          p.drawImage(strip.topLeft(), img, strip);
        }
    p.setClipping(false);
    // Where nothing was drawn, a paint that lies wholly behind controls is a
    // control showing itself again over the picture, which the image holds:
    // no request for the picture.
    if (form_->OnPaint && (drawn || !behindControls(e->region()))) form_->OnPaint(form_);
  }
  void resizeEvent(QResizeEvent*) override {
    form_->canvas_.SetSize(std::max(width(), 1), std::max(height(), 1), form_->Color());
    if (form_->OnResize) form_->OnResize(form_);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (form_->OnMouseMove)
      form_->OnMouseMove(form_, shiftOf(e->modifiers(), e->buttons()), int(e->position().x()), int(e->position().y()));
  }
  void mousePressEvent(QMouseEvent* e) override {
    // A press that a control (a picture, a label) passed on to its parent is
    // not a press on the form's own area.
    if (childAt(e->position().toPoint())) return;
    setFocus(Qt::MouseFocusReason);
    TMouseButton b = e->button() == Qt::RightButton    ? TMouseButton::mbRight
                     : e->button() == Qt::MiddleButton ? TMouseButton::mbMiddle
                                                       : TMouseButton::mbLeft;
    if (form_->OnMouseDown)
      form_->OnMouseDown(form_, b, shiftOf(e->modifiers(), e->buttons()), int(e->position().x()), int(e->position().y()));
  }
  void wheelEvent(QWheelEvent* e) override {
    bool handled = false;
    auto& h = e->angleDelta().y() > 0 ? form_->OnMouseWheelUp : form_->OnMouseWheelDown;
    if (h) h(form_, shiftOf(e->modifiers()), int(e->position().x()), int(e->position().y()), handled);
    e->accept();
  }

 private:
  bool behindControls(QRegion region) const {
    for (const QObject* o : children())
      if (const auto* w = qobject_cast<const QWidget*>(o); w && w->isVisible()) region -= w->geometry();
    return region.isEmpty();
  }
  TForm* form_;
};

// The top-level window: menu bar above the client area; keys go to the form's
// handlers (first, when KeyPreview is set), closing asks OnClose.
class FormWidget : public QWidget {
 public:
  explicit FormWidget(TForm* form) : form_(form) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
  }
  QVBoxLayout* box() { return static_cast<QVBoxLayout*>(layout()); }
  bool firstShow = true;
  // Set while a key the form has already previewed goes on to its control, so
  // the form does not see it a second time.
  bool previewed = false;

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::WindowActivate && form_->OnActivate) form_->OnActivate(form_);
    return QWidget::event(e);
  }
  void showEvent(QShowEvent* e) override {
    // The window system's own show (mapping, restoring) is not the form being shown.
    if (e->spontaneous()) return;
    if (form_->OnShow) form_->OnShow(form_);
    // The window takes its state after OnShow: a form made maximised fills the
    // screen whatever sizes its OnShow set on the way.
    if (form_->maximized_) form_->applyMaximized();
  }
  void closeEvent(QCloseEvent* e) override {
    TCloseAction action = TCloseAction::caHide;
    if (form_->OnClose) form_->OnClose(form_, action);
    if (action == TCloseAction::caNone) {
      e->ignore();
    } else {
      // A window closed is no longer visible to the program either.
      form_->visible_ = false;
      e->accept();
    }
  }
  void keyPressEvent(QKeyEvent* e) override {
    // A key the form previewed reaches here when its control passed it on:
    // the form's handlers have seen it already.
    if (!previewed) {
      int key = virtualKey(e->key());
      if (key && form_->OnKeyDown) {
        form_->OnKeyDown(form_, key, shiftOf(e->modifiers()));
        if (key == 0) return;
      }
      QString t = e->text();
      if (!t.isEmpty() && form_->OnKeyPress) {
        char c = t.at(0).toLatin1();
        form_->OnKeyPress(form_, c);
        if (c == 0) return;
      }
    }
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && form_->CloseOnEscape && isVisible())
      form_->Close();
  }

 private:
  TForm* form_;
};

namespace {
// Gives a KeyPreview form its keys before the focused control. The key is then
// delivered to the control here, once, so that neither the control's parents
// nor the form itself see it again on its way up. One filter serves every
// form: each event the application delivers passes the application's filters,
// and all but key presses leave this one at its first test.
class KeyPreviewFilter : public QObject {
 public:
  struct Entry {
    TForm* form;
    FormWidget* top;
  };
  // The filter of the running application, if there is one yet.
  static QPointer<KeyPreviewFilter>& Current() {
    static QPointer<KeyPreviewFilter> filter;
    return filter;
  }
  // The filter of the running application, made on first use.
  static KeyPreviewFilter* Instance() {
    QPointer<KeyPreviewFilter>& filter = Current();
    if (!filter && qApp) {
      filter = new KeyPreviewFilter(qApp);
      qApp->installEventFilter(filter);
    }
    return filter;
  }
  void add(TForm* form, FormWidget* top) { entries_.push_back({form, top}); }
  void remove(const TForm* form) {
    std::erase_if(entries_, [form](const Entry& e) { return e.form == form; });
  }
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* w = qobject_cast<QWidget*>(obj);
    if (!w) return false;
    for (const Entry& entry : entries_)
      if (w->window() == entry.top) return preview(entry.form, entry.top, w, static_cast<QKeyEvent*>(e));
    return false;
  }

 private:
  explicit KeyPreviewFilter(QObject* parent) : QObject(parent) {}
  static bool preview(TForm* form, FormWidget* top, QWidget* w, QKeyEvent* ke) {
    if (top->previewed || !form->KeyPreview || !top->isEnabled() || w == top) return false;
    int key = virtualKey(ke->key());
    if (key && form->OnKeyDown) {
      form->OnKeyDown(form, key, shiftOf(ke->modifiers()));
      if (key == 0) return true;  // swallowed by the form
    }
    QString t = ke->text();
    if (!t.isEmpty() && form->OnKeyPress) {
      char c = t.at(0).toLatin1();
      form->OnKeyPress(form, c);
      if (c == 0) return true;
    }
    top->previewed = true;
    QCoreApplication::sendEvent(w, ke);
    top->previewed = false;
    ke->accept();
    return true;
  }
  std::vector<Entry> entries_;
};
}  // namespace

TForm::TForm() {
  form_ = new FormWidget(this);
  client_ = new ClientWidget(this);
  form_->box()->addWidget(client_, 1);
  widget_ = form_;
  visible_ = false;
  color_ = clBtnFace;
  canvas_.SetSize(1, 1, color_);
  canvas_.OnChanged = [this] { askToShow(canvas_.ChangedRects()); };
  if (KeyPreviewFilter* filter = KeyPreviewFilter::Instance()) filter->add(this, form_);
  form_->resize(640, 480);
}

// Only what a drawing changed is shown again, so a small drawing does not
// have the whole window and its controls painted and sent to the screen. The
// rectangles are widened to whole tiles, so drawing again in the same place
// finds them asked for already; past a few dozen they are asked for as one.
void TForm::askToShow(const std::vector<QRect>& drawn) {
  constexpr int kTile = 16;
  constexpr size_t kMostRects = 48;
  drawnSincePaint_ = true;
  for (const QRect& d : drawn) {
    const QRect r(QPoint(d.left() & ~(kTile - 1), d.top() & ~(kTile - 1)),
                  QPoint(d.right() | (kTile - 1), d.bottom() | (kTile - 1)));
    if (std::any_of(asked_.begin(), asked_.end(), [&](const QRect& a) { return a.contains(r); })) continue;
    if (asked_.size() >= kMostRects) {
      QRect all = r;
      for (const QRect& a : asked_) all |= a;
      asked_.assign(1, all);
      client_->update(all);
      continue;
    }
    asked_.push_back(r);
    client_->update(r);
  }
}

TForm::~TForm() {
  if (KeyPreviewFilter* filter = KeyPreviewFilter::Current()) filter->remove(this);
  deleteChildren();
  delete form_;
  widget_ = nullptr;
}

QWidget* TForm::ClientArea() const { return client_; }

void TForm::SetCaption(const std::string& c) {
  caption_ = c;
  form_->setWindowTitle(QString::fromStdString(c));
}

void TForm::SetIcon(const TIcon& icon) {
  if (!icon.Empty()) form_->setWindowIcon(QIcon(QPixmap::fromImage(icon.Image())));
}

int TForm::ClientWidth() const { return client_->width(); }
int TForm::ClientHeight() const { return client_->height(); }

void TForm::SetClientWidth(int w) {
  int menuH = menu_ ? menu_->Bar()->sizeHint().height() : 0;
  form_->resize(w, client_->height() + menuH);
  client_->resize(w, client_->height());
}

void TForm::SetClientHeight(int h) {
  int menuH = menu_ ? menu_->Bar()->sizeHint().height() : 0;
  form_->resize(form_->width(), h + menuH);
  client_->resize(client_->width(), h);
}

TWindowState TForm::WindowState() const {
  if (form_->isMaximized()) return TWindowState::wsMaximized;
  if (form_->isMinimized()) return TWindowState::wsMinimized;
  return TWindowState::wsNormal;
}

void TForm::applyMaximized() {
  form_->setWindowState(Qt::WindowMaximized);
  // Offscreen, and X without a window manager, do not size a maximised window:
  // give it the available screen ourselves.
  if (QScreen* screen = form_->screen()) form_->setGeometry(screen->availableGeometry());
}

void TForm::SetWindowState(TWindowState s) {
  maximized_ = s == TWindowState::wsMaximized;
  if (s == TWindowState::wsMaximized) {
    applyMaximized();
  } else if (s == TWindowState::wsMinimized) {
    form_->setWindowState(Qt::WindowMinimized);
  } else {
    form_->setWindowState(Qt::WindowNoState);
  }
}

void TForm::SetCursor(TCursor c) {
  cursor_ = c;
  Qt::CursorShape shape = c == TCursor::crCross  ? Qt::CrossCursor
                          : c == TCursor::crDrag ? Qt::DragMoveCursor
                                                 : Qt::ArrowCursor;
  // Every mouse move sets it: the window system is told only of a change.
  if (client_->testAttribute(Qt::WA_SetCursor) && client_->cursor().shape() == shape) return;
  client_->setCursor(shape);
}

void TForm::SetMenu(TMainMenu* menu) {
  menu_ = menu;
  if (menu) form_->box()->setMenuBar(menu->Bar());
}

TControl* TForm::ActiveControl() const { return active_; }

void TForm::SetActiveControl(TControl* control) {
  active_ = control;
  if (control) control->SetFocus();
}

void TForm::Close() { form_->close(); }

void TForm::ShowForm() {
  visible_ = true;
  form_->show();
  form_->raise();
}

void TForm::SimulateMouseMove(int x, int y, TShiftState shift) {
  if (form_->isEnabled() && OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TForm::SimulateMouseDown(TMouseButton button, int x, int y, TShiftState shift) {
  if (form_->isEnabled() && OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TForm::SimulateKeyDown(int key, TShiftState shift) {
  if (form_->isEnabled() && OnKeyDown) OnKeyDown(this, key, shift);
}

void TForm::SimulateWheel(bool up, int x, int y) {
  if (!form_->isEnabled()) return;
  bool handled = false;
  auto& h = up ? OnMouseWheelUp : OnMouseWheelDown;
  if (h) h(this, {}, x, y, handled);
}

// ---------------------------------------------------------------- application

TApplication::TApplication() {
  Application = this;
  // Qt takes the desktop's locale at start; the program's files and texts use
  // '.' as the decimal separator, so the C library's numbers stay classic.
  std::setlocale(LC_NUMERIC, "C");
  // Every window measures its texts in the font its layout was designed for.
  if (qApp) UseInterfaceFont();
}

TApplication::~TApplication() {
  forms_.clear();
  if (Application == this) Application = nullptr;
}

void TApplication::Initialize() {}

std::vector<TForm*> TApplication::Forms() const {
  std::vector<TForm*> out;
  for (const auto& f : forms_) out.push_back(f.get());
  return out;
}

void TApplication::Run() {
  if (!mainForm_) return;
  QApplication::setQuitOnLastWindowClosed(false);
  QObject::connect(qApp, &QApplication::lastWindowClosed, qApp, [] {});
  struct QuitOnClose : QObject {
    bool eventFilter(QObject*, QEvent* e) override {
      // A window manager's hide (minimising) is spontaneous and ends nothing.
      if (e->type() == QEvent::Hide && !e->spontaneous()) QApplication::quit();
      return false;
    }
  };
  mainForm_->Widget()->installEventFilter(new QuitOnClose());
  mainForm_->ShowForm();
  QApplication::exec();
}

void TApplication::Terminate() { QApplication::quit(); }

int TApplication::MessageBox(const std::string& text, const std::string& caption, int flags) {
  const BoxUp up;
  return Ui().MessageBox(text, caption, flags);
}

void TApplication::ShowException(const std::exception& e) {
  const BoxUp up;
  Ui().ShowException(e.what());
}

void TApplication::ProcessMessages() { QApplication::processEvents(); }

void TApplication::Queue(std::function<void()> call) {
  QMetaObject::invokeMethod(qApp, [call = std::move(call)] { WhenNoBoxIsUp(call); }, Qt::QueuedConnection);
}

void ShowMessage(const std::string& text) {
  const BoxUp up;
  Ui().ShowMessage(text);
}
void Beep() { Ui().Beep(); }
bool ShellOpen(const std::string& path) { return Ui().ShellOpen(path); }
void ExitProcess(int code) { Ui().ExitProcess(code); }

}  // namespace vcl
