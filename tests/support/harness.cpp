#include "tests/support/harness.h"

#include "model/NembrixAttributeClass.h"
#include "model/core/convcl.h"
#include "settings/DesignAttributes.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QWidget>
#include <QTemporaryDir>
#include <fstream>
#include <iomanip>
#include <sstream>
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

// The state start-up left, taken once the windows exist.
struct StartState {
  NembrixFields fields;
  convcl converter;
  DesignAttributes material;
  NembrixAttributeClass texts;
};
StartState* startState = nullptr;
bool testRan = false;
}  // namespace

void CaptureStartState() {
  static StartState state{*Form_Nembrix, Converter, CurrentDesignAttributes, AttributeObject};
  startState = &state;
}

void ResetToNewDrawing() {
  static_cast<NembrixFields&>(*Form_Nembrix) = startState->fields;
  Converter = startState->converter;
  CurrentDesignAttributes = startState->material;
  AttributeObject = startState->texts;
  ClearEveryTable();
  Form_Nembrix->varinitnewcadobjects();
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

}  // namespace nembrix::testing
