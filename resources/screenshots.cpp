// Takes the pictures of the help pages and the manual from the program itself
// on Qt's offscreen platform: the main window with a drawing, the routed
// drawing, the view and the main windows, each written as a PNG into the data
// folder. Every box the program would show is answered as a person clicking
// OK or Yes; nothing is saved and the user's own settings are not read.
// Usage: nembrix_screenshots <data folder>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CreateForms.h"
#include "app/Form_ManualPageSetup.h"
#include "app/Nembrix1.h"
#include "commands/Form_LineParameters.h"
#include "commands/Form_Leader.h"
#include "commands/Form_Pocket.h"
#include "commands/Form_Text.h"
#include "model/core/Records.h"
#include "model/core/convcl.h"
#include "settings/Form_ConfigPanel.h"
#include "settings/Form_DesignSelect.h"
#include "vcl/dialogs.h"

namespace {

// Answers every box as a person clicking OK or Yes and cancels every file,
// print and desktop request, so the program runs on without anyone there.
class AnsweringUi : public vcl::UserInterface {
 public:
  int MessageBox(const std::string&, const std::string&, int buttons) override {
    return (buttons & 0x0F) == MB_OK ? IDOK : IDYES;
  }
  void ShowMessage(const std::string&) override {}
  void Beep() override {}
  bool FileDialog(vcl::TOpenDialog&) override { return false; }
  bool PrintDialog() override { return false; }
  bool PrinterSetupDialog() override { return true; }
  bool ShellOpen(const std::string&) override { return false; }
  void ShowException(const std::string& message) override {
    std::fprintf(stderr, "nembrix_screenshots: %s\n", message.c_str());
    failed = true;
  }
  void ExitProcess(int) override {}
  bool failed = false;
};

class Shots {
 public:
  explicit Shots(QString folder) : folder_(std::move(folder)) {}

  // The window as it stands now, painted by its widgets.
  void take(TForm& window, const char* name) {
    QApplication::processEvents();
    save(window.Widget()->grab().toImage(), name);
  }
  // A part of a widget: the rectangle in its own pixels.
  void takePart(QWidget& widget, const QRect& part, const char* name) {
    QApplication::processEvents();
    save(widget.grab(part).toImage(), name);
  }
  bool ok() const { return ok_; }

 private:
  void save(const QImage& image, const char* name) {
    const QString path = folder_ + "/" + name;
    if (image.isNull() || !image.save(path, "PNG")) {
      std::fprintf(stderr, "nembrix_screenshots: cannot write %s\n", qPrintable(path));
      ok_ = false;
    }
  }
  QString folder_;
  bool ok_ = true;
};

TForm_Nembrix& Main() { return *Form_Nembrix; }

// Machine units of a window pixel at the program's start view.
int32_t Units(int pixels) { return RoundHalfAway(pixels * Converter.UnitsPerPixel); }

void AddLine(int x1, int y1, int x2, int y2) {
  DrawingObject o = BlankRecord;
  o.Type = ObjectType::Line;
  o.X1 = Units(x1), o.Y1 = Units(y1), o.X2 = Units(x2), o.Y2 = Units(y2);
  ObjectArray[Main().objnum++] = o;
}

// An arc about (cx, cy) from one angle to another in degrees, turning as the
// drawing's angles do (0 to the right, 90 down the window); 0 to 360 is a
// circle.
void AddArc(int cx, int cy, int radius, int fromDegrees, int toDegrees) {
  DrawingObject o = BlankRecord;
  o.Type = ObjectType::Circle;
  o.X3 = Units(cx), o.Y3 = Units(cy), o.Radius = Units(radius);
  o.StartAngle = fromDegrees * 3600, o.EndAngle = toDegrees * 3600;
  const double k = 3.14159265358979323846 / 180.0;
  o.X1 = o.X3 + RoundHalfAway(o.Radius * std::cos(fromDegrees * k));
  o.Y1 = o.Y3 + RoundHalfAway(o.Radius * std::sin(fromDegrees * k));
  o.X2 = o.X3 + RoundHalfAway(o.Radius * std::cos(toDegrees * k));
  o.Y2 = o.Y3 + RoundHalfAway(o.Radius * std::sin(toDegrees * k));
  ObjectArray[Main().objnum++] = o;
}

void ClickAt(int x, int y) {
  Main().SimulateMouseMove(x, y);
  Main().SimulateMouseDown(TMouseButton::mbLeft, x, y);
}

void Tick(int count = 2) {
  for (int i = 0; i < count; ++i) Main().TimerEvent(Main().Timer1);
  QApplication::processEvents();
}

// A name plate: a frame with rounded corners, four mounting holes and the
// program's name written with the Text wizard.
void DrawNamePlate() {
  TForm_Nembrix& m = Main();
  const int left = 80, top = 80, right = 680, bottom = 400, r = 30;
  AddLine(left + r, top, right - r, top);
  AddArc(right - r, top + r, r, 270, 360);
  AddLine(right, top + r, right, bottom - r);
  AddArc(right - r, bottom - r, r, 0, 90);
  AddLine(right - r, bottom, left + r, bottom);
  AddArc(left + r, bottom - r, r, 90, 180);
  AddLine(left, bottom - r, left, top + r);
  AddArc(left + r, top + r, r, 180, 270);
  for (int x : {left + 40, right - 40})
    for (int y : {top + 40, bottom - 40}) AddArc(x, y, 12, 0, 360);
  m.Refresh2->Click();
  // The letters go in where the clicks put them, with no angle or offset typed.
  if (m.InputRotation1->Checked()) m.InputRotation1->Click();
  if (m.InputTranslation1->Checked()) m.InputTranslation1->Click();
  m.Text1->Click();
  TEdit* scale = Form_Text->ScaleEdit;
  scale->OnClick(scale);
  scale->SetText("300");
  Form_Text->Edit1->SetText("NEMBRIX");
  Form_Text->InsertButton->Click();
  // The letters lie from the drawing's origin: that corner goes where the
  // second click is, which centres the line on the plate.
  ClickAt(0, 0);
  ClickAt(142, 282);
  Tick();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: nembrix_screenshots <data folder>\n");
    return 2;
  }
  // A screen of a common laptop size for the maximised main window; the
  // user's own settings folder is an empty one of this run.
  QTemporaryDir scratch;
  const QString screen = scratch.filePath("screen.json");
  QFile json(screen);
  if (!json.open(QIODevice::WriteOnly) ||
      json.write(R"({"screens": [{"name": "shots", "x": 0, "y": 0, "width": 1280, "height": 800}]})") < 0)
    return 1;
  json.close();
  const QByteArray platform = "offscreen:configfile=" + screen.toLocal8Bit();
  setenv("QT_QPA_PLATFORM", platform.constData(), 1);
  setenv("XDG_CONFIG_HOME", scratch.filePath("config").toLocal8Bit().constData(), 1);
  QApplication qt(argc, argv);
  AnsweringUi ui;
  vcl::SetUserInterface(&ui);
  TApplication app;
  Application->Initialize();
  Application->Title = "Nembrix";
  CreateAllForms();
  TForm_Nembrix& m = Main();
  // Shown as at start-up: the shipped settings, the maximised window.
  m.ShowForm();
  Tick();
  Shots shots(QString::fromLocal8Bit(argv[1]));

