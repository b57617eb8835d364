/*
 * Builds menus on Qt widgets. Each item wraps a QAction, and the action gets a QMenu the first
 * time the item takes a child; the main menu's top items get one at once and sit on a QMenuBar.
 * The setters pass their state to the action, and the main menu's OnChange is told only when a
 * caption, tick or enabled state really changes. Clicks from Qt and from Click() both run OnClick
 * only while the item is enabled.
 */
#include "vcl/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace vcl {

namespace {
// The low 13 bits hold the key and the shift flags the modifiers: 'S' with scCtrl gives Ctrl+S.
// Any other key gives an empty sequence, which clears the action's shortcut.
QKeySequence toSequence(int code) {
  if (code == 0) return {};
  int key = code & 0x1FFF;
  int qtKey = 0;
  if (key >= 'A' && key <= 'Z') qtKey = Qt::Key_A + (key - 'A');
  else if (key >= '0' && key <= '9') qtKey = Qt::Key_0 + (key - '0');
  else if (key >= vk::F1 && key <= vk::F12) qtKey = Qt::Key_F1 + (key - vk::F1);
  else if (key == vk::Delete) qtKey = Qt::Key_Delete;
  else return {};
  int mods = 0;
  if (code & scCtrl) mods |= Qt::CTRL;
  if (code & scAlt) mods |= Qt::ALT;
  if (code & scShift) mods |= Qt::SHIFT;
  return QKeySequence(qtKey | mods);
}
}  // namespace

TMenuItem::TMenuItem(TMainMenu* menu, TMenuItem* parent, const std::string& caption)
    : menu_(menu), parent_(parent), caption_(caption) {
  action_ = new QAction(QString::fromStdString(caption));
  QObject::connect(action_, &QAction::triggered, action_, [this] {
    // Qt turns the tick of a checkable action over before it tells: the tick
    // is the program's to set, so it goes back to the item's own until the
    // handler sets another.
    if (action_->isCheckable() && action_->isChecked() != checked_) action_->setChecked(checked_);
    if (enabled_ && OnClick) OnClick(this);
  });
}

// The children go first, so their actions and menus are gone before this item's menu and action
// are deleted.
TMenuItem::~TMenuItem() {
  items_.clear();
  delete submenu_;
  delete action_;
}

void TMenuItem::changed() {
  if (menu_ && menu_->OnChange) menu_->OnChange(this);
}

void TMenuItem::SetCaption(const std::string& c) {
  if (c == caption_) return;
  caption_ = c;
  action_->setText(QString::fromStdString(c));
  changed();
}

void TMenuItem::SetChecked(bool v) {
  if (v == checked_) return;
  checked_ = v;
  // An item becomes checkable only once it is first ticked or unticked.
  action_->setCheckable(true);
  action_->setChecked(v);
  changed();
}

void TMenuItem::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  action_->setEnabled(v);
  changed();
}

void TMenuItem::SetVisible(bool v) {
  // Visibility and hints do not go through changed(), so OnChange never hears of them.
  visible_ = v;
  action_->setVisible(v);
}

void TMenuItem::SetHint(const std::string& h) {
  hint_ = h;
  action_->setStatusTip(QString::fromStdString(h));
}

void TMenuItem::SetShortCut(int code) {
  shortcut_ = code;
  action_->setShortcut(toSequence(code));
  // The shortcut works from any window of the application, even while the menu is closed.
  action_->setShortcutContext(Qt::ApplicationShortcut);
}

void TMenuItem::Click() {
  if (enabled_ && OnClick) OnClick(this);
}

TMenuItem* TMenuItem::Add(const std::string& caption) {
  if (!submenu_) {
    submenu_ = new QMenu(QString::fromStdString(caption_));
    action_->setMenu(submenu_);
  }
  items_.push_back(std::make_unique<TMenuItem>(menu_, this, caption));
  submenu_->addAction(items_.back()->action_);
  return items_.back().get();
}

void TMenuItem::AddSeparator() {
  if (!submenu_) {
    submenu_ = new QMenu(QString::fromStdString(caption_));
    action_->setMenu(submenu_);
  }
  submenu_->addSeparator();
}

TMainMenu::TMainMenu() : bar_(new QMenuBar()) {}

TMainMenu::~TMainMenu() {
  items_.clear();
  // Once a window has taken the bar as its child, the window owns it; only a bar with no parent is
  // deleted here.
  if (!bar_->parent()) delete bar_;
}

TMenuItem* TMainMenu::Add(const std::string& caption) {
  items_.push_back(std::make_unique<TMenuItem>(this, nullptr, caption));
  TMenuItem* item = items_.back().get();
  item->submenu_ = new QMenu(QString::fromStdString(caption));
  item->action_->setMenu(item->submenu_);
  bar_->addAction(item->action_);
  return item;
}

}  // namespace vcl
