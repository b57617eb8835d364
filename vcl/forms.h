// Forms and the application object.
#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vcl/controls.h"
#include "vcl/menus.h"

class QApplication;

namespace vcl {

class FormWidget;
class ClientWidget;

// The layer's exception class: what reaches the application object is shown in
// its exception box.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : Message(std::move(message)) {}
  const char* what() const noexcept override { return Message.c_str(); }
  std::string Message;
};

class TForm : public TWinControl {
 public:
  TForm();
  ~TForm() override;
  QWidget* ClientArea() const override;

  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& c);
  void SetIcon(const TIcon& icon);
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientWidth(int w);
  void SetClientHeight(int h);
  TWindowState WindowState() const;
  void SetWindowState(TWindowState s);
  bool KeyPreview = false;
  // Escape that no handler or control of the window took closes it as its
  // close box does (OnClose decides); for tool windows and dialogs.
  bool CloseOnEscape = false;
  void SetCursor(TCursor c);
  TCursor Cursor() const { return cursor_; }
  void SetMenu(TMainMenu* menu);
  TMainMenu* Menu() const { return menu_; }
  TCanvas* Canvas() { return &canvas_; }
  TControl* ActiveControl() const;
  void SetActiveControl(TControl* control);
  void Close();
  // Shows the window and sends OnShow the first time and after every Hide.
  void ShowForm();

  TNotifyEvent OnShow;
  TNotifyEvent OnPaint;
  TNotifyEvent OnResize;
  TNotifyEvent OnActivate;
  std::function<void(TObject*, TCloseAction&)> OnClose;
  std::function<void(TObject*, TShiftState, int, int)> OnMouseMove;
  std::function<void(TObject*, TShiftState, int, int, bool&)> OnMouseWheelUp;
  std::function<void(TObject*, TShiftState, int, int, bool&)> OnMouseWheelDown;
  // Virtual-key code; the handler may set it to 0 to swallow the key.
  std::function<void(TObject*, int&, TShiftState)> OnKeyDown;
  std::function<void(TObject*, char&)> OnKeyPress;

  // Test and layer entry points: what a person's input does.
  void SimulateMouseMove(int x, int y, TShiftState shift = {});
  void SimulateMouseDown(TMouseButton button, int x, int y, TShiftState shift = {});
  void SimulateKeyDown(int key, TShiftState shift = {});
  void SimulateWheel(bool up, int x = 0, int y = 0);

 private:
  friend class FormWidget;
  friend class ClientWidget;
  FormWidget* form_ = nullptr;
  ClientWidget* client_ = nullptr;
  TMainMenu* menu_ = nullptr;
  TCanvas canvas_;
  std::string caption_;
  TCursor cursor_ = TCursor::crDefault;
  TControl* active_ = nullptr;
  // The rectangles of the client area the window was asked to show again
  // since its last paint, and whether the canvas told of drawing since then.
  std::vector<QRect> asked_;
  bool drawnSincePaint_ = false;
  void askToShow(const std::vector<QRect>& drawn);
  bool maximized_ = false;
  void applyMaximized();
};

class UserInterface;

class TApplication : public TObject {
 public:
  TApplication();
  ~TApplication() override;
  void Initialize();
  std::string Title;
  // Creates a form; the first one created becomes the main form.
  template <class F>
  void CreateForm(F*& ref) {
    ref = new F();
    forms_.emplace_back(ref);
    if (!mainForm_) mainForm_ = ref;
  }
  TForm* MainForm() const { return mainForm_; }
  // Every form created, in the order of creation.
  std::vector<TForm*> Forms() const;
  // Shows the main form and runs the message loop until it closes.
  void Run();
  void Terminate();
  int MessageBox(const std::string& text, const std::string& caption, int flags);
  void ShowException(const std::exception& e);
  void ProcessMessages();
  // Runs `call` from the message loop once the handler now running has
  // returned (after the calls queued before it): a box it shows is not inside
  // that handler, so a timer whose tick queued it keeps ticking meanwhile.
  // While a box or dialog waits for its answer the call waits too, so that
  // its own box comes after, not over it.
  void Queue(std::function<void()> call);

 private:
  std::vector<std::unique_ptr<TForm>> forms_;
  TForm* mainForm_ = nullptr;
};

extern TApplication* Application;

void ShowMessage(const std::string& text);
void Beep();
// Opens a local file with the desktop's program; never through a command line.
bool ShellOpen(const std::string& path);
// Ends the program at once with the given exit code (under a test's interface
// the call is recorded and returns, so callers return right after it).
void ExitProcess(int code);

}  // namespace vcl