  // The drawing; the read-out, tip and snap lines and the key legend under it.
  DrawNamePlate();
  shots.take(m, "shot_main.png");
  QWidget* area = m.ClientArea();
  const int legendTop = m.StaticText2->Top();
  shots.takePart(*area, QRect(0, legendTop, area->width(), area->height() - legendTop), "shot_legend.png");

  // The option panel at the right of the drawing, with the snaps.
  shots.takePart(*area, m.Panel1->Widget()->geometry(), "shot_options.png");

  // The properties of the object under the cursor; a middle click where
  // nothing is near shows the material, the next one hides the panel.
  auto middleClick = [&m](int x, int y) {
    m.SimulateMouseMove(x, y);
    m.SimulateMouseDown(TMouseButton::mbMiddle, x, y);
    Tick();
  };
  middleClick(80, 240);
  shots.take(m, "shot_object_info.png");
  middleClick(900, 650);
  middleClick(900, 650);

  // Zoom > Window round the top left corner, then back.
  m.Window2->Click();
  ClickAt(50, 60);
  ClickAt(360, 240);
  Tick();
  shots.take(m, "shot_zoom.png");
  m.Reset1->Click();
  Tick();

  // Routed from a click on the frame, with the arrows of the machining order.
  m.Rout1->Click();
  ClickAt(380, 80);
  if (!m.ShowRoutArrow1->Checked()) m.ShowRoutArrow1->Click();
  Tick();
  shots.take(m, "shot_routed.png");

  // The windows of the main commands.
  m.Line1->Click();
  shots.take(*Form_LineParameters, "shot_line_window.png");
  Form_LineParameters->Close();

  m.Text1->Click();
  Form_Text->Edit1->SetText("NEMBRIX");
  shots.take(*Form_Text, "shot_text_window.png");
  Form_Text->ExitButton->Click();

  m.Pocket1->Click();
  shots.take(*Form_Pocket, "shot_pocket_window.png");
  // The Tab page as a person chooses it, with its cut-away picture.
  QTabWidget* pocketPages = static_cast<QTabWidget*>(Form_Pocket->PageControl1->Widget());
  pocketPages->setCurrentIndex(TForm_Pocket::TabPage);
  shots.take(*Form_Pocket, "shot_tab_page.png");
  pocketPages->setCurrentIndex(TForm_Pocket::CircularPage);
  Form_Pocket->ExitButton->Click();

  m.Leader1->Click();
  shots.take(*Form_Leader, "shot_leader_window.png");
  Form_Leader->ExitButton->Click();

  m.MaterialSelection1->Click();
  Form_DesignSelect->Plastic->SetChecked(true);
  shots.take(*Form_DesignSelect, "shot_material_window.png");
  Form_DesignSelect->Close();

  m.PrintSetup1->Click();
  shots.take(*Form_ManualPageSetup, "shot_page_setup.png");
  Form_ManualPageSetup->Close();

  m.Configuration2->Click();
  const struct {
    int page;
    const char* name;
  } pages[] = {{0, "shot_config_units.png"}, {1, "shot_config_depths.png"}, {2, "shot_config_rates.png"},
               {3, "shot_config_gcode.png"}};
  for (const auto& p : pages) {
    Form_ConfigPanel->PageControl1->SetActivePageIndex(p.page);
    shots.take(*Form_ConfigPanel, p.name);
  }
  Form_ConfigPanel->Close();

  // The frame offset outside by half the drill: the starting object clicked
  // on its outer side, then a window round the whole plate.
  m.Window1->Click();
  m.AutomaticContourOffseting1->Click();
  ClickAt(380, 74);
  ClickAt(40, 40);
  ClickAt(720, 440);
  m.Segment1->Click();
  Tick();
  shots.take(m, "shot_offset.png");

  vcl::SetUserInterface(nullptr);
  return shots.ok() && !ui.failed ? 0 : 1;
}
