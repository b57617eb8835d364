#include "tests/support/harness.h"

#include "app/Form_ManualPageSetup.h"
#include "model/NembrixAttributeClass.h"
#include "model/core/convcl.h"
#include "render/DrawLayers.h"
#include "settings/DesignAttributes.h"
#include "settings/Form_ConfigPanel.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <utility>
#include <vector>

void PrintTo(const DrawingObject& o, std::ostream* os) {
  *os << std::setprecision(17) << "{type " << o.Type << ", (" << o.X1 << ", " << o.Y1 << ") (" << o.X2 << ", " << o.Y2 << ") (" << o.X3
      << ", " << o.Y3 << "), radius " << o.Radius << ", angles " << o.StartAngle << " " << o.EndAngle << ", coef "
      << o.CoefA << " " << o.CoefB << " " << o.CoefC << ", drill " << o.DrillDiameter << ", depth " << o.Depth
      << ", thread " << o.ThreadType << "}";
}

namespace nembrix::testing {

namespace {
vcl::testing::ScriptedUi* scripted = nullptr;

// The main window's read-outs: its labels and status lines and the lines of
// its properties panel. The program writes them from its fields and reads
// back only the tip line (to show it again after a zoom, to translate it), so
// what start-up showed goes with the fields start-up had.
struct ReadOuts {
  std::vector<std::pair<TLabel*, std::string>> captions;
  std::vector<std::pair<TEdit*, std::string>> lines;

