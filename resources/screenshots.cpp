// Takes the pictures of the help pages and the manual from the program itself
// on Qt's offscreen platform: the main window with a drawing, the routed
// drawing, the view and the main windows, each written as a PNG into the data
// folder. Every box the program would show is answered as a person would;
// nothing is saved and the user's own settings are not read.
// Usage: nembrix_screenshots <data folder>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWidget>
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
#include "render/WorkerThreads.h"
#include "resources/shot_scenes.h"
#include "settings/Form_ConfigPanel.h"
#include "settings/Form_DesignSelect.h"
#include "vcl/dialogs.h"

namespace {

// Answers every box as a person clicking OK or Yes, but No to saving the
// drawing (the one question with Cancel), and cancels every file, print and
// desktop request, so the program runs on without anyone there.
class AnsweringUi : public vcl::UserInterface {
 public:
  int MessageBox(const std::string&, const std::string&, int buttons) override {
    switch (buttons & 0x0F) {
      case MB_OK: return IDOK;
      case MB_YESNOCANCEL: return IDNO;
      default: return IDYES;
    }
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
  // A part of a widget: the rectangle in its own pixels, framed by a grey
  // line so that where the part was cut shows on a white page.
  void takePart(QWidget& widget, const QRect& part, const char* name) {
    QApplication::processEvents();
    QImage image = widget.grab(part).toImage();
    QPainter frame(&image);
    frame.setPen(QColor(0x99, 0x99, 0x99));
    frame.drawRect(image.rect().adjusted(0, 0, -1, -1));
    frame.end();
    save(image, name);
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
  TForm_Nembrix& m = *Form_Nembrix;
  // Shown as at start-up: the shipped settings, the maximised window.
  m.ShowForm();
  shots::Tick(m);
  Shots pictures(QString::fromLocal8Bit(argv[1]));

  // Each picture shows the part of the window its page speaks of, small
  // enough to be printed in the manual at its own size.
  QWidget* window = m.Widget();
  QWidget* area = m.ClientArea();
  const QPoint areaCorner = area->mapTo(window, QPoint(0, 0));
  // The menu bar over the part of the drawing the pictures show.
  const QRect withMenus(0, 0, shots::kDrawingShown.right() + 1, areaCorner.y() + shots::kDrawingShown.bottom() + 1);

  // The drawing under the menu bar; the read-out, tip and snap lines and the
  // key legend under the drawing.
  shots::DrawNamePlate(m);
  pictures.takePart(*window, withMenus, "shot_main.png");
  const int legendTop = m.StaticText2->Top();
  pictures.takePart(*area, QRect(0, legendTop, shots::kDrawingShown.width(), area->height() - legendTop),
                 "shot_legend.png");

  // The option panel at the right of the drawing, with the snaps.
  pictures.takePart(*area, m.Panel1->Widget()->geometry(), "shot_options.png");

  // The properties of the object under the cursor beside the option panel
  // with its depth gauge; a middle click where nothing is near shows the
  // material, the next one hides the panel.
  auto middleClick = [&m](int x, int y) {
    m.SimulateMouseMove(x, y);
    m.SimulateMouseDown(TMouseButton::mbMiddle, x, y);
    shots::Tick(m);
  };
  middleClick(shots::kPlate.left, (shots::kPlate.top + shots::kPlate.bottom) / 2);
  pictures.takePart(*area, m.Panel2->Widget()->geometry().united(m.Panel1->Widget()->geometry()),
                 "shot_object_info.png");
  middleClick(900, 650);
  middleClick(900, 650);

  // Zoom > x 2.0 from the start view, then back.
  m.x151->Click();
  shots::Tick(m);
  pictures.takePart(*area, shots::kDrawingShown, "shot_zoom.png");
  m.Reset1->Click();
  shots::Tick(m);

  // Routed from a click on the frame, with the arrows of the machining order.
  shots::RoutPlate(m);
  pictures.takePart(*area, shots::kDrawingShown, "shot_routed.png");

  // The windows of the main commands.
  m.Line1->Click();
  pictures.take(*Form_LineParameters, "shot_line_window.png");
  Form_LineParameters->Close();

  m.Text1->Click();
  Form_Text->Edit1->SetText("NEMBRIX");
  pictures.take(*Form_Text, "shot_text_window.png");
  Form_Text->ExitButton->Click();

  m.Pocket1->Click();
  pictures.take(*Form_Pocket, "shot_pocket_window.png");
  // The Tab page as a person chooses it, with its cut-away picture.
  QTabWidget* pocketPages = static_cast<QTabWidget*>(Form_Pocket->PageControl1->Widget());
  pocketPages->setCurrentIndex(TForm_Pocket::TabPage);
  pictures.take(*Form_Pocket, "shot_tab_page.png");
  pocketPages->setCurrentIndex(TForm_Pocket::CircularPage);
  Form_Pocket->ExitButton->Click();

  m.Leader1->Click();
  pictures.take(*Form_Leader, "shot_leader_window.png");
  Form_Leader->ExitButton->Click();

  m.MaterialSelection1->Click();
  Form_DesignSelect->Plastic->SetChecked(true);
  pictures.take(*Form_DesignSelect, "shot_material_window.png");
  Form_DesignSelect->Close();

  m.PrintSetup1->Click();
  pictures.take(*Form_ManualPageSetup, "shot_page_setup.png");
  Form_ManualPageSetup->Close();

  // The configuration pages from their top left corner, as far as each page
  // has settings to show; the page of the work area down to APPLY, SAVE and
  // the lines that say what was applied and saved.
  m.Configuration2->Click();
  const struct {
    int page;
    QRect part;
    const char* name;
  } pages[] = {{0, {0, 0, 400, 345}, "shot_config_units.png"},
               {1, {0, 0, 640, 560}, "shot_config_depths.png"},
               {2, {0, 0, 640, 390}, "shot_config_rates.png"},
               {3, {0, 0, 480, 430}, "shot_config_gcode.png"}};
  for (const auto& p : pages) {
    Form_ConfigPanel->PageControl1->SetActivePageIndex(p.page);
    pictures.takePart(*Form_ConfigPanel->Widget(), p.part, p.name);
  }
  Form_ConfigPanel->Close();

  // The offsets on a plate drawn again in a new drawing, without routs.
  m.New1->Click();
  shots::DrawNamePlate(m);
  shots::OffsetPlate(m);
  pictures.takePart(*area, shots::kDrawingShown, "shot_offset.png");

  vcl::SetUserInterface(nullptr);
  // The drawing threads end here, before the program does: no thread is left
  // for the checks a sanitized build makes at exit.
  draw::StopWorkers();
  return pictures.ok() && !ui.failed ? 0 : 1;
}
