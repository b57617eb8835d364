// Controls and forms. Each control owns its Qt widget; positions and sizes are
// the pixel values the program sets. Setting Checked from code fires OnClick,
// setting an edit's Text fires OnChange when the text changes, clearing a radio
// button fires nothing.
#pragma once
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vcl/graphics.h"
#include "vcl/types.h"

class QWidget;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QCheckBox;
class QRadioButton;
class QGroupBox;
class QComboBox;
class QListWidget;
class QScrollBar;
class QTimer;
class QTabWidget;
class QFrame;

namespace vcl {

class TForm;
class TMainMenu;
class TWinControl;

class TComponent : public TObject {
 public:
  std::string Name;
  int Tag = 0;
};

class TControl : public TComponent {
 public:
  ~TControl() override;
  QWidget* Widget() const { return widget_; }
  // The control that owns a widget, or null for a widget of no control.
  static TControl* OfWidget(const QWidget* widget);

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);
  void SetBounds(int left, int top, int width, int height);
  // Counts the moves and resizes of controls made through the setters above,
  // so a layout can tell that nothing was placed since it was last done.
  static uint64_t PlacementChanges();
  bool Visible() const;
  void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const;
  void SetEnabled(bool v);
  std::string Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  // Gives the control the keyboard focus; a shown control's window becomes the
  // active one.
  void SetFocus();
  bool Focused() const;
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TFont Font() const { return font_; }
  void SetFont(const TFont& font);
  void BringToFront();
  // Paints the control now, before the handler goes on (a long computation
  // that follows lets no paint event through).
  void Repaint();

  TNotifyEvent OnClick;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  std::function<void(TObject*, TMouseButton, TShiftState, int, int)> OnMouseDown;

 protected:
  TControl() = default;
  // Takes ownership of the widget and places it on the parent's client area;
  // the parent then owns the control.
  void attach(QWidget* widget, TWinControl* parent);
  void adoptBy(TWinControl* parent);
  virtual void applyColor();

  TWinControl* parent_ = nullptr;
  QWidget* widget_ = nullptr;
  QPointer<QObject> owned_;  // the widget while it exists
  std::string hint_;
  TColor color_ = clBtnFace;
  TFont font_;
  bool visible_ = true;
};

// A control other controls can be placed on. It owns the controls created on
// it: those still alive are deleted with it, before its own widget.
class TWinControl : public TControl {
 public:
  ~TWinControl() override;
  // The widget children are placed on.
  virtual QWidget* ClientArea() const { return widget_; }

 protected:
  void deleteChildren();

 private:
  friend class TControl;
  std::vector<TControl*> children_;
};

class TPanel : public TWinControl {
 public:
  explicit TPanel(TWinControl* parent);
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  void SetBevelOuter(TBevelStyle style);

 private:
  std::string caption_;
};

class TGroupBox : public TWinControl {
 public:
  explicit TGroupBox(TWinControl* parent);
  std::string Caption() const;
  void SetCaption(const std::string& c);
  QWidget* ClientArea() const override { return widget_; }
};

class TLabel : public TControl {
 public:
  explicit TLabel(TWinControl* parent);
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  // The width in pixels that the text takes in the label's font.
  int TextWidth(const std::string& text) const;

 protected:
  void applyColor() override;
  std::string caption_;
  QLabel* label_ = nullptr;
};

// A label with a sunken border, as the status lines use.
class TStaticText : public TLabel {
 public:
  explicit TStaticText(TWinControl* parent);
};

class TEdit : public TControl {
 public:
  explicit TEdit(TWinControl* parent);
  std::string Text() const;
  void SetText(const std::string& text);
  bool ReadOnly() const;
  void SetReadOnly(bool v);
  void SelectAll();

  TNotifyEvent OnChange;
  // The key pressed, as a character; the handler may set it to 0 to swallow it.
  std::function<void(TObject*, char&)> OnKeyPress;

 protected:
  void applyColor() override;

 private:
  QLineEdit* edit_ = nullptr;
  bool inSetText_ = false;
};

class TMemo : public TControl {
 public:
  explicit TMemo(TWinControl* parent);
  std::vector<std::string> Lines() const;
  void SetLines(const std::vector<std::string>& lines);
  void AddLine(const std::string& line);
  void Clear();
  std::string Text() const;

 private:
  QPlainTextEdit* memo_ = nullptr;
};

class TButton : public TControl {
 public:
  explicit TButton(TWinControl* parent);
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  void Click();

 protected:
  QPushButton* button_ = nullptr;
  std::string caption_;
};

class TBitBtn : public TButton {
 public:
  explicit TBitBtn(TWinControl* parent) : TButton(parent) {}
  void SetGlyph(const TBitmap& bitmap);
};

class TCheckBox : public TControl {
 public:
  explicit TCheckBox(TWinControl* parent);
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  bool Checked() const;
  // Fires OnClick when the state changes.
  void SetChecked(bool v);
  // Counts the changes of any box's tick, made from code or by a person.
  static uint64_t Toggles();

