// The main menu: nested items with captions (& access keys), ticks, enabled
// and visible states, hints and shortcuts. Setting Checked from code fires no
// click; every change of a caption, tick or enabled state is told to the menu.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "vcl/types.h"

class QAction;
class QMenu;
class QMenuBar;

namespace vcl {

class TMainMenu;

// Shortcut codes: a key ('A'..'Z', a vk:: code) with modifier bits.
constexpr int scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;
constexpr int ShortCut(int key, int modifiers) { return key | modifiers; }

class TMenuItem : public TObject {
 public:
  TMenuItem(TMainMenu* menu, TMenuItem* parent, const std::string& caption);
  ~TMenuItem() override;
  std::string Name;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  bool Checked() const { return checked_; }
  void SetChecked(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  std::string Hint() const { return hint_; }
  void SetHint(const std::string& h);
  int ShortCutCode() const { return shortcut_; }
  void SetShortCut(int code);
  // Runs the item as a person choosing it does.
  void Click();

  TMenuItem* Add(const std::string& caption);
  void AddSeparator();
  const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return items_; }
  TMenuItem* Parent() const { return parent_; }
  QAction* Action() const { return action_; }

  TNotifyEvent OnClick;

 private:
  friend class TMainMenu;
  void changed();
  TMainMenu* menu_;
  TMenuItem* parent_;
  std::string caption_, hint_;
  bool checked_ = false, enabled_ = true, visible_ = true;
  int shortcut_ = 0;
  QAction* action_ = nullptr;
  QMenu* submenu_ = nullptr;
  std::vector<std::unique_ptr<TMenuItem>> items_;
};

class TMainMenu : public TObject {
 public:
  TMainMenu();
  ~TMainMenu() override;
  TMenuItem* Add(const std::string& caption);
  const std::vector<std::unique_ptr<TMenuItem>>& Items() const { return items_; }
  QMenuBar* Bar() const { return bar_; }
  // Told whenever a caption, tick or enabled state of any item changes.
  TNotifyEvent OnChange;

 private:
  friend class TMenuItem;
  QMenuBar* bar_;
  std::vector<std::unique_ptr<TMenuItem>> items_;
};

}  // namespace vcl