  static ReadOuts Take(TForm_Nembrix& main) {
    ReadOuts r;
    for (QWidget* widget : main.Widget()->findChildren<QWidget*>())
      if (auto* label = dynamic_cast<TLabel*>(TControl::OfWidget(widget)); label && label->Widget() == widget)
        r.captions.emplace_back(label, label->Caption());
    for (TEdit* line : main.PropertyEdits) r.lines.emplace_back(line, line->Text());
    return r;
  }
  void Show() const {
    for (const auto& [label, caption] : captions) label->SetCaption(caption);
    for (const auto& [line, text] : lines) line->SetText(text);
  }
};

// The state start-up left, taken once the windows exist.
struct StartState {
  NembrixFields fields;
  convcl converter;
  DesignAttributes material;
  NembrixAttributeClass texts;
  ReadOuts readOuts;
};
StartState* startState = nullptr;
bool testRan = false;

// Puts the windows back between tests. Every window lives for the whole test
// binary, so what one test leaves in them the next one meets:
// - a window left open is closed as its close box closes it, so that its own
//   handler tidies it up, and the main window takes input again (a test that
//   failed half-way left them so, and every test after it failed too);
// - the main window closed by the window system gets its window back: an
//   accepted close of a shown window takes the window system's window away,
//   and Qt's close then asks nobody. In the program that close ends the run;
//   here the next test's close must reach the handler again;
// - the configuration window shows its first page with no preset ticked, as
//   its close leaves it when nothing was applied (a fixture that hid it
//   without closing it left a preset ticked, and ticking it again filled
//   nothing);
// - the page setup window has a standard paper chosen, the kind start-up
//   chose, as a person chooses it (a custom size one test chose and left made
//   Done ask another for the missing height).
void TidyTheWindows() {
  for (TForm* form : Application->Forms()) {
    if (form == Application->MainForm()) continue;
    if (form->Visible()) form->Close();
    if (form->Visible()) form->Hide();
  }
  Form_Nembrix->SetEnabled(true);
  if (QWindow* window = Form_Nembrix->Widget()->windowHandle(); window && !window->handle()) window->create();
  Form_ConfigPanel->PageControl1->SetActivePageIndex(0);
  Form_ConfigPanel->clearquicksetting();
  Form_ManualPageSetup->RadioButton1->SetChecked(true);
}
}  // namespace

void CaptureStartState() {
  static StartState state{*Form_Nembrix, Converter, CurrentDesignAttributes, AttributeObject,
                          ReadOuts::Take(*Form_Nembrix)};
  startState = &state;
}

void ResetToNewDrawing() {
  TidyTheWindows();
  static_cast<NembrixFields&>(*Form_Nembrix) = startState->fields;
  Converter = startState->converter;
  CurrentDesignAttributes = startState->material;
  AttributeObject = startState->texts;
  // A tip or a read-out a test left would be taken for one the next test
  // made (a language switch translates the tip line it finds).
  startState->readOuts.Show();
  ClearEveryTable();
  Form_Nembrix->varinitnewcadobjects();
  // A picture the work area kept of an earlier test's drawing at some view
  // would be laid again, not drawn, when a test builds the same drawing.
  draw::ForgetWorkAreaPictures();
}

void InstallScriptedUi() {
  static vcl::testing::ScriptedUi ui;
  scripted = &ui;
  vcl::SetUserInterface(&ui);
}

vcl::testing::ScriptedUi& Ui() { return *scripted; }

TForm_Nembrix& Main() { return *Form_Nembrix; }

void moveTo(int x, int y) { Form_Nembrix->SimulateMouseMove(x, y); }

void clickAt(int x, int y) {
  Form_Nembrix->SimulateMouseMove(x, y);
  Form_Nembrix->SimulateMouseDown(TMouseButton::mbLeft, x, y);
}

void middleClickAt(int x, int y) {
  Form_Nembrix->SimulateMouseMove(x, y);
  Form_Nembrix->SimulateMouseDown(TMouseButton::mbMiddle, x, y);
}

void rightClickAt(int x, int y) {
  Form_Nembrix->SimulateMouseMove(x, y);
  Form_Nembrix->SimulateMouseDown(TMouseButton::mbRight, x, y);
}

void key(int code, TShiftState shift) { Form_Nembrix->SimulateKeyDown(code, shift); }

void tick(int count) {
  for (int i = 0; i < count; ++i) Form_Nembrix->TimerEvent(Form_Nembrix->Timer1);
}

namespace {
// One key down and up on the focused widget, after the events waiting (the
// activation of a window just shown among them) are through.
bool pressKey(int key, const QString& text) {
  QApplication::processEvents();
  QWidget* focused = QApplication::focusWidget();
  if (!focused) return false;
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(focused, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  if (QWidget* still = QApplication::focusWidget()) QApplication::sendEvent(still, &release);
  return true;
}
}  // namespace

bool typeKeys(const std::string& text) {
  for (const char c : text) {
    const QChar ch = QChar::fromLatin1(c);
    const int key = ch.isLetter() ? ch.toUpper().unicode() : ch.unicode();
    if (!pressKey(key, QString(ch))) return false;
  }
  return true;
}

bool pressEnter() { return pressKey(Qt::Key_Return, QStringLiteral("\r")); }

void UsePlainMetricView() {
  TForm_Nembrix& f = *Form_Nembrix;
  Converter.MetricUnits = 1;
  Converter.ImperialUnits = 0;
  f.PixelsPerCm = 20.0;
  f.CmPerPixel = 0.05;
  Converter.UnitsPerPixel = f.CmPerPixel * Converter.UnitsPerCm;
  Converter.PixelsPerUnit = Converter.CmPerUnit * f.PixelsPerCm;
  f.ZoomFactor = f.LastMoveZoomFactor = 1.0;
  f.ViewOriginX = f.ViewOriginY = f.LastMoveOriginX = f.LastMoveOriginY = 0.0;
  f.ScrollX = f.ScrollY = f.LastMoveScrollX = f.LastMoveScrollY = 0;
}

void NembrixTest::SetUp() {
  Ui().Reset();
  // The first test of a binary finds the window as start-up left it.
  if (testRan) ResetToNewDrawing();
  testRan = true;
}
void NembrixTest::TearDown() { Ui().Reset(); }

TempDir::TempDir() {
  QTemporaryDir dir(QDir::tempPath() + "/nembrix-test-XXXXXX");
  dir.setAutoRemove(false);
  path_ = dir.path().toStdString();
}

TempDir::~TempDir() { QDir(QString::fromStdString(path_)).removeRecursively(); }

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

void writeFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
}

std::string withLines(const std::string& text, std::initializer_list<std::pair<int, std::string>> changes) {
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  for (const auto& [line, value] : changes) lines.at(std::size_t(line)) = value;
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

std::string withLineEnds(const std::string& text, const std::string& end) {
  std::string out;
  for (char c : text)
    if (c == '\n') out += end;
    else if (c != '\r') out += c;
  return out;
}

}  // namespace nembrix::testing