 private:
  QCheckBox* box_ = nullptr;
  std::string caption_;
};

class TRadioButton : public TControl {
 public:
  explicit TRadioButton(TWinControl* parent);
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  bool Checked() const;
  // Checking fires OnClick (and clears the other buttons of the same parent);
  // clearing fires nothing.
  void SetChecked(bool v);

 private:
  QRadioButton* radio_ = nullptr;
  std::string caption_;
};

class TComboBox : public TControl {
 public:
  explicit TComboBox(TWinControl* parent);
  std::vector<std::string> Items() const;
  void SetItems(const std::vector<std::string>& items);
  void AddItem(const std::string& item);
  void ClearItems();
  int ItemCount() const;
  int ItemIndex() const;
  void SetItemIndex(int index);
  std::string Text() const;
  void SetText(const std::string& text);

  TNotifyEvent OnChange;

 private:
  QComboBox* combo_ = nullptr;
  bool quiet_ = false;
};

class TListBox : public TControl {
 public:
  explicit TListBox(TWinControl* parent);
  std::vector<std::string> Items() const;
  void SetItems(const std::vector<std::string>& items);
  void AddItem(const std::string& item);
  void ClearItems();
  int ItemCount() const;
  int ItemIndex() const;
  void SetItemIndex(int index);

 private:
  QListWidget* list_ = nullptr;
};

enum class TScrollKind { sbHorizontal, sbVertical };
enum class TScrollCode { scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop, scBottom, scEndScroll };

class TScrollBar : public TControl {
 public:
  TScrollBar(TWinControl* parent, TScrollKind kind);
  int Max() const;
  void SetMax(int v);
  int Min() const;
  void SetMin(int v);
  int Position() const;
  // Setting the position from code fires no event.
  void SetPosition(int v);
  int LargeChange() const;
  void SetLargeChange(int v);
  int SmallChange() const;
  void SetSmallChange(int v);
  TScrollKind Kind() const { return kind_; }

  // Fired by the user's scrolling; the handler may change the position.
  std::function<void(TObject*, TScrollCode, int&)> OnScroll;

 private:
  QScrollBar* bar_ = nullptr;
  TScrollKind kind_;
  bool quiet_ = false;
};

class TImage : public TControl {
 public:
  explicit TImage(TWinControl* parent);
  TPicture Picture;
  // Shows the current Picture (an empty picture clears the image).
  void Refresh();
  void SetPicture(const TBitmap& bitmap);
  void ClearPicture();
  bool Stretch = false;
  // Counts the pictures set, cleared or shown anew on any image.
  static uint64_t PictureChanges();

 private:
  QLabel* label_ = nullptr;
  // What the label shows, so showing the same picture again costs nothing.
  qint64 shownKey_ = 0;
  bool shownStretch_ = false;
};

enum class TShapeType { stRectangle, stSquare, stRoundRect, stEllipse };

class TShape : public TControl {
 public:
  explicit TShape(TWinControl* parent);
  TPen Pen;
  TBrush Brush;
  TShapeType Shape = TShapeType::stRectangle;
  int MaxHeight = 0;  // 0: no limit
  void Refresh();
  void SetHeightClamped(int h);
};

class TBevel : public TControl {
 public:
  explicit TBevel(TWinControl* parent);
  void SetStyle(TBevelStyle style);
  TBevelStyle Style() const { return style_; }

 private:
  TBevelStyle style_ = TBevelStyle::bsLowered;
};

class TTabSheet;

class TPageControl : public TWinControl {
 public:
  explicit TPageControl(TWinControl* parent);
  ~TPageControl() override;
  int ActivePageIndex() const;
  void SetActivePageIndex(int index);
  int PageCount() const { return int(pages_.size()); }
  TTabSheet* Page(int index) const;
  TNotifyEvent OnChange;

 private:
  friend class TTabSheet;
  QTabWidget* tabs_ = nullptr;
  std::vector<TTabSheet*> pages_;
  int current_ = -1;
  bool quiet_ = false;
};

class TTabSheet : public TWinControl {
 public:
  TTabSheet(TPageControl* owner, const std::string& caption);
  ~TTabSheet() override;
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool v);
  int PageIndex() const;

  TNotifyEvent OnShow;
  TNotifyEvent OnHide;

 private:
  TPageControl* owner_;
  std::string caption_;
  bool tabVisible_ = true;
};

class TTimer : public TComponent {
 public:
  TTimer();
  ~TTimer() override;
  int Interval() const { return interval_; }
  void SetInterval(int ms);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  TNotifyEvent OnTimer;

 private:
  void restart();
  std::unique_ptr<QTimer> timer_;
  int interval_ = 1000;
  bool enabled_ = true;
};

}  // namespace vcl
